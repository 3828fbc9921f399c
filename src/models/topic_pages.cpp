// The help page of every topic, named in the topic table. The titles repeat the topic names of
// the model menu.
#include "models/topic_pages.h"

#include "machine/cp437.h"

namespace {

// A page that differs from `base` only in line `i`.
ExplanationText with_line(const ExplanationText& base, std::size_t i, std::string text) {
  // Works on a copy, so `base` stays as it is. The width is copied too and not measured again: the
  // new text must be no longer than `base.width`.
  ExplanationText page = base;
  page.lines[i] = std::move(text);
  return page;
}

}  // namespace

// These constants are linkable from other files because the header declares them extern; a const
// at namespace scope would otherwise be local to this file. Their vectors are filled at program
// start, so no static initialiser elsewhere may read them. The text depends on the row of topic 1:
// view 3 is the Schrägbild, and step kind 3 is a fixed step, with DT at 15 days, or about 24
// points a year (365.25 / 15). A change to that row can make the page untrue.
const ExplanationText kSeiteErdbahn = {
    78,
    {
        " 3-dimensionale Erdbahn (Kepler I)"_cp,
        " Die Planetenbahnen werden dreidimensional berechnet und dargestellt."_cp,
        " Die Vorbelegung zeichnet die Erdbahn im Schrägbild; die Bahnen der inneren"_cp,
        " Planeten lassen sich darüberlegen (Menü Simulation, Bahnen einzeln)."_cp,
        " Die schwache Elliptizität der Erdbahn zeigt sich erst in den Zahlenwerten:"_cp,
        " Sonnenabstand und Geschwindigkeit ändern sich im Lauf des Jahres kaum."_cp,
        " Nach einem Neustart liefert die feste Schrittweite Bahnpunkte in gleichen"_cp,
        " Zeitabständen: in Sonnennähe liegen sie weiter auseinander."_cp,
        " Die Anzeigen von Energie und Drehimpuls (Menü Darstellung, Ausgabearten)"_cp,
        " und leicht veränderte Startdaten (Menü Parameter) setzen die Diskussion"_cp,
        " fort: Ellipsenbahnen mit der Sonne in einem Brennpunkt."_cp,
        " "_cp,
        " Hinweise:"_cp,
        " - Wird die Zeichnung unübersichtlich, mit Neustart CLS neu beginnen."_cp,
        " - Ein Wechsel der Ausgabearten läßt die Zeichnung stehen."_cp,
        " "_cp,
    }};

// Equal time intervals need a fixed step, here step kind 1 of topic 2. The text speaks of
// components because a start with z and vz tilts the orbital plane; under a central force each
// component of r × v is still constant. On a very eccentric orbit a fixed step is coarse near the
// Sun, hence the advice to use the automatic one, which gives up the equal intervals.
const ExplanationText kSeiteErhaltungssaetze = {
    77,
    {
        " Drehimpulserhaltung"_cp,
        " Erhaltung des Drehimpulses (Flächengeschwindigkeit c = konstant):"_cp,
        " Die Erdbahn wird in der Aufsicht gezeigt. Mit fester Schrittweite"_cp,
        " entstehen Bahnpunkte in gleichen Zeitabständen."_cp,
        " Die Anzeige des Drehimpulses zeigt, daß seine Komponenten während des"_cp,
        " ganzen Umlaufs konstant bleiben; in gleichen Zeiten überstreicht der"_cp,
        " Fahrstrahl gleiche Flächen."_cp,
        " Es lohnt sich, beliebige Ellipsen auch dreidimensional auszuprobieren"_cp,
        " (Menü Parameter, Startdaten mit z- und vz-Komponente)."_cp,
        " "_cp,
        " Hinweis:"_cp,
        " Der Fehler des Verfahrens übersteigt 0.1 % erst nach etwa 100 Umläufen,"_cp,
        " es sei denn, die Exzentrizität ist extrem groß. Dann sollte die"_cp,
        " automatische Schrittweite (Menü Einstellen, auto.optimiert) gewählt"_cp,
        " werden."_cp,
        " "_cp,
    }};

// The recipe can be checked with the preset of topic 3, 1 AE and 34 km/s. That start is the
// perihelion; the aphelion follows at about 1.87 AE, so a = (1.87 + 1) / 2 = 1.435 AE, and the
// period is about 1.72 years. In years and AE, T*T/a/a/a then gives 1, as for any orbit round the
// Sun.
const ExplanationText kSeiteKepler3 = {
    77,
    {
        " Keplerellipse    (Kepler III)"_cp,
        " Eine typische Keplerellipse im Schrägbild."_cp,
        " Herleitung des dritten Keplerschen Gesetzes:"_cp,
        " - Aphel- und Perihelabstand in der Kopfzeile ablesen und daraus die"_cp,
        "   große Halbachse bestimmen:   a = (r(aphel) + r(perihel))/2"_cp,
        " - Die Umlaufzeit T beim ersten vollen Umlauf ablesen."_cp,
        " - Mit mehreren Bahnen wiederholen (Taste N, neue Startdaten) und zeigen,"_cp,
        "   daß  T*T/a/a/a  für alle Bahnen denselben Wert hat."_cp,
        " "_cp,
        " Die Simulation steht hier für die klassische Herleitung aus dem"_cp,
        " Gravitationsgesetz, die im Unterricht daneben behandelt werden sollte:"_cp,
        " Gravitationskraft = Zentripetalkraft ergibt für Kreisbahnen"_cp,
        "   T*T/r/r/r = 4*pi*pi/(G*M),"_cp,
        " unabhängig von der Masse des Planeten."_cp,
        " "_cp,
        " "_cp,
    }};

// Topic 4 supplies what the text needs: drawing kind 3 joins each point to the Sun, and
// Umlauf36tel sets DT to a 36th of the period, about 25.6 days for 1 AE and 36 km/s. The areal
// velocity is 1/2 * 1 * 36 = 18 AE km/s at the start and 1/2 * 2.71 * 13.3, again 18, at the
// aphelion. With 14 lines this page is shorter than the others, so a reader must go by the size of
// `lines`.
const ExplanationText kSeiteKepler2 = {
    77,
    {
        " Flächensatz      (Kepler II)"_cp,
        " Eine elliptische Bahn wird mit ihren Fahrstrahlen in der Aufsicht gezeigt."_cp,
        " Der Flächensatz braucht gleiche Zeitschritte; die automatische"_cp,
        " Schrittweite (auto.optimiert) darf deshalb nicht gewählt werden."_cp,
        " Der Fahrstrahl von der Sonne zum Planeten überstreicht in gleichen Zeiten"_cp,
        " gleiche Flächen: in Sonnennähe sind die Dreiecke kurz und breit, in"_cp,
        " Sonnenferne lang und schmal."_cp,
        " Der Flächensatz läßt sich mit verschiedenen Startdaten zeigen; die Anzeige"_cp,
        " des Drehimpulses bestätigt ihn in Zahlen."_cp,
        " Im Anschluß sollte die Herleitung an der Tafel folgen:"_cp,
        "   dA = 1/2 * r * r * dphi,   also   dA/dt = 1/2 * r * v(senkrecht)"_cp,
        "   = L/(2m) = konstant, weil die Zentralkraft kein Drehmoment ausübt."_cp,
        " Der Flächensatz ist damit eine Folge der Drehimpulserhaltung."_cp,
        " Zeichenart Kepler: jeder Bahnpunkt wird mit der Sonne verbunden."_cp,
    }};

// The retrograde sense comes from the start state of topic 5: x * vy - y * vx is about -30 AE
// km/s, whereas a planet started on the +x axis with positive VY, as in Jupiterkreis, gives a
// positive value. The supplement suggests a closer scale because the preset shows 25 AE, while the
// comet starts only 0.59 AE from the Sun.
const ExplanationText kSeiteHalley = {
    78,
    {
        " Halley-Komet"_cp,
        " Die Wiederkehr des Halleyschen Kometen im Februar 1986."_cp,
        " Die Vorbelegung enthält die Bahndaten dieses Periheldurchgangs."_cp,
        " "_cp,
        " Im Schrägbild des Planetensystems zeigt die rückläufige (retrograde) Bahn"_cp,
        " ihre Neigung von -17 Grad gegen die Ekliptik: der Komet umläuft die Sonne"_cp,
        " entgegen dem Umlaufsinn der Planeten."_cp,
        " Sein Aphel liegt jenseits der Neptunbahn; er gehört zur Kometenfamilie"_cp,
        " des Neptun."_cp,
        " Die Umlaufzeit von etwa 76 Jahren läßt sich an der Zeitanzeige ablesen."_cp,
        " "_cp,
        " Ergänzung:"_cp,
        " Ein Maßstab in Erdnähe (Menü Darstellung, Maßstabseingabe) und die"_cp,
        " Bahnen der inneren Planeten (Menü Simulation, Bahnen einzeln) machen"_cp,
        " den Vorbeiflug an Sonne und Erde sichtbar."_cp,
        " "_cp,
    }};

const ExplanationText kSeiteFluchtStart = {
    78,
    {
        " Flucht aus dem Sonnensystem:"_cp,
        " Ein antriebsloser Raumflugkörper startet von der Erdbahn aus auf einer"_cp,
        " fast parabolischen Bahn. Er verläßt das Schwerefeld der Sonne beinahe"_cp,
        " und kehrt erst nach vielen Jahren zurück."_cp,
        " Die Startgeschwindigkeit schrittweise erhöhen: von etwa 41 km/s über"_cp,
        " 42 km/s bis 42.125 km/s (Menü Parameter, Startdaten)."_cp,
        " Für Leistungskurse die Energie betrachten: eine gebundene Bahn hat eine"_cp,
        " negative Gesamtenergie."_cp,
        " Für Umlaufzeiten von Millionen Jahren ist Thema 7 gedacht."_cp,
        " Die Fluchtgeschwindigkeit hängt vom Startniveau ab (Abstand r zur Sonne)."_cp,
        " Energiebilanz zwischen Start und Unendlich (dort Ekin = Epot = 0):"_cp,
        "      1/2 m v*v  -  G m M / r  =  0"_cp,
        " Daraus die Fluchtgeschwindigkeit für r = 1 AE:"_cp,
        "      v = sqrt(2GM/r) = 42.15 km/s"_cp,
        " "_cp,
        " "_cp,
    }};

// The page of the start without its pointer to the 2D escape, which this is, and with the note
// on 2D instead.
const ExplanationText kSeiteFlucht2D =
    with_line(kSeiteFluchtStart, 8,
              " Wegen der Geschwindigkeit wird hier zweidimensional gerechnet und gezeichnet."_cp);

// The last suggestion can be worked out from topic 8. It starts at 20 AE with 6 km/s, below the
// circular speed of about 6.7 km/s there, so the start is the aphelion. The semi-major axis is
// about 16.8 AE, and Kepler III gives 16.8 to the power 1.5, roughly 69 years.
const ExplanationText kSeiteAeusseresSystem = {
    76,
    {
        " Äußeres Sonnensystem   Schrägbild"_cp,
        " Das Planetensystem wird maßstabsgerecht im Schrägbild dargestellt."_cp,
        " Nachdem die Bahnen der Planeten analytisch gezeichnet sind (Menü"_cp,
        " Simulation, Planetensystem), wird eine Keplerellipse iterativ berechnet."_cp,
        " "_cp,
        " Die Darstellung macht die Begriffe inneres und äußeres Sonnensystem"_cp,
        " anschaulich: Merkur, Venus, Erde und Mars drängen sich dicht um die"_cp,
        " Sonne, die Bahnen von Jupiter, Saturn, Uranus, Neptun und Pluto"_cp,
        " liegen weit auseinander."_cp,
        " "_cp,
        " Anregungen:"_cp,
        " - Die Abstände der Planeten mit der Tabelle der Planetendaten"_cp,
        "   vergleichen (Menü Hilfe)."_cp,
        " - Die geneigte Bahn des Pluto (17 Grad) im Schrägbild aufsuchen."_cp,
        " - Die Umlaufzeit der iterierten Bahn mit Kepler III nachrechnen."_cp,
        " "_cp,
    }};

// The companion described here exists twice in the row of topic 9, as the mass drawn and as the
// force law, and masses_agree stops the build if the two part. The energies derived at loading use
// -GAMMA / R, the main star alone; the row leaves the energy readout off, and the page does not
// send the reader to it.
const ExplanationText kSeiteDoppelstern = {
    78,
    {
        " Bahn im Feld eines Doppelsterns"_cp,
        " Mit der Vorbelegung läuft ein Planet auf einer Achterbahn durch das"_cp,
        " System eines Doppelsterns."_cp,
        " Die beiden Sterne haben eine und eine halbe Sonnenmasse und stehen im"_cp,
        " Abstand der Jupiterbahn voneinander."_cp,
        " Der Ursprung bleibt im Hauptstern; die Dreikörperbahnen werden im"_cp,
        " festgehaltenen Doppelsternsystem berechnet."_cp,
        " "_cp,
        " Untersucht werden können:"_cp,
        " - Achterbahnen und ihre Stabilität,"_cp,
        " - verzerrte Ellipsen um einen der beiden Sterne,"_cp,
        " - die Flucht aus dem System und ein Swing by am Begleitstern."_cp,
        " "_cp,
        " Hinweis:"_cp,
        " Das Dreikörperproblem wird hier nur näherungsweise gelöst."_cp,
        " "_cp,
    }};

// The warning about polygons concerns the Earth's motion, not only the planet's. Topic 10 starts
// with a DT of 2 days, in which the Earth moves about 2 degrees along its circle; with 30 days it
// would move about 30 degrees, and a year would have only some twelve corners. The circle's
// angular velocity is OMEGA, set by Extra::Erdumlauf.
const ExplanationText kSeiteGeozentrisch = {
    78,
    {
        " Geozentrische Umlaufkurven"_cp,
        " Die Planetenbahnen werden wie bisher berechnet, aber mit dem Ursprung"_cp,
        " in der Erde gezeichnet; die Erde läuft dabei auf einem Kreis um die Sonne."_cp,
        " Aus den einfachen Ellipsen werden so Epizykel: von der Erde aus gesehen"_cp,
        " laufen die Planeten zeitweise rückwärts (Schleifenbewegung)."_cp,
        " "_cp,
        " Die Darstellung unterstützt die historische Diskussion der Epizykel des"_cp,
        " Ptolemäus und den Übergang zum heliozentrischen Weltbild."_cp,
        " "_cp,
        " Hinweis:"_cp,
        " Der Zeitschritt muß klein genug für die Bewegung der Erde gewählt werden"_cp,
        " (Menü Parameter, Zeitschritt), sonst entstehen Polygone statt glatter"_cp,
        " Kurven."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};

// Topic 11 leaves 4 km/s of the Earth's 29.8 km/s, which puts the perihelion near 0.009 AE, about
// two solar radii from the centre. The energy comparison also holds in numbers: braking takes
// (29.8² - 4²) / 2 = 436 MJ per kg, and escaping takes (42.1² - 29.8²) / 2, about 443.
const ExplanationText kSeiteSonnenschuss = {
    77,
    {
        " Schuß an die Sonne"_cp,
        " Ein Raumflugkörper wird aus der Erdbahn heraus abgebremst und fällt auf"_cp,
        " einer langgestreckten Ellipse bis dicht an die Sonne."_cp,
        " Zuerst sollte die Erdbahn analytisch gezeichnet werden (Menü Simulation,"_cp,
        " Bahnen einzeln)."_cp,
        " "_cp,
        " Die pro kg benötigte Energie ist von derselben Größenordnung wie für"_cp,
        " die Flucht aus dem Sonnensystem: um die Sonne zu treffen, muß fast die"_cp,
        " ganze Bahngeschwindigkeit der Erde von rund 30 km/s abgebaut werden."_cp,
        " "_cp,
        " Damit erledigt sich jede Idee, Atommüll in die Sonne zu schießen."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};

const ExplanationText kSeiteSwingBy = {
    78,
    {
        " Swing by Jupiter            (2-dim)"_cp,
        " Ein Raumflugkörper startet von der Erdbahn aus und fliegt dicht an Jupiter"_cp,
        " vorbei. Dabei gewinnt er Energie und wird abgelenkt (Swing by)."_cp,
        " "_cp,
        " Motivation: die Voyager-Sonden, die auf diese Weise von Planet zu Planet"_cp,
        " weitergeschleudert wurden."_cp,
        " "_cp,
        " Die Anzeige der Energie zeigt den Gewinn beim Vorbeiflug."_cp,
        " "_cp,
        " Hinweis:"_cp,
        " Die Parameter lassen wenig Spielraum, da mit realen Daten gerechnet wird"_cp,
        " und Jupiter schwer zu treffen ist."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};

// Relative to the Newtonian term, the added 1/r/r/r term grows as 1/r, which is why the effect
// increases near the Sun. The start of topic 13, 0.4 AE with 20 km/s, would lead a Newtonian orbit
// in to about 0.04 AE, where the added term weighs ten times as much as at the start.
const ExplanationText kSeitePeriheldrehung = {
    78,
    {
        " Relativist. Periheldrehung  (2-dim)"_cp,
        " Eine Keplerellipse wird in relativistischer Näherung berechnet."_cp,
        " Als Kraftgesetz dient die Schwarzschild-Näherung: zur Newtonschen"_cp,
        " Anziehung kommt ein Zusatzglied mit 1/r/r/r hinzu:"_cp,
        " "_cp,
        " F =  G m M /r/r   + epsilon /r/r/r"_cp,
        " "_cp,
        " Die Ellipse schließt sich nicht mehr; ihr Perihel dreht sich bei jedem"_cp,
        " Umlauf ein Stück weiter (Rosettenbahn)."_cp,
        " Der Effekt wächst in Sonnennähe und mit der Exzentrizität der Bahn."_cp,
        " Das Zusatzglied ist hier stark vergrößert, damit die Drehung schon nach"_cp,
        " wenigen Umläufen sichtbar wird; die Rechnung ist etwas langsam."_cp,
        " "_cp,
        " Realer Wert für den Merkur: etwa 43 Bogensekunden im Jahrhundert."_cp,
        " "_cp,
        " "_cp,
    }};

const ExplanationText kSeiteHohmann = {
    77,
    {
        " Hohmann-Raumflugbahnen  energetisch betrachtet."_cp,
        " Ein Raumflugkörper startet von der Erdbahn aus auf einer Hohmann-Bahn:"_cp,
        " einer Ellipse, die die Erdbahn im Perihel und die Marsbahn im Aphel"_cp,
        " berührt. Ohne weiteren Antrieb kehrt er danach zur Erdbahn zurück."_cp,
        " "_cp,
        " Hohmann-Bahnen sind die energetisch günstigsten Bahnen zu den"_cp,
        " Nachbarplaneten: beim Start und am Ziel genügt je ein Schub."_cp,
        " "_cp,
        " Hinweis:"_cp,
        " Die Schwerkraft der Planeten wird vernachlässigt. Für eine Landung sind"_cp,
        " weitere Korrekturen durch Raketentriebwerke nötig (Menü Parameter,"_cp,
        " Raketenschub)."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};

// The small bodies come from the analytic drawing in the menu, not from the preset: topic 15
// starts at the Earth's perihelion, so without new start data the iterated path is the Earth's
// orbit. The lines holding a single blank fill the page up to 16 lines.
const ExplanationText kSeitePlanetoiden = {
    75,
    {
        " Planetoidengürtel"_cp,
        " Das innere Planetensystem wird maßstabsgerecht im Schrägbild gezeigt."_cp,
        " Nachdem die Bahnen mehrerer Kleinkörper analytisch gezeichnet sind"_cp,
        " (Menü Simulation, Umlaufkurven), kann eine Bahn iterativ berechnet"_cp,
        " werden."_cp,
        " "_cp,
        " Themen: Kleinkörper zwischen Mars und Jupiter und in Erdnähe, ihre"_cp,
        " Exzentrizitäten und Bahnneigungen (Menü Hilfe, Kometendaten)."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};

// The capture described here depends on Jupiter's force law in the row of topic 16. The start, 40
// and 40 AE with -7.57 and -5 km/s, is not bound to the Sun: the kinetic energy is about 41 MJ per
// kg and the potential about -16, a total near +25. With the Sun alone the comet would follow a
// hyperbola and not an ellipse.
const ExplanationText kSeiteKometJupiter = {
    75,
    {
        " Komet in Jupitergravitation"_cp,
        " Ein Komet gerät in die Einflußsphäre des Jupiter. Er wird auf eine"_cp,
        " elliptische Bahn gezwungen und stürzt schließlich auf den Planeten."_cp,
        " "_cp,
        " Themen: Kleinkörper im Sonnensystem, ihr Einfang durch große Planeten"_cp,
        " und Einschläge auf Jupiter."_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
        " "_cp,
    }};
