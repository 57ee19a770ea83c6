// Reads a window icon from a BMP file, for both platforms.
#pragma once

#include <string>

struct SDL_Surface;

inline constexpr int kMaxIconSize = 256; // pixels a side; anything larger is no icon

// The picture, or null when the file cannot be read or is empty or larger than kMaxIconSize a
// side. The size is checked in the header first, so a file claiming a huge picture costs no time.
// The caller frees it with SDL_FreeSurface.
SDL_Surface* LoadIconFile(const std::string& path);
