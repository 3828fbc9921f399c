// One language's texts: a text for every Tx and the explanation pages, all in code page 437.
// Every language holds the same texts at the same places and lengths as the German one, so the
// screens keep their layout whatever the language (tests/texts checks it).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/text_id.h"

// An explanation page as written; ERKLAERUNG lays it out on the screen.
struct ExplanationText {
  int width = 0;  // characters of lines 0 and 1; no line is longer
  // Line 0 (the title, or the first line of text where the page has no title), then the text
  // lines; at most 16 lines, each beginning with one blank. Code page 437.
  std::vector<std::string> lines;
};

// The explanation pages: the general introduction, one page for each topic (named after its row
// of the topic table, which points to it), the calculation technique and the information page.
enum class Page : int {
  Allgemein,
  Erdbahn,
  Erhaltungssaetze,
  Kepler3,
  Kepler2,
  Halley,
  FluchtStart,
  Flucht2D,
  AeusseresSystem,
  Doppelstern,
  Geozentrisch,
  Sonnenschuss,
  SwingBy,
  Periheldrehung,
  Hohmann,
  Planetoiden,
  KometJupiter,
  SwingByBewegt,
  Rechentechnik,
  Information,
  kCount
};

inline constexpr int kPageCount = static_cast<int>(Page::kCount);

struct TextCatalogue {
  std::string code;  // what --lang and the page's ?lang= take: "de", "en", ...
  std::array<std::string, kTextCount> texts;
  std::array<ExplanationText, kPageCount> pages;
  // The key cap of the title and the intro, labelled in the language: 58x18 pixels, one row a
  // string of palette digits (0-9, a-f) or '.' for black.
  std::vector<std::string_view> key_cap;
  // A catalogue read from a file holds the key cap's rows here, and key_cap views them (such a
  // catalogue stays where it was read and is not copied).
  std::vector<std::string> key_cap_rows;

  std::string& operator[](Tx id) { return texts[static_cast<int>(id)]; }
  const std::string& operator[](Tx id) const { return texts[static_cast<int>(id)]; }
  ExplanationText& operator[](Page id) { return pages[static_cast<int>(id)]; }
  const ExplanationText& operator[](Page id) const { return pages[static_cast<int>(id)]; }
};

// A language's texts and pages as its catalogue file writes them down: views of literals
// converted at compile time ("..."_cpv), copied into the catalogue once.
struct TextRow {
  Tx id;
  std::string_view text;
};
struct PageRow {
  Page id;
  int width;  // as ExplanationText::width
  std::span<const std::string_view> lines;
};

// The catalogue CODE with every text of TEXTS, every page of PAGES and the key cap KEY_CAP.
TextCatalogue make_catalogue(std::string_view code, std::span<const TextRow> texts,
                             std::span<const PageRow> pages,
                             std::span<const std::string_view> key_cap);
