// The screen's words as the controls report them.
#include "describe/screen_words.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "describe/description.h"
#include "describe/say.h"

// The one copy of the screen's words, changed by the words_ functions and read by the JSON writer.
// The functions do nothing while description.on is false. A change raises version, or
// readout_version for the readout, so comparing a kept number shows whether the words have moved
// on.
ScreenWords words;

namespace {

void changed() {
  ++words.version;
}

}  // namespace

void words_screen_cleared() {
  if (!description.on) return;
  // The counters go on instead of starting anew, as a reset could bring back a number a reader
  // already holds and hide the change. The stop message outlives the clearing too.
  const unsigned long long version = words.version, readout = words.readout_version;
  const std::string stop = words.stop;
  words = ScreenWords{};
  words.stop = stop;
  words.version = version + 1;
  words.readout_version = readout + 1;
}

void words_bar(const std::array<std::string, 7>& labels, int highlighted) {
  if (!description.on) return;
  // Drawing the same bar again does not raise the version. The heads are stored before the
  // highlight is set, because words_bar_highlight speaks from them.
  if (!words.bar_shown || words.heads != labels) {
    words.heads = labels;
    words.bar_shown = true;
    changed();
  }
  words_bar_highlight(highlighted);
}

void words_bar_highlight(int k) {
  if (!description.on || words.active_head == k) return;
  words.active_head = k;
  changed();
  // Head 0 and numbers out of range move the mark without a word. With seven labels, head 2 is
  // said as 2 of 6.
  if (k >= 1 && k < static_cast<int>(words.heads.size()))
    say_entry(words.heads[static_cast<std::size_t>(k)], k,
              static_cast<int>(words.heads.size()) - 1);
}

void words_list_opened(const std::array<std::string, 23>& entries, int n) {
  if (!description.on) return;
  // Row 0 is the title and N entries follow, so n = 3 copies four strings. The clamp to 22 keeps
  // the end of the copy inside the array.
  n = std::clamp(n, 0, static_cast<int>(entries.size()) - 1);
  words.list.assign(entries.begin(), entries.begin() + n + 1);
  words.list_open = true;
  words.list_active = 0;
  changed();
}

bool separator_row(std::string_view text) {
  bool dashes = false;
  for (const char c : text) {
    if (c != ' ' && c != '-' && c != '\xC4') return false;  // 0xC4: a box-drawing line
    dashes = dashes || c != ' ';
  }
  // A row of blanks alone, or an empty one, is not a separator: at least one dash is needed.
  return dashes;
}

void words_list_highlight(int i) {
  if (!description.on || !words.list_open || words.list_active == i) return;
  words.list_active = i;
  changed();
  if (i < 1 || i >= static_cast<int>(words.list.size())) return;
  // The rows of dashes that part a list are no choices: the entry is counted among the others.
  int place = 0, choices = 0;
  for (int k = 1; k < static_cast<int>(words.list.size()); ++k) {
    if (separator_row(words.list[static_cast<std::size_t>(k)])) continue;
    ++choices;
    if (k <= i) place = choices;
  }
  say_entry(words.list[static_cast<std::size_t>(i)], place, choices);
}

void words_list_closed() {
  if (!description.on || !words.list_open) return;
  words.list_open = false;
  words.list.clear();
  words.list_active = 0;
  changed();
}

void words_window_opened() {
  if (!description.on) return;
  words.window_open = true;
  // A window opened over another without a close starts empty, with no field left from the old
  // one.
  words.window.clear();
  words.field_open = false;
  words.field.clear();
  changed();
}

void words_window_text(int x, int y, std::string_view text) {
  if (!description.on || !words.window_open) return;
  // A text written again in its place replaces the old one (a prompt drawn anew each pass).
  for (WindowLine& l : words.window) {
    // A line is known by its exact position. The same text there again leaves the version alone.
    if (l.x != x || l.y != y) continue;
    if (l.text == text) return;
    l.text = std::string(text);
    changed();
    return;
  }
  words.window.push_back({x, y, std::string(text)});
  changed();
}

void words_window_closed() {
  if (!description.on || !words.window_open) return;
  words.window_open = false;
  words.window.clear();
  words.field_open = false;
  words.field.clear();
  changed();
}

FieldPrompt words_prompt() {
  const WindowLine* best = nullptr;
  // Of the lines that start left of the field on its row, the one nearest to it, with the largest
  // x, is its label.
  for (const WindowLine& l : words.window) {
    // The label stands on the field's row (the field's cells are a pixel or two apart).
    if (l.x >= words.field_x || std::abs(l.y - words.field_y) > 4) continue;
    if (!best || l.x > best->x) best = &l;
  }
  // Without a label on the row, the window's first written line serves as the prompt, with no
  // unit.
  if (!best) return {words.window.empty() ? std::string() : words.window.front().text, ""};
  // The field's cells lie over blank columns of the label line, 8 pixels a character.
  const int width = static_cast<int>(words.field.size());
  // The end is rounded up, so a column the field covers in part is not read as unit. A label at x
  // 80 and a field of 5 characters at x 160 give 10 and 15: columns 0 to 9 are the prompt, those
  // from 15 on the unit.
  const auto before = static_cast<std::size_t>((words.field_x - best->x) / 8);
  const auto after = static_cast<std::size_t>((words.field_x + 8 * width - best->x + 7) / 8);
  FieldPrompt p;
  p.prompt = best->text.substr(0, std::min(before, best->text.size()));
  // substr throws when it starts beyond the end, so a label that ends before the field does leaves
  // the unit empty.
  if (after < best->text.size()) p.unit = best->text.substr(after);
  return p;
}

void words_field(int x, int y, std::string_view text) {
  if (!description.on) return;
  words.field_open = true;
  words.field_x = x;
  words.field_y = y;
  words.field = std::string(text);
  changed();
  // Must come after the field is stored: words_prompt reads its position and its width from words.
  const FieldPrompt p = words_prompt();
  say_prompt(p.prompt, words.field, p.unit);
}

void words_field_text(std::string_view text) {
  // Typing changes the words but announces nothing; the prompt is said only when words_field sets
  // up the field.
  if (!description.on || !words.field_open || words.field == text) return;
  words.field = std::string(text);
  changed();
}

void words_field_closed() {
  if (!description.on || !words.field_open) return;
  words.field_open = false;
  words.field.clear();
  changed();
}

void words_page(const std::array<std::string, 23>& lines, int last) {
  if (!description.on) return;
  // LAST is the index of the last line, not a count: 0 keeps one line.
  last = std::clamp(last, 0, static_cast<int>(lines.size()) - 1);
  words.help.assign(lines.begin(), lines.begin() + last + 1);
  changed();
}

void words_page_closed() {
  // An empty help list means that no page is shown; write_words relies on the same sign.
  if (!description.on || words.help.empty()) return;
  words.help.clear();
  changed();
}

void words_readout_cleared() {
  if (!description.on || !words.readout) return;
  // A null readout means that there is none. Only readout_version moves, so the other words do not
  // count as changed.
  words.readout = nullptr;
  ++words.readout_version;
}

int words_readout_fields(std::array<ReadoutWord, kMostReadoutWords>& out) {
  if (!description.on || !words.readout) return 0;
  // The fields are asked for anew at each call and not kept in words.
  return words.readout(out.data(), kMostReadoutWords);
}

void words_running(bool running) {
  if (!description.on || words.running == running) return;
  words.running = running;
  // A new run drops the last stop message; the end of a run leaves it in place.
  if (running) words.stop.clear();
  changed();
}

void words_stop(std::string_view message) {
  if (!description.on) return;
  words.stop = std::string(message);
  changed();
}
