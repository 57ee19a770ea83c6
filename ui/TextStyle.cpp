// The process-wide text style that DrawText and MeasureText read.
#include "ui/TextStyle.h"

TextStyle current_text_style;
