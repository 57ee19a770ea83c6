// The sound player over SDL's dummy audio driver.
#include "SoundFixture.h"

#include <algorithm>

#include "platform/Audio.h"
#include "sound/OSound.h"

namespace {

// Two seconds of 8 kHz samples: long enough to be still playing whenever a test looks.
WaveShape LongWave()
{
    WaveShape shape;
    shape.frames = 16000;
    return shape;
}

bool BufferPlaying(const OSound& sound, int id)
{
    const auto& buffer = sound.sounds.at(id).buffer;
    return buffer && buffer->sound_buffer->IsPlaying();
}

} // namespace

TEST_F(SoundTest, LoadedSoundsGetBuffersAndPlay)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    EXPECT_TRUE(sound.Load(0, WriteWave("a.wav", LongWave()).c_str()));
    EXPECT_TRUE(sound.Load(1, WriteWave("b.wav", LongWave()).c_str()));
    ASSERT_NE(sound.sounds.at(0).buffer, nullptr);
    ASSERT_NE(sound.sounds.at(1).buffer, nullptr);
    EXPECT_EQ(sound.sounds.at(1).path, (folder / "b.wav").string());
    EXPECT_EQ(sound.sounds.at(1).buffer->data_length, 16000u);

    sound.Play(0, false);
    sound.Play(1, false);
    // Both sound at once, each on its own channel.
    EXPECT_TRUE(BufferPlaying(sound, 0));
    EXPECT_TRUE(BufferPlaying(sound, 1));
}

// Our own files are in the format the device is opened with: their samples are played from the file's
// image, not held a second time; any other format is converted once.
TEST_F(SoundTest, SoundsInTheDeviceFormatAreHeldOnce)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    WaveShape ours = LongWave();
    ours.rate = 44100;
    ours.bits = 16;
    ASSERT_TRUE(sound.Load(0, WriteWave("ours.wav", ours).c_str()));
    ASSERT_TRUE(sound.Load(1, WriteWave("other.wav", LongWave()).c_str()));
    const AudioBuffer& held_once = *sound.sounds.at(0).buffer->sound_buffer;
    EXPECT_EQ(held_once.CopiedBytes(), 0u);
    EXPECT_EQ(held_once.PlayedFrom(), sound.sounds.at(0).image.data() + 44);
    EXPECT_GT(sound.sounds.at(1).buffer->sound_buffer->CopiedBytes(), 0u);

    sound.Play(0, false);
    EXPECT_TRUE(BufferPlaying(sound, 0));
    // A new file under the same number stops the old samples before their image goes.
    ASSERT_TRUE(sound.Load(0, WriteWave("again.wav", ours).c_str()));
    EXPECT_FALSE(BufferPlaying(sound, 0));
}

TEST_F(SoundTest, PlayWithoutRestartLetsAPlayingSoundGoOn)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    ASSERT_TRUE(sound.Load(4, WriteWave("drop.wav", LongWave()).c_str()));
    AudioBuffer& buffer = *sound.sounds.at(4).buffer->sound_buffer;

    sound.Play(4, false);
    sound.Play(4, false);
    EXPECT_EQ(buffer.Starts(), 1);
    sound.Play(4, true);
    EXPECT_EQ(buffer.Starts(), 2);
    // A finished sound starts again from its beginning.
    buffer.Halt();
    sound.Play(4, false);
    EXPECT_EQ(buffer.Starts(), 3);
    EXPECT_TRUE(buffer.IsPlaying());
}

TEST_F(SoundTest, DisabledPlayerPlaysNothing)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    ASSERT_TRUE(sound.Load(0, WriteWave("a.wav", LongWave()).c_str()));
    WaveShape wide = LongWave();
    wide.bits = 24; // refused by the device: goes to the simple player
    ASSERT_TRUE(sound.Load(1, WriteWave("wide.wav", wide).c_str()));
    ASSERT_EQ(sound.sounds.at(1).buffer, nullptr);

    sound.enabled = false;
    sound.Play(0, true);
    sound.Play(1, true);
    EXPECT_EQ(sound.sounds.at(0).buffer->sound_buffer->Starts(), 0);
    EXPECT_FALSE(IsWaveImagePlaying());

    sound.enabled = true;
    sound.Play(1, true);
    EXPECT_TRUE(IsWaveImagePlaying());
}

TEST_F(SoundTest, HeaderRulesDecideTheDeviceBuffer)
{
    struct Case {
        const char* name;
        WaveShape shape;
        bool buffer;
    };
    WaveShape truncated;
    truncated.claimed_extra = 1;
    WaveShape trailing;
    trailing.trailing = 100;
    WaveShape stereo16;
    stereo16.channels = 2;
    stereo16.bits = 16;
    stereo16.rate = 11025;
    WaveShape float_tag;
    float_tag.format_tag = 3;
    WaveShape huge_claim;
    huge_claim.claimed_extra = 0xfffff000; // near 4 GiB: must not overflow the size check
    WaveShape short_claim;                 // less data claimed than present: the rest is ignored
    short_claim.claimed_extra = -100;
    WaveShape empty;
    empty.frames = 0;
    const Case cases[] = {
        {"plain", WaveShape{}, true},    {"short_claim", short_claim, true},
        {"truncated", truncated, false}, {"huge_claim", huge_claim, false},
        {"trailing", trailing, true},    {"stereo16", stereo16, true},
        {"float_tag", float_tag, false}, {"empty", empty, true},
    };
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file itself loads either way; only the device buffer depends on the header.
        ASSERT_TRUE(sound.Load(id, WriteWave(std::string(c.name) + ".wav", c.shape).c_str()));
        EXPECT_EQ(sound.sounds.at(id).buffer != nullptr, c.buffer);
        sound.Play(id, true); // never crashes, whatever the file
        ++id;
    }

    // Shorter than the header.
    std::vector<uint8_t> stub = MakeWave(WaveShape{});
    stub.resize(30);
    ASSERT_TRUE(sound.Load(id, Write("stub.wav", stub).c_str()));
    EXPECT_EQ(sound.sounds.at(id).buffer, nullptr);
    sound.Play(id, true);
}

TEST_F(SoundTest, UnreadableOrNeverLoadedSoundsAreAbsentAndSilent)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    EXPECT_FALSE(sound.Load(0, (folder / "missing.wav").string().c_str()));
    EXPECT_FALSE(sound.Load(1, folder.string().c_str()));
    EXPECT_FALSE(sound.Load(2, nullptr));
    EXPECT_TRUE(sound.sounds.empty());

    sound.Play(0, true);
    sound.Play(42, true);
    EXPECT_FALSE(IsWaveImagePlaying());
}

TEST_F(SoundTest, DeviceOpensOnceAndIsSharedBetweenPlayers)
{
    ASSERT_EQ(AudioDevice::OpenCount(), 0);
    {
        OSound game;
        EXPECT_TRUE(game.SetDeviceOpen(true));
        EXPECT_TRUE(game.SetDeviceOpen(true));
        EXPECT_EQ(AudioDevice::OpenCount(), 1);
        EXPECT_EQ(game.device_open, 1);

        OSound interface;
        ASSERT_TRUE(interface.SetDeviceOpen(true));
        ASSERT_TRUE(interface.Load(0, WriteWave("a.wav", LongWave()).c_str()));
        EXPECT_EQ(AudioDevice::OpenCount(), 2);

        // Closing one player leaves the other one's sounds playable.
        EXPECT_TRUE(game.SetDeviceOpen(false));
        EXPECT_TRUE(game.SetDeviceOpen(false));
        EXPECT_EQ(game.device_open, 0);
        EXPECT_EQ(AudioDevice::OpenCount(), 1);
        interface.Play(0, false);
        EXPECT_TRUE(BufferPlaying(interface, 0));
    }
    // The destructors closed the device.
    EXPECT_EQ(AudioDevice::OpenCount(), 0);
}

TEST_F(SoundTest, SoundsLoadedWhileClosedGetBuffersWhenTheDeviceOpens)
{
    OSound sound;
    ASSERT_TRUE(sound.Load(3, WriteWave("a.wav", LongWave()).c_str()));
    EXPECT_EQ(sound.sounds.at(3).buffer, nullptr);
    sound.Play(3, false); // no device at all: silent
    EXPECT_FALSE(IsWaveImagePlaying());

    ASSERT_TRUE(sound.SetDeviceOpen(true));
    ASSERT_NE(sound.sounds.at(3).buffer, nullptr);
    sound.Play(3, false);
    EXPECT_TRUE(BufferPlaying(sound, 3));

    sound.CloseDevice();
    EXPECT_EQ(sound.device_open, 0);
    EXPECT_EQ(sound.sounds.at(3).buffer, nullptr);
    EXPECT_EQ(sound.sounds.at(3).image.size(), MakeWave(LongWave()).size());
}

TEST_F(SoundTest, SimplePlayerPlaysOneSoundAtATime)
{
    OSound sound;
    ASSERT_TRUE(sound.SetDeviceOpen(true));
    const std::vector<uint8_t> image = MakeWave(LongWave());
    EXPECT_TRUE(PlayWaveImage(image.data(), image.size(), false));
    EXPECT_TRUE(IsWaveImagePlaying());
    // Busy: dropped without restart, interrupted with it.
    EXPECT_FALSE(PlayWaveImage(image.data(), image.size(), false));
    EXPECT_TRUE(PlayWaveImage(image.data(), image.size(), true));
    // An image that is not a wave file, or one claiming far more data than it holds, is refused and
    // leaves the sound playing alone.
    const std::vector<uint8_t> junk(100, 0x55);
    EXPECT_FALSE(PlayWaveImage(junk.data(), junk.size(), true));
    WaveShape huge_claim;
    huge_claim.claimed_extra = 0xfffff000;
    const std::vector<uint8_t> truncated = MakeWave(huge_claim);
    EXPECT_FALSE(PlayWaveImage(truncated.data(), truncated.size(), true));
    EXPECT_TRUE(IsWaveImagePlaying());
}

TEST_F(SoundTest, WithoutAnAudioDeviceEverythingIsSilent)
{
    const std::string driver = getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    OSound sound;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.SetDeviceOpen(true));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("no sound"), 0u + std::string("Quorvane: ").size()) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(sound.device_open, 0);
    EXPECT_EQ(AudioDevice::OpenCount(), 0);
    ASSERT_TRUE(sound.Load(0, WriteWave("a.wav", LongWave()).c_str()));
    EXPECT_EQ(sound.sounds.at(0).buffer, nullptr);
    sound.Play(0, true);
    EXPECT_FALSE(IsWaveImagePlaying());
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}
