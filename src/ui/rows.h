// Rows of a table that a list shows, counted as the list counts them: from 1, 0 meaning that
// nothing was chosen. Any table whose rows have a `text` serves: menus, the menu heads.
#pragma once

#include <iterator>

#include "texts/text_id.h"

// A table's rows count as its list does: 1..row_count.
constexpr int row_count(const auto& rows) {
  return static_cast<int>(std::size(rows));
}

// The number of the first row whose text is T, 0 when no row has it.
constexpr int row_of(const auto& rows, Tx T) {
  for (int k = 1; k <= row_count(rows); ++k)
    if (std::data(rows)[k - 1].text == T) return k;
  return 0;
}

// Row K of the table, or nullptr when K names none (0: nothing was chosen).
constexpr auto row_at(const auto& rows, int K) -> decltype(std::data(rows)) {
  return K >= 1 && K <= row_count(rows) ? std::data(rows) + (K - 1) : nullptr;
}

// The number of the row whose text is T, where a menu names one of its own rows: a text no
// row has does not compile.
consteval int row_number(const auto& rows, Tx T) {
  const int k = row_of(rows, T);
  if (k == 0) throw "no row of the table has this text";
  return k;
}
