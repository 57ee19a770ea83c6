// The clear-scores question: OK closes with 0 (clear them), Cancel with 1.
#include "screens/AClearTop10Wnd.h"

#include "screens/ConfirmButtons.h"

bool AClearTop10Wnd::Build()
{
    if (ok_button == nullptr)
        MakeConfirmation(*this, BackgroundClipId::ClearScoresTitle);
    return ASmallWnd::Build();
}

void AClearTop10Wnd::OnOk()
{
    Close(0);
}

void AClearTop10Wnd::OnCancel()
{
    Close(1);
}
