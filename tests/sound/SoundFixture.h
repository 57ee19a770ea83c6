// Wave files written on the fly for the sound tests, and the dummy audio driver they play through.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct WaveShape {
    int format_tag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 8;
    int frames = 800;          // 100 ms at 8 kHz
    int64_t claimed_extra = 0; // added to the true data length in the header
    int trailing = 0;          // bytes after the data block
};

// The bytes of a canonical wave file with a quiet tone in it.
std::vector<uint8_t> MakeWave(const WaveShape& shape);

class SoundTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes bytes to a file of the test folder and answers its path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes);
    std::string WriteWave(const std::string& name, const WaveShape& shape) { return Write(name, MakeWave(shape)); }

    std::filesystem::path folder;
};
