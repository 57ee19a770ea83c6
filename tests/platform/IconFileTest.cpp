// Window-icon files: the header's size decides before the picture is made.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ByteOrder.h"
#include "platform/HeadlessPlatform.h"
#include "platform/IconFile.h"

namespace {

void Put(std::string& out, uint32_t value, int bytes)
{
    byte_order::Append(out, value, bytes);
}

// A 24-bit BMP whose header claims width x height (info_size 40, or 12 for the oldest header) and
// holds `pixel_bytes` of pixels, however many the claim needs.
std::string Bitmap(int32_t width, int32_t height, size_t pixel_bytes, uint32_t info_size = 40)
{
    std::string out = "BM";
    Put(out, static_cast<uint32_t>(14 + info_size + pixel_bytes), 4);
    Put(out, 0, 4);
    Put(out, 14 + info_size, 4);
    Put(out, info_size, 4);
    if (info_size == 12) {
        Put(out, static_cast<uint32_t>(width), 2);
        Put(out, static_cast<uint32_t>(height), 2);
        Put(out, 1, 2);
        Put(out, 24, 2);
    } else {
        Put(out, static_cast<uint32_t>(width), 4);
        Put(out, static_cast<uint32_t>(height), 4);
        Put(out, 1, 2);
        Put(out, 24, 2);
        out.append(info_size - 16, '\0'); // no compression, sizes and colours left to the loader
    }
    out.append(pixel_bytes, '\x40');
    return out;
}

// The most memory this process has held so far, in kilobytes.
long PeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(IconFile, AHugeClaimIsRefusedFromTheHeaderAlone)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("qv_icon_" + std::to_string(::getpid()) + ".bmp");
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    // A few rows of pixels follow each refused claim; the loader would first make the whole picture
    // (30000 x 30000 is over 2.5 GB) and only then find the rows missing.
    const size_t some = 4096;
    const Case cases[] = {
        {"30000 x 30000", Bitmap(30000, 30000, some), false},
        {"30000 x 30000 top-down", Bitmap(30000, -30000, some), false},
        {"one pixel too wide", Bitmap(kMaxIconSize + 1, 1, some), false},
        {"30000 x 30000, oldest header", Bitmap(30000, 30000, some, 12), false},
        {"no width", Bitmap(0, 16, some), false},
        {"the most negative height", Bitmap(16, INT32_MIN, some), false},
        {"32 x 32", Bitmap(32, 32, 32 * 32 * 3), true},
        {"256 x 256 top-down", Bitmap(256, -256, 256 * 256 * 3), true},
        {"16 x 16, oldest header", Bitmap(16, 16, 16 * 16 * 3, 12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        HeadlessPlatform platform; // loads through LoadIconFile, as the real window does
        const long before = PeakMemory();
        const bool loaded = platform.SetWindowIconFromFile(path.string());
        EXPECT_EQ(loaded, c.loads);
        EXPECT_LT(PeakMemory() - before, 64 * 1024) << "memory was taken for a picture the header rules out";
    }
    std::filesystem::remove(path);
}

} // namespace
