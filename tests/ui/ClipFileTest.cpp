// Reading clip files: layouts with 0, 1 and several animations, keys, planes, and damaged files.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ByteOrder.h"
#include "kit/TempFolder.h"
#include "ui/ClipWriter.h"
#include "ui/OClip.h"

namespace {

// w x h pixels of one colour (0xRRGGBB), rows of blue, green, red.
std::vector<uint8_t> Solid(int w, int h, int colour)
{
    // Each pixel takes three bytes with no row padding, so a 4x3 image takes 36 bytes, the figure
    // used in the offsets further down.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        byte_order::Append(pixels, static_cast<uint32_t>(colour), 3);
    }
    return pixels;
}

// A solid image whose top-left pixel has its own colour.
std::vector<uint8_t> Cornered(int w, int h, int colour, int corner)
{
    std::vector<uint8_t> pixels = Solid(w, h, colour);
    // Write24 overwrites the first three bytes, which are pixel (0, 0).
    byte_order::Write24(pixels.data(), static_cast<uint32_t>(corner));
    return pixels;
}

void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    // Writes a 4-byte value over the given offset; the damaged-field test uses it to spoil one
    // field of a good file.
    byte_order::Write32(bytes.data() + at, static_cast<uint32_t>(value));
}

bool Load(OClip& clip, const std::vector<uint8_t>& bytes)
{
    return clip.LoadFromBytes(bytes);
}

// Two images (4x3 and 2x5) shown by one animation of three frames, the first image twice.
std::vector<uint8_t> OneAnimationFile()
{
    ClipWriter writer;
    writer.AddImage(4, 3, 0, Cornered(4, 3, 0x102030, 0xABCDEF));
    // Type 5 carries a plane of one byte per pixel, so a 2x5 image needs 10 bytes.
    writer.AddImage(2, 5, 5, Solid(2, 5, 0x00FF00), std::vector<uint8_t>(10, 7));
    // Reading from the assertions below, a record holds offset x, offset y, image index, key,
    // command and two command arguments. A key of -1 takes the corner colour and -2 means no key.
    writer.AddAnimation({{1, 2, 0, 0x102030, 0, 0, 0}, {-3, 4, 0, -1, 3, -1, 1000}, {0, 0, 1, -2, 2, 5, 6}});
    return writer.Bytes();
}

} // namespace

TEST(ClipFile, WithoutAnimationsEveryImageIsAFrameKeyedOnItsCorner)
{
    ClipWriter writer;
    writer.AddImage(3, 2, 0, Cornered(3, 2, 0x111111, 0x223344));
    writer.AddImage(5, 1, 0, Cornered(5, 1, 0x111111, 0x556677));
    OClip clip;
    ASSERT_TRUE(Load(clip, writer.Bytes()));
    ASSERT_EQ(clip.frames.size(), 2u);
    EXPECT_EQ(clip.frame_count, 2);
    EXPECT_TRUE(clip.animations.empty());
    // Without animation records, each image's key is its own corner colour.
    EXPECT_EQ(clip.frames[0]->colour_key, 0x223344);
    EXPECT_EQ(clip.frames[1]->colour_key, 0x556677);
    EXPECT_EQ(clip.frames[1]->offset_x, 0);
    EXPECT_EQ(clip.frames[1]->command, 0);
    // The clip's size is the widest image (5) by the tallest (2), even though these come from
    // different images.
    EXPECT_EQ(clip.width, 5);
    EXPECT_EQ(clip.height, 2);
    EXPECT_EQ(clip.layers[0], clip.frames[0].get());
    EXPECT_EQ(clip.frames[1]->PixelAt(4, 0), 0x111111);
}

TEST(ClipFile, OneAnimationFillsTheClipItselfWithSharedImages)
{
    OClip clip;
    ASSERT_TRUE(Load(clip, OneAnimationFile()));
    ASSERT_EQ(clip.frames.size(), 3u);
    EXPECT_TRUE(clip.animations.empty());
    const OBitmap& a = *clip.frames[0];
    const OBitmap& b = *clip.frames[1];
    const OBitmap& c = *clip.frames[2];
    // Frames 0 and 1 show image 0: one pixel store, offsets and keys of their own.
    EXPECT_EQ(a.Pixels(), b.Pixels());
    // 1 means one other frame holds the same store: frame b.
    EXPECT_EQ(a.ShareCount(), 1);
    EXPECT_EQ(a.offset_x, 1);
    EXPECT_EQ(a.offset_y, 2);
    EXPECT_EQ(b.offset_x, -3);
    EXPECT_EQ(b.offset_y, 4);
    EXPECT_EQ(a.colour_key, 0x102030);
    // Record key -1 took image 0's corner colour 0xABCDEF, and frame c's -2 became -1, meaning no
    // key.
    EXPECT_EQ(b.colour_key, 0xABCDEF);
    EXPECT_EQ(b.command, 3);
    EXPECT_EQ(b.command_arg1, -1);
    EXPECT_EQ(b.command_arg2, 1000);
    EXPECT_EQ(c.colour_key, -1);
    EXPECT_EQ(c.command, 2);
    EXPECT_EQ(c.command_arg1, 5);
    EXPECT_EQ(c.command_arg2, 6);
    EXPECT_EQ(a.PixelAt(0, 0), 0xABCDEF);
    EXPECT_EQ(a.PixelAt(3, 2), 0x102030);
    // The width 4 comes from image 0 and the height 5 from image 1.
    EXPECT_EQ(clip.width, 4);
    EXPECT_EQ(clip.height, 5);
}

TEST(ClipFile, SeveralAnimationsBecomeSubClips)
{
    ClipWriter writer;
    writer.AddImage(2, 2, 0, Solid(2, 2, 1));
    writer.AddImage(6, 1, 0, Solid(6, 1, 2));
    writer.AddImage(1, 4, 0, Solid(1, 4, 3));
    writer.AddAnimation({{0, 0, 0, -1, 0, 0, 0}});
    writer.AddAnimation({{0, 0, 1, -1, 0, 0, 0}, {0, 0, 0, -1, 0, 0, 0}});
    writer.AddAnimation({{0, 0, 2, -1, 0, 0, 0}, {0, 0, 1, -1, 0, 0, 0}});
    OClip clip;
    ASSERT_TRUE(Load(clip, writer.Bytes()));
    // With more than one animation, each becomes a sub-clip that owns its frames and points back
    // to this clip, and the clip's own frame list stays empty.
    EXPECT_TRUE(clip.frames.empty());
    ASSERT_EQ(clip.animations.size(), 3u);
    EXPECT_EQ(clip.animation_count, 3);
    for (const auto& animation : clip.animations)
        EXPECT_EQ(animation->parent, &clip);
    EXPECT_EQ(clip.animations[0]->frames.size(), 1u);
    EXPECT_EQ(clip.animations[1]->frames.size(), 2u);
    // The size spans every animation: 6 from image 1 and 4 from image 2.
    EXPECT_EQ(clip.width, 6);
    EXPECT_EQ(clip.height, 4);
    // Until SetFrame, the clip shows the first frame of the last animation loaded.
    EXPECT_EQ(clip.layers[0], clip.animations[2]->frames[0].get());
    // SetFrame(1, 1) shows the second frame of the second animation.
    clip.SetFrame(1, 1);
    EXPECT_EQ(clip.layers[0], clip.animations[1]->frames[1].get());
}

TEST(ClipFile, ImagesNoFrameShowsAreDropped)
{
    ClipWriter writer;
    writer.AddImage(2, 2, 0, Solid(2, 2, 0x0000AA));
    writer.AddImage(3, 3, 0, Solid(3, 3, 0x00BB00));
    writer.AddAnimation({{0, 0, 1, -2, 0, 0, 0}});
    OClip clip;
    ASSERT_TRUE(Load(clip, writer.Bytes()));
    ASSERT_EQ(clip.frames.size(), 1u);
    EXPECT_EQ(clip.frames[0]->Width(), 3);
    // ShareCount 0 shows that nothing else holds image 1's store, so unused image 0 was not loaded
    // into any frame.
    EXPECT_EQ(clip.frames[0]->ShareCount(), 0);
    EXPECT_EQ(clip.width, 3); // the unused image does not widen the clip
}

TEST(ClipFile, ColourKeyOfAFrameRecord)
{
    struct Case {
        int key;
        int expected;
    };
    // Keys from 0 to 0xFFFFFF are used as given. -1, 0x1000000 and 0x7FFFFFFF take the corner
    // colour 0x0A0B0C, and -2 and INT32_MIN mean no key.
    const Case cases[] = {
        {0x123456, 0x123456},   {0, 0},   {0xFFFFFF, 0xFFFFFF}, {-1, 0x0A0B0C}, {0x1000000, 0x0A0B0C},
        {0x7FFFFFFF, 0x0A0B0C}, {-2, -1}, {INT32_MIN, -1},
    };
    for (const Case& c : cases) {
        ClipWriter writer;
        writer.AddImage(2, 2, 0, Cornered(2, 2, 0x445566, 0x0A0B0C));
        writer.AddAnimation({{0, 0, 0, c.key, 0, 0, 0}});
        OClip clip;
        ASSERT_TRUE(Load(clip, writer.Bytes())) << c.key;
        EXPECT_EQ(clip.frames[0]->colour_key, c.expected) << "record key " << c.key;
    }
}

TEST(ClipFile, PlaneOfTypesFourToSixDecidesTransparency)
{
    // Types 4, 5 and 6 keep the plane, while 3 and 7 load without one.
    for (int type : {3, 4, 5, 6, 7}) {
        ClipWriter writer;
        std::vector<uint8_t> plane = {0, 255, 0, 128};
        writer.AddImage(2, 2, type, Solid(2, 2, 0x336699), plane);
        writer.AddAnimation({{0, 0, 0, 0x336699, 0, 0, 0}});
        OClip clip;
        ASSERT_TRUE(Load(clip, writer.Bytes())) << type;
        const OBitmap& frame = *clip.frames[0];
        const bool has_plane = type >= 4 && type <= 6;
        ASSERT_EQ(frame.Plane() != nullptr, has_plane) << type;
        if (!has_plane)
            continue;
        EXPECT_EQ(frame.Plane()[1], 255);
        EXPECT_EQ(frame.Plane()[3], 128);
    }

    // A plane of zeros draws every pixel, also those that equal the frame's key.
    ClipWriter writer;
    writer.AddImage(2, 2, 5, Solid(2, 2, 0x336699), std::vector<uint8_t>(4, 0));
    writer.AddAnimation({{0, 0, 0, 0x336699, 0, 0, 0}});
    OClip clip;
    ASSERT_TRUE(Load(clip, writer.Bytes()));
    OBitmap screen(4, 4);
    // The plane of zeros draws both pixels despite the key that matches them; pixel (0, 0) lies
    // outside the blit and keeps the new bitmap's white.
    screen.Blit(clip.frames[0].get(), 1, 1);
    EXPECT_EQ(screen.PixelAt(1, 1), 0x336699);
    EXPECT_EQ(screen.PixelAt(2, 2), 0x336699);
    EXPECT_EQ(screen.PixelAt(0, 0), 0xFFFFFF);
}

TEST(ClipFile, EmptyImagesAreAcceptedWithoutPixels)
{
    ClipWriter writer;
    // An image of width 0 loads as a frame without pixels, and with no corner pixel to read it has
    // no key.
    writer.AddImage(0, 7, 5, {});
    OClip clip;
    ASSERT_TRUE(Load(clip, writer.Bytes()));
    ASSERT_EQ(clip.frames.size(), 1u);
    EXPECT_FALSE(clip.frames[0]->HasPixels());
    EXPECT_EQ(clip.frames[0]->colour_key, -1);
}

TEST(ClipFile, EveryCutShortFileIsRefused)
{
    // There are two whole files: one with an animation, and one with a single type 4 image
    // carrying a plane and no animation record.
    for (const std::vector<uint8_t>& whole : {OneAnimationFile(), [] {
                                                  ClipWriter writer;
                                                  writer.AddImage(2, 3, 4, Solid(2, 3, 9), std::vector<uint8_t>(6, 1));
                                                  return writer.Bytes();
                                              }()}) {
        OClip full;
        ASSERT_TRUE(Load(full, whole));
        // Every prefix shorter than the whole file, down to zero bytes, must be refused and leave
        // the clip empty.
        for (size_t size = 0; size < whole.size(); ++size) {
            OClip clip;
            const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_FALSE(Load(clip, cut)) << "cut at " << size;
            EXPECT_TRUE(clip.IsEmpty());
        }
    }
}

TEST(ClipFile, DamagedFieldsAreRefused)
{
    // Offsets in OneAnimationFile: header 0..27, image 0 at 28 (w, h, type), 4x3 pixels,
    // image 1 at 28 + 12 + 36 = 76, animation at 76 + 12 + 30 + 10 = 128, first record at 132.
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    };
    const Case cases[] = {
        {"image count above 1000", 12, 1001},
        {"negative image count", 12, -1},
        {"negative animation count", 16, -1},
        {"more animations than bytes", 16, 100000},
        {"negative width", 28, -4},
        {"negative height", 32, -3},
        {"absurd width", 28, 0x7FFFFFFF},
        {"width larger than the file", 28, 16000},
        {"area overflowing 32 bits", 28, 0x10000},
        {"negative frame count", 128, -1},
        {"frame count past the end", 128, 4},
        {"huge frame count", 128, 0x7FFFFFFF},
        {"image index N", 132 + 8, 2},
        {"negative image index", 132 + 8, -1},
    };
    const std::vector<uint8_t> good = OneAnimationFile();
    // The frame count at 128 takes 4 bytes, followed by 3 records of seven 4-byte fields (28 bytes
    // each), so the image index, as the third field of the first record, sits at 132 + 8.
    ASSERT_EQ(good.size(), 128u + 4 + 3 * 28);
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        PutInt(bytes, c.at, c.value);
        OClip clip;
        EXPECT_FALSE(Load(clip, bytes)) << c.what;
        EXPECT_TRUE(clip.IsEmpty()) << c.what;
    }
    // Flipping one bit in any of these header bytes must make the file be refused.
    for (size_t at : {size_t{0}, size_t{5}, size_t{11}}) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x20;
        OClip clip;
        EXPECT_FALSE(Load(clip, bytes)) << "magic byte " << at;
    }
}

TEST(ClipFile, LoadFromFileReadsTheFileAndEmptiesFirst)
{
    const TempFolder folder;
    const std::string path = folder.File("clip_file_test.clp");
    ClipWriter writer;
    writer.AddImage(3, 3, 0, Solid(3, 3, 0x808080));
    ASSERT_TRUE(writer.WriteFile(path));
    OClip clip;
    // The clip is given an animation and a position first; after loading, both are gone, which
    // shows that the clip is emptied before it is read.
    clip.AddAnimation();
    clip.x = 40;
    ASSERT_TRUE(clip.LoadFromFile(path));
    EXPECT_EQ(clip.frames.size(), 1u);
    EXPECT_TRUE(clip.animations.empty());
    EXPECT_EQ(clip.x, 0);
    std::remove(path.c_str());
    // Once the file is removed, loading fails and still leaves the clip empty.
    EXPECT_FALSE(clip.LoadFromFile(path));
    EXPECT_TRUE(clip.IsEmpty());
}
