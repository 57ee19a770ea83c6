// The player's keys: binding swaps instead of doubling, fixed keys stay, the defaults, the fallback
// for keys read from a file, and the controller following the keys in use.
#include <gtest/gtest.h>

#include "ControllerKit.h"
#include "control/KeyBindings.h"
#include "control/RController.h"
#include "platform/KeyCodes.h"

namespace {

using A = PlayerAction;

// A default-constructed KeyBindings must equal Defaults().
TEST(KeyBindings, DefaultsAreTheArrowsXSpaceAndP)
{
    const KeyBindings defaults = KeyBindings::Defaults();
    EXPECT_EQ(defaults.KeyOf(A::Left), key_code::kLeft);
    EXPECT_EQ(defaults.KeyOf(A::Right), key_code::kRight);
    EXPECT_EQ(defaults.KeyOf(A::Down), key_code::kDown);
    EXPECT_EQ(defaults.KeyOf(A::TurnLeft), key_code::kUp);
    EXPECT_EQ(defaults.KeyOf(A::TurnRight), 'X');
    EXPECT_EQ(defaults.KeyOf(A::Drop), key_code::kSpace);
    EXPECT_EQ(defaults.KeyOf(A::Pause), 'P');
    EXPECT_EQ(KeyBindings{}, defaults);
}

// Bind swaps rather than doubles. When Left takes Enter, which Drop holds, Drop receives Left's
// old key. Binding an action to its own key is a no-op that still answers true.
TEST(KeyBindings, AKeyInUseIsSwappedNotDoubled)
{
    KeyBindings keys;
    // A free key: only the action changes.
    ASSERT_TRUE(keys.Bind(A::Drop, key_code::kEnter));
    EXPECT_EQ(keys.KeyOf(A::Drop), key_code::kEnter);
    // Space is free now; Left takes Enter, Drop gets Left's old key.
    ASSERT_TRUE(keys.Bind(A::Left, key_code::kEnter));
    EXPECT_EQ(keys.KeyOf(A::Left), key_code::kEnter);
    EXPECT_EQ(keys.KeyOf(A::Drop), key_code::kLeft);
    // The action's own key again changes nothing.
    const KeyBindings before = keys;
    ASSERT_TRUE(keys.Bind(A::Left, key_code::kEnter));
    EXPECT_EQ(keys, before);
    // Whatever was bound, no key serves two actions.
    for (int key : {int('Z'), int('X'), key_code::kUp, int('P'), key_code::kEnter, int('7')}) {
        for (int action = 0; action < kPlayerActionCount; ++action) {
            keys.Bind(static_cast<A>(action), key);
            for (int i = 0; i < kPlayerActionCount; ++i)
                for (int j = i + 1; j < kPlayerActionCount; ++j)
                    ASSERT_NE(keys.keys[i], keys.keys[j]) << key << " to " << action;
        }
    }
}

// Escape, F1, F3, Pause, M and the codes 0, -1, 1000, 41 and 200 are all refused. A refused Bind
// leaves the defaults as they were.
TEST(KeyBindings, FixedAndUnknownKeysCannotBeBound)
{
    for (int key :
         {key_code::kEscape, key_code::kF1, key_code::kF3, key_code::kPause, int('M'), 0, -1, 1000, 41, 200}) {
        KeyBindings keys;
        EXPECT_FALSE(keys.Bind(A::Drop, key)) << key;
        EXPECT_EQ(keys, KeyBindings::Defaults()) << key;
        EXPECT_FALSE(IsBindableKey(key)) << key;
    }
    // Letters, digits, Enter, F2, keypad 5 and Delete are bindable.
    for (int key : {int('Z'), int('0'), key_code::kEnter, key_code::kF1 + 1, key_code::kNumpad0 + 5, key_code::kDel})
        EXPECT_TRUE(IsBindableKey(key)) << key;
}

// FromSaved repairs bad entries. A single bad key (unknown, like 999, or fixed, like Escape)
// reverts to its default alone, as when only Drop goes back to Space. A key used twice sends both
// holders back to their defaults. When a restored default is held elsewhere, the whole set becomes
// the defaults.
TEST(KeyBindings, KeysReadFromAFileFallBackToTheDefaultsWhereTheyAreBad)
{
    constexpr int L = key_code::kLeft, R = key_code::kRight, D = key_code::kDown, U = key_code::kUp;
    constexpr int S = key_code::kSpace, E = key_code::kEnter;
    const struct {
        const char* what;
        std::array<int, kPlayerActionCount> saved;
        std::array<int, kPlayerActionCount> expected;
    } cases[] = {
        {"all good", {'A', 'D', 'S', 'W', 'E', S, 'Q'}, {'A', 'D', 'S', 'W', 'E', S, 'Q'}},
        {"none saved", {0, 0, 0, 0, 0, 0, 0}, kDefaultKeys},
        {"one unknown", {L, R, D, U, 'X', 999, 'P'}, kDefaultKeys},
        {"an unknown drop beside a moved left", {'J', R, D, U, 'X', 999, 'P'}, {'J', R, D, U, 'X', S, 'P'}},
        {"a fixed key", {L, R, D, U, key_code::kEscape, E, 'P'}, {L, R, D, U, 'X', E, 'P'}},
        {"a key twice", {'J', 'J', D, U, 'X', E, 'P'}, {L, R, D, U, 'X', E, 'P'}},
        // Drop falls back to Space, which Left holds: a clash the defaults alone can settle.
        {"a default taken", {S, R, D, U, 'X', 999, 'P'}, kDefaultKeys},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyBindings::FromSaved(c.saved).keys, c.expected) << c.what;
}

// Named keys are spelled out ("Space", "F12", "Keypad 3"). Across codes 0 to 255, every bindable
// key must get a name other than "?".
TEST(KeyBindings, EveryBindableKeyHasAName)
{
    EXPECT_EQ(KeyName(key_code::kSpace), "Space");
    EXPECT_EQ(KeyName('X'), "X");
    EXPECT_EQ(KeyName(key_code::kF1 + 11), "F12");
    EXPECT_EQ(KeyName(key_code::kNumpad0 + 3), "Keypad 3");
    for (int key = 0; key < 256; ++key) {
        if (IsBindableKey(key)) {
            EXPECT_NE(KeyName(key), "?") << key;
        }
    }
}

// Reuses the controller fixture, whose guard restores the process-wide key_bindings that this test
// changes.
class RemappedControllerTest : public ControllerTest {};

// After Drop moves to Enter and Left to J, the old keys Space and Left map to no action; Escape
// keeps its fixed action. The piece then answers only to J and Enter: J moves it 28 left and Enter
// starts the drop.
TEST_F(RemappedControllerTest, TheControllerFollowsTheKeysInUse)
{
    Start(GameKind::Tetris);
    RController& controller = *engine->controller;
    ASSERT_TRUE(key_bindings.Bind(A::Drop, key_code::kEnter));
    ASSERT_TRUE(key_bindings.Bind(A::Left, 'J'));
    EXPECT_EQ(RController::KeyAction(key_code::kSpace), 0u);
    EXPECT_EQ(RController::KeyAction(key_code::kLeft), 0u);
    EXPECT_EQ(RController::KeyAction(key_code::kEscape), RController::Escape);
    const int x = engine->current_figure->x;
    controller.KeyDown(key_code::kLeft);
    controller.KeyDown(key_code::kSpace);
    EXPECT_EQ(engine->current_figure->x, x);
    EXPECT_EQ(engine->glass_state, GlassState::Falling);
    controller.KeyDown('J');
    EXPECT_EQ(engine->current_figure->x, x - 28);
    controller.KeyDown(key_code::kEnter);
    EXPECT_EQ(engine->glass_state, GlassState::Dropping);
}

} // namespace
