// Reading a sound file whole, with a bound on its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The size of the canonical wave header; the samples start at this offset.
constexpr size_t kWaveHeaderSize = 44;
// Sound files are short effects; anything larger is refused rather than read into memory.
constexpr uintmax_t kMaxSoundFileSize = 32u << 20;

// Reads the regular file at path into bytes. False when it cannot be opened, is not a regular file,
// is larger than kMaxSoundFileSize or cannot be read whole.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
