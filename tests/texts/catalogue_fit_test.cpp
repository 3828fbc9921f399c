// Every catalogue against the German one: each text a layout places as long as its German text
// and in the same place, each page inside the German page's box, the key cap of the same size,
// every text there. A language changes the words, never the layout; a new catalogue is held to
// the same rules. Which blanks of a placed text must stay blank is the layout tables' part
// (tests/present/layout_fit_test.cpp); prose has no length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/cp437.h"
#include "texts/language.h"
#include "texts/page_text_id.h"

namespace {

// Compares the catalogues from all_catalogues() with the front entry of that list, which serves as
// the reference through german(). The parameterised tests run once per catalogue, so the reference
// is also compared with itself and must meet the limits that are not mere equality. Texts and
// pages are matched by index, and lengths count CP437 bytes, one per screen column; the conversion
// to UTF-8 is for failure messages. A separate test at the end checks the order of the list and
// the codes, which also name the test instances.
const TextCatalogue& german() {
  return *all_catalogues().front();
}

std::string shown(std::string_view text) {
  return "\"" + cp437::to_utf8(text) + "\"";
}

// A text of blanks alone counts in full: three blanks give 3 and an empty text gives 0, so the
// result never exceeds the size.
std::size_t leading_blanks(std::string_view s) {
  const std::size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? s.size() : i;
}

class EveryLanguage : public ::testing::TestWithParam<const TextCatalogue*> {};

constexpr int kPlaced = static_cast<int>(kFirstProse);

// A text left out of a catalogue would show as nothing at all.
TEST_P(EveryLanguage, HasATextForEveryName) {
  const TextCatalogue& c = *GetParam();
  for (int id = 0; id < kTextCount; ++id)
    EXPECT_FALSE(c.texts[id].empty())
        << "src/texts/catalogue_" << c.code << ".cpp has no text for Tx number " << id
        << " (German " << shown(german().texts[id]) << ")";
}

TEST_P(EveryLanguage, EachTextHasTheGermanLengthAndStartsInTheSameColumn) {
  const TextCatalogue& c = *GetParam();
  for (int id = 0; id < kPlaced; ++id) {
    const std::string& de = german().texts[id];
    const std::string& text = c.texts[id];
    ASSERT_FALSE(de.empty()) << "German text " << id << " is missing";
    EXPECT_EQ(text.size(), de.size())
        << "text " << id << " " << shown(text) << " beside " << shown(de);
    EXPECT_EQ(leading_blanks(text), leading_blanks(de))
        << "text " << id << " " << shown(text) << " beside " << shown(de);
  }
}

TEST_P(EveryLanguage, EachPageKeepsTheGermanBoxAndLineCount) {
  const TextCatalogue& c = *GetParam();
  for (int page = 0; page < kPageCount; ++page) {
    const ExplanationText& de = german().pages[page];
    const ExplanationText& p = c.pages[page];
    EXPECT_EQ(p.width, de.width) << "page " << page;
    ASSERT_EQ(p.lines.size(), de.lines.size()) << "page " << page;
    std::size_t widest = 0;
    for (const std::string& line : de.lines) widest = std::max(widest, line.size());
    ASSERT_LE(widest, static_cast<std::size_t>(de.width)) << "German page " << page;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const std::string& line = p.lines[i];
      EXPECT_LE(line.size(), static_cast<std::size_t>(p.width))
          << "page " << page << " line " << i << " " << shown(line);
      EXPECT_EQ(line.rfind(' ', 0), 0u) << "page " << page << " line " << i << " " << shown(line);
    }
  }
}

TEST_P(EveryLanguage, TheKeyCapHasTheGermanSizeInPaletteDigits) {
  const TextCatalogue& c = *GetParam();
  const auto& de = german().key_cap;
  // The loop reads de[0], and the equal row counts asserted next keep c.key_cap[r] in range.
  ASSERT_FALSE(de.empty());
  ASSERT_EQ(c.key_cap.size(), de.size());
  for (std::size_t r = 0; r < de.size(); ++r) {
    // Measuring against the first German row also forces the German cap to be a full rectangle
    // when it is the parameter.
    EXPECT_EQ(c.key_cap[r].size(), de[0].size()) << "row " << r;
    for (char ch : c.key_cap[r])
      EXPECT_TRUE(ch == '.' || (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))
          << "row " << r << " has '" << ch << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, EveryLanguage, ::testing::ValuesIn(all_catalogues()),
                         [](const auto& info) { return info.param->code; });

// Every catalogue holds each of the page's texts once; the build refuses to write the page's
// table otherwise, with the same lines.
TEST(Catalogues, EveryLanguageHasEachPageTextOnce) {
  EXPECT_EQ(page_text_problems(), "");
  const auto page = all_page_texts();
  ASSERT_EQ(page.size(), all_catalogues().size());
  for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i].code, all_catalogues()[i]->code);
}

TEST(Catalogues, GermanComesFirstAndEveryCodeIsTwoLettersOnce) {
  const auto& all = all_catalogues();
  // With a single catalogue the suite would compare German with nothing but itself.
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all.front()->code, "de");
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->code.size(), 2u) << all[i]->code;
    // Starting at i + 1 compares each pair once and no entry with itself.
    for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i]->code, all[j]->code);
  }
}

}  // namespace
