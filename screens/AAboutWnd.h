// The About panel: the program's name and version, its licence, where the settings file is kept, the
// keys, and how to report a problem; OK, Enter or Escape close it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/AFramedWnd.h"

class AClipText;

// Splits a file path into lines no wider than `width` as `measure` sees them, breaking just after a
// '/' where it can; a component that is too wide for a line of its own is cut where it stops fitting.
// Joined again, the lines give the path back.
std::vector<std::string> BreakPath(std::string_view path, int width,
                                   const std::function<int(std::string_view)>& measure);

class AAboutWnd : public AFramedWnd {
public:
    AAboutWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~AAboutWnd() override;

    // The title, the rules and OK, then the frame; the text is laid out at each opening.
    bool Build() override;
    // Lays the text out with the game screen's settings file as it is now.
    void Open(OEngine** slot) override;
    // Both close with result 0: there is nothing to cancel.
    void OnOk() override;
    void OnCancel() override;

    // The whole text in the text clip's markup, naming the given settings file (broken into lines
    // that fit the text area when the text clip exists).
    std::string AboutText(const std::string& settings_file) const;

    OClip* upper_rule = nullptr;
    OClip* lower_rule = nullptr;
    AClipText* about_text = nullptr;
    std::string shown_settings_file; // the path the text names since the last opening
};
