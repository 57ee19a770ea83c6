// Where the program's data (main.dat, clp/, wav/) are: beside the program in a build tree, in an
// installed copy's data folder found relative to the program (so an installed tree can be moved),
// or in the folder configured at build time.
#pragma once

#include <string>
#include <vector>

// The folders to try, in order: the program's own folder, the data folder reached from it by the
// configured relative path (skipped when empty), then the configured absolute folder (skipped when
// empty). Repeated folders are tried once.
std::vector<std::string> DataFolderCandidates(const std::string& program_folder,
                                              const std::string& relative_from_program, const std::string& absolute);

// The parts of a data folder the program cannot start without: "main.dat" and "clp/".
std::vector<std::string> RequiredDataParts();

// The parts of a data folder the program cannot start without that are missing from it ("main.dat",
// "clp/"); empty when the folder looks complete. Names are matched ignoring case, as DataPath does.
std::vector<std::string> MissingDataFiles(const std::string& folder);

// The first candidate that holds any part of the data (a half-installed folder is still the one meant),
// or empty when none does.
std::string FirstDataFolder(const std::vector<std::string>& candidates);

// The message for a data folder that is missing or incomplete: what is missing and where. With a chosen
// folder it names that folder; without one (no candidate held any data) every folder looked in.
std::string MissingDataMessage(const std::vector<std::string>& looked_in, const std::string& chosen,
                               const std::vector<std::string>& missing);
