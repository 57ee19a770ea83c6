// The search base: tries every placement of a piece on the board, keeps the best and moves the piece there.
#pragma once

#include <cstdint>
#include <vector>

class RFigure;
class RGlass;

class RThinker {
public:
    // Score before any candidate: every candidate beats it.
    static constexpr int32_t kNoScore = -999999999;

    RThinker() = default;
    RThinker(const RThinker&) = delete;
    RThinker& operator=(const RThinker&) = delete;

    // Virtual operations, in slot order.
    virtual ~RThinker();
    // Snapshots the board, best := kNoScore, no_candidate := false, sets up the first candidate.
    // figure and glass must be set.
    virtual void Begin();
    // Advances to the next candidate; false when there is none.
    virtual bool Next();
    // Plays the candidate out on the board (drawing should be off).
    virtual void Evaluate();
    // Rates the board after Evaluate; higher is better.
    virtual int Score();
    // Puts the board back as Begin found it.
    virtual void Restore();
    // Records the current candidate as the best.
    virtual void Remember();
    // Prepares the real piece's move to the best candidate.
    virtual void StartMove();
    // One move of the real piece toward the best candidate; false when there is nothing more to do.
    virtual bool Step();

    // The engine's search loop without the drawing switch: Begin, then every candidate is
    // evaluated and a strictly higher score replaces the best, so among equals the first stays.
    void Search();

    RFigure* figure = nullptr;     // not owned: the engine's current piece
    RGlass* glass = nullptr;       // not owned
    std::vector<uint8_t> snapshot; // the glass's area as Begin found it
    int32_t best = kNoScore;
    bool no_candidate = false;

protected:
    // Finds, marks and removes lines or colour groups, collapsing after each removal, until the
    // board finds nothing more; answers the number of elements removed.
    int PlayOutRemovals();

private:
    // The colour marks and line flags as Begin found them: the simulation rewrites them and the
    // engine's next removal step must not see a candidate's marks.
    std::vector<uint8_t> snapshot_marks;
    std::vector<uint8_t> snapshot_lines;
};
