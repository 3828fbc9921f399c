// Readout panel boxes with their labels, and the step-kind box.
#include "present/readout_panel.h"

#include "core/sim_state.h"
#include "describe/screen_words.h"
#include "graphics/screen.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "present/readout_layout.h"
#include "texts/language.h"

namespace {

using namespace readout_layout;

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

void zeile(const Line& l) {
  switch (l.kind) {
    case LineKind::Bar:  // the drawing colour white again afterwards
      SETAKCOLOR(l.colour);
      TEXTINVERSE(kLabelX, l.y, tx(l.text));
      SETAKCOLOR(WHITE);
      break;
    case LineKind::BarKeepColour:
      SETAKCOLOR(l.colour);
      TEXTINVERSE(kLabelX, l.y, tx(l.text));
      SETCOLOR(WHITE);
      break;
    case LineKind::Label:
      TEXTAUSGABE(kLabelX, l.y, tx(l.text));
      break;
  }
}

}  // namespace

void INITFENSTER() {
  words_readout_cleared();
  for (const PanelBox& b : kBoxes) {
    if (!box_beginnen(b.box, display.*b.on)) continue;
    for (const Line& l : b.lines) zeile(l);
    box_rahmen(b.box);
  }
  ITERATIONSARTAUSGABE();
}

void ITERATIONSARTAUSGABE() {
  const Box& box = kRechenartBox;
  BLOCK(box.x1, box.y1, box.x2, box.y2, 0);
  // The bar takes whatever AKCOLOR the caller left: after INITFENSTER the colour of its last
  // box, white when that box ended with its labels.
  TEXTINVERSE(kLabelX, kRechenartBarY, tx(kRechenartBar));
  SETAKCOLOR(WHITE);
  const int art = sim.SCHRITTART;
  if (art >= 1 && art <= row_count(kSchrittarten))
    TEXTAUSGABE(kLabelX, kRechenartTextY, lists.SCHRITTARTEN[art]);
  box_rahmen(box);
}
