// Writes the graphics layer's flags, colours, world windows and the picture-load flag.
#include "graphics/screen_state_dump.h"

#include "graphics/picture_files.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"

// Hands the graphics layer's shared globals to the writer as name and value pairs in a fixed
// order, and changes none of them itself.
void dump_screen_state(StateWriter& w) {
  w.integer("AKCOLOR", screen.AKCOLOR);
  w.integer("BKCOLOR", screen.BKCOLOR);
  w.integer("UECOLOR", screen.UECOLOR);
  w.boolean("MOMENTAN", screen.MOMENTAN);
  w.boolean("TON_", screen.TON_);
  w.boolean("ENDE", screen.ENDE);
  w.boolean("MENUENDE", screen.MENUENDE);
  // Counts only warnings WARNTON really sounded; a missing picture adds one even while TON_ is
  // false.
  w.integer("warntone_count", screen.warntone_count);

  w.number("WELT.X1", WELT.X1);
  w.number("WELT.Y1", WELT.Y1);
  w.number("WELT.X2", WELT.X2);
  w.number("WELT.Y2", WELT.Y2);
  // Pixels per world unit from WELTDEF: a frame 410 pixels wide over -10 to 10 gives 20.5.
  w.number("WELT.MX", WELT.MX);
  w.number("WELT.MY", WELT.MY);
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

  // Reflects the last load only; a damaged file that opened still leaves it false.
  w.boolean("BILDLADENNICHTMOEGLICH", pictures.BILDLADENNICHTMOEGLICH);
}
