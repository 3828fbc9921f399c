// Writes what the browser edition takes from the catalogues of src/texts: the page's table of
// texts (page_text_table.js: for each language its page texts, a name "group.key" as the entry
// `key` of the object `group`, and its own name) and the catalogue file of every language but
// German (catalogue_xx.txt), which the page hands the program when that language is chosen.
// Refuses, naming the catalogue file, when a catalogue lacks a page text.
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "machine/cp437.h"
#include "texts/catalogue_file.h"
#include "texts/language.h"
#include "texts/page_text_id.h"

namespace {

// A JSON string; '<' too is escaped, so the table may stand inside a <script> element.
std::string quoted(std::string_view text) {
  std::string q = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += c;
    } else if (u < 0x20 || c == '<') {
      static const char* hex = "0123456789abcdef";
      q += "\\u00";
      q += hex[u >> 4];
      q += hex[u & 15];
    } else {
      q += c;
    }
  }
  return q + "\"";
}

std::string language_object(const PageTexts& l, const TextCatalogue& c) {
  std::map<std::string, std::map<std::string, std::string>> groups;
  std::string out = "{\n    \"languageName\": " + quoted(cp437::to_utf8(c[Tx::LanguageName]));
  for (std::string_view id : kPageTextIds) {
    std::string_view text;
    for (const PageTextRow& r : l.rows)
      if (r.id == id) text = r.text;
    const std::size_t dot = id.find('.');
    if (dot == std::string_view::npos)
      out += ",\n    " + quoted(id) + ": " + quoted(text);
    else
      groups[std::string(id.substr(0, dot))][std::string(id.substr(dot + 1))] = quoted(text);
  }
  for (const auto& [group, entries] : groups) {
    out += ",\n    " + quoted(group) + ": {";
    bool first = true;
    for (const auto& [key, text] : entries) {
      out += (first ? "\n      " : ",\n      ") + quoted(key) + ": " + text;
      first = false;
    }
    out += "}";
  }
  return out + "}";
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "umlauf_page_texts: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: umlauf_page_texts TABLE.js CATALOGUE_FOLDER\n";
    return 2;
  }
  const std::string problems = page_text_problems();
  if (!problems.empty()) {
    std::cerr << problems;
    return 1;
  }
  std::string js =
      "// Written by the build from the catalogues of src/texts (tools/page_texts): the page's\n"
      "// texts of every language, in the order of src/texts/languages.def.\n"
      "var PAGE_TEXT_TABLE = {";
  const auto& catalogues = all_catalogues();
  const auto page_texts = all_page_texts();
  for (std::size_t i = 0; i < page_texts.size(); ++i)
    js += std::string(i ? "," : "") + "\n  " + quoted(page_texts[i].code) + ": " +
          language_object(page_texts[i], *catalogues[i]);
  js += "\n};\n";
  if (!write(argv[1], js)) return 1;
  for (std::size_t i = 1; i < catalogues.size(); ++i)
    if (!write(std::string(argv[2]) + "/" + catalogue_file_name(catalogues[i]->code),
               catalogue_file_text(*catalogues[i])))
      return 1;
  return 0;
}
