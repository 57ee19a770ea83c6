// The search for the data folder: the order of the places tried, what counts as a data folder, and
// the message that names what is missing and where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "shell/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("qv_data_folder_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // A folder under the root holding the named entries; a name ending in '/' is a folder.
    std::string Make(const std::string& name, const Strings& entries)
    {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        for (const std::string& entry : entries) {
            if (entry.back() == '/')
                fs::create_directories(folder / entry);
            else
                std::ofstream(folder / entry) << "x";
        }
        return folder.string();
    }
    fs::path root;
};

TEST(DataFolderCandidates, BesideTheProgramThenRelativeThenConfigured)
{
    EXPECT_EQ(DataFolderCandidates("/opt/q/games", "../share/games/quorvane", "/usr/share/games/quorvane"),
              (Strings{"/opt/q/games", "/opt/q/share/games/quorvane", "/usr/share/games/quorvane"}));
    // An install where the relative and the configured folder are one place tries it once.
    EXPECT_EQ(DataFolderCandidates("/usr/local/bin/", "../share/quorvane", "/usr/local/share/quorvane/"),
              (Strings{"/usr/local/bin", "/usr/local/share/quorvane"}));
    // An absolute data folder has no relative path; an unknown program folder leaves the configured one.
    EXPECT_EQ(DataFolderCandidates("/usr/bin", "", "/srv/q"), (Strings{"/usr/bin", "/srv/q"}));
    EXPECT_EQ(DataFolderCandidates("", "../share/quorvane", "/srv/q"), (Strings{"/srv/q"}));
}

TEST_F(DataFolderTest, PartsAreMatchedIgnoringCaseAndByKind)
{
    EXPECT_EQ(MissingDataFiles(Make("complete", {"main.dat", "clp/"})), Strings{});
    EXPECT_EQ(MissingDataFiles(Make("upper", {"MAIN.DAT", "Clp/"})), Strings{});
    // A file called clp and a folder called main.dat are not the parts they are named after.
    EXPECT_EQ(MissingDataFiles(Make("wrong kinds", {"main.dat/", "clp"})), (Strings{"main.dat", "clp/"}));
    EXPECT_EQ(MissingDataFiles(Make("no clips", {"main.dat", "wav/"})), Strings{"clp/"});
    EXPECT_EQ(MissingDataFiles((root / "absent").string()), (Strings{"main.dat", "clp/"}));
}

TEST_F(DataFolderTest, FirstFolderWithAnyPartWinsEvenWhenIncomplete)
{
    const std::string empty = Make("bin", {"quorvane"});
    const std::string half = Make("share/quorvane", {"clp/"});
    const std::string complete = Make("usr/share/quorvane", {"main.dat", "clp/"});
    // The half-installed folder is the install that was meant: its gap is reported, not papered over.
    EXPECT_EQ(FirstDataFolder({empty, half, complete}), half);
    EXPECT_EQ(FirstDataFolder({empty, complete}), complete);
    EXPECT_EQ(FirstDataFolder({empty, (root / "absent").string()}), "");
}

TEST_F(DataFolderTest, MessageNamesWhatIsMissingAndWhere)
{
    const std::string half = Make("half", {"clp/"});
    const std::string one = MissingDataMessage({half}, half, {"main.dat"});
    EXPECT_NE(one.find("main.dat is missing from its data folder " + half + "."), std::string::npos) << one;

    const std::string gone = (root / "gone").string();
    const std::string absent = MissingDataMessage({gone}, gone, {"main.dat", "clp/"});
    EXPECT_NE(absent.find("main.dat and clp/ are missing"), std::string::npos) << absent;
    EXPECT_NE(absent.find(gone + " (no such folder)"), std::string::npos) << absent;

    const std::string nowhere = MissingDataMessage({"/a", "/b", "/c"}, "", RequiredDataParts());
    EXPECT_NE(nowhere.find("(main.dat and clp/)"), std::string::npos) << nowhere;
    EXPECT_NE(nowhere.find("looked in /a, /b and /c."), std::string::npos) << nowhere;
    EXPECT_NE(nowhere.find("--data-dir"), std::string::npos) << nowhere;
}

} // namespace
