// Readout panel boxes with their labels, and the step-kind box.
#include "present/readout_panel.h"

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "texts/language.h"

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
  balken(50, LIGHTGREEN, tx(Tx::PanelTime));
  TEXTAUSGABE(kLabelX, 62, tx(Tx::PanelYears));
  TEXTAUSGABE(kLabelX, 74, tx(Tx::PanelDays));
  box_rahmen(kZeitBox);
}

void zeitschritt_box() {
  if (!box_beginnen(kZeitschrittBox, display.ZEITSCHRITTAUSGABE_)) return;
  SETAKCOLOR(LIGHTCYAN);
  TEXTINVERSE(kLabelX, 92, tx(Tx::PanelStep));
  // Only the library colour becomes white here: AKCOLOR stays light cyan until the next box
  // sets its own, and the frame below brings the light cyan back. The step-kind bar shows it
  // when the later boxes are off.
  SETCOLOR(WHITE);
  TEXTAUSGABE(kLabelX, 104, tx(Tx::PanelYears));
  TEXTAUSGABE(kLabelX, 116, tx(Tx::PanelDays));
  TEXTAUSGABE(kLabelX, 128, tx(Tx::PanelHours));
  box_rahmen(kZeitschrittBox);
}

void ort_box() {
  if (!box_beginnen(kOrtBox, display.ORTSAUSGABE_)) return;
  balken(165, LIGHTGREEN, tx(Tx::PanelDistance));
  TEXTAUSGABE(kLabelX, 179, tx(Tx::PanelAU));
  balken(193, LIGHTCYAN, tx(Tx::PanelSpeed));
  TEXTAUSGABE(kLabelX, 207, tx(Tx::PanelKmS));
  box_rahmen(kOrtBox);
}

void energie_box() {
  if (!box_beginnen(kEnergieBox, display.ENERGIEAUSGABE_)) return;
  balken(272, LIGHTRED, tx(Tx::PanelEkin));
  TEXTAUSGABE(kLabelX, 284, tx(Tx::PanelMJkg));
  balken(296, LIGHTMAGENTA, tx(Tx::PanelEpot));
  TEXTAUSGABE(kLabelX, 308, tx(Tx::PanelMJkg));
  balken(320, YELLOW, tx(Tx::PanelEges));
  TEXTAUSGABE(kLabelX, 332, tx(Tx::PanelMJkg));
  box_rahmen(kEnergieBox);
}

void drehimpuls_box() {
  if (!box_beginnen(kDrehimpulsBox, display.DREHIMPULSAUSGABE_)) return;
  balken(350, LIGHTBLUE, tx(Tx::PanelAreal));
  TEXTAUSGABE(kLabelX, 362, tx(Tx::PanelCx));
  TEXTAUSGABE(kLabelX, 374, tx(Tx::PanelCy));
  TEXTAUSGABE(kLabelX, 386, tx(Tx::PanelCz));
  TEXTAUSGABE(kLabelX, 398, tx(Tx::PanelC));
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
  TEXTINVERSE(kLabelX, 440, tx(Tx::PanelStepKind));
  SETAKCOLOR(WHITE);
  const int art = sim.SCHRITTART;
  if (art >= 1 && art <= 3) TEXTAUSGABE(kLabelX, 452, lists.SCHRITTARTEN[art]);
  box_rahmen(box);
}
