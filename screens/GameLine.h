// The line of text under a results panel's title that names the game its scores belong to.
#pragma once

#include <string>

class AClipText;

// A centred line of the text across the panel's width at height y, in the panels' lettering; the
// caller adds it to the panel.
AClipText* NewGameLine(const std::string& text, int panel_width, double y);

// Height in pixels of the line.
inline constexpr int kGameLineHeight = 22;
// Where the line stands in a question: between the question and its buttons.
inline constexpr int kQuestionGameLineY = 86;
