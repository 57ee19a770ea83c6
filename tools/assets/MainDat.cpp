// Builds the parameter file: the parameter text from assets/parameters.txt plus every picture level
// from assets/levels/<grid>/*.txt, checked and sealed into main.dat.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "tools/assets/Assets.h"

namespace {

struct LevelGrid {
    const char* folder;
    const char* key; // "Square" gives SquareLevelCount and SquareLevel%d
    int width;
    int rows;
};

// Visible part of each board: width columns and height - 5 rows.
const LevelGrid kLevelGrids[3] = {
    {"square", "Square", 10, 20}, {"hexagon", "Hexagon", 9, 15}, {"triangle", "Triangle", 18, 13}};

constexpr int kFreeTopRows = 4; // pieces enter from the top, so these rows stay empty

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

// Reads one picture: rows of R B G Y C M for the colours and '.' for empty cells; lines starting
// with "//" are comments. Checks size, letters, colour count, the free top rows and a gap in every
// row (so every row can be cleared).
bool ReadLevel(const std::filesystem::path& path, const LevelGrid& grid, std::string& cells, std::string& error)
{
    std::string text;
    if (!ReadFile(path, text)) {
        error = "cannot read " + path.string();
        return false;
    }
    std::vector<std::string> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("//", 0) == 0 || line.empty())
            continue;
        rows.push_back(line);
    }
    auto fail = [&](const std::string& why) {
        error = path.string() + ": " + why;
        return false;
    };
    if (static_cast<int>(rows.size()) != grid.rows)
        return fail("has " + std::to_string(rows.size()) + " rows, wants " + std::to_string(grid.rows));
    std::set<char> colours;
    cells.clear();
    for (int r = 0; r < grid.rows; ++r) {
        const std::string& row = rows[static_cast<size_t>(r)];
        if (static_cast<int>(row.size()) != grid.width)
            return fail("row " + std::to_string(r + 1) + " is not " + std::to_string(grid.width) + " wide");
        int filled = 0;
        for (char c : row) {
            if (c == '.')
                continue;
            if (std::string("RBGYCM").find(c) == std::string::npos)
                return fail(std::string("unknown cell '") + c + "' in row " + std::to_string(r + 1));
            colours.insert(c);
            ++filled;
        }
        if (r < kFreeTopRows && filled > 0)
            return fail("row " + std::to_string(r + 1) + " must stay empty");
        if (filled == grid.width)
            return fail("row " + std::to_string(r + 1) + " has no gap");
        cells += row;
    }
    if (colours.size() > 5)
        return fail("uses all six colours; the pieces need one");
    if (colours.empty())
        return fail("is empty");
    return true;
}

} // namespace

bool WriteMainDat(AssetOutput& output, const std::string& source_folder)
{
    namespace fs = std::filesystem;
    const fs::path source(source_folder);
    std::string text;
    if (!ReadFile(source / "parameters.txt", text)) {
        output.error = "cannot read " + (source / "parameters.txt").string();
        return false;
    }
    OConfig config;
    config.Parse(text);
    if (config.failed) {
        output.error = "syntax error in parameters.txt";
        return false;
    }
    if (config.GetString("Signature") != "MAIN CONFIG") {
        output.error = "parameters.txt lacks Signature=\"MAIN CONFIG\"";
        return false;
    }
    for (const LevelGrid& grid : kLevelGrids) {
        std::vector<fs::path> files;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(source / "levels" / grid.folder, ignored))
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        int count = 0;
        for (const fs::path& file : files) {
            std::string cells;
            if (!ReadLevel(file, grid, cells, output.error))
                return false;
            // The program reads pictures with '*' as the separator, which it drops.
            config.SetGrid(std::string(grid.key) + "Level" + std::to_string(count), cells.c_str(), grid.width,
                           grid.rows, '*');
            ++count;
        }
        config.SetInt(std::string(grid.key) + "LevelCount", count);
    }
    const std::string path = output.Folder() + "/main.dat";
    if (!WriteSealedFile(path, config.ToText(), kParameterFileKey)) {
        output.error = "cannot write " + path;
        return false;
    }
    return true;
}
