// The common form of the small confirmation dialogs: a title from the background clip library and a
// confirm and a cancel button side by side near the bottom.
#pragma once

#include "ui/ClipIndex.h"

class ASmallWnd;

// Gives the dialog copies of the background clip title and of the Yes (confirm) and No (cancel) buttons,
// placed 35 pixels in from either side at y 120; the frame's Build adds them.
void MakeConfirmation(ASmallWnd& dialog, BackgroundClipId title);
