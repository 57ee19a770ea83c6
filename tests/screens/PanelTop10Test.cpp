// The top-ten panel: fillers, the two columns, the clear button and clearing a category.
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelKit.h"
#include "data/TScoresTable.h"
#include "screens/ScoreCategory.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"
#include "ui/ScreenSlots.h"

namespace {

// Tests the top-ten panel, opened from the game screen with ShowPanel(3) for game kind 7 at level
// 2. The tests treat category "702" as the one shown and "701" as another game's. Records are
// added with AddLine as tab-separated lines. The tests check the built names and scores text, the
// button layout with and without real results, and clearing through the clear dialog, reading the
// saved file back. Count counts matches of a word, FillersOf counts "NOBODY" records of a
// category, and InkBottoms finds text baselines in the rendered pixels.
int Count(const std::string& text, const std::string& word)
{
    int n = 0;
    // Each new search starts one past the last match, so overlapping matches are counted too.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

class TopTen : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // These are set after the base SetUp and before any opening, so the panel shows category
        // "702".
        game->game_kind = 7;
        game->level = 2;
    }
    void OpenTopTen()
    {
        game->ShowPanel(3);
        ASSERT_EQ(active_screen, top_ten.get());
    }
    int FillersOf(const TScoresTable& table, const std::string& category) const
    {
        return static_cast<int>(std::count_if(table.records.begin(), table.records.end(), [&](const auto& r) {
            // "NOBODY" is the filler name the panel adds to pad a category.
            return r.second.category == category && r.second.name == "NOBODY";
        }));
    }
};

TEST_F(TopTen, EmptyCategoryShowsTenFillersAndACentredCloseButton)
{
    OpenTopTen();
    std::string fillers;
    // Each row is the name with one space on each side and a line break.
    for (int i = 0; i < 10; ++i)
        fillers += " NOBODY \n";
    EXPECT_EQ(top_ten->shown_names, fillers);
    // Scores are right-aligned in eight characters followed by a space: "       0 " for a filler,
    // "    4500 " for 4500.
    EXPECT_EQ(Count(top_ten->shown_scores, "       0 \n"), 10);
    // Without real results there is no clear button, and OK is centred; for example, a width of
    // 100 gives x (288 - 100) / 2 = 94.
    EXPECT_EQ(top_ten->clear_button, nullptr);
    EXPECT_EQ(top_ten->ok_button->x, (288 - top_ten->ok_button->width) / 2);
    // The OK button's bottom edge stands 30 pixels above the bottom of the 584-high panel.
    EXPECT_EQ(top_ten->ok_button->y, 584 - top_ten->ok_button->height - 30);
    ASSERT_NE(top_ten->names, nullptr);
    EXPECT_EQ(top_ten->names->width, 180);
    EXPECT_EQ(top_ten->names->x, 20);
    EXPECT_EQ(top_ten->score_column->x, 200);
    EXPECT_TRUE(top_ten->names->halted);
    ASSERT_NE(top_ten->difficulty_sign, nullptr);
    EXPECT_EQ(top_ten->difficulty_sign->width, BackgroundClip(BackgroundClipId::MasterSign)->width)
        << "the master sign";
    Shot("top_ten_fillers");

    // Closing the panel drops the text and sign clips it made, so both pointers are null
    // afterwards.
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, game.get());
    EXPECT_EQ(top_ten->names, nullptr);
    EXPECT_EQ(top_ten->difficulty_sign, nullptr);
}

TEST_F(TopTen, RealResultsComeFirstAndOfferTheClearButton)
{
    game->scores.AddLine("1-2-120\tAnn\t702\t300");
    // Fields are an unchecked first field, name, category and score; the padded "   4500" still
    // reads as 4500.
    game->scores.AddLine("1-2-120\tBob\t702\t   4500");
    game->scores.AddLine("1-2-120\tCid\t702\t300");
    game->scores.AddLine("1-2-120\tOther game\t701\t9999");
    OpenTopTen();
    // Bob's 4500 leads, and of the two 300s the later-added Cid comes before Ann.
    EXPECT_EQ(top_ten->shown_names.substr(0, 22), " Bob \n Cid \n Ann \n NOB");
    // Three real rows plus seven fillers make ten; the "701" record stays out.
    EXPECT_EQ(Count(top_ten->shown_names, "NOBODY"), 7);
    EXPECT_EQ(Count(top_ten->shown_names, "Other"), 0);
    EXPECT_EQ(top_ten->shown_scores.substr(0, 30), "    4500 \n     300 \n     300 \n");
    ASSERT_NE(top_ten->clear_button, nullptr);
    // With two buttons, OK stands 25 pixels from the left and clear stands 25 pixels from the
    // right.
    EXPECT_EQ(top_ten->ok_button->x, 25);
    EXPECT_EQ(top_ten->clear_button->x, 288 - 25 - top_ten->clear_button->width);
    EXPECT_EQ(top_ten->clear_button->y, 584 - 30 - top_ten->ok_button->height);
    Shot("top_ten_results");
    Key(key_code::kEscape);
    EXPECT_EQ(top_ten->clear_button, nullptr);

    // A second opening makes the button again.
    OpenTopTen();
    EXPECT_NE(top_ten->clear_button, nullptr);
}

TEST_F(TopTen, EveryOpeningAddsElevenFillersAndSavingKeepsTen)
{
    OpenTopTen();
    Key(key_code::kEscape);
    OpenTopTen();
    Key(key_code::kEscape);
    // Two openings with no real results left 22 fillers in memory, eleven per opening.
    EXPECT_EQ(FillersOf(game->scores, "702"), 22);
    // The saved file keeps only ten of them, as SavedScores reads it back.
    game->SaveSettings();
    EXPECT_EQ(FillersOf(SavedScores(), "702"), 10);
}

TEST_F(TopTen, ClearingAfterConfirmationEmptiesOnlyThisCategory)
{
    game->scores.AddLine("1-2-120\tAnn\t702\t300");
    game->scores.AddLine("1-2-120\tAnn\t701\t200");
    OpenTopTen();
    ASSERT_NE(top_ten->clear_button, nullptr);

    // Cancelling changes nothing.
    Click(*top_ten, top_ten->clear_button);
    ASSERT_EQ(active_screen, clear_scores.get());
    Shot("top_ten_clear_question");
    // Cancel returns to the panel unchanged, and no settings file exists yet in the fresh folder.
    Click(*clear_scores, clear_scores->cancel_button);
    EXPECT_EQ(active_screen, top_ten.get());
    EXPECT_NE(top_ten->clear_button, nullptr);
    EXPECT_EQ(Count(top_ten->shown_names, "Ann"), 1);
    EXPECT_FALSE(std::filesystem::exists(game->settings_file)) << "nothing saved";

    Click(*top_ten, top_ten->clear_button);
    ASSERT_EQ(active_screen, clear_scores.get());
    // Enter confirms the question: category "702" is emptied and saved, and the panel goes back to
    // fillers with a centred OK.
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, top_ten.get());
    EXPECT_EQ(top_ten->clear_button, nullptr);
    EXPECT_EQ(Count(top_ten->shown_names, "NOBODY"), 10);
    EXPECT_EQ(top_ten->ok_button->x, (288 - top_ten->ok_button->width) / 2);
    const TScoresTable saved = SavedScores();
    EXPECT_EQ(FillersOf(saved, "702"), 10);
    // The "701" record with score 200 must survive in the saved file.
    const bool other_game_kept = std::any_of(saved.records.begin(), saved.records.end(), [](const auto& r) {
        return r.second.category == "701" && r.first == 200;
    });
    EXPECT_TRUE(other_game_kept);
    Shot("top_ten_cleared");
}

// The lowest inked row of each band of text in a column's picture, top to bottom: where each row's
// letters stand (capitals and digits end on the baseline).
std::vector<int> InkBottoms(const AClipText& column)
{
    std::vector<int> bottoms;
    // Only the first frame is measured; any pixel other than the style's back colour counts as
    // ink.
    const OBitmap& picture = *column.frames.front();
    const int back = column.text_style.back_colour;
    bool in_band = false;
    for (int y = 0; y < picture.Height(); ++y) {
        bool inked = false;
        // The scan stops at the narrower of the frame and the clip, so pixels beyond the shown
        // column are ignored.
        for (int x = 0; x < std::min(picture.Width(), column.width) && !inked; ++x)
            inked = picture.PixelAt(x, y) != back;
        // A new band starts on the first inked row after a blank row; each further inked row moves
        // that band's bottom down. For example, ink on rows 3 to 9 and 14 to 20 gives {9, 20}.
        if (inked && !in_band)
            bottoms.push_back(y);
        if (inked)
            bottoms.back() = y;
        in_band = inked;
    }
    return bottoms;
}

TEST_F(TopTen, NamesWithDescendersKeepEveryRowOnTheScoresBaseline)
{
    // The descender row first: every filler row below it must still stand level with its score.
    game->scores.AddLine("1-2-120\tPeggy Quigley\t702\t4500");
    OpenTopTen();
    const std::vector<int> names = InkBottoms(*top_ten->names);
    const std::vector<int> scores = InkBottoms(*top_ten->score_column);
    ASSERT_EQ(names.size(), 10u);
    ASSERT_EQ(scores.size(), 10u);
    // Row 0 is skipped because its descenders sink below the baseline; every later row must stay
    // level with its score.
    for (size_t row = 1; row < names.size(); ++row)
        EXPECT_NEAR(names[row], scores[row], 1) << "row " << row;
    EXPECT_EQ(top_ten->names->y, top_ten->score_column->y);
    Shot("top_ten_descender");
}

TEST_F(TopTen, PanelAndClearQuestionNameTheGame)
{
    game->scores.AddLine("1-2-120\tAnn\t702\t300");
    OpenTopTen();
    ASSERT_NE(top_ten->game_line, nullptr);
    EXPECT_EQ(GameName(7), "Columns, hexagon grid");
    // The game line starts below the sign's last row and ends above the names column.
    EXPECT_GT(top_ten->game_line->y, top_ten->difficulty_sign->y + top_ten->difficulty_sign->height - 1)
        << "under the difficulty sign";
    EXPECT_LT(top_ten->game_line->y + top_ten->game_line->height, top_ten->names->y) << "above the columns";
    Click(*top_ten, top_ten->clear_button);
    ASSERT_EQ(active_screen, clear_scores.get());
    ASSERT_NE(clear_scores->game_line, nullptr);
    // In the dialog the line sits below y 60 and above the OK button.
    EXPECT_GT(clear_scores->game_line->y, 60) << "below the question";
    EXPECT_LT(clear_scores->game_line->y + clear_scores->game_line->height, clear_scores->ok_button->y);
    // The first Escape closes the dialog and drops its line; the second closes the panel.
    Key(key_code::kEscape);
    EXPECT_EQ(clear_scores->game_line, nullptr);
    Key(key_code::kEscape);
    EXPECT_EQ(top_ten->game_line, nullptr);
}

} // namespace
