// Loading and freeing of the shared clip libraries.
#include "ui/ClipLibraries.h"

#include "ui/DataPath.h"

std::vector<std::unique_ptr<OClip>> background_clips;
std::vector<std::unique_ptr<OClipButton>> button_clips;

namespace {

template <typename Clip>
bool LoadLibrary(std::vector<std::unique_ptr<Clip>>& library, const char* prefix, int count, std::string& failed_file)
{
    // A library whose size already equals count is taken as loaded and returned untouched. Any
    // other size is cleared and read again from file 0.
    if (static_cast<int>(library.size()) == count)
        return true;
    library.clear();
    for (int i = 0; i < count; ++i) {
        const std::string path = DataPath(prefix + std::to_string(i) + ".clp");
        auto clip = std::make_unique<Clip>();
        if (!clip->LoadFromFile(path)) {
            // Clearing on the first failure keeps the rule that a library is either complete or
            // empty. After a failure, every lookup through BackgroundClip or ButtonClip answers
            // null instead of reaching a half-filled set.
            library.clear();
            failed_file = path;
            return false;
        }
        library.push_back(std::move(clip));
    }
    return true;
}

} // namespace

bool LoadBackgroundClips(std::string& failed_file)
{
    return LoadLibrary(background_clips, "clp/bg", kBackgroundClipCount, failed_file);
}

bool LoadButtonClips(std::string& failed_file)
{
    return LoadLibrary(button_clips, "clp/but", kButtonClipCount, failed_file);
}

void FreeClipLibraries()
{
    // The button library is emptied first, then the backgrounds. Either way, both sizes drop to 0,
    // so the next Load call reads the files again.
    button_clips.clear();
    background_clips.clear();
}

const OClip* BackgroundClip(int index)
{
    // The bounds check also covers an unloaded library, whose size is 0. For example,
    // BackgroundClip(39) with all 40 files loaded is the last entry, and BackgroundClip(40) is
    // null.
    if (index < 0 || static_cast<size_t>(index) >= background_clips.size())
        return nullptr;
    return background_clips[static_cast<size_t>(index)].get();
}

const OClipButton* ButtonClip(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= button_clips.size())
        return nullptr;
    return button_clips[static_cast<size_t>(index)].get();
}
