// The two fixed reference pages of the help menu: the constants the program computes with and
// the note on the energy diagrams. Both are 62 characters wide and shown at (100, 200).
#include "help/reference_pages.h"

#include "help/data_tables.h"
#include "help/help_menu.h"
#include "help/help_state.h"
#include "machine/cp437.h"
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
  e[0] = " Benutzte Rechengrößen                                        "_cp;
  e[1] = std::string(kWidth, ' ');
  e[2] = " Erdbahnhalbachse    1 AE   = 149.59787  Millionen km         "_cp;
  e[3] = std::string(kWidth, ' ');
  e[4] = " Sonnenmasse         ms     = 1.994      e 30   kg            "_cp;
  e[5] = std::string(2, ' ');
  e[6] = " Jupitermasse        mj     = 1.901      e 27   kg            "_cp;
  e[7] = std::string(2, ' ');
  e[8] = " Grav.Konstante*ms          = 1.32712752 e 20   m*m*m/s/s     "_cp;
  e[9] = std::string(2, ' ');
  e[10] = " Grav.Konstante*mj          = 1.267      e 17   m*m*m/s/s     "_cp;
  e[11] = std::string(1, ' ');
  e[12] = " Sonstige Daten siehe Bahndatentabelle                        "_cp;
  e[13] = std::string(1, ' ');
  MTEXTFENSTER(kX, kY, kLastLine, e);
}

void ERKLAERUNG19() {
  ARTEINGABESTRING& e = help.ER;
  e[0] = " ENERGIE-DIAGRAMME  (Neu in der VGA Version)                  "_cp;
  e[1] = std::string(kWidth, ' ');
  e[2] = padded(" Thema 2 (Erhaltungssätze) öffnet das Ort-Energie-Diagramm"_cp);
  e[3] = padded(" einer Keplerbewegung: die Gesamtenergie bleibt konstant,"_cp);
  e[4] = padded(" die potentielle Energie zeigt die Form des Potentials."_cp);
  e[5] = padded(" Im Menü Darstellung liefert die Darstellungsart außerdem"_cp);
  e[6] = padded(" Zeit-Radius- und Zeit-Energie-Kurven; über diese lassen"_cp);
  e[7] = padded(" sich keine festen Bahnen legen."_cp);
  e[8] = padded(" Auch die übrigen Themen sind unter dem Gesichtspunkt der"_cp);
  e[9] = padded(" Energie sehenswert; die Maßstäbe sind dann anzupassen"_cp);
  e[10] = padded(" (Menü Darstellung, Maßstabseingabe)."_cp);
  e[11] = std::string(1, ' ');
  e[12] = padded(" Das Thema ist eher für Leistungskurse und Hochschule gedacht."_cp);
  e[13] = std::string(1, ' ');
  MTEXTFENSTER(kX, kY, kLastLine, e);
}
