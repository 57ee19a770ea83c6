// Synthesis of the program's wave files: every game and interface sound is made here in code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Samples per second of every generated sound (16-bit mono).
constexpr int kSynthRate = 44100;

// One generated sound: its file name under wav/ and the function that makes its samples.
struct SynthSound {
    const char* name; // "g0" .. "g5", "i0" .. "i6"
    std::vector<int16_t> (*make)();
};

// Every sound of the program, game sounds first.
const std::vector<SynthSound>& AllSynthSounds();

// The bytes of a canonical 44-byte-header wave file holding 16-bit mono samples.
std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, int rate);

// Writes every sound as folder/<name>.wav, creating the folder. False, with a message, on a write error.
bool WriteAllSynthSounds(const std::string& folder, std::string& error);
