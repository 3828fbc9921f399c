// The intro before the title screen: a galaxy with a blinking spot, the ball circling the Sun
// and the Earth turning on the same orbit. Missing picture files cost their picture and a
// warning sound; the stages run on black.
#include "help/intro.h"

#include <cmath>

#include "graphics/picture_files.h"
#include "graphics/screen.h"
#include "help/frame_sheet.h"
#include "help/title.h"
#include "machine/console.h"
#include "machine/raster.h"
#include "texts/language.h"
#include "ui/mouse.h"
#include "ui/run_control.h"

namespace {

// The orbit is an ellipse around (301, 280) with half-axes 280 and 100 pixels; y grows
// downwards, so a growing angle runs counter-clockwise on the screen.
constexpr double kOrbitCentreX = 301, kOrbitCentreY = 280;
constexpr double kHalfAxisX = 280, kHalfAxisY = 100;
constexpr double kFullTurn = 6.2831853072;
// The turning Earth runs on the same ellipse, placed by the top left of its frame.
constexpr double kFrameCentreX = 270, kFrameCentreY = 250;

constexpr int kMostSteps = 32000;  // a stage nobody answers ends after this many positions
constexpr int kBlinkMs = 200;
constexpr int kBallShowMs = 10;
// Each frame is put and removed with XOR; it stays this long so that it can be seen at all.
constexpr int kFrameShowMs = 10;

int rounded(double v) {
  return static_cast<int>(std::lround(v));
}

// 63 straight pieces from (581, 280) round to (581, 278), just short of closing the ellipse.
void draw_orbit() {
  SETAKCOLOR(12);
  int x0 = rounded(kHalfAxisX + kOrbitCentreX), y0 = rounded(kOrbitCentreY);
  double phi = 0;
  do {
    phi += 0.1;
    const int x = rounded(kHalfAxisX * std::cos(phi) + kOrbitCentreX);
    const int y = rounded(kOrbitCentreY - kHalfAxisY * std::sin(phi));
    LINE(x0, y0, x, y);
    x0 = x;
    y0 = y;
  } while (!(phi > kFullTurn));
}

void paint_spot(int colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) PUTPIXEL(170 + dx, 270 + dy, colour);
}

// The hand points at a spot of the galaxy that blinks yellow and grey until the user answers.
void galaxy_stage() {
  GRAFLOAD("galax2");
  MAUSCURSOR(175, 275, LHAND);
  SHOWMOUSE();
  do {
    HIDEMOUSE();
    paint_spot(14);
    SHOWMOUSE();
    DELAY(kBlinkMs);
    HIDEMOUSE();
    paint_spot(7);
    SHOWMOUSE();
    DELAY(kBlinkMs);
  } while (!INTERAKTION());
  HIDEMOUSE();
}

void ball_stage() {
  SETAKCOLOR(14);
  TEXTAUSGABE(30, 30, tx(Tx::IntroBall));
  SETAKCOLOR(15);
  int k = 0;
  do {
    const int x = rounded(kHalfAxisX * std::cos(0.01 * k) + kOrbitCentreX);
    const int y = rounded(kOrbitCentreY - kHalfAxisY * std::sin(0.01 * k));
    PUTIMAGE(x, y, screen.MINIKUGP.data(), XOR_MODE);
    DELAY(kBallShowMs);
    PUTIMAGE(x, y, screen.MINIKUGP.data(), XOR_MODE);
    ++k;
  } while (!INTERAKTION() && k <= kMostSteps);
}

void turning_earth_stage() {
  SETAKCOLOR(14);
  TEXTAUSGABE(30, 30, tx(Tx::IntroEarth1));
  TEXTAUSGABE(30, 50, tx(Tx::IntroEarth2));
  SETAKCOLOR(15);
  int n = 0, k = 0;
  do {
    const std::vector<std::uint8_t> frame = frame_image(n);
    const int x = rounded(kHalfAxisX * std::cos(0.02 * k) + kFrameCentreX);
    const int y = rounded(kFrameCentreY - kHalfAxisY * std::sin(0.02 * k));
    PUTIMAGE(x, y, frame.data(), XOR_MODE);
    DELAY(kFrameShowMs);
    PUTIMAGE(x, y, frame.data(), XOR_MODE);
    n = n == kFrameCount - 1 ? 0 : n + 1;
    ++k;
  } while (!INTERAKTION() && k <= kMostSteps);
}

}  // namespace

void VORSPANN() {
  galaxy_stage();
  load_frame_sheet();
  GRAFLOAD("sonne1");
  draw_orbit();
  ball_stage();
  CLS();
  draw_orbit();
  turning_earth_stage();
}
