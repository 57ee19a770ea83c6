// The main window as the screens see it, for tests and benches: records what it is asked, optionally
// reads the cursor and clipboard from a headless platform and composes the blits into a picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessPlatform.h"
#include "ui/OBitmap.h"
#include "ui/OWindowHost.h"
#include "ui/Rect.h"

class FakeWindowHost : public OWindowHost {
public:
    struct Blit {
        const OBitmap* bitmap;
        int x;
        int y;
        bool whole; // no source rectangle was given
        Rect source;
    };
    struct Move {
        int x, y, width, height;
        bool operator==(const Move&) const = default;
    };

    // Cursor and clipboard come from the fields below.
    FakeWindowHost() = default;
    // Cursor and clipboard come from the platform; moves are passed on to it.
    explicit FakeWindowHost(HeadlessPlatform& platform) : platform(&platform) {}

    int GetTickInterval() const override { return 10; }
    void GetCursorPos(int& x, int& y) const override;
    std::string GetClipboardText(int maximum) const override;
    void BlitToWindow(const OBitmap* bitmap, int x, int y, const Rect* source) override;
    void MoveTo(int x, int y, int width, int height) override;
    void GetWindowPos(int& x, int& y) const override;
    void MinimizeOrRestore(bool restore) override { minimized = !restore; }
    void Close() override;

    // Composes every later blit into `picture`, a window of width x height.
    void KeepPicture(int width, int height) { picture = std::make_unique<OBitmap>(width, height); }

    HeadlessPlatform* platform = nullptr;
    int cursor_x = -100; // outside the window unless a test moves it
    int cursor_y = -100;
    std::string clipboard;
    bool keep_blits = false; // blits are listed only when asked: a bench blits every tick
    std::vector<Blit> blits;
    int blit_count = 0;
    std::unique_ptr<OBitmap> picture;
    int window_x = 0;
    int window_y = 0;
    std::vector<Move> moves;
    bool minimized = false;
    bool closed = false;
    int close_requests = 0;
};
