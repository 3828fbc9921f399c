#include "texts/language.h"

#include "machine/cp437.h"

Language language;

#define LANGUAGE(xx) const TextCatalogue& catalogue_##xx();
#include "texts/languages.def"
#undef LANGUAGE

const std::vector<const TextCatalogue*>& all_catalogues() {
  static const std::vector<const TextCatalogue*> all = {
#define LANGUAGE(xx) &catalogue_##xx(),
#include "texts/languages.def"
#undef LANGUAGE
  };
  return all;
}

bool choose_language(std::string_view CODE) {
  const auto& all = all_catalogues();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->code == CODE) {
      language.index = static_cast<int>(i);
      return true;
    }
  return false;
}

std::string language_codes() {
  std::string codes;
  for (const TextCatalogue* c : all_catalogues()) codes += (codes.empty() ? "" : "|") + c->code;
  return codes;
}

const TextCatalogue& current_catalogue() {
  const auto& all = all_catalogues();
  const int i = language.index;
  return *all[i >= 0 && static_cast<std::size_t>(i) < all.size() ? i : 0];
}

const std::string& language_code() {
  return current_catalogue().code;
}

const std::string& tx(Tx ID) {
  return current_catalogue()[ID];
}

std::string say(Tx ID, std::initializer_list<std::string_view> ARGS) {
  const std::string text = cp437::to_utf8(tx(ID));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}'
                              ? static_cast<std::size_t>(text[i + 1] - '1')
                              : ARGS.size();
    if (n < ARGS.size()) {
      out += ARGS.begin()[n];
      i += 2;
    } else {
      out += text[i];
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}
