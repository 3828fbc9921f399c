// The texts of the selection lists.
#include "models/topic_lists.h"

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "machine/cp437.h"
#include "models/topic_table.h"

// Holds the selection texts shared by the menus; the four lists keep their default values until
// AUSWAHLLISTEN fills them.
TopicLists lists;

void AUSWAHLLISTEN() {
  // Slot 0 is the heading. THEMA cannot return null for 1 to kThemen; with 16 topics the separator
  // lands on 17 and the program's end on 18.
  ARTEINGABESTRING& m = lists.MODELLARTEN;
  m[0] = " Themenschwerpunkt                   "_cp;
  for (int nr = 1; nr <= kThemen; ++nr) m[nr] = THEMA(nr)->liste;
  m[kModellTrennlinie] = " ----------------------------------- "_cp;
  m[kProgrammBeenden] = " Programm beenden                    "_cp;

  ARTEINGABESTRING& z = lists.ZEICHENARTEN;
  z[0] = " Zeichenart "_cp;
  z[1] = " Punkte     "_cp;
  z[2] = " Linien     "_cp;
  z[3] = " Kepler     "_cp;
  z[4] = " Dickpunkte "_cp;
  z[5] = " Punktlinie "_cp;

  ARTEINGABESTRING& s = lists.SCHRITTARTEN;
  s[0] = " Schrittart     "_cp;
  s[1] = " fest genau     "_cp;
  s[2] = " auto.optimiert "_cp;
  s[3] = " fest frei      "_cp;

  // The separator takes number 4, so Zeit-Radius is 5, the value stored as the view.
  ARTEINGABESTRING& a = lists.ANSICHTSARTEN;
  a[0] = " Sichtweise    "_cp;
  a[1] = " Seitenansicht "_cp;
  a[2] = " Aufsicht      "_cp;
  a[3] = " Schrägbild    "_cp;
  a[4] = " ------------- "_cp;
  a[5] = " Zeit-Radius   "_cp;
  a[6] = " Zeit-Energie  "_cp;
  a[7] = " Ort -Energie  "_cp;

  screen.TON_ = true;
}
