// Triangle placement search: every second column, starting at the root's parity.
#include "control/RTriangleMosaicThinker.h"

#include "pieces/RFigure.h"

void RTriangleMosaicThinker::Begin()
{
    BeginScan(RootParity(), 2);
}

bool RTriangleMosaicThinker::Next()
{
    return NextScan(RootParity(), 2);
}

int RTriangleMosaicThinker::RootParity() const
{
    return figure ? figure->col & 1 : 0;
}
