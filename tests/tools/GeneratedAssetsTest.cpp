// Checks the files gen_assets writes into the build folder: every clip loads with the program's
// own loader and has the animations the screens rely on, and main.dat unseals into parameters the
// catalogue accepts and the picture levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "rules/CellClips.h"
#include "ui/ClipLibraries.h"
#include "ui/GameRack.h"
#include "ui/OClip.h"

namespace {

const std::string kBuildDir = QV_BUILD_DIR;

// A failed load is recorded with EXPECT rather than ASSERT, so the clip is still returned and the
// test goes on checking the rest.
std::unique_ptr<OClip> Load(const std::string& name)
{
    auto clip = std::make_unique<OClip>();
    EXPECT_TRUE(clip->LoadFromFile(kBuildDir + "/" + name)) << name;
    return clip;
}

// at() throws std::out_of_range on a bad animation or frame index instead of reading past the end.
const OBitmap& FrameOf(const OClip& clip, int animation, int frame)
{
    return *clip.animations.at(static_cast<size_t>(animation))->frames.at(static_cast<size_t>(frame));
}

// Sizes are compared first so that PixelAt is only called on coordinates both bitmaps have; the
// first differing pixel ends the scan.
bool SamePixels(const OBitmap& a, const OBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return false;
    return true;
}

TEST(GeneratedAssets, EveryFileTheProgramLoadsIsPresentAndEveryClipLoads)
{
    std::vector<std::string> clips;
    // These counts of backgrounds, buttons and game buttons are the clip files the program loads
    // by number.
    for (int i = 0; i < 40; ++i)
        clips.push_back("clp/bg" + std::to_string(i) + ".clp");
    for (int i = 0; i < 22; ++i)
        clips.push_back("clp/but" + std::to_string(i) + ".clp");
    for (int i = 0; i < 18; ++i)
        clips.push_back("clp/sb" + std::to_string(i) + ".clp");
    for (const char* name :
         {"num", "sq_color", "hg_color", "tr_color", "sq_small", "hg_small", "tr_small", "i1", "i2", "i3"})
        clips.push_back(std::string("clp/") + name + ".clp");
    for (const std::string& name : clips) {
        auto clip = Load(name);
        EXPECT_FALSE(clip->IsEmpty()) << name;
    }
    // These are only checked to exist here; main.dat's content is checked in the last test.
    for (const char* name : {"main.dat", "icon32.bmp", "icon16.bmp"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kBuildDir + "/" + name)) << name;
}

// The expected animation count of a cell clip and the size of its resting frame.
struct CellSet {
    const char* name;
    int animations;
    int width; // the resting cell
    int height;
};

TEST(GeneratedAssets, CellSetsHaveEmptyColoursShadowGhostAndPictureCellsPerOrientation)
{
    constexpr int kPer = kCellAnimationsPerOrientation;
    const CellSet sets[] = {{"sq_color", kPer, 28, 28}, {"hg_color", kPer, 40, 36}, {"tr_color", 2 * kPer, 32, 40},
                            {"sq_small", kPer, 14, 14}, {"hg_small", kPer, 20, 18}, {"tr_small", 2 * kPer, 16, 20}};
    for (const CellSet& set : sets) {
        SCOPED_TRACE(set.name);
        auto clip = Load(std::string("clp/") + set.name + ".clp");
        ASSERT_EQ(clip->animation_count, set.animations);
        // Triangle sets hold two blocks of kPer animations, one per orientation, so this loop runs
        // twice for them and once for the others.
        for (int half = 0; half < set.animations; half += kPer) {
            for (int colour = 1; colour <= 6; ++colour) {
                // Within a block, first 0 picks the piece cell at half+colour and
                // kPictureCellAnimation-1 picks the picture cell; colour 3 gives half+3 and
                // half+kPictureCellAnimation+2.
                for (int first : {0, kPictureCellAnimation - 1}) {
                    const OClip& animation = *clip->animations[static_cast<size_t>(half + first + colour)];
                    ASSERT_GE(animation.frame_count, 3);
                    EXPECT_EQ(animation.frames.front()->Width(), set.width);
                    EXPECT_EQ(animation.frames.front()->Height(), set.height);
                    // Every frame but the last has command 0 and the last has command 1, so the
                    // vanishing animation runs through and then stops.
                    for (int f = 0; f + 1 < animation.frame_count; ++f)
                        EXPECT_EQ(animation.frames[static_cast<size_t>(f)]->command, 0) << "vanishing runs on";
                    const OBitmap& last = *animation.frames.back();
                    EXPECT_EQ(last.command, 1) << "vanishing stops";
                    // The last frame must match frame 0 of the block's first animation, the empty
                    // cell.
                    EXPECT_TRUE(SamePixels(last, FrameOf(*clip, half, 0))) << "vanishing ends on the empty cell";
                }
                // A picture cell must not look like the same colour's cell of a piece.
                EXPECT_FALSE(SamePixels(FrameOf(*clip, half + colour, 0),
                                        FrameOf(*clip, half + kPictureCellAnimation + colour - 1, 0)))
                    << "picture cell of colour " << colour;
            }
            // Shadow and ghost are drawn with translucency, which a transparency plane would cancel.
            for (int keyed : {7, 8}) {
                // Animations 7 and 8 of each block must have no transparency plane, only a colour
                // key within 24-bit RGB.
                const OBitmap& frame = FrameOf(*clip, half + keyed, 0);
                EXPECT_EQ(frame.Plane(), nullptr);
                EXPECT_GE(frame.colour_key, 0);
                EXPECT_LE(frame.colour_key, 0xFFFFFF);
            }
        }
    }
}

TEST(GeneratedAssets, ButtonsHaveNormalPressedAndHighlightedLooks)
{
    for (int i = 0; i < kButtonClipCount; ++i) {
        auto clip = Load("clp/but" + std::to_string(i) + ".clp");
        // Three animations at least: normal, pressed and highlighted.
        EXPECT_GE(clip->animation_count, 3) << i;
    }
    EXPECT_EQ(Load("clp/" + ClipStem(ButtonClipId::CheckBox) + ".clp")->animation_count, 6)
        << "check box: two states, pressed and highlighted";
}

TEST(GeneratedAssets, DigitsRestOnTheirFirstAndLastFrames)
{
    auto clip = Load("clp/num.clp");
    ASSERT_EQ(clip->animation_count, 10);
    for (int d = 0; d < 10; ++d) {
        // Only the first frame has command 1 and the last repeats the first frame's pixels, so a
        // digit both starts and ends showing itself; digits 1 to 9 must differ from 0.
        const OClip& animation = *clip->animations[static_cast<size_t>(d)];
        ASSERT_GE(animation.frame_count, 3);
        EXPECT_EQ(animation.frames.front()->command, 1) << d;
        for (int f = 1; f < animation.frame_count; ++f)
            EXPECT_EQ(animation.frames[static_cast<size_t>(f)]->command, 0);
        EXPECT_TRUE(SamePixels(*animation.frames.front(), *animation.frames.back())) << d;
        if (d > 0) {
            EXPECT_FALSE(SamePixels(*animation.frames.front(), FrameOf(*clip, 0, 0))) << d;
        }
    }
}

TEST(GeneratedAssets, RackFileIsTheGamesRackAndItsButtonsDoNotOverlap)
{
    // The end-to-end tests click the places rack.txt names: it must be the table the game uses.
    std::ifstream file(kBuildDir + "/rack.txt");
    ASSERT_TRUE(file) << "rack.txt";
    std::string line;
    int game = 0;
    // Consecutive rack places must be at least one game button high apart, or the buttons would
    // overlap.
    const int height = Load("clp/sb0.clp")->height;
    while (std::getline(file, line)) {
        // Blank lines and lines starting with # are skipped; every other line holds number, x and
        // y.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int number = -1, x = -1, y = -1;
        ASSERT_TRUE(fields >> number >> x >> y) << line;
        // Checked before the index into kRackY, so an extra line cannot read past the table.
        ASSERT_LT(game, kRackPlaceCount) << line;
        EXPECT_EQ(number, game);
        EXPECT_EQ(x, kRackX);
        EXPECT_EQ(y, kRackY[static_cast<size_t>(game)]);
        if (game > 0) {
            EXPECT_GE(y - kRackY[static_cast<size_t>(game - 1)], height) << "game " << game;
        }
        ++game;
    }
    EXPECT_EQ(game, kRackPlaceCount);
    EXPECT_EQ(kRackPlaceCount, kGameCount);
}

TEST(GeneratedAssets, PicturesFitTheLayout)
{
    // Game buttons all share one size; the slot's window is cut for it.
    const int width = Load("clp/sb0.clp")->width;
    // Buttons 1 to 17 are each compared with sb0.
    for (int i = 1; i < 18; ++i)
        EXPECT_EQ(Load("clp/sb" + std::to_string(i) + ".clp")->width, width);
    EXPECT_EQ(Load("clp/" + ClipStem(BackgroundClipId::LeftBackdrop) + ".clp")->width, 240);
    EXPECT_EQ(Load("clp/" + ClipStem(BackgroundClipId::MiddleBackdrop) + ".clp")->width, 320);
    EXPECT_EQ(Load("clp/" + ClipStem(BackgroundClipId::RightBackdrop) + ".clp")->height, 600);
    EXPECT_EQ(Load("clp/" + ClipStem(BackgroundClipId::DifficultyDoor) + ".clp")->frame_count, 3)
        << "one difficulty sign per level";
    for (BackgroundClipId title : {BackgroundClipId::ExitTitle, BackgroundClipId::RestartTitle,
                                   BackgroundClipId::ClearScoresTitle, BackgroundClipId::DiscardScoreTitle})
        EXPECT_LE(Load("clp/" + ClipStem(title) + ".clp")->width, 285);
    EXPECT_EQ(Load("clp/i1.clp")->width, 400);
}

TEST(GeneratedAssets, ParameterFileUnsealsWithSignatureLevelsAndDistinctDifficulties)
{
    ProcessValuesGuard values;
    std::string text;
    // The file is read with kParameterFileKey into plain text, which must parse with no failed
    // lines.
    ASSERT_TRUE(ReadSealedFile(kBuildDir + "/main.dat", text, kParameterFileKey));
    OConfig config;
    config.Parse(text);
    ASSERT_EQ(config.failed, 0);
    EXPECT_EQ(config.GetString("Signature"), "MAIN CONFIG");
    const struct {
        const char* grid;
        int width;
        int rows;
    } grids[] = {{"Square", 10, 20}, {"Hexagon", 9, 15}, {"Triangle", 18, 13}};
    for (const auto& grid : grids) {
        // A missing count reads as 0, which skips the loop and fails the check of at least eight
        // levels.
        const int count = config.GetInt(std::string(grid.grid) + "LevelCount", 0);
        EXPECT_GE(count, 8) << grid.grid;
        for (int n = 0; n < count; ++n) {
            int width = 0, rows = 0;
            const std::string cells = config.GetGrid(std::string(grid.grid) + "Level" + std::to_string(n), width, rows,
                                                     '*', "");
            EXPECT_EQ(width, grid.width) << grid.grid << n;
            EXPECT_EQ(rows, grid.rows) << grid.grid << n;
            // Every row keeps a gap so it can be cleared; the top row stays free for entering pieces.
            for (int r = 0; r < rows && static_cast<int>(cells.size()) >= width * rows; ++r) {
                const std::string row = cells.substr(static_cast<size_t>(r * width), static_cast<size_t>(width));
                // Any character outside RBGYCM counts as a gap in the row.
                EXPECT_NE(row.find_first_not_of("RBGYCM"), std::string::npos) << grid.grid << n << " row " << r;
                if (r == 0) {
                    EXPECT_EQ(row.find_first_of("RBGYCM"), std::string::npos) << grid.grid << n;
                }
            }
        }
    }

    // Defaults are set first, so the values checked below are the ones main.dat loads over them.
    SetDefaultGameParameters();
    ASSERT_TRUE(LoadGameParameters(kBuildDir + "/main.dat"));
    for (GameKind kind : {GameKind::Tetris, GameKind::Pentix, GameKind::Columns}) {
        const int novice = ParameterIndex(Difficulty::Novice, kind, GridKind::Square);
        const int expert = ParameterIndex(Difficulty::Expert, kind, GridKind::Square);
        const int master = ParameterIndex(Difficulty::Master, kind, GridKind::Square);
        // fft_start falls from novice to expert to master, and fft_delta is larger for master than
        // for novice.
        EXPECT_GT(fft_start[novice], fft_start[expert]);
        EXPECT_GT(fft_start[expert], fft_start[master]);
        EXPECT_LT(fft_delta[novice], fft_delta[master]);
    }
    // The master triangle Pictris entry must have a positive fft_delta.
    EXPECT_GT(fft_delta[ParameterIndex(Difficulty::Master, GameKind::Pictris, GridKind::Triangle)], 0)
        << "each picture falls faster";
}

} // namespace
