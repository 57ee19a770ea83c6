// The search for the data folder and the check that it is complete enough to start.
#include "shell/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The data's parts the program checks before it opens a window; a missing clip or sound inside clp/
// or wav/ is reported by whoever loads it.
struct RequiredPart {
    // File or folder name as it is matched, ignoring case, against the entries of a data folder.
    const char* name;
    bool folder;
};
// The order here is the order of MissingDataFiles' list. FirstDataFolder compares that list's size
// against the count of entries here.
constexpr RequiredPart kRequired[] = {{"main.dat", false}, {"clp", true}};

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // Each char is cast to unsigned char first, because std::tolower is undefined for negative
    // values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Scans the folder's entries rather than testing one exact path, so "Main.DAT" still counts as
// "main.dat". A folder that cannot be opened holds no part.
bool HasPart(const fs::path& folder, const RequiredPart& part)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return false;
    for (const fs::directory_entry& entry : it) {
        if (!SameIgnoringCase(entry.path().filename().string(), part.name))
            continue;
        // A separate error code: an entry whose kind cannot be read simply fails this test, and
        // the scan goes on.
        std::error_code kind_error;
        if (part.folder ? entry.is_directory(kind_error) : entry.is_regular_file(kind_error))
            return true;
    }
    return false;
}

// Drops a trailing slash so "a/b/" and "a/b" compare equal when candidates are de-duplicated; the
// size check keeps a bare "/". For example, "/opt/q/./data/" becomes "/opt/q/data".
std::string Normal(const fs::path& path)
{
    std::string text = path.lexically_normal().string();
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> DataFolderCandidates(const std::string& program_folder,
                                              const std::string& relative_from_program, const std::string& absolute)
{
    std::vector<std::string> candidates;
    // Skips empty folders and any folder already listed, so the first position of a repeated
    // folder is the one kept.
    auto add = [&candidates](const std::string& folder) {
        if (!folder.empty() && std::find(candidates.begin(), candidates.end(), folder) == candidates.end())
            candidates.push_back(folder);
    };
    if (!program_folder.empty()) {
        add(Normal(program_folder));
        // The relative path is only ever joined to the program folder, so it is ignored when that
        // folder is unknown.
        if (!relative_from_program.empty())
            add(Normal(fs::path(program_folder) / relative_from_program));
    }
    if (!absolute.empty())
        add(Normal(absolute));
    return candidates;
}

std::vector<std::string> RequiredDataParts()
{
    std::vector<std::string> parts;
    for (const RequiredPart& part : kRequired)
        parts.push_back(std::string(part.name) + (part.folder ? "/" : ""));
    return parts;
}

std::vector<std::string> MissingDataFiles(const std::string& folder)
{
    std::vector<std::string> missing;
    for (const RequiredPart& part : kRequired)
        if (!HasPart(folder.empty() ? fs::path(".") : fs::path(folder), part))
            missing.push_back(std::string(part.name) + (part.folder ? "/" : ""));
    return missing;
}

std::string FirstDataFolder(const std::vector<std::string>& candidates)
{
    for (const std::string& folder : candidates)
        if (MissingDataFiles(folder).size() < std::size(kRequired))
            return folder;
    return {};
}

std::string MissingDataMessage(const std::vector<std::string>& looked_in, const std::string& chosen,
                               const std::vector<std::string>& missing)
{
    // Joins items as "a", "a and b", or "a, b and c".
    auto list = [](const std::vector<std::string>& items) {
        std::string text;
        for (size_t i = 0; i < items.size(); ++i)
            text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
        return text;
    };
    const std::string advice = " Reinstall the game, or give its data folder with --data-dir DIR.";
    if (!chosen.empty()) {
        std::error_code error;
        // If this check fails, the folder counts as not existing, which adds the "(no such
        // folder)" note.
        const bool exists = fs::is_directory(chosen, error);
        return "Quorvane cannot start: " + list(missing) + (missing.size() == 1 ? " is" : " are") +
               " missing from its data folder " + chosen + (exists ? "" : " (no such folder)") + "." + advice;
    }
    return "Quorvane cannot find its data (" + list(missing) + "). It looked in " +
           (looked_in.empty() ? std::string("no folder") : list(looked_in)) + "." + advice;
}
