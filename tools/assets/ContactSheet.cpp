// Contact sheets: generated clips read back, laid out by family with labels, written as PNG pages.
#include "tools/assets/ContactSheet.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "tools/assets/Png.h"
#include "ui/OClip.h"
#include "ui/TextStyle.h"

namespace {

// Rows wrap before passing this width. An item wider than the page sits alone on its row and
// overruns.
constexpr int kPageWidth = 1400;
constexpr int kPad = 6;
constexpr int kLabelHeight = 16;

// "clp/bg12.clp" belongs to the family "bg"; "clp/sq_color.clp" to "cells".
std::string Family(const std::string& path)
{
    std::string stem = std::filesystem::path(path).stem().string();
    // Any underscore makes the family "cells". Otherwise trailing digits are trimmed, so "bg12"
    // gives "bg". An all-digit stem gives an empty family and a page named ".png".
    if (stem.find('_') != std::string::npos)
        return "cells";
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.pop_back();
    return stem;
}

struct Item {
    std::string label;
    // These point into the OClips held by loaded. loaded must outlive items until the page is
    // drawn.
    std::vector<const OBitmap*> frames;
};

// A checkerboard in two greys shows what is transparent and what is not.
void Checker(OBitmap& page, int x, int y, int w, int h)
{
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (x + c < page.Width() && y + r < page.Height())
                page.SetPixel(x + c, y + r, (((x + c) / 8 + (y + r) / 8) % 2) ? 0x5A5A5A : 0x6E6E6E);
}

} // namespace

bool WriteContactSheets(const std::string& clip_folder, const std::vector<std::string>& clips,
                        const std::string& out_folder, std::string& error)
{
    // std::map keeps families sorted, so pages are written in family-name order. Paths without a
    // .clp extension are skipped.
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& clip : clips)
        if (std::filesystem::path(clip).extension() == ".clp")
            families[Family(clip)].push_back(clip);
    // This overload throws std::filesystem::filesystem_error on failure instead of returning.
    std::filesystem::create_directories(out_folder);
    for (const auto& [family, files] : families) {
        std::vector<std::unique_ptr<OClip>> loaded;
        std::vector<Item> items;
        for (const std::string& file : files) {
            auto clip = std::make_unique<OClip>();
            if (!clip->LoadFromFile(clip_folder + "/" + file)) {
                error = "cannot load " + file;
                return false;
            }
            // A clip with no animations shows all its frames as one item. Otherwise each animation
            // is its own item, labelled "stem aN".
            if (clip->animations.empty()) {
                Item item{std::filesystem::path(file).stem().string(), {}};
                for (const auto& frame : clip->frames)
                    item.frames.push_back(frame.get());
                items.push_back(item);
            }
            for (size_t a = 0; a < clip->animations.size(); ++a) {
                Item item{std::filesystem::path(file).stem().string() + " a" + std::to_string(a), {}};
                for (const auto& frame : clip->animations[a]->frames)
                    item.frames.push_back(frame.get());
                items.push_back(item);
            }
            loaded.push_back(std::move(clip));
        }
        // Lay out: each item is a label above its frames, flowing left to right.
        struct Placed {
            const Item* item;
            int x, y;
        };
        std::vector<Placed> placed;
        int x = kPad, y = kPad, row_height = 0;
        for (const Item& item : items) {
            int w = 0, h = 0;
            for (const OBitmap* f : item.frames) {
                // Positive frame offsets widen the item, and each frame carries its own trailing
                // pad. Every item is at least 90 px wide.
                w += f->Width() + std::max(0, f->offset_x) + kPad;
                h = std::max(h, f->Height() + std::max(0, f->offset_y));
            }
            w = std::max(w, 90);
            // The x > kPad test keeps an item that already starts a row from wrapping again onto
            // an empty row.
            if (x + w > kPageWidth && x > kPad) {
                x = kPad;
                y += row_height + kPad;
                row_height = 0;
            }
            placed.push_back({&item, x, y});
            x += w + kPad * 2;
            row_height = std::max(row_height, h + kLabelHeight);
        }
        OBitmap page;
        // The page height is known only after layout: the last row's height plus a bottom pad.
        page.Create(kPageWidth, y + row_height + kPad, 0x303030);
        // The text style is global, so it is saved here and restored before the page is written.
        const TextStyle saved = current_text_style;
        current_text_style = TextStyle{0xE0E0E0, 0x303030, 0, 9, "Arial"};
        for (const Placed& p : placed) {
            page.DrawText(p.item->label, p.x, p.y);
            int fx = p.x;
            for (const OBitmap* f : p.item->frames) {
                // The checker goes under each frame before the blit, so transparent pixels show
                // through. Frames are placed at fx without their offsets.
                Checker(page, fx, p.y + kLabelHeight, f->Width(), f->Height());
                page.Blit(f, fx, p.y + kLabelHeight);
                fx += f->Width() + kPad;
            }
        }
        current_text_style = saved;
        const std::string path = out_folder + "/" + family + ".png";
        if (!WritePng(page, path)) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
