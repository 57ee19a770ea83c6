// The qvdata tool as a user runs it: seal and unseal round trips, refusals, usage.
#include "kit/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

namespace {

const std::string kTool = std::string(QV_BUILD_DIR) + "/qvdata";

// Hands the whole line to the shell through std::system, so arguments may carry redirections and
// here-documents; the result is the tool's exit code, or -1 when the shell did not exit normally.
int RunTool(const std::string& arguments)
{
    const int status = std::system((kTool + " " + arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads a file whole in binary; a file that cannot be opened yields an empty string.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(QvdataTool, SealUnsealRoundTrip)
{
    TempFolder folder;
    // 50 KiB of patterned bytes, zeros included, so the round trip covers binary data across many
    // blocks.
    std::string large(50 * 1024, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 131) ^ (i >> 7));
    for (const std::string& text : {std::string(), std::string("thirteen byte"), large}) {
        SCOPED_TRACE(text.size());
        std::ofstream(folder.File("plain"), std::ios::binary) << text;
        ASSERT_EQ(RunTool("seal " + folder.File("plain") + " " + folder.File("sealed") + " PeRsImMoN"), 0);
        // Sealed size is the text rounded down to a multiple of 8, plus 12: 0 bytes give 12, 13
        // give 8 + 12 = 20, 51200 give 51212.
        EXPECT_EQ(Contents(folder.File("sealed")).size(), text.size() - text.size() % 8 + 12);
        ASSERT_EQ(RunTool("unseal " + folder.File("sealed") + " PeRsImMoN > " + folder.File("back")), 0);
        EXPECT_EQ(Contents(folder.File("back")), text);
    }
}

TEST(QvdataTool, SealsStandardInputAndDumps)
{
    TempFolder folder;
    const std::string sealed = folder.File("main.dat");
    // The dash makes seal read the here-document from standard input.
    ASSERT_EQ(RunTool("seal - " + sealed + " KWOLKWOL <<'END'\nSignature=\"MAIN CONFIG\"\ngames = {\n\tn=0x1F\n}\nEND"),
              0);
    ASSERT_EQ(RunTool("dump " + sealed + " KWOLKWOL > " + folder.File("out")), 0);
    // dump flattens the nested games block into the dotted key games.n.
    EXPECT_EQ(Contents(folder.File("out")), "Signature=\"MAIN CONFIG\"\ngames.n=0x1F\n");
}

TEST(QvdataTool, RefusalsAndUsage)
{
    TempFolder folder;
    const std::string sealed = folder.File("s.dat");
    ASSERT_EQ(RunTool("seal - " + sealed + " KWOLKWOL < /dev/null"), 0);
    // Refusals exit with 1 and explain themselves on standard error, while the usage errors below
    // exit with 2.
    EXPECT_EQ(RunTool("unseal " + sealed + " WRONGKEY 2> " + folder.File("err")), 1);
    EXPECT_NE(Contents(folder.File("err")).find("bad count byte"), std::string::npos);
    EXPECT_EQ(RunTool("unseal " + folder.File("absent") + " KWOLKWOL 2> " + folder.File("err")), 1);
    EXPECT_NE(Contents(folder.File("err")).find("missing"), std::string::npos);
    // No command, a missing key and an unknown command all count as usage errors.
    EXPECT_EQ(RunTool("2>/dev/null"), 2);
    EXPECT_EQ(RunTool("unseal " + sealed + " 2>/dev/null"), 2);
    EXPECT_EQ(RunTool("frobnicate a b 2>/dev/null"), 2);
}

} // namespace
