// The run interruption, the waits and the busy pointer.
#include "ui/run_control.h"

#include "machine/console.h"
#include "machine/pace.h"
#include "ui/key_input.h"
#include "ui/mouse.h"

namespace {

constexpr int kNoKey = -1;

// Reads one character if one is waiting; a special key's code comes at the next call.
int key_if_waiting() {
  return KEYPRESSED() ? READKEY() : kNoKey;
}

}  // namespace

bool INTERAKTION() {
  // The platform paces runs and animations at this poll.
  const machine::PacedPoll pace;
  if (!mouse.MOUSE_INSTALLED) return KEYPRESSED();
  mouse.MOUSE_CLICKED = false;
  READMOUSE();
  const int c = key_if_waiting();
  const bool stop = mouse.MOUSE_CLICKED || ends_wait(c);
  mouse.MOUSE_CLICKED = false;
  return stop;
}

void TASTE() {
  for (;;) {
    const std::uint8_t c = READKEY();
    if (c == 0) {
      READKEY();  // the code of a special key ends nothing
      continue;
    }
    if (ends_wait(c)) return;
  }
}

void MTASTE() {
  if (!mouse.MOUSE_INSTALLED) {
    TASTE();
    return;
  }
  SETMOUSEPOSITION(600, 465);
  mouse.MOUSE_CLICKED = false;
  // Forgetting the buttons lets one already held down end the wait at the first poll.
  mouse.MOUSE_BUTTONS = 0;
  int c = kNoKey;
  do {
    READMOUSE();
    c = key_if_waiting();
  } while (!mouse.MOUSE_CLICKED && !ends_wait(c));
  mouse.MOUSE_CLICKED = false;
}

void WEITER() {
  if (!mouse.MOUSE_INSTALLED) {
    TASTE();
    return;
  }
  // A click seen before the wait began ends it at once.
  for (;;) {
    READMOUSE();
    const int c = key_if_waiting();
    if (MOUSECLICK() || ends_wait(c)) return;
  }
}

void WEITERBLAETTERN() {
  if (!mouse.MOUSE_INSTALLED) {
    WEITER();
    return;
  }
  mouse.MOUSE_CLICKED = false;
  // MAUSCURSOR keeps a hidden pointer hidden; the tick is meant to be seen.
  MAUSCURSOR(620, 465, CHECKMARK);
  SHOWMOUSE();
  WEITER();
  MAUSCURSOR(620, 465, STANDARD);
  HIDEMOUSE();
  mouse.MOUSE_CLICKED = false;
}

void UHRGLAS(int XPOS, int YPOS, int AN) {
  if (!mouse.MOUSE_INSTALLED) return;
  if (AN == 1) {
    MAUSCURSOR(XPOS, YPOS, HOURGLAS);
    SHOWMOUSE();
  } else {
    MAUSCURSOR(XPOS, YPOS, STANDARD);
    HIDEMOUSE();
  }
}
