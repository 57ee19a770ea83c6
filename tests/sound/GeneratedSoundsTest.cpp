// Every wave file the build synthesises is one the player accepts, short, and clean.
#include "SoundFixture.h"

#include "data/ByteOrder.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "sound/WaveFile.h"

#include <cstdlib>

namespace {

// Reads a header field at a byte offset; at plus four must lie within b, as nothing here checks
// it.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at)
{
    return byte_order::Read32(b.data() + at);
}

int Read16(const std::vector<uint8_t>& b, size_t at)
{
    return byte_order::Read16(b.data() + at);
}

// Samples follow the 44-byte canonical header at two bytes each, so sample 3 sits at byte 50; the
// int16_t cast turns the 16-bit field back into a signed value.
int Sample(const std::vector<uint8_t>& b, size_t index)
{
    return static_cast<int16_t>(Read16(b, 44 + 2 * index));
}

} // namespace

// The device is opened before any Load so that accepted files get a device buffer; ids run from 0
// in list order, game sounds first.
TEST_F(SoundTest, GeneratedWaveFilesPassThePlayersRules)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    // Every file the program loads: wav/g0.wav .. and wav/i0.wav ..
    std::vector<std::string> names;
    for (int n = 0; n < kGameSoundCount; ++n)
        names.push_back("g" + std::to_string(n));
    for (int n = 0; n < kInterfaceSoundCount; ++n)
        names.push_back("i" + std::to_string(n));
    int id = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = std::string(QV_BUILD_DIR) + "/wav/" + name + ".wav";
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes)) << "missing; the default build makes it (target wave_files)";
        // Fields are read at the fixed offsets of the canonical 44-byte layout: tags at 0, 8 and
        // 36, format 20, channels 22, rate 24, bits 34 and data length 40.
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
        EXPECT_EQ(Read16(bytes, 20), 1);  // integer PCM
        EXPECT_EQ(Read16(bytes, 22), 1);  // mono
        EXPECT_EQ(Read16(bytes, 34), 16); // bits
        const uint32_t rate = Read32(bytes, 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100);
        const uint32_t length = Read32(bytes, 40);
        // The file must be exactly header plus data, with no extra chunks or trailing bytes.
        ASSERT_EQ(bytes.size(), 44 + length);

        // Mono 16-bit means two bytes per sample: 22050 data bytes at 22050 Hz give 11025 samples,
        // which is 500 ms.
        const size_t count = length / 2;
        const double milliseconds = 1000.0 * static_cast<double>(count) / rate;
        EXPECT_GE(milliseconds, 50);
        EXPECT_LE(milliseconds, 600);
        int peak = 0;
        for (size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(Sample(bytes, i)));
        EXPECT_LT(peak, 23198); // -3 dBFS
        EXPECT_GT(peak, 3000);  // and audible
        // Fades in and out, so starting and stopping do not click.
        EXPECT_LT(std::abs(Sample(bytes, 0)), 100);
        EXPECT_LT(std::abs(Sample(bytes, count - 1)), 100);

        // A file that passed these checks is in a format the open device accepts, so it must get a
        // device buffer.
        ASSERT_TRUE(sound.Load(id, path.c_str()));
        EXPECT_NE(sound.sounds.at(id).buffer, nullptr);
        ++id;
    }
}
