// The recording window host.
#include "kit/FakeWindowHost.h"

void FakeWindowHost::GetCursorPos(int& x, int& y) const
{
    if (platform != nullptr) {
        platform->GetCursorPos(x, y);
        return;
    }
    x = cursor_x;
    y = cursor_y;
}

std::string FakeWindowHost::GetClipboardText(int maximum) const
{
    if (platform != nullptr)
        return platform->GetClipboardText(maximum);
    // A negative maximum gives an empty string, and substr cuts a maximum past the end down to the
    // whole clipboard.
    return clipboard.substr(0, static_cast<size_t>(maximum < 0 ? 0 : maximum));
}

void FakeWindowHost::BlitToWindow(const OBitmap* bitmap, int x, int y, const Rect* source)
{
    // Counted even when blits are not kept, so a bench can check the count without a list growing
    // each tick.
    ++blit_count;
    if (keep_blits)
        blits.push_back({bitmap, x, y, source == nullptr, source ? *source : Rect{}});
    // Nothing is composed until KeepPicture has made a picture, nor for a null bitmap.
    if (picture == nullptr || bitmap == nullptr)
        return;
    if (source == nullptr)
        picture->Blit(bitmap, x, y);
    else
        picture->Blit(bitmap, x + source->left, y + source->top, *source);
}

void FakeWindowHost::MoveTo(int x, int y, int width, int height)
{
    window_x = x;
    window_y = y;
    moves.push_back({x, y, width, height});
    if (platform != nullptr)
        platform->MoveWindow(x, y, width, height);
}

void FakeWindowHost::GetWindowPos(int& x, int& y) const
{
    // Returns the last MoveTo position, (0, 0) before any, even with a platform attached.
    x = window_x;
    y = window_y;
}

void FakeWindowHost::Close()
{
    closed = true;
    ++close_requests;
}
