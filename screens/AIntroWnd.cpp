// The intro's two pictures and timer, and the hand-over to the game screen on a key, a click or time-out.
#include "screens/AIntroWnd.h"

#include <algorithm>
#include <string>

#include "game/AMyGame.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/OWindowHost.h"
#include "ui/ScreenSlots.h"

namespace {

constexpr uint32_t kSecondPictureAfter = 1001; // ms
constexpr uint32_t kShownFor = 6000;           // ms
constexpr int kMaxTick = 10;                   // ms
constexpr int kBackdropKey = 0x004129;         // (0, 65, 41)
// A clip loaded from the data folder; after a missing file (reported once) an empty one.
OClip* LoadIntroClip(const char* name, bool& failed)
{
    auto* clip = new OClip;
    if (!failed && !clip->LoadFromFile(DataPath(std::string("clp/") + name))) {
        ReportError("File %s not found!!!", name);
        failed = true;
    }
    return clip;
}

} // namespace

AIntroWnd::AIntroWnd(OWindowHost* owner, int x, int y, int width, int height)
    : OEngine(owner, x, y, width, height), backdrop(LoadIntroClip("i1.clp", failed)),
      first_picture(LoadIntroClip("i2.clp", failed)), second_picture(LoadIntroClip("i3.clp", failed))
{
    backdrop->SetColourKeyAll(kBackdropKey);
    first_picture->x = 100;
    first_picture->y = 147;
    first_picture->z = -5;
    second_picture->x = 90;
    second_picture->y = 147;
    second_picture->z = -5;
    second_picture->visible = false;
    // The screen's clip list takes no empty clip: after a missing picture the intro keeps those itself.
    for (OClip* clip : {backdrop, first_picture, second_picture}) {
        if (clip->IsEmpty())
            not_loaded.emplace_back(clip);
        else
            AddClip(clip);
    }
}

void AIntroWnd::Tick(int elapsed)
{
    shown_ms += static_cast<uint32_t>(std::max(elapsed, 0));
    if (shown_ms >= kSecondPictureAfter) {
        ShowClip(first_picture, false);
        ShowClip(second_picture, true);
    }
    if (shown_ms <= kShownFor) {
        OEngine::Tick(std::min(elapsed, kMaxTick));
        return;
    }
    Leave();
    shown_ms = 0;
}

int AIntroWnd::KeyDown(int key, int modifiers)
{
    Leave();
    return OEngine::KeyDown(key, modifiers);
}

OClipControl* AIntroWnd::MouseUp(int, int)
{
    Leave();
    return nullptr;
}

void AIntroWnd::Open(OEngine** slot)
{
    shown_ms = 0;
    OEngine::Open(slot);
}

void AIntroWnd::Leave()
{
    active_screen = nullptr;
    OEngine::Close(0);
    int desktop_width = 0;
    int desktop_height = 0;
    GetScreenSize(desktop_width, desktop_height);
    if (game_screen == nullptr)
        return;
    OEngine* game = game_screen;
    game->Open(&active_screen);
    if (owner != nullptr)
        owner->MoveTo((desktop_width - game->width) / 2, (desktop_height - game->height) / 2, game->width,
                      game->height);
}
