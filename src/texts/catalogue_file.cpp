/*
 * Turns a catalogue into one string of length-prefixed fields and reads it back. Writer and reader
 * walk the same order (code, texts, pages, key cap) and share the first line, whose counts of
 * texts and pages the body does not repeat. A failed read is remembered while reading runs on, so
 * one check at the end decides, and the caller's catalogue changes only on success.
 */
#include "texts/catalogue_file.h"

#include <charconv>

namespace {

// Changes whenever the ids or pages do, so that a file of another build is refused.
std::string format_line() {
  return "umlaufkurven catalogue 1 " + std::to_string(kTextCount) + " " +
         std::to_string(kPageCount) + "\n";
}

// The length lets a string hold colons or line breaks unescaped: "a:b" becomes 3:a:b, an empty one
// 0:.
void put(std::string& out, std::string_view s) {
  out += std::to_string(s.size());
  out += ':';
  out += s;
}

struct Reader {
  std::string_view rest;
  bool ok = true;

  std::string_view next() {
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    const std::size_t digits = static_cast<std::size_t>(end - rest.data());
    // By the last test digits is below rest.size(), so the subtraction cannot wrap. Emptying rest
    // makes each later call fail too.
    if (error != std::errc() || digits == 0 || digits >= rest.size() || rest[digits] != ':' ||
        n > rest.size() - digits - 1) {
      ok = false;
      rest = {};
      return {};
    }
    const std::string_view s = rest.substr(digits + 1, n);
    rest.remove_prefix(digits + 1 + n);
    return s;
  }
  int number() {
    const std::string_view s = next();
    int v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size() || v < 0) ok = false;
    return v;
  }
};

}  // namespace

std::string catalogue_file_name(std::string_view CODE) {
  return "catalogue_" + std::string(CODE) + ".txt";
}

std::string catalogue_file_text(const TextCatalogue& C) {
  std::string out = format_line();
  put(out, C.code);
  for (const std::string& t : C.texts) put(out, t);
  for (const ExplanationText& p : C.pages) {
    put(out, std::to_string(p.width));
    put(out, std::to_string(p.lines.size()));
    for (const std::string& l : p.lines) put(out, l);
  }
  put(out, std::to_string(C.key_cap.size()));
  for (std::string_view row : C.key_cap) put(out, row);
  return out;
}

bool read_catalogue_file(std::string_view TEXT, TextCatalogue& c, std::string& ERROR) {
  const std::string head = format_line();
  if (TEXT.substr(0, head.size()) != head) {
    ERROR = "not a catalogue file of this program";
    return false;
  }
  Reader r{TEXT.substr(head.size())};
  TextCatalogue read;
  read.code = std::string(r.next());
  for (std::string& t : read.texts) t = std::string(r.next());
  for (ExplanationText& p : read.pages) {
    p.width = r.number();
    const int lines = r.number();
    // Testing r.ok ends the loop at the first bad string, however large a count was read.
    for (int i = 0; r.ok && i < lines; ++i) p.lines.emplace_back(r.next());
  }
  const int rows = r.number();
  // The key cap's rows are views; the catalogue keeps their bytes.
  for (int i = 0; r.ok && i < rows; ++i) read.key_cap_rows.emplace_back(r.next());
  if (!r.ok || !r.rest.empty()) {
    ERROR = "the catalogue file is cut short or damaged";
    return false;
  }
  c = std::move(read);
  // Done after the move, so that the views point into the rows c owns.
  for (const std::string& row : c.key_cap_rows) c.key_cap.emplace_back(row);
  return true;
}
