// The texts of the selection lists.
#include "models/topic_lists.h"

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "texts/language.h"

TopicLists lists;

void AUSWAHLLISTEN() {
  ARTEINGABESTRING& m = lists.MODELLARTEN;
  m[0] = tx(Tx::TopicTitle);
  m[1] = tx(Tx::Topic1);
  m[2] = tx(Tx::Topic2);
  m[3] = tx(Tx::Topic3);
  m[4] = tx(Tx::Topic4);
  m[5] = tx(Tx::Topic5);
  m[6] = tx(Tx::Topic6);
  m[7] = tx(Tx::Topic7);
  m[8] = tx(Tx::Topic8);
  m[9] = tx(Tx::Topic9);
  m[10] = tx(Tx::Topic10);
  m[11] = tx(Tx::Topic11);
  m[12] = tx(Tx::Topic12);
  m[13] = tx(Tx::Topic13);
  m[14] = tx(Tx::Topic14);
  m[15] = tx(Tx::Topic15);
  m[16] = tx(Tx::Topic16);
  m[17] = tx(Tx::TopicRule);
  m[18] = tx(Tx::TopicQuit);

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
