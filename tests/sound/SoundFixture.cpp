// Wave files written on the fly for the sound tests.
#include "SoundFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "data/ByteOrder.h"

namespace {

// Appends exactly four characters with no terminator, so tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

// Writes the canonical 44-byte header and then the samples. Bits round up to whole bytes (24 gives
// 3). With the defaults of 1 channel, 8 bits and 800 frames, length is 800 and the RIFF size is
// 836.
std::vector<uint8_t> MakeWave(const WaveShape& shape)
{
    const int bytes_per_sample = (shape.bits + 7) / 8;
    const int block = shape.channels * bytes_per_sample;
    const uint32_t length = static_cast<uint32_t>(shape.frames * block);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    byte_order::Append32(out, 36 + length);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    byte_order::Append32(out, 16);
    byte_order::Append16(out, static_cast<uint32_t>(shape.format_tag));
    byte_order::Append16(out, static_cast<uint32_t>(shape.channels));
    byte_order::Append32(out, static_cast<uint32_t>(shape.rate));
    byte_order::Append32(out, static_cast<uint32_t>(shape.rate * block));
    byte_order::Append16(out, static_cast<uint32_t>(block));
    byte_order::Append16(out, static_cast<uint32_t>(shape.bits));
    PutTag(out, "data");
    // claimed_extra changes only the data size field, not the RIFF size, so the header can claim
    // more or less data than follows; -100 gives 700 for the defaults.
    byte_order::Append32(out, static_cast<uint32_t>(length + shape.claimed_extra));
    for (int frame = 0; frame < shape.frames; ++frame) {
        // A quiet sine at 0.2 of full scale. 8-bit samples are unsigned around 128; wider ones are
        // scaled to 16 bits and shifted into the top bits, so a 24-bit sample is the 16-bit value
        // times 256, written in bytes_per_sample bytes.
        const double value = 0.2 * std::sin(frame * 0.3);
        for (int channel = 0; channel < shape.channels; ++channel) {
            if (shape.bits == 8) {
                out.push_back(static_cast<uint8_t>(128 + std::lround(value * 127)));
            } else {
                const int32_t sample = static_cast<int32_t>(std::lround(value * 32767)) << (shape.bits - 16);
                byte_order::Append(out, static_cast<uint32_t>(sample), bytes_per_sample);
            }
        }
    }
    // Trailing zero bytes are counted in no header size.
    out.insert(out.end(), static_cast<size_t>(shape.trailing), 0);
    return out;
}

void SoundTest::SetUp()
{
    // An overwrite flag of 0 keeps any driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The pid, suite and test name keep concurrent runs and separate tests out of each other's
    // files; TearDown removes the whole folder.
    folder = std::filesystem::temp_directory_path() /
             ("qv_sound_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::create_directories(folder);
}

void SoundTest::TearDown()
{
    std::filesystem::remove_all(folder);
}

// The write is not checked; the path is returned either way.
std::string SoundTest::Write(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path path = folder / name;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}
