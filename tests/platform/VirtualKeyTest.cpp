// The translation of SDL keycodes to the virtual-key numbers every key press arrives as.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/SdlPlatform.h"

namespace {

struct KeyCase {
    SDL_Keycode sdl;
    int expected;
    const char* name;
};

// The numbers are the Windows virtual-key codes the screens and controllers compare against.
const KeyCase kKeyCases[] = {
    {SDLK_a, 65, "a"},
    {SDLK_m, 77, "m"},
    {SDLK_z, 90, "z"},
    {SDLK_0, 48, "0"},
    {SDLK_5, 53, "5"},
    {SDLK_9, 57, "9"},
    {SDLK_LEFT, 37, "left"},
    {SDLK_UP, 38, "up"},
    {SDLK_RIGHT, 39, "right"},
    {SDLK_DOWN, 40, "down"},
    {SDLK_SPACE, 32, "space"},
    {SDLK_RETURN, 13, "enter"},
    {SDLK_KP_ENTER, 13, "keypad enter"},
    {SDLK_ESCAPE, 27, "escape"},
    {SDLK_BACKSPACE, 8, "backspace"},
    {SDLK_TAB, 9, "tab"},
    {SDLK_PAUSE, 19, "pause"},
    {SDLK_PAGEUP, 33, "page up"},
    {SDLK_PAGEDOWN, 34, "page down"},
    {SDLK_END, 35, "end"},
    {SDLK_HOME, 36, "home"},
    {SDLK_INSERT, 45, "insert"},
    {SDLK_DELETE, 46, "delete"},
    {SDLK_F1, 112, "F1"},
    {SDLK_F6, 117, "F6"},
    {SDLK_F12, 123, "F12"},
    {SDLK_KP_0, 96, "keypad 0"},
    {SDLK_KP_1, 97, "keypad 1"},
    {SDLK_KP_5, 101, "keypad 5"},
    {SDLK_KP_9, 105, "keypad 9"},
    {SDLK_LSHIFT, 16, "left shift"},
    {SDLK_RSHIFT, 16, "right shift"},
    {SDLK_LCTRL, 17, "left ctrl"},
    {SDLK_RCTRL, 17, "right ctrl"},
    // Keys the program does not know come through as 0 and are dropped.
    {SDLK_UNKNOWN, 0, "unknown"},
    {SDLK_F13, 0, "F13, past the function-key range"},
    {SDLK_CAPSLOCK, 0, "caps lock"},
    {SDLK_KP_PERIOD, 0, "keypad period"},
};

TEST(VirtualKey, EverySdlKeyTranslatesToItsVirtualKey)
{
    for (const KeyCase& key : kKeyCases)
        EXPECT_EQ(VirtualKey(key.sdl), key.expected) << key.name;
}

} // namespace
