// One device buffer made from a wave file with the canonical 44-byte header.
#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <vector>

class OSoundData {
public:
    // Makes the device buffer of a whole wave file image, which must outlive it unchanged: samples
    // already in the device's format are played from the image itself, others are converted once. Null when the image is shorter than its header, does not hold the
    // whole data block its header claims, or the device refuses it.
    static std::unique_ptr<OSoundData> FromImage(AudioDevice& device, const std::vector<uint8_t>& image);

    OSoundData(const OSoundData&) = delete;
    OSoundData& operator=(const OSoundData&) = delete;

    PcmFormat format;         // the PCM format record at file offset 20
    uint32_t data_length = 0; // the data length stored at file offset 40
    std::unique_ptr<AudioBuffer> sound_buffer;
    AudioDevice* device = nullptr; // not owned

private:
    OSoundData() = default;
};
