// The shell's free functions: desktop size, fatal-error message box and the web browser. They go
// through main_window's platform; before it exists ReportError still writes to standard error.
#pragma once

#include <string>

// The desktop size in pixels; 0 x 0 before the main window exists.
void GetScreenSize(int& width, int& height);
// Formats like printf (at most 1023 characters) and shows the text in a message box with an empty
// caption. Used for fatal start-up errors; the caller ends the process.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Opens a web address in the default browser.
void ShellOpen(const std::string& address);
