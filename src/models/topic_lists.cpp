// The texts of the selection lists.
#include "models/topic_lists.h"

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "machine/cp437.h"

TopicLists lists;

void AUSWAHLLISTEN() {
  ARTEINGABESTRING& m = lists.MODELLARTEN;
  m[0] = " Themenschwerpunkt                   "_cp;
  m[1] = " 3-dimensionale Erdbahn (Kepler I)   "_cp;
  m[2] = " Erhaltungssätze                     "_cp;
  m[3] = " Keplerellipse    (Kepler III)       "_cp;
  m[4] = " Flächensatz      (Kepler II)        "_cp;
  m[5] = " Halley-Komet                        "_cp;
  m[6] = " Flucht aus dem Sonnensystem (Start) "_cp;
  m[7] = " Flucht aus dem Sonnensystem (2-dim) "_cp;
  m[8] = " Äußeres Sonnensystem   Schrägbild   "_cp;
  m[9] = " Bahn im Feld eines Doppelsterns     "_cp;
  m[10] = " Geozentrische Umlaufkurven          "_cp;
  m[11] = " Schuß an die Sonne                  "_cp;
  m[12] = " Swing by Jupiter            (2-dim) "_cp;
  m[13] = " Relativist. Periheldrehung  (2-dim) "_cp;
  m[14] = " Hohmann-Raumflugbahnen  energetisch "_cp;
  m[15] = " Planetoidengürtel                   "_cp;
  m[16] = " Komet in Jupitergravitation (2-dim) "_cp;
  m[17] = " ----------------------------------- "_cp;
  m[18] = " Programm beenden                    "_cp;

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
