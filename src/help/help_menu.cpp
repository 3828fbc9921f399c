// The help list under the last head of the menu bar, and the explanation pages it opens.
#include "help/help_menu.h"

#include "core/sim_state.h"
#include "help/data_tables.h"
#include "help/explanation_texts.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "machine/cp437.h"
#include "models/topic_table.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"
#include "ui/text_window.h"

namespace {

constexpr int kPageX = 1, kPageY = 150, kPageLastLine = 15;
constexpr int kKopfHilfe = 6;  // the head the help list opens from

ARTEINGABESTRING help_list() {
  ARTEINGABESTRING l;
  l[0] = " Hilfen          "_cp;
  l[1] = " Aktuelles Thema "_cp;
  l[2] = " Rechengrößen    "_cp;
  l[3] = " Planetendaten   "_cp;
  l[4] = " Kometendaten    "_cp;
  l[5] = " Rechentechnik   "_cp;
  l[6] = " Energiegraphik  "_cp;
  l[7] = " Allgemein       "_cp;
  l[8] = " Information     "_cp;
  return l;
}

}  // namespace

void HILFEMENU() {
  const int previous = help.HILFEART;
  // The list always opens on its first item; the stored choice only records the last one.
  help.HILFEART = MFELDEINGABE_KOPF(kKopfHilfe, 8, 1, help_list());
  switch (help.HILFEART) {
    case 1:
      ERKLAERUNG(sim.NR);
      break;
    case 2:
      ERKLAERUNG16();
      break;
    case 3:
      ERKLAERUNG17();
      break;
    case 4:
      ERKLAERUNG18();
      break;
    case 5:
      ERKLAERUNG(Hilfeseite::Rechentechnik);
      break;
    case 6:
      ERKLAERUNG19();
      break;
    case 7:
      ERKLAERUNG(Hilfeseite::Allgemein);
      break;
    case 8:
      ERKLAERUNG(Hilfeseite::Information);
      break;
    default:
      help.HILFEART = previous;
      break;
  }
}

namespace {

void show_page(const ExplanationText& text) {
  ARTEINGABESTRING& z = help.ZEILE;
  for (int i = 0; i <= kPageLastLine; ++i)
    z[i] = i < static_cast<int>(text.lines.size()) ? text.lines[i] : " ";
  // The window takes its width from line 1: both it and the title reach the longest line.
  const auto width = static_cast<std::size_t>(text.width);
  if (z[0].size() < width) z[0].resize(width, ' ');
  if (z[1].size() < width) z[1].resize(width, ' ');
  MTEXTFENSTER(kPageX, kPageY, kPageLastLine, z);
}

}  // namespace

void ERKLAERUNG(int NR) {
  const Thema* t = THEMA(NR);
  show_page(t && t->hilfe ? *t->hilfe : explanation_text(Hilfeseite::Allgemein));
}

void ERKLAERUNG(Hilfeseite seite) {
  show_page(explanation_text(seite));
}
