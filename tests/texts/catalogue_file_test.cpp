// The catalogue files the browser edition reads its other languages from: every catalogue
// comes back from its file as it was, and a file of another build or a damaged one is refused
// as a whole.
#include "texts/catalogue_file.h"

#include <gtest/gtest.h>

#include <string>

#include "texts/language.h"

namespace {

void expect_same(const TextCatalogue& a, const TextCatalogue& b) {
  EXPECT_EQ(a.code, b.code);
  EXPECT_EQ(a.texts, b.texts);
  ASSERT_EQ(a.pages.size(), b.pages.size());
  for (std::size_t i = 0; i < a.pages.size(); ++i) {
    EXPECT_EQ(a.pages[i].width, b.pages[i].width) << "page " << i;
    EXPECT_EQ(a.pages[i].lines, b.pages[i].lines) << "page " << i;
  }
  ASSERT_EQ(a.key_cap.size(), b.key_cap.size());
  for (std::size_t i = 0; i < a.key_cap.size(); ++i) EXPECT_EQ(a.key_cap[i], b.key_cap[i]);
}

TEST(CatalogueFile, EveryCatalogueComesBackFromItsFile) {
  for (const TextCatalogue* c : all_catalogues()) {
    SCOPED_TRACE(c->code);
    TextCatalogue back;
    std::string error;
    ASSERT_TRUE(read_catalogue_file(catalogue_file_text(*c), back, error)) << error;
    expect_same(back, *c);
    // The key cap views the rows the read catalogue holds, not the text it was read from.
    const TextCatalogue moved = [&] {
      TextCatalogue t;
      EXPECT_TRUE(read_catalogue_file(catalogue_file_text(*c), t, error));
      return t;
    }();
    ASSERT_FALSE(moved.key_cap_rows.empty());
    EXPECT_EQ(moved.key_cap.front().data(), moved.key_cap_rows.front().data());
  }
  EXPECT_EQ(catalogue_file_name("fr"), "catalogue_fr.txt");
}

TEST(CatalogueFile, AnotherFormatOrADamagedFileIsRefusedAndChangesNothing) {
  const std::string good = catalogue_file_text(*all_catalogues().front());
  const std::string head = good.substr(0, good.find('\n') + 1);
  for (const std::string& bad :
       {std::string(), std::string("hello"), "umlaufkurven catalogue 2" + good.substr(24),
        good.substr(0, good.size() - 1), good + "1:x", head + "9999999:de", head + "x:de",
        head + "-1:de", head + "2:de"}) {
    TextCatalogue c;
    c.code = "untouched";
    std::string error;
    EXPECT_FALSE(read_catalogue_file(bad, c, error)) << bad.substr(0, 40);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(c.code, "untouched");
  }
}

}  // namespace
