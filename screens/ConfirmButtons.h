// The common form of the small confirmation dialogs: a title from the background clip library and a
// confirm and a cancel button side by side near the bottom.
#pragma once

class ASmallWnd;

// Gives the dialog copies of background clip title_index and of button clips 5 (confirm) and 6 (cancel),
// placed 35 pixels in from either side at y 120; the frame's Build adds them.
void MakeConfirmation(ASmallWnd& dialog, int title_index);
