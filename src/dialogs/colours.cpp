// The colour menu and the colour list. Catalogue bodies 16..18 keep their table colours:
// the menu has room for 20 items, and the five curves need five of them.
#include "dialogs/colours.h"

#include <string>

#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "dialogs/settings_menu.h"
#include "models/catalogue.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = row_number(kMenuHeads, Tx::HeadSettings);  // where the colour menu was
constexpr int kKoerper = 15;

// The colour menu's rows after the catalogue bodies: each curve, the title its colour list
// shows, and its colour.
struct CurveRow {
  Tx text;
  Tx list_title;
  int DisplayState::*colour;
};

constexpr CurveRow kCurves[] = {
    {Tx::ColourIterGraph, Tx::ColourIterColour, &DisplayState::FARBE1},
    {Tx::ColourCentralLine, Tx::ColourCentralLine, &DisplayState::FARBE2},
    {Tx::ColourEpot, Tx::ColourEpot, &DisplayState::FARBE3},
    {Tx::ColourEkin, Tx::ColourEkin, &DisplayState::FARBE4},
    {Tx::ColourEges, Tx::ColourEges, &DisplayState::FARBE5},
};
static_assert(kKoerper + row_count(kCurves) <= 20, "the menu has room for 20 items");

// The colour list: row k is palette number k; black is not offered.
constexpr ValueRow kColours[] = {
    {Tx::Colour1},  {Tx::Colour2},  {Tx::Colour3},  {Tx::Colour4},  {Tx::Colour5},
    {Tx::Colour6},  {Tx::Colour7},  {Tx::Colour8},  {Tx::Colour9},  {Tx::Colour10},
    {Tx::Colour11}, {Tx::Colour12}, {Tx::Colour13}, {Tx::Colour14}, {Tx::Colour15},
};

ARTEINGABESTRING colour_menu_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::ColoursTitle);
  for (int k = 1; k <= kKoerper; ++k) l[k] = catalogue.OBJEKT[k];
  for (int k = 1; k <= row_count(kCurves); ++k) l[kKoerper + k] = tx(row_at(kCurves, k)->text);
  return l;
}

// The curve of colour-menu item k, nullptr for a body.
const CurveRow* curve(int k) {
  return k > kKoerper ? row_at(kCurves, k - kKoerper) : nullptr;
}

// The title of the colour list: the item of the colour menu chosen last.
std::string colour_list_title() {
  const int k = dialog.FARBKENNART;
  if (const CurveRow* c = curve(k)) return tx(c->list_title);
  if (k >= 1 && k <= kKoerper) return " " + catalogue.OBJEKT[k] + " ";
  return tx(kCurves[row_count(kCurves) - 1].list_title);
}

}  // namespace

void FARBENMENU() {
  const int alt = dialog.FARBKENNART;
  dialog.FARBKENNART = MFELDEINGABE_KOPF(kKopf, kKoerper + row_count(kCurves), dialog.FARBKENNART,
                                         colour_menu_list());
  const int k = dialog.FARBKENNART;
  if (k == 0) {
    dialog.FARBKENNART = alt;
  } else if (const CurveRow* c = curve(k)) {
    display.*c->colour = FARBEINGABE(display.*c->colour);
  } else {
    catalogue.OBFARBE[k] = FARBEINGABE(catalogue.OBFARBE[k]);
  }
}

int FARBEINGABE(int& FARBE) {
  const ARTEINGABESTRING l = list_texts(colour_list_title(), kColours);
  // A colour the list does not hold (black) highlights the first entry.
  const int markiert = FARBE >= 1 && FARBE <= row_count(kColours) ? FARBE : 1;
  const int wahl = MFELDEINGABE_KOPF(kKopf, row_count(kColours), markiert, l);
  return wahl == 0 ? FARBE : wahl;
}
