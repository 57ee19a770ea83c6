// The game screen driven headless: timers, the game rack, restarts, pause, dragging, focus, exit and
// the demo.
#include "GameScreenKit.h"
#include "control/KeyBindings.h"
#include "ui/HeldKeys.h"

#include <algorithm>

class GameScreen : public GameScreenTest {
protected:
    // A first run: the game starts when the start-up slide ends.
    AMyGame& Playing()
    {
        AMyGame& game = BuildScreen();
        Settle();
        return game;
    }

    bool RunUntil(GlassState state, int limit = 5000)
    {
        for (int i = 0; i < limit; ++i) {
            if (screen->engine && screen->engine->glass_state == state)
                return true;
            Run(1);
        }
        return false;
    }
};

TEST_F(GameScreen, StartsWithTheCurrentGameButtonInTheSlot)
{
    AMyGame& game = Playing();
    ASSERT_NE(game.engine, nullptr);
    EXPECT_EQ(current_kind, GameKind::Tetris);
    OClipButton* button = game.GameButton(0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->visible);
    // Slot bottom s = 10 + slot height; the button rests at s - 2h + 5.
    EXPECT_EQ(button->y, 10 + kSlotHeight - 2 * kGameButtonHeight + 5);
    EXPECT_EQ(game.GameButton(1)->y, AGameWnd::RackY(1));
    EXPECT_EQ(active_screen, &game);
}

TEST_F(GameScreen, ALongTickReachesTheEngineWholeButTheScreenTimersAtTenMilliseconds)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    game.engine->glass_timer = 1000;
    ASSERT_NE(game.logo, nullptr);
    game.logo->SetFrame(2);
    game.logo_timer = 0;
    game.Tick(35);
    EXPECT_EQ(game.engine->glass_timer, 965);
    EXPECT_EQ(game.logo_timer, 10);
    // 700 ms of screen time are 70 ticks whatever their length; the 71st brings the logo back.
    game.engine->glass_timer = 100000;
    Run(69, 35);
    EXPECT_EQ(game.logo->frame, 2);
    Run(1, 35);
    EXPECT_EQ(game.logo->frame, 0);

    // "PAUSE" blinks every 600 counted milliseconds; "Press any key" stays.
    Key(key_code::kEscape);
    ASSERT_TRUE(game.paused);
    ASSERT_NE(game.pause_labels[0], nullptr);
    Run(60, 35);
    EXPECT_TRUE(game.pause_labels[0]->visible);
    Run(1, 35);
    EXPECT_FALSE(game.pause_labels[0]->visible);
    EXPECT_TRUE(game.pause_labels[1]->visible);
    EXPECT_FALSE(game.IsStill()) << "still blinking";
    // After three seconds "PAUSE" stays shown, and the paused screen rests: the frame loop may sleep.
    Run(240, 35);
    EXPECT_TRUE(game.pause_labels[0]->visible);
    EXPECT_TRUE(game.pause_labels[1]->visible);
    EXPECT_TRUE(game.IsStill());
    Run(100, 35);
    EXPECT_TRUE(game.pause_labels[0]->visible);
    // A new pause blinks again.
    Key('A');
    EXPECT_FALSE(game.IsStill());
    Key(key_code::kEscape);
    Run(61, 35);
    EXPECT_FALSE(game.pause_labels[0]->visible);
}

TEST_F(GameScreen, GameButtonsAreIgnoredForTheCurrentGameAndDuringASlide)
{
    AMyGame& game = Playing();
    ClickClip(game.GameButton(0));
    EXPECT_EQ(game.phase, ScreenPhase::Playing);
    EXPECT_FALSE(game.Busy());

    ClickClip(game.GameButton(3));
    EXPECT_EQ(game.phase, ScreenPhase::SlidingOut);
    EXPECT_EQ(game.selected_game, 3);
    Run(5);
    ClickClip(game.GameButton(5));
    EXPECT_EQ(game.selected_game, 3);
    Settle();
    EXPECT_EQ(game.game_kind, 3);
    EXPECT_EQ(current_kind, GameKind::Pentix);
    EXPECT_EQ(current_grid, GridKind::Square);
    EXPECT_EQ(game.GameButton(0)->y, AGameWnd::RackY(0));
    EXPECT_TRUE(game.GameButton(0)->visible);
    EXPECT_EQ(game.GameButton(3)->y, 10 + kSlotHeight - 2 * kGameButtonHeight + 5);
    EXPECT_EQ(restart_confirm.opened, 0);
}

TEST_F(GameScreen, ASignChangedDuringASlideFinishesWithIt)
{
    // The options panel can close while a game button slides: both animations end, the engine is
    // held until the last one has, and the new game starts at the new difficulty.
    AMyGame& game = Playing();
    ClickClip(game.GameButton(4));
    ASSERT_EQ(game.phase, ScreenPhase::SlidingOut);
    ClickClip(game.options_button);
    options.chosen_level = 1;
    options.Close(0);
    EXPECT_EQ(game.phase, ScreenPhase::SlidingOut);
    EXPECT_TRUE(game.difficulty_sign->IsMoving());
    Settle();
    EXPECT_EQ(game.phase, ScreenPhase::Playing);
    EXPECT_EQ(game.game_kind, 4);
    EXPECT_EQ(game.difficulty_sign->y, 466);
    EXPECT_EQ(game.difficulty_sign->frame, 1);
    EXPECT_EQ(current_difficulty, Difficulty::Expert);
}

TEST_F(GameScreen, SwitchingGamesAsksOnlyFromAScoreOfOneHundred)
{
    AMyGame& game = Playing();
    game.score = 100;
    ClickClip(game.GameButton(7));
    EXPECT_EQ(restart_confirm.opened, 1);
    EXPECT_EQ(active_screen, &restart_confirm);
    EXPECT_EQ(game.phase, ScreenPhase::Playing);
    restart_confirm.Close(0);
    EXPECT_EQ(game.game_kind, 7);
    Settle();
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(current_kind, GameKind::Columns);
    EXPECT_EQ(current_grid, GridKind::Hexagon);
    // The slot shows the new game's button although nothing slid.
    EXPECT_EQ(game.GameButton(7)->y, 10 + kSlotHeight - 2 * kGameButtonHeight + 5);
    EXPECT_EQ(game.GameButton(0)->y, AGameWnd::RackY(0));

    game.score = 99;
    ClickClip(game.GameButton(2));
    EXPECT_EQ(restart_confirm.opened, 1);
    EXPECT_EQ(game.phase, ScreenPhase::SlidingOut);
    Settle();
    EXPECT_EQ(game.game_kind, 2);
    EXPECT_EQ(game.score, 0);
}

TEST_F(GameScreen, TheCountIsCaptionedWithWhatTheKindCounts)
{
    AMyGame& game = Playing();
    ASSERT_NE(game.count_caption, nullptr);
    // Frame 0 says lines, frame 1 cells: colour boards count the cells they remove.
    const struct {
        int game_number;
        int frame;
    } cases[] = {{GameNumber(GameKind::Columns, GridKind::Hexagon), 1},
                 {GameNumber(GameKind::Mosaic, GridKind::Hexagon), 0},
                 {GameNumber(GameKind::ColorMosaic, GridKind::Square), 1},
                 // Last: the fixture has no pictures, which the screen reports.
                 {GameNumber(GameKind::Pictris, GridKind::Triangle), 0}};
    EXPECT_EQ(game.count_caption->frame, 0) << "tetris counts lines";
    for (const auto& c : cases) {
        ClickClip(game.GameButton(c.game_number));
        Settle();
        ASSERT_EQ(game.game_kind, c.game_number);
        EXPECT_EQ(game.count_caption->frame, c.frame) << "game " << c.game_number;
    }
}

TEST_F(GameScreen, ADeclinedSwitchDoesNotComeBackWithTheNextRestart)
{
    AMyGame& game = Playing();
    game.score = 500;
    ClickClip(game.GameButton(4));
    restart_confirm.Close(1);
    EXPECT_EQ(game.game_kind, 0);
    ClickClip(game.restart_button);
    EXPECT_EQ(restart_confirm.opened, 2);
    restart_confirm.Close(0);
    Settle();
    EXPECT_EQ(game.game_kind, 0);
    EXPECT_EQ(game.score, 0);
}

TEST_F(GameScreen, RestartStartsAtOnceWithoutScoreAndAsksWithOne)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    game.score = 0;
    ClickClip(game.restart_button);
    EXPECT_EQ(restart_confirm.opened, 0);
    EXPECT_TRUE(game.restart_requested);
    Run(1);
    EXPECT_FALSE(game.restart_requested);
    EXPECT_EQ(game.engine->glass_state, GlassState::NextFigure);

    game.score = 1;
    ClickClip(game.restart_button);
    EXPECT_EQ(restart_confirm.opened, 1);
    EXPECT_FALSE(game.restart_requested);
    restart_confirm.Close(1);
    EXPECT_FALSE(game.restart_requested);
    EXPECT_EQ(game.score, 1);
}

TEST_F(GameScreen, EscapePausesAndAKeyOrClickResumesButTheDragStripDoesNot)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    Key(key_code::kEscape);
    EXPECT_TRUE(game.paused);
    EXPECT_TRUE(game.engine->paused);
    ASSERT_NE(game.pause_labels[0], nullptr);
    Key(key_code::kEscape); // Escape while paused leaves it paused
    EXPECT_TRUE(game.paused);
    const int timer = game.engine->glass_timer;
    Run(10);
    EXPECT_EQ(game.engine->glass_timer, timer);

    // A press in the top 10 pixels grabs the window; moving the mouse drags it; no resume.
    platform.cursor_x = 300;
    platform.cursor_y = 5;
    game.MouseDown(300, 5);
    EXPECT_TRUE(game.dragging);
    EXPECT_TRUE(game.paused);
    platform.cursor_x = 340;
    platform.cursor_y = 25;
    Run(1);
    EXPECT_EQ(host.window_x, 112 + 40);
    EXPECT_EQ(host.window_y, 84 + 20);
    game.MouseUp(340, 25);
    EXPECT_FALSE(game.dragging);
    EXPECT_TRUE(game.paused);

    Click(400, 400);
    EXPECT_FALSE(game.paused);
    EXPECT_FALSE(game.engine->paused);
    EXPECT_EQ(game.pause_labels[0], nullptr);

    Key(key_code::kPause);
    EXPECT_TRUE(game.paused);
    Key(key_code::kLeft);
    EXPECT_FALSE(game.paused);
}

TEST_F(GameScreen, PAndThePauseKeySwitchPauseOnAndOff)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    for (int key : {int{'P'}, key_code::kPause}) {
        SCOPED_TRACE(key);
        Key(key);
        EXPECT_TRUE(game.paused);
        EXPECT_TRUE(game.engine->paused);
        EXPECT_NE(game.pause_labels[0], nullptr);
        const int timer = game.engine->glass_timer;
        Run(10);
        EXPECT_EQ(game.engine->glass_timer, timer);
        Key(key);
        EXPECT_FALSE(game.paused);
        EXPECT_FALSE(game.engine->paused);
        EXPECT_EQ(game.pause_labels[0], nullptr);
        Run(1);
        EXPECT_LT(game.engine->glass_timer, timer);
    }
    // Either one ends a pause that Escape began, and Escape still pauses whatever came before.
    Key(key_code::kEscape);
    Key('P');
    EXPECT_FALSE(game.paused);
    Key(key_code::kPause);
    Key(key_code::kEscape);
    EXPECT_TRUE(game.paused);
}

// The window notes each key before the screen sees it: a held key's repeats are the same press.
TEST_F(GameScreen, AHeldPOrMSwitchesOnceNotWithEachRepeat)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    const auto press = [&](int key, int repeats) {
        NoteKeyDown(key);
        Key(key);
        for (int i = 0; i < repeats; ++i) {
            NoteKeyDown(key);
            Key(key);
        }
        NoteKeyUp(key);
    };
    for (int repeats : {1, 2, 5}) {
        SCOPED_TRACE(repeats);
        press('P', repeats);
        EXPECT_TRUE(game.paused);
        press('P', repeats);
        EXPECT_FALSE(game.paused);
        press('M', repeats);
        EXPECT_FALSE(game.sound_on);
        press('M', repeats);
        EXPECT_TRUE(game.sound_on);
    }
    ReleaseAllKeys();
}

TEST_F(GameScreen, MSwitchesTheSoundWithASignWhileMutedAndNeitherMovesNorResumes)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    ASSERT_TRUE(game.sound_on);
    EXPECT_EQ(game.mute_sign, nullptr);
    const int piece_x = game.engine->current_figure->x;
    Key('M');
    EXPECT_FALSE(game.sound_on);
    EXPECT_FALSE(interface_sound.enabled);
    ASSERT_NE(game.mute_sign, nullptr);
    EXPECT_TRUE(std::any_of(game.clips.begin(), game.clips.end(), [&game](const auto& clip) {
        return clip.get() == game.mute_sign;
    })) << "the sign is on the screen";
    Run(1);
    EXPECT_FALSE(game.game_sound.enabled);
    EXPECT_EQ(game.engine->current_figure->x, piece_x);

    // A paused game stays paused; the sign goes with the sound coming back.
    Key('P');
    Key('M');
    EXPECT_TRUE(game.paused);
    EXPECT_TRUE(game.sound_on);
    EXPECT_TRUE(interface_sound.enabled);
    EXPECT_EQ(game.mute_sign, nullptr);
    Run(1);
    EXPECT_TRUE(game.game_sound.enabled);

    // The Sound box turned off in the options shows the sign too, and the setting is saved.
    Key('P');
    ClickClip(game.options_button);
    options.chosen_sound = false;
    options.Close(0);
    Run(1);
    EXPECT_NE(game.mute_sign, nullptr);
    ASSERT_TRUE(game.SaveSettings());
    EXPECT_EQ(ReadSettingsTree(settings_path).GetInt("Game.Options.Sound", -1), 0);
}

TEST_F(GameScreen, AChosenPauseKeyTakesOverFromPAndThePauseKeyStays)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    ASSERT_TRUE(key_bindings.Bind(PlayerAction::Pause, 'Q'));
    Key('P');
    EXPECT_FALSE(game.paused);
    Key('Q');
    EXPECT_TRUE(game.paused);
    Key('Q');
    EXPECT_FALSE(game.paused);
    Key(key_code::kPause);
    EXPECT_TRUE(game.paused);
}

TEST_F(GameScreen, WhilePausedACoverHidesTheCellsAndThePieceButNotThePauseLabels)
{
    AMyGame& game = Playing();
    for (int piece = 0; piece < 2; ++piece) {
        ASSERT_TRUE(RunUntil(GlassState::Falling));
        Key(key_code::kSpace);
        ASSERT_TRUE(RunUntil(GlassState::NextFigure));
    }
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    EXPECT_EQ(game.board_cover, nullptr);
    Key('P');
    const OClip* cover = game.board_cover;
    ASSERT_NE(cover, nullptr);
    const OClip* backdrop = BackgroundClip(BackgroundClipId::MiddleBackdrop);
    EXPECT_EQ(cover->x, 240);
    EXPECT_EQ(cover->y, 0);
    EXPECT_EQ(cover->width, backdrop->width);
    EXPECT_EQ(cover->height, backdrop->height);
    EXPECT_TRUE(cover->visible);
    // In front of every cell, figure and shadow in the well (depth 2 to 3), and of nothing between
    // them and it; behind the pause labels.
    int behind = 0;
    for (const auto& clip : game.clips) {
        if (clip.get() == cover || clip->x < 240 || clip->x >= 240 + cover->width || clip->z < cover->z)
            continue;
        EXPECT_GE(clip->z, 2);
        ++behind;
    }
    EXPECT_GT(behind, 8);
    for (const OClip* label : game.pause_labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_LT(label->z, cover->z);
    }

    Key(key_code::kLeft);
    EXPECT_EQ(game.board_cover, nullptr);
    for (const auto& clip : game.clips)
        EXPECT_NE(clip.get(), cover);
    // Losing the focus pauses behind the same cover.
    platform.foreground = false;
    Run(1);
    EXPECT_NE(game.board_cover, nullptr);
    platform.foreground = true;
}

TEST_F(GameScreen, LosingTheFocusPausesPlayButNotADemo)
{
    AMyGame& game = Playing();
    platform.foreground = false;
    Run(1);
    EXPECT_TRUE(game.paused);
    platform.foreground = true;
    Key(key_code::kLeft);
    EXPECT_FALSE(game.paused);

    ClickClip(game.demo_button);
    ASSERT_TRUE(game.demo);
    platform.foreground = false;
    Run(50);
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(game.demo);
}

TEST_F(GameScreen, ExitAlwaysAsksFirst)
{
    AMyGame& game = Playing();
    // With autosave on or off, in a demo or not: the question says what becomes of the game.
    const struct {
        bool autosave;
        bool demo;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    int asked = 0;
    for (const auto& each : cases) {
        game.autosave = each.autosave;
        game.demo = each.demo;
        game.ButtonClicked(game.exit_button); // a click would end the demo first
        EXPECT_FALSE(host.closed);
        EXPECT_EQ(exit_confirm.opened, ++asked);
        exit_confirm.Close(0);
    }
    game.demo = false;
    // Without a question to ask, the window closes.
    exit_dialog = nullptr;
    ClickClip(game.exit_button);
    EXPECT_TRUE(host.closed);
}

TEST_F(GameScreen, TheDemoGivesBackTheOptionsAndTheGameBeforeIt)
{
    AMyGame& game = Playing();
    // Play a few pieces so the game has a board worth keeping.
    for (int piece = 0; piece < 4; ++piece) {
        ASSERT_TRUE(RunUntil(GlassState::Falling));
        Key(key_code::kSpace);
        ASSERT_TRUE(RunUntil(GlassState::NextFigure));
    }
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    game.game_speed = 1;
    game.level = 1;
    game.engine->SyncOptions();
    // The snapshot of the figure in play, with a score worth keeping.
    game.engine->Load(&game.autosave_tree);
    game.engine->SetScore(250);
    game.engine->Save(&game.autosave_tree);
    OConfig before;
    game.engine->Save(&before);
    const std::string expected = before.ToText();

    ClickClip(game.demo_button);
    ASSERT_TRUE(game.demo);
    ASSERT_NE(game.demo_labels[0], nullptr);
    Run(3000);
    EXPECT_TRUE(game.demo);
    game.score = 7; // the demo keeps its own score

    Key(key_code::kLeft);
    EXPECT_FALSE(game.demo);
    EXPECT_EQ(game.demo_labels[0], nullptr);
    EXPECT_EQ(game.game_speed, 1);
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.game_kind, 0);
    EXPECT_EQ(game.score, 250);
    OConfig after;
    game.engine->Save(&after);
    EXPECT_EQ(after.ToText(), expected);
    EXPECT_FALSE(game.engine->demo);
}

TEST_F(GameScreen, OptionsPanelChangesTakeEffectWithoutARestart)
{
    AMyGame& game = Playing();
    ASSERT_TRUE(RunUntil(GlassState::Falling));
    game.engine->SetScore(40);
    ClickClip(game.options_button);
    EXPECT_EQ(options.opened, 1);
    options.chosen_level = 2;
    options.chosen_sound = false;
    options.chosen_autosave = false;
    options.chosen_speed = 5;
    options.Close(0);
    EXPECT_EQ(game.level, 2);
    EXPECT_FALSE(game.sound_on);
    EXPECT_FALSE(game.autosave);
    EXPECT_EQ(game.game_speed, 5);
    EXPECT_EQ(game.phase, ScreenPhase::SignLowering);
    EXPECT_EQ(current_difficulty, Difficulty::Master);
    Settle();
    EXPECT_EQ(game.phase, ScreenPhase::Playing);
    EXPECT_EQ(game.difficulty_sign->y, 466);
    EXPECT_EQ(game.difficulty_sign->frame, 2);
    EXPECT_EQ(game.score, 40);

    // A cancelled panel changes nothing.
    ClickClip(game.options_button);
    options.chosen_speed = 0;
    options.Close(1);
    EXPECT_EQ(game.game_speed, 5);
}

TEST_F(GameScreen, GameOverOpensThePanelAndTheNextGameFollowsItsClosing)
{
    AMyGame& game = Playing();
    // Fill the well by dropping every piece at once.
    for (int i = 0; i < 100000 && game.engine->glass_state != GlassState::Stopped && active_screen == &game; ++i) {
        if (game.engine->glass_state == GlassState::Falling)
            Key(key_code::kSpace);
        Run(1);
    }
    EXPECT_EQ(game_over.opened, 1);
    EXPECT_EQ(active_screen, &game_over);
    game.restart_requested = true; // what the panel does when it opens
    game.ButtonClicked(game.restart_button);
    game_over.Close(0);
    Run(2);
    EXPECT_NE(game.engine->glass_state, GlassState::Stopped);
    EXPECT_EQ(game.score, 0);
}

// A broken picture level is reported once for the whole run: neither the next games nor a new
// engine (another game and back) show its box again.
TEST_F(GameScreen, ABrokenPictureLevelIsReportedOncePerRun)
{
    AMyGame& game = Playing();
    // After the build, which reads the parameter file into main_config.
    main_config.SetInt("SquareLevelCount", 3);
    main_config.values["SquareLevel0"] = "{[R]}"; // wrong size: the board starts empty, so it is cleared
    main_config.values["SquareLevel1"] = "{[garbage][??]}";
    main_config.values["SquareLevel2"] = "not a grid";
    platform.message_boxes.clear();
    auto play = [&](GameKind kind, GridKind grid, int games) {
        for (int g = 0; g < games; ++g) {
            game.game_kind = GameNumber(kind, grid);
            game.NewGame();
            if (kind != GameKind::Pictris)
                continue;
            // Every picture counts as cleared at once: the game runs through all its levels.
            for (int i = 0; i < 100 && game.engine->glass_state != GlassState::Stopped; ++i)
                game.engine->Tick(10);
            EXPECT_EQ(game.engine->glass_state, GlassState::Stopped);
        }
    };
    auto boxes = [&] {
        std::vector<std::string> texts;
        for (const HeadlessPlatform::MessageBox& box : platform.message_boxes)
            texts.push_back(box.text);
        return texts;
    };
    const std::vector<std::string> two_levels = {"Error in level data", "Error in level data"};
    play(GameKind::Pictris, GridKind::Square, 5);
    EXPECT_EQ(boxes(), two_levels);
    play(GameKind::Tetris, GridKind::Square, 1);
    play(GameKind::Pictris, GridKind::Square, 3);
    EXPECT_EQ(boxes(), two_levels);

    // A grid without any level says so once.
    play(GameKind::Pictris, GridKind::Hexagon, 3);
    play(GameKind::Pictris, GridKind::Triangle, 1);
    play(GameKind::Pictris, GridKind::Hexagon, 2);
    std::vector<std::string> expected = two_levels;
    expected.insert(expected.end(), {"Levels not found", "Levels not found"});
    EXPECT_EQ(boxes(), expected);
}
