// Reader for stroke fonts in the Hershey ".jhf" text format: one glyph per record, the left
// and right side bearing, then the stroke vertices with pen-up marks.
#pragma once

#include <string>
#include <vector>

struct HersheyPoint {
  int x = 0, y = 0;  // font units, y grows downwards; the baseline of capitals is y = 9
};

struct HersheyGlyph {
  int left = 0, right = 0;                         // side bearings; the advance is right - left
  std::vector<std::vector<HersheyPoint>> strokes;  // polylines
};

// Reads every glyph of `path` in file order; throws std::runtime_error on malformed records.
std::vector<HersheyGlyph> read_jhf(const std::string& path);
