// Where the settings file lives and how its absence or damage is handled on disk: "quorvane.dat"
// in the user's data folder, created when first needed.
#pragma once

#include <string>

inline constexpr const char* kSettingsFileName = "quorvane.dat";

// $XDG_DATA_HOME/quorvane when that variable holds an absolute path, otherwise
// $HOME/.local/share/quorvane; the working directory when neither is known.
std::string DefaultSettingsFolder();
// The settings file in the default folder.
std::string DefaultSettingsFile();

// Creates the folder that holds the file, with its parents; true when it exists afterwards.
bool MakeSettingsFolder(const std::string& file);

// Moves a settings file that exists but cannot be read aside (to the same name with ".damaged"
// appended, replacing an older one) so the next save does not destroy it; true when it did.
bool KeepDamagedSettings(const std::string& file);

class OConfig;

// The window's zoom as the player chose it: 0 automatic, 1..3 that zoom.
inline constexpr const char* kWindowScaleKey = "Game.Options.Scale";

// The window's zoom from the settings file, read before the window exists and without a word to the
// player: 0 (automatic) when the file or the key is missing or cannot be read. The game's own read
// reports those faults later.
int ReadWindowScaleSetting(const std::string& file);

// How a read of the settings file went.
enum class SettingsRead : int {
    Read = 0,       // the tree holds the file's keys
    Missing = 1,    // no file yet: a first run
    Unreadable = 2, // the file is there but cannot be opened or read; it is left alone
    Damaged = 3,    // refused (seal, size or text): moved aside to ".damaged" when possible
};

// Reads the settings file into `tree` (cleared first; empty unless Read), after removing the
// temporaries of saves killed before their rename. An unreadable file is reported in a message box,
// a damaged one that was kept aside on standard error.
SettingsRead ReadSettingsFile(const std::string& file, OConfig& tree);

// Writes the tree to the settings file, creating its folder; false when nothing was written. A tree
// the next start would refuse (too large or too deeply nested) is not written: the file on disk is
// kept. The first failure of a run is reported on standard error; `failure_reported` remembers it.
bool WriteSettingsFile(const std::string& file, const OConfig& tree, bool& failure_reported);
