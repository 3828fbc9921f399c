// The texts of the explanation pages, as written; ERKLAERUNG lays them out on the page.
#pragma once

#include <string>
#include <vector>

struct ExplanationText {
  int width = 0;  // characters of lines 0 and 1; no line is longer
  // Line 0 (the title, or the first line of text where the page has no title), then the text
  // lines; at most 16 lines, each beginning with one blank. Code page 437.
  std::vector<std::string> lines;
};

// Page NR, 0..18; any other NR gives the general introduction (page 0).
const ExplanationText& explanation_text(int NR);
