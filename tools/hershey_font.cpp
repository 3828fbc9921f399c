// Parses ".jhf" stroke fonts. A record is a 5-column glyph number, a 3-column vertex count
// (the bearings count as one vertex) and two characters per vertex, each the coordinate plus
// 'R'; " R" lifts the pen. Long records may continue on the following lines.
#include "hershey_font.h"

#include <fstream>
#include <stdexcept>

std::vector<HersheyGlyph> read_jhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < 8)
      throw std::runtime_error(path + ":" + std::to_string(line_no) + ": short record");
    const int count = std::stoi(line.substr(5, 3));
    std::string data = line.substr(8);
    while (static_cast<int>(data.size()) < 2 * count && std::getline(in, line)) {
      ++line_no;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      data += line;
    }
    if (count < 1 || static_cast<int>(data.size()) < 2 * count)
      throw std::runtime_error(path + ":" + std::to_string(line_no) + ": truncated record");
    HersheyGlyph g;
    g.left = data[0] - 'R';
    g.right = data[1] - 'R';
    std::vector<HersheyPoint> stroke;
    for (int v = 1; v < count; ++v) {
      const char cx = data[2 * v], cy = data[2 * v + 1];
      if (cx == ' ' && cy == 'R') {
        if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
        stroke.clear();
      } else {
        stroke.push_back({cx - 'R', cy - 'R'});
      }
    }
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    glyphs.push_back(std::move(g));
  }
  return glyphs;
}
