// link: qv_shell PkgConfig::SDL2
// A window icon is outside input: the bytes become the data folder's icon file, which the shell
// hands to the platform; a picture the loader accepts is converted the way the desktop takes it.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/HeadlessPlatform.h"
#include "platform/IconFile.h"
#include "shell/WindowIcon.h"
#include "ui/DataPath.h"

namespace {

const std::string& ScratchFolder()
{
    // Never destroyed: the exit handler that removes the folder runs after static destruction began.
    static const std::string& folder = *new std::string([] {
        const std::string made = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                 "/qv-fuzz-icon-" + std::to_string(getpid());
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }());
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetDataFolder(ScratchFolder());
    const std::string path = ScratchFolder() + "/icon32.bmp";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    HeadlessPlatform platform;
    GiveWindowIcon(platform);
    if (platform.icon_width < 1 || platform.icon_width > kMaxIconSize || platform.icon_height < 1 ||
        platform.icon_height > kMaxIconSize)
        __builtin_trap();

    if (SDL_Surface* icon = LoadIconFile(path)) {
        // What the desktop's icon call does with it: every pixel read through the file's format.
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0))
            SDL_FreeSurface(argb);
        SDL_FreeSurface(icon);
    }
    std::remove(path.c_str());
    return 0;
}
