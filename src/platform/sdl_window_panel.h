// A lesson's pause on the window itself: its text in a panel beside or below the screen, never
// over it, in the 8x8 screen font scaled so that a class can read it from the back (a capital
// at least 1/30 of the window's height). The screen keeps its pixels; while the panel shows it
// is placed at the largest whole factor that leaves the panel room for the whole text. The
// orbit's elements share the panel where they cost the screen nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl_window_frame.h"

// What a line of the panel says (each kind has its colour).
enum class PanelLine { kPause, kElements, kGoOn };

struct PausePanel {
  PixelRect screen;                // where the screen goes (640x480 times the screen's factor)
  PixelRect panel;                 // the panel's box
  int text_scale = 1;              // window pixels per font pixel
  int columns = 0;                 // characters per line
  std::vector<std::string> lines;  // code page 437, wrapped to the panel's width
  std::vector<PanelLine> kinds;    // what each line says
};

// A pause's text (UTF-8) in code page 437; the one power the code page lacks, the cube,
// becomes "^3" rather than a question mark.
std::string pause_panel_text(std::string_view utf8);

// The orbit's elements now, in words (code page 437; empty where there is no orbit).
std::string pause_panel_elements();

// Lays out a `width` x `height` window for a pause saying `text` (code page 437), followed by
// the orbit's `elements` (left out where they would make the screen smaller) and the line
// `go_on` (how to go on).
PausePanel lay_out_pause_panel(int width, int height, std::string_view text, std::string_view go_on,
                               std::string_view elements = {});

// The ink of the lines of one kind: one rectangle per run of set font pixels in a row, in
// window pixels.
std::vector<PixelRect> pause_panel_ink(const PausePanel& panel, PanelLine kind);

// Font pixels from the top of a line to the top of the next, and round the text.
constexpr int kPanelLineRows = 10;
constexpr int kPanelMargin = 4;
// The 8x8 font's capitals are 7 font pixels high.
constexpr int kPanelCapitalRows = 7;
