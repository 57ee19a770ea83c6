// The libX11 calls looked up in SDL's own copy: the quiet wait on the connection and the pointer query.
#include "platform/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <poll.h>

#include <algorithm>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The few libX11 functions used here, looked up once in the library SDL has loaded.
struct XFunctions {
    int (*connection_number)(Display*) = nullptr;
    int (*events_queued)(Display*, int) = nullptr;
    int (*flush)(Display*) = nullptr;
    Bool (*query_pointer)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned int*) = nullptr;

    bool Complete() const { return connection_number && events_queued && flush && query_pointer; }
};

const XFunctions& X()
{
    static const XFunctions functions = [] {
        XFunctions f;
        // Each libX11 function is looked up once in the "libX11.so.6" that SDL_LoadObject finds.
        // The handle is never unloaded, so the pointers stay valid for the whole process. A
        // missing library leaves all four null.
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library)
            return f;
        f.connection_number = reinterpret_cast<decltype(f.connection_number)>(
            SDL_LoadFunction(library, "XConnectionNumber"));
        f.events_queued = reinterpret_cast<decltype(f.events_queued)>(SDL_LoadFunction(library, "XEventsQueued"));
        f.flush = reinterpret_cast<decltype(f.flush)>(SDL_LoadFunction(library, "XFlush"));
        f.query_pointer = reinterpret_cast<decltype(f.query_pointer)>(SDL_LoadFunction(library, "XQueryPointer"));
        return f;
    }();
    return functions;
}

} // namespace

X11Connection::X11Connection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // The constructor gives up when there is no window, no window-manager info, a non-X11
    // subsystem (such as Wayland) or any missing function. display_ then stays null: Usable() is
    // false, WaitReadable returns true at once and QueryPointer returns false.
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !X().Complete())
        return;
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    // The connection's file descriptor, which WaitReadable polls.
    socket_ = X().connection_number(info.info.x11.display);
}

bool X11Connection::WaitReadable(int timeout_ms) const
{
    auto* display = static_cast<Display*>(display_);
    // With no X connection it returns true, so the caller goes straight on to ask SDL instead of
    // sleeping.
    if (!display)
        return true;
    // Buffered requests are sent before sleeping, so that the server can answer them while the
    // program waits.
    X().flush(display);
    // Events Xlib has already read (while SDL drew, say) would not wake the socket.
    if (X().events_queued(display, QueuedAlready) > 0)
        return true;
    // A negative timeout is clamped to 0, which makes poll a check that does not wait. poll itself
    // would treat -1 as waiting for ever.
    pollfd connection{socket_, POLLIN, 0};
    // A signal (a request to quit among them) ends the wait too, and SDL turns it into an event; on any
    // other failure SDL is asked as well.
    return poll(&connection, 1, std::max(timeout_ms, 0)) != 0;
}

bool X11Connection::QueryPointer(int& x, int& y) const
{
    auto* display = static_cast<Display*>(display_);
    if (!display)
        return false;
    Window root = 0;
    Window child = 0;
    int root_x = 0;
    int root_y = 0;
    unsigned int mask = 0;
    int window_x = 0;
    int window_y = 0;
    // The root, child and mask outputs are discarded. Only the coordinates relative to window_ are
    // kept, and the outputs are left untouched when the query fails.
    if (!X().query_pointer(display, window_, &root, &child, &root_x, &root_y, &window_x, &window_y, &mask))
        return false;
    x = window_x;
    y = window_y;
    return true;
}

float X11ScreenDpi()
{
    // Uses its own library handle and its own display connection, both closed before returning. It
    // does not depend on SDL's window or on X11Connection.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library)
        return 0;
    auto load = [library](const char* name) { return SDL_LoadFunction(library, name); };
    auto open = reinterpret_cast<Display* (*)(const char*)>(load("XOpenDisplay"));
    auto close = reinterpret_cast<int (*)(Display*)>(load("XCloseDisplay"));
    auto screen = reinterpret_cast<int (*)(Display*)>(load("XDefaultScreen"));
    auto width = reinterpret_cast<int (*)(Display*, int)>(load("XDisplayWidth"));
    auto width_mm = reinterpret_cast<int (*)(Display*, int)>(load("XDisplayWidthMM"));
    auto height = reinterpret_cast<int (*)(Display*, int)>(load("XDisplayHeight"));
    auto height_mm = reinterpret_cast<int (*)(Display*, int)>(load("XDisplayHeightMM"));
    float dpi = 0;
    // All seven functions are needed; if any is missing, the result is 0.
    if (open && close && screen && width && width_mm && height && height_mm) {
        if (Display* display = open(nullptr)) {
            const int number = screen(display);
            constexpr float kMillimetresPerInch = 25.4F;
            // The millimetre check keeps the divisions off zero. For example, 1920 px over 508 mm
            // gives 96 and 1080 px over 286 mm gives about 95.9, so the result is about 95.9.
            if (width_mm(display, number) > 0 && height_mm(display, number) > 0)
                dpi = std::min(width(display, number) * kMillimetresPerInch / width_mm(display, number),
                               height(display, number) * kMillimetresPerInch / height_mm(display, number));
            close(display);
        }
    }
    SDL_UnloadObject(library);
    return dpi;
}

#else

// Without SDL's X11 driver compiled in, every call takes its "no X" answer.
float X11ScreenDpi()
{
    return 0;
}

X11Connection::X11Connection(SDL_Window*) {}

bool X11Connection::WaitReadable(int) const
{
    return true;
}

bool X11Connection::QueryPointer(int&, int&) const
{
    return false;
}

#endif
