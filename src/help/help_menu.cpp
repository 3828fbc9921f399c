// The help list under the last head of the menu bar, and the explanation pages it opens.
#include "help/help_menu.h"

#include "core/sim_state.h"
#include "help/data_tables.h"
#include "help/explanation_texts.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "models/topic_table.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"
#include "ui/text_window.h"

namespace {

constexpr int kPageX = 1, kPageY = 150, kPageLastLine = 15;

constexpr MenuRow kRows[] = {
    {Tx::HelpTopic, [] { ERKLAERUNG(sim.NR); }},
    {Tx::HelpConstants, ERKLAERUNG16},
    {Tx::HelpPlanetData, ERKLAERUNG17},
    {Tx::HelpCometData, ERKLAERUNG18},
    {Tx::HelpTechnique, [] { ERKLAERUNG(Hilfeseite::Rechentechnik); }},
    {Tx::HelpEnergy, ERKLAERUNG19},
    {Tx::HelpGeneral, [] { ERKLAERUNG(Hilfeseite::Allgemein); }},
    {Tx::HelpInformation, [] { ERKLAERUNG(Hilfeseite::Information); }},
};

}  // namespace

std::span<const MenuRow> help_rows() {
  return kRows;
}

void HILFEMENU() {
  const int previous = help.HILFEART;
  // The list always opens on its first item; the stored choice only records the last one.
  const int choice = choose_row(row_number(kMenuHeads, Tx::HeadHelp), 1, Tx::HelpTitle, kRows);
  help.HILFEART = choice == 0 ? previous : choice;
  run_row(kRows, choice);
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
  show_page(t ? explanation_text(t->hilfe) : explanation_text(Hilfeseite::Allgemein));
}

void ERKLAERUNG(Hilfeseite seite) {
  show_page(explanation_text(seite));
}
