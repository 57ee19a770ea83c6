// The screen slots are stored with their declarations in ui/ScreenSlots.cpp.
#include "shell/ScreenSlots.h"
