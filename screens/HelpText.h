// The one English text the help panel shows, marked up for the text clip's justified layout.
#pragma once

#include <string_view>

// Paragraphs begin with a few spaces (an indent) and end with " \n"; the closing wish is centred.
std::string_view HelpText();
// The short text of the line page, in the same markup, shown above the picture of a line on each grid.
std::string_view LinesText();
