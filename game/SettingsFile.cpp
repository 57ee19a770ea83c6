// The settings file's place on disk, and its reading and writing as a whole.
#include "game/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "ui/Desktop.h"

namespace fs = std::filesystem;

std::string DefaultSettingsFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return (fs::path(data) / "quorvane").string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "quorvane").string();
    return ".";
}

std::string DefaultSettingsFile()
{
    return (fs::path(DefaultSettingsFolder()) / kSettingsFileName).string();
}

bool MakeSettingsFolder(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    if (folder.empty())
        return true;
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

bool KeepDamagedSettings(const std::string& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return false;
    fs::rename(file, file + ".damaged", error);
    return !error;
}

SettingsRead ReadSettingsFile(const std::string& file, OConfig& tree)
{
    // Saves killed before their rename leave temporary files; nothing else ever removes them.
    RemoveStaleTemporaries(file);
    tree.Clear();
    std::string text;
    SealRefusal refusal = SealRefusal::None;
    const bool read = ReadSealedFile(file, text, kSettingsFileKey, &refusal);
    const int read_error = errno;
    if (refusal == SealRefusal::Unreadable) {
        ReportError("The settings file %s cannot be read (%s). It is left as it is, and the options and "
                    "scores of this game are not saved.",
                    file.c_str(), std::strerror(read_error));
        return SettingsRead::Unreadable;
    }
    if (!read && refusal == SealRefusal::Missing)
        return SettingsRead::Missing;
    // A file that is there but cannot be taken as it is: kept aside, since the next save replaces it.
    const char* damage = nullptr;
    if (read) {
        tree.Parse(text);
        if (!tree.failed)
            return SettingsRead::Read;
        // Keys read before the fault would be written back with the defaults; drop them.
        tree.Clear();
        damage = "damaged text, or blocks nested too deeply";
    } else {
        damage = SealRefusalText(refusal);
    }
    if (KeepDamagedSettings(file))
        std::fprintf(stderr, "Quorvane: the settings file %s could not be read (%s); it was kept as %s.damaged\n",
                     file.c_str(), damage, file.c_str());
    return SettingsRead::Damaged;
}

int ReadWindowScaleSetting(const std::string& file)
{
    std::string text;
    if (!ReadSealedFile(file, text, kSettingsFileKey, nullptr))
        return 0;
    OConfig tree;
    tree.Parse(text);
    if (tree.failed)
        return 0;
    return tree.GetInt(kWindowScaleKey, 0);
}

bool WriteSettingsFile(const std::string& file, const OConfig& tree, bool& failure_reported)
{
    const std::string text = tree.ToText();
    // A file the next start would refuse loses everything in it: keep the one on disk instead.
    if (!tree.WithinLimits() || SealedSize(text.size()) > kMaxSealedFileSize) {
        if (!failure_reported)
            std::fprintf(stderr,
                         "Quorvane: the settings have grown too large or too deeply nested to be read "
                         "back; %s is kept as it was and this game's options and scores are not saved\n",
                         file.c_str());
        failure_reported = true;
        return false;
    }
    const bool written = MakeSettingsFolder(file) && WriteSealedFile(file, text, kSettingsFileKey);
    if (!written && !failure_reported) {
        std::fprintf(stderr, "Quorvane: cannot write the settings file %s; options and scores are not saved\n",
                     file.c_str());
        failure_reported = true;
    }
    return written;
}
