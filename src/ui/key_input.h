// Key reading shared by the toolkit's controls.
#pragma once

#include <cstdint>

// Reads one key; a leading 0 (special key) is replaced by the code after it. The codes are
// compared on their own, so the capital letters H P G O Q I K M act like the cursor keys with
// the same codes.
std::uint8_t read_key_code();

// Enter, Esc or Space: the keys that end a wait.
bool ends_wait(int character);
