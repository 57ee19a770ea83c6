// SDL2 behind the Platform interface. The window is drawn through SDL's software window surface, never
// a renderer: under X11 without acceleration that costs a few per cent of a core instead of a third.
#include "platform/SdlPlatform.h"

#include "platform/IconFile.h"
#include "platform/KeyCodes.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// How long a quiet wait on the X connection may go without SDL looking at its other sources (signals).
constexpr Uint32 kLookInterval = 100;
// The longest a wait without limit lasts without an event.
constexpr int kEndlessLook = 2000;

} // namespace

// Windows virtual-key number of an SDL key, or 0 for a key the program does not know.
int VirtualKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return key_code::kF1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return key_code::kNumpad0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return key_code::kBackspace;
    case SDLK_TAB: return key_code::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key_code::kEnter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key_code::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key_code::kControl;
    case SDLK_PAUSE: return key_code::kPause;
    case SDLK_ESCAPE: return key_code::kEscape;
    case SDLK_SPACE: return key_code::kSpace;
    case SDLK_PAGEUP: return key_code::kPageUp;
    case SDLK_PAGEDOWN: return key_code::kPageDown;
    case SDLK_END: return key_code::kEnd;
    case SDLK_HOME: return key_code::kHome;
    case SDLK_LEFT: return key_code::kLeft;
    case SDLK_UP: return key_code::kUp;
    case SDLK_RIGHT: return key_code::kRight;
    case SDLK_DOWN: return key_code::kDown;
    case SDLK_INSERT: return key_code::kInsert;
    case SDLK_DELETE: return key_code::kDel;
    case SDLK_KP_0: return key_code::kNumpad0;
    default: return 0;
    }
}

namespace {

// The character a key types by itself, for the keys SDL gives no text event: Backspace, Tab, Enter, Escape.
int ControlCharacter(int virtual_key)
{
    switch (virtual_key) {
    case key_code::kBackspace:
    case key_code::kTab:
    case key_code::kEnter:
    case key_code::kEscape: return virtual_key;
    default: return 0;
    }
}

// Appends the characters of UTF-8 text that fit in 8 bits (code points 1..255), at most `limit` of them;
// wider and malformed characters are dropped.
void AppendNarrow(const char* utf8, std::string& out, size_t limit)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p && out.size() < limit) {
        unsigned code = *p;
        int extra = code < 0x80             ? 0
                    : (code & 0xE0) == 0xC0 ? 1
                    : (code & 0xF0) == 0xE0 ? 2
                    : (code & 0xF8) == 0xF0 ? 3
                                            : -1;
        ++p;
        if (extra < 0)
            continue;
        if (extra > 0)
            code &= 0x3F >> extra;
        bool well_formed = true;
        for (int i = 0; i < extra; ++i) {
            if ((*p & 0xC0) != 0x80) {
                well_formed = false;
                break;
            }
            code = code << 6 | (*p++ & 0x3F);
        }
        if (well_formed && code <= 0xFF)
            out.push_back(static_cast<char>(code));
    }
}

} // namespace

SdlPlatform::~SdlPlatform()
{
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlPlatform::HasDisplay(std::string& reason)
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        reason = "no display found: DISPLAY and WAYLAND_DISPLAY are not set";
        return false;
    }
    // SDL quietly falls back to a driver that shows nothing when the display cannot be opened.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("the display cannot be opened: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    bool usable = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (!usable) {
        reason = std::string("no display found: only the \"") + (driver ? driver : "none") +
                 "\" video driver is available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A usable display stays connected: OpenWindowSystem takes it over instead of connecting again,
    // which would cost the start-up as much time again.
    return usable;
}

bool SdlPlatform::OpenWindowSystem()
{
    if (video_started_)
        return true;
    // Must be set before the window surface is first taken, or SDL draws through software OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return false;
    }
    video_started_ = true;
    return true;
}

bool SdlPlatform::CreateWindow(const std::string& title, int width, int height, int background_colour)
{
    if (!video_started_ || window_)
        return false;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!window_) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return false;
    }
    x11_ = X11Connection(window_);
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_))
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, static_cast<Uint8>(background_colour >> 16),
                                static_cast<Uint8>(background_colour >> 8), static_cast<Uint8>(background_colour)));
    SDL_StartTextInput();
    return true;
}

void SdlPlatform::SetWindowIcon(const uint8_t* rgb, int width, int height)
{
    if (!window_ || !rgb)
        return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), width, height, 24, width * 3,
                                                           SDL_PIXELFORMAT_RGB24);
    if (!icon)
        return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlPlatform::SetWindowIconFromFile(const std::string& path)
{
    if (!window_)
        return false;
    SDL_Surface* icon = LoadIconFile(path);
    if (!icon)
        return false;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlPlatform::ShowWindow()
{
    if (!window_)
        return;
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlPlatform::GetClientSize(int& width, int& height) const
{
    width = height = 0;
    if (window_)
        SDL_GetWindowSize(window_, &width, &height);
}

void SdlPlatform::MoveWindow(int x, int y, int width, int height)
{
    if (!window_)
        return;
    SDL_SetWindowPosition(window_, x, y);
    SDL_SetWindowSize(window_, width, height);
    SDL_ShowWindow(window_);
}

void SdlPlatform::MinimizeOrRestore(bool restore)
{
    if (!window_)
        return;
    if (restore)
        SDL_RestoreWindow(window_);
    else
        SDL_MinimizeWindow(window_);
}

void SdlPlatform::CloseWindow()
{
    if (window_)
        SDL_HideWindow(window_);
}

void SdlPlatform::SetWindowTitle(const std::string& title)
{
    if (window_)
        SDL_SetWindowTitle(window_, title.c_str());
}

std::string SdlPlatform::WindowTitle() const
{
    return window_ ? SDL_GetWindowTitle(window_) : "";
}

void SdlPlatform::GetCursorPos(int& x, int& y) const
{
    // SDL's global mouse state can lag behind a pointer moved by another client (XTEST) and its
    // window-relative state goes stale once the window itself moves, which a drag does; the X server's
    // answer is current in both cases.
    if (x11_.QueryPointer(x, y))
        return;
    int window_x = 0;
    int window_y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    if (window_)
        SDL_GetWindowPosition(window_, &window_x, &window_y);
    x -= window_x;
    y -= window_y;
}

void SdlPlatform::GetScreenSize(int& width, int& height) const
{
    SDL_DisplayMode mode{};
    int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) {
        width = height = 0;
        return;
    }
    width = mode.w;
    height = mode.h;
}

bool SdlPlatform::IsForeground() const
{
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool SdlPlatform::IsWindowShown() const
{
    // SDL keeps the flags up to date as it reads the window system's map and state changes.
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int SdlPlatform::Modifiers() const
{
    SDL_Keymod state = SDL_GetModState();
    return ((state & KMOD_SHIFT) ? kShiftBit : 0) | ((state & KMOD_CTRL) ? kCtrlBit : 0) |
           ((state & KMOD_ALT) ? kAltBit : 0);
}

uint32_t SdlPlatform::Milliseconds() const
{
    return SDL_GetTicks();
}

std::string SdlPlatform::GetClipboardText(int maximum) const
{
    std::string text;
    if (maximum <= 0 || !SDL_HasClipboardText())
        return text;
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard)
        return text;
    AppendNarrow(clipboard, text, static_cast<size_t>(maximum));
    SDL_free(clipboard);
    return text;
}

bool SdlPlatform::SetClipboardText(const std::string& text)
{
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlPlatform::ShowMessageBox(const std::string& caption, const std::string& text)
{
    // Also on standard error, so that a failure without a display still says why.
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    std::fflush(stderr);
    Uint32 flags = caption == "Error" ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // SDL's box needs zenity or the X server's core fonts; a lean desktop has neither.
    if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), window_) == 0)
        return true;
    std::fprintf(stderr, "(the system message box cannot be shown: %s)\n", SDL_GetError());
    return false;
}

void SdlPlatform::ShellOpen(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        std::fprintf(stderr, "Cannot open %s: %s\n", address.c_str(), SDL_GetError());
}

void SdlPlatform::BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y,
                               int source_x, int source_y, int source_width, int source_height)
{
    if (!window_ || !pixels || width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target)
        return;
    // SDL only reads through the wrapper; BGR24 is blue, green, red in memory, as the program stores pixels.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height, 24, stride,
                                                             SDL_PIXELFORMAT_BGR24);
    if (!source)
        return;
    SDL_Rect from{source_x, source_y, source_width, source_height};
    SDL_Rect to{dest_x, dest_y, source_width, source_height};
    // The blit clips both rectangles and leaves in `to` what was really drawn.
    if (SDL_BlitSurface(source, &from, target, &to) == 0 && to.w > 0 && to.h > 0)
        SDL_UpdateWindowSurfaceRects(window_, &to, 1);
    SDL_FreeSurface(source);
}

bool SdlPlatform::TakePending(PlatformEvent& event)
{
    if (pending_.empty())
        return false;
    event = pending_.front();
    pending_.pop_front();
    return true;
}

bool SdlPlatform::PollEvent(PlatformEvent& event)
{
    last_look_ = SDL_GetTicks();
    SDL_Event sdl_event;
    while (pending_.empty() && SDL_PollEvent(&sdl_event))
        Translate(sdl_event);
    return TakePending(event);
}

bool SdlPlatform::WaitEvent(PlatformEvent& event, int timeout_ms)
{
    if (TakePending(event))
        return true;
    // A wait without limit ends now and then without an event, so that the caller looks again at what
    // the window system changed without one (a window shown again) and SDL at what reaches it by other
    // paths (a quit signal that came just before the wait began).
    const bool endless = timeout_ms == kWaitForEvent;
    if (endless)
        timeout_ms = kEndlessLook;
    const Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(std::max(timeout_ms, 0));
    for (;;) {
        // Events SDL reports that the program does not use must not cut the wait short.
        const int remaining = static_cast<int>(deadline - SDL_GetTicks());
        SDL_Event sdl_event;
        if (x11_.Usable()) {
            // SDL's own wait reads the whole window system before it sleeps, a dozen calls into the
            // kernel a tick; a quiet wait sleeps on the X connection alone. SDL still looks now and
            // then for what reaches it by other paths.
            if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && !x11_.WaitReadable(remaining) &&
                SDL_GetTicks() - last_look_ < kLookInterval)
                return false;
            last_look_ = SDL_GetTicks();
            while (pending_.empty() && SDL_PollEvent(&sdl_event))
                Translate(sdl_event);
            if (TakePending(event))
                return true;
            if (remaining <= 0 || endless)
                return false;
            continue;
        }
        // A wait that times out has just looked at the queue; looking again would only cost time.
        if (remaining <= 0 || SDL_WaitEventTimeout(&sdl_event, remaining) == 0)
            return false;
        Translate(sdl_event);
        if (TakePending(event))
            return true;
    }
}

void SdlPlatform::Translate(const SDL_Event& sdl_event)
{
    auto push = [this](PlatformEventKind kind, int code = 0, int x = 0, int y = 0) {
        pending_.push_back({kind, code, x, y});
    };
    switch (sdl_event.type) {
    case SDL_QUIT: push(PlatformEventKind::Quit); break;
    case SDL_WINDOWEVENT:
        switch (sdl_event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: push(PlatformEventKind::Paint); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: push(PlatformEventKind::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: push(PlatformEventKind::FocusLost); break;
        case SDL_WINDOWEVENT_CLOSE: push(PlatformEventKind::Quit); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int key = VirtualKey(sdl_event.key.keysym.sym);
        if (key == 0)
            break;
        if (sdl_event.type == SDL_KEYUP) {
            push(PlatformEventKind::KeyUp, key);
            break;
        }
        push(PlatformEventKind::KeyDown, key);
        // A key press is followed by the character it types, as on the system the program came from.
        if (int character = ControlCharacter(key))
            push(PlatformEventKind::CharTyped, character);
        break;
    }
    case SDL_TEXTINPUT: {
        std::string text;
        AppendNarrow(sdl_event.text.text, text, sizeof sdl_event.text.text);
        for (char c : text)
            push(PlatformEventKind::CharTyped, static_cast<signed char>(c));
        break;
    }
    case SDL_MOUSEMOTION: push(PlatformEventKind::MouseMove, 0, sdl_event.motion.x, sdl_event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = sdl_event.type == SDL_MOUSEBUTTONDOWN;
        if (sdl_event.button.button == SDL_BUTTON_LEFT)
            push(down ? PlatformEventKind::LButtonDown : PlatformEventKind::LButtonUp, 0, sdl_event.button.x,
                 sdl_event.button.y);
        else if (sdl_event.button.button == SDL_BUTTON_RIGHT)
            push(down ? PlatformEventKind::RButtonDown : PlatformEventKind::RButtonUp, 0, sdl_event.button.x,
                 sdl_event.button.y);
        break;
    }
    default: break;
    }
}
