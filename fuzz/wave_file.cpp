// link: qv_sound
// Sound files are outside input: the bytes are loaded from a file by the game's player, made into a
// device buffer and played, and given to the simple whole-file player, on the dummy audio device.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "sound/OSound.h"

namespace {

const std::string& ScratchPath()
{
    static const std::string path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                    "/qv-fuzz-sound-" + std::to_string(getpid()) + ".wav";
    return path;
}

OSound& Player()
{
    static OSound& player = []() -> OSound& {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto* made = new OSound(); // kept to the end: the device closes with the process
        if (!made->SetDeviceOpen(true))
            __builtin_trap(); // the dummy device always opens; without it nothing here is tried
        return *made;
    }();
    return player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OSound& player = Player();
    {
        std::ofstream file(ScratchPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const bool loaded = player.Load(0, ScratchPath().c_str());
    std::remove(ScratchPath().c_str());
    if (!loaded)
        __builtin_trap(); // any regular file this small is read
    player.Play(0, true);
    player.Play(0, false);
    // The simple player parses the whole image itself.
    PlayWaveImage(data, size, true);
    player.sounds.clear();
    return 0;
}
