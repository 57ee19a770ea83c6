// The help panel: the text in pages, the page buttons and keys, and the page kept between openings.
#include <gtest/gtest.h>

#include "PanelKit.h"
#include "screens/HelpText.h"
#include "ui/AClipText.h"
#include "ui/OClipButton.h"
#include "ui/ScreenSlots.h"

namespace {

// Panels are shown through the game screen, and `help` is the fixture's help panel.
class Help : public PanelTest {
protected:
    void OpenHelp()
    {
        // Panel 0 of the game screen is the help panel.
        game->ShowPanel(0);
        ASSERT_EQ(active_screen, help.get());
    }
    // The page buttons are shown or hidden, not disabled, so their visibility tells which way the
    // pages can still turn.
    bool PrevShown() const { return help->prev_page_button->visible; }
    bool NextShown() const { return help->next_page_button->visible; }
};

TEST(HelpTextForm, ParagraphsIndentedAndOneCentredLine)
{
    const std::string text(HelpText());
    // The first and the last '~' are at the same place, so at most one piece of markup is present:
    // the centred closing line.
    EXPECT_EQ(text.find("~"), text.rfind("~")) << "one piece of markup only";
    EXPECT_NE(text.find(" \n \n ~center Good Luck !!! \n "), std::string::npos);
    EXPECT_NE(text.find("  There are six types of the game: \n"), std::string::npos);
    size_t previous = 0;
    for (const char* game :
         {"1. Tetris - ", "2. Pentix - ", "3. Dizarizo - ", "4. Columns - ", "5. VuzoRi - ", "6. Doviz - "}) {
        const size_t at = text.find(game);
        ASSERT_NE(at, std::string::npos) << game;
        EXPECT_GT(at, previous) << game;
        // Each game's paragraph follows the end of the previous line (a space and a newline) and
        // starts with a four-space indent.
        EXPECT_EQ(text.substr(at - 6, 6), " \n    ") << "indented paragraph: " << game;
        previous = at;
    }
    // Every line of the text ends in a space before its newline.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        EXPECT_EQ(text[at - 1], ' ') << "paragraph ending at " << at;
}

TEST_F(Help, PagesTurnWithTheButtonsAndTheKeys)
{
    // The page count is already known before the panel is opened.
    ASSERT_GE(help->last_page, 1) << "the text fills more than one page";
    EXPECT_EQ(help->current_page, 0);
    OpenHelp();
    EXPECT_FALSE(PrevShown());
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(help->ok_button->z, 0);
    EXPECT_EQ(help->background_colour, 0xCECCCE);
    Shot("help_first_page");

    // Up and Page Up on the first page do nothing.
    Key(key_code::kUp);
    // Up and Page Up both turn back one page, and neither turns back past page 0.
    Key(key_code::kPageUp);
    EXPECT_EQ(help->current_page, 0);

    Click(*help, help->next_page_button);
    EXPECT_EQ(help->current_page, 1);
    EXPECT_TRUE(PrevShown());
    Key(key_code::kUp);
    EXPECT_EQ(help->current_page, 0);
    // Down and Page Down both turn one page forward, so alternating them for last_page presses
    // goes from page 0 to the last page.
    for (int i = 0; i < help->last_page; ++i)
        Key(i % 2 == 0 ? key_code::kDown : key_code::kPageDown);
    EXPECT_EQ(help->current_page, help->last_page);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(PrevShown());
    Shot("help_last_page");
    // Turning forward on the last page neither moves nor closes the panel.
    Key(key_code::kDown);
    Key(key_code::kPageDown);
    EXPECT_EQ(help->current_page, help->last_page);
    EXPECT_EQ(active_screen, help.get());
}

TEST_F(Help, EnterAndEscapeCloseAndThePageStays)
{
    OpenHelp();
    Key(key_code::kDown);
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
    OpenHelp();
    // The page reached before closing is kept: it was turned to 1 before Escape.
    EXPECT_EQ(help->current_page, 1);
    EXPECT_TRUE(PrevShown());
    // The Next button stays hidden only when page 1 is itself the last page.
    EXPECT_EQ(NextShown(), help->last_page != 1);
    Key(key_code::kEnter);
    EXPECT_EQ(active_screen, game.get());
    Click(*game, game->help_button);
    EXPECT_EQ(active_screen, help.get());
    Click(*help, help->ok_button);
    EXPECT_EQ(active_screen, game.get());
}

// A help panel whose text fits on one page.
class ShortHelp : public AHelpWnd {
public:
    using AHelpWnd::AHelpWnd;
    // The help text is replaced by one short paragraph in a 200 x 300 box, so the text takes up
    // one page.
    void ShowPage() override
    {
        help_text->ClearText();
        help_text->width = 200;
        help_text->height = 300;
        help_text->Layout("  Short. \n", 1, current_page);
    }
};

TEST_F(Help, TextOnOnePageIsFollowedByTheLinePageOnly)
{
    ShortHelp one_page(&host, 257, 0, 288, 584);
    // Build lays out the pages; it is called here before Open because this panel is not one of the
    // fixture's.
    one_page.Build();
    ASSERT_NE(one_page.line_picture, nullptr);
    EXPECT_EQ(one_page.text_last_page, 0);
    // Even one page of text is followed by the page holding the line picture, so last_page is
    // text_last_page + 1.
    EXPECT_EQ(one_page.last_page, 1);
    one_page.Open(&active_screen);
    EXPECT_FALSE(one_page.prev_page_button->visible);
    EXPECT_TRUE(one_page.next_page_button->visible);
    Key(key_code::kUp);
    EXPECT_EQ(one_page.current_page, 0);
    Key(key_code::kDown);
    // The second Down is on the last page and changes nothing.
    Key(key_code::kDown);
    EXPECT_EQ(one_page.current_page, 1);
    EXPECT_TRUE(one_page.prev_page_button->visible);
    EXPECT_FALSE(one_page.next_page_button->visible);
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
}

TEST_F(Help, TheLastPageShowsTheLinePictureUnderItsOwnText)
{
    OpenHelp();
    ASSERT_NE(help->line_picture, nullptr);
    // The extra page after the text is the one that holds the line picture.
    EXPECT_EQ(help->last_page, help->text_last_page + 1);
    EXPECT_FALSE(help->line_picture->visible);
    for (int i = 0; i < help->last_page; ++i)
        Key(key_code::kDown);
    ASSERT_EQ(help->current_page, help->last_page);
    const OClip& picture = *help->line_picture;
    EXPECT_TRUE(picture.visible);
    EXPECT_GE(picture.y, help->help_text->y + help->help_text->height) << "below the page's text";
    EXPECT_LE(picture.y + picture.height, help->lower_rule->y) << "above the lower rule";
    EXPECT_GE(picture.x, help->left_border->x + 5);
    EXPECT_LE(picture.x + picture.width, help->next_page_button->x) << "clear of the page buttons";
    EXPECT_EQ(help->help_text->page_count, 0) << "the line page's text fits above the picture";
    Shot("help_line_page");
    Key(key_code::kUp);
    EXPECT_FALSE(help->line_picture->visible);
}

TEST_F(Help, TextKeepsEqualMarginsInsideTheFrame)
{
    OpenHelp();
    // The frame's bevel is 5 pixels wide on both sides; the right border's clip reaches 2 past the edge.
    const double inner_left = help->left_border->x + 5;
    // For example, a right border at x 500 that is 20 wide gives an inner right edge at 500 + 20 −
    // 2 − 5 = 513.
    const double inner_right = help->right_border->x + help->right_border->width - 2 - 5;
    const double text_left = help->help_text->x;
    const double text_right = text_left + help->help_text->width - 10; // the text clip's own slack
    // The left and right gaps between the text and the frame's inner edges must be equal.
    EXPECT_EQ(text_left - inner_left, inner_right - text_right);
    EXPECT_GE(text_left - inner_left, 15);
    EXPECT_LE(text_right, help->next_page_button->x) << "the text stops short of the page buttons";
}

} // namespace
