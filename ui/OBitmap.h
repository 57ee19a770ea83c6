// A 24-bit pixel buffer (blue, green, red bytes, top row first) with the attributes that decide how
// it is drawn onto another: offset, colour key, translucency, transparency plane. Copies share
// their pixel store, so copying a sprite never copies pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/Rect.h"

class OBitmap {
public:
    OBitmap() = default;
    OBitmap(int width, int height); // a new store filled with fill_colour
    OBitmap(const OBitmap& other);  // shares the store; copies offsets, translucency, key
    OBitmap& operator=(const OBitmap&) = delete;
    ~OBitmap() = default;

    // Detaches from the current store and makes a new one of width x height (every byte 0). A fill
    // colour other than -1 becomes fill_colour and fills the bitmap. False leaves no pixels.
    bool Create(int width, int height, int fill_colour = -1);

    // Fills the rectangle (clipped; the whole bitmap without one) with fill_colour.
    void Fill();
    void Fill(const Rect& rect);

    // -1 takes the colour of the top-left pixel; any other value is used as it is.
    void SetColourKey(int colour);

    // Draws the source with its top-left at (x, y), by the source's plane, key and translucency.
    void Blit(const OBitmap* source, int x, int y);
    void Blit(const OBitmap* source, int x, int y, const Rect& source_rect);

    // Row r of the pixels (3 bytes a pixel, blue first), or null without pixels.
    uint8_t* Pixels();
    const uint8_t* Pixels() const;
    uint8_t* Row(int r) { return Pixels() + static_cast<size_t>(r) * Stride(); }
    const uint8_t* Row(int r) const { return Pixels() + static_cast<size_t>(r) * Stride(); }

    // The transparency plane (width bytes a row; 0 opaque, 255 transparent), or null when none.
    uint8_t* Plane();
    const uint8_t* Plane() const;
    // Gives the bitmap a plane of zeros (opaque); false without pixels.
    bool CreatePlane();

    // Draws text with current_text_style at (x, y): glyphs on an opaque box of the back colour.
    void DrawText(std::string_view text, int x, int y);
    // The size the same text would take; false without pixels or when text cannot be measured.
    bool MeasureText(std::string_view text, int& width, int& height) const;

    bool HasPixels() const { return store_ != nullptr; }
    int Width() const;
    int Height() const;
    int Stride() const; // bytes a row: 3 a pixel, rounded up to a multiple of 4
    // The pixel at (x, y) as 0xRRGGBB; no bounds check beyond an assertion.
    int PixelAt(int x, int y) const;
    void SetPixel(int x, int y, int colour);
    // How many further bitmaps share this store (0: one owner).
    int ShareCount() const;

    int offset_x = 0;
    int offset_y = 0;
    int fill_colour = 0xFFFFFF;
    int translucency = 0; // 0 opaque; 1..255 blend weight of what is underneath; 256+ silhouette
    int colour_key = -1;  // -1: no pixel is keyed
    int command = 0;      // frame command when the bitmap is a clip frame
    int command_arg1 = 0;
    int command_arg2 = 0;

private:
    struct Store;
    std::shared_ptr<Store> store_;
};
