// The keys of the player's choice: one key for each action of the game, kept in the settings file.
#pragma once

#include <array>
#include <string>

#include "platform/KeyCodes.h"

// What a key may be bound to. The numbers are the order of the controls panel's rows.
enum class PlayerAction { Left, Right, Down, TurnLeft, TurnRight, Drop, Pause };
inline constexpr int kPlayerActionCount = 7;

// The arrows, Up turning counter-clockwise, X clockwise, Space dropping, P pausing.
inline constexpr std::array<int, kPlayerActionCount> kDefaultKeys = {
    key_code::kLeft, key_code::kRight, key_code::kDown, key_code::kUp, 'X', key_code::kSpace, 'P'};

struct KeyBindings {
    // The key of each action, by PlayerAction: a virtual-key code.
    std::array<int, kPlayerActionCount> keys = kDefaultKeys;

    static KeyBindings Defaults() { return {}; }

    int KeyOf(PlayerAction action) const { return keys[static_cast<int>(action)]; }
    // The action bound to the key; false when none is.
    bool ActionOf(int key, PlayerAction& action) const;
    // Binds the key to the action. A key another action holds is swapped: that action takes this
    // one's old key. False, and nothing changes, for a key that cannot be bound.
    bool Bind(PlayerAction action, int key);
    // Keys as the settings file had them (0 for a missing one): an unknown key, a fixed one, or one
    // two actions share gives those actions their defaults. If a default then clashes with another
    // action's key, every action takes its default.
    static KeyBindings FromSaved(const std::array<int, kPlayerActionCount>& saved);

    bool operator==(const KeyBindings&) const = default;
};

// Keys the program keeps for itself: Escape (pause, cancel), F1 (help), F3 (minimise), Pause and M
// (sound off and on).
bool IsFixedKey(int key);
// A key the platform reports and no fixed one.
bool IsBindableKey(int key);
// The key's name as the controls panel shows it ("Left", "Space", "X"); "?" for a key without one.
std::string KeyName(int key);
// The action's name in the controls panel.
const char* ActionName(PlayerAction action);
// The action's key in the settings file, below "Game.Keys.".
const char* ActionSettingName(PlayerAction action);

// The keys in use: the controllers and the game screen read them, the settings and the controls
// panel write them.
extern KeyBindings key_bindings;
