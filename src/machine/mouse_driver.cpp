// The mouse driver: pointer position, buttons, confinement and the graphics pointer shape.
#include "machine/mouse_driver.h"

#include <algorithm>

#include "machine/host.h"
#include "machine/input.h"
#include "machine/poll.h"

MouseDriverState mouse_driver;

namespace {

// The arrow the driver shows until the program defines its own shape.
constexpr std::uint16_t kArrow[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
    0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
    0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// masks holds 32 words: 16 rows of the screen mask, then 16 of the cursor mask. They are copied,
// so the caller's array may change afterwards.
void set_shape(int hot_x, int hot_y, const std::uint16_t* masks) {
  mouse_driver.hot_x = hot_x;
  mouse_driver.hot_y = hot_y;
  std::copy(masks, masks + 16, mouse_driver.screen_mask);
  std::copy(masks + 16, masks + 32, mouse_driver.cursor_mask);
}

// std::clamp requires min <= max; functions 7 and 8 keep that by ordering their limits.
void confine() {
  mouse_driver.x = std::clamp(mouse_driver.x, mouse_driver.min_x, mouse_driver.max_x);
  mouse_driver.y = std::clamp(mouse_driver.y, mouse_driver.min_y, mouse_driver.max_y);
}

std::uint16_t word(int v) {
  return static_cast<std::uint16_t>(v);
}

}  // namespace

// Takes over a move of the physical pointer; a window is told when confinement held it back.
void follow_physical_pointer() {
  // Without a new physical move the position stays as it is, so one set by the program through
  // function 4 survives later polls.
  if (!input.mouse_moved) return;
  input.mouse_moved = false;
  mouse_driver.x = input.mouse_x;
  mouse_driver.y = input.mouse_y;
  confine();
  if ((mouse_driver.x != input.mouse_x || mouse_driver.y != input.mouse_y) && machine::backend())
    machine::backend()->warp_pointer(mouse_driver.x, mouse_driver.y);
}

// With the range confined to x 100..200, a tap at x = 50 is kEscape, even off the screen. Without
// confinement or a mouse driver, a tap on the screen is a click and one off it means nothing.
TapMeaning tap_meaning(int x, int y) {
  const MouseDriverState& d = mouse_driver;
  const bool on_screen = x >= 0 && x < 640 && y >= 0 && y < 480;
  // A closed list leaves the range at (1, 1)-(639, 479), the reset at the whole screen.
  const bool confined = d.min_x > 1 || d.min_y > 1 || d.max_x < 639 || d.max_y < 479;
  if (!machine::mouse_present() || !confined)
    return on_screen ? TapMeaning::kClick : TapMeaning::kNothing;
  const bool inside = x >= d.min_x && x <= d.max_x && y >= d.min_y && y <= d.max_y;
  return on_screen && inside ? TapMeaning::kClick : TapMeaning::kEscape;
}

// ax selects the function and results go back in the same registers. An unknown function leaves
// them all unchanged.
void MOUSE_INTERRUPT(MouseRegisters& r) {
  if (!machine::mouse_present()) {
    if (r.ax == 0) r.ax = r.bx = 0;  // no driver: the reset answers 0
    return;
  }
  switch (r.ax) {
    case 0:
      // This overwrites the whole state, shape included, so the arrow has to be set after it.
      mouse_driver = MouseDriverState{};
      set_shape(0, 0, kArrow);
      r.ax = 0xFFFF;
      r.bx = 2;
      break;
    case 1:
      // Shows and hides are counted: after two hides the value is -2 and one show leaves the
      // pointer hidden. Shows stop at 0, so extra ones are not saved up against a later hide.
      if (mouse_driver.visibility < 0) ++mouse_driver.visibility;
      break;
    case 2:
      --mouse_driver.visibility;
      break;
    case 3:
      // When the poll returns true, the pointer stays put and mouse_moved remains set, so the move
      // is picked up by a later call.
      if (!machine::input_poll(machine::PollKind::kMouse)) follow_physical_pointer();
      r.bx = input_read_buttons();
      r.cx = word(mouse_driver.x);
      r.dx = word(mouse_driver.y);
      break;
    case 4:
      // The registers are unsigned, so the cast makes 0xFFFF mean -1, which confine then pulls
      // into the range, instead of 65535.
      mouse_driver.x = static_cast<std::int16_t>(r.cx);
      mouse_driver.y = static_cast<std::int16_t>(r.dx);
      confine();
      // A physical move still pending would otherwise replace this position at the next function
      // 3.
      input.mouse_moved = false;
      if (machine::backend()) machine::backend()->warp_pointer(mouse_driver.x, mouse_driver.y);
      break;
    case 7:
    case 8: {
      int lo = static_cast<std::int16_t>(r.cx), hi = static_cast<std::int16_t>(r.dx);
      if (lo > hi) std::swap(lo, hi);
      (r.ax == 7 ? mouse_driver.min_x : mouse_driver.min_y) = lo;
      (r.ax == 7 ? mouse_driver.max_x : mouse_driver.max_y) = hi;
      // The new range may exclude the current position, so the pointer is pulled in at once,
      // without waiting for a move.
      confine();
      break;
    }
    case 9:
      // A null shape pointer keeps the current shape.
      if (r.es_dx)
        set_shape(static_cast<std::int16_t>(r.bx), static_cast<std::int16_t>(r.cx), r.es_dx);
      break;
    default:
      break;
  }
}

PointerOverlay pointer_overlay() {
  PointerOverlay p;
  p.visible = machine::mouse_present() && mouse_driver.visibility >= 0;
  p.x = mouse_driver.x;
  p.y = mouse_driver.y;
  p.hot_x = mouse_driver.hot_x;
  p.hot_y = mouse_driver.hot_y;
  std::copy(std::begin(mouse_driver.screen_mask), std::end(mouse_driver.screen_mask),
            p.screen_mask);
  std::copy(std::begin(mouse_driver.cursor_mask), std::end(mouse_driver.cursor_mask),
            p.cursor_mask);
  return p;
}

// Screen bit 0 and cursor bit 0: black; 0/1: white; 1/0: unchanged; 1/1: inverted.
void draw_pointer(const PointerOverlay& p, std::uint8_t* pixels) {
  if (!p.visible) return;
  for (int row = 0; row < 16; ++row) {
    // The hot spot is the cell of the shape that lands on the pointer position. With p.y = 0 and
    // hot_y = 5, rows 0 to 4 fall above the screen and are skipped.
    const int y = p.y - p.hot_y + row;
    if (y < 0 || y >= 480) continue;
    for (int col = 0; col < 16; ++col) {
      const int x = p.x - p.hot_x + col;
      if (x < 0 || x >= 640) continue;
      // Bit 15 is the leftmost column: col 0 tests 0x8000, col 15 tests 0x0001.
      const bool s = p.screen_mask[row] & (0x8000 >> col);
      const bool c = p.cursor_mask[row] & (0x8000 >> col);
      std::uint8_t& px = pixels[y * 640 + x];
      // The screen mask keeps or clears the pixel, then the cursor mask flips its four bits:
      // colour 5 with both bits set becomes 10.
      px = static_cast<std::uint8_t>(((s ? px : 0) ^ (c ? 15 : 0)) & 15);
    }
  }
}

bool same_pointer(const PointerOverlay& p, const PointerOverlay& q) {
  if (p.visible != q.visible) return false;
  // Two hidden pointers count as equal wherever they are, since neither draws anything.
  if (!p.visible) return true;
  if (p.x != q.x || p.y != q.y || p.hot_x != q.hot_x || p.hot_y != q.hot_y) return false;
  for (int i = 0; i < 16; ++i)
    if (p.screen_mask[i] != q.screen_mask[i] || p.cursor_mask[i] != q.cursor_mask[i]) return false;
  return true;
}
