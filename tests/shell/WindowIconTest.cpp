// The window takes the generated icon from the data folder and falls back to the drawn one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kit/ProcessValuesGuard.h"
#include "kit/TempFolder.h"
#include "platform/HeadlessPlatform.h"
#include "shell/WindowIcon.h"
#include "ui/DataPath.h"

namespace {

// Each test gets a fresh HeadlessPlatform, which records the icon file and size that
// GiveWindowIcon hands it, so the checks read the outcome straight from these fields.
class WindowIconTest : public ::testing::Test {
protected:
    ProcessValuesGuard values;
    HeadlessPlatform platform;
};

TEST_F(WindowIconTest, GeneratedIconBesideTheDataIsUsed)
{
    // The build folder holds the generated icon32.bmp, so the icon must come from the file that
    // DataPath names and be 32 by 32.
    SetDataFolder(QV_BUILD_DIR);
    GiveWindowIcon(platform);
    EXPECT_EQ(platform.icon_file, DataPath("icon32.bmp"));
    EXPECT_EQ(platform.icon_width, 32);
    EXPECT_EQ(platform.icon_height, 32);
}

TEST_F(WindowIconTest, MissingOrDamagedFileFallsBackToTheDrawnIcon)
{
    // An empty scratch folder has no icon32.bmp, so no file name is recorded, yet a 32-wide icon
    // is still given.
    const TempFolder scratch;
    const std::filesystem::path folder = scratch.path;
    SetDataFolder(folder.string());
    GiveWindowIcon(platform);
    EXPECT_TRUE(platform.icon_file.empty());
    EXPECT_EQ(platform.icon_width, 32);

    // The file begins with "BM" but holds no valid picture; a second platform is used so the first
    // call's recorded values cannot carry over, and the data folder still points at the scratch
    // folder.
    std::ofstream(folder / "icon32.bmp") << "BM not really a picture";
    HeadlessPlatform damaged;
    GiveWindowIcon(damaged);
    EXPECT_TRUE(damaged.icon_file.empty());
    EXPECT_EQ(damaged.icon_width, 32);
}

} // namespace
