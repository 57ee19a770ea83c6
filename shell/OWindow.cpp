// Window creation, event dispatch and the frame loop.
#include "shell/OWindow.h"

#include <algorithm>
#include <cstdlib>

#include "control/KeyBindings.h"
#include "platform/Audio.h"
#include "platform/KeyCodes.h"
#include "shell/WindowIcon.h"
#include "ui/OBitmap.h"
#include "ui/Rect.h"

namespace {

constexpr size_t kMaxTitle = 1023;
constexpr int kDefaultWidth = 640; // the platform's default size, for a zero width or height
constexpr int kDefaultHeight = 480;
constexpr int kShowMinimized = 2; // show commands that start the window minimised
constexpr int kShowMinNoActive = 7;
constexpr int kShowMinimize = 6;

} // namespace

OWindow::OWindow(Platform& platform) : platform_(platform) {}

OWindow::~OWindow() = default;
bool OWindow::OnCreate()
{
    return false;
}
void OWindow::OnDestroy() {}
void OWindow::OnTick(int) {}
void OWindow::OnPaint() {}
void OWindow::OnMouseMove(int, int) {}
void OWindow::OnLButtonDown(int, int) {}
void OWindow::OnRButtonDown(int, int) {}
void OWindow::OnLButtonUp(int, int) {}
void OWindow::OnRButtonUp(int, int) {}
void OWindow::OnKeyDown(int, int) {}
void OWindow::OnKeyUp(int, int) {}
void OWindow::OnChar(int, int) {}
void OWindow::OnSize() {}
void OWindow::OnCommand(int) {}
void OWindow::OnGamepadLost() {}
bool OWindow::InMenu() const
{
    return false;
}
bool OWindow::NeedsTicks() const
{
    return true;
}

bool OWindow::Create(const std::string& window_title, const std::string& class_name, int window_width,
                     int window_height, int window_show_command)
{
    (void)class_name; // the platform has no window classes; the name only identified the class
    show_command = window_show_command;
    if (!platform_.OpenWindowSystem()) {
        platform_.ShowMessageBox("Error", "Can't register window class");
        return false;
    }
    if (window_width == 0 || window_height == 0) {
        window_width = kDefaultWidth;
        window_height = kDefaultHeight;
    }
    if (window_width < 0 || window_height < 0 ||
        !platform_.CreateWindow(window_title.substr(0, kMaxTitle), window_width, window_height, background_colour)) {
        platform_.ShowMessageBox("Error", "Can't create window");
        return false;
    }
    created_ = true;
    GiveWindowIcon(platform_);
    title = window_title.substr(0, kMaxTitle);
    platform_.GetClientSize(width, height);
    if (OnCreate())
        return true;
    OnDestroy();
    return false;
}

void OWindow::Show()
{
    if (!created_)
        return;
    platform_.ShowWindow();
    if (show_command == kShowMinimized || show_command == kShowMinimize || show_command == kShowMinNoActive)
        platform_.MinimizeOrRestore(false);
    Dispatch({PlatformEventKind::Paint});
}

int OWindow::Run()
{
    // The platform's clock is already as fine as it gets; there is no resolution to request or release.
    last_tick_time = platform_.Milliseconds();
    // Set when a wait has just ended without an event: the queue need not be looked at again before
    // the tick, which keeps an idle pass to one look at the window system.
    bool queue_empty = false;
    // An event may change what the window shows: the first tick after one always runs.
    bool tick_owed = true;
    while (!closed_) {
        PlatformEvent event;
        if (!tick_owed && !NeedsTicks()) {
            // Nothing changes until an event: sleep without a limit. The tick that follows the event is
            // told the whole time since the last one. The audio device rests meanwhile (a sound still
            // sounding goes on from where it was).
            SetAudioPaused(true);
            const bool woken = platform_.WaitEvent(event, kWaitForEvent);
            SetAudioPaused(false);
            if (woken) {
                Dispatch(event);
                tick_owed = true;
            }
            continue;
        }
        const uint32_t now = platform_.Milliseconds();
        // Modulo 2^32 and signed, so the ticks go on when the clock wraps.
        const int elapsed = static_cast<int32_t>(now - last_tick_time);
        if (elapsed >= tick_interval) {
            // One event per pass; the tick only in a pass that found none.
            if (!queue_empty && platform_.PollEvent(event)) {
                Dispatch(event);
                continue;
            }
            queue_empty = false;
            last_tick_time = now;
            tick_owed = false;
            OnTick(elapsed);
            continue;
        }
        // Not due yet: sleep until it is, or until an event comes (which is then this pass's event).
        const int64_t left = static_cast<int64_t>(tick_interval) - elapsed;
        const int64_t wait = std::clamp<int64_t>(left, 1, std::max(tick_interval, 1));
        queue_empty = !platform_.WaitEvent(event, static_cast<int>(wait));
        if (!queue_empty) {
            Dispatch(event);
            tick_owed = true;
        }
    }
    OnDestroy();
    return 0;
}

void OWindow::Dispatch(const PlatformEvent& event)
{
    switch (event.kind) {
    case PlatformEventKind::Quit: closed_ = true; break;
    case PlatformEventKind::Paint:
        in_paint = true;
        OnPaint();
        in_paint = false;
        break;
    case PlatformEventKind::KeyDown: {
        const int key = PadFaceKey(event.code, true);
        if (key != 0)
            OnKeyDown(key, platform_.Modifiers());
        // Enter and Escape type their characters on the keyboard; a button that stands for them does too.
        if (key != event.code && (key == key_code::kEnter || key == key_code::kEscape))
            OnChar(key, platform_.Modifiers());
        break;
    }
    case PlatformEventKind::KeyUp:
        if (const int key = PadFaceKey(event.code, false))
            OnKeyUp(key, platform_.Modifiers());
        break;
    case PlatformEventKind::GamepadLost: OnGamepadLost(); break;
    case PlatformEventKind::CharTyped: OnChar(event.code, platform_.Modifiers()); break;
    case PlatformEventKind::MouseMove: OnMouseMove(event.x, event.y); break;
    case PlatformEventKind::LButtonDown: OnLButtonDown(event.x, event.y); break;
    case PlatformEventKind::LButtonUp: OnLButtonUp(event.x, event.y); break;
    case PlatformEventKind::RButtonDown: OnRButtonDown(event.x, event.y); break;
    case PlatformEventKind::RButtonUp: OnRButtonUp(event.x, event.y); break;
    case PlatformEventKind::FocusLost:
    case PlatformEventKind::FocusGained: break;
    }
}

int OWindow::PadFaceKey(int code, bool down)
{
    if (code < key_code::kPadA || code > key_code::kPadY)
        return code;
    int& key = pad_keys_[code - key_code::kPadA];
    if (down) {
        const bool menu = InMenu();
        switch (code) {
        // In play the buttons are the player's own keys for the two turns and the drop.
        case key_code::kPadA: key = menu ? key_code::kEnter : key_bindings.KeyOf(PlayerAction::TurnLeft); break;
        case key_code::kPadB: key = menu ? key_code::kEscape : key_bindings.KeyOf(PlayerAction::TurnRight); break;
        default: key = menu ? 0 : key_bindings.KeyOf(PlayerAction::Drop); break; // X and Y drop
        }
    }
    return key;
}

void OWindow::Close()
{
    // The window goes at once; the loop ends before it takes another event.
    if (created_)
        platform_.CloseWindow();
    closed_ = true;
}

void OWindow::MoveTo(int new_x, int new_y, int new_width, int new_height)
{
    x = new_x;
    y = new_y;
    const bool resized = (new_width != 0 && new_width != width) || (new_height != 0 && new_height != height);
    if (new_width != 0)
        width = new_width;
    if (new_height != 0)
        height = new_height;
    if (!created_)
        return;
    platform_.MoveWindow(x, y, width, height);
    if (resized) {
        platform_.GetClientSize(width, height);
        OnSize();
    }
}

void OWindow::GetCursorPos(int& cursor_x, int& cursor_y) const
{
    platform_.GetCursorPos(cursor_x, cursor_y);
}

void OWindow::MinimizeOrRestore(bool restore)
{
    platform_.MinimizeOrRestore(restore);
}

std::string OWindow::GetClipboardText(int maximum) const
{
    return platform_.GetClipboardText(maximum);
}

void OWindow::BlitToWindow(const OBitmap* bitmap, int dest_x, int dest_y, const Rect* source)
{
    if (!bitmap || !bitmap->HasPixels() || !created_)
        return;
    Rect whole{0, 0, bitmap->Width(), bitmap->Height()};
    const Rect& r = source ? *source : whole;
    // The rectangle's top-left lands at (x + left, y + top); the platform clips to buffer and window.
    platform_.BlitToWindow(bitmap->Pixels(), bitmap->Stride(), bitmap->Width(), bitmap->Height(), dest_x + r.left,
                           dest_y + r.top, r.left, r.top, std::abs(r.right - r.left), std::abs(r.bottom - r.top));
}
