// Writes the pointer state and the sizes of the open pop-up buffers.
#include "ui/ui_state_dump.h"

#include "ui/mouse_state.h"
#include "ui/popup_state.h"

// Hands fields of the globals mouse and popup to the writer under their own names, without polling
// the mouse first, so the values are whatever earlier calls left there.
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
  // Both sizes return to 0 when restore_area closes the list or comment box; the text window saves
  // its background in a local buffer, so it never shows here.
  w.integer("MENUSIZE_", popup.MENUSIZE_);
  w.integer("TEXTEINSIZE_", popup.TEXTEINSIZE_);
}
