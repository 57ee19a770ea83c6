// The configuration tree: typed access, the text reader and the text writer.
#include "data/OConfig.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Parses into a fresh config, so the result holds only what the text gives.
OConfig Parsed(std::string_view text)
{
    OConfig config;
    config.Parse(text);
    return config;
}

using Values = std::map<std::string, std::string>;

TEST(OConfigGet, IntConversions)
{
    struct IntCase {
        const char* value;
        int expected;
    };
    // Only a lowercase "0x" is read as hexadecimal: "0X10" gives 0. Malformed hex ("0xZZ", "0x")
    // gives the default -99. Text that is not a number ("abc", "", a quoted "5") gives 0, and a
    // leading number stops at the first non-digit ("12abc" gives 12).
    const IntCase cases[] = {
        {"0x1F", 31},
        {"0xff", 255},
        {"0xZZ", -99},
        {"0x", -99},
        {"12abc", 12},
        {"-7", -7},
        {"+8", 8},
        {"\"5\"", 0},
        {"abc", 0},
        {"", 0},
        {"10x5", 10},
        {"0X10", 0},
        {"0x7FFFFFFF", INT_MAX},
        {"0x80000000", INT_MIN},
        {"0xFFFFFFFF", -1},
        // Beyond 32 bits: hexadecimal keeps the low 32 bits, decimal saturates.
        {"0x123456789", 0x23456789},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    OConfig config;
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Values are written straight into the map, bypassing the setters, so GetInt sees the raw
        // text.
        config.values["k"] = c.value;
        EXPECT_EQ(config.GetInt("k", -99), c.expected);
        // A present key never counts as a failure, even when its text is not a number.
        EXPECT_EQ(config.failed, 0);
    }
    // A missing key answers the default and adds one to failed.
    EXPECT_EQ(config.GetInt("missing", 42), 42);
    EXPECT_EQ(config.failed, 1);
    // SetInt writes decimal text, and INT_MIN reads back unchanged.
    config.SetInt("k", INT_MIN);
    EXPECT_EQ(config.failed, 1) << "a Set leaves failed alone";
    EXPECT_EQ(config.values["k"], "-2147483648");
    EXPECT_EQ(config.GetInt("k", 0), INT_MIN);
}

TEST(OConfigGet, StringUnescaping)
{
    struct StringCase {
        std::string value;
        std::string expected;
    };
    // The first and last characters are dropped as quotes whatever they are, so "abc" gives "b"
    // and "x" gives "". An unknown escape keeps its backslash, an escaped NUL ends the string, and
    // a raw CR is kept.
    const StringCase cases[] = {
        {"abc", "b"},
        {"x", ""},
        {"\"\"", ""},
        {R"("a\nb\tc\"d\\e")", "a\nb\tc\"d\\e"},
        {R"("a\qb")", "a\\qb"},
        {R"("a\\")", "a\\"},
        {R"("ends\")", "ends\\"},
        {R"("a\0b")", "a"},
        {"\"cr\r\"", "cr\r"},
    };
    OConfig config;
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.value);
        config.values["k"] = c.value;
        EXPECT_EQ(config.GetString("k"), c.expected);
    }
    // A missing key answers the fallback and counts one failure. Without a fallback it answers an
    // empty string.
    EXPECT_EQ(config.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(config.failed, 1);
    EXPECT_EQ(config.GetString("missing"), "");
}

TEST(OConfigGet, StringEscapesRoundTripThroughText)
{
    OConfig config;
    const std::string five = "a\\b\"c";
    // SetString wraps the text in quotes and escapes the backslash and the quote.
    config.SetString("x.y", five);
    EXPECT_EQ(config.values["x.y"], R"("a\\b\"c")");
    const std::string mixed = std::string("tab\tline\nnul") + '\0' + "after";
    config.SetString("x.z", mixed);
    // Tab, newline and NUL are written as \t, \n and \0, so the stored text holds no raw control
    // bytes.
    EXPECT_EQ(config.values["x.z"], R"("tab\tline\nnul\0after")");
    config.SetString("x.back", "ends with \\");

    // ToText followed by Parse gives back the same map of stored texts.
    OConfig back = Parsed(config.ToText());
    EXPECT_EQ(back.failed, 0);
    EXPECT_EQ(back.values, config.values);
    EXPECT_EQ(back.GetString("x.y"), five);
    EXPECT_EQ(back.GetString("x.z"), "tab\tline\nnul") << "an unescaped NUL ends the text";
    EXPECT_EQ(back.GetString("x.back"), "ends with \\");
}

TEST(OConfigGet, Grids)
{
    struct GridCase {
        const char* value;
        char separator;
        std::string cells;
        int width;
        int rows;
    };
    // Each bracket is one row, and cells are split by the separator. A short row is padded with
    // the separator to the widest row: "{[1 2][3 4 5]}" gives "12 345" with width 3. An unclosed
    // last row is still read.
    const GridCase cases[] = {
        {"{[1 2 3][4 5 6]}", ' ', "123456", 3, 2},
        {"{[1 2][3 4 5]}", ' ', "12 345", 3, 2},
        {"{[A*B][C]}", '*', "ABC*", 2, 2},
        {"{[AB][C}", ' ', "ABC ", 2, 2},
        {"{}", ' ', "", 0, 0},
        {"", ' ', "", 0, 0},
    };
    OConfig config;
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.value);
        config.values["g"] = c.value;
        int width = -1, rows = -1;
        EXPECT_EQ(config.GetGrid("g", width, rows, c.separator), c.cells);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(rows, c.rows);
    }
    int width = 0, rows = 0;
    // A missing grid key answers the given default and counts one failure.
    EXPECT_EQ(config.GetGrid("missing", width, rows, ' ', "xy"), "xy");
    EXPECT_EQ(config.failed, 1);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(config.GetGrid("missing", width, rows, ' '), "");
    EXPECT_EQ(width, 1);

    config.Clear();
    // Twelve cells at width 4 make three bracketed rows with spaces between the cells.
    config.SetGrid("game.glass", "0123456789AB", 4, 3, ' ');
    EXPECT_EQ(config.values["game.glass"], "{[0 1 2 3][4 5 6 7][8 9 A B]}");
    OConfig back = Parsed(config.ToText());
    EXPECT_EQ(back.GetGrid("game.glass", width, rows, ' '), "0123456789AB");
    EXPECT_EQ(width, 4);
    EXPECT_EQ(rows, 3);
}

TEST(OConfigParse, Shapes)
{
    struct ParseCase {
        const char* name;
        std::string_view text;
        int failed;
        Values values;
    };
    const ParseCase cases[] = {
        {"comments_only", "// a comment\n\n   // another\n\t\n", 0, {}},
        {"empty", "", 0, {}},
        {"blocks",
         "Game = {\n\tOptions = {\n\t\tSound=1\n\t}\n\tx=2\n}\ny=3\n",
         0,
         {{"Game.Options.Sound", "1"}, {"Game.x", "2"}, {"y", "3"}}},
        {"brace_on_next_line", "a=\n{\nb = 1 }c=2", 0, {{"a.b", "1"}, {"c", "2"}}},
        {"dotted_name_same_key", "Game.Options.Sound=1\nGame={Options={Sound=2}}", 0, {{"Game.Options.Sound", "2"}}},
        {"later_wins", "a=1\na=2\n", 0, {{"a", "2"}}},
        {"brace_closes_bare_value", "a={b=1}c=2", 0, {{"a.b", "1"}, {"c", "2"}}},
        {"brace_in_name_is_plain", "x}=1", 0, {{"x}", "1"}}},
        {"empty_bare_value", "a={b= }", 0, {{"a.b", ""}}},
        {"bracket_value_verbatim", "a=[x y\n} z]b=1", 0, {{"a", "[x y\n} z]"}, {"b", "1"}}},
        {"quoted_escaped_quote", R"(a="x\"y" b=1)", 0, {{"a", R"("x\"y")"}, {"b", "1"}}},
        {"quoted_ends_in_backslash", "a=\"x\\\\\"\nb=1\n", 0, {{"a", "\"x\\\\\""}, {"b", "1"}}},
        {"grid_over_two_lines", "g={[1 2] // first row\n [3 4]}\nh=1", 0, {{"g", "{[1 2][3 4]}"}, {"h", "1"}}},
        {"grid_drops_between_groups", "g = { [a] , [b] }", 0, {{"g", "{[a][b]}"}}},
        {"open_block_at_end", "a = {\nb=1\n", 0, {{"a.b", "1"}}},
        {"equals_line_ends_parse", "a=1\n=2\nb=3\n", 0, {{"a", "1"}}},
        {"carriage_return_kept", "a=1\r\n", 0, {{"a", "1\r"}}},
        {"stops_at_nul", std::string_view("a=1\0b=2", 7), 0, {{"a", "1"}}},
        {"first_token_close", "}\na=1", 1, {}},
        {"close_without_block", "a=1\n}\nb=2", 1, {{"a", "1"}}},
        {"no_equals", "a=1\nb 2\n", 1, {{"a", "1"}}},
        {"name_at_end", "a=1\nb", 1, {{"a", "1"}}},
        {"quote_cut_off", "a=1\nb=\"xy", 1, {{"a", "1"}}},
        {"escape_cut_off", "b=\"xy\\", 1, {}},
        {"bracket_cut_off", "a=1\nb=[xy", 1, {{"a", "1"}}},
        {"grid_cut_off", "a=1\nb={[1][2]", 1, {{"a", "1"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        OConfig config;
        // The stale value and a failed set to the opposite of the expectation show that Parse
        // clears the map and sets failed itself.
        config.values["stale"] = "1";
        config.failed = 1 - c.failed;
        config.Parse(c.text);
        EXPECT_EQ(config.failed, c.failed);
        EXPECT_EQ(config.values, c.values);
    }
}

TEST(OConfigText, BlockLayout)
{
    // "Game" and "game" stay separate blocks. Keys sort bytewise, so uppercase comes first, and
    // each block is written with one more tab of indentation.
    OConfig config;
    config.SetInt("game.current_level", 2);
    config.SetInt("GameSaved", 1);
    config.SetString("Game.Scores.Table", "");
    config.SetInt("Game.Options.Sound", 1);
    config.SetInt("Game.Options.Autosave", 0);
    const std::string expected = "Game = {\n"
                                 "\tOptions = {\n"
                                 "\t\tAutosave=0\n"
                                 "\t\tSound=1\n"
                                 "\t}\n"
                                 "\tScores = {\n"
                                 "\t\tTable=\"\"\n"
                                 "\t}\n"
                                 "}\n"
                                 "GameSaved=1\n"
                                 "game = {\n"
                                 "\tcurrent_level=2\n"
                                 "}\n";
    EXPECT_EQ(config.ToText(), expected);
    EXPECT_EQ(Parsed(expected).values, config.values);
    // An empty config writes empty text.
    EXPECT_EQ(OConfig().ToText(), "");
}

TEST(OConfigText, KeyThatIsAlsoABlock)
{
    OConfig config;
    config.SetInt("a.b", 1);
    config.SetInt("a.b.c", 2);
    config.SetInt("top", 3);
    // A key that is also a block prefix writes its own line before the block of the same name.
    EXPECT_EQ(config.ToText(), "a = {\n\tb=1\n\tb = {\n\t\tc=2\n\t}\n}\ntop=3\n");
    EXPECT_EQ(Parsed(config.ToText()).values, config.values);
}

TEST(OConfigText, OrderIsBytewise)
{
    OConfig config;
    for (const char* key : {"b", "a\xC3", "a.z", "aZ", "a", "B"})
        config.SetInt(key, 0);
    std::vector<std::string> keys;
    for (const auto& entry : config.values)
        keys.push_back(entry.first);
    // The map compares bytes as unsigned: 'B' comes before 'a', '.' before 'Z', and 0xC3 after
    // every ASCII letter.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "a.z", "aZ", "a\xC3", "b"}));
}

TEST(OConfigText, SettingsFileRoundTrip)
{
    const std::string settings = "Game = {\n"
                                 "\tOptions = {\n"
                                 "\t\tAutosave=0\n"
                                 "\t\tGameKind=4\n"
                                 "\t\tGameSpeed=3\n"
                                 "\t\tLevel=1\n"
                                 "\t\tPaused=0\n"
                                 "\t\tPlayerName=\"Anonymous\"\n"
                                 "\t\tScore=0\n"
                                 "\t\tSound=1\n"
                                 "\t}\n"
                                 "\tScores = {\n"
                                 "\t\tTable=\"\"\n"
                                 "\t}\n"
                                 "}\n"
                                 "GameSaved=0\n";
    OConfig config = Parsed(settings);
    EXPECT_EQ(config.failed, 0);
    // Ten leaf keys, one for each line with an equals sign.
    EXPECT_EQ(config.values.size(), 10u);
    // Parsing and writing back gives identical text.
    EXPECT_EQ(config.ToText(), settings);
    EXPECT_EQ(config.GetString("Game.Options.PlayerName"), "Anonymous");
    EXPECT_EQ(config.GetInt("Game.Options.GameKind", 0), 4);

    // The same text from the setters, in the order the game saves them.
    OConfig saved;
    // The setters run in a different order from the text, yet the map's ordering gives the same
    // output.
    saved.SetInt("GameSaved", 0);
    saved.SetInt("Game.Options.Autosave", 0);
    saved.SetInt("Game.Options.Sound", 1);
    saved.SetInt("Game.Options.Paused", 0);
    saved.SetInt("Game.Options.Level", 1);
    saved.SetInt("Game.Options.GameSpeed", 3);
    saved.SetInt("Game.Options.Score", 0);
    saved.SetInt("Game.Options.GameKind", 4);
    saved.SetString("Game.Options.PlayerName", "Anonymous");
    saved.SetString("Game.Scores.Table", "");
    EXPECT_EQ(saved.ToText(), settings);
}

// Text of `depth` nested blocks around one leaf; the closing braces only when `closed`.
std::string Nested(int depth, bool closed)
{
    // Opens depth blocks named a, so the leaf key is a.a...x with depth parts before x.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "a = {\n";
    text += "x=1\n";
    if (closed)
        for (int i = 0; i < depth; ++i)
            text += "}\n";
    return text;
}

// Nesting makes a short text a large tree and a larger text form; beyond the limits the reader
// refuses, and what it takes the writer writes in step with the tree.
TEST(OConfigParse, NestingAndSizeLimits)
{
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // Each leaf's key repeats a 1 MB block name: 65 leaves are over 64 MB of keys.
    std::string wide = std::string(1u << 20, 'n') + " = {\n";
    for (int i = 0; i < 65; ++i)
        wide += "k" + std::to_string(i) + "=1\n";
    // Exactly kMaxConfigDepth levels are accepted and one more is refused. Replacing the first "a"
    // with "b.a" adds a level through a dotted name.
    const Case cases[] = {
        {"as deep as allowed", Nested(kMaxConfigDepth, true), false},
        {"one block deeper", Nested(kMaxConfigDepth + 1, true), true},
        {"a dotted name one deeper", Nested(kMaxConfigDepth, true).replace(0, 1, "b.a"), true},
        {"10,000 nested blocks", Nested(10000, true), true},
        {"20,000 unclosed blocks", Nested(20000, false), true},
        {"a 1 MB block name repeated in 65 keys", wide, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OConfig config;
        config.Parse(c.text);
        EXPECT_EQ(config.failed, c.refused ? 1 : 0);
        // An accepted text gives one key, stays within limits, and survives a write and read.
        if (!c.refused) {
            ASSERT_EQ(config.values.size(), 1u);
            EXPECT_TRUE(config.WithinLimits());
            EXPECT_EQ(Parsed(config.ToText()).values, config.values);
        }
    }
    // Blocks opened and closed again leave no depth behind.
    std::string siblings;
    // A thousand sibling blocks each two deep. Closing a block must restore the depth, or later
    // siblings would pass the limit.
    for (int i = 0; i < 1000; ++i)
        siblings += "b" + std::to_string(i) + " = {\n\tc = {\n\t\tx=1\n\t}\n}\n";
    EXPECT_EQ(Parsed(siblings).failed, 0);
    // Each sibling yields one leaf, b<i>.c.x.
    EXPECT_EQ(Parsed(siblings).values.size(), 1000u);
}

TEST(OConfigText, WritingGrowsInStepWithTheTree)
{
    // One key 10,000 blocks deep: indenting every block by its depth would write 50 million tabs.
    OConfig deep;
    std::string key;
    // The key is 10,000 "a." parts followed by x, one block level per part.
    for (int i = 0; i < 10000; ++i)
        key += "a.";
    deep.SetInt(key + "x", 1);
    const std::string text = deep.ToText();
    // The text stays under 40 times the key length, so indentation does not grow with depth
    // squared.
    EXPECT_LT(text.size(), 40 * key.size());
    EXPECT_FALSE(deep.WithinLimits()) << "the reader would refuse this text";
    OConfig large;
    // A value of kMaxConfigSize characters, quotes added, is over the size limit.
    large.SetString("big", std::string(kMaxConfigSize, 'v'));
    EXPECT_FALSE(large.WithinLimits());
}

TEST(OConfig, ClearKeepsFailed)
{
    // Parsing "}" fails. Clear then empties the values but leaves failed at 1.
    OConfig config = Parsed("}");
    config.SetInt("a", 1);
    config.Clear();
    EXPECT_TRUE(config.values.empty());
    EXPECT_EQ(config.failed, 1);
}

} // namespace
