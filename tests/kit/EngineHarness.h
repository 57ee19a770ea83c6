// What a game engine needs without a window, shared by the engine tests, the fuzz targets that play
// games and the seed writer: a link that records what the engine shows, plays and reports, plain cell
// sets, a few picture levels, a fresh run's values, and scripted play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/OConfig.h"
#include "data/Random.h"
#include "game/CreateEngine.h"
#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "kit/CellSets.h"
#include "platform/KeyCodes.h"
#include "rules/Catalogue.h"
#include "ui/OEngine.h"

class FakeLink : public GameScreenLink {
public:
    bool Paused() const override { return paused; }
    bool Demo() const override { return demo; }
    int Level() const override { return level; }
    int GameSpeed() const override { return game_speed; }
    bool LandingShadow() const override { return landing_shadow; }
    void SetScore(int value) override { score = value; }
    void ShowLevel(int value) override;
    void ShowElements(int value) override { shown_elements = value; }
    void PlayGameSound(int id) override { sounds.push_back(id); }
    OEngine* SpriteScreen() override { return &screen; }
    OConfig& AutosaveTree() override { return autosave; }
    void ReportError(const char* message) override { errors.emplace_back(message); }

    int LastSound() const { return sounds.empty() ? -1 : sounds.back(); }

    bool paused = false;
    bool demo = false;
    int level = 0;
    int game_speed = kDefaultGameSpeed;
    // Off unless a test turns it on: many tests count the clips on the screen.
    bool landing_shadow = false;
    int score = -1;
    int shown_level = -1;
    int shown_elements = -1;
    int games_started = 0; // level 1 is shown only by a new game
    std::vector<int> sounds;
    std::vector<std::string> errors;
    OEngine screen{nullptr, 0, 0, 800, 600};
    OConfig autosave;
};

// Two small pictures per grid into the tree, so that pictris can finish a picture and move to the next.
void AddPictureLevels(OConfig& tree);

// The selection, tables and timing of a fresh run of game 0..17 (difficulty 0..2, others novice) at
// the speed, main_config empty, and the generator seeded with 1.
void ResetGame(int game_number, int difficulty, int speed);

// The virtual-key codes the controllers act on: Enter, Escape, Space, Left, Up, Right, Down.
inline constexpr int kGameKeys[] = {key_code::kEnter, key_code::kEscape, key_code::kSpace, key_code::kLeft,
                                    key_code::kUp,    key_code::kRight,  key_code::kDown};

// Plays steps of input on the engine: each step is one byte from `script` (a tick, a key going down
// or up, a pointer move or click, pause or demo switched), then bytes from a generator seeded by
// `seed` once the script runs out. Only the script switches the demo on: its search of every
// placement is slow, and a fuzzer should choose it rather than meet it in most runs.
void PlayScript(RTetrisEngine& engine, FakeLink& link, const uint8_t* script, size_t size, uint32_t seed, int steps);
