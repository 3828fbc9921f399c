// The heads of the menu bar, left to right, one row each: label, box, where the pointer rests
// on it and where its list opens. The bar, the lists and the tests all read this table.
#pragma once

#include "graphics/screen_state.h"
#include "texts/text_id.h"
#include "ui/list_types.h"
#include "ui/rows.h"

struct MenuHead {
  Tx text;             // label in the chosen language, up to 13 characters
  R_INTE box;          // the head's box; its left edge is drawn, the label 2 pixels inside
  int hot_x, hot_y;    // where the pointer is put when the keys highlight the head
  int list_x, list_y;  // top left corner of the list that opens from it
};

// The help list opens left of its head, so that its 17 characters stay on the screen.
inline constexpr MenuHead kMenuHeads[] = {
    {Tx::HeadModel, {0, 0, 107, 14}, 67, 6, 2, 0},
    {Tx::HeadSimulation, {107, 0, 214, 14}, 174, 6, 109, 0},
    {Tx::HeadParameter, {214, 0, 321, 14}, 281, 6, 216, 0},
    {Tx::HeadDisplay, {321, 0, 428, 14}, 388, 6, 323, 0},
    {Tx::HeadSettings, {428, 0, 535, 14}, 495, 6, 430, 0},
    {Tx::HeadHelp, {535, 0, 639, 14}, 599, 6, 498, 1},
};

// Heads count from 1 to kKoepfe, as the bar's labels do; a menu finds its head by its label,
// row_number(kMenuHeads, Tx::HeadHelp).
inline constexpr int kKoepfe = row_count(kMenuHeads);
static_assert(kKoepfe + 1 == std::tuple_size_v<TITEL>, "one label per head");

// Head k, 1..kKoepfe; other numbers give the first head.
constexpr const MenuHead& menu_head(int k) {
  return kMenuHeads[k >= 1 && k <= kKoepfe ? k - 1 : 0];
}

// The labels of the table in the chosen language, as the bar takes them.
TITEL menu_head_titles();
