// Choosing the language: German until something asks for another, an unknown code changes
// nothing, and the texts and pages follow the choice.
#include "texts/language.h"

#include <gtest/gtest.h>

#include "machine/cp437.h"

namespace {

class LanguageChoice : public ::testing::Test {
 protected:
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
  EXPECT_EQ(tx(Tx::Topic2), std::string(" Erhaltungssätze                     "_cp));
}

TEST_F(LanguageChoice, AnUnknownCodeChangesNothing) {
  ASSERT_TRUE(choose_language("en"));
  for (const char* code : {"fr", "", "EN", "en ", "d"}) {
    EXPECT_FALSE(choose_language(code)) << code;
    EXPECT_EQ(language_code(), "en") << code;
  }
  EXPECT_EQ(language_codes(), "de|en");
}

}  // namespace
