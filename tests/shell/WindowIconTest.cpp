// The window takes the generated icon from the data folder and falls back to the drawn one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/HeadlessPlatform.h"
#include "shell/WindowIcon.h"
#include "ui/DataPath.h"

namespace {

class WindowIconTest : public ::testing::Test {
protected:
    void TearDown() override { SetDataFolder(""); }
    HeadlessPlatform platform;
};

TEST_F(WindowIconTest, GeneratedIconBesideTheDataIsUsed)
{
    SetDataFolder(QV_BUILD_DIR);
    GiveWindowIcon(platform);
    EXPECT_EQ(platform.icon_file, DataPath("icon32.bmp"));
    EXPECT_EQ(platform.icon_width, 32);
    EXPECT_EQ(platform.icon_height, 32);
}

TEST_F(WindowIconTest, MissingOrDamagedFileFallsBackToTheDrawnIcon)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qv_icon_test";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "icon32.bmp");
    SetDataFolder(folder.string());
    GiveWindowIcon(platform);
    EXPECT_TRUE(platform.icon_file.empty());
    EXPECT_EQ(platform.icon_width, 32);

    std::ofstream(folder / "icon32.bmp") << "BM not really a picture";
    HeadlessPlatform damaged;
    GiveWindowIcon(damaged);
    EXPECT_TRUE(damaged.icon_file.empty());
    EXPECT_EQ(damaged.icon_width, 32);
    std::filesystem::remove_all(folder);
}

} // namespace
