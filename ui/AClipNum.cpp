// Digit clips placed on the screen, and a number set at once or rolled in from random frames.
#include "ui/AClipNum.h"

#include <algorithm>

#include "data/Random.h"
#include "ui/OEngine.h"

// A negative digit_count is clamped to 0; a failed load zeroes it and returns before SetNumber, so
// no digit is placed and the destructor has nothing to remove.
AClipNum::AClipNum(OEngine* screen, const std::string& path, int value, int digit_count, double x, double y, int gap,
                   double z)
    : screen(screen), digit_count(std::max(digit_count, 0)), x(x), y(y), z(z), gap(gap)
{
    if (!digit_template.LoadFromFile(path)) {
        failed = true;
        this->digit_count = 0;
        return;
    }
    // Width is computed before the empty check, so a file without pictures still reports its
    // width. For example, a template 20 wide with gap 4 and 3 digits gives 72.
    width = static_cast<double>(digit_template.width + gap) * this->digit_count;
    height = digit_template.height;
    // A screen refuses empty clips, so a file without pictures places no digits.
    if (digit_template.IsEmpty())
        this->digit_count = 0;
    for (int i = 0; i < this->digit_count; ++i) {
        auto* digit = new OClip(&digit_template);
        // Position i sits i steps of (template width + gap) to the right; with 20 and 4, digit 2
        // sits at x + 48.
        digit->x = x + static_cast<double>(i) * (digit_template.width + gap);
        digit->y = y;
        digit->z = z;
        digit->SetFrame(0, 0);
        digits.push_back(digit);
        screen->AddClip(digit);
    }
    SetNumber(value, false);
}

AClipNum::~AClipNum()
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        screen->DeleteClip(*it);
}

int AClipNum::RandomFrame(int frames)
{
    // The draw is scaled to frames - 1 and truncated; the max keeps frames of 0 or 1 from giving a
    // negative frame.
    return std::max(static_cast<int>(Rand() / 32767.0 * (frames - 1)), 0);
}

int AClipNum::LastFrame(const OClip& clip, int animation)
{
    // An animation index out of range falls back to animation 0.
    if (animation < 0 || animation >= static_cast<int>(clip.animations.size()))
        animation = 0;
    if (clip.animations.empty())
        return std::max(clip.frame_count - 1, 0);
    return std::max(clip.animations[animation]->frame_count - 1, 0);
}

void AClipNum::ResetDigit(size_t i)
{
    OClip& digit = *digits[i];
    digit.CopyFrom(&digit_template);
    digit.x = x + static_cast<double>(i) * (digit_template.width + gap);
    digit.y = y;
    digit.z = z;
}

void AClipNum::SetNumber(int value, bool animated)
{
    // Animation 0's frame count is used for the random start of every digit.
    const int frames = digit_template.animations.empty() ? digit_template.frame_count
                                                         : digit_template.animations[0]->frame_count;
    // Digits are filled right to left. For 407 on 4 digits the positions get 7, 0, 4, 0 with
    // remaining 407, 40, 4, 0, so only the leftmost rests halted when animated.
    for (size_t i = digits.size(); i-- > 0;) {
        const int remaining = value;
        const int d = std::max(value % 10, 0);
        value /= 10;
        ResetDigit(i);
        OClip& digit = *digits[i];
        if (!animated) {
            digit.halted = false;
            digit.SetFrame(0, d);
        } else if (remaining != 0) {
            digit.halted = false;
            digit.SetFrame(RandomFrame(frames), d);
        } else {
            digit.halted = true;
            digit.SetFrame(LastFrame(digit, d), d);
        }
    }
}

void AClipNum::SetAnimated(bool on)
{
    for (OClip* digit : digits) {
        // The shown digit stays the same; only the frame and the halting change.
        const int shown = digit->animation;
        if (on) {
            digit->halted = false;
            const int frames = digit->animations.empty() ? digit->frame_count : digit->animations[shown]->frame_count;
            digit->SetFrame(RandomFrame(frames), shown);
        } else {
            digit->halted = true;
            digit->SetFrame(LastFrame(*digit, shown), shown);
        }
    }
}
