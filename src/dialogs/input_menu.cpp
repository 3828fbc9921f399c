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
#include "ui/menu_heads.h"
#include "ui/menu_table.h"

namespace {

constexpr MenuRow kRows[] = {
    // T := 0 and the topic's start state; every setting the user made stays.
    {Tx::InputStartData,
     [] {
       BAHNVORBELEGUNG();
       BAHNDATENEINGABE();
     }},
    {Tx::InputCurrentData, BAHNDATENEINGABE},
    {Tx::InputTimeStep, ZEITSCHRITTEINGABE},
    {Tx::InputRocket, RAKETENSCHUB},
};

}  // namespace

void EINGABEMENU() {
  run_row(kRows, choose_row(row_number(kMenuHeads, Tx::HeadParameter),
                            row_number(kRows, Tx::InputCurrentData), Tx::InputTitle, kRows));
}
