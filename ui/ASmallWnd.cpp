// The small dialog: the panel frame without the ornament, with the open and close sounds.
#include "ui/ASmallWnd.h"

void ASmallWnd::Tick(int elapsed)
{
    OEngine::Tick(elapsed);
}

void ASmallWnd::Open(OEngine** slot)
{
    OEngine::Open(slot);
    PlayOpenSound();
}

OEngine* ASmallWnd::Close(int result)
{
    OEngine* previous_screen = OEngine::Close(result);
    PlayCloseSound();
    return previous_screen;
}

bool ASmallWnd::Build()
{
    AFramedWnd::Build();
    DiscardClip(ornament);
    ornament = nullptr;
    return true;
}
