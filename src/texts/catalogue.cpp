// A catalogue made from the tables its language's file writes down.
#include "texts/catalogue.h"

TextCatalogue make_catalogue(std::string_view code, std::span<const TextRow> texts,
                             std::span<const PageRow> pages,
                             std::span<const std::string_view> key_cap) {
  TextCatalogue c;
  c.code = std::string(code);
  for (const TextRow& r : texts) c[r.id] = std::string(r.text);
  for (const PageRow& r : pages) c[r.id] = {r.width, {r.lines.begin(), r.lines.end()}};
  c.key_cap.assign(key_cap.begin(), key_cap.end());
  return c;
}
