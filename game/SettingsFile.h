// Where the settings file lives and how its absence or damage is handled on disk: "quorvane.dat"
// in the user's data folder, created when first needed.
#pragma once

#include <string>

inline constexpr const char* settings_file_name = "quorvane.dat";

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
