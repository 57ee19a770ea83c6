// Reading a sound file whole.
#include "sound/WaveFile.h"

#include <filesystem>
#include <fstream>

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::error_code error;
    // The error_code overloads do not throw: a missing path, a folder or an unreadable entry all
    // answer false here.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxSoundFileSize)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // The file is read into a local vector, so bytes is left untouched on every failure.
    std::vector<uint8_t> read(static_cast<size_t>(size));
    file.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
    // Fewer bytes than the size measured just before (for example, a file that shrank in between)
    // is refused.
    if (static_cast<uintmax_t>(file.gcount()) != size)
        return false;
    bytes = std::move(read);
    return true;
}
