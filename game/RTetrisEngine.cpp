// The falling-block engine: state machine, scoring, levels, preview, demo and saved games.
#include "game/RTetrisEngine.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "control/RController.h"
#include "control/RMosaicThinker.h"
#include "data/OConfig.h"
#include "data/Random.h"
#include "game/GameScreenLink.h"
#include "game/PictureLevels.h"
#include "rules/Catalogue.h"
#include "sound/SoundIds.h"
#include "ui/OEngine.h"

namespace {

// The preview box of the next figure, in window pixels.
constexpr int kPreviewX = 661;
constexpr int kPreviewY = 51;
constexpr int kPreviewWidth = 70;
constexpr int kPreviewHeight = 90;

// A figure is inside the visible well from this row on; the demo lets it enter one row deeper so
// the thinker sees it clear of the top.
constexpr int kDemoEnterRow = kHiddenRows + 1;

// Bounds on values read from a saved game, so that a damaged file cannot overflow a counter or stall
// the level loop. A real game stays far below them.
constexpr int kMaxSavedLevel = 1000000;
constexpr int kMaxSavedChain = 1000000;
constexpr int kMaxSavedTimer = 1000000; // ms
constexpr int kMaxFallTime = 100000;    // ms, the slowest fall the level-up formula handles

// The cell sets' ghost look (pale, bright-rimmed, half transparent): the same on every piece colour.
constexpr int kShadowColor = 8;

int SaturatedInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
}

void DropFigure(std::unique_ptr<RFigure>& figure)
{
    if (!figure)
        return;
    figure->RemoveSprites();
    figure.reset();
}

} // namespace

RTetrisEngine::RTetrisEngine(GameScreenLink* owner, std::unique_ptr<RController> steering,
                             std::unique_ptr<RThinker> demo_thinker, RulesMaker make_rules)
    : screen(owner), thinker(std::move(demo_thinker)), controller(std::move(steering))
{
    SyncOptions();
    controller->game = this;
    rules = make_rules(*this);
}

RTetrisEngine::~RTetrisEngine()
{
    if (glass)
        glass->RemoveSprites();
    FreeFigures();
    // The thinker may hold pointers into the board and figures; it goes before the board.
    thinker.reset();
    controller.reset();
    rules.reset();
    glass.reset();
}

void RTetrisEngine::SyncOptions()
{
    paused = screen->Paused();
    demo = screen->Demo();
    current_difficulty = static_cast<Difficulty>(std::clamp(screen->Level(), 0, kDifficultyCount - 1));
    ApplyGameSpeed(screen->GameSpeed());
    landing_shadow_on = screen->LandingShadow();
}

void RTetrisEngine::SetScore(int value)
{
    current_score = value;
    screen->SetScore(value);
}

void RTetrisEngine::SetLevel(int value)
{
    current_level = value;
    screen->ShowLevel(value);
}

void RTetrisEngine::SetElemCount(int value)
{
    elem_count = value;
    screen->ShowElements(value);
}

void RTetrisEngine::PlaySound(GameSound sound)
{
    screen->PlayGameSound(SoundNumber(sound));
}

RFigure* RTetrisEngine::CurrentFigure()
{
    return current_figure.get();
}

const RGlass* RTetrisEngine::Glass() const
{
    return glass.get();
}

bool RTetrisEngine::FigureFalling() const
{
    return glass_state == GlassState::Falling;
}

bool RTetrisEngine::FigureDropping() const
{
    return glass_state == GlassState::Dropping;
}

void RTetrisEngine::StartDrop()
{
    glass_state = GlassState::Dropping;
    glass_timer = 0;
}

void RTetrisEngine::RestartFall()
{
    glass_timer = figure_fall_time;
}

void RTetrisEngine::PutFigureDown()
{
    if (!current_figure)
        return;
    current_figure->Imprint();
    DropFigure(current_figure);
    // The thinker must not glide a piece that is gone.
    thinker->figure = nullptr;
    glass->Draw();
    glass_state = GlassState::NextFigure;
    glass_timer = 0;
}

bool RTetrisEngine::GlideFigureTo(int col, int row)
{
    // Only the placement search knows how to glide a figure to a cell.
    auto* mover = dynamic_cast<RMosaicThinker*>(thinker.get());
    if (!mover || !current_figure)
        return false;
    mover->figure = current_figure.get();
    mover->cell_col = col;
    mover->cell_row = row;
    mover->cur_x = current_figure->x;
    mover->cur_y = current_figure->y;
    mover->StartMove();
    glass_state = GlassState::Gliding;
    glass_timer = 0;
    return true;
}

RFigure* RTetrisEngine::Ghost()
{
    return ghost_figure.get();
}

void RTetrisEngine::SetGhost(std::unique_ptr<RFigure> ghost)
{
    DropFigure(ghost_figure);
    ghost_figure = std::move(ghost);
    if (OEngine* sprites = screen ? screen->SpriteScreen() : nullptr)
        sprites->SortClipsByDepth();
}

void RTetrisEngine::RemoveGhost()
{
    DropFigure(ghost_figure);
}

void RTetrisEngine::NewGame()
{
    SetScore(0);
    SetLevel(1);
    SetElemCount(0);
    glass->Reset(screen->SpriteScreen());
    if (current_kind == GameKind::Pictris) {
        pictris_level_count = LevelCount(main_config, current_grid);
        LoadLevel(main_config, *glass, 0, current_grid);
        if (pictris_level_count <= 0)
            screen->ReportLevelError(current_grid, -1, "Levels not found");
        ChoosePictrisColor();
    }
    glass->Draw();
    glass_state = GlassState::NextFigure;
    glass_timer = 0;
    figure_fall_time = fft_start[static_cast<size_t>(CurrentParameterIndex())];
    current_elem_count = 0;
    prev_elem_count = 0;
    paused = false;
}

void RTetrisEngine::StopGame()
{
    FreeFigures();
    glass_state = GlassState::Stopped;
}

void RTetrisEngine::EndGame()
{
    StopGame();
    if (demo)
        NewGame();
}

void RTetrisEngine::FreeFigures()
{
    DropFigure(current_figure);
    DropFigure(next_figure);
    DropFigure(ghost_figure);
    DropFigure(landing_shadow);
    shadowed_cells = PieceCells{};
    // The thinker must not glide a figure that is gone.
    thinker->figure = nullptr;
}

void RTetrisEngine::UpdateLandingShadow()
{
    const bool moving = glass_state == GlassState::Entering || glass_state == GlassState::Falling ||
                        glass_state == GlassState::Dropping;
    if (!landing_shadow_on || IsPlacementKind(current_kind) || !moving || !current_figure || !glass) {
        DropFigure(landing_shadow);
        shadowed_cells = PieceCells{};
        return;
    }
    const PieceCells cells = CellsOf(*current_figure);
    if (cells == shadowed_cells && cells.count > 0)
        return;
    shadowed_cells = cells;
    auto landing = LandingCopy(*current_figure);
    if (!landing || CellsOf(*landing) == cells) {
        DropFigure(landing_shadow);
        return;
    }
    // A fall step leaves the landing place where it was: keep the sprites.
    if (landing_shadow && CellsOf(*landing_shadow) == CellsOf(*landing))
        return;
    landing->SetColor(kShadowColor);
    landing->CreateSprites(&glass->figure_clip);
    landing->Layout();
    DropFigure(landing_shadow);
    landing_shadow = std::move(landing);
    if (OEngine* sprites = screen->SpriteScreen())
        sprites->SortClipsByDepth();
}

void RTetrisEngine::Tick(int ms)
{
    controller->Tick(ms);
    StepState(ms);
    UpdateLandingShadow();
}

void RTetrisEngine::StepState(int ms)
{
    if (paused || glass_state == GlassState::Stopped)
        return;
    // A state that waits (a placement figure waiting for its click) leaves the timer run out; it
    // stays at 0 rather than running below, where a long wait would overflow it and a save would
    // hold a value that loads back as another.
    if (ms > 0)
        glass_timer = glass_timer > ms ? glass_timer - ms : 0;
    if (glass_timer > 0)
        return;
    switch (glass_state) {
    case GlassState::Stopped: break;
    case GlassState::NextFigure: NextFigureState(); break;
    case GlassState::Falling:
    case GlassState::Dropping: FallState(); break;
    case GlassState::Removing: RemoveLinesState(); break;
    case GlassState::Collapsing: CollapseStepState(); break;
    case GlassState::Entering:
        EnterState();
        if (demo && glass_state == GlassState::Falling)
            AutoPlace();
        break;
    case GlassState::Gliding: GlideState(); break;
    }
}

void RTetrisEngine::OnKeyDown(int key, int /*mods*/)
{
    if (!paused)
        controller->KeyDown(static_cast<unsigned>(key));
    UpdateLandingShadow();
}

void RTetrisEngine::OnKeyUp(int key, int /*mods*/)
{
    if (!paused)
        controller->KeyUp(static_cast<unsigned>(key));
}

void RTetrisEngine::OnMouseMove(int x, int y)
{
    if (!paused)
        controller->MouseMove(x, y);
}

void RTetrisEngine::OnMouseDown(int x, int y)
{
    if (!paused)
        controller->MouseDown(x, y);
}

void RTetrisEngine::ShowNext()
{
    if (!next_figure)
        return;
    RFigure& figure = *next_figure;
    rules->PreparePreview(&figure);
    figure.x = kPreviewX;
    figure.y = kPreviewY;
    figure.Layout();
    figure.x = kPreviewX + (kPreviewX - figure.left) + (kPreviewWidth - (figure.right - figure.left)) / 2;
    figure.y = kPreviewY + (kPreviewY - figure.top) + (kPreviewHeight - (figure.bottom - figure.top)) / 2;
    figure.Layout();
}

void RTetrisEngine::CollapseStepState()
{
    if (glass->CollapseStep())
        glass_state = GlassState::NextFigure;
    else
        glass_timer = collapse_time;
}

void RTetrisEngine::RemoveLinesState()
{
    glass->RemoveMarked();
    glass_state = GlassState::Collapsing;
    glass_timer = collapse_time;
}

void RTetrisEngine::NextFigureState()
{
    if (CheckPictrisLevel())
        return;
    const int found = glass->FindLines();
    if (found > 0) {
        PlaySound(GameSound::CellsVanish);
        glass->MarkLines();
        glass_state = GlassState::Removing;
        glass_timer = vanish_time;
        AddElements(found);
        return;
    }
    prev_elem_count = 0;
    if (found == -1) {
        // Colour cells still hang in the air: the removal step finds nothing and gravity runs.
        glass_state = GlassState::Removing;
        return;
    }
    // The first round of a game has no next figure yet, so it takes two.
    while (!current_figure) {
        current_figure = std::move(next_figure);
        next_figure = rules->NewFigure();
        if (!next_figure)
            break;
    }
    if (!current_figure) {
        EndGame();
        return;
    }
    ShowNext();
    current_figure->SetFlags(~static_cast<int>(RFigure::Small));
    if (rules->PlaceNewFigure()) {
        glass_state = GlassState::Entering;
        glass_timer = step_time;
        if (!demo)
            Save(&screen->AutosaveTree());
        return;
    }
    EndGame();
}

void RTetrisEngine::EnterState()
{
    RFigure& figure = *current_figure;
    if (figure.CanMoveDown()) {
        figure.MoveDown();
        figure.Layout();
        glass_timer = step_time;
        if (figure.min_row >= (demo ? kDemoEnterRow : kHiddenRows))
            glass_state = GlassState::Falling;
    } else {
        glass_state = GlassState::Falling;
        if (figure.max_row < kHiddenRows) {
            EndGame();
            return;
        }
    }
    if (glass_state == GlassState::Falling) {
        glass_timer = figure_fall_time;
        PlaySound(GameSound::PieceAppears);
    }
}

void RTetrisEngine::FallState()
{
    RFigure& figure = *current_figure;
    if (figure.CanMoveDown()) {
        figure.MoveDown();
        figure.Layout();
        glass_timer = glass_state == GlassState::Dropping ? step_time : figure_fall_time;
        return;
    }
    figure.Imprint();
    DropFigure(current_figure);
    thinker->figure = nullptr;
    glass->Draw();
    glass_state = GlassState::NextFigure;
    PlaySound(GameSound::PieceLands);
}

void RTetrisEngine::GlideState()
{
    if (thinker->Step())
        glass_timer = demo_step_time;
    else
        glass_state = GlassState::Dropping;
}

void RTetrisEngine::AutoPlace()
{
    glass->drawing_enabled = false;
    thinker->glass = glass.get();
    thinker->figure = current_figure.get();
    thinker->Begin();
    do {
        thinker->Evaluate();
        const int score = thinker->Score();
        // Only a strictly better score wins, so among equals the first candidate tried stays.
        if (score > thinker->best) {
            thinker->best = score;
            thinker->Remember();
        }
        thinker->Restore();
    } while (thinker->Next());
    glass->drawing_enabled = true;
    glass->Draw();
    thinker->StartMove();
    glass_state = GlassState::Gliding;
    glass_timer = step_time;
}

void RTetrisEngine::AddElements(int count)
{
    const size_t index = static_cast<size_t>(CurrentParameterIndex());
    const int64_t points = points_by_elem[index];
    SetElemCount(SaturatedInt(static_cast<int64_t>(elem_count) + count));
    int64_t bonus = points * prev_elem_count;
    int64_t score = current_score;
    for (int i = 0; i < count; ++i) {
        bonus += points;
        score = std::min<int64_t>(score + bonus, INT_MAX);
        SetScore(SaturatedInt(score));
    }
    prev_elem_count = std::min(prev_elem_count + count, kMaxSavedChain);
    if (current_kind == GameKind::Pictris)
        return;
    const int per_level = std::max(1, elems_by_level[index]);
    current_elem_count += count;
    while (current_elem_count >= per_level) {
        current_elem_count -= per_level;
        LevelUp();
    }
}

void RTetrisEngine::LevelUp()
{
    SetLevel(std::min(current_level + 1, kMaxSavedLevel));
    if (figure_fall_time > step_time) {
        const int delta = fft_delta[static_cast<size_t>(CurrentParameterIndex())];
        const int rate = 100000 / figure_fall_time + delta;
        // A rate of 0 (or less) would mean no fall at all; the fall time then stays as it is. Without a
        // step the division's rounding alone would slow the fall (1100 ms becomes 1111 ms): keep it too.
        if (rate > 0 && delta != 0)
            figure_fall_time = 100000 / rate;
    }
    PlaySound(GameSound::LevelUp);
}

void RTetrisEngine::ChoosePictrisColor()
{
    bool used[7] = {};
    for (uint8_t cell : glass->area) {
        const int color = cell & kCellColorMask;
        if (color >= 1 && color <= 6)
            used[color] = true;
    }
    bool any_free = false;
    for (int c = 1; c <= 6; ++c)
        any_free = any_free || !used[c];
    if (!any_free) {
        screen->ReportLevelError(current_grid, current_level - 1, "Too many colours in level");
        pictris_color = 1;
        return;
    }
    do
        pictris_color = Rand() % 6 + 1;
    while (used[pictris_color]);
}

bool RTetrisEngine::CheckPictrisLevel()
{
    if (current_kind != GameKind::Pictris)
        return false;
    for (uint8_t cell : glass->area)
        if (cell != 0 && cell != pictris_color)
            return false;
    LevelUp();
    if (pictris_level_count < current_level) {
        EndGame();
        return true;
    }
    FreeFigures();
    glass->Reset(screen->SpriteScreen());
    if (!LoadLevel(main_config, *glass, current_level - 1, current_grid))
        screen->ReportLevelError(current_grid, current_level - 1, "Error in level data");
    ChoosePictrisColor();
    glass->Draw();
    return true;
}

bool RTetrisEngine::Save(OConfig* tree)
{
    tree->SetInt("game.current_score", current_score);
    tree->SetInt("game.current_level", current_level);
    tree->SetInt("game.elem_count", elem_count);
    tree->SetInt("game.glass_state", static_cast<int>(glass_state));
    tree->SetInt("game.glass_timer", glass_timer);
    tree->SetInt("game.current_elem_count", current_elem_count);
    tree->SetInt("game.prev_elem_count", prev_elem_count);
    tree->SetInt("game.pictris_level_count", pictris_level_count);
    tree->SetInt("game.figure_fall_time", figure_fall_time);
    tree->SetInt("game.pictris_color", pictris_color);
    if (current_figure)
        current_figure->Save(*tree, "game.current_figure");
    tree->SetInt("game.current_figure_present", current_figure ? 1 : 0);
    if (next_figure)
        next_figure->Save(*tree, "game.next_figure");
    tree->SetInt("game.next_figure_present", next_figure ? 1 : 0);
    return glass->Save(tree, "game.glass");
}

namespace {

// A saved figure, or null when the keys describe no piece of this grid.
std::unique_ptr<RFigure> LoadFigure(OConfig* tree, RBaseTetris& rules, RGlass& glass, const char* prefix)
{
    std::unique_ptr<RFigure> figure = rules.NewFigure();
    if (!figure)
        return nullptr;
    figure->SetGlass(&glass);
    if (!figure->Load(*tree, prefix))
        return nullptr;
    return figure;
}

} // namespace

bool RTetrisEngine::Load(OConfig* tree)
{
    const size_t index = static_cast<size_t>(CurrentParameterIndex());
    SetScore(std::max(0, tree->GetInt("game.current_score", current_score)));
    SetLevel(std::clamp(tree->GetInt("game.current_level", current_level), 1, kMaxSavedLevel));
    SetElemCount(std::max(0, tree->GetInt("game.elem_count", elem_count)));
    const int state = tree->GetInt("game.glass_state", static_cast<int>(glass_state));
    glass_timer = std::clamp(tree->GetInt("game.glass_timer", glass_timer), 0, kMaxSavedTimer);
    // The level loop only ever leaves fewer than elems_by_level behind.
    const int per_level = std::max(1, elems_by_level[index]);
    current_elem_count = std::clamp(tree->GetInt("game.current_elem_count", current_elem_count), 0, per_level - 1);
    prev_elem_count = std::clamp(tree->GetInt("game.prev_elem_count", prev_elem_count), 0, kMaxSavedChain);
    pictris_level_count = std::max(0, tree->GetInt("game.pictris_level_count", pictris_level_count));
    figure_fall_time = std::clamp(tree->GetInt("game.figure_fall_time", figure_fall_time), 1, kMaxFallTime);
    // Pictris pieces take this colour. 0 is only the value before the first picture: its pieces
    // would be empty cells, which vanish as they land and which no save can hold.
    const int color = tree->GetInt("game.pictris_color", pictris_color);
    const int lowest_color = current_kind == GameKind::Pictris ? 1 : 0;
    if (color >= lowest_color && color <= 6)
        pictris_color = color;

    FreeFigures();
    if (tree->GetInt("game.current_figure_present", 0) != 0) {
        current_figure = LoadFigure(tree, *rules, *glass, "game.current_figure");
        if (current_figure) {
            current_figure->CreateSprites(&glass->figure_clip);
            current_figure->Layout();
        }
    }
    if (tree->GetInt("game.next_figure_present", 0) != 0) {
        next_figure = LoadFigure(tree, *rules, *glass, "game.next_figure");
        ShowNext();
    }

    // A state number from a damaged file, or a state that needs a figure the file did not give,
    // goes on with the next figure. A glide is not resumable (the thinker's plan is not saved):
    // the figure falls from where it is.
    GlassState loaded = GlassState::NextFigure;
    if (state >= static_cast<int>(GlassState::Stopped) && state <= static_cast<int>(GlassState::Gliding))
        loaded = static_cast<GlassState>(state);
    switch (loaded) {
    case GlassState::Gliding: loaded = current_figure ? GlassState::Falling : GlassState::NextFigure; break;
    case GlassState::Falling:
    case GlassState::Dropping:
    case GlassState::Entering:
        if (!current_figure)
            loaded = GlassState::NextFigure;
        break;
    case GlassState::Stopped:
    case GlassState::NextFigure:
    case GlassState::Removing:
    case GlassState::Collapsing: break;
    }
    glass_state = loaded;

    const bool result = glass->Load(tree, "game.glass");
    glass->Draw();
    if (OEngine* sprites = screen->SpriteScreen())
        sprites->SortClipsByDepth();
    return result;
}
