// The two fixed reference pages of the help menu: the constants the program computes with and
// the note on the energy diagrams. Both are 62 characters wide and shown at (100, 200).
#include "help/reference_pages.h"

#include "help/data_tables.h"
#include "help/help_menu.h"
#include "help/help_state.h"
#include "texts/language.h"
#include "ui/text_window.h"

namespace {

constexpr int kX = 100, kY = 200, kLastLine = 13;
constexpr std::size_t kWidth = 62;

std::string padded(std::string s) {
  if (s.size() < kWidth) s.resize(kWidth, ' ');
  return s;
}

}  // namespace

void ERKLAERUNG16() {
  ARTEINGABESTRING& e = help.ER;
  e[0] = tx(Tx::RefTitle);
  e[1] = std::string(kWidth, ' ');
  e[2] = tx(Tx::RefAxis);
  e[3] = std::string(kWidth, ' ');
  e[4] = tx(Tx::RefSunMass);
  e[5] = std::string(2, ' ');
  e[6] = tx(Tx::RefJupiterMass);
  e[7] = std::string(2, ' ');
  e[8] = tx(Tx::RefGmSun);
  e[9] = std::string(2, ' ');
  e[10] = tx(Tx::RefGmJupiter);
  e[11] = std::string(1, ' ');
  e[12] = tx(Tx::RefOther);
  e[13] = std::string(1, ' ');
  MTEXTFENSTER(kX, kY, kLastLine, e);
}

void ERKLAERUNG19() {
  ARTEINGABESTRING& e = help.ER;
  e[0] = tx(Tx::EnergyTitle);
  e[1] = std::string(kWidth, ' ');
  e[2] = padded(tx(Tx::EnergyLine2));
  e[3] = padded(tx(Tx::EnergyLine3));
  e[4] = padded(tx(Tx::EnergyLine4));
  e[5] = padded(tx(Tx::EnergyLine5));
  e[6] = padded(tx(Tx::EnergyLine6));
  e[7] = padded(tx(Tx::EnergyLine7));
  e[8] = padded(tx(Tx::EnergyLine8));
  e[9] = padded(tx(Tx::EnergyLine9));
  e[10] = padded(tx(Tx::EnergyLine10));
  e[11] = std::string(1, ' ');
  e[12] = padded(tx(Tx::EnergyLine12));
  e[13] = std::string(1, ' ');
  MTEXTFENSTER(kX, kY, kLastLine, e);
}
