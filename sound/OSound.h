// A sound player: short wave files keyed by small integer identifiers, played once on request through
// the shared mixing device, or through the simple one-at-a-time player when a sound has no device buffer.
#pragma once

#include "platform/Audio.h"
#include "sound/OSoundData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OSound {
public:
    struct WavInfoStruct {
        std::string path;                   // the file name given to Load
        std::vector<uint8_t> image;         // the whole file, for the simple player
        std::unique_ptr<OSoundData> buffer; // null without a device or when the device refused it
    };

    OSound() = default;
    // Frees every image and buffer, then closes the device if it is open.
    ~OSound();
    OSound(const OSound&) = delete;
    OSound& operator=(const OSound&) = delete;

    // Opens or closes this player's use of the mixing device. Opening makes buffers for the sounds
    // already loaded; it answers false when there is no audio device. Asking for the current state
    // answers true and changes nothing. (There is no window argument: the device is not tied to one.)
    bool SetDeviceOpen(bool open);
    // Reads the whole file into sounds[id], replacing what was there; with the device open, also makes
    // its buffer. Answers false, leaving sounds unchanged, when the file cannot be read.
    bool Load(int id, const char* path);
    // Plays sound id once. Nothing when it was never loaded or the player is not enabled. Without
    // restart a sound still playing goes on; with restart it starts again from its beginning.
    void Play(int id, bool restart);
    // Releases every buffer and the device.
    void CloseDevice();

    bool enabled = true;                 // when false, Play does nothing
    std::unique_ptr<AudioDevice> device; // null when not opened
    int device_open = 0;                 // 1 while the device is open
    std::map<int, WavInfoStruct> sounds;
};

// The interface player (sounds "wav/i0.wav" to "wav/i6.wav"). The shell opens its device when the main
// window is created and closes it (SetDeviceOpen(false)) at teardown, before SDL shuts down.
extern OSound interface_sound;
