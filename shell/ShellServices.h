// The shell's free functions: desktop size, fatal-error message box and the web browser. They live
// below the shell (ui/Desktop.h) over the platform the entry point registers; before it is
// registered ReportError still writes to standard error.
#pragma once

#include "ui/Desktop.h"
