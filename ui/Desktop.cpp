// The desktop services over the registered platform.
#include "ui/Desktop.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Platform.h"
#include "ui/MessagePanel.h"

namespace {

// A function-local static holds the registered platform, and returning a reference to it lets
// SetDesktopPlatform assign through the same accessor every other service reads.
Platform*& Registered()
{
    static Platform* platform = nullptr;
    return platform;
}

} // namespace

void SetDesktopPlatform(Platform* platform)
{
    Registered() = platform;
}

void GetScreenSize(int& width, int& height)
{
    // Both are zeroed first, so without a registered platform the caller gets 0 x 0.
    width = height = 0;
    if (Registered())
        Registered()->GetScreenSize(width, height);
}

void ReportError(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (Registered()) {
        // The in-window panel is used only when the platform reports that its own message box
        // could not be shown.
        if (!Registered()->ShowMessageBox("", text))
            ShowMessageInWindow(*Registered(), text);
    } else
        std::fprintf(stderr, "%s\n", text);
}

void ShellOpen(const std::string& address)
{
    if (Registered())
        Registered()->ShellOpen(address);
}

bool WindowHasFocus()
{
    // With no platform registered, the window counts as focused.
    return !Registered() || Registered()->IsForeground();
}
