#include "texts/language.h"

#include "machine/cp437.h"

#ifdef UMLAUF_CATALOGUE_FILES
#include <cstdio>
#include <list>

#include "texts/catalogue_file.h"
#endif

Language language;

const std::vector<std::string>& language_list() {
  static const std::vector<std::string> codes = {
#define LANGUAGE(xx) #xx,
#include "texts/languages.def"
#undef LANGUAGE
  };
  return codes;
}

#ifdef UMLAUF_CATALOGUE_FILES

// The browser edition holds the German catalogue only; another is read from its file, which
// the page puts beside the program before it starts, when that language is asked for.
const TextCatalogue& catalogue_de();

namespace {

// Read with the C library: a file stream would bring the standard library's locales into the
// page, some 30 KB of its transfer for one file.
bool read_file(const std::string& path, std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
  const bool read = !std::ferror(f);
  std::fclose(f);
  return read;
}

const TextCatalogue* read_from_file(const std::string& code) {
  std::string text;
  if (!read_file("/" + catalogue_file_name(code), text)) return nullptr;
  static std::list<TextCatalogue> kept;  // where they stay: their key caps view into them
  TextCatalogue c;
  std::string error;
  if (!read_catalogue_file(text, c, error) || c.code != code) return nullptr;
  return &kept.emplace_back(std::move(c));
}

}  // namespace

const std::vector<const TextCatalogue*>& all_catalogues() {
  static const std::vector<const TextCatalogue*> all = [] {
    std::vector<const TextCatalogue*> found = {&catalogue_de()};
    for (const std::string& code : language_list())
      if (code != "de")
        if (const TextCatalogue* c = read_from_file(code)) found.push_back(c);
    return found;
  }();
  return all;
}

#else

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

#endif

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
  for (const std::string& code : language_list()) codes += (codes.empty() ? "" : "|") + code;
  return codes;
}

const TextCatalogue& current_catalogue() {
  const auto& all = all_catalogues();
  const int i = language.index;
  // A negative or too large index falls back to the first entry, so the list needs at least one
  // language.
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
