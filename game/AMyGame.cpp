// The game screen with its engine.
#include "game/AMyGame.h"

#include <algorithm>
#include <string>

#include "game/CreateEngine.h"
#include "rules/CellClips.h"
#include "sound/SoundIds.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"

AMyGame* game_screen = nullptr;

namespace {

constexpr int kLastGlassState = static_cast<int>(GlassState::Gliding);

// The board's cover while paused: a second copy of the middle backdrop, at its place in the layout,
// in front of the cells, the piece and its shadow (depth 2 to 3) and behind the pause labels.
constexpr double kCoverX = 240;
constexpr double kCoverDepth = 1;
constexpr int kBackdropKey = 0xFFFF00;

} // namespace

AMyGame::AMyGame(OWindowHost* owner) : AGameWnd(owner, 0, 0, 800, 600) {}

AMyGame::~AMyGame()
{
    // The engine and the displays take their sprites off this screen, which must still exist.
    engine.reset();
    elem_display.reset();
    level_display.reset();
}

void AMyGame::LoadResources()
{
    // Opened here, after the intro is on the screen, as the interface sounds are.
    game_sound.SetDeviceOpen(true);
    const std::string digits = DataPath("clp/num.clp");
    level_display = std::make_unique<AClipNum>(this, digits, 0, 2, 608, 199, 2, 0);
    elem_display = std::make_unique<AClipNum>(this, digits, 0, 4, 698, 199, 2, 0);
    if (level_display->failed || elem_display->failed) {
        ReportMissingFile(digits);
        return;
    }
    for (int id = 0; id < kGameSoundCount; ++id)
        if (!game_sound.Load(id, DataPath("wav/g" + std::to_string(id) + ".wav").c_str()))
            break;
    SetDefaultGameParameters();
    if (!LoadCellClips(DataFolder())) {
        ::ReportError("Error loading clips");
        start_failure = StartFailure::BadGameData;
        return;
    }
    if (!LoadGameParameters(DataPath("main.dat"))) {
        ::ReportError("Error loading global settings");
        start_failure = StartFailure::BadGameData;
        return;
    }
}

bool AMyGame::EngineMatchesGame() const
{
    return engine && KindOfGame(game_kind) == current_kind && GridOfGame(game_kind) == current_grid;
}

void AMyGame::NewGame()
{
    AGameWnd::NewGame();
    // The snapshot belongs to the game that ends here; a save before the new game's first figure
    // must not bring the old one back.
    autosave_tree.Clear();
    if (EngineMatchesGame()) {
        engine->StopGame();
        engine->SyncOptions();
        engine->NewGame();
        return;
    }
    engine.reset();
    current_kind = KindOfGame(game_kind);
    current_grid = GridOfGame(game_kind);
    engine = CreateEngine(this);
    engine->NewGame();
    SortClipsByDepth();
}

void AMyGame::Tick(int elapsed)
{
    game_sound.enabled = sound_on;
    if (engine && !Busy())
        engine->Tick(elapsed);
    AGameWnd::Tick(elapsed);
}

bool AMyGame::IsStill() const
{
    // A game in play changes with every fall step; only a paused one can rest.
    return paused && !demo && !Busy() && !restart_requested && !dragging && score == shown_score &&
           (!logo || logo->frame == 0) && PauseLabelsHeld() && ClipsStill();
}

OClipControl* AMyGame::MouseMove(int px, int py)
{
    if (engine && !Busy())
        engine->OnMouseMove(px, py);
    return AGameWnd::MouseMove(px, py);
}

OClipControl* AMyGame::MouseDown(int px, int py)
{
    if (engine && !Busy())
        engine->OnMouseDown(px, py);
    return AGameWnd::MouseDown(px, py);
}

OClipControl* AMyGame::MouseUp(int px, int py)
{
    return AGameWnd::MouseUp(px, py);
}

int AMyGame::KeyDown(int key, int modifiers)
{
    if (engine && !Busy())
        engine->OnKeyDown(key, modifiers);
    return AGameWnd::KeyDown(key, modifiers);
}

int AMyGame::KeyUp(int key, int modifiers)
{
    if (engine && !Busy())
        engine->OnKeyUp(key, modifiers);
    return AGameWnd::KeyUp(key, modifiers);
}

bool AMyGame::SaveSettings()
{
    if (SettingsUnreadable())
        return false;
    int marker = 0;
    // Without a snapshot there is no position to go back to; nothing is saved then. A game that has
    // ended is no longer in progress: its snapshot is the position before the last piece, and
    // loading it would also take back the points that piece scored.
    const bool has_snapshot = autosave_tree.GetInt("game.glass_state", -1) != -1;
    const bool ended = engine && engine->glass_state == GlassState::Stopped;
    if (engine && autosave && has_snapshot && !ended) {
        engine->Load(&autosave_tree);
        marker = engine->Save(&settings) ? 1 : 0;
    }
    settings.SetInt("GameSaved", marker);
    return AGameWnd::SaveSettings();
}

void AMyGame::LoadSettings()
{
    AGameWnd::LoadSettings();
    if (!autosave || SettingsMissing() || settings.failed || settings.GetInt("GameSaved", 0) == 0)
        return;
    NewGame();
    engine->NewGame();
    engine->Load(&settings);
    // A hand-edited state the engine does not know would leave it stuck: start afresh instead.
    const int state = static_cast<int>(engine->glass_state);
    if (state < 0 || state > kLastGlassState) {
        engine->StopGame();
        engine->NewGame();
    }
    engine->Save(&autosave_tree);
    // The kept game waits for its player behind the pause cover; the next key or click goes on.
    Pause();
    restored_at_start = Sliding();
    if (!restored_at_start)
        restart_requested = false; // the switch already ended; keep the restored game
}

void AMyGame::RestoreSnapshot()
{
    AGameWnd::RestoreSnapshot();
    if (!snapshot_valid)
        return;
    if (!EngineMatchesGame()) {
        // The demo ran another game: the one before it cannot be loaded into this engine.
        NewGame();
        return;
    }
    engine->Load(&autosave_tree);
    engine->SyncOptions();
}

void AMyGame::StartDemo()
{
    AGameWnd::StartDemo();
    if (engine) {
        engine->StopGame();
        engine->SyncOptions();
        engine->NewGame();
    } else {
        NewGame();
    }
}

void AMyGame::StopDemo()
{
    demo = false;
    if (engine) {
        engine->SyncOptions();
        engine->StopGame();
        engine->NewGame();
    }
    AGameWnd::StopDemo();
}

void AMyGame::OptionsChanged()
{
    if (engine)
        engine->SyncOptions();
}

void AMyGame::Pause()
{
    AGameWnd::Pause();
    CoverBoard();
    if (engine)
        engine->SyncOptions();
}

void AMyGame::Resume()
{
    AGameWnd::Resume();
    UncoverBoard();
    if (engine)
        engine->SyncOptions();
}

void AMyGame::CoverBoard()
{
    if (board_cover)
        return;
    board_cover = AddBackground(BackgroundClipId::MiddleBackdrop, kCoverX, 0, kCoverDepth);
    if (!board_cover)
        return;
    board_cover->SetColourKeyAll(kBackdropKey);
    SortClipsByDepth();
}

void AMyGame::UncoverBoard()
{
    if (board_cover)
        DeleteClip(board_cover);
    board_cover = nullptr;
}

bool AMyGame::IsGameOver()
{
    return !demo && engine && engine->glass_state == GlassState::Stopped;
}

bool AMyGame::Paused() const
{
    return paused;
}

bool AMyGame::Demo() const
{
    return demo;
}

int AMyGame::Level() const
{
    return std::clamp(level, 0, kDifficultyCount - 1);
}

int AMyGame::GameSpeed() const
{
    return std::clamp(game_speed, kMinGameSpeed, kMaxGameSpeed);
}

bool AMyGame::LandingShadow() const
{
    return landing_shadow;
}

void AMyGame::SetScore(int value)
{
    score = value;
}

void AMyGame::ShowLevel(int value)
{
    if (level_display)
        level_display->SetNumber(value, false);
}

void AMyGame::ShowElements(int count)
{
    if (elem_display)
        elem_display->SetNumber(count, false);
}

void AMyGame::PlayGameSound(int id)
{
    game_sound.Play(id, true);
}

OEngine* AMyGame::SpriteScreen()
{
    return this;
}

OConfig& AMyGame::AutosaveTree()
{
    return autosave_tree;
}

void AMyGame::ReportError(const char* message)
{
    ::ReportError("%s", message ? message : "");
}

void AMyGame::ReportLevelError(GridKind grid, int level, const char* message)
{
    // Demo games and restarts meet the same broken level again and again.
    if (reported_levels.insert({grid, level}).second)
        ReportError(message);
}
