// The title and the confirm and cancel buttons of a small confirmation dialog.
#include "screens/ConfirmButtons.h"

#include "ui/ASmallWnd.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"

namespace {

constexpr int kButtonInset = 35;
constexpr int kButtonTop = 120;
constexpr double kButtonDepth = -4;

} // namespace

// The title and buttons are only given to the dialog here. The caller's frame places them on it.
void MakeConfirmation(ASmallWnd& dialog, BackgroundClipId title)
{
    dialog.title_clip = new OClip(BackgroundClip(title));

    auto* confirm = new OClipButton(ButtonClip(ButtonClipId::Yes));
    confirm->x = kButtonInset;
    confirm->y = kButtonTop;
    confirm->z = kButtonDepth;
    dialog.ok_button = confirm;

    auto* cancel = new OClipButton(ButtonClip(ButtonClipId::No));
    // The cancel button mirrors the confirm button: its right edge is 35 pixels from the dialog's
    // right side.
    cancel->x = dialog.width - cancel->width - kButtonInset;
    cancel->y = kButtonTop;
    cancel->z = kButtonDepth;
    dialog.cancel_button = cancel;
}
