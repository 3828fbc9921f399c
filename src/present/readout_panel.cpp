// Readout panel boxes with their labels, and the step-kind box.
#include "present/readout_panel.h"

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "machine/cp437.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "models/topic_lists.h"
#include "present/display_state.h"

namespace {

constexpr int kLabelX = 4;

struct Box {
  int x1, y1, x2, y2;
};
constexpr Box kZeitBox{0, 48, 160, 88};
constexpr Box kZeitschrittBox{0, 90, 160, 142};
constexpr Box kOrtBox{0, 163, 160, 223};
constexpr Box kEnergieBox{0, 270, 160, 346};
constexpr Box kDrehimpulsBox{0, 348, 160, 412};
constexpr Box kRechenartBox{0, 438, 160, 466};

// Returns whether the box is on; an off box is filled solid blue and gets nothing else.
bool box_beginnen(const Box& box, bool an) {
  if (!an) {
    FARBBLOCK(box.x1, box.y1, box.x2, box.y2, BLUE);
    return false;
  }
  BLOCK(box.x1, box.y1, box.x2, box.y2, 0);
  return true;
}

void box_rahmen(const Box& box) {
  RECHTECK(box.x1, box.y1, box.x2, box.y2, YELLOW);
}

// A title bar in `farbe`, with the drawing colour white again afterwards.
void balken(int y, int farbe, std::string_view text) {
  SETAKCOLOR(farbe);
  TEXTINVERSE(kLabelX, y, text);
  SETAKCOLOR(WHITE);
}

void zeit_box() {
  if (!box_beginnen(kZeitBox, display.ZEITAUSGABE_)) return;
  balken(50, LIGHTGREEN, " Zeit          t   ");
  TEXTAUSGABE(kLabelX, 62, "               a   ");
  TEXTAUSGABE(kLabelX, 74, "               d   ");
  box_rahmen(kZeitBox);
}

void zeitschritt_box() {
  if (!box_beginnen(kZeitschrittBox, display.ZEITSCHRITTAUSGABE_)) return;
  SETAKCOLOR(LIGHTCYAN);
  TEXTINVERSE(kLabelX, 92, " Zeitschritt   dt  ");
  // Only the library colour becomes white here: AKCOLOR stays light cyan until the next box
  // sets its own, and the frame below brings the light cyan back. The step-kind bar shows it
  // when the later boxes are off.
  SETCOLOR(WHITE);
  TEXTAUSGABE(kLabelX, 104, "               a   ");
  TEXTAUSGABE(kLabelX, 116, "               d   ");
  TEXTAUSGABE(kLabelX, 128, "               h   ");
  box_rahmen(kZeitschrittBox);
}

void ort_box() {
  if (!box_beginnen(kOrtBox, display.ORTSAUSGABE_)) return;
  balken(165, LIGHTGREEN, " Entfernung     r  ");
  TEXTAUSGABE(kLabelX, 179, "               AE  ");
  balken(193, LIGHTCYAN, " Geschwindigkeit v ");
  TEXTAUSGABE(kLabelX, 207, "              km/s ");
  box_rahmen(kOrtBox);
}

void energie_box() {
  if (!box_beginnen(kEnergieBox, display.ENERGIEAUSGABE_)) return;
  balken(272, LIGHTRED, " E(kin)            ");
  TEXTAUSGABE(kLabelX, 284, "              MJ/kg");
  balken(296, LIGHTMAGENTA, " E(pot)            ");
  TEXTAUSGABE(kLabelX, 308, "              MJ/kg");
  balken(320, YELLOW, " E(ges)            ");
  TEXTAUSGABE(kLabelX, 332, "              MJ/kg");
  box_rahmen(kEnergieBox);
}

void drehimpuls_box() {
  if (!box_beginnen(kDrehimpulsBox, display.DREHIMPULSAUSGABE_)) return;
  balken(350, LIGHTBLUE, " Flächengeschw.    "_cp);
  TEXTAUSGABE(kLabelX, 362, " cx=        AE km/s");
  TEXTAUSGABE(kLabelX, 374, " cy=        AE km/s");
  TEXTAUSGABE(kLabelX, 386, " cz=        AE km/s");
  TEXTAUSGABE(kLabelX, 398, " c =        AE km/s");
  box_rahmen(kDrehimpulsBox);
}

}  // namespace

void INITFENSTER() {
  zeit_box();
  zeitschritt_box();
  ort_box();
  energie_box();
  drehimpuls_box();
  ITERATIONSARTAUSGABE();
}

void ITERATIONSARTAUSGABE() {
  const Box& box = kRechenartBox;
  BLOCK(box.x1, box.y1, box.x2, box.y2, 0);
  // The bar takes whatever AKCOLOR the caller left: after INITFENSTER the colour of its last
  // box, white when that box ended with its labels.
  TEXTINVERSE(kLabelX, 440, " Rechenart         ");
  SETAKCOLOR(WHITE);
  const int art = sim.SCHRITTART;
  if (art >= 1 && art <= 3) TEXTAUSGABE(kLabelX, 452, lists.SCHRITTARTEN[art]);
  box_rahmen(box);
}
