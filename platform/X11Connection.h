// The X connection behind SDL's window, reached through the libX11 SDL has already loaded (the program
// links no X library itself). Used where SDL's general answer costs too much or comes too late: a quiet
// wait on the connection, and the pointer position straight from the server.
#pragma once

struct SDL_Window;

class X11Connection {
public:
    // Nothing is usable when the window is not on X11 (Wayland, or no window yet).
    explicit X11Connection(SDL_Window* window);

    bool Usable() const { return display_ != nullptr; }

    // Sends what is buffered, then sleeps until the server has something for the program, a signal
    // arrives or `timeout_ms` pass; true unless the time ran out with nothing to read.
    bool WaitReadable(int timeout_ms) const;

    // The pointer relative to the window, asked of the server; false when it is on another screen.
    bool QueryPointer(int& x, int& y) const;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
    int socket_ = -1;
};

// The density of the X server's default screen as the server states it (pixels over millimetres), in
// dots per inch: the lower of across and down; 0 when there is no X server to ask. For servers whose
// screen outputs give no physical size, where SDL cannot tell.
float X11ScreenDpi();
