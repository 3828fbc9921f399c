// Moving a highlight by the keys of a table.
#include "ui/key_moves.h"

// The first row with code C decides. With N = 6, kNext takes 6 to 1 and kPrevious 1 to 6, while
// kUp from 1 gives 0.
bool move_by_key(std::span<const KeyMove> KEYS, std::uint8_t C, int& CUR, int N) {
  for (const KeyMove& k : KEYS) {
    if (k.code != C) continue;
    switch (k.move) {
      case Move::kNext:
        CUR = CUR == N ? 1 : CUR + 1;
        break;
      case Move::kPrevious:
        CUR = CUR == 1 ? N : CUR - 1;
        break;
      case Move::kUp:
        CUR = CUR - 1;
        break;
      case Move::kFirst:
        CUR = 1;
        break;
      case Move::kLast:
        CUR = N;
        break;
    }
    return true;
  }
  return false;
}
