// The best results of every game and difficulty, kept in one table sorted by score.
#pragma once

#include "data/TScoresTableRec.h"

#include <map>
#include <string>
#include <string_view>

// The table's text form is one line per record: date, tab, name, tab, category, tab, score, line feed.
class TScoresTable {
public:
    // Ascending by score; a new record goes after the records of equal score, so walking from the
    // highest score down shows the most recently inserted of equal scores first.
    std::multimap<int, TScoresTableRec> records;

    // Parses one line and inserts it; missing fields stay empty, a score that is not a number is 0.
    void AddLine(std::string_view line);

    // Inserts every line of the text that has exactly three tabs; other lines are dropped. Carriage
    // returns are ignored. The table is not emptied first.
    void Load(std::string_view text);

    // Appends the table's lines to out, highest score first, at most ten per name and category.
    void Save(std::string& out) const;

    // Removes all records.
    void Clear();

    // Removes every record whose category is exactly the text.
    void ClearCategory(std::string_view category);
};
