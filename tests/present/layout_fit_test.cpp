// The blanks of a placed text where something else sits stay blank in every language: the
// number fields and value columns of dialogs, tables and the constants page, taken from the
// German text's runs of three or more blanks between words. Two kinds of placed text have no
// such columns, as their tables say: the rows of a list (the topic table and the other
// selection lists), whose words only need their row's width, and the readout panel's bars,
// on which no field stands (readout_layout; its label lines are held to their fields there).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "machine/cp437.h"
#include "models/topic_lists.h"
#include "models/topic_table.h"
#include "present/readout_layout.h"
#include "texts/language.h"

namespace {

std::string shown(std::string_view text) {
  return "\"" + cp437::to_utf8(text) + "\"";
}

// Runs of three or more blanks between two words, as [first, last).
std::vector<std::pair<std::size_t, std::size_t>> inner_blank_runs(std::string_view s) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t i = s.find_first_not_of(' ');
  while (i != std::string_view::npos && i < s.size()) {
    const std::size_t start = s.find(' ', i);
    if (start == std::string_view::npos) break;
    const std::size_t end = s.find_first_not_of(' ', start);
    if (end == std::string_view::npos) break;
    if (end - start >= 3) runs.emplace_back(start, end);
    i = end;
  }
  return runs;
}

// The placed texts whose blanks hold nothing: list rows and the panel's bars.
std::set<Tx> without_columns() {
  std::set<Tx> ids = {Tx::TopicTitle, Tx::TopicRule, Tx::TopicQuit};
  for (const Thema& t : kThementabelle) ids.insert(t.liste);
  for (const ValueRow& r : kZeichenarten) ids.insert(r.text);
  for (const ValueRow& r : kSchrittarten) ids.insert(r.text);
  for (const ValueRow& r : kAnsichtsarten) ids.insert(r.text);
  for (const readout_layout::PanelBox& b : readout_layout::kBoxes)
    for (const readout_layout::Line& l : b.lines)
      if (l.kind != readout_layout::LineKind::Label) ids.insert(l.text);
  ids.insert(readout_layout::kRechenartBar);
  return ids;
}

TEST(LayoutFit, TheBlanksWhereFieldsAndColumnsSitStayBlankInEveryLanguage) {
  const TextCatalogue& de = *all_catalogues().front();
  const std::set<Tx> free = without_columns();
  for (const TextCatalogue* c : all_catalogues()) {
    for (int id = 0; id < static_cast<int>(kFirstProse); ++id) {
      if (free.count(static_cast<Tx>(id))) continue;
      const std::string& text = c->texts[id];
      for (const auto& [first, last] : inner_blank_runs(de.texts[id]))
        for (std::size_t k = first; k < last && k < text.size(); ++k)
          EXPECT_EQ(text[k], ' ') << c->code << " text " << id << " " << shown(text)
                                  << " writes column " << k << ", blank in " << shown(de.texts[id]);
    }
  }
}

// The rows of one list are one width, the list's, in every language: the highlight bar and
// the box are as wide as its first row.
TEST(LayoutFit, TheRowsOfAListAreAsWideAsTheList) {
  for (const TextCatalogue* c : all_catalogues()) {
    const auto width = [&](Tx id) { return (*c)[id].size(); };
    for (const Thema& t : kThementabelle)
      EXPECT_EQ(width(t.liste), width(Tx::TopicTitle)) << c->code;
    for (const ValueRow& r : kZeichenarten)
      EXPECT_EQ(width(r.text), width(Tx::KindTitle)) << c->code;
    for (const ValueRow& r : kSchrittarten)
      EXPECT_EQ(width(r.text), width(Tx::StepTitle)) << c->code;
    for (const ValueRow& r : kAnsichtsarten)
      EXPECT_EQ(width(r.text), width(Tx::ViewTitle)) << c->code;
  }
}

}  // namespace
