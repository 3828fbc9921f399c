// The pointer services on top of the mouse driver's register interface.
#include "ui/mouse.h"

#include "machine/mouse_driver.h"
#include "ui/cursor_shapes.h"

namespace {

// The one register record all driver calls share; they are never nested.
MouseRegisters regs;

void call_driver(std::uint16_t function, std::uint16_t b = 0, std::uint16_t c = 0,
                 std::uint16_t d = 0, const std::uint16_t* es_dx = nullptr) {
  regs.ax = function;
  regs.bx = b;
  regs.cx = c;
  regs.dx = d;
  regs.es_dx = es_dx;
  MOUSE_INTERRUPT(regs);
}

std::uint16_t word(int v) {
  return static_cast<std::uint16_t>(v);
}

}  // namespace

void INITMOUSE() {
  call_driver(0);
  mouse.MOUSE_ERROR = static_cast<std::int16_t>(regs.ax);
  mouse.MOUSE_TYPE = static_cast<std::int16_t>(regs.bx);
  mouse.MOUSE_INSTALLED = regs.ax == 0xFFFF;
}

void SHOWMOUSE() {
  if (!mouse.MOUSE_INSTALLED) return;
  call_driver(1);
}

void HIDEMOUSE() {
  if (!mouse.MOUSE_INSTALLED) return;
  call_driver(2);
}

void READMOUSE() {
  if (!mouse.MOUSE_INSTALLED) return;
  call_driver(3);
  const std::uint16_t buttons = regs.bx;
  mouse.MOUSEX = regs.cx;
  mouse.MOUSEY = regs.dx;
  // A click is an edge: the first poll that sees a changed, non-empty button state. Holding
  // gives nothing more, a full release nothing at all.
  if (buttons != mouse.MOUSE_BUTTONS && buttons != 0) {
    mouse.MOUSE_CLICK_BUTTON = buttons;
    mouse.CLICK_MOUSEX = mouse.MOUSEX;
    mouse.CLICK_MOUSEY = mouse.MOUSEY;
    mouse.MOUSE_CLICKED = true;
  }
  mouse.MOUSE_BUTTONS = buttons;
}

void SETMOUSEPOSITION(std::uint16_t X, std::uint16_t Y) {
  if (!mouse.MOUSE_INSTALLED) return;
  call_driver(4, 0, X, Y);
  mouse.MOUSEX = X;
  mouse.MOUSEY = Y;
}

void SETMOUSEAREA(const RE_& R) {
  if (!mouse.MOUSE_INSTALLED) return;
  call_driver(7, 0, word(R.X1), word(R.X2));
  call_driver(8, 0, word(R.Y1), word(R.Y2));
}

void MOUSEGRAPHICCURSOR(int SHAPE) {
  if (!mouse.MOUSE_INSTALLED) return;
  const MASKTYPE& m = cursor_shape(SHAPE);
  call_driver(9, word(m.HOTX), word(m.HOTY), 0, &m.DEF[0][0]);
}

bool MOUSEIN(const RE_& R) {
  if (!mouse.MOUSE_INSTALLED) return false;
  READMOUSE();
  // Unsigned on purpose: a rectangle with a negative corner contains no point.
  return word(R.X1) <= mouse.MOUSEX && mouse.MOUSEX <= word(R.X2) && word(R.Y1) <= mouse.MOUSEY &&
         mouse.MOUSEY <= word(R.Y2);
}

bool MOUSECLICK() {
  const bool clicked = mouse.MOUSE_CLICKED;
  mouse.MOUSE_CLICKED = false;
  return clicked;
}

void BOXGRENZEN(int X1, int Y1, int X2, int Y2) {
  RE_ r;
  r.X1 = static_cast<std::int16_t>(X1);
  r.Y1 = static_cast<std::int16_t>(Y1);
  r.X2 = static_cast<std::int16_t>(X2);
  r.Y2 = static_cast<std::int16_t>(Y2);
  SETMOUSEAREA(r);
}

void MAUSCURSOR(int XPOS, int YPOS, int SHAPE) {
  HIDEMOUSE();
  MOUSEGRAPHICCURSOR(SHAPE);
  SETMOUSEPOSITION(word(XPOS), word(YPOS));
  SHOWMOUSE();
}
