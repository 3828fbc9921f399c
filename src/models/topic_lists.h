// The topic list and the other selection lists (drawing kind, step kind, view).
#pragma once

#include "models/topic_table.h"
#include "ui/list_types.h"

// The number of an item is the value stored in the setting it chooses (NR, ZEICHENART,
// SCHRITTART, ANSICHTSART). Texts are code page 437, exact to the blank.
struct TopicLists {
  ARTEINGABESTRING MODELLARTEN{};    // the topics, a separator, the end of program; 37 chars
  ARTEINGABESTRING ZEICHENARTEN{};   // drawing kinds 1..5; 12 chars
  ARTEINGABESTRING SCHRITTARTEN{};   // step kinds 1..3; 16 chars
  ARTEINGABESTRING ANSICHTSARTEN{};  // views 1..3 and 5..7, 4 the separator; 15 chars
};

extern TopicLists lists;

// The entries of the topic list after the topics.
inline constexpr int kModellTrennlinie = kThemen + 1;
inline constexpr int kProgrammBeenden = kThemen + 2;

// Fills the four lists and turns the sound on (screen.TON_), as a fresh start does.
void AUSWAHLLISTEN();
