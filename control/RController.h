// The base of the controllers that turn the player's keys and mouse into actions on the game's piece.
#pragma once

#include <cstdint>

class ControlledGame;

class RController {
public:
    // Bits of `actions`; one key sets one bit.
    enum Action : uint32_t {
        Turn = 1, // placement games: move up
        Down = 2,
        Left = 4,
        Right = 8,
        Drop = 16,  // placement games: put the piece down where it stands
        Enter = 32, // no controller acts on Enter or Escape
        Escape = 64,
        TurnRight = 128, // falling games: turn clockwise; placement games: nothing
    };

    RController() = default;
    RController(const RController&) = delete;
    RController& operator=(const RController&) = delete;

    // Virtual operations, in slot order; every one does nothing here.
    virtual ~RController();
    // key: a virtual-key code.
    virtual void KeyDown(unsigned key);
    virtual void KeyUp(unsigned key);
    // x, y: window pixels.
    virtual void MouseMove(int x, int y);
    virtual void MouseDown(int x, int y);
    // Called every frame, paused or not; ms: elapsed milliseconds.
    virtual void Tick(int ms);
    virtual void ApplyActions();

    // The action bit of a virtual-key code: the moves by key_bindings, then Enter and Escape when no
    // move has them; 0 for any other key (the pause key too: the game screen takes it).
    static uint32_t KeyAction(unsigned key);

    ControlledGame* game = nullptr; // not owned; set by the engine that is given this controller
    uint32_t actions = 0;           // the action of the last key pressed
};
