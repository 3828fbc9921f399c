// The labels of the menu heads in the form the bar takes them.
#include "ui/menu_heads.h"

#include <string>

TITEL menu_head_titles() {
  TITEL t;
  for (int k = 1; k <= kKoepfe; ++k) t[k] = std::string(menu_head(k).text);
  return t;
}

namespace {

// The heads lie side by side across the screen, each pointer rest and label inside its box.
constexpr bool heads_in_order() {
  for (int k = 1; k <= kKoepfe; ++k) {
    const MenuHead& h = menu_head(k);
    if (k > 1 && h.box.X1 != menu_head(k - 1).box.X2) return false;
    if (h.hot_x <= h.box.X1 || h.hot_x >= h.box.X2 || h.hot_y <= h.box.Y1 || h.hot_y >= h.box.Y2)
      return false;
    if (2 + 8 * static_cast<int>(h.text.size()) > h.box.X2 - h.box.X1) return false;
  }
  return menu_head(1).box.X1 == 0 && menu_head(kKoepfe).box.X2 == 639;
}
static_assert(heads_in_order(), "the heads fill the bar from left to right");

}  // namespace
