// The settings file's place on disk.
#include "game/SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
    return (fs::path(DefaultSettingsFolder()) / settings_file_name).string();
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
