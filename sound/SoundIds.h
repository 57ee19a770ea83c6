// The numbers of the game and interface sounds; each is the N of its file, wav/gN.wav or wav/iN.wav.
#pragma once

// Played by the engines and controllers through the game screen.
enum class GameSound : int {
    PieceLands = 0,   // a soft thud: a falling piece lands or a placed piece is set down
    PieceAppears = 1, // a tiny blip: a new piece comes into view
    CellsVanish = 2,  // a rising arpeggio: lines or groups are removed
    Refused = 3,      // two low bonks: a placement is refused
    Swoosh = 4,       // a quick downward swoosh: a piece is dropped, or starts to glide to its place
    LevelUp = 5,      // a three-note fanfare
};
inline constexpr int kGameSoundCount = 6;

// Played by the screens and panels.
enum class InterfaceSound : int {
    Click = 0, // a button is clicked
    PanelOpens = 1,
    PanelCloses = 2,
    PanelsSlide = 3, // the game screen's side panels and game buttons start to move
    NeutralTone = 4, // no event plays it; the file is still made and loaded
    GameOver = 5,
    OrnamentRests = 6, // a gentle bell: an ornament comes back to rest
};
inline constexpr int kInterfaceSoundCount = 7;

// The number the players and the game screen's link take.
constexpr int SoundNumber(GameSound sound)
{
    return static_cast<int>(sound);
}
constexpr int SoundNumber(InterfaceSound sound)
{
    return static_cast<int>(sound);
}
