// The harness's `state` report: every variable of the program under its own name, in one
// fixed order (simulation, screen, toolkit, catalogue), numbers with 17 significant digits.
#include "harness/state_dump.h"

#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "graphics/picture_files.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "harness/state_writer.h"
#include "help/help_state.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "shell/shell_state.h"
#include "ui/mouse_state.h"
#include "ui/popup_state.h"

namespace harness {
namespace {

// Reports the program's global state by handing name and value pairs to a StateWriter.
// dump_program_state runs the four group functions in turn, and each of them copies values out of
// the subsystems' globals without changing them. The order of the calls is the order of the keys
// in the JSON, so moving a line changes the report even when the values stay the same. The groups
// follow the report rather than the owners: display, shell, help and dialog values stand between
// those of the simulation.
void dump_sim_state(StateWriter& w) {
  const SimState& s = sim;
  w.number("X", s.X);
  w.number("Y", s.Y);
  w.number("Z", s.Z);
  w.number("VX", s.VX);
  w.number("VY", s.VY);
  w.number("VZ", s.VZ);
  w.number("T", s.T);
  w.number("DT", s.DT);
  w.number("R", s.R);
  w.number("V", s.V);
  w.number("AX", s.AX);
  w.number("AY", s.AY);
  w.number("AZ", s.AZ);
  w.number("EKIN", s.EKIN);
  w.number("EPOT", s.EPOT);
  w.number("EGES", s.EGES);

  w.integer("NR", s.NR);
  w.integer("SCHRITTART", s.SCHRITTART);
  w.number("GENAUIGKEIT", s.GENAUIGKEIT);
  w.number("GRENZRADIUS", s.GRENZRADIUS);
  w.number("AJUP", s.AJUP);
  w.number("OMEGA", s.OMEGA);

  w.integer("ANSICHTSART", display.ANSICHTSART);
  w.integer("ZEICHENART", display.ZEICHENART);
  w.number("MAX", display.MAX);
  w.number("MAY", display.MAY);
  w.number("MAZ", display.MAZ);
  w.number("TE", display.TE);
  w.number("MAR", display.MAR);
  w.number("MAE", display.MAE);
  w.integer("FARBE1", display.FARBE1);
  w.integer("FARBE2", display.FARBE2);
  w.integer("FARBE3", display.FARBE3);
  w.integer("FARBE4", display.FARBE4);
  w.integer("FARBE5", display.FARBE5);
  w.boolean("ZEITAUSGABE_", display.ZEITAUSGABE_);
  w.boolean("ZEITSCHRITTAUSGABE_", display.ZEITSCHRITTAUSGABE_);
  w.boolean("ORTSAUSGABE_", display.ORTSAUSGABE_);
  w.boolean("ENERGIEAUSGABE_", display.ENERGIEAUSGABE_);
  w.boolean("DREHIMPULSAUSGABE_", display.DREHIMPULSAUSGABE_);

  w.number("XQ", s.XQ);
  w.number("YQ", s.YQ);
  w.number("ZQ", s.ZQ);
  w.number("TA", s.TA);
  w.number("RA", s.RA);
  w.number("EK", s.EK);
  w.number("EP", s.EP);
  w.number("EG", s.EG);

  w.integer("KOPFART", shell.KOPFART);
  w.integer("SIMULATIONSART", shell.SIMULATIONSART);
  w.integer("DATEIART", shell.DATEIART);
  w.integer("HILFEART", help.HILFEART);
  w.integer("FARBKENNART", dialog.FARBKENNART);
  w.boolean("ABBRUCH_", shell.ABBRUCH_);
}

// ENDE and MENUENDE belong to the shell but are reported among the screen's values.
void dump_screen_state(StateWriter& w) {
  w.integer("AKCOLOR", screen.AKCOLOR);
  w.integer("BKCOLOR", screen.BKCOLOR);
  w.integer("UECOLOR", screen.UECOLOR);
  w.boolean("MOMENTAN", screen.MOMENTAN);
  w.boolean("TON_", screen.TON_);
  w.boolean("ENDE", shell.ENDE);
  w.boolean("MENUENDE", shell.MENUENDE);
  w.integer("warntone_count", screen.warntone_count);

  // The prefix is part of the key: WELT and WELT3D both have MX, MY and NAME, and without it the
  // JSON object would hold the same key twice.
  w.number("WELT.X1", WELT.X1);
  w.number("WELT.Y1", WELT.Y1);
  w.number("WELT.X2", WELT.X2);
  w.number("WELT.Y2", WELT.Y2);
  w.number("WELT.MX", WELT.MX);
  w.number("WELT.MY", WELT.MY);
  // Text fields go through text(), which converts them from code page 437; the keys are written as
  // they stand here and so have to be UTF-8 already, which plain ASCII is.
  w.text("WELT.X_TEXT", WELT.X_TEXT);
  w.text("WELT.Y_TEXT", WELT.Y_TEXT);
  w.text("WELT.NAME", WELT.NAME);

  w.integer("WELT3D.X0", WELT3D.X0);
  w.integer("WELT3D.Y0", WELT3D.Y0);
  w.number("WELT3D.F1", WELT3D.F1);
  w.number("WELT3D.F2", WELT3D.F2);
  w.number("WELT3D.MX", WELT3D.MX);
  w.number("WELT3D.MY", WELT3D.MY);
  w.number("WELT3D.MZ", WELT3D.MZ);
  w.text("WELT3D.NAME", WELT3D.NAME);

  w.boolean("BILDLADENNICHTMOEGLICH", pictures.BILDLADENNICHTMOEGLICH);
}

void dump_ui_state(StateWriter& w) {
  w.boolean("MOUSE_INSTALLED", mouse.MOUSE_INSTALLED);
  w.integer("MOUSE_ERROR", mouse.MOUSE_ERROR);
  w.integer("MOUSE_TYPE", mouse.MOUSE_TYPE);
  w.integer("MOUSEX", mouse.MOUSEX);
  w.integer("MOUSEY", mouse.MOUSEY);
  w.integer("MOUSE_BUTTONS", mouse.MOUSE_BUTTONS);
  w.boolean("MOUSE_CLICKED", mouse.MOUSE_CLICKED);
  w.integer("MOUSE_CLICK_BUTTON", mouse.MOUSE_CLICK_BUTTON);
  w.integer("CLICK_MOUSEX", mouse.CLICK_MOUSEX);
  w.integer("CLICK_MOUSEY", mouse.CLICK_MOUSEY);
  w.integer("MENUSIZE_", popup.MENUSIZE_);
  w.integer("TEXTEINSIZE_", popup.TEXTEINSIZE_);
}

// The two-argument numbers() takes the length from the array type, so a table that grows is
// written in full without a change here. It needs real arrays: a pointer would not match and would
// need the overload with a count. Elements pass through double, and a whole number such as 14
// still comes out as 14, without a decimal point.
void dump_models_state(StateWriter& w) {
  w.numbers("OBFARBE", catalogue.OBFARBE);
  w.numbers("ACHSE", catalogue.ACHSE);
  w.numbers("EXZ", catalogue.EXZ);
  w.numbers("INKL", catalogue.INKL);
  w.numbers("KNOT", catalogue.KNOT);
}

}  // namespace

// The writer collects all four groups in one flat object, so a key used in one group must not come
// up again in another.
void dump_program_state(StateWriter& w) {
  dump_sim_state(w);
  dump_screen_state(w);
  dump_ui_state(w);
  dump_models_state(w);
}

}  // namespace harness
