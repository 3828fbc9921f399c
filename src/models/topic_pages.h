// The help pages of the topics, one per topic, each named by its row of the topic table.
#pragma once

#include <string>
#include <vector>

// One help page as written; ERKLAERUNG lays it out.
struct ExplanationText {
  int width = 0;  // characters of lines 0 and 1; no line is longer
  // Line 0 (the title, or the first line of text where the page has no title), then the text
  // lines; at most 16 lines, each beginning with one blank. Code page 437.
  std::vector<std::string> lines;
};

extern const ExplanationText kSeiteErdbahn;
extern const ExplanationText kSeiteErhaltungssaetze;
extern const ExplanationText kSeiteKepler3;
extern const ExplanationText kSeiteKepler2;
extern const ExplanationText kSeiteHalley;
extern const ExplanationText kSeiteFluchtStart;
extern const ExplanationText kSeiteFlucht2D;
extern const ExplanationText kSeiteAeusseresSystem;
extern const ExplanationText kSeiteDoppelstern;
extern const ExplanationText kSeiteGeozentrisch;
extern const ExplanationText kSeiteSonnenschuss;
extern const ExplanationText kSeiteSwingBy;
extern const ExplanationText kSeitePeriheldrehung;
extern const ExplanationText kSeiteHohmann;
extern const ExplanationText kSeitePlanetoiden;
extern const ExplanationText kSeiteKometJupiter;
