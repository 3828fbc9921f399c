// Shared set-up of the parameter dialog tests: topic 3 loaded as at program start (its window
// and readout panel drawn), a stand-in user, and helpers that read dialog windows and lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "machine/fonts.h"
#include "models/catalogue.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "present/display_presets.h"
#include "present/display_state.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "ui/menu_heads.h"

class DialogTest : public UiTest {
 public:
  // Corner of every dialog window on the screen.
  static constexpr int kWinX = 232, kWinY = 50;

  void SetUp() override {
    UiTest::SetUp();
    sim = SimState{};
    catalogue = Catalogue{};
    lists = TopicLists{};
    display = DisplayState{};
    dialog = DialogState{};
    sim.NR = 3;
    AUSWAHLLISTEN();
    BAHNDATENLESEN();
    // Topic 3 as the program loads it: run part, display part, world window.
    LAUFVORBELEGUNG();
    ANSICHTSVORBELEGUNG();
    NEUWELT();
    INITFENSTER();
  }

  // Whether the 8x8 cells from (x, y) on show exactly `text` (code page 437), glyph pixels in
  // `ink` and no other pixel in it.
  static bool shows(const std::vector<std::uint8_t>& pg, int x, int y, std::string_view text,
                    int ink) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::uint8_t* g = glyph_8x8(static_cast<std::uint8_t>(text[i]));
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
          const bool set = (g[r] & (0x80 >> c)) != 0;
          const int p = pg[(y + r) * kScreenWidth + x + 8 * static_cast<int>(i) + c];
          if (set != (p == ink)) return false;
        }
    }
    return true;
  }
  // Text written with TEXTAUSGABE (white) or TEXTINVERSE (black letters) at window position
  // (wx, wy) of the open dialog.
  static bool label_at(int wx, int wy, std::string_view text) {
    return shows(page(), kWinX + wx, kWinY + wy + 2, text, 15);
  }
  static bool inverse_at(int wx, int wy, std::string_view text) {
    return shows(page(), kWinX + wx, kWinY + wy + 2, text, screen.BKCOLOR);
  }
  // The characters of a number field of `cells` cells at window position (wx, wy).
  static std::string field(int wx, int wy, int cells) {
    return read_text(kWinX + wx, kWinY + wy + 2, cells, 15);
  }
  // Whether the field at (wx, wy) is being edited with the cursor on its first cell, as each
  // field starts.
  static bool editing(int wx, int wy) {
    return px(kWinX + wx, kWinY + wy) == screen.EINGABEFARBE &&
           px(kWinX + wx + 3, kWinY + wy + 10) == 15;
  }

  // Entry i of the pull-down list under `head`: written normally, or highlighted (inverse).
  static bool list_entry(int head, int i, std::string_view text, bool highlighted = false) {
    const int x = menu_head(head).list_x + 2, y = menu_head(head).list_y + 12 * i + 7;
    return shows(page(), x, y, text, highlighted ? screen.BKCOLOR : 15);
  }
  static bool list_title(int head, std::string_view text) {
    return shows(page(), menu_head(head).list_x + 2, menu_head(head).list_y + 4, text,
                 screen.BKCOLOR);
  }

 protected:
  // A number field answered: the text typed from the first cell (which replaces the whole
  // field), or the offered value accepted when `text` is empty; then Enter.
  static ScriptedUser& answer(ScriptedUser& user, const std::string& text = "") {
    return user.type(text).key(key::kEnter);
  }
  static ScriptedUser& answers(ScriptedUser& user, const std::vector<std::string>& texts) {
    for (const std::string& t : texts) answer(user, t);
    return user;
  }
  // Answers the fields at x = wx on `rows` in turn with `texts`, and appends to `offered`
  // what each field shows when its editing starts.
  static ScriptedUser& answers_reading(ScriptedUser& user, int wx, const std::vector<int>& rows,
                                       int cells, const std::vector<std::string>& texts,
                                       std::vector<std::string>& offered) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int wy = rows[i];
      user.then([&offered, wx, wy, cells] { offered.push_back(field(wx, wy, cells)); });
      answer(user, i < texts.size() ? texts[i] : "");
    }
    return user;
  }
  static ScriptedUser& down(ScriptedUser& user, int times) {
    for (int i = 0; i < times; ++i) user.special(scan::kDown);
    return user;
  }
  static ScriptedUser& up(ScriptedUser& user, int times) {
    for (int i = 0; i < times; ++i) user.special(scan::kUp);
    return user;
  }

  // Marks a pixel inside the plot area; a rebuilt window clears it.
  static constexpr int kMarkX = 300, kMarkY = 400, kMark = 5;
  static void mark_plot_area() { raster.pages[0][kMarkY * kScreenWidth + kMarkX] = kMark; }
  static bool plot_area_marked() { return px(kMarkX, kMarkY) == kMark; }

  // The page a fresh world window of the present settings gives, drawn on a copy.
  static std::vector<std::uint8_t> freshly_built_page() {
    const auto saved_page = page();
    const ScreenState saved_screen = screen;
    NEUWELT();
    GRAPHIKVORBEREITEN();
    auto built = page();
    raster.pages[0] = saved_page;
    screen = saved_screen;
    return built;
  }
};
