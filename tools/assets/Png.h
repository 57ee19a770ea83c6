// A minimal PNG writer (stored deflate blocks, no compression) for the contact sheets.
#pragma once

#include <string>

class OBitmap;

// Writes the bitmap's pixels as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const OBitmap& bitmap, const std::string& path);
