// The help panel's text.
#include "screens/HelpText.h"

namespace {

// Every paragraph begins with spaces, which the layout turns into a small indent, and ends with a
// space before its line feed, so that its last word stands alone.
constexpr std::string_view kHelpText =
    "   Every game in this collection has one aim: keep the board from filling up for as long as you "
    "can and reach the highest score. A game ends when a new piece no longer fits on the board; a "
    "score good enough for the ten best of its game and difficulty is written into the top ten with "
    "your name. \n"
    "  There are six types of the game: \n"
    "    1. Tetris - Pieces of four blocks fall into the board one by one. Move a piece with the Left "
    "and Right arrows, turn it with the Up arrow (clockwise with X), let it fall faster with the Down arrow, or drop "
    "it at "
    "once with Space. Guide the pieces into lines that run from one side of the board to the other: a "
    "full line vanishes and scores, and several lines that vanish at once score increasingly more "
    "than the same lines one by one. \n"
    "    2. Pentix - Played like Tetris, but the pieces hold anything from two to five blocks, so "
    "there are many more shapes to fit. \n"
    "    3. Dizarizo - Every level starts with a picture in the lower part of the board, made of "
    "inlaid blocks: a sunken face in the middle of each tells them from the blocks of your pieces, "
    "which all take one colour the picture does not use. Clear every inlaid block to complete the "
    "level and reach the next picture; like any block, an inlaid one goes only with a full line. "
    "Otherwise the game is played like Tetris. \n"
    "    4. Columns - The blocks of the falling piece are coloured. It cannot be turned, but the Up "
    "arrow switches its blocks round, so that their colours come in the order you need. Three or more "
    "blocks of one colour that touch each other vanish; two blocks touch only when they share a side. "
    "A vanishing group can bring down blocks that make new groups, which score even more. \n"
    "    5. VuzoRi - Nothing falls here. Each piece of one to four blocks can be put anywhere it fits, "
    "but it cannot be turned: move it with the arrow keys and put it down with Space, or point at a "
    "place with the mouse and click. A line of blocks from one side of the board to the other "
    "vanishes. \n"
    "    6. Doviz - No piece falls, turns or switches its blocks. Coloured pieces are put anywhere on "
    "the board, as in VuzoRi, and three or more blocks of one colour that meet vanish, as in Columns. "
    "\n"
    "   Each type is played on three grids: rectangular, hexagonal and triangular. Every grid has its "
    "own tricks and strategies, so the pack holds eighteen different games. Pick one with the buttons "
    "on the left; a running game is given up only after you agree. \n"
    "   The options panel sets the difficulty (novice, expert or master; each game keeps a top ten "
    "for each), the speed of drops and effects (the fall itself speeds up with the level), the landing "
    "shadow that shows where a piece would land, the sound (M switches it too), and autosave, which "
    "keeps the game in progress when you leave; its Controls button lets you choose your own keys. "
    "Escape, P or Pause holds the game and covers the board, and any key goes on; the demo button lets "
    "the computer play. Try all the games and find your favourite! \n"
    " \n"
    " ~center Good Luck !!! \n ";

// The line page: what a full line is on each of the three grids.
constexpr std::string_view kLinesText =
    "   What is a line? In Tetris, Pentix, Dizarizo and VuzoRi a full line of blocks from one side of "
    "the board to the other vanishes. On the square grid a line is a row; on the hexagonal grid the "
    "row zig-zags, every other block half a block higher or lower; on the triangular grid it is a band "
    "two triangles high, as outlined below. \n";

} // namespace

// The view refers to a constant with static storage, so it stays valid for the whole run and can
// be kept. Its size does not count the literal's terminator.
std::string_view HelpText()
{
    // The text ends with " \n ", so a single space follows the last line feed.
    return kHelpText;
}

// The line page text comes back the same way, a view of static storage that outlives every caller.
std::string_view LinesText()
{
    return kLinesText;
}
