// One device buffer made from a wave file with the canonical 44-byte header.
#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OSoundData {
public:
    // Reads the file at path and makes its device buffer. Null when the file cannot be read, is shorter
    // than its header, does not hold the whole data block its header claims, or the device refuses it.
    static std::unique_ptr<OSoundData> FromFile(AudioDevice& device, const std::string& path);

    OSoundData(const OSoundData&) = delete;
    OSoundData& operator=(const OSoundData&) = delete;

    // The format record read from `format`.
    PcmFormat Format() const;

    std::vector<uint8_t> view;       // the whole file, kept for the buffer's lifetime
    const uint8_t* format = nullptr; // the PCM format record at file offset 20 of `view`
    int read_pos = 44;               // next byte of `view` to copy
    uint32_t data_length = 0;        // the data length stored at file offset 40
    std::unique_ptr<AudioBuffer> sound_buffer;
    AudioDevice* device = nullptr; // not owned

private:
    OSoundData() = default;
};
