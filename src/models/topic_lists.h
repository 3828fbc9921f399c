// The topic list and the other selection lists (drawing kind, step kind, view).
#pragma once

#include "ui/list_types.h"

// The number of an item is the value stored in the setting it chooses (NR, ZEICHENART,
// SCHRITTART, ANSICHTSART). Texts are code page 437, exact to the blank.
struct TopicLists {
  ARTEINGABESTRING MODELLARTEN{};    // topics 1..16, 17 separator, 18 end of program; 37 chars
  ARTEINGABESTRING ZEICHENARTEN{};   // drawing kinds 1..5; 12 chars
  ARTEINGABESTRING SCHRITTARTEN{};   // step kinds 1..3; 16 chars
  ARTEINGABESTRING ANSICHTSARTEN{};  // views 1..3 and 5..7, 4 the separator; 15 chars
};

extern TopicLists lists;

// The entries of the topic list after the 16 topics.
inline constexpr int kModellTrennlinie = 17;
inline constexpr int kProgrammBeenden = 18;

// Fills the four lists and turns the sound on (screen.TON_), as a fresh start does.
void AUSWAHLLISTEN();
