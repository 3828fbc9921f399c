// The texts of the selection lists.
#include "models/topic_lists.h"

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "models/topic_table.h"
#include "texts/language.h"

TopicLists lists;

void AUSWAHLLISTEN() {
  ARTEINGABESTRING& m = lists.MODELLARTEN;
  m[0] = tx(Tx::TopicTitle);
  for (int nr = 1; nr <= kThemen; ++nr) m[nr] = tx(THEMA(nr)->liste);
  m[kModellTrennlinie] = tx(Tx::TopicRule);
  m[kProgrammBeenden] = tx(Tx::TopicQuit);

  ARTEINGABESTRING& z = lists.ZEICHENARTEN;
  z[0] = tx(Tx::KindTitle);
  z[1] = tx(Tx::KindPoints);
  z[2] = tx(Tx::KindLines);
  z[3] = tx(Tx::KindKepler);
  z[4] = tx(Tx::KindThickPoints);
  z[5] = tx(Tx::KindPointLine);

  ARTEINGABESTRING& s = lists.SCHRITTARTEN;
  s[0] = tx(Tx::StepTitle);
  s[1] = tx(Tx::StepFixedExact);
  s[2] = tx(Tx::StepAuto);
  s[3] = tx(Tx::StepFixedFree);

  ARTEINGABESTRING& a = lists.ANSICHTSARTEN;
  a[0] = tx(Tx::ViewTitle);
  a[1] = tx(Tx::ViewSide);
  a[2] = tx(Tx::ViewTop);
  a[3] = tx(Tx::ViewOblique);
  a[4] = tx(Tx::ViewRule);
  a[5] = tx(Tx::ViewTimeRadius);
  a[6] = tx(Tx::ViewTimeEnergy);
  a[7] = tx(Tx::ViewPlaceEnergy);

  screen.TON_ = true;
}
