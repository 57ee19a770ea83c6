// Helpers for the screen tests: clip libraries made in memory, and the interface sounds on the dummy
// audio driver with a count of how often each started.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/FakeWindowHost.h"
#include "kit/ProcessValuesGuard.h"
#include "ui/OClip.h"
#include "ui/OClipButton.h"

// A clip of one w x h frame of one colour.
OClip* SolidClip(int w, int h, int colour);
// A button clip: animations 0 normal, 1 pressed, 2 highlighted, each one w x h frame.
OClipButton* SolidButton(int w, int h, int colour);
// The ornament's shape: one animation, frame 0 at rest (stop), frames 1 to 3 playing, the last one stops.
OClip* OrnamentClip(int w, int h);

// Fills background_clips (36) and button_clips (22) with small distinct clips and loads the interface
// sounds; the guard takes them away again at the end.
class LibraryTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // How many times interface sound id has started since SetUp (0 without an audio device).
    int Starts(int id) const;
    bool HaveSound() const { return have_sound_; }

    ProcessValuesGuard values;
    std::filesystem::path folder; // a fresh folder for files the test writes

private:
    bool have_sound_ = false;
};
