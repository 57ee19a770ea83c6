// The process-wide screen slots the shell owns.
#pragma once

class OEngine;

// The screen that owns input and time; screens make themselves active by opening into it.
extern OEngine* active_screen;
