// Menu tables: rows counted as the lists count them, found by their text, their texts in the
// chosen language, and only rows with an action doing anything.
#include "ui/menu_table.h"

#include <gtest/gtest.h>

#include "texts/language.h"

namespace {

// At namespace scope because the table's lambdas capture nothing; last_call holds the number of
// the row that ran.
int calls = 0;
int last_call = 0;

// The separator stands twice, in rows 2 and 4, so that a search by text has to pick the first.
constexpr MenuRow kTable[] = {
    {Tx::SimRestartCls, [] { ++calls, last_call = 1; }},
    {Tx::SimRule},
    {Tx::SimContinue, [] { ++calls, last_call = 3; }},
    {Tx::SimRule},
};

TEST(MenuTable, CountsRowsFromOneAndFindsTheFirstRowOfAText) {
  static_assert(row_count(kTable) == 4);
  static_assert(row_number(kTable, Tx::SimContinue) == 3);
  EXPECT_EQ(row_of(kTable, Tx::SimRule), 2);
  EXPECT_EQ(row_of(kTable, Tx::SimTitle), 0) << "a text no row has";
  EXPECT_EQ(row_at(kTable, 1), &kTable[0]);
  EXPECT_EQ(row_at(kTable, 4), &kTable[3]);
  // Rows run from 1 to 4; these lie just outside or below.
  for (const int k : {0, -1, 5}) EXPECT_EQ(row_at(kTable, k), nullptr) << k;
}

TEST(MenuTable, ListTextsAreTheTitleThenTheRowsInTheChosenLanguage) {
  for (const char* code : {"de", "en"}) {
    ASSERT_TRUE(choose_language(code));
    // The title takes index 0, so row k stands at l[k] and l[5] is the first unused entry.
    const ARTEINGABESTRING l = list_texts(Tx::SimTitle, kTable);
    EXPECT_EQ(l[0], tx(Tx::SimTitle)) << code;
    EXPECT_EQ(l[1], tx(Tx::SimRestartCls)) << code;
    EXPECT_EQ(l[3], tx(Tx::SimContinue)) << code;
    EXPECT_EQ(l[4], tx(Tx::SimRule)) << code;
    EXPECT_TRUE(l[5].empty()) << code;
  }
  // No fixture resets the language here, and the loop ends in English.
  language = Language{};
}

TEST(MenuTable, RunsTheChosenRowsActionAndNothingForASeparatorOrNoChoice) {
  calls = last_call = 0;
  run_row(kTable, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last_call, 3);
  // No choice, both separators and a number past the end: calls stays at 1.
  for (const int k : {0, 2, 4, 5}) run_row(kTable, k);
  EXPECT_EQ(calls, 1);
  run_row(kTable, 1);
  EXPECT_EQ(last_call, 1);
}

}  // namespace
