// The colour menu and the colour list. Catalogue bodies 16..18 keep their table colours:
// the menu has room for 20 items, and the five curves need five of them.
#include "dialogs/colours.h"

#include <string>

#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "dialogs/settings_menu.h"
#include "machine/cp437.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = 5;  // the colour list opens where the colour menu was
constexpr int kKoerper = 15;
constexpr int kPunkte = 20;
constexpr int kFarben = 15;  // palette numbers 1..15; black is not offered

ARTEINGABESTRING colour_menu_list() {
  ARTEINGABESTRING l;
  l[0] = " Farben       "_cp;
  for (int k = 1; k <= kKoerper; ++k) l[k] = catalogue.OBJEKT[k];
  l[16] = " Iter - Graph "_cp;
  l[17] = " Zentrallinie "_cp;
  l[18] = " Farbe Epot   "_cp;
  l[19] = " Farbe Ekin   "_cp;
  l[20] = " Farbe Eges   "_cp;
  return l;
}

// The title of the colour list: the item of the colour menu chosen last.
std::string colour_list_title() {
  const int k = dialog.FARBKENNART;
  if (k >= 1 && k <= kKoerper) return " " + catalogue.OBJEKT[k] + " ";
  switch (k) {
    case 16:
      return " Iter - Farbe "_cp;
    case 17:
      return " Zentrallinie "_cp;
    case 18:
      return " Farbe Epot   "_cp;
    case 19:
      return " Farbe Ekin   "_cp;
    default:
      return " Farbe Eges   "_cp;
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
  l[1] = " dunkelblau   "_cp;
  l[2] = " grün         "_cp;
  l[3] = " blau         "_cp;
  l[4] = " rot          "_cp;
  l[5] = " violett      "_cp;
  l[6] = " braun        "_cp;
  l[7] = " hellgrau     "_cp;
  l[8] = " dunkelgrau   "_cp;
  l[9] = " hellblau     "_cp;
  l[10] = " hellgrün     "_cp;
  l[11] = " türkis       "_cp;
  l[12] = " hellrot      "_cp;
  l[13] = " hellviolett  "_cp;
  l[14] = " gelb         "_cp;
  l[15] = " weiß         "_cp;
  // A colour the list does not hold (black) highlights the first entry.
  const int markiert = FARBE >= 1 && FARBE <= kFarben ? FARBE : 1;
  const int wahl = MFELDEINGABE_KOPF(kKopf, kFarben, markiert, l);
  return wahl == 0 ? FARBE : wahl;
}
