// The shell's free functions over the main window's platform.
#include "shell/ShellServices.h"

#include <cstdarg>
#include <cstdio>

#include "shell/OMainWindow.h"

void GetScreenSize(int& width, int& height)
{
    width = height = 0;
    if (main_window)
        main_window->GetPlatform().GetScreenSize(width, height);
}

void ReportError(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (main_window)
        main_window->GetPlatform().ShowMessageBox("", text);
    else
        std::fprintf(stderr, "%s\n", text);
}

void ShellOpen(const std::string& address)
{
    if (main_window)
        main_window->GetPlatform().ShellOpen(address);
}
