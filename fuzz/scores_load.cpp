// link: qv_data
// Loads arbitrary text as a score table; the saved lines must load and save to the same lines.
#include "data/TScoresTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TScoresTable table;
    table.Load(input);
    std::string saved;
    table.Save(saved);

    TScoresTable reloaded;
    reloaded.Load(saved);
    std::string again;
    reloaded.Save(again);
    if (SortedLines(saved) != SortedLines(again))
        __builtin_trap();

    // The line reader takes the same bytes one line at a time.
    TScoresTable lines;
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = input.find('\n', start);
        lines.AddLine(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    lines.ClearCategory("101");
    return 0;
}
