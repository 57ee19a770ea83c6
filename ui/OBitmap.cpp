// Pixel stores, filling and the blit: the only way pixels move between bitmaps.
#include "ui/OBitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <string>

#include "data/ByteOrder.h"
#include "platform/TextRaster.h"
#include "ui/TextStyle.h"

struct OBitmap::Store {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::unique_ptr<uint8_t[]> pixels; // height + 1 rows; the last is a spare never drawn
    std::unique_ptr<uint8_t[]> plane;  // width bytes a row, or null
};

namespace {

// Larger requests are refused as a buffer the platform cannot provide, rather than left to the
// allocator (which overcommits here and fails only when the pages are touched).
constexpr size_t kMaxStoreBytes = size_t{1} << 28;

// The last index inside both [0, size) and an exclusive end (which may be any int).
int LastIndex(int size, int end)
{
    return static_cast<int>(std::min<long long>(size - 1, end - 1LL));
}

int StrideFor(int width)
{
    return ((width * 24 + 31) & ~31) / 8;
}

// Source pixel at p as 0xRRGGBB.
inline int ColourAt(const uint8_t* p)
{
    return static_cast<int>(byte_order::Read24(p));
}

// d moves from s towards d by weight a of 256; the result stays between s and d.
inline uint8_t Blend(int s, int d, int a)
{
    return static_cast<uint8_t>(s + (((d - s) * a) >> 8));
}

// The region a blit touches: w x h pixels from the source rows to the destination rows.
struct BlitArea {
    const uint8_t* src;   // first source pixel
    uint8_t* dst;         // first destination pixel
    const uint8_t* plane; // first plane byte, or null
    int src_stride;
    int dst_stride;
    int plane_stride;
    int w;
    int h;
};

void CopyRows(const BlitArea& a)
{
    const uint8_t* s = a.src;
    uint8_t* d = a.dst;
    const size_t bytes = static_cast<size_t>(a.w) * 3;
    for (int r = 0; r < a.h; ++r, s += a.src_stride, d += a.dst_stride)
        std::memcpy(d, s, bytes);
}

// The per-pixel loops below work in runs: a run of opaque (or unkeyed) pixels is one memcpy, a run
// of transparent (or keyed) pixels is skipped, and only the pixels in between are mixed one by one.
// Sprites are mostly such runs, so a frame costs about a byte comparison a pixel.

void BlitPlane(const BlitArea& a)
{
    const uint8_t* s = a.src;
    const uint8_t* p = a.plane;
    uint8_t* d = a.dst;
    const int w = a.w;
    for (int r = 0; r < a.h; ++r, s += a.src_stride, d += a.dst_stride, p += a.plane_stride) {
        int i = 0;
        while (i < w) {
            const int alpha = p[i];
            int end = i + 1;
            if (alpha == 0) {
                while (end < w && p[end] == 0)
                    ++end;
                std::memcpy(d + i * 3, s + i * 3, static_cast<size_t>(end - i) * 3);
            } else if (alpha == 255) {
                while (end < w && p[end] == 255)
                    ++end;
            } else {
                const uint8_t* sp = s + i * 3;
                uint8_t* dp = d + i * 3;
                dp[0] = Blend(sp[0], dp[0], alpha);
                dp[1] = Blend(sp[1], dp[1], alpha);
                dp[2] = Blend(sp[2], dp[2], alpha);
            }
            i = end;
        }
    }
}

// The key as its three bytes in memory (blue, green, red), compared without assembling a colour.
struct KeyBytes {
    explicit KeyBytes(int key)
        : blue(static_cast<uint8_t>(key & 255)), green(static_cast<uint8_t>((key >> 8) & 255)),
          red(static_cast<uint8_t>((key >> 16) & 255)), none(key < 0 || key > 0xFFFFFF)
    {}
    bool Matches(const uint8_t* pixel) const
    {
        return !none && pixel[0] == blue && pixel[1] == green && pixel[2] == red;
    }
    uint8_t blue, green, red;
    bool none; // a key outside 0..0xFFFFFF matches no pixel
};

void BlitKey(const BlitArea& a, int key)
{
    const KeyBytes k(key);
    const uint8_t* s = a.src;
    uint8_t* d = a.dst;
    const int w = a.w;
    for (int r = 0; r < a.h; ++r, s += a.src_stride, d += a.dst_stride) {
        int i = 0;
        while (i < w) {
            while (i < w && k.Matches(s + i * 3))
                ++i;
            int end = i;
            while (end < w && !k.Matches(s + end * 3))
                ++end;
            std::memcpy(d + i * 3, s + i * 3, static_cast<size_t>(end - i) * 3);
            i = end;
        }
    }
}

void BlitKeyBlend(const BlitArea& a, int key, int weight)
{
    const KeyBytes k(key);
    const uint8_t* s = a.src;
    uint8_t* d = a.dst;
    for (int r = 0; r < a.h; ++r, s += a.src_stride, d += a.dst_stride) {
        for (int i = 0; i < a.w; ++i) {
            const uint8_t* sp = s + i * 3;
            if (k.Matches(sp))
                continue;
            uint8_t* dp = d + i * 3;
            dp[0] = Blend(sp[0], dp[0], weight);
            dp[1] = Blend(sp[1], dp[1], weight);
            dp[2] = Blend(sp[2], dp[2], weight);
        }
    }
}

void BlitKeySilhouette(const BlitArea& a, int key, int colour)
{
    const uint8_t blue = colour & 255;
    const uint8_t green = (colour >> 8) & 255;
    const uint8_t red = (colour >> 16) & 255;
    const uint8_t* s = a.src;
    uint8_t* d = a.dst;
    for (int r = 0; r < a.h; ++r, s += a.src_stride, d += a.dst_stride) {
        for (int i = 0; i < a.w; ++i) {
            if (ColourAt(s + i * 3) == key)
                continue;
            uint8_t* dp = d + i * 3;
            dp[0] = blue;
            dp[1] = green;
            dp[2] = red;
        }
    }
}

} // namespace

OBitmap::OBitmap(int width, int height)
{
    Create(width, height, fill_colour);
}

OBitmap::OBitmap(const OBitmap& other)
    : offset_x(other.offset_x), offset_y(other.offset_y), translucency(other.translucency),
      colour_key(other.colour_key), store_(other.store_)
{}

bool OBitmap::Create(int width, int height, int fill)
{
    store_.reset();
    if (width <= 0 || height <= 0 || width > (1 << 24) / 3)
        return false;
    const int stride = StrideFor(width);
    const size_t bytes = static_cast<size_t>(stride) * (static_cast<size_t>(height) + 1);
    if (bytes > kMaxStoreBytes)
        return false;
    auto store = std::make_shared<Store>();
    store->width = width;
    store->height = height;
    store->stride = stride;
    store->pixels.reset(new (std::nothrow) uint8_t[bytes]());
    if (!store->pixels)
        return false;
    store_ = std::move(store);
    if (fill != -1) {
        fill_colour = fill;
        Fill();
    }
    return true;
}

void OBitmap::Fill()
{
    Fill(Rect{0, 0, Width(), Height()});
}

void OBitmap::Fill(const Rect& rect)
{
    if (!store_)
        return;
    const int left = std::max(rect.left, 0);
    const int right = LastIndex(store_->width, rect.right);
    const int top = std::max(rect.top, 0);
    const int bottom = LastIndex(store_->height, rect.bottom);
    if (right < left || bottom < top)
        return;
    // One row by hand, the rest copied from it.
    uint8_t* first = Row(top) + static_cast<size_t>(left) * 3;
    for (int i = 0; i <= right - left; ++i) {
        byte_order::Write24(first + i * 3, static_cast<uint32_t>(fill_colour));
    }
    const size_t bytes = static_cast<size_t>(right - left + 1) * 3;
    for (int r = top + 1; r <= bottom; ++r)
        std::memcpy(Row(r) + static_cast<size_t>(left) * 3, first, bytes);
}

void OBitmap::SetColourKey(int colour)
{
    if (colour == -1 && store_)
        colour = PixelAt(0, 0);
    colour_key = colour;
}

void OBitmap::Blit(const OBitmap* source, int x, int y)
{
    if (source && source->store_)
        Blit(source, x, y, Rect{0, 0, source->Width(), source->Height()});
}

void OBitmap::Blit(const OBitmap* source, int x, int y, const Rect& source_rect)
{
    if (!store_ || !source || !source->store_)
        return;
    const Store& src = *source->store_;
    Store& dst = *store_;
    if (x >= dst.width || y >= dst.height)
        return;
    const int left = std::max(source_rect.left, 0);
    const int right = LastIndex(src.width, source_rect.right);
    const int top = std::max(source_rect.top, 0);
    const int bottom = LastIndex(src.height, source_rect.bottom);
    if (right < left || bottom < top)
        return;
    // In 64 bits: a far-off position plus a coordinate must not overflow.
    const long long dl = std::max<long long>(left + static_cast<long long>(x), 0);
    const long long dr = std::min<long long>(right + static_cast<long long>(x), dst.width - 1);
    const long long dt = std::max<long long>(top + static_cast<long long>(y), 0);
    const long long db = std::min<long long>(bottom + static_cast<long long>(y), dst.height - 1);
    if (dr < dl || db < dt)
        return;
    const int sx = static_cast<int>(dl - x);
    const int sy = static_cast<int>(dt - y);

    BlitArea area{};
    area.src = src.pixels.get() + static_cast<size_t>(sy) * src.stride + static_cast<size_t>(sx) * 3;
    area.dst = dst.pixels.get() + static_cast<size_t>(dt) * dst.stride + static_cast<size_t>(dl) * 3;
    area.src_stride = src.stride;
    area.dst_stride = dst.stride;
    area.w = static_cast<int>(dr - dl + 1);
    area.h = static_cast<int>(db - dt + 1);
    if (src.plane) {
        area.plane = src.plane.get() + static_cast<size_t>(sy) * src.width + sx;
        area.plane_stride = src.width;
    }

    // A bitmap drawn onto itself (or onto a copy sharing its store) would read pixels it has
    // already overwritten; work from a snapshot of the source rows instead. Rare, so the
    // allocation stays out of the every-frame paths.
    std::unique_ptr<uint8_t[]> snapshot;
    if (&src == &dst) {
        const size_t bytes = static_cast<size_t>(area.h) * src.stride;
        snapshot.reset(new (std::nothrow) uint8_t[bytes]);
        if (!snapshot)
            return;
        std::memcpy(snapshot.get(), area.src - static_cast<size_t>(sx) * 3, bytes);
        area.src = snapshot.get() + static_cast<size_t>(sx) * 3;
    }

    if (area.plane) {
        BlitPlane(area);
        return;
    }
    const int key = source->colour_key;
    const bool keyed = key >= 0 && key <= 0xFFFFFF;
    const int t = source->translucency;
    if (t >= 256)
        BlitKeySilhouette(area, key, fill_colour);
    else if (t >= 1)
        BlitKeyBlend(area, key, t);
    else if (keyed)
        BlitKey(area, key);
    else
        CopyRows(area); // no pixel can equal the key: the key-only path is a plain copy
}

uint8_t* OBitmap::Pixels()
{
    return store_ ? store_->pixels.get() : nullptr;
}
const uint8_t* OBitmap::Pixels() const
{
    return store_ ? store_->pixels.get() : nullptr;
}

uint8_t* OBitmap::Plane()
{
    return store_ ? store_->plane.get() : nullptr;
}
const uint8_t* OBitmap::Plane() const
{
    return store_ ? store_->plane.get() : nullptr;
}

bool OBitmap::CreatePlane()
{
    if (!store_)
        return false;
    const size_t bytes = static_cast<size_t>(store_->width) * store_->height;
    store_->plane.reset(new (std::nothrow) uint8_t[bytes]());
    return store_->plane != nullptr;
}

void OBitmap::DrawText(std::string_view text, int x, int y)
{
    if (!store_)
        return;
    const TextStyle& ts = current_text_style;
    TextBlock block;
    if (!RenderText(text, TextFont{ts.face, ts.size, ts.style}, ts.colour, ts.back_colour, block))
        return;
    // Copied in clipped, like an opaque blit.
    const int left = std::max(x, 0);
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + block.width, Width()));
    const int top = std::max(y, 0);
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + block.height, Height()));
    if (right <= left || bottom <= top)
        return;
    const size_t bytes = static_cast<size_t>(right - left) * 3;
    for (int r = top; r < bottom; ++r) {
        const uint8_t* s = block.pixels.data() + static_cast<size_t>(r - y) * block.width * 3 +
                           static_cast<size_t>(left - x) * 3;
        std::memcpy(Row(r) + static_cast<size_t>(left) * 3, s, bytes);
    }
}

bool OBitmap::MeasureText(std::string_view text, int& width, int& height) const
{
    if (!store_)
        return false;
    const TextStyle& ts = current_text_style;
    return MeasureTextSize(text, TextFont{ts.face, ts.size, ts.style}, width, height);
}

int OBitmap::Width() const
{
    return store_ ? store_->width : 0;
}
int OBitmap::Height() const
{
    return store_ ? store_->height : 0;
}
int OBitmap::Stride() const
{
    return store_ ? store_->stride : 0;
}

int OBitmap::PixelAt(int x, int y) const
{
    assert(store_ && x >= 0 && x < Width() && y >= 0 && y < Height());
    return ColourAt(Row(y) + static_cast<size_t>(x) * 3);
}

void OBitmap::SetPixel(int x, int y, int colour)
{
    assert(store_ && x >= 0 && x < Width() && y >= 0 && y < Height());
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 3;
    byte_order::Write24(p, static_cast<uint32_t>(colour));
}

int OBitmap::ShareCount() const
{
    return store_ ? static_cast<int>(store_.use_count()) - 1 : 0;
}
