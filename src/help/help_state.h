// Shared state of the help pages and the title screen: the help menu's position, the two page
// buffers and the three
// images of the title screen.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/list_types.h"

struct HelpState {
  int HILFEART = 1;          // help-menu item last chosen
  ARTEINGABESTRING ZEILE{};  // lines 0..15 of the explanation page shown last
  ARTEINGABESTRING ER{};     // lines 0..13 of the constants page, energy note or data table
};
extern HelpState help;

// Image buffers in the raster's layout, set up once by INITSPRITES.
struct TitleImages {
  std::vector<std::uint8_t> LOGOP;  // 71x80: globe above a label box, put at (8, 8)
  std::vector<std::uint8_t> HOHP;   // 39x37: shield of the left credit column, at (8, 438)
  std::vector<std::uint8_t> BAYP;   // 37x33: shield of the right credit column, at (400, 438)
};
extern TitleImages title_images;
