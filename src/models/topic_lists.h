// The topic list and the other selection lists (drawing kind, step kind, view).
#pragma once

#include "models/topic_table.h"
#include "texts/text_id.h"
#include "ui/list_types.h"
#include "ui/rows.h"

// The number of an item is the value stored in the setting it chooses (NR, ZEICHENART,
// SCHRITTART, ANSICHTSART). Texts are code page 437, exact to the blank.
struct TopicLists {
  ARTEINGABESTRING MODELLARTEN{};    // the topics, a separator, the end of program; 37 chars
  ARTEINGABESTRING ZEICHENARTEN{};   // drawing kinds 1..5; 12 chars
  ARTEINGABESTRING SCHRITTARTEN{};   // step kinds 1..3; 16 chars
  ARTEINGABESTRING ANSICHTSARTEN{};  // views 1..3 and 5..7, 4 the separator; 15 chars
};

extern TopicLists lists;

// A row of a list whose number is the value it chooses.
struct ValueRow {
  Tx text;
};

inline constexpr ValueRow kZeichenarten[] = {
    {Tx::KindPoints}, {Tx::KindLines}, {Tx::KindKepler}, {Tx::KindThickPoints}, {Tx::KindPointLine},
};
inline constexpr ValueRow kSchrittarten[] = {
    {Tx::StepFixedExact},
    {Tx::StepAuto},
    {Tx::StepFixedFree},
};
// The separator is a row like the views, but never a view.
inline constexpr ValueRow kAnsichtsarten[] = {
    {Tx::ViewSide},       {Tx::ViewTop},        {Tx::ViewOblique},     {Tx::ViewRule},
    {Tx::ViewTimeRadius}, {Tx::ViewTimeEnergy}, {Tx::ViewPlaceEnergy},
};

// The drawing kind whose choice also sets the Kepler time step.
inline constexpr int kZeichenartKepler = row_number(kZeichenarten, Tx::KindKepler);
inline constexpr int kAnsichtTrennlinie = row_number(kAnsichtsarten, Tx::ViewRule);

// The entries of the topic list after the topics.
inline constexpr int kModellTrennlinie = kThemen + 1;
inline constexpr int kProgrammBeenden = kThemen + 2;

// Fills the four lists and turns the sound on (screen.TON_), as a fresh start does.
void AUSWAHLLISTEN();
