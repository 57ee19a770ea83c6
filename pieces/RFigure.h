// One cell of a piece; the root cell of the tree stands for the whole piece and is its turning point.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

class OClip;
class OConfig;
class OEngine;
class RGlass;

class RFigure {
public:
    // Bits of `flags`.
    enum FigureFlag : uint32_t {
        FixedOrientation = 1, // never turns (the square two-by-two piece)
        Phantom = 2,          // stands for no cell: no sprites, not imprinted, still collides
        ColorCycle = 4,       // turning cycles the three colours of a `columns` piece
        Small = 8,            // drawn at half scale as the next-piece preview
    };
    static constexpr uint32_t kAllFlags = FixedOrientation | Phantom | ColorCycle | Small;

    // A loaded tree never nests deeper than this below its root, nor holds more cells; the builders
    // make at most two levels and six cells (five and a phantom).
    static constexpr int kMaxLinkDepth = 2;
    static constexpr int kMaxCells = 6;
    // Loaded anchors must lie within this many pixels of 0 on both axes.
    static constexpr int kMaxCoordinate = 1 << 20;

    RFigure(const RFigure&) = delete;
    RFigure& operator=(const RFigure&) = delete;

    // Virtual operations, in slot order. "Recursive" means this cell first, then each linked cell
    // in slot order.

    // mask >= 0 sets its bits; mask < 0 keeps only its bits (-9 clears Small). Recursive.
    virtual void SetFlags(int mask);
    // Deletes the linked cells. Sprites must have been removed first (the screen owns them).
    virtual ~RFigure();
    // Recursive.
    virtual void SetColor(int new_color);
    // Each cell draws 1 + Rand() % 6, root first. Recursive.
    virtual void RandomizeColors();
    // Same classes, links, screen, glass, col, row, x, y, flags, colour (and rotation); no sprites,
    // no ring, bounds zero.
    virtual std::unique_ptr<RFigure> Clone() const;
    // A new empty cell of this cell's own class.
    virtual std::unique_ptr<RFigure> NewCell() const;
    // Sets glass and the glass's screen. Recursive.
    virtual void SetGlass(RGlass* new_glass);
    // Removes and deletes both clips on the screen. Recursive.
    virtual void RemoveSprites();
    // Sprite and shadow copied from the template (the glass's figure_clip, a small preview clip or,
    // for the ghost, another piece's sprite). Recursive.
    virtual void CreateSprites(const OClip* cell_template);
    // One step counter-clockwise by renumbering links.
    virtual void TurnLinksLeft();
    // One step clockwise.
    virtual void TurnLinksRight();
    // Anchor from lattice coordinates (square, hexagon: column and row; triangle: corner point).
    virtual void PlaceAt(int i, int j);
    // Anchor so that this cell covers glass cell (col, row).
    virtual void PlaceAtCell(int col, int row);
    // Places the linked cells from this one, lays them out, moves sprites, updates grid position
    // and the pixel box.
    virtual void Layout();
    // col, row from x, y; sprite visibility; row and column bounds over the subtree.
    virtual void UpdateGridPosition();
    // Writes every non-phantom cell lying on the glass into its area. Recursive.
    virtual void Imprint();
    // No cell blocked.
    virtual bool Fits() const;
    virtual bool CanMoveDown() const;
    // Moves the root's anchor one step; the caller then calls Layout.
    virtual void MoveDown();
    virtual bool CanMoveLeft() const;
    virtual void MoveLeft();
    virtual bool CanMoveRight() const;
    virtual void MoveRight();
    virtual bool CanMoveUp() const;
    virtual void MoveUp();
    // Turns with sideways correction; false leaves the piece as it was. The caller lays out after.
    virtual bool RotateLeft();
    virtual bool RotateRight();
    // Bit set: 1 a blocked cell left of the reference's x, 2 right of it, 3 both or level with it.
    virtual int Collisions(const RFigure& reference) const;
    // Writes the tree under the prefix.
    virtual bool Save(OConfig& config, const char* prefix) const;
    // Rebuilds the tree from the keys under the prefix. False (tree left empty of links) when the
    // keys describe no piece this grid can make: another grid's keys, nesting deeper than
    // kMaxLinkDepth, more than kMaxCells cells, a colour outside 1..6, unknown flag bits,
    // anchors beyond kMaxCoordinate, a ring without its cells, or (triangle) a rotation outside 0..5.
    virtual bool Load(OConfig& config, const char* prefix);

    // The linked cells, one entry per link slot of the grid.
    std::span<std::unique_ptr<RFigure>> Links() const { return links_view; }
    // Number of cells in the tree, this one included.
    int CountCells() const;
    // Joins the colour ring this -> upper -> lower -> this; false when either cell is missing.
    bool LinkRing(RFigure* upper, RFigure* lower);

    int32_t x = 0;
    int32_t y = 0;
    int32_t col = 0;
    int32_t row = 0;
    int32_t min_row = 0;
    int32_t max_row = 0;
    int32_t min_col = 0;
    int32_t max_col = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t right = 0;
    uint32_t flags = 0;
    int32_t color = 0;
    OEngine* screen = nullptr; // not owned
    RGlass* glass = nullptr;   // not owned
    OClip* sprite = nullptr;   // handed to the screen, removed by RemoveSprites
    OClip* shadow = nullptr;
    RFigure* next_in_ring = nullptr; // not owned

protected:
    // The grid class passes its link array; the base walks it for the recursive operations.
    explicit RFigure(std::span<std::unique_ptr<RFigure>> links);

    bool IsSmall() const { return (flags & Small) != 0; }
    // Pixel distance d, halved with Small.
    int Scaled(int d) const { return IsSmall() ? d / 2 : d; }

    // Whether this cell lies off the glass or on a filled glass cell (no glass: blocked).
    bool Blocked() const;
    // Glass area byte at (c, r); the caller has checked the bounds.
    uint8_t AreaAt(int c, int r) const;
    bool InsideGlass(int c, int r) const;
    // Glass cell (c, r) exists and is empty.
    bool FreeAt(int c, int r) const { return InsideGlass(c, r) && AreaAt(c, r) == 0; }
    // test(cell) on this cell, then the linked cells in slot order; stops at the first false.
    template <typename Test>
    bool EveryCell(const Test& test) const
    {
        if (!test(*this))
            return false;
        for (const auto& link : Links())
            if (link && !link->EveryCell(test))
                return false;
        return true;
    }
    // Copies this cell's own fields and clones its links into `copy`, a cell of the same class.
    void CopyTreeInto(RFigure& copy) const;
    // Moves the sprites to the drawing origin (ox, oy), showing animation `frame_animation` and
    // shadow animation `shadow_animation`.
    void PlaceSprites(int ox, int oy, int frame_animation, int shadow_animation);
    // Shows or hides the sprites by row, then merges the bounds of the linked cells.
    void UpdateBounds(bool set_visibility);
    // Sets the pixel box to (l, t, r, b) merged with the linked cells' boxes.
    void MergeBox(int l, int t, int r, int b);
    // Deletes every linked cell.
    void ClearLinks();
    // The cells of the colour ring, upper then lower, by the grid's slot layout (null when absent).
    virtual void RingCells(RFigure*& upper, RFigure*& lower) const;
    // The grid's extra saved fields (triangle rotation).
    virtual void SaveExtra(OConfig& config, const char* prefix) const;
    virtual bool LoadExtra(OConfig& config, const char* prefix);
    // Side a blocked cell level with the reference counts on: 3 (both) on square and hexagon.
    virtual int LevelSide() const;
    // RotateLeft and RotateRight: colour cycling, or turning a clone with sideways correction.
    bool Turn(bool counter_clockwise);
    // Shifts the ring's colours one step: each cell takes its successor's colour (forward) or its
    // predecessor's.
    void CycleColors(bool forward);

private:
    bool LoadTree(OConfig& config, const char* prefix, int depth, int& cells);

    std::span<std::unique_ptr<RFigure>> links_view;
};
