// Where the program's data files (clp/, wav/, main.dat) are found: one folder set at start-up, with
// file names matched without regard to case, one path component at a time.
#pragma once

#include <string>

// Sets the data folder; empty means the working directory.
void SetDataFolder(const std::string& folder);
const std::string& DataFolder();

// The path of a data file named relative to the data folder ("clp/bg0.clp"). Each component that
// does not exist as written is matched against the folder's entries ignoring case; when nothing
// matches, the rest of the name is kept as written (so a missing file still names itself).
std::string DataPath(const std::string& relative);

// The folder holding the running program, or empty when it cannot be found.
std::string ExecutableFolder();
