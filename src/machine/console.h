// Keyboard, speaker and delay services. Special keys arrive in two calls: 0, then the scan code.
#pragma once

#include <cstdint>

bool KEYPRESSED();
std::uint8_t READKEY();
void DELAY(int ms);
void SOUND(int hz);
void NOSOUND();

// Scan codes of the special keys as READKEY delivers them after the leading 0.
namespace scan {
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                              kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
}
// Plain key codes.
namespace key {
inline constexpr std::uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kCtrlN = 14, kEsc = 27,
                              kSpace = 32;
}
