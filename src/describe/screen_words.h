// What the screen says in words: the controls that draw the menu bar, a list, a dialog window,
// a help page, the readout and the stop message report their texts here as they draw them, so
// that the page's text for screen readers, speech and the `describe` command never read pixels.
// Texts are kept in code page 437, as drawn.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "texts/text_id.h"

// One readout field as last written: the bar and the label line it stands under (catalogue
// ids, looked up when described) and the number's text.
struct ReadoutWord {
  const char* name = "";  // the readout table's tag: "t_a", "r", "E_kin", ...
  Tx bar{};
  Tx line{};
  int length = 0;
  char text[24] = {};
};

// A text written in the open window, at its row (viewport pixels).
struct WindowLine {
  int x = 0, y = 0;
  std::string text;
};

inline constexpr int kMostReadoutWords = 16;

// Fills OUT with the readout's fields as last written; returns how many. The readout registers
// it as it writes, so that its words are read only when asked for, not copied at every step.
using ReadoutReader = int (*)(ReadoutWord* out, int most);

struct ScreenWords {
  // The menu bar: its six heads ([1..6]) while drawn, and the highlighted one.
  bool bar_shown = false;
  std::array<std::string, 7> heads{};
  int active_head = 0;
  // The open selection list: title, entries [1..n] and the highlighted entry (0: none).
  bool list_open = false;
  std::vector<std::string> list{};  // [0] title, [1..n] entries
  int list_active = 0;
  // The open dialog window: its texts, and the number field taking keys in it.
  bool window_open = false;
  std::vector<WindowLine> window{};
  bool field_open = false;
  int field_x = 0, field_y = 0;
  std::string field;
  // The open text page (a help page or table).
  std::vector<std::string> help{};
  // The readout, while its fields show numbers: how to read them.
  ReadoutReader readout = nullptr;
  // The stop message of the last run, from the moment it is shown until the next run or load.
  std::string stop;
  bool running = false;

  // Bumped whenever a text other than a readout number changes, and whenever one does.
  unsigned long long version = 0;
  unsigned long long readout_version = 0;
};
extern ScreenWords words;

// The screen was cleared as a whole: nothing of the above is on it any more.
void words_screen_cleared();

// Menu bar: drawn with LABELS, head K highlighted.
void words_bar(const std::array<std::string, 7>& labels, int highlighted);
void words_bar_highlight(int k);

// Lists: opened with ENTRIES[0..n], entry I highlighted (0: none), closed.
void words_list_opened(const std::array<std::string, 23>& entries, int n);
void words_list_highlight(int i);
// A row of only dashes (and blanks), which parts a list on the screen.
bool separator_row(std::string_view text);
void words_list_closed();

// A dialog window opens, a text is written into it at (X, Y), it closes.
void words_window_opened();
void words_window_text(int x, int y, std::string_view text);
void words_window_closed();
// The window's number field at (X, Y) starts taking keys with TEXT, shows TEXT, stops.
void words_field(int x, int y, std::string_view text);
void words_field_text(std::string_view text);
void words_field_closed();
// The prompt of the field taking keys: the words of the window's text on its row left of the
// field ("dt="), and those right of it, its unit ("d"); where no text stands on its row, the
// window's first text. Code page 437, untrimmed.
struct FieldPrompt {
  std::string prompt;
  std::string unit;
};
FieldPrompt words_prompt();

// A text page is shown with LINES[0..last], and taken away.
void words_page(const std::array<std::string, 23>& lines, int last);
void words_page_closed();

// The readout panel was drawn afresh (its fields empty).
void words_readout_cleared();
// The readout wrote its fields, which READ tells (called at every step, so it only notes it).
inline void words_readout_written(ReadoutReader read) {
  words.readout = read;
  ++words.readout_version;
}
// The readout's fields now; none while it shows no numbers.
int words_readout_fields(std::array<ReadoutWord, kMostReadoutWords>& out);

// A run starts or ends; the stop message is shown.
void words_running(bool running);
void words_stop(std::string_view message);
