// The numbers of the readout panel, written into the blank columns of its label lines once
// per integration step.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/sim_state.h"
#include "graphics/number_text.h"
#include "present/display_state.h"
#include "present/readout_layout.h"

// One number field of the panel: top-left corner in screen pixels, width in characters,
// decimals, and the value in display units.
struct ReadoutField {
  const char* name = "";  // short tag for tests and debugging: "t_a", "dt_h", "E_kin", "cx", ...
  int x = 0;
  int y = 0;
  int width = 0;
  int decimals = 0;
  double value = 0.0;
  // The bar of its box above it and its label line, as the description names it.
  Tx bar{};
  Tx line{};
};

// Every group switched on gives a field for each place of the panel's table.
inline constexpr std::size_t kReadoutFieldsMax = readout_layout::kFieldCount;

// The fields of one readout, in writing order, held without heap memory.
struct ReadoutFields {
  std::array<ReadoutField, kReadoutFieldsMax> items{};
  std::size_t count = 0;

  // A field past the panel's places is not kept: the panel has no place to show it.
  void push_back(const ReadoutField& f) {
    if (count < items.size()) items[count++] = f;
  }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const ReadoutField& operator[](std::size_t i) const { return items[i]; }
  const ReadoutField* begin() const { return items.data(); }
  const ReadoutField* end() const { return items.data() + count; }
};

// Decimals of the distance and speed readouts: fewer the larger the value, 0 above 1000.
int readout_decimals(double value);

// The fields AUSGABE writes for `state`, in writing order, only for the groups `shown` switches on.
ReadoutFields readout_fields(const SimState& state, const DisplayState& shown);

// The text a field shows (ZAHLAUSGABE's formatting; question marks when it does not fit).
std::string readout_text(const ReadoutField& field);

// What AUSGABE last wrote into one field, so that a field that would come out the same is left
// alone and of one that changed only the changed characters are written again. Writing a field
// clears its box and draws its text, so what it leaves depends only on what is kept here; the
// fields' boxes never overlap.
struct ReadoutFieldMemory {
  // The number last formatted and its text.
  std::uint64_t value_bits = 0;
  int width = -1;
  int decimals = -1;
  int length = 0;
  char text[kNumberTextMax] = {};
  // How and where the text was last written; `drawn` is false until then.
  bool drawn = false;
  int x = 0, y = 0, drawn_width = 0, color = 0, bk_color = 0;
  int drawn_length = 0;
  char drawn_text[kNumberTextMax] = {};
};

// AUSGABE's memory of every field, by writing position, and of the panel as it left it: the
// raster's column stamp over the fields' columns right after its last writes. When the stamp
// is the same at the next call, nothing else (a pop-up, a help page, a new panel) drew there
// in between. Tests reset it with `readout_memory = ReadoutMemory{}`.
struct ReadoutMemory {
  std::array<ReadoutFieldMemory, kReadoutFieldsMax> fields{};
  bool valid = false;  // the panel facts below describe the last call
  int page = 0, font = 0, font_size = 0;
  int view_x1 = 0, view_y1 = 0, view_x2 = 0, view_y2 = 0;
  bool view_clip = false;
  int columns_x1 = 0, columns_x2 = 0;  // screen columns of the fields' boxes
  std::uint64_t stamp = 0;
  // Fields written and fields left alone, for tests.
  std::uint64_t written = 0;
  std::uint64_t kept = 0;
};
extern ReadoutMemory readout_memory;

// Writes every readout whose switch is on, in the current drawing colour.
void AUSGABE();
