// The input menu under head 3. It keeps no position of its own: it always opens on
// " akt. Daten ", the entry used most.
#include "dialogs/input_menu.h"

#include "core/sim_state.h"
#include "dialogs/display_menu.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/settings_menu.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "models/presets.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = 3;
constexpr int kEintraege = 4;
constexpr int kAktuelleDaten = 2;

ARTEINGABESTRING input_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::InputTitle);
  l[1] = tx(Tx::InputStartData);
  l[2] = tx(Tx::InputCurrentData);
  l[3] = tx(Tx::InputTimeStep);
  l[4] = tx(Tx::InputRocket);
  return l;
}

}  // namespace

void EINGABEMENU() {
  switch (MFELDEINGABE_KOPF(kKopf, kEintraege, kAktuelleDaten, input_list())) {
    case 1:
      // T := 0 and the topic's start state; every setting the user made stays.
      BAHNVORBELEGUNG();
      BAHNDATENEINGABE();
      break;
    case 2:
      BAHNDATENEINGABE();
      break;
    case 3:
      ZEITSCHRITTEINGABE();
      break;
    case 4:
      RAKETENSCHUB();
      break;
    default:
      break;
  }
}
