// Which keys are down at this moment, and which press of each: a panel that opens under a held key can
// tell that key's repeats from a new press of it.
#pragma once

#include <map>

// The main window notes every key event here before a screen sees it. A key's first down starts a new
// press; its repeats belong to that press until it comes up.
void NoteKeyDown(int key);
void NoteKeyUp(int key);
// Forgets every held key (the window lost the keyboard).
void ReleaseAllKeys();

// The number of the key's current press, counted over the whole run from 1; 0 while it is up.
int CurrentPress(int key);
// Every key that is down now, with the number of its press.
const std::map<int, int>& HeldPresses();
