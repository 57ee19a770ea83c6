// The program's command line: --help, --version, --data-dir DIR, --scale N; anything else is a usage error.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, UsageError };
    Action action = Action::Play;
    std::string data_folder; // from --data-dir; empty: look in the usual places
    int scale = -1;          // from --scale: 0 automatic, 1..3 that zoom; -1: as the settings say
    std::string error;       // for UsageError: what was wrong, one line
};

// Reads the arguments after the program name. The first of --help and --version wins over the rest;
// --data-dir and --scale take the next argument or the text after "=".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints: usage, options, keys and where the settings file is kept.
std::string HelpText(const std::string& settings_file);
// The text --version prints, one line.
std::string VersionText();
