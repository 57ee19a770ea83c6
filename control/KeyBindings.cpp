// The key bindings: binding with swaps, the fallback for keys read from a file, and the keys' names.
#include "control/KeyBindings.h"

#include "platform/KeyCodes.h"

// Starts as kDefaultKeys through the member initialiser; the settings and the controls panel
// overwrite it.
KeyBindings key_bindings;

namespace {

// Indexed by the PlayerAction value, so the order must stay Left, Right, Down, TurnLeft,
// TurnRight, Drop, Pause.
constexpr const char* kActionNames[kPlayerActionCount] = {
    "Move left", "Move right", "Move down", "Turn counter-clockwise", "Turn clockwise", "Drop", "Pause",
};
constexpr const char* kSettingNames[kPlayerActionCount] = {
    "Left", "Right", "Down", "TurnLeft", "TurnRight", "Drop", "Pause",
};

// Whether the platform reports the key at all (platform/KeyCodes.h).
bool KnownKey(int key)
{
    using namespace key_code;
    // Upper-case letters and digits are their own character codes; 'a' (97) falls outside and is
    // unknown.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return true;
    // The ten keypad digits and the twelve function keys F1 to F12 are taken as consecutive codes.
    if (key >= kNumpad0 && key <= kNumpad0 + 9)
        return true;
    if (key >= kF1 && key <= kF1 + 11)
        return true;
    switch (key) {
    case kBackspace:
    case kTab:
    case kEnter:
    case kShift:
    case kControl:
    case kPause:
    case kEscape:
    case kSpace:
    case kPageUp:
    case kPageDown:
    case kEnd:
    case kHome:
    case kLeft:
    case kUp:
    case kRight:
    case kDown:
    case kInsert:
    case kDel: return true;
    default: return false;
    }
}

bool AllDifferent(const KeyBindings& bindings)
{
    // Compares each pair once: 21 pairs for seven actions.
    for (int i = 0; i < kPlayerActionCount; ++i)
        for (int j = i + 1; j < kPlayerActionCount; ++j)
            if (bindings.keys[i] == bindings.keys[j])
                return false;
    return true;
}

} // namespace

// Scans in PlayerAction order and reports the first match; on false `action` is left untouched.
bool KeyBindings::ActionOf(int key, PlayerAction& action) const
{
    for (int i = 0; i < kPlayerActionCount; ++i) {
        if (keys[i] == key) {
            action = static_cast<PlayerAction>(i);
            return true;
        }
    }
    return false;
}

bool KeyBindings::Bind(PlayerAction action, int key)
{
    if (!IsBindableKey(key))
        return false;
    // Kept as a reference so the holder can take its old value before it is overwritten. Example:
    // from the defaults, Bind(Drop, 'X') gives TurnRight Space and Drop 'X'. Rebinding an action's
    // own key changes nothing.
    int& own = keys[static_cast<int>(action)];
    PlayerAction holder{};
    if (ActionOf(key, holder))
        keys[static_cast<int>(holder)] = own;
    own = key;
    return true;
}

KeyBindings KeyBindings::FromSaved(const std::array<int, kPlayerActionCount>& saved)
{
    KeyBindings result;
    const KeyBindings defaults = Defaults();
    for (int i = 0; i < kPlayerActionCount; ++i) {
        // Compares against the saved keys, not the result, so a clash with a default shows up only
        // in AllDifferent.
        bool shared = false;
        for (int j = 0; j < kPlayerActionCount; ++j)
            shared = shared || (j != i && saved[j] == saved[i]);
        result.keys[i] = IsBindableKey(saved[i]) && !shared ? saved[i] : defaults.keys[i];
    }
    // Example: Left and Right both saved as 'A' and Down saved as the Left arrow: Left and Right
    // fall back to their defaults, Left now equals Down, and every action takes its default.
    return AllDifferent(result) ? result : defaults;
}

bool IsFixedKey(int key)
{
    // 'M' is the upper-case code, matching KnownKey's letters.
    return key == key_code::kEscape || key == key_code::kF1 || key == key_code::kF3 || key == key_code::kPause ||
           key == 'M';
}

bool IsBindableKey(int key)
{
    return KnownKey(key) && !IsFixedKey(key);
}

std::string KeyName(int key)
{
    using namespace key_code;
    // Uses the same ranges as KnownKey, so every bindable key has a name; kF1 + 2 gives "F3".
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    if (key >= kNumpad0 && key <= kNumpad0 + 9)
        return "Keypad " + std::to_string(key - kNumpad0);
    if (key >= kF1 && key <= kF1 + 11)
        return "F" + std::to_string(key - kF1 + 1);
    switch (key) {
    case kBackspace: return "Backspace";
    case kTab: return "Tab";
    case kEnter: return "Enter";
    case kShift: return "Shift";
    case kControl: return "Ctrl";
    case kPause: return "Pause";
    case kEscape: return "Escape";
    case kSpace: return "Space";
    case kPageUp: return "Page Up";
    case kPageDown: return "Page Down";
    case kEnd: return "End";
    case kHome: return "Home";
    case kLeft: return "Left";
    case kUp: return "Up";
    case kRight: return "Right";
    case kDown: return "Down";
    case kInsert: return "Insert";
    case kDel: return "Delete";
    default: return "?";
    }
}

const char* ActionName(PlayerAction action)
{
    // `action` must be one of the seven enumerators, because its value indexes the array directly.
    return kActionNames[static_cast<int>(action)];
}

const char* ActionSettingName(PlayerAction action)
{
    return kSettingNames[static_cast<int>(action)];
}
