// Shared state of the graphics layer: drawing colours, the screen layout rectangles, the
// oblique-view constants, the program-end flags and the pop-up window's saved area.
#pragma once

#include <cstdint>
#include <vector>

// A pixel rectangle: (X1, Y1) top left, (X2, Y2) bottom right.
struct R_INTE {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct ScreenState {
  int AKCOLOR = 15;                     // current drawing colour (palette number)
  int BKCOLOR = 0;                      // background colour; also the letters of inverse text
  int UECOLOR = 14;                     // colour of a world window's title bar
  int AKCOLORALT = 15;                  // AKCOLOR kept while a title or a number field is drawn
  bool MOMENTAN = false;                // plotting primitives draw in XOR mode while set
  R_INTE KOOR{228, 46, 638, 454};       // plot frame, screen pixels
  double CO_ = 0.0, SI_ = 0.0;          // cosine and sine of 30 degrees, for the oblique view
  bool TON_ = false;                    // the warning sound plays only while set
  int EINGABEFARBE = 4;                 // background of number-field cells
  std::vector<std::uint8_t> BALK1P;     // 58x18 image: key cap labelled Taste
  std::vector<std::uint8_t> MINIKUGP;   // 6x6 image: small ball
  std::vector<std::uint8_t> FENSTERP_;  // saved screen under the open pop-up window
  unsigned FENSTERSIZE_ = 0;            // its size in bytes
  int warntone_count = 0;               // warning sounds played so far (reported by the harness)
};
extern ScreenState screen;
