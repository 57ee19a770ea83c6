// Loading and playing sounds, and the interface player.
#include "sound/OSound.h"

#include "sound/WaveFile.h"

OSound interface_sound;

OSound::~OSound()
{
    // Every buffer is released here, while the device it was made on still exists; CloseDevice
    // then drops the device.
    sounds.clear();
    if (device_open)
        CloseDevice();
}

bool OSound::SetDeviceOpen(bool open)
{
    // device_open holds only 0 or 1, so comparing it with 1 gives the current state; a request for
    // that state changes nothing.
    if (open == (device_open == 1))
        return true;
    if (device_open) {
        CloseDevice();
        device_open = 0;
        return true;
    }
    // If Open gives null, device_open stays 0 and the call answers false.
    device_open = 0;
    device = AudioDevice::Open();
    if (!device)
        return false;
    // Sounds loaded while the device was closed get their buffers now. One the device refuses
    // keeps a null buffer and later plays through PlayWaveImage.
    for (auto& [id, info] : sounds)
        info.buffer = OSoundData::FromImage(*device, info.image);
    device_open = 1;
    return true;
}

bool OSound::Load(int id, const char* path)
{
    std::vector<uint8_t> image;
    if (!path || !ReadWholeFile(path, image))
        return false;
    WavInfoStruct& info = sounds[id];
    info.buffer.reset(); // the old buffer may be sounding: it stops before its image goes
    info.path = path;
    info.image = std::move(image);
    // The buffer borrows the image's samples, so the image is stored in the map first and the
    // buffer is made from that stored copy.
    info.buffer = device_open ? OSoundData::FromImage(*device, info.image) : nullptr;
    return true;
}

void OSound::Play(int id, bool restart)
{
    const auto found = sounds.find(id);
    if (found == sounds.end() || !enabled)
        return;
    const WavInfoStruct& info = found->second;
    // With the device closed or no buffer for this sound, Play falls back to the one-at-a-time
    // player.
    if (device_open && info.buffer) {
        info.buffer->sound_buffer->Play(restart);
        return;
    }
    PlayWaveImage(info.image.data(), info.image.size(), restart);
}

void OSound::CloseDevice()
{
    // Buffers go before the device they were made on.
    for (auto& [id, info] : sounds)
        info.buffer.reset();
    device.reset();
    device_open = 0;
}
