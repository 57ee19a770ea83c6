// Mock-ups of the game screen, an options panel and a dialog composed from the generated clips at
// the positions the program uses, so the pictures can be judged together as a player sees them.
#include <map>
#include <memory>

#include "tools/assets/ContactSheet.h"
#include "tools/assets/Png.h"
#include "ui/ClipIndex.h"
#include "ui/GameRack.h"
#include "ui/OClip.h"

namespace {

// Loads each clip once, from folder/clp/<name>.clp, and keeps it by name so the screen and the
// panel mock-ups share the loaded clips.
class Library {
public:
    explicit Library(std::string folder) : folder_(std::move(folder)) {}
    // Frame f of animation a (or of the clip itself when it has no animations).
    const OBitmap* Get(const std::string& name, int animation = 0, int frame = 0)
    {
        // operator[] makes an empty entry for a name not seen before, so an empty pointer means
        // the clip still has to be loaded.
        auto& clip = clips_[name];
        if (!clip) {
            clip = std::make_unique<OClip>();
            if (!clip->LoadFromFile(folder_ + "/clp/" + name + ".clp"))
                return nullptr;
        }
        // A clip with animations yields a frame of the chosen animation, and otherwise one of its
        // own frames; callers must pass an animation and a frame that exist.
        const OClip* source = clip->animations.empty() ? clip.get()
                                                       : clip->animations[static_cast<size_t>(animation)].get();
        return source->frames[static_cast<size_t>(frame)].get();
    }

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<OClip>> clips_;
};

// Draws a copy, so setting its translucency leaves the cached clip unchanged, and adds the
// bitmap's own offset so it lands where the program would draw it; a null bitmap draws nothing.
void Put(OBitmap& page, const OBitmap* bitmap, int x, int y, int translucency = 0)
{
    if (bitmap == nullptr)
        return;
    OBitmap copy(*bitmap);
    copy.translucency = translucency;
    page.Blit(&copy, x + copy.offset_x, y + copy.offset_y);
}

// Writes count digits from right to left, each taken as an animation of "num", in cells 20 + gap
// pixels apart. With 1230, 5 digits, x 650 and gap 2, the leading 0 lands at 650, 1 at 672, 2 at
// 694, 3 at 716 and 0 at 738.
void Digits(OBitmap& page, Library& lib, int value, int count, int x, int y, int gap)
{
    for (int i = count - 1; i >= 0; --i, value /= 10)
        Put(page, lib.Get("num", value % 10), x + i * (20 + gap), y);
}

void GameScreen(OBitmap& page, Library& lib)
{
    page.Create(800, 600, 0);
    const BackgroundClipId backdrops[] = {BackgroundClipId::LeftBackdrop, BackgroundClipId::MiddleBackdrop,
                                          BackgroundClipId::RightBackdrop};
    for (int i = 0; i < 3; ++i) {
        // The colour key is set on a copy so the cached clip keeps its own; the three backdrops
        // land at x 0, 240 and 560.
        OBitmap backdrop(*lib.Get(ClipStem(backdrops[i])));
        backdrop.SetColourKey(0xFFFF00);
        page.Blit(&backdrop, i == 0 ? 0 : 240 + (i - 1) * 320, 0);
    }
    // The board: a square well with a few settled cells and a falling piece with its shadow.
    const char* rows[] = {"..........", "....1.....", "...22.33..", ".5222.334.", "56612.3446", "5661226.46"};
    // Rows 5 to 24 of the well are drawn, and only rows 19 to 24 read the strings above. '.' minus
    // '0' is negative and becomes colour 0; row 22, column 4 reads ".5222.334."[4], which is
    // colour 2. Row 5 sits at y 23.
    for (int r = 5; r < 25; ++r)
        for (int c = 0; c < 10; ++c) {
            const int colour = r >= 19 ? rows[r - 19][c] - '0' : 0;
            Put(page, lib.Get("sq_color", colour < 0 ? 0 : colour), 260 + 28 * c, -117 + 28 * r);
        }
    // The piece's cells as (column, row). Its translucent copy is drawn first, 5 pixels down and
    // right, and the solid cells then go on top, 2 pixels up and left.
    const int piece[4][2] = {{4, 12}, {5, 12}, {6, 12}, {5, 13}};
    for (const auto& cell : piece)
        Put(page, lib.Get("sq_color", 7), 260 + 28 * cell[0] + 5, -117 + 28 * cell[1] + 5, 128);
    for (const auto& cell : piece)
        Put(page, lib.Get("sq_color", 6), 260 + 28 * cell[0] - 2, -117 + 28 * cell[1] - 2);
    // Next piece, small cells.
    const int next[4][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
    // The next piece uses the small cells, 14 pixels apart.
    for (const auto& cell : next)
        Put(page, lib.Get("sq_small", 2), 661 + 28 + 14 * cell[0] - 1, 51 + 24 + 14 * cell[1] - 1);
    // The rack, the slot with the current game (game 3) and the shelves.
    for (int i = 0; i < kRackPlaceCount; ++i) {
        const int y = kRackY[static_cast<size_t>(i)];
        // Place 3 holds the current game, so its button is drawn in the slot below rather than in
        // the rack.
        if (i != 3)
            Put(page, lib.Get("sb" + std::to_string(i)), kRackX, y);
        // Each rack place gets a shelf 24 pixels below its button.
        Put(page, lib.Get(ClipStem(BackgroundClipId::Shelf)), 0, y + 24);
    }
    Put(page, lib.Get("sb3"), kRackX, 56 - 48 + 5);
    Put(page, lib.Get(ClipStem(BackgroundClipId::GameSlot)), 17, 10);
    // The three counters: 5 digits at (650, 156), 4 at (633, 199) and 2 at (736, 199).
    Digits(page, lib, 1230, 5, 650, 156, 2);
    Digits(page, lib, 12, 4, 633, 199, 2);
    Digits(page, lib, 3, 2, 736, 199, 2);
    Put(page, lib.Get(ClipStem(ButtonClipId::About)), 623, 238);
    Put(page, lib.Get(ClipStem(ButtonClipId::NewGame)), 621, 274);
    Put(page, lib.Get(ClipStem(ButtonClipId::Demo), 2), 621, 306);
    Put(page, lib.Get(ClipStem(ButtonClipId::Options)), 621, 338);
    Put(page, lib.Get(ClipStem(ButtonClipId::TopTen)), 621, 372);
    Put(page, lib.Get(ClipStem(ButtonClipId::Exit)), 750, 5);
    Put(page, lib.Get(ClipStem(ButtonClipId::Minimise)), 708, 5);
    Put(page, lib.Get(ClipStem(ButtonClipId::Help)), 666, 5);
    Put(page, lib.Get(ClipStem(BackgroundClipId::DifficultyDoor), 0, 1), 688, 466);
    Put(page, lib.Get(ClipStem(BackgroundClipId::Ornament)), 683, 489);
    Put(page, lib.Get(ClipStem(BackgroundClipId::Crest)), 310, 7);
}

void Panel(OBitmap& page, Library& lib, OBitmap& screen)
{
    page.Create(800, 600, 0);
    // The panel page starts as a copy of the finished game screen, and the panel is built apart
    // and laid over it at x 257.
    page.Blit(&screen, 0, 0);
    OBitmap panel;
    panel.Create(288, 584, 0xCECCCE);
    // The panel's top 18 rows take the screen strip from x 257 to 545, the width of the panel, so
    // the screen shows above where the borders start at y 20.
    panel.Blit(&screen, -257, 0, Rect{257, 0, 545, 18});
    // 288 - 20 + 2 = 270: the right-border clip stands 2 pixels past the panel's edge.
    Put(panel, lib.Get(ClipStem(BackgroundClipId::RightBorder)), 288 - 20 + 2, 20);
    Put(panel, lib.Get(ClipStem(BackgroundClipId::LeftBorder)), 0, 20);
    Put(panel, lib.Get(ClipStem(BackgroundClipId::BottomBorder)), 0, 584 - 8);
    const OBitmap* title = lib.Get(ClipStem(BackgroundClipId::OptionsTitle));
    Put(panel, title, (288 - title->Width()) / 2, 40);
    const int rule_x = (288 - 236) / 2;
    // The first rule goes 10 pixels below the title, whatever the title's height.
    Put(panel, lib.Get(ClipStem(BackgroundClipId::Rule)), rule_x, 40 + title->Height() + 10);
    Put(panel, lib.Get(ClipStem(BackgroundClipId::Rule)), rule_x, 470 - 4);
    int y = 130;
    // The three signs stack with 8 pixels between them, each with a check box 23 pixels to its
    // left; only the middle one uses the box's animation 1.
    for (int d = 0; d < 3; ++d) {
        const OBitmap* sign = lib.Get(ClipStem(DifficultySign(d)));
        const int x = (288 - sign->Width()) / 2;
        Put(panel, sign, x, y);
        Put(panel, lib.Get(ClipStem(ButtonClipId::CheckBox), d == 1 ? 1 : 0), x - 18 - 5, y - 3);
        y += sign->Height() + 8;
    }
    const OBitmap* speed = lib.Get(ClipStem(BackgroundClipId::SpeedCaption));
    const int speed_x = (288 - speed->Width()) / 2;
    Put(panel, speed, speed_x, 238);
    // Six boxes, 17 pixels apart and centred under the speed caption; the first four use animation
    // 1.
    for (int i = 0; i < 6; ++i)
        Put(panel, lib.Get(ClipStem(ButtonClipId::CheckBox), i <= 3 ? 1 : 0),
            speed_x + (speed->Width() - 6 * 18) / 2 + i * 17, 272);
    const OBitmap* sound = lib.Get(ClipStem(BackgroundClipId::SoundCaption));
    const OBitmap* autosave = lib.Get(ClipStem(BackgroundClipId::AutosaveCaption));
    Put(panel, sound, (288 - sound->Width()) / 2, 360);
    Put(panel, autosave, (288 - sound->Width()) / 2, sound->Height() + 370);
    Put(panel, lib.Get(ClipStem(ButtonClipId::CheckBox), 1), (288 - autosave->Width()) / 2 - 20, 357);
    Put(panel, lib.Get(ClipStem(ButtonClipId::CheckBox), 0), (288 - autosave->Width()) / 2 - 20,
        sound->Height() + 370 - 3);
    Put(panel, lib.Get(ClipStem(ButtonClipId::Ok)), 30, 470);
    Put(panel, lib.Get(ClipStem(ButtonClipId::Cancel), 2), 288 - 100 - 30, 470);
    Put(panel, lib.Get(ClipStem(BackgroundClipId::Crest), 0, 3), (288 - 180) / 2, 7);
    page.Blit(&panel, 257, 0);
    // A dialog over the right half, to judge the small frame too.
    OBitmap dialog;
    // The dialog is as wide as the dialog-title clip, 285, which draws its top and side edges at
    // (0, 0); it lands at (515, 400), over the panel's lower right.
    dialog.Create(285, 173, 0xCECCCE);
    Put(dialog, lib.Get(ClipStem(BackgroundClipId::RightBorder)), 285 - 20 + 2, 20);
    Put(dialog, lib.Get(ClipStem(BackgroundClipId::LeftBorder)), 0, 20);
    Put(dialog, lib.Get(ClipStem(BackgroundClipId::BottomBorder)), 0, 173 - 8);
    Put(dialog, lib.Get(ClipStem(BackgroundClipId::RestartTitle)), 0, 0);
    Put(dialog, lib.Get(ClipStem(ButtonClipId::Yes)), 35, 120);
    Put(dialog, lib.Get(ClipStem(ButtonClipId::No)), 285 - 96 - 35, 120);
    page.Blit(&dialog, 515, 400);
}

} // namespace

bool WritePreviews(const std::string& clip_folder, const std::string& out_folder, std::string& error)
{
    // Both mock-ups draw from one Library, so each clip file is read only once.
    Library lib(clip_folder);
    OBitmap screen, panel;
    GameScreen(screen, lib);
    Panel(panel, lib, screen);
    // Both pages are drawn before either is written; if screen.png cannot be written, panel.png is
    // not tried.
    if (!WritePng(screen, out_folder + "/screen.png") || !WritePng(panel, out_folder + "/panel.png")) {
        error = "cannot write the previews";
        return false;
    }
    return true;
}
