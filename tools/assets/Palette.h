// The one palette of the program's pictures: game screen, panels, cells and text.
#pragma once

#include "tools/assets/Canvas.h"

namespace palette {

// Game screen: dark and calm, a little blue.
inline const Rgb kScreenDeep = Hex(0x10141D);
inline const Rgb kScreen = Hex(0x1B2230);
inline const Rgb kScreenRaised = Hex(0x2A3346);
inline const Rgb kScreenEdge = Hex(0x46526B);
inline const Rgb kWell = Hex(0x0B0E15);
inline const Rgb kWellCell = Hex(0x151B27);
inline const Rgb kWellLine = Hex(0x1F2737);
inline const Rgb kScreenText = Hex(0xC9CFDD);
inline const Rgb kScreenLabel = Hex(0x8F9AB3);

// Panels: light grey with bevelled borders (the panel screens' own background colour).
inline const Rgb kPanel = Hex(0xCECCCE);
inline const Rgb kPanelLight = Hex(0xF2F1F2);
inline const Rgb kPanelShade = Hex(0x8C8A90);
inline const Rgb kPanelDark = Hex(0x4E4C54);
inline const Rgb kTitleText = Hex(0x8000B4); // titles and captions

// Buttons.
inline const Rgb kButtonTop = Hex(0xF4F2F6);
inline const Rgb kButtonBottom = Hex(0xC2BFC8);
inline const Rgb kButtonHotTop = Hex(0xFFF6E0);
inline const Rgb kButtonHotBottom = Hex(0xE8CF9A);
inline const Rgb kButtonText = Hex(0x3A1858);
inline const Rgb kButtonBorder = Hex(0x3C3846);
inline const Rgb kAccent = Hex(0x8000B4);

// Digits.
inline const Rgb kDigitBack = Hex(0x0E1118);
inline const Rgb kDigitFace = Hex(0xF0C560);

// Cell colours 1..6 (R B G Y C M), based on the Okabe-Ito set so they stay apart for colour-blind
// players; index 0 is unused.
// Shifted a little in lightness so that no two of them look alike in grey (lumas about 80, 97,
// 131, 151, 184 and 213).
inline const Rgb kCell[7] = {Hex(0x000000), Hex(0xE06A10), Hex(0x0068A8), Hex(0x00916A),
                             Hex(0xF0E442), Hex(0x7DCBF2), Hex(0xCC79A7)};

} // namespace palette

// Fonts as the program names them; the system supplies metric-compatible faces.
inline TextLook TitleLook(int size)
{
    return TextLook{"Times New Roman", size, 3};
}
inline TextLook LabelLook(int size, int style = 1)
{
    return TextLook{"Arial", size, style};
}
