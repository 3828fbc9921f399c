// The texts of the selection lists.
#include "models/topic_lists.h"

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "models/topic_table.h"
#include "texts/language.h"
#include "ui/menu_table.h"

// Fills the shared menu lists; the topic entries follow the topic table row by row.
TopicLists lists;

void AUSWAHLLISTEN() {
  ARTEINGABESTRING& m = lists.MODELLARTEN;
  m[0] = tx(Tx::TopicTitle);
  // Slot 0 is the title; THEMA is never null for 1 to kThemen.
  for (int nr = 1; nr <= kThemen; ++nr) m[nr] = tx(THEMA(nr)->liste);
  // With 17 topics, the separator takes slot 18 and the quit entry 19.
  m[kModellTrennlinie] = tx(Tx::TopicRule);
  m[kProgrammBeenden] = tx(Tx::TopicQuit);

  lists.ZEICHENARTEN = list_texts(Tx::KindTitle, kZeichenarten);
  lists.SCHRITTARTEN = list_texts(Tx::StepTitle, kSchrittarten);
  lists.ANSICHTSARTEN = list_texts(Tx::ViewTitle, kAnsichtsarten);

  screen.TON_ = true;
}
