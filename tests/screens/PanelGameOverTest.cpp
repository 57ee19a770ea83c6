// The game-over panel: who gets a place, the name field, the recorded line and the panels after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "PanelKit.h"
#include "data/TScoresTable.h"
#include "screens/ADiscardScoreWnd.h"
#include "screens/ScoreCategory.h"
#include "ui/AClipText.h"
#include "ui/HeldKeys.h"
#include "ui/OClipEdit.h"
#include "ui/ScreenSlots.h"

namespace {

// Day-month-years since 1900 of this century, such as "14-12-125".
bool IsEntryDate(const std::string& text)
{
    int day = 0, month = 0, year = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%n", &day, &month, &year, &used) != 3)
        return false;
    return used == static_cast<int>(text.size()) && day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 100 &&
           year <= 199;
}

void AddRecords(TScoresTable& table, const std::string& category, std::initializer_list<int> scores)
{
    for (int score : scores)
        table.AddLine("1-1-100\tSomeone\t" + category + "\t" + std::to_string(score));
}

TEST(ScoreQualifies, PlaceAmongTheBestOfTheCategory)
{
    TScoresTable empty;
    EXPECT_FALSE(ScoreQualifies(empty, "0", 0));
    EXPECT_TRUE(ScoreQualifies(empty, "0", 1));

    TScoresTable fillers;
    FillCategory(fillers, "401");
    EXPECT_EQ(fillers.records.size(), 11u);
    EXPECT_FALSE(ScoreQualifies(fillers, "401", 0));
    EXPECT_TRUE(ScoreQualifies(fillers, "401", 1));

    // Ten better results and an eleventh best of 500, with fillers below them.
    TScoresTable full;
    FillCategory(full, "401");
    AddRecords(full, "401", {900, 800, 800, 700, 650, 640, 630, 620, 610, 600, 500});
    AddRecords(full, "402", {1, 2, 3}); // another difficulty does not count
    EXPECT_TRUE(ScoreQualifies(full, "401", 500));
    EXPECT_FALSE(ScoreQualifies(full, "401", 499));
    EXPECT_FALSE(ScoreQualifies(full, "40", 0));

    // A category with room left takes any score from 1, even when other games hold only better ones.
    TScoresTable others;
    AddRecords(others, "0", {1000, 2000});
    AddRecords(others, "100", {5000});
    EXPECT_TRUE(ScoreQualifies(others, "100", 300));
    EXPECT_FALSE(ScoreQualifies(others, "100", 0));
}

TEST(GameOverLine, DateNameCategoryAndPaddedScore)
{
    EXPECT_EQ(AGameOverWnd::EntryLine("14-12-102", "Ann", ScoreCategory(4, 1), 1234), "14-12-102\tAnn\t401\t   1234");
    EXPECT_EQ(ScoreCategory(17, 2), "1702");
    EXPECT_EQ(ScoreCategory(0, 1), "1");
    EXPECT_TRUE(IsEntryDate(AGameOverWnd::TodayText())) << AGameOverWnd::TodayText();
    EXPECT_FALSE(IsEntryDate("14-12-02"));
}

TEST(GameOverLine, RecordedNameIsTrimmedCleanAndNeverEmpty)
{
    const struct {
        const char* typed;
        const char* recorded;
    } cases[] = {
        {"ABC            ", "ABC"}, // a held drop key's spaces after the name
        {"   Ann Lee  ", "Ann Lee"}, {"A\tB", "A B"},         {"", "Anonymous"},
        {"      ", "Anonymous"},     {" \t\n ", "Anonymous"}, {"Bartholomew Longname", "Bartholomew Lon"},
        {"              X  ", "X"}, // cut at fifteen first, then trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(AGameOverWnd::RecordedName(c.typed), c.recorded) << '"' << c.typed << '"';
}

TEST(GameNames, EveryTableHasItsOwnName)
{
    EXPECT_EQ(GameAndDifficulty(0, 0), "Tetris, square grid, Novice");
    EXPECT_EQ(GameAndDifficulty(10, 1), "Dizarizo, hexagon grid, Expert");
    EXPECT_EQ(GameAndDifficulty(17, 2), "Doviz, triangle grid, Master");
    EXPECT_EQ(GameName(-1), GameName(17)) << "wrapped as the catalogue wraps a damaged game number";
    EXPECT_EQ(GameAndDifficulty(4, 7), "Pentix, hexagon grid") << "an unknown difficulty is left out";
    std::set<std::string> names;
    for (int game = 0; game < 18; ++game)
        for (int level = 0; level < 3; ++level)
            names.insert(GameAndDifficulty(game, level));
    EXPECT_EQ(names.size(), 54u);
}

class GameOver : public PanelTest {
protected:
    // Ends the game with a score in game 4 at level 1 and opens the panel as the game screen does.
    void EndGame(int score)
    {
        game->game_kind = 4;
        game->level = 1;
        game->engine->StopGame(); // the board is full
        game->score = score;
        std::filesystem::remove(game->settings_file);
        game->ShowPanel(1);
        ASSERT_EQ(active_screen, game_over.get());
        if (settle)
            Run(AGameOverWnd::kSettleTime / 10);
    }
    // A key as the main window hands it on: noted as held, then given to the screen with the
    // character it types (0: none).
    void Press(int key, int character)
    {
        NoteKeyDown(key);
        active_screen->KeyDown(key, 0);
        if (character != 0)
            active_screen->CharTyped(character, 0);
    }
    void TearDown() override
    {
        ReleaseAllKeys();
        PanelTest::TearDown();
    }
    bool settle = true; // wait out the panel's first moments after opening
};

TEST_F(GameOver, ZeroNeverQualifiesAndOkStartsANewGame)
{
    EndGame(0);
    EXPECT_TRUE(game_screen->restart_requested);
    EXPECT_TRUE(std::filesystem::exists(game->settings_file)) << "saved when the panel opens";
    EXPECT_EQ(game_over->name_field, nullptr);
    EXPECT_EQ(game_over->name_caption, nullptr);
    EXPECT_EQ(game_over->caption->y, 204);
    EXPECT_EQ(game_over->score_box->y, 310);
    EXPECT_EQ(game_over->score_display->y, 315);
    Shot("game_over_plain");

    const size_t records = game->scores.records.size();
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(game->scores.records.size(), records);
    Settle();
    EXPECT_FALSE(game_screen->restart_requested) << "the new game has started";
    EXPECT_EQ(game->score, 0);
}

TEST_F(GameOver, QualifyingScoreIsRecordedAndShownInTheTopTen)
{
    game->player_name = "   ";
    EndGame(1234);
    ASSERT_NE(game_over->name_field, nullptr);
    EXPECT_NE(game_over->name_caption, nullptr);
    EXPECT_EQ(game_over->name_field->text, "Anonymous");
    EXPECT_EQ(game->player_name, "Anonymous");
    EXPECT_TRUE(game_over->name_field->focused);
    EXPECT_EQ(game_over->caption->y, 184);
    EXPECT_EQ(game_over->score_box->y, 245);
    EXPECT_EQ(game_over->name_field->y, 345);
    EXPECT_EQ(game_over->name_field->max_length, 15);
    Shot("game_over_qualifying");

    // The offered name is selected: a long name typed replaces it, and the field stops at fifteen.
    EXPECT_TRUE(game_over->name_field->selected);
    EXPECT_EQ(game_over->name_field->caret, 9) << "the caret waits after the name";
    Type("Bartholomew Longname");
    EXPECT_EQ(game_over->name_field->text, "Bartholomew Lon");
    Shot("game_over_typed");

    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, top_ten.get());
    EXPECT_EQ(top_ten->previous, game_over.get()) << "the game-over panel waits beneath";
    EXPECT_EQ(game_over->name_field, nullptr);
    EXPECT_EQ(game->player_name, "Bartholomew Lon");

    // The entry: first in its category, with the date of today and the score padded to seven places.
    const auto best = game->scores.records.rbegin();
    EXPECT_EQ(best->first, 1234);
    EXPECT_EQ(best->second.name, "Bartholomew Lon");
    EXPECT_EQ(best->second.category, "401");
    EXPECT_TRUE(IsEntryDate(best->second.date)) << best->second.date;
    const TScoresTable saved = SavedScores();
    ASSERT_FALSE(saved.records.empty());
    EXPECT_EQ(saved.records.rbegin()->second.name, "Bartholomew Lon");
    EXPECT_EQ(saved.records.rbegin()->first, 1234);
    Shot("top_ten_after_entry");

    // Closing the top ten closes the game-over panel with it, and a new game starts.
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_TRUE(game_screen->restart_requested);
}

TEST_F(GameOver, NameCutAtFifteenAndControlCharactersKeptOutOfTheLine)
{
    game->player_name = "Tab\there";
    EndGame(50);
    ASSERT_NE(game_over->name_field, nullptr);
    EXPECT_EQ(game_over->name_field->text, "Tab\there");
    game_over->name_field->text = "A\tname of twenty ch";
    Key(key_code::kEnter);
    const auto best = game->scores.records.rbegin();
    EXPECT_EQ(best->second.name, "A name of twent");
    EXPECT_EQ(best->second.category, "401");
    EXPECT_EQ(best->first, 50);
    Key(key_code::kEnter);

    // An emptied field records "Anonymous".
    EndGame(60);
    game_over->name_field->text.clear();
    Key(key_code::kEnter);
    EXPECT_EQ(game->scores.records.rbegin()->second.name, "Anonymous");
    EXPECT_EQ(game->player_name, "Anonymous");
}

TEST_F(GameOver, EscapeAsksFirstThenRecordsNothingButTheSettingsWereSaved)
{
    EndGame(700);
    ASSERT_NE(game_over->name_field, nullptr);
    ASSERT_NE(game_over->game_line, nullptr);
    EXPECT_GT(game_over->game_line->y, game_over->upper_rule->y) << "under the title's rule";
    EXPECT_LT(game_over->game_line->y + game_over->game_line->height, game_over->caption->y);
    const size_t records = game->scores.records.size();
    Type("Zed");

    // Escape asks; No goes back to the panel with the name as typed.
    Key(key_code::kEscape);
    ASSERT_EQ(active_screen, game_over->discard_question.get());
    EXPECT_EQ(game_over->discard_question->game_text, "Pentix, hexagon grid, Expert");
    Shot("game_over_discard_question");
    Key(key_code::kEscape);
    ASSERT_EQ(active_screen, game_over.get());
    ASSERT_NE(game_over->name_field, nullptr);
    EXPECT_EQ(game_over->name_field->text, "Zed");
    EXPECT_TRUE(game_over->name_field->focused);
    EXPECT_EQ(game->scores.records.size(), records);

    // Yes throws the score away.
    Key(key_code::kEscape);
    ASSERT_EQ(active_screen, game_over->discard_question.get());
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(game->scores.records.size(), records);
    EXPECT_EQ(game_over->name_field, nullptr);
    EXPECT_TRUE(game_screen->restart_requested);
    EXPECT_TRUE(std::filesystem::exists(game->settings_file));

    // The next game over without a place shows no field.
    FillCategory(game->scores, "401");
    AddRecords(game->scores, "401", {900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900});
    Settle();
    EndGame(10);
    EXPECT_EQ(game_over->name_field, nullptr);
    EXPECT_EQ(game_over->score_box->y, 310);
    Click(*game_over, game_over->ok_button);
    EXPECT_EQ(active_screen, game.get());

    // Without a place Escape has nothing to lose and closes at once.
    Settle();
    EndGame(10);
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
}

TEST_F(GameOver, DropKeyHeldThroughTheEndTypesNothing)
{
    // Space went down during the game and is still held when the board fills.
    NoteKeyDown(key_code::kSpace);
    EndGame(1234);
    ASSERT_NE(game_over->name_field, nullptr);
    for (int repeat = 0; repeat < 20; ++repeat) {
        Press(key_code::kSpace, ' ');
        Run(3);
    }
    EXPECT_EQ(game_over->name_field->text, "Anonymous");
    EXPECT_TRUE(game_over->name_field->selected) << "the offered name is still selected";

    // Released and pressed again, it is a key of the panel's: a space replaces the selection.
    NoteKeyUp(key_code::kSpace);
    Press(key_code::kSpace, ' ');
    NoteKeyUp(key_code::kSpace);
    for (char c : std::string("ABC  ")) {
        const int key = c == ' ' ? key_code::kSpace : c;
        Press(key, c);
        NoteKeyUp(key);
    }
    EXPECT_EQ(game_over->name_field->text, " ABC  ");
    Key(key_code::kEnter);
    EXPECT_EQ(game->scores.records.rbegin()->second.name, "ABC");
    EXPECT_EQ(game->player_name, "ABC");
}

TEST_F(GameOver, KeysInTheFirstMomentsAreDroppedUntilReleased)
{
    settle = false;
    EndGame(1234);
    ASSERT_NE(game_over->name_field, nullptr);
    // Pressed just after the board filled: neither the character nor Enter reaches the panel.
    Press('Q', 'q');
    Press(key_code::kEnter, key_code::kEnter);
    EXPECT_EQ(active_screen, game_over.get());
    EXPECT_EQ(game_over->name_field->text, "Anonymous");

    // Their repeats after the first moments are dropped too; a key the panel never saw go down is not.
    Run(AGameOverWnd::kSettleTime / 10);
    Press('Q', 'q');
    EXPECT_EQ(game_over->name_field->text, "Anonymous");
    Press('W', 'w');
    EXPECT_EQ(game_over->name_field->text, "w");

    // A release ends the hold: the next press of the same key types.
    NoteKeyUp('Q');
    Press('Q', 'q');
    EXPECT_EQ(game_over->name_field->text, "wq");
    NoteKeyUp(key_code::kEnter);
    Press(key_code::kEnter, key_code::kEnter);
    EXPECT_EQ(active_screen, top_ten.get());
    EXPECT_EQ(game->scores.records.rbegin()->second.name, "wq");
}

} // namespace
