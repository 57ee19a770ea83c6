// What a gamepad's face buttons stand for in the window: turns and drops in play, Enter and Escape in
// panels, each release the key its press was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/KeyBindings.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "shell/OWindow.h"

namespace {

// Logs every press, release, typed character and gamepad loss in order; InMenu reports `menu`,
// which a key press can switch on to stand for a panel opening.
class PadWindow : public OWindow {
public:
    explicit PadWindow(HeadlessPlatform& p) : OWindow(p) {}
    bool OnCreate() override { return true; }
    bool InMenu() const override { return menu; }
    void OnKeyDown(int key, int) override
    {
        log.push_back("down " + std::to_string(key));
        // Once set, `menu` stays true for the rest of the run.
        menu = menu || panel_opens_on_key;
    }
    void OnKeyUp(int key, int) override { log.push_back("up " + std::to_string(key)); }
    void OnChar(int character, int) override { log.push_back("char " + std::to_string(character)); }
    void OnGamepadLost() override { log.push_back("lost"); }

    bool menu = false;
    bool panel_opens_on_key = false;
    std::vector<std::string> log;
};

// Down and Up build entries in exactly the format PadWindow logs, so expectations compare as
// strings.
std::string Down(int key)
{
    return "down " + std::to_string(key);
}
std::string Up(int key)
{
    return "up " + std::to_string(key);
}

class GamepadKeys : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Create("Quorvane", "OMainWindow", 800, 600, 1)); }
    // Runs the loop over the injected events, then a quit.
    void Run()
    {
        // The quit goes in last, so the loop handles every event queued before it and then ends.
        platform.Inject(PlatformEventKind::Quit);
        window.Run();
    }
    // The code is the event's only parameter; the kind defaults to a key press.
    void Press(int code, PlatformEventKind kind = PlatformEventKind::KeyDown) { platform.Inject(kind, code); }

    HeadlessPlatform platform;
    PadWindow window{platform};
};

TEST_F(GamepadKeys, InPlayTheFaceButtonsTurnAndDrop)
{
    // With the default bindings A becomes Up, B becomes 'X', and X and Y both become Space, each
    // release being the same key as its press; no typed characters appear in play.
    for (int code : {key_code::kPadA, key_code::kPadB, key_code::kPadX, key_code::kPadY}) {
        Press(code);
        Press(code, PlatformEventKind::KeyUp);
    }
    // Arrow keys pass through unchanged.
    Press(key_code::kLeft); // the d-pad is the arrow keys already
    Run();
    const std::vector<std::string> expected = {Down(key_code::kUp),
                                               Up(key_code::kUp),
                                               Down('X'),
                                               Up('X'),
                                               Down(key_code::kSpace),
                                               Up(key_code::kSpace),
                                               Down(key_code::kSpace),
                                               Up(key_code::kSpace),
                                               Down(key_code::kLeft)};
    EXPECT_EQ(window.log, expected);
}

// A player who chose other keys gets them from the buttons too.
TEST_F(GamepadKeys, InPlayTheFaceButtonsFollowTheKeysOfThePlayersChoice)
{
    // `key_bindings` is shared by the whole process, so a copy is put back after the run to keep
    // other tests on the default keys.
    const KeyBindings before = key_bindings;
    ASSERT_TRUE(key_bindings.Bind(PlayerAction::TurnRight, 'E'));
    ASSERT_TRUE(key_bindings.Bind(PlayerAction::Drop, key_code::kEnter));
    Press(key_code::kPadB);
    Press(key_code::kPadY);
    Run();
    key_bindings = before;
    // Enter as a key also yields typed character 13, while 'E' yields none.
    const std::vector<std::string> expected = {Down('E'), Down(key_code::kEnter), "char 13"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(GamepadKeys, InAPanelAAnswersBCancelsAndTheOthersDoNothing)
{
    window.menu = true;
    for (int code : {key_code::kPadA, key_code::kPadB, key_code::kPadX, key_code::kPadY}) {
        Press(code);
        Press(code, PlatformEventKind::KeyUp);
    }
    Run();
    // A gives Enter with character 13, B gives Escape with character 27, and X and Y give nothing,
    // not even releases.
    const std::vector<std::string> expected = {Down(key_code::kEnter),  "char 13", Up(key_code::kEnter),
                                               Down(key_code::kEscape), "char 27", Up(key_code::kEscape)};
    EXPECT_EQ(window.log, expected);
}

TEST_F(GamepadKeys, AReleaseIsTheKeyOfItsPressWhenThePanelChangedBetween)
{
    // The press opens the panel, yet the release still sends Up, the key of the press, rather than
    // Enter; the gamepad loss then reaches OnGamepadLost.
    window.panel_opens_on_key = true; // as the options button would, pressed with A
    Press(key_code::kPadA);
    Press(key_code::kPadA, PlatformEventKind::KeyUp);
    platform.Inject(PlatformEventKind::GamepadLost);
    Run();
    EXPECT_EQ(window.log, (std::vector<std::string>{Down(key_code::kUp), Up(key_code::kUp), "lost"}));
}

} // namespace
