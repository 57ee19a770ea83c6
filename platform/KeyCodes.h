// The key codes every layer shares: Windows-style virtual-key numbers, as the platform reports them.
#pragma once

// A letter key is its upper-case ASCII letter ('A'..'Z') and a digit key its ASCII digit ('0'..'9');
// these are the other keys the program knows.
namespace key_code {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;   // both Enter keys
inline constexpr int kShift = 16;   // either Shift
inline constexpr int kControl = 17; // either Ctrl
inline constexpr int kPause = 19;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDel = 46;     // Delete ("delete" is a keyword)
inline constexpr int kNumpad0 = 96; // the keypad digits follow: kNumpad0 + n
inline constexpr int kF1 = 112;     // the function keys follow: f1 + n - 1 up to F12
inline constexpr int kF3 = kF1 + 2;

// A gamepad's face buttons come as keys of their own: what they do depends on what is on the screen
// (shell/OWindow.cpp). Its d-pad and left stick come as the arrow keys, Start as Pause, Back as Escape.
inline constexpr int kPadA = 0xC3; // the lower face button
inline constexpr int kPadB = 0xC4; // the right one
inline constexpr int kPadX = 0xC5; // the left one
inline constexpr int kPadY = 0xC6; // the upper one

} // namespace key_code
