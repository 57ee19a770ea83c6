// Picture levels of pictris: counts and loading into a board.
#include "game/PictureLevels.h"

#include <string>

#include "data/OConfig.h"
#include "rules/RGlass.h"

namespace {

// A grid value outside the three cases falls back to the square key.
const char* CountKey(GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return "SquareLevelCount";
    case GridKind::Hexagon: return "HexagonLevelCount";
    case GridKind::Triangle: return "TriangleLevelCount";
    }
    return "SquareLevelCount";
}

// Level n's key is this stem followed by the decimal index, for example "HexagonLevel3" for index
// 3 of the hexagon grid.
const char* LevelKeyStem(GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return "SquareLevel";
    case GridKind::Hexagon: return "HexagonLevel";
    case GridKind::Triangle: return "TriangleLevel";
    }
    return "SquareLevel";
}

// The picture characters for colours 1..6; anything else is an empty cell.
uint8_t PictureColor(char c)
{
    switch (c) {
    case 'R': return 1;
    case 'B': return 2;
    case 'G': return 3;
    case 'Y': return 4;
    case 'C': return 5;
    case 'M': return 6;
    default: return 0;
    }
}

// The fill character handed to GetGrid.
constexpr char kPictureFill = '*';

} // namespace

int LevelCount(OConfig& tree, GridKind grid)
{
    return tree.GetInt(CountKey(grid), 0);
}

bool LoadLevel(OConfig& tree, RGlass& board, int index, GridKind grid)
{
    // A missing count reads as 0, so then every index is refused.
    if (index < 0 || index >= LevelCount(tree, grid))
        return false;
    const std::string key = LevelKeyStem(grid) + std::to_string(index);
    int columns = 0;
    int rows = 0;
    const std::string cells = tree.GetGrid(key, columns, rows, kPictureFill, "");
    if (cells.empty())
        return false;
    // A picture covers only the visible rows. A board 10 wide and 25 high, for example, needs a
    // picture of 10 columns and 20 rows.
    if (columns != board.width || rows != board.height - kHiddenRows)
        return false;
    // Guards the row-major indexing below against text shorter than columns times rows.
    if (cells.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
        return false;
    // Every check comes before the first write, so a refused level leaves the board untouched.
    // Picture row r lands on board row kHiddenRows + r. With 10 columns, r=2 and c=3 read
    // character 23.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            board.Cell(kHiddenRows + r, c) = PictureColor(cells[static_cast<size_t>(r * columns + c)]);
    return true;
}
