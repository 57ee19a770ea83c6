// The configuration tree: typed access to dotted keys, and its text form read and written.
#include "data/OConfig.h"

#include "data/NumberText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The separators of the text form; a bare value also ends at any of these.
bool IsBlank(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == ' ';
}

// The block names of a dotted key without its leaf: "Game.Options.Sound" gives Game and Options,
// and a key without dots gives none.
std::vector<std::string_view> BlockPath(std::string_view key)
{
    std::vector<std::string_view> components;
    size_t start = 0;
    for (size_t dot = key.find('.'); dot != std::string_view::npos; dot = key.find('.', start)) {
        components.push_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    return components;
}

// The part after the last dot, or the whole key when it has none: "Game.Options.Sound" gives
// Sound.
std::string_view Leaf(std::string_view key)
{
    const size_t dot = key.rfind('.');
    return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// Reads the text form; holds the working copy only while Parse runs.
class Reader {
public:
    Reader(std::string_view text, OConfig& config) : config(config)
    {
        // Every line gains a line feed, so the working text always ends with one.
        work.assign(text.substr(0, text.find('\0')));
        work.push_back('\n');
    }

    // True when the whole text was read, false on a syntax error or a text beyond the limits.
    bool Run()
    {
        // prefix is the dotted path of the open blocks with a trailing dot, e.g. "Game.Options."
        // inside Options within Game; each leaf's key is prefix + name.
        std::string prefix;
        size_t depth = 0; // the dots in prefix
        size_t stored = 0;
        while (pos < work.size()) {
            const std::string name = Name();
            // Name is empty once Skip leaves pos on the final line feed, so the end of the text
            // counts as success whether blocks are still open or not; it is also empty when the
            // next byte is '=', which ends reading the same way.
            if (name.empty())
                return true;
            // A close brace drops the trailing dot and then the last component, so "Game.Options."
            // becomes "Game."; a brace with no block open is a syntax error.
            if (name == "}") {
                if (prefix.empty())
                    return false;
                prefix.pop_back();
                --depth;
                const size_t dot = prefix.rfind('.');
                prefix.erase(dot == std::string::npos ? 0 : dot + 1);
                continue;
            }
            // A name may hold dots itself ("a.b = 1"), so the count is of the dots in the whole
            // key this name would form.
            const size_t name_depth = depth + static_cast<size_t>(std::count(name.begin(), name.end(), '.'));
            if (name_depth > static_cast<size_t>(kMaxConfigDepth))
                return false;
            Skip();
            if (work[pos] != '=')
                return false;
            ++pos;
            Skip();
            std::string value;
            // An opening brace followed by "[" starts a grid value; any other opening brace starts
            // a block, and the loop goes on reading names inside it.
            if (work[pos] == '{') {
                ++pos;
                Skip();
                if (work[pos] != '[') {
                    prefix += name;
                    prefix += '.';
                    // The new prefix holds one dot more than this name's key: at depth 0, "Game"
                    // gives depth 1 and prefix "Game.".
                    depth = name_depth + 1;
                    continue;
                }
                if (!GridValue(value))
                    return false;
            } else if (!PlainValue(value)) {
                return false;
            }
            // The count grows by the bytes of each stored key and value; a repeated key counts
            // again even though the map keeps only its last value.
            stored += prefix.size() + name.size() + value.size();
            if (stored > kMaxConfigSize)
                return false;
            config.values[prefix + name] = std::move(value);
        }
        return true;
    }

private:
    // Steps over blanks and "//" comments; never examines the last byte.
    void Skip()
    {
        while (pos + 1 < work.size()) {
            if (IsBlank(work[pos]))
                ++pos;
            else if (work[pos] == '/' && work[pos + 1] == '/')
                pos = work.find('\n', pos);
            else
                break;
        }
    }

    std::string Name()
    {
        Skip();
        const size_t start = pos;
        while (pos < work.size() && !IsBlank(work[pos]) && work[pos] != '=') {
            ++pos;
            if (pos - start == 1 && work[start] == '}')
                break;
        }
        return work.substr(start, pos - start);
    }

    // Three value forms, each kept with its delimiters: "[...]" up to the first "]", a quoted
    // string in which a backslash skips the byte after it, or a bare word ending at a blank or
    // "}". E.g. "x=5}" stores "5" and leaves the brace to close the block.
    bool PlainValue(std::string& value)
    {
        const size_t start = pos;
        if (work[pos] == '[') {
            const size_t close = work.find(']', pos);
            if (close == std::string::npos)
                return false;
            pos = close + 1;
        } else if (work[pos] == '"') {
            ++pos;
            for (;;) {
                if (pos >= work.size())
                    return false;
                if (work[pos] == '\\') {
                    pos += 2;
                } else if (work[pos] == '"') {
                    ++pos;
                    break;
                } else {
                    ++pos;
                }
            }
        } else {
            while (pos < work.size() && !IsBlank(work[pos]) && work[pos] != '}')
                ++pos;
        }
        value = work.substr(start, pos - start);
        return true;
    }

    // Keeps the bracket groups, drops what lies between them, and ends at the closing brace.
    bool GridValue(std::string& value)
    {
        // Called with pos on the first "[": "{ [ab] [cd] }" stores "{[ab][cd]}", while blanks
        // inside a group stay as cell text.
        value = "{";
        bool inside = false;
        while (pos < work.size()) {
            const char c = work[pos];
            if (inside) {
                value += c;
                inside = c != ']';
                ++pos;
            } else if (c == '[') {
                value += c;
                inside = true;
                ++pos;
            } else if (c == '}') {
                value += c;
                ++pos;
                return true;
            } else if (c == '/' && pos + 1 < work.size() && work[pos + 1] == '/') {
                const size_t line_end = work.find('\n', pos);
                pos = line_end == std::string::npos ? work.size() : line_end + 1;
            } else {
                ++pos;
            }
        }
        // Running out of text before the closing "}" is a syntax error.
        return false;
    }

    OConfig& config;
    std::string work;
    size_t pos = 0;
};

} // namespace

// Only a value starting exactly with "0x" reads as hexadecimal; "0X1F" or "-0x10" go to
// DecimalValue and give 0.
int OConfig::GetInt(std::string_view key, int default_value)
{
    failed = 0;
    const auto found = values.find(std::string(key));
    if (found == values.end()) {
        failed = 1;
        return default_value;
    }
    const std::string& text = found->second;
    if (text.starts_with("0x")) {
        int value = 0;
        // HexValue still accepts a sign after the prefix, so the value "0x-1" gives -1.
        return HexValue(std::string_view(text).substr(2), value) ? value : default_value;
    }
    return DecimalValue(text);
}

std::string OConfig::GetString(std::string_view key, const char* default_text)
{
    failed = 0;
    const auto found = values.find(std::string(key));
    if (found == values.end()) {
        failed = 1;
        return default_text ? std::string(default_text) : std::string();
    }
    const std::string& text = found->second;
    // A value under two bytes has no inner text; failed stays 0 because the key exists.
    if (text.size() < 2)
        return std::string();
    // The first and last bytes are dropped without checking that they are quotes, so a bare word
    // "abc" reads as "b".
    const std::string_view inner = std::string_view(text).substr(1, text.size() - 2);
    std::string result;
    for (size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (c == '\\' && i + 1 < inner.size()) {
            switch (inner[i + 1]) {
            case 'n':
                c = '\n';
                ++i;
                break;
            case '0':
                c = '\0';
                ++i;
                break;
            case 't':
                c = '\t';
                ++i;
                break;
            case '"':
                c = '"';
                ++i;
                break;
            case '\\':
                c = '\\';
                ++i;
                break;
            // An unknown escape keeps its backslash, and the byte after it is handled on the next
            // pass: "\q" stays "\q".
            default: break;
            }
        }
        // Both an escaped "\0" and a raw NUL end the string, so a text set with SetString reads
        // back only up to its first NUL.
        if (c == '\0')
            break;
        result += c;
    }
    return result;
}

std::string OConfig::GetGrid(std::string_view key, int& width, int& rows, char separator, const char* default_text)
{
    failed = 0;
    const auto found = values.find(std::string(key));
    if (found == values.end()) {
        failed = 1;
        const std::string fallback = default_text ? std::string(default_text) : std::string();
        width = static_cast<int>(fallback.size()) + 1;
        rows = 1;
        return fallback;
    }
    const std::string& text = found->second;
    std::string cells;
    // With separator ',', the value "{[a,b][c,d,e]}" gives cells "[ab][cde]"; separators are
    // removed everywhere, so a cell equal to the separator is lost with them.
    if (text.size() >= 2) {
        for (char c : std::string_view(text).substr(1, text.size() - 2))
            if (c != separator)
                cells += c;
    }
    std::vector<std::string_view> lines;
    const std::string_view all = cells;
    // start begins past the first "[" and moves two bytes over each "][", which relies on groups
    // touching, as GridValue stores them; here the lines are "ab" and "cde".
    for (size_t start = 1; start < all.size();) {
        const size_t close = all.find(']', start);
        if (close == std::string_view::npos) {
            lines.push_back(all.substr(start));
            break;
        }
        lines.push_back(all.substr(start, close - start));
        start = close + 2;
    }
    size_t longest = 0;
    for (std::string_view line : lines)
        longest = std::max(longest, line.size());
    std::string result;
    result.reserve(longest * lines.size());
    for (std::string_view line : lines) {
        result += line;
        // Rows are padded to the longest one with the separator: the example gives "ab,cde", width
        // 3, rows 2.
        result.append(longest - line.size(), separator);
    }
    width = static_cast<int>(longest);
    rows = static_cast<int>(lines.size());
    return result;
}

void OConfig::SetInt(std::string_view key, int value)
{
    Store(key, std::to_string(value));
}

void OConfig::SetString(std::string_view key, std::string_view text)
{
    // The escapes are the ones GetString undoes, and Reader's quoted form skips the byte after
    // each backslash, so an escaped quote does not end the value and a text without NUL reads back
    // unchanged.
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\t': quoted += "\\t"; break;
        case '\n': quoted += "\\n"; break;
        case '\0': quoted += "\\0"; break;
        case '\\': quoted += "\\\\"; break;
        default: quoted += c; break;
        }
    }
    quoted += '"';
    Store(key, std::move(quoted));
}

void OConfig::SetGrid(std::string_view key, const char* cells, int width, int rows, char separator)
{
    std::string grid = "{";
    for (int row = 0; row < rows; ++row) {
        grid += '[';
        for (int column = 0; column < width; ++column) {
            if (column > 0)
                grid += separator;
            // Cell (row, column) is cells[row * width + column]; the separators placed between
            // cells are what GetGrid removes.
            grid += cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
        }
        grid += ']';
    }
    grid += '}';
    Store(key, std::move(grid));
}

void OConfig::Parse(std::string_view text)
{
    values.clear();
    Reader reader(text, *this);
    failed = reader.Run() ? 0 : 1;
}

std::string OConfig::ToText() const
{
    std::string text;
    std::vector<std::string_view> open;
    // Deeper blocks than the reader takes are never read back; capping their indent keeps the text
    // from growing with the square of the depth.
    auto indent = [&](size_t depth) { text.append(std::min(depth, static_cast<size_t>(kMaxConfigDepth)), '\t'); };
    auto close_to = [&](size_t depth) {
        while (open.size() > depth) {
            open.pop_back();
            indent(open.size());
            text += "}\n";
        }
    };
    // The map's byte order keeps all keys under one block next to each other, so each block is
    // opened once: after "Game.Options.Sound", the key "Game.Score.High" shares Game, closes
    // Options and opens Score.
    for (const auto& [key, value] : values) {
        const std::vector<std::string_view> path = BlockPath(key);
        size_t shared = 0;
        while (shared < open.size() && shared < path.size() && open[shared] == path[shared])
            ++shared;
        close_to(shared);
        for (size_t depth = shared; depth < path.size(); ++depth) {
            indent(depth);
            text += path[depth];
            text += " = {\n";
            open.push_back(path[depth]);
        }
        // Leaves are written as name=value, and values already hold their quotes, brackets or
        // braces, so Reader stores them back as they are.
        indent(path.size());
        text += Leaf(key);
        text += '=';
        text += value;
        text += '\n';
    }
    // Closes every block still open after the last key.
    close_to(0);
    return text;
}

bool OConfig::WithinLimits() const
{
    size_t stored = 0;
    for (const auto& [key, value] : values) {
        // The same measures Reader::Run applies: the dots of the whole key, and the key and value
        // bytes summed.
        if (std::count(key.begin(), key.end(), '.') > kMaxConfigDepth)
            return false;
        stored += key.size() + value.size();
    }
    return stored <= kMaxConfigSize;
}

void OConfig::Clear()
{
    values.clear();
}

// Adds the key or replaces its value.
void OConfig::Store(std::string_view key, std::string value)
{
    values[std::string(key)] = std::move(value);
}
