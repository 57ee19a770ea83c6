// Turns canvases into clip file images and frame records, and writes clip files into the output
// folder, remembering every file written.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/Canvas.h"
#include "ui/ClipWriter.h"

inline constexpr int kNoKey = -2;         // frame colour key: nothing transparent
inline constexpr int kCellKey = 0xFF00FF; // keyed cell frames (shadow, ghost)

enum FrameCommand : int { CommandNext = 0, CommandStop = 1, CommandJump = 3 };

// An image with a transparency plane made from the canvas's coverage (smooth edges).
int AddPlaneImage(ClipWriter& writer, const Canvas& canvas);
// An image for a colour key: pixels less than half covered become the key; the others are laid
// on the matte by their coverage and nudged off the key colour.
int AddKeyedImage(ClipWriter& writer, const Canvas& canvas, int key, Rgb matte);
// An opaque image: the canvas laid on the matte.
int AddOpaqueImage(ClipWriter& writer, const Canvas& canvas, Rgb matte);

ClipFrameRecord Frame(int image, int command = CommandNext, int key = kNoKey, int offset_x = 0, int offset_y = 0);

// A frame that stays where it is without halting its clip: a jump to itself. A stop would leave the
// clip halted, and a clip the program later restarts with SetFrame would then not play again.
ClipFrameRecord HoldFrame(int image, int own_index);

class AssetOutput {
public:
    explicit AssetOutput(std::string folder) : folder_(std::move(folder)) {}
    // Writes the clip as folder/relative_path; false (with error set) when it cannot be written.
    bool Write(const ClipWriter& writer, const std::string& relative_path);
    const std::string& Folder() const { return folder_; }
    const std::vector<std::string>& Written() const { return written_; }
    std::string error;

private:
    std::string folder_;
    std::vector<std::string> written_;
};
