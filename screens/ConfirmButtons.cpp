// The title and the confirm and cancel buttons of a small confirmation dialog.
#include "screens/ConfirmButtons.h"

#include "ui/ASmallWnd.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"

namespace {

constexpr int kConfirmButtonClip = 5;
constexpr int kCancelButtonClip = 6;
constexpr int kButtonInset = 35;
constexpr int kButtonTop = 120;
constexpr double kButtonDepth = -4;

} // namespace

void MakeConfirmation(ASmallWnd& dialog, int title_index) {
    dialog.title_clip = new OClip(BackgroundClip(title_index));

    auto* confirm = new OClipButton(ButtonClip(kConfirmButtonClip));
    confirm->x = kButtonInset;
    confirm->y = kButtonTop;
    confirm->z = kButtonDepth;
    dialog.ok_button = confirm;

    auto* cancel = new OClipButton(ButtonClip(kCancelButtonClip));
    cancel->x = dialog.width - cancel->width - kButtonInset;
    cancel->y = kButtonTop;
    cancel->z = kButtonDepth;
    dialog.cancel_button = cancel;
}
