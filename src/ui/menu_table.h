// Menus as tables: each row of a list beside what choosing it does. A list counts its rows from
// 1 and answers 0 when nothing was chosen, so row k is entry k - 1 of its table; the menus
// remember these numbers, and code finds a row by its text, never by its number.
#pragma once

#include <algorithm>
#include <string>

#include "texts/language.h"
#include "texts/text_id.h"
#include "ui/list_types.h"
#include "ui/rows.h"
#include "ui/selection_list.h"

// The most common row: its text and what choosing it does. A row without an action is a
// separator, which stays a row like any other but does nothing when chosen.
struct MenuRow {
  Tx text;
  void (*action)() = nullptr;
};

// The list's texts: the title line, then each row's text in the chosen language (as many as
// the texts hold; a list shows 20 at most).
ARTEINGABESTRING list_texts(const std::string& TITLE, const auto& rows) {
  ARTEINGABESTRING l;
  l[0] = TITLE;
  const int n = std::min(row_count(rows), static_cast<int>(l.size()) - 1);
  for (int k = 1; k <= n; ++k) l[k] = tx(std::data(rows)[k - 1].text);
  return l;
}

ARTEINGABESTRING list_texts(Tx TITLE, const auto& rows) {
  return list_texts(tx(TITLE), rows);
}

// The table's list under head KOPFART with row NI highlighted: the number of the row chosen.
int choose_row(int KOPFART, int NI, Tx TITLE, const auto& rows) {
  return MFELDEINGABE_KOPF(KOPFART, row_count(rows), NI, list_texts(TITLE, rows));
}

// Runs the action of row K, if K names a row that has one.
inline void run_row(const auto& rows, int K) {
  const auto* row = row_at(rows, K);
  if (row && row->action) row->action();
}
