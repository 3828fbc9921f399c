// The two data-table pages of the help menu: semi-major axis, perihelion distance and speed,
// period, eccentricity and inclination of the catalogue bodies, computed afresh at each call.
#include "help/data_tables.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/sim_state.h"
#include "help/help_menu.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "models/catalogue.h"
#include "texts/language.h"
#include "ui/text_window.h"

namespace {

constexpr int kX = 1, kY = 150, kLastLine = 13;
constexpr std::size_t kWidth = 78;
// π as the program's six-byte reals hold it; it enters the period only.
constexpr double kPi = 3.1415926536;

// Fixed-point, right-aligned in `width` characters; a wider number takes more room.
std::string fixed(double x, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, x);
  return text;
}

std::string table_row(int I) {
  const double a_m = catalogue.ACHSE[I] * AE;
  const double e = catalogue.EXZ[I];
  const double q_m = (1 - e) * a_m;
  const double v_ms = std::sqrt((2 / q_m - 1 / a_m) * GAMMA);
  const double period_years = std::sqrt(a_m * a_m / GAMMA * a_m * 4 * kPi * kPi) / JAHRSEKUNDEN;
  return " " + catalogue.OBJEKT[I] + fixed(a_m / 1e9, 7, 2) + " " + fixed(a_m / AE, 7, 3) + "   " +
         fixed(q_m / AE, 7, 3) + "   " + fixed(v_ms / 1000, 7, 3) + "   " +
         fixed(period_years, 7, 3) + "   " + fixed(e, 6, 4) + " " + fixed(catalogue.INKL[I], 6, 2);
}

void show_table(std::string title, int first_body) {
  ARTEINGABESTRING& e = help.ER;
  title.resize(kWidth, ' ');
  e[0] = title;
  e[1] = std::string(kWidth, ' ');
  e[2] = tx(Tx::TableHead1);
  e[3] = tx(Tx::TableHead2);
  for (int k = 0; k < 9; ++k) e[4 + k] = table_row(first_body + k);
  e[13] = std::string(kWidth, ' ');
  MTEXTFENSTER(kX, kY, kLastLine, e);
}

}  // namespace

void ERKLAERUNG17() {
  show_table(tx(Tx::TablePlanets), 1);
}

void ERKLAERUNG18() {
  show_table(tx(Tx::TableMinorBodies), 10);
}
