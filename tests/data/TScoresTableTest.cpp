// The score table: order among equal scores, the line format and the ten-per-key limit of Save.
#include "data/TScoresTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Builds a tab-separated record: date, name, category, score.
std::string Line(const std::string& name, const std::string& category, int score)
{
    return "1-2-24\t" + name + "\t" + category + "\t" + std::to_string(score);
}

// Names from the highest score down, as the panels walk the table.
std::vector<std::string> NamesDown(const TScoresTable& table)
{
    std::vector<std::string> names;
    for (auto it = table.records.rbegin(); it != table.records.rend(); ++it)
        names.push_back(it->second.name);
    return names;
}

// Scores from the highest down, read from the table's sort key.
std::vector<int> ScoresDown(const TScoresTable& table)
{
    std::vector<int> scores;
    for (auto it = table.records.rbegin(); it != table.records.rend(); ++it)
        scores.push_back(it->first);
    return scores;
}

TEST(TScoresTable, EqualScoresLatestFirstAndReversedByReload)
{
    TScoresTable table;
    table.AddLine(Line("A", "0", 500));
    table.AddLine(Line("C", "0", 900));
    table.AddLine(Line("B", "0", 500));
    // Equal scores show the later-added record first.
    EXPECT_EQ(NamesDown(table), (std::vector<std::string>{"C", "B", "A"}));
    std::string text;
    table.Save(text);
    // Save writes from the highest score down, so B precedes A in the text.
    EXPECT_EQ(text, "1-2-24\tC\t0\t900\n1-2-24\tB\t0\t500\n1-2-24\tA\t0\t500\n");
    TScoresTable loaded;
    loaded.Load(text);
    // Load adds lines in text order, so A is now the later of the two 500s and shows before B.
    EXPECT_EQ(NamesDown(loaded), (std::vector<std::string>{"C", "A", "B"}));
}

TEST(TScoresTable, AddLineFields)
{
    struct LineCase {
        const char* line;
        const char* date;
        const char* name;
        const char* category;
        int score;
    };
    // Leading spaces before the score are skipped, letters give 0 and a trailing carriage return
    // is ignored. With five fields the last one is the score, missing fields stay empty, and
    // 99999999999 clamps to 2147483647.
    const LineCase cases[] = {
        {"00-00-00\tNOBODY\t101\t0", "00-00-00", "NOBODY", "101", 0},
        {"1-2-24\tAnn\t0\t    750", "1-2-24", "Ann", "0", 750},
        {"1-2-24\tAnn\t0\tabc", "1-2-24", "Ann", "0", 0},
        {"1-2-24\tAnn\t0\t-5", "1-2-24", "Ann", "0", -5},
        {"1-2-24\tAnn\t0\t12\r", "1-2-24", "Ann", "0", 12},
        {"1-2-24\tAnn\t0\textra\t33", "1-2-24", "Ann", "0", 33},
        {"only\tname", "only", "", "", 0},
        {"", "", "", "", 0},
        {"d\tn\tc\t99999999999", "d", "n", "c", 2147483647},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        TScoresTable table;
        table.AddLine(c.line);
        ASSERT_EQ(table.records.size(), 1u);
        const auto& [score, record] = *table.records.begin();
        EXPECT_EQ(record.date, c.date);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.category, c.category);
        EXPECT_EQ(score, c.score);
    }
}

TEST(TScoresTable, LoadDropsMalformedLines)
{
    TScoresTable table;
    // Load keeps only lines with exactly four fields, so TwoTabs, Four and the empty line are
    // dropped. Letters stays with score 0, and Last needs no final newline.
    table.Load("d\tGood\t0\t10\n"
               "d\tTwoTabs\t20\n"
               "d\tFour\t0\t30\t40\n"
               "\n"
               "d\tCarriage\t0\t    750\r\n"
               "d\tLetters\t0\txyz\n"
               "d\tLast\t1\t5");
    EXPECT_EQ(NamesDown(table), (std::vector<std::string>{"Carriage", "Good", "Last", "Letters"}));
    EXPECT_EQ(ScoresDown(table), (std::vector<int>{750, 10, 5, 0}));
    // Carriage keeps category 0; only the trailing return was stripped from its score.
    EXPECT_EQ(table.records.find(750)->second.category, "0");

    TScoresTable appended = table;
    appended.Load("d\tMore\t0\t1\n");
    EXPECT_EQ(appended.records.size(), 5u) << "Load does not empty the table";

    TScoresTable edge;
    edge.Load("d\tn\tc\t7\t"); // a tab as the text's last byte ends the score, not a field
    edge.Load("\t\t\t\n");     // three tabs, empty fields: a score of 0
    edge.Load("\t\t\t");       // the last tab is not counted: dropped
    edge.Load("");
    // Only the first two edge texts produce records.
    EXPECT_EQ(ScoresDown(edge), (std::vector<int>{7, 0}));
}

TEST(TScoresTable, SaveWritesTenPerNameAndCategory)
{
    TScoresTable table;
    // Twelve Ann records in category 3 scored 1 to 12, and eleven NOBODY records in category 101,
    // all scored 0.
    for (int score = 1; score <= 12; ++score)
        table.AddLine(Line("Ann", "3", score));
    for (int i = 0; i < 11; ++i)
        table.AddLine("00-00-00\tNOBODY\t" + std::to_string(101) + "\t0");
    std::string text = "kept\n";
    table.Save(text);
    TScoresTable loaded;
    loaded.Load(text);
    EXPECT_EQ(text.substr(0, 5), "kept\n") << "Save appends";
    // Save writes at most ten records per name-and-category key: Ann's scores 3 to 12 and ten of
    // the eleven zeros, 20 lines in all.
    EXPECT_EQ(loaded.records.size(), 20u);
    EXPECT_EQ(ScoresDown(loaded).front(), 12);
    EXPECT_EQ(loaded.records.count(0), 10u);
    EXPECT_EQ(loaded.records.count(1) + loaded.records.count(2), 0u) << "the two lowest are left out";
    EXPECT_EQ(table.records.size(), 23u) << "the table itself is not pruned";
}

TEST(TScoresTable, CountKeyJoinsNameAndCategory)
{
    // "Bob1" in category 2 and "Bob" in category 12 both count under "Bob12".
    TScoresTable table;
    for (int i = 0; i < 6; ++i) {
        // Twelve records join to the key Bob12. Save keeps ten, so Bob1's 100 and 101 are left out
        // and 102 becomes the lowest.
        table.AddLine(Line("Bob1", "2", 100 + i));
        table.AddLine(Line("Bob", "12", 200 + i));
    }
    std::string text;
    table.Save(text);
    TScoresTable loaded;
    loaded.Load(text);
    EXPECT_EQ(loaded.records.size(), 10u);
    EXPECT_EQ(ScoresDown(loaded).back(), 102);
}

TEST(TScoresTable, ClearCategoryMatchesExactly)
{
    TScoresTable table;
    // Names equal categories and each record scores 5, so the order below shows which records
    // survive.
    for (const char* category : {"1", "101", "10", "1010", "101", "01"})
        table.AddLine(Line(category, category, 5));
    table.ClearCategory("101");
    // Only the two exact "101" records go; "1010", "10", "1" and "01" stay, later-added first.
    EXPECT_EQ(NamesDown(table), (std::vector<std::string>{"01", "1010", "10", "1"}));
    table.Clear();
    EXPECT_TRUE(table.records.empty());
}

} // namespace
