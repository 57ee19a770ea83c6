// Contact sheets: every frame of every generated clip, read back through the program's own clip
// loader and drawn with its own blits, one PNG page per family of clip files.
#pragma once

#include <string>
#include <vector>

// Writes the pages into out_folder; clip paths are relative to clip_folder. False with error set
// when a clip does not load or a page cannot be written.
bool WriteContactSheets(const std::string& clip_folder, const std::vector<std::string>& clips,
                        const std::string& out_folder, std::string& error);

// Mock-ups of the game screen (screen.png) and of a panel and a dialog over it (panel.png).
bool WritePreviews(const std::string& clip_folder, const std::string& out_folder, std::string& error);
