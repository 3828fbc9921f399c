// Choosing the language: German until something asks for another, an unknown code changes
// nothing, and the texts and pages follow the choice.
#include "texts/language.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "machine/cp437.h"

namespace {

// Every test here switches the process-wide choice, so the fixture puts it back afterwards.
class LanguageChoice : public ::testing::Test {
 protected:
  // A default Language selects German, as the first test expects. Without this reset a test that
  // ends in English or French would change what the next one starts from.
  void TearDown() override { language = Language{}; }
};

TEST_F(LanguageChoice, GermanUntilAnotherIsChosen) {
  EXPECT_EQ(language_code(), "de");
  EXPECT_EQ(tx(Tx::HeadHelp), std::string(" Hilfe      "));
  EXPECT_EQ(tx(Tx::AxisX), std::string(" x/AE "));
}

TEST_F(LanguageChoice, EnglishTextsPagesAndUnits) {
  ASSERT_TRUE(choose_language("en"));
  EXPECT_EQ(language_code(), "en");
  EXPECT_EQ(tx(Tx::HeadHelp), std::string(" Help       "));
  EXPECT_EQ(tx(Tx::AxisX), std::string(" x/AU "));
  EXPECT_EQ(tx(Tx::AxisTime), std::string(" t/yr "));
  EXPECT_EQ(current_catalogue().pages[0].lines[0], std::string(" General introduction"));
  ASSERT_TRUE(choose_language("de"));
  // Switching back must work too. The _cp suffix turns the literal into code page 437, where ä is
  // one byte, so it compares equal to the catalogue's text.
  EXPECT_EQ(tx(Tx::Topic2), std::string(" Erhaltungssätze                     "_cp));
}

TEST_F(LanguageChoice, AnUnknownCodeChangesNothing) {
  ASSERT_TRUE(choose_language("en"));
  // A code must match whole and in its exact case: an empty one, capitals, a trailing blank or a
  // lone first letter is refused. English stays chosen, with no fall back to German.
  for (const char* code : {"xx", "", "EN", "en ", "d"}) {
    EXPECT_FALSE(choose_language(code)) << code;
    EXPECT_EQ(language_code(), "en") << code;
  }
  // The expected list has a bar before each code but the first, so "de" followed by "en" gives
  // "de|en".
  std::string codes;
  for (const TextCatalogue* c : all_catalogues()) codes += (codes.empty() ? "" : "|") + c->code;
  EXPECT_EQ(language_codes(), codes);
}

TEST_F(LanguageChoice, FrenchTextsPagesAndUnits) {
  ASSERT_TRUE(choose_language("fr"));
  EXPECT_EQ(language_code(), "fr");
  EXPECT_EQ(tx(Tx::HeadHelp), std::string(" Aide       "));
  EXPECT_EQ(tx(Tx::AxisX), std::string(" x/UA "));
  EXPECT_EQ(tx(Tx::Topic5), std::string(" Comète de Halley                    "_cp));
  EXPECT_EQ(current_catalogue().pages[0].lines[0], std::string(" Présentation générale"_cp));
}

// German letters and units give away a text left untranslated; the one name with an umlaut is
// the Nyström method's.
TEST_F(LanguageChoice, NoOtherLanguageHasGermanLettersOrUnits) {
  // The blanks around the two words keep them from matching inside longer words.
  const std::vector<std::string> german = {"ä"_cp, "ö"_cp, "ü"_cp, "ß"_cp,  "Ä"_cp,
                                           "Ö"_cp, "Ü"_cp, "AE",   " und ", " der "};
  const std::string name = "Nyström"_cp;
  for (const TextCatalogue* c : all_catalogues()) {
    if (c == all_catalogues().front()) continue;
    std::vector<std::string> all(c->texts.begin(), c->texts.end());
    for (const ExplanationText& page : c->pages)
      all.insert(all.end(), page.lines.begin(), page.lines.end());
    for (std::string text : all) {
      // Each pass cuts out one occurrence of the name until none is left, since its ö would
      // otherwise count as German. The loop variable is a copy, so the catalogue keeps its text.
      for (std::size_t at; (at = text.find(name)) != std::string::npos;)
        text.erase(at, name.size());
      for (const std::string& g : german)
        EXPECT_EQ(text.find(g), std::string::npos) << c->code << ": " << cp437::to_utf8(text);
    }
  }
}

}  // namespace
