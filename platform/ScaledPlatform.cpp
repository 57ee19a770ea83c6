// The whole-number zoom between the program's pixels and the real window's.
#include "platform/ScaledPlatform.h"

#include <algorithm>
#include <cstring>

// Worked through with a 640 x 480 window on a 1920 x 1080 desktop: fits is min(3, 2) = 2, so an
// asked zoom of 3 becomes 2, and at 240 dpi the automatic zoom is min(3, 2, 3) = 2.
int ChooseScale(int setting, int screen_width, int screen_height, float dpi, int window_width, int window_height)
{
    const bool screen_known = screen_width > 0 && screen_height > 0 && window_width > 0 && window_height > 0;
    // The largest whole zoom at which the window still fits the desktop in both directions; 0 when
    // the window is larger than the desktop.
    const int fits = screen_known ? std::min(screen_width / window_width, screen_height / window_height) : 0;
    // The clamp keeps an asked zoom at 1 or more even when fits is 0.
    if (setting >= 1 && setting <= kMaxWindowScale)
        return screen_known ? std::clamp(std::min(setting, fits), 1, kMaxWindowScale) : setting;
    // An automatic zoom needs a known desktop, room for the window twice over and a density of at
    // least kDenseDisplayDpi.
    if (!screen_known || fits < 2 || dpi < kDenseDisplayDpi)
        return 1;
    // A standard screen has 96 dots an inch: the zoom keeps the window near the size it has there.
    const int wanted = std::max(2, static_cast<int>((dpi + 48.0F) / 96.0F));
    // Adding 48 rounds to the nearest multiple of 96: 240 dpi gives 288 / 96 = 3.
    return std::min({wanted, fits, kMaxWindowScale});
}

ScaledPlatform::ScaledPlatform(Platform& inner, int scale)
    : inner_(inner), scale_(std::clamp(scale, 1, kMaxWindowScale))
{}

// At scale 2, real 5 gives 2 and real -1 gives -((1 + 1) / 2) = -1, where plain division would
// give 0 and put that pixel inside the window.
int ScaledPlatform::ToProgram(int real) const
{
    // Rounds toward minus infinity, so that the pixels left of and above the window stay outside it.
    return real >= 0 ? real / scale_ : -((-real + scale_ - 1) / scale_);
}

// Only mouse events carry coordinates; every other kind passes through unchanged.
void ScaledPlatform::ToProgram(PlatformEvent& event) const
{
    switch (event.kind) {
    case PlatformEventKind::MouseMove:
    case PlatformEventKind::LButtonDown:
    case PlatformEventKind::LButtonUp:
    case PlatformEventKind::RButtonDown:
    case PlatformEventKind::RButtonUp:
        event.x = ToProgram(event.x);
        event.y = ToProgram(event.y);
        break;
    default: break;
    }
}

bool ScaledPlatform::CreateWindow(const std::string& title, int width, int height, int background_colour)
{
    return inner_.CreateWindow(title, width * scale_, height * scale_, background_colour);
}

// Division truncates, so a real width of 1281 at scale 2 reads as 640.
void ScaledPlatform::GetClientSize(int& width, int& height) const
{
    inner_.GetClientSize(width, height);
    width /= scale_;
    height /= scale_;
}

void ScaledPlatform::MoveWindow(int x, int y, int width, int height)
{
    inner_.MoveWindow(x * scale_, y * scale_, width * scale_, height * scale_);
}

void ScaledPlatform::GetCursorPos(int& x, int& y) const
{
    inner_.GetCursorPos(x, y);
    x = ToProgram(x);
    y = ToProgram(y);
}

void ScaledPlatform::GetScreenSize(int& width, int& height) const
{
    inner_.GetScreenSize(width, height);
    width /= scale_;
    height /= scale_;
}

void ScaledPlatform::BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y,
                                  int source_x, int source_y, int source_width, int source_height)
{
    // At zoom 1 the call passes straight through, with no copy into blown_up_.
    if (scale_ == 1) {
        inner_.BlitToWindow(pixels, stride, width, height, dest_x, dest_y, source_x, source_y, source_width,
                            source_height);
        return;
    }
    if (!pixels || width <= 0 || height <= 0)
        return;
    // Only the part inside the buffer is blown up; the real window clips what falls outside it.
    const int left = std::max(source_x, 0);
    const int top = std::max(source_y, 0);
    const int right = std::min(source_x + source_width, width);
    const int bottom = std::min(source_y + source_height, height);
    if (right <= left || bottom <= top)
        return;
    // The destination moves by as much as was clipped off the left and top of the source.
    dest_x += left - source_x;
    dest_y += top - source_y;
    const int real_width = (right - left) * scale_;
    const int real_height = (bottom - top) * scale_;
    const size_t real_stride = static_cast<size_t>(real_width) * 3;
    // The buffer only grows or shrinks to the clipped size; its old contents are all overwritten
    // below.
    blown_up_.resize(real_stride * static_cast<size_t>(real_height));
    for (int row = top; row < bottom; ++row) {
        const uint8_t* from = pixels + static_cast<size_t>(row) * static_cast<size_t>(stride) +
                              static_cast<size_t>(left) * 3;
        // Each source row becomes scale_ real rows: the first is built pixel by pixel, each pixel
        // written scale_ times, and the rest copy it.
        uint8_t* first = blown_up_.data() + static_cast<size_t>(row - top) * scale_ * real_stride;
        uint8_t* to = first;
        for (int column = left; column < right; ++column, from += 3)
            for (int copy = 0; copy < scale_; ++copy, to += 3)
                std::memcpy(to, from, 3);
        for (int copy = 1; copy < scale_; ++copy)
            std::memcpy(first + copy * real_stride, first, real_stride);
    }
    // The blown-up buffer already holds exactly the clipped rectangle, so it is sent whole from
    // (0, 0).
    inner_.BlitToWindow(blown_up_.data(), static_cast<int>(real_stride), real_width, real_height, dest_x * scale_,
                        dest_y * scale_, 0, 0, real_width, real_height);
}

bool ScaledPlatform::PollEvent(PlatformEvent& event)
{
    // Posted events come before the real queue and skip ToProgram, since they are already in the
    // program's pixels.
    if (!posted_.empty()) {
        event = posted_.front();
        posted_.pop_front();
        return true;
    }
    if (!inner_.PollEvent(event))
        return false;
    ToProgram(event);
    return true;
}

bool ScaledPlatform::WaitEvent(PlatformEvent& event, int timeout_ms)
{
    // A waiting posted event ends the wait at once.
    if (!posted_.empty())
        return PollEvent(event);
    if (!inner_.WaitEvent(event, timeout_ms))
        return false;
    ToProgram(event);
    return true;
}
