// The pause panel's layout: the text's scale from the window's height, the screen's factor and
// the panel's side from what leaves room for the wrapped text, and the glyphs as pixel runs.
#include "platform/sdl_window_panel.h"

#include <algorithm>

#include "describe/say.h"
#include "machine/cp437.h"
#include "machine/fonts.h"
#include "machine/raster.h"

namespace {

// Words to lines of at most `columns` characters; a word longer than a line is cut.
void wrap(std::string_view text, int columns, std::vector<std::string>& lines) {
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    while (!word.empty()) {
      const std::size_t room = line.empty() ? width : width - std::min(width, line.size() + 1);
      if (word.size() <= room) {
        if (!line.empty()) line += ' ';
        line += word;
        word = {};
      } else if (line.empty()) {
        line = word.substr(0, width);
        word.remove_prefix(width);
      }
      if (!word.empty() || line.size() >= width) {
        lines.push_back(std::move(line));
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

struct Fit {
  bool fits = false;
  PausePanel layout;
};

struct Paragraph {
  PanelLine kind;
  std::string_view text;
};

// The paragraphs in `box` with the text at scale `k`, a blank line between two: the lines, and
// whether they all fit.
Fit fill(const PixelRect& box, int k, const std::vector<Paragraph>& paragraphs) {
  Fit f;
  PausePanel& p = f.layout;
  p.panel = box;
  p.text_scale = k;
  const int margin = kPanelMargin * k;
  const int columns = (box.w - 2 * margin) / (8 * k);
  p.columns = columns;
  if (columns < 12) return f;  // a panel this narrow reads as a list of word parts
  for (const Paragraph& para : paragraphs) {
    if (para.text.empty()) continue;
    if (!p.lines.empty()) {
      p.lines.emplace_back();
      p.kinds.push_back(PanelLine::kPause);
    }
    wrap(para.text, columns, p.lines);
    p.kinds.resize(p.lines.size(), para.kind);
  }
  const int rows = static_cast<int>(p.lines.size());
  f.fits = 2 * margin + rows * kPanelLineRows * k <= box.h;
  return f;
}

// The layout at the largest whole factor of the screen that leaves room for the paragraphs,
// the wider side of the room first; `fits` false when none does.
Fit lay_out(int width, int height, int k, const std::vector<Paragraph>& paragraphs) {
  const bool wide = width * 3 > height * 4;
  for (int s = std::min(width / kScreenWidth, height / kScreenHeight); s >= 1; --s) {
    const int sw = kScreenWidth * s, sh = kScreenHeight * s;
    const PixelRect beside{sw, 0, width - sw, height};
    const PixelRect below{0, sh, width, height - sh};
    const PixelRect boxes[2] = {wide ? beside : below, wide ? below : beside};
    for (const PixelRect& box : boxes) {
      Fit f = fill(box, k, paragraphs);
      if (!f.fits) continue;
      // The screen in the middle of what the panel leaves.
      if (box.x > 0)
        f.layout.screen = {0, (height - sh) / 2, sw, sh};
      else
        f.layout.screen = {(width - sw) / 2, 0, sw, sh};
      return f;
    }
  }
  return {};
}

}  // namespace

std::string pause_panel_text(std::string_view utf8) {
  std::string text(utf8);
  for (std::size_t at; (at = text.find("\u00b3")) != std::string::npos;) text.replace(at, 2, "^3");
  return cp437::from_utf8(text);
}

std::string pause_panel_elements() {
  return elements_text();
}

PausePanel lay_out_pause_panel(int width, int height, std::string_view text, std::string_view go_on,
                               std::string_view elements) {
  const int k = std::max(1, (height + 30 * kPanelCapitalRows - 1) / (30 * kPanelCapitalRows));
  const std::vector<Paragraph> plain{{PanelLine::kPause, text}, {PanelLine::kGoOn, go_on}};
  const Fit without = lay_out(width, height, k, plain);
  if (without.fits && !elements.empty()) {
    const Fit with = lay_out(
        width, height, k,
        {{PanelLine::kPause, text}, {PanelLine::kElements, elements}, {PanelLine::kGoOn, go_on}});
    if (with.fits && with.layout.screen.w == without.layout.screen.w) return with.layout;
  }
  if (without.fits) return without.layout;
  // No whole factor leaves room (a window hardly larger than the screen): the panel below
  // takes the rows its text needs and the screen shrinks into the rest.
  Fit f = fill({0, 0, width, height}, k, plain);
  PausePanel& p = f.layout;
  const int needed = (2 * kPanelMargin + static_cast<int>(p.lines.size()) * kPanelLineRows) * k;
  const int room = std::max(height - needed, height / 4);
  const int quarters = std::min(width / 4, room / 3);  // the screen stays 4:3
  p.screen = {(width - 4 * quarters) / 2, 0, 4 * quarters, 3 * quarters};
  p.panel = {0, 3 * quarters, width, height - 3 * quarters};
  return p;
}

std::vector<PixelRect> pause_panel_ink(const PausePanel& p, PanelLine kind) {
  std::vector<PixelRect> ink;
  const int k = p.text_scale;
  const int margin = kPanelMargin * k;
  for (std::size_t line = 0; line < p.lines.size(); ++line) {
    if (p.kinds[line] != kind) continue;
    const int top = p.panel.y + margin + static_cast<int>(line) * kPanelLineRows * k;
    if (top + 8 * k > p.panel.y + p.panel.h) break;  // no room left in a tiny window
    const std::string& text = p.lines[line];
    for (int row = 0; row < 8; ++row) {
      const int y = top + row * k;
      int run_start = -1;
      const int count = static_cast<int>(text.size()) * 8;
      for (int px = 0; px <= count; ++px) {
        bool on = false;
        if (px < count) {
          const std::uint8_t bits =
              glyph_8x8(static_cast<std::uint8_t>(text[static_cast<std::size_t>(px / 8)]))[row];
          on = (bits >> (7 - px % 8)) & 1;
        }
        if (on && run_start < 0) run_start = px;
        if (!on && run_start >= 0) {
          ink.push_back({p.panel.x + margin + run_start * k, y, (px - run_start) * k, k});
          run_start = -1;
        }
      }
    }
  }
  return ink;
}
