// Sealed files: layout, refusals, keys and writes that fail midway.
#include "kit/TempFolder.h"

#include "data/BlockCipher.h"
#include "data/ByteOrder.h"
#include "data/Crc32.h"
#include "data/FileKeys.h"
#include "data/Random.h"
#include "data/SealedFile.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are on disk
// before the next call.
void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Unseals bytes already in memory and returns the reason. The output starts as "unchanged" so that
// a refusal which still writes to it fails. Success must coincide with a None refusal.
SealRefusal Refusal(const std::string& sealed, std::string_view key)
{
    std::string text = "unchanged";
    SealRefusal refusal = SealRefusal::None;
    const bool ok = UnsealText(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size(), text, key, &refusal);
    EXPECT_EQ(ok, refusal == SealRefusal::None);
    if (!ok) {
        EXPECT_EQ(text, "unchanged");
    }
    return refusal;
}

TEST(SealedFile, SizesAndRoundTrip)
{
    TempFolder folder;
    struct SizeCase {
        size_t text;
        size_t file;
    };
    // Pairs of text size and expected file size: 0→12, 13→20, 16→28, 3000→3012, that is, the text
    // rounded down to a multiple of 8, plus 12.
    for (const SizeCase c : {SizeCase{0, 12}, SizeCase{13, 20}, SizeCase{16, 28}, SizeCase{3000, 3012}}) {
        SCOPED_TRACE(c.text);
        std::string text(c.text, 'x');
        // Each byte is i * 7 truncated to a char, so the text is not one repeated value.
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>(i * 7);
        const std::string path = folder.File("s.dat");
        ASSERT_TRUE(WriteSealedFile(path, text, kSettingsFileKey));
        const std::string sealed = Contents(path);
        EXPECT_EQ(sealed.size(), c.file);
        std::string back;
        ASSERT_TRUE(ReadSealedFile(path, back, kSettingsFileKey));
        EXPECT_EQ(back, text);
    }
    // The empty text's check word is the CRC of nothing: four zero bytes.
    ASSERT_TRUE(WriteSealedFile(folder.File("e.dat"), "", kParameterFileKey));
    EXPECT_EQ(Contents(folder.File("e.dat")).substr(8), std::string(4, '\0'));
    // Only the target remains in the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST(SealedFile, FillerDiffersButBothRead)
{
    const std::string text(16, 'a');
    // Seeding the random source fixes the filler. Two different seeds must give different sealed
    // bytes for the same text, and both results must still unseal.
    SeedRandom(1);
    const std::string first = SealText(text, kSettingsFileKey);
    SeedRandom(2);
    const std::string second = SealText(text, kSettingsFileKey);
    EXPECT_NE(first, second);
    EXPECT_EQ(Refusal(first, kSettingsFileKey), SealRefusal::None);
    EXPECT_EQ(Refusal(second, kSettingsFileKey), SealRefusal::None);
}

TEST(SealedFile, KeysThatMatter)
{
    const std::string sealed = SealText("Game.Options.Sound=1\n", "PeRsImMoN");
    // Only the first eight key characters count: a key equal to them and a longer one that differs
    // only after them both unseal.
    EXPECT_EQ(Refusal(sealed, "PeRsImMo"), SealRefusal::None);
    EXPECT_EQ(Refusal(sealed, "PeRsImMoX and more"), SealRefusal::None);
    // Flipping the lowest bit of any of the first eight key bytes still unseals; flipping any
    // other bit is refused, 64 cases in all.
    for (int byte = 0; byte < 8; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string key = "PeRsImMo";
            key[byte] = static_cast<char>(key[byte] ^ (1 << bit));
            SCOPED_TRACE(testing::Message() << "byte " << byte << " bit " << bit);
            if (bit == 0)
                EXPECT_EQ(Refusal(sealed, key), SealRefusal::None);
            else
                EXPECT_NE(Refusal(sealed, key), SealRefusal::None);
        }
    }
}

TEST(SealedFile, EveryFlippedBitIsRefused)
{
    const std::string sealed = SealText("thirteen byte", kParameterFileKey);
    ASSERT_EQ(sealed.size(), 20u);
    // All 160 single-bit flips of the 20-byte sealed form must be refused, as must one extra byte
    // or one byte too few.
    for (size_t i = 0; i < sealed.size() * 8; ++i) {
        std::string damaged = sealed;
        damaged[i / 8] = static_cast<char>(damaged[i / 8] ^ (1 << (i % 8)));
        SCOPED_TRACE(i);
        EXPECT_NE(Refusal(damaged, kParameterFileKey), SealRefusal::None);
    }
    EXPECT_EQ(Refusal(sealed + "x", kParameterFileKey) != SealRefusal::None, true);
    EXPECT_EQ(Refusal(sealed.substr(0, 19), kParameterFileKey) != SealRefusal::None, true);
}

TEST(SealedFile, RefusalReasons)
{
    // Eleven bytes is one below the 12-byte sealed form of empty text.
    EXPECT_EQ(Refusal(std::string(11, 'x'), kParameterFileKey), SealRefusal::TooShort);
    // A wrong key is reported as a bad count rather than as a check mismatch.
    EXPECT_EQ(Refusal(SealText("abc", "KWOLKWOL"), "KWOLKWOX"), SealRefusal::BadCount);

    // A block whose count byte deciphers to 8, with a check word that would match.
    uint8_t plain[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 8};
    uint8_t block[8];
    BlockCipher(kParameterFileKey).Encipher(plain, block);
    std::string sealed(reinterpret_cast<const char*>(block), 8);
    // The check word covers the same plain block, so the count of 8 alone causes the BadCount
    // refusal.
    const uint32_t check = Crc32(plain, 8);
    // The four check bytes follow the single block, giving the 12-byte layout.
    byte_order::Append32(sealed, check);
    EXPECT_EQ(Refusal(sealed, kParameterFileKey), SealRefusal::BadCount);

    std::string damaged = SealText("abcdefghijklmnop", kParameterFileKey);
    // The last byte lies in the trailing check word, so flipping it leaves the count intact and
    // shows up as a check mismatch.
    damaged.back() = static_cast<char>(damaged.back() ^ 0x80);
    EXPECT_EQ(Refusal(damaged, kParameterFileKey), SealRefusal::CheckMismatch);

    TempFolder folder;
    std::string text = "unchanged";
    SealRefusal refusal = SealRefusal::None;
    EXPECT_FALSE(ReadSealedFile(folder.File("absent.dat"), text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::Missing);
    // A missing parent folder is reported as Missing too, and so, below, is a path that runs
    // through a regular file.
    EXPECT_FALSE(ReadSealedFile(folder.File("absent/below.dat"), text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::Missing);
    // Only a file that is not there is missing; one that cannot be opened or read is not.
    Put(folder.File("plain"), "x");
    EXPECT_FALSE(ReadSealedFile(folder.File("plain/below.dat"), text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::Missing);
    // Opening the folder itself fails as Unreadable and leaves errno at EISDIR.
    EXPECT_FALSE(ReadSealedFile(folder.path, text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::Unreadable);
    EXPECT_EQ(errno, EISDIR);
    // A link to itself cannot be resolved: Unreadable, with errno ELOOP.
    std::filesystem::create_symlink("loop.dat", folder.File("loop.dat"));
    EXPECT_FALSE(ReadSealedFile(folder.File("loop.dat"), text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::Unreadable);
    EXPECT_EQ(errno, ELOOP);
    Put(folder.File("short.dat"), std::string(11, '\0'));
    EXPECT_FALSE(ReadSealedFile(folder.File("short.dat"), text, kParameterFileKey, &refusal));
    EXPECT_EQ(refusal, SealRefusal::TooShort);
    // None of the refusals above wrote to the output string.
    EXPECT_EQ(text, "unchanged");
}

TEST(SealedFile, UnwritablePlaceKeepsNothingAndReportsFailure)
{
    TempFolder folder;
    EXPECT_FALSE(WriteSealedFile(folder.File("no/such/folder.dat"), "x", kSettingsFileKey));
    // A folder standing where the file should go cannot be replaced.
    std::filesystem::create_directory(folder.File("dir.dat"));
    EXPECT_FALSE(WriteSealedFile(folder.File("dir.dat"), "x", kSettingsFileKey));
    // Only the directory remains, so neither failed write left a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(SealedFile, WriteFailingMidwayLeavesPreviousFile)
{
    TempFolder folder;
    const std::string path = folder.File("quorvane.dat");
    const std::string previous = "Game = {\n\tScore=750\n}\n";
    ASSERT_TRUE(WriteSealedFile(path, previous, kSettingsFileKey));

    // The child may write only 100 bytes per file, so the 5000-byte write stops partway.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, passing the size limit makes the write fail with an error instead
        // of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = WriteSealedFile(path, std::string(5000, 'z'), kSettingsFileKey);
        // _exit leaves the forked copy without running the test framework's exit handlers; exit
        // code 0 means WriteSealedFile admitted the failure.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write reported success";

    std::string text;
    // The earlier contents still read back intact, and with one entry in the folder no partial
    // temporary file is left.
    ASSERT_TRUE(ReadSealedFile(path, text, kSettingsFileKey));
    EXPECT_EQ(text, previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

} // namespace
