// The pictures of the two clip libraries by name: each value is the N of its file, clp/bgN.clp or clp/butN.clp.
#pragma once

#include <string>

// The background library: pictures, frames, titles, captions and labels.
enum class BackgroundClipId : int {
    LeftBackdrop = 0, // the game screen's backdrop, in three parts
    MiddleBackdrop = 1,
    RightBackdrop = 2,
    LeftBorder = 3, // a panel's or dialog's frame
    RightBorder = 4,
    Shelf = 5,    // under each game button on the rack
    Ornament = 6, // the game screen's corner ornament
    Rule = 7,     // the line across a panel
    BottomBorder = 8,
    NoviceSign = 9, // the difficulty signs of the panels; ExpertSign and MasterSign follow
    ExpertSign = 10,
    MasterSign = 11,
    SpeedCaption = 12,
    SoundCaption = 13,
    AutosaveCaption = 14,
    DifficultyDoor = 15, // the game screen's difficulty sign: one frame per difficulty
    OptionsTitle = 16,
    ScoreBox = 17,
    GameOverTitle = 18,
    YourScoreCaption = 19,
    TopTenTitle = 20,
    HelpTitle = 21,
    NameCaption = 22,
    AboutTitle = 23,
    LinePictures = 24,         // the help panel's picture of a full line on each grid
    LandingShadowCaption = 25, // the options panel's "Landing shadow" caption
    CountCaption = 26,         // the game screen's caption of the count: "LINES" (frame 0) or "CELLS" (frame 1)
    ExitTitle = 27,            // the confirmation dialogs' titles
    RestartTitle = 28,
    ClearScoresTitle = 29,
    DiscardScoreTitle = 30, // the question before a score worth a place is thrown away
    DemoLabel = 31,         // the game screen's blinking labels
    PauseLabel = 32,
    PressAnyKeyLabel = 33,
    GameSlot = 34, // where the chosen game's button rests
    Crest = 35,    // the animated crest over the game screen and every panel
    MuteSign = 36, // the game screen's small sign while the sound is off
    Unused37 = 37, // a neutral picture nothing shows; the files keep the numbering
    ControlsTitle = 38,
    KeyCap = 39, // a key of the controls panel, a button: normal, pressed and highlighted looks
};

// The button library; every button has its normal, pressed and highlighted looks.
enum class ButtonClipId : int {
    NewGame = 0,
    Options = 1,
    TopTen = 2,
    Unused3 = 3, // 3 and 16: a blank button nothing shows; the files keep the numbering
    About = 4,   // opens the About panel
    Yes = 5,     // the confirmation dialogs' buttons
    No = 6,
    Ok = 7, // OK of every panel and message, and the top ten's close
    Minimise = 8,
    Help = 9,
    Exit = 10,
    Controls = 11,    // the options panel's way to the controls panel
    SpareOk = 12,     // the same picture as Ok; no screen uses it, the file keeps the numbering
    DefaultKeys = 13, // the controls panel's "Back to defaults"
    NameField = 14,   // the game-over panel's text field
    Clear = 15,
    Unused16 = 16,
    Demo = 17,
    Cancel = 18,
    PageUp = 19, // the help panel's arrows
    PageDown = 20,
    CheckBox = 21, // also each segment of the speed bar; six looks
};

constexpr int ClipIndex(BackgroundClipId id)
{
    return static_cast<int>(id);
}
constexpr int ClipIndex(ButtonClipId id)
{
    return static_cast<int>(id);
}

// The sign of difficulty 0 (novice), 1 (expert) or 2 (master).
constexpr BackgroundClipId DifficultySign(int difficulty)
{
    return static_cast<BackgroundClipId>(ClipIndex(BackgroundClipId::NoviceSign) + difficulty);
}

// The file name without folder and ending: "bg7", "but21".
inline std::string ClipStem(BackgroundClipId id)
{
    return "bg" + std::to_string(ClipIndex(id));
}
inline std::string ClipStem(ButtonClipId id)
{
    return "but" + std::to_string(ClipIndex(id));
}
