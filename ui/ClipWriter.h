// Builds clip file images from images and animations of frame records, for the asset generator
// and for tests; the program itself only reads clip files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OBitmap;

// One frame record as stored in the file.
struct ClipFrameRecord {
    int offset_x = 0;
    int offset_y = 0;
    int image = 0;       // index of the image record shown
    int colour_key = -1; // 0..0xFFFFFF a colour; -1 or above 0xFFFFFF the top-left pixel; other: none
    int command = 0;     // 0 next, 1 stop, 2 expire, 3 jump, 4 jump and stop
    int arg1 = 0;
    int arg2 = 0;
};

class ClipWriter {
public:
    // Appends an image; pixels are rows of blue, green, red bytes without padding, plane one byte a
    // pixel (written only for types 4 to 6). Short vectors are padded with zeros. Returns its index.
    int AddImage(int width, int height, int type, const std::vector<uint8_t>& pixels,
                 const std::vector<uint8_t>& plane = {});
    // Appends the bitmap's pixels, and its plane when it has one (type 5; type 0 otherwise).
    int AddImage(const OBitmap& bitmap);
    // Appends an animation. With none the file has M = 0 and every image becomes a frame.
    void AddAnimation(const std::vector<ClipFrameRecord>& frames);

    // The whole file image.
    std::vector<uint8_t> Bytes() const;
    bool WriteFile(const std::string& path) const;

private:
    struct Image {
        int width = 0;
        int height = 0;
        int type = 0;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> plane;
    };
    std::vector<Image> images_;
    std::vector<std::vector<ClipFrameRecord>> animations_;
};
