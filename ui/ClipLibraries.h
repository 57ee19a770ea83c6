// The two shared clip libraries every screen copies its pictures and buttons from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ClipIndex.h"
#include "ui/OClip.h"
#include "ui/OClipButton.h"

inline constexpr int kBackgroundClipCount = ClipIndex(BackgroundClipId::KeyCap) + 1; // "clp/bg0.clp" .. "clp/bg39.clp"
inline constexpr int kButtonClipCount = ClipIndex(ButtonClipId::CheckBox) + 1; // "clp/but0.clp" .. "clp/but21.clp"

// Read-only for screens: copy an entry with CopyFrom, never add it to a screen.
extern std::vector<std::unique_ptr<OClip>> background_clips;
extern std::vector<std::unique_ptr<OClipButton>> button_clips;

// Load every file of a library in index order from the data folder. A loaded library is not loaded
// again. On the first file that fails, the library is left empty, failed_file names that file and
// the answer is false; the caller reports "Error: file %s not found!" and ends with code 255.
bool LoadBackgroundClips(std::string& failed_file);
bool LoadButtonClips(std::string& failed_file);
// Deletes the buttons, then the backgrounds; both count as unloaded afterwards.
void FreeClipLibraries();

// Entry of a library, or null when the index is outside it or the library is not loaded.
const OClip* BackgroundClip(int index);
const OClipButton* ButtonClip(int index);
inline const OClip* BackgroundClip(BackgroundClipId id)
{
    return BackgroundClip(ClipIndex(id));
}
inline const OClipButton* ButtonClip(ButtonClipId id)
{
    return ButtonClip(ClipIndex(id));
}
