// Snapshot and restore of the board, the removal play-out and the search loop shared by all thinkers.
#include "control/RThinker.h"

#include <algorithm>

#include "rules/RGlass.h"

RThinker::~RThinker() = default;

void RThinker::Begin()
{
    if (glass) {
        snapshot.assign(glass->area.begin(), glass->area.end());
        snapshot_marks.assign(glass->marks.begin(), glass->marks.end());
        snapshot_lines.assign(glass->lines.begin(), glass->lines.end());
    } else {
        snapshot.clear();
        snapshot_marks.clear();
        snapshot_lines.clear();
    }
    best = kNoScore;
    no_candidate = false;
}

bool RThinker::Next()
{
    return false;
}

void RThinker::Evaluate() {}

int RThinker::Score()
{
    return 0;
}

void RThinker::Restore()
{
    if (!glass)
        return;
    // Sizes differ only if the board was resized since Begin; then there is nothing to restore.
    if (snapshot.size() == glass->area.size())
        std::copy(snapshot.begin(), snapshot.end(), glass->area.begin());
    if (snapshot_marks.size() == glass->marks.size())
        std::copy(snapshot_marks.begin(), snapshot_marks.end(), glass->marks.begin());
    if (snapshot_lines.size() == glass->lines.size())
        std::copy(snapshot_lines.begin(), snapshot_lines.end(), glass->lines.begin());
}

void RThinker::Remember() {}

void RThinker::StartMove() {}

bool RThinker::Step()
{
    return false;
}

void RThinker::Search()
{
    Begin();
    do {
        Evaluate();
        const int s = Score();
        if (s > best) {
            best = s;
            Remember();
        }
        Restore();
    } while (Next());
}

int RThinker::PlayOutRemovals()
{
    int total = 0;
    // Each removal empties at least one cell and a collapse only moves cells, so the board runs
    // out of removals within as many rounds as it has cells; the cap guards a board that never
    // settles.
    for (size_t rounds = glass->area.size() + 1; rounds > 0; --rounds) {
        const int k = glass->FindLines();
        if (k == 0)
            break;
        // k < 0: a colour board that has not settled; nothing is marked yet, gravity runs first.
        if (k > 0) {
            total += k;
            glass->MarkLines();
            glass->RemoveMarked();
        }
        for (size_t steps = glass->area.size() + 1; steps > 0 && !glass->CollapseStep(); --steps) {
        }
    }
    return total;
}
