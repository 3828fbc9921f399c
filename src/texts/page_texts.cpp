// The page's texts of every language, for the generator of the page's table and the tests. The
// program never reads them, so they stay out of it.
#include <algorithm>
#include <iterator>
#include <string>

#include "texts/page_text_id.h"

#define LANGUAGE(xx) std::span<const PageTextRow> page_texts_##xx();
#include "texts/languages.def"
#undef LANGUAGE

std::vector<PageTexts> all_page_texts() {
  return {
#define LANGUAGE(xx) {#xx, page_texts_##xx()},
#include "texts/languages.def"
#undef LANGUAGE
  };
}

std::string page_text_problems() {
  std::string problems;
  for (const PageTexts& l : all_page_texts()) {
    const std::string where = "src/texts/catalogue_" + std::string(l.code) + ".cpp";
    for (std::string_view id : kPageTextIds) {
      const auto n = std::count_if(l.rows.begin(), l.rows.end(),
                                   [&](const PageTextRow& r) { return r.id == id; });
      if (n != 1)
        problems += where + ": the page text \"" + std::string(id) + "\" is there " +
                    std::to_string(n) + " times, not once\n";
    }
    for (const PageTextRow& r : l.rows) {
      if (std::find(std::begin(kPageTextIds), std::end(kPageTextIds), r.id) ==
          std::end(kPageTextIds))
        problems += where + ": \"" + std::string(r.id) +
                    "\" is no page text (texts/page_text_id.h names them)\n";
      else if (r.text.empty())
        problems += where + ": the page text \"" + std::string(r.id) + "\" is empty\n";
    }
  }
  return problems;
}
