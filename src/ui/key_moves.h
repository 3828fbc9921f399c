// How keys move the highlight along a row of N items counted from 1 (the heads of the menu
// bar, the entries of a list): one table of keys per kind of row, read by the mouse and the
// keyboard forms alike.
#pragma once

#include <cstdint>
#include <span>

enum class Move {
  kNext,      // the next item, after the last the first
  kPrevious,  // the item before, before the first the last
  kUp,        // the item before; before the first 0, which leaves a list
  kFirst,
  kLast,
};

struct KeyMove {
  std::uint8_t code;  // as read_key_code gives it
  Move move;
};

// Moves CUR (1..N) as key C says and returns true when C is one of KEYS; otherwise CUR stays.
bool move_by_key(std::span<const KeyMove> KEYS, std::uint8_t C, int& CUR, int N);
