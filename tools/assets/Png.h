// A minimal PNG writer over zlib: 8-bit RGB for the contact sheets, 8-bit RGBA for the desktop icons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OBitmap;

// Writes the bitmap's pixels as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const OBitmap& bitmap, const std::string& path);

// Writes width x height pixels of red, green, blue and alpha bytes (top row first) as an 8-bit RGBA
// PNG; false when the sizes do not match or the file cannot be written.
bool WriteRgbaPng(int width, int height, const std::vector<uint8_t>& rgba, const std::string& path);
