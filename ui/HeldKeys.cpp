// The record of held keys and their press numbers.
#include "ui/HeldKeys.h"

namespace {

std::map<int, int> held; // key -> number of its press
int last_press = 0;

} // namespace

void NoteKeyDown(int key)
{
    if (held.find(key) == held.end())
        held[key] = ++last_press;
}

void NoteKeyUp(int key)
{
    held.erase(key);
}

void ReleaseAllKeys()
{
    held.clear();
}

int CurrentPress(int key)
{
    const auto it = held.find(key);
    return it != held.end() ? it->second : 0;
}

const std::map<int, int>& HeldPresses()
{
    return held;
}
