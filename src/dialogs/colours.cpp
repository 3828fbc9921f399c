// The colour menu and the colour list. Catalogue bodies 16..18 keep their table colours:
// the menu has room for 20 items, and the five curves need five of them.
#include "dialogs/colours.h"

#include <string>

#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "dialogs/settings_menu.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = 5;  // the colour list opens where the colour menu was
constexpr int kKoerper = 15;
constexpr int kPunkte = 20;
constexpr int kFarben = 15;  // palette numbers 1..15; black is not offered

ARTEINGABESTRING colour_menu_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::ColoursTitle);
  for (int k = 1; k <= kKoerper; ++k) l[k] = catalogue.OBJEKT[k];
  l[16] = tx(Tx::ColourIterGraph);
  l[17] = tx(Tx::ColourCentralLine);
  l[18] = tx(Tx::ColourEpot);
  l[19] = tx(Tx::ColourEkin);
  l[20] = tx(Tx::ColourEges);
  return l;
}

// The title of the colour list: the item of the colour menu chosen last.
std::string colour_list_title() {
  const int k = dialog.FARBKENNART;
  if (k >= 1 && k <= kKoerper) return " " + catalogue.OBJEKT[k] + " ";
  switch (k) {
    case 16:
      return tx(Tx::ColourIterColour);
    case 17:
      return tx(Tx::ColourCentralLine);
    case 18:
      return tx(Tx::ColourEpot);
    case 19:
      return tx(Tx::ColourEkin);
    default:
      return tx(Tx::ColourEges);
  }
}

// The curve colour behind colour-menu item k (16..20).
int& curve_colour(int k) {
  switch (k) {
    case 16:
      return display.FARBE1;
    case 17:
      return display.FARBE2;
    case 18:
      return display.FARBE3;
    case 19:
      return display.FARBE4;
    default:
      return display.FARBE5;
  }
}

}  // namespace

void FARBENMENU() {
  const int alt = dialog.FARBKENNART;
  dialog.FARBKENNART = MFELDEINGABE_KOPF(kKopf, kPunkte, dialog.FARBKENNART, colour_menu_list());
  const int k = dialog.FARBKENNART;
  if (k == 0) {
    dialog.FARBKENNART = alt;
  } else if (k <= kKoerper) {
    catalogue.OBFARBE[k] = FARBEINGABE(catalogue.OBFARBE[k]);
  } else {
    curve_colour(k) = FARBEINGABE(curve_colour(k));
  }
}

int FARBEINGABE(int& FARBE) {
  ARTEINGABESTRING l;
  l[0] = colour_list_title();
  l[1] = tx(Tx::Colour1);
  l[2] = tx(Tx::Colour2);
  l[3] = tx(Tx::Colour3);
  l[4] = tx(Tx::Colour4);
  l[5] = tx(Tx::Colour5);
  l[6] = tx(Tx::Colour6);
  l[7] = tx(Tx::Colour7);
  l[8] = tx(Tx::Colour8);
  l[9] = tx(Tx::Colour9);
  l[10] = tx(Tx::Colour10);
  l[11] = tx(Tx::Colour11);
  l[12] = tx(Tx::Colour12);
  l[13] = tx(Tx::Colour13);
  l[14] = tx(Tx::Colour14);
  l[15] = tx(Tx::Colour15);
  // A colour the list does not hold (black) highlights the first entry.
  const int markiert = FARBE >= 1 && FARBE <= kFarben ? FARBE : 1;
  const int wahl = MFELDEINGABE_KOPF(kKopf, kFarben, markiert, l);
  return wahl == 0 ? FARBE : wahl;
}
