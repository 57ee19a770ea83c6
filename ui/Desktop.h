// The desktop services screens use: message boxes, the web browser, the focus test and the desktop
// size, over the platform the shell registers at start-up.
#pragma once

#include <string>

class Platform;

// The platform the services go through (not owned); null takes it away again.
void SetDesktopPlatform(Platform* platform);

// The desktop size in pixels; 0 x 0 without a platform.
void GetScreenSize(int& width, int& height);
// Formats like printf (at most 1023 characters) and shows the text in a message box with an empty
// caption. Used for fatal start-up errors; the caller ends the process. When the system's box cannot
// be shown, the text appears in the program's own window until the player presses OK. Without a
// platform the text goes to standard error.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Opens a web address in the default browser.
void ShellOpen(const std::string& address);
// True while the program's window has the keyboard focus (also when there is no platform).
bool WindowHasFocus();
