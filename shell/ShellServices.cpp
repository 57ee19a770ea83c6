// The shell's free functions are implemented in ui/Desktop.cpp.
#include "shell/ShellServices.h"
