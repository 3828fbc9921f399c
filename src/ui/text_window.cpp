// The text window of the explanation pages: dark text on a light page with a yellow frame.
#include "ui/text_window.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "describe/screen_words.h"
#include "graphics/screen.h"
#include "ui/mouse.h"
#include "ui/run_control.h"
#include "ui/saved_area.h"

void MTEXTFENSTER(int XPOS, int YPOS, int ANZAHL, ARTEINGABESTRING ZEILE) {
  ANZAHL = std::clamp(ANZAHL, 0, static_cast<int>(ZEILE.size()) - 1);
  const int w = static_cast<int>(ZEILE[1].size());
  const int xr = XPOS + 8 * w + 8;
  const int yb = std::min(YPOS + 12 * ANZAHL + 16, 479);
  std::vector<std::uint8_t> saved;
  unsigned saved_size = 0;
  save_area(XPOS, YPOS, xr, yb, saved, saved_size);
  BLOCK(XPOS, YPOS, xr, yb, 0);
  RECHTECK(XPOS, YPOS, xr, yb, 14);
  // BLOCK fills with the drawing colour whatever colour it is given: a white page.
  BLOCK(XPOS + 2, YPOS + 2, xr - 2, yb - 2, 7);
  for (int i = 0; i <= ANZAHL; ++i) TEXTINVERSE(XPOS + 2, YPOS + 2 + 12 * i, ZEILE[i]);
  words_page(ZEILE, ANZAHL);
  if (mouse.MOUSE_INSTALLED) {
    while (!INTERAKTION()) {
    }
  } else {
    TASTE();
  }
  restore_area(XPOS, YPOS, xr, yb, saved, saved_size);
  words_page_closed();
}
