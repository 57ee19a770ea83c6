// link: qv_testkit
// A settings file with a saved game is outside input: the engine of the game it names loads it as
// the game screen does at start, plays a few hundred ticks, keys and clicks taken from the bytes
// after the first NUL, and saves; a fresh engine must load that save and save it back unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "data/Crc32.h"
#include "kit/EngineHarness.h"

namespace {

constexpr int kPlaySteps = 300;
constexpr int kLastGlassState = static_cast<int>(GlassState::Gliding);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!MakeCellSets())
        __builtin_trap();
    const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t text_size = nul ? static_cast<size_t>(nul - data) : size;
    const uint8_t* script = nul ? nul + 1 : data + size;
    const size_t script_size = size - (script - data);

    OConfig settings;
    settings.Parse(std::string_view(reinterpret_cast<const char*>(data), text_size));
    const int game = settings.GetInt("Game.Options.GameKind", 0);
    const int difficulty = std::clamp(settings.GetInt("Game.Options.Level", 0), 0, 2);
    const int speed = settings.GetInt("Game.Options.GameSpeed", kDefaultGameSpeed);
    ResetGame(game, difficulty, speed);
    AddPictureLevels(main_config);

    FakeLink link;
    link.level = difficulty;
    link.game_speed = std::clamp(speed, kMinGameSpeed, kMaxGameSpeed);
    {
        std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
        engine->NewGame();
        engine->Load(&settings);
        const int state = static_cast<int>(engine->glass_state);
        if (state < 0 || state > kLastGlassState) {
            engine->StopGame();
            engine->NewGame();
        }
        PlayScript(*engine, link, script, script_size, Crc32(data, size), kPlaySteps);

        OConfig saved;
        engine->Save(&saved);
        engine.reset();

        std::unique_ptr<RTetrisEngine> restored = CreateEngine(&link);
        restored->NewGame();
        restored->Load(&saved);
        OConfig again;
        restored->Save(&again);
        // A glide is not resumable: a save taken during one loads as the figure falling from there.
        if (saved.values["game.glass_state"] == std::to_string(static_cast<int>(GlassState::Gliding)))
            saved.values["game.glass_state"] = std::to_string(static_cast<int>(
                saved.GetInt("game.current_figure_present", 0) != 0 ? GlassState::Falling : GlassState::NextFigure));
        if (again.values != saved.values) {
            for (const auto& [key, value] : saved.values)
                if (again.values.count(key) == 0 || again.values[key] != value)
                    std::fprintf(stderr, "%s: saved %s, saved again %s\n", key.c_str(), value.c_str(),
                                 again.values.count(key) ? again.values[key].c_str() : "(none)");
            for (const auto& [key, value] : again.values)
                if (saved.values.count(key) == 0)
                    std::fprintf(stderr, "%s: only saved again, %s\n", key.c_str(), value.c_str());
            __builtin_trap();
        }
    }
    return 0;
}
