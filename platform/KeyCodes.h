// The key codes every layer shares: Windows-style virtual-key numbers, as the platform reports them.
#pragma once

// A letter key is its upper-case ASCII letter ('A'..'Z') and a digit key its ASCII digit ('0'..'9');
// these are the other keys the program knows.
namespace key_code {

inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;     // both Enter keys
inline constexpr int shift = 16;     // either Shift
inline constexpr int control = 17;   // either Ctrl
inline constexpr int pause = 19;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int page_up = 33;
inline constexpr int page_down = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;       // Delete ("delete" is a keyword)
inline constexpr int numpad_0 = 96;  // the keypad digits follow: numpad_0 + n
inline constexpr int f1 = 112;       // the function keys follow: f1 + n - 1 up to F12
inline constexpr int f3 = f1 + 2;

} // namespace key_code
