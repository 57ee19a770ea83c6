// Generates every picture clip, the window icons and the sealed parameter file into the folder given
// on the command line; with --contact-sheet DIR it also draws every clip into PNG pages for review.
#include <cstdio>
#include <string>

#include "tools/assets/Assets.h"
#include "tools/assets/ContactSheet.h"

int main(int argc, char** argv)
{
    std::string out_folder, source_folder, sheet_folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc)
            sheet_folder = argv[++i];
        else if (out_folder.empty())
            out_folder = arg;
        else if (source_folder.empty())
            source_folder = arg;
        else
            out_folder.clear(), i = argc;
    }
    if (out_folder.empty() || source_folder.empty()) {
        std::fprintf(stderr, "usage: gen_assets <output folder> <assets source folder> [--contact-sheet DIR]\n");
        return 2;
    }
    AssetOutput output(out_folder);
    const bool written = WriteCellSets(output) && WriteDigits(output) && WriteButtons(output) &&
                         WriteGameButtons(output) && WriteGameScreen(output) && WritePanelPictures(output) &&
                         WriteHelpPictures(output) && WriteIntro(output) && WriteIcons(output) &&
                         WriteRackLayout(output) && WriteMainDat(output, source_folder);
    if (!written) {
        std::fprintf(stderr, "gen_assets: %s\n", output.error.c_str());
        return 1;
    }
    if (!sheet_folder.empty()) {
        std::string error;
        if (!WriteContactSheets(out_folder, output.Written(), sheet_folder, error) ||
            !WritePreviews(out_folder, sheet_folder, error)) {
            std::fprintf(stderr, "gen_assets: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
