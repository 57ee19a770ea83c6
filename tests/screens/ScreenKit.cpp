// Clip libraries and interface sounds for the screen tests.
#include "ScreenKit.h"

#include <fstream>
#include <unistd.h>

#include "data/ByteOrder.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/ClipLibraries.h"

namespace {

// Makes clips and sound files in memory so screen tests need no data files from the build.
// SolidFrame makes a filled bitmap that SolidClip, SolidButton and OrnamentClip wrap in clips.
// LibraryTest::SetUp fills the background and button libraries with clips of distinct sizes and
// colours. It also writes one short wave per interface sound into a temporary folder, loads each
// one and opens the sound device. Starts reads a sound's start count from its loaded buffer, and
// gives 0 when the id or buffer is missing.
OBitmap* SolidFrame(int w, int h, int colour)
{
    auto* frame = new OBitmap(w, h);
    frame->fill_colour = colour;
    frame->Fill();
    return frame;
}

// A canonical 8-bit mono wave of 50 ms.
std::vector<uint8_t> ShortWave()
{
    const uint32_t rate = 8000;
    // 400 samples at 8000 Hz last 50 ms.
    const uint32_t length = 400;
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t value, int bytes) { byte_order::Append(out, value, bytes); };
    auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
    tag("RIFF");
    // The RIFF size counts the 36 header bytes after this field plus the data: 36 + 400 = 436.
    put(36 + length, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // These are PCM format 1, one channel, then byte rate and block align for 8-bit mono: 8000
    // bytes per second, 1 byte per frame.
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate, 4);
    put(1, 2);
    put(8, 2);
    tag("data");
    put(length, 4);
    for (uint32_t i = 0; i < length; ++i)
        out.push_back(static_cast<uint8_t>(128 + (i % 16)));
    return out;
}

} // namespace

OClip* SolidClip(int w, int h, int colour)
{
    auto* clip = new OClip;
    clip->AddFrame(SolidFrame(w, h, colour));
    return clip;
}

OClipButton* SolidButton(int w, int h, int colour)
{
    auto* button = new OClipButton;
    for (int look = 0; look < 3; ++look)
        button->AddAnimation()->AddFrame(SolidFrame(w, h, colour + look));
    button->SetFrame(0, 0);
    return button;
}

OClip* OrnamentClip(int w, int h)
{
    auto* clip = new OClip;
    OClip* run = clip->AddAnimation();
    for (int i = 0; i < 4; ++i) {
        // The frames are coloured 0x101010, 0x202020, 0x303030 and 0x404040, so each one differs.
        OBitmap* frame = SolidFrame(w, h, 0x101010 * (i + 1));
        frame->command = (i == 0 || i == 3) ? 1 : 0; // rest and the end of the run stop
        run->AddFrame(frame);
    }
    clip->SetFrame(0, 0);
    return clip;
}

void LibraryTest::SetUp()
{
    folder = std::filesystem::temp_directory_path() / ("qv_screens_" + std::to_string(getpid()) + "_" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    for (int i = 0; i < kBackgroundClipCount; ++i)
        background_clips.emplace_back(
            i == ClipIndex(BackgroundClipId::Crest) ? OrnamentClip(40, 12) : SolidClip(20 + i, 30 + i, 0x0A0B00 + i));
    for (int i = 0; i < kButtonClipCount; ++i)
        button_clips.emplace_back(SolidButton(50 + i, 20, 0x200000 * (i % 7) + 0x40));

    const std::vector<uint8_t> wave = ShortWave();
    for (int id = 0; id < kInterfaceSoundCount; ++id) {
        const auto path = folder / ("i" + std::to_string(id) + ".wav");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
        interface_sound.Load(id, path.c_str());
    }
    // Whether the device opened is kept for HaveSound.
    have_sound_ = interface_sound.SetDeviceOpen(true);
}

void LibraryTest::TearDown()
{
    std::filesystem::remove_all(folder);
}

int LibraryTest::Starts(int id) const
{
    const auto found = interface_sound.sounds.find(id);
    // An unknown id or a sound without a buffer counts as never started.
    if (found == interface_sound.sounds.end() || !found->second.buffer)
        return 0;
    return found->second.buffer->sound_buffer->Starts();
}
