// Gamepads through SDL's virtual joystick on the dummy video driver: buttons, the d-pad and the left
// stick come as keys, a held direction repeats, and a pad plugged in or out while running is followed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/SdlPlatform.h"

namespace {

constexpr Uint32 kDeadline = 3000; // ms; a wait ends as soon as what it waits for has come

// SetUp picks the dummy video driver before the window system opens, then plugs one virtual pad;
// TearDown closes the stick before detaching the device, skipping either when a test already did
// so and reset the field.
class Gamepad : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(platform.OpenWindowSystem());
        Plug();
    }
    void TearDown() override
    {
        if (stick)
            SDL_JoystickClose(stick);
        if (device >= 0)
            SDL_JoystickDetachVirtual(device);
    }

    void Plug()
    {
        // The description is zeroed so unset fields stay zero, and its version is set; axes and
        // buttons are sized to SDL's game-controller enums, so those enum values serve as the
        // virtual joystick's indices below.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        // The platform learns of the pad only through its events, so they are pumped until it
        // counts one; Until gives up silently at the deadline, hence the assert after.
        Until([&](const std::vector<PlatformEvent>&) { return platform.GamepadCount() == 1; });
        ASSERT_EQ(platform.GamepadCount(), 1);
    }

    // Takes events until `done` says so or the deadline passes; returns all taken.
    template <typename Done>
    std::vector<PlatformEvent> Until(Done done)
    {
        std::vector<PlatformEvent> taken;
        const Uint32 start = SDL_GetTicks();
        // done is checked before each wait of at most 10 ms, so it sees every event taken so far;
        // the unsigned tick difference stays right across a wrap. All events are returned, even on
        // timeout, so callers check them with Has.
        while (!done(taken) && SDL_GetTicks() - start < kDeadline) {
            PlatformEvent event;
            if (platform.WaitEvent(event, 10))
                taken.push_back(event);
        }
        return taken;
    }

    // Events until one of this kind and code has come.
    std::vector<PlatformEvent> UntilEvent(PlatformEventKind kind, int code = 0)
    {
        return Until([&](const std::vector<PlatformEvent>& taken) {
            // Only the newest event is tested, right after it arrives, so the wait stops at the
            // first matching one.
            return !taken.empty() && taken.back().kind == kind && taken.back().code == code;
        });
    }

    SdlPlatform platform;
    int device = -1;
    SDL_Joystick* stick = nullptr;
};

bool Has(const std::vector<PlatformEvent>& events, PlatformEventKind kind, int code = 0)
{
    for (const PlatformEvent& event : events)
        if (event.kind == kind && event.code == code)
            return true;
    return false;
}

TEST_F(Gamepad, ButtonsComeAsKeysPressedAndLetGo)
{
    // D-pad buttons map to the arrow keys, face buttons to the pad keys, Start to Pause and Back
    // to Escape.
    const struct {
        SDL_GameControllerButton button;
        int key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key_code::kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key_code::kRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, key_code::kUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key_code::kDown},
        {SDL_CONTROLLER_BUTTON_A, key_code::kPadA},         {SDL_CONTROLLER_BUTTON_B, key_code::kPadB},
        {SDL_CONTROLLER_BUTTON_X, key_code::kPadX},         {SDL_CONTROLLER_BUTTON_Y, key_code::kPadY},
        {SDL_CONTROLLER_BUTTON_START, key_code::kPause},    {SDL_CONTROLLER_BUTTON_BACK, key_code::kEscape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SDL_JoystickSetVirtualButton(stick, c.button, 1);
        EXPECT_TRUE(Has(UntilEvent(PlatformEventKind::KeyDown, c.key), PlatformEventKind::KeyDown, c.key));
        SDL_JoystickSetVirtualButton(stick, c.button, 0);
        const auto released = UntilEvent(PlatformEventKind::KeyUp, c.key);
        EXPECT_TRUE(Has(released, PlatformEventKind::KeyUp, c.key));
        // Back types Escape's character as the key does; the others type nothing.
        EXPECT_EQ(Has(released, PlatformEventKind::CharTyped, key_code::kEscape), c.key == key_code::kEscape);
    }
}

TEST_F(Gamepad, TheLeftStickPressesADirectionOnceAndLetsItGoNearTheMiddle)
{
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_TRUE(
        Has(UntilEvent(PlatformEventKind::KeyDown, key_code::kLeft), PlatformEventKind::KeyDown, key_code::kLeft));
    // Leaning back a little keeps it pressed; the middle lets it go; the other side presses that.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -12000);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    auto events = UntilEvent(PlatformEventKind::KeyDown, key_code::kDown);
    EXPECT_FALSE(Has(events, PlatformEventKind::KeyUp, key_code::kLeft));
    // The events gathered until Right goes down must include Left's release.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    events = UntilEvent(PlatformEventKind::KeyDown, key_code::kRight);
    EXPECT_TRUE(Has(events, PlatformEventKind::KeyUp, key_code::kLeft));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_TRUE(Has(UntilEvent(PlatformEventKind::KeyUp, key_code::kDown), PlatformEventKind::KeyUp, key_code::kDown));
}

TEST_F(Gamepad, AHeldDirectionRepeatsUntilLetGo)
{
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    // The button is never let go here, so three KeyDowns for Down within the deadline show
    // repeating; the count is taken again because Until returns only the events.
    const auto held = Until([](const std::vector<PlatformEvent>& taken) {
        int downs = 0;
        for (const PlatformEvent& event : taken)
            downs += event.kind == PlatformEventKind::KeyDown && event.code == key_code::kDown;
        return downs >= 3;
    });
    int downs = 0;
    for (const PlatformEvent& event : held)
        downs += event.kind == PlatformEventKind::KeyDown && event.code == key_code::kDown;
    EXPECT_GE(downs, 3);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
    EXPECT_TRUE(Has(UntilEvent(PlatformEventKind::KeyUp, key_code::kDown), PlatformEventKind::KeyUp, key_code::kDown));
}

TEST_F(Gamepad, UnpluggedWhileHeldItLetsGoAndSaysSoAndAnotherMayComeIn)
{
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    UntilEvent(PlatformEventKind::KeyDown, key_code::kLeft);
    // Closing and detaching acts as an unplug; both fields are reset so TearDown does not repeat
    // it, and the platform must release the held Left and report GamepadLost.
    SDL_JoystickClose(stick);
    stick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    const auto events = UntilEvent(PlatformEventKind::GamepadLost);
    EXPECT_TRUE(Has(events, PlatformEventKind::KeyUp, key_code::kLeft));
    EXPECT_TRUE(Has(events, PlatformEventKind::GamepadLost));
    EXPECT_EQ(platform.GamepadCount(), 0);
    // Plugging again waits for a count of one, and the new pad's A button must come through.
    Plug();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_TRUE(
        Has(UntilEvent(PlatformEventKind::KeyDown, key_code::kPadA), PlatformEventKind::KeyDown, key_code::kPadA));
}

} // namespace
