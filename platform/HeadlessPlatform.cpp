// The scripted platform used by tests.
#include "platform/HeadlessPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "data/ByteOrder.h"
#include "platform/IconFile.h"

bool HeadlessPlatform::CreateWindow(const std::string& window_title, int width, int height, int background_colour)
{
    // Fails without touching any state when create_succeeds is false or either size is not
    // positive.
    if (!create_succeeds || width <= 0 || height <= 0)
        return false;
    title = window_title;
    window_width = width;
    window_height = height;
    // Three bytes per pixel, each written from the background colour; a 2 by 1 window gets 6
    // bytes.
    window_pixels.assign(static_cast<size_t>(width) * height * 3, 0);
    for (size_t i = 0; i < window_pixels.size(); i += 3) {
        byte_order::Write24(&window_pixels[i], static_cast<uint32_t>(background_colour));
    }
    return true;
}

void HeadlessPlatform::SetWindowIcon(const uint8_t*, int width, int height)
{
    // Only the size is kept; the pixel data is ignored.
    icon_width = width;
    icon_height = height;
}

bool HeadlessPlatform::SetWindowIconFromFile(const std::string& path)
{
    // The file is loaded only to learn its size; icon_file is set only when loading succeeds.
    SDL_Surface* icon = LoadIconFile(path);
    if (!icon)
        return false;
    icon_width = icon->w;
    icon_height = icon->h;
    icon_file = path;
    SDL_FreeSurface(icon);
    return true;
}

void HeadlessPlatform::GetClientSize(int& width, int& height) const
{
    width = window_width;
    height = window_height;
}

void HeadlessPlatform::MoveWindow(int x, int y, int width, int height)
{
    // The position is always recorded, even when the size is invalid or unchanged and the pixels
    // stay as they are.
    window_x = x;
    window_y = y;
    if (width <= 0 || height <= 0 || (width == window_width && height == window_height))
        return;
    // Keep what overlaps, as a resized window keeps its top-left content.
    std::vector<uint8_t> resized(static_cast<size_t>(width) * height * 3, 0);
    // Resizing 4x3 to 2x5 copies rows 0 to 2, 2 pixels (6 bytes) each, and leaves rows 3 and 4
    // zero.
    for (int row = 0; row < std::min(height, window_height); ++row)
        std::memcpy(&resized[static_cast<size_t>(row) * width * 3],
                    &window_pixels[static_cast<size_t>(row) * window_width * 3],
                    static_cast<size_t>(std::min(width, window_width)) * 3);
    window_pixels.swap(resized);
    window_width = width;
    window_height = height;
}

void HeadlessPlatform::GetCursorPos(int& x, int& y) const
{
    x = cursor_x;
    y = cursor_y;
}

void HeadlessPlatform::GetScreenSize(int& width, int& height) const
{
    width = screen_width;
    height = screen_height;
}

std::string HeadlessPlatform::GetClipboardText(int maximum) const
{
    if (!clipboard_has_text || maximum <= 0)
        return {};
    // The text is cut at its first zero, then at maximum: "ab", a zero, "cd" with maximum 1 gives
    // "a".
    std::string text = clipboard.substr(0, clipboard.find('\0'));
    if (text.size() > static_cast<size_t>(maximum))
        text.resize(static_cast<size_t>(maximum));
    return text;
}

bool HeadlessPlatform::ShowMessageBox(const std::string& caption, const std::string& text)
{
    message_boxes.push_back({caption, text});
    return message_box_succeeds;
}

void HeadlessPlatform::SetWindowTitle(const std::string& new_title)
{
    // Before CreateWindow the width is 0, so titles set then are neither kept nor recorded.
    if (window_width <= 0)
        return;
    title = new_title;
    titles.push_back(new_title);
}

void HeadlessPlatform::BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y,
                                    int source_x, int source_y, int source_width, int source_height)
{
    if (!pixels)
        return;
    // Counted before clipping, so a blit that lands wholly outside the window still counts.
    ++blit_count;
    // Clip to the source buffer, then to the window, moving the destination along.
    if (source_x < 0) {
        // A negative source start moves the destination by the same amount: source_x -3 with
        // dest_x 5 becomes source_x 0, dest_x 8, three pixels narrower.
        dest_x -= source_x;
        source_width += source_x;
        source_x = 0;
    }
    if (source_y < 0) {
        dest_y -= source_y;
        source_height += source_y;
        source_y = 0;
    }
    source_width = std::min(source_width, width - source_x);
    source_height = std::min(source_height, height - source_y);
    if (dest_x < 0) {
        source_x -= dest_x;
        source_width += dest_x;
        dest_x = 0;
    }
    if (dest_y < 0) {
        source_y -= dest_y;
        source_height += dest_y;
        dest_y = 0;
    }
    source_width = std::min(source_width, window_width - dest_x);
    source_height = std::min(source_height, window_height - dest_y);
    if (source_width <= 0 || source_height <= 0)
        return;
    // stride is in bytes per source row; each row copies source_width pixels of 3 bytes.
    for (int row = 0; row < source_height; ++row)
        std::memcpy(&window_pixels[(static_cast<size_t>(dest_y + row) * window_width + dest_x) * 3],
                    pixels + static_cast<size_t>(source_y + row) * stride + static_cast<size_t>(source_x) * 3,
                    static_cast<size_t>(source_width) * 3);
}

bool HeadlessPlatform::PollEvent(PlatformEvent& event)
{
    if (events.empty())
        return false;
    event = events.front();
    events.pop_front();
    return true;
}

bool HeadlessPlatform::WaitEvent(PlatformEvent& event, int timeout_ms)
{
    // Every call is counted, and the clock moves on only when no event was queued.
    ++wait_calls;
    if (timeout_ms == kWaitForEvent)
        ++endless_waits;
    if (PollEvent(event))
        return true;
    // Negative timeouts move the clock by 0.
    clock += timeout_ms == kWaitForEvent ? kEndlessWaitStep : static_cast<uint32_t>(std::max(timeout_ms, 0));
    return false;
}

void HeadlessPlatform::Inject(PlatformEventKind kind, int code, int x, int y)
{
    events.push_back({kind, code, x, y});
}

int HeadlessPlatform::PixelAt(int x, int y) const
{
    // The pixel is read from the row-major buffer at (y * window_width + x) * 3.
    const uint8_t* p = &window_pixels[(static_cast<size_t>(y) * window_width + x) * 3];
    return static_cast<int>(byte_order::Read24(p));
}
