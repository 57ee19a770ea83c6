// The score table's text form: tab-separated lines read in, the best ten per name and category written out.
#include "data/TScoresTable.h"

#include "data/NumberText.h"

namespace {

// Records written per name and category; the table in memory keeps the rest until the next start.
constexpr int kSavedPerKey = 10;

// Maps the count of tabs seen so far to the field the text before that tab fills (date, name,
// category); from the fourth tab on it returns null, so that text is dropped.
std::string* FieldOf(TScoresTableRec& record, int tab)
{
    switch (tab) {
    case 0: return &record.date;
    case 1: return &record.name;
    case 2: return &record.category;
    default: return nullptr;
    }
}

} // namespace

void TScoresTable::AddLine(std::string_view line)
{
    TScoresTableRec record;
    std::string field;
    int tabs = 0;
    for (char c : line) {
        if (c != '\t') {
            field += c;
            continue;
        }
        if (std::string* target = FieldOf(record, tabs))
            *target = std::move(field);
        field.clear();
        ++tabs;
    }
    // The score is whatever follows the last tab: "d\tn\tc\t5\t7" gives date d, name n, category
    // c, drops "5" and scores 7.
    records.emplace(DecimalValue(field), std::move(record));
}

void TScoresTable::Load(std::string_view text)
{
    TScoresTableRec record;
    std::string field;
    int tabs = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The final byte also ends a line, so text without a closing line feed still yields its
        // last line.
        const bool last = i + 1 == text.size();
        if (c != '\n' && !last) {
            if (c == '\t') {
                if (std::string* target = FieldOf(record, tabs))
                    *target = std::move(field);
                field.clear();
                ++tabs;
            } else if (c != '\r') {
                field += c;
            }
            continue;
        }
        if (tabs == 3) {
            // That final byte belongs to the score unless it is the line feed.
            if (c != '\n')
                field += c;
            records.emplace(DecimalValue(field), std::move(record));
        }
        // Fields may have been moved from, so every line starts from an empty record.
        record = TScoresTableRec();
        field.clear();
        tabs = 0;
    }
}

void TScoresTable::Save(std::string& out) const
{
    std::map<std::string, int> counts;
    // Reverse order gives the highest score first, so each key keeps its best ten.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const TScoresTableRec& record = it->second;
        if (++counts[record.name + record.category] > kSavedPerKey)
            continue;
        out += record.date;
        out += '\t';
        out += record.name;
        out += '\t';
        out += record.category;
        out += '\t';
        out += std::to_string(it->first);
        out += '\n';
    }
}

void TScoresTable::Clear()
{
    records.clear();
}

void TScoresTable::ClearCategory(std::string_view category)
{
    std::erase_if(records, [&](const auto& entry) { return entry.second.category == category; });
}
