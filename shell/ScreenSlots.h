// The process-wide screen slots; they live below the shell so screens can reach them.
#pragma once

#include "ui/ScreenSlots.h"
