// rack.txt: the game screen's rack table in plain text, for tests that drive the built program.
#include <fstream>

#include "tools/assets/Assets.h"
#include "ui/GameRack.h"

bool WriteRackLayout(AssetOutput& output)
{
    const std::string path = output.Folder() + "/rack.txt";
    std::ofstream file(path, std::ios::trunc);
    file << "# The game buttons' places in the rack: game number, x, y (screen pixels, top left).\n";
    for (int game = 0; game < kRackPlaceCount; ++game)
        file << game << ' ' << kRackX << ' ' << kRackY[static_cast<size_t>(game)] << '\n';
    file.close();
    if (!file) {
        output.error = "cannot write " + path;
        return false;
    }
    return true;
}
