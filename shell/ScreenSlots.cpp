// Storage of the screen slots.
#include "shell/ScreenSlots.h"

OEngine* active_screen = nullptr;
