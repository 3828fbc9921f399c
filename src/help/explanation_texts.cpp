// The help pages that belong to no topic: the general introduction, the calculation technique
// and the information page.
#include "help/explanation_texts.h"

#include "machine/cp437.h"

namespace {

const ExplanationText kAllgemein = {
    78,
    {
        " Allgemeine Erklärung"_cp,
        " Das Programm berechnet die Bahnen von Raumflugkörpern im Planetensystem"_cp,
        " iterativ, also Schritt für Schritt, und zeichnet sie während der Rechnung."_cp,
        " Es ist für den Unterricht in Himmelsmechanik gemacht und kein zeit- und"_cp,
        " ortsgenaues Planetarium, arbeitet aber weitgehend mit realen Daten"_cp,
        " (Bahnelemente und Positionen der Planeten von 1950)."_cp,
        " Die Massen der Planeten werden vernachlässigt; nur in besonderen Themen"_cp,
        " werden sie zugeschaltet, um Effekte des Dreikörperproblems zu studieren."_cp,
        " Das modifizierte Nyström-Verfahren erlaubt Bahnen bis zu einigen Parsec"_cp,
        " Sonnenabstand und Umlaufzeiten bis zu 10 Millionen Jahren."_cp,
        " "_cp,
        " Zu Beginn jedes Beispiels stehen Anregungen für den Unterricht"_cp,
        " (Menü Hilfe, Aktuelles Thema)."_cp,
        " In Leistungskursen sollte zuerst eine einfache Iteration besprochen"_cp,
        " werden (Menü Hilfe, Rechentechnik), bevor mit dem Programm gearbeitet"_cp,
        " wird."_cp,
    }};

// This page is full at sixteen lines too. The order of the formulas matters: velocity is advanced
// before position, so the new vx enters x. With x = 1, vx = 0, ax = -1 and dt = 0.1, vx becomes
// -0.1 and x becomes 0.99; with the two lines swapped, x would stay at 1 in that step.
const ExplanationText kRechentechnik = {
    75,
    {
        " Iterationsprinzip (stark vereinfacht dargestellt):"_cp,
        " Kraftgesetz  F = G m M/r/r,   Beschleunigung  a = F/m = G M/r/r"_cp,
        " Ein Iterationsschritt (Euler-Verfahren), komponentenweise geschrieben:"_cp,
        "   r  = sqrt(x*x + y*y + z*z)       v  = sqrt(vx*vx + vy*vy + vz*vz)"_cp,
        "   ax = -G M x/r/r/r     ay = -G M y/r/r/r     az = -G M z/r/r/r"_cp,
        "   vx = vx + ax*dt       vy = vy + ay*dt       vz = vz + az*dt"_cp,
        "   x  = x + vx*dt        y  = y + vy*dt        z  = z + vz*dt"_cp,
        "   t  = t + dt"_cp,
        " Die Genauigkeit ist auf höchstens 0.1 % Abweichung eingestellt, ein"_cp,
        " Kompromiß zwischen Genauigkeit und Rechengeschwindigkeit."_cp,
        " Das Programm rechnet mit einem modifizierten Nyström-Verfahren in"_cp,
        " zwei Varianten:"_cp,
        " a) automatischer Zeitschritt: die größten Schritte, die die"_cp,
        "    Genauigkeitsschranke einhalten (auto.optimiert);"_cp,
        " b) fester Zeitschritt: in einem Intervall dt so viele Iterationen,"_cp,
        "    wie die Genauigkeit erfordert (fest genau)."_cp,
    }};

// No title: the page starts with its text.
const ExplanationText kInformation = {
    70,
    {
        " Umlaufkurven - Bahnen im Sonnensystem, iterativ berechnet"_cp,
        " "_cp,
        " Zur Geschichte:"_cp,
        " Die erste Fassung rechnete nur zweidimensional, die zweite brachte"_cp,
        " dreidimensionale Bahnen und das Schrägbild; diese VGA-Fassung kam"_cp,
        " mit Mausbedienung, Energiediagrammen und dem Titelbild hinzu."_cp,
        " "_cp,
        " Begleitmaterial für den Unterricht (Arbeitsblätter, Aufgaben und"_cp,
        " Lösungen) ist beim Umlaufkurven-Team erhältlich."_cp,
        " "_cp,
        " Das Programm darf für Unterrichtszwecke frei kopiert und"_cp,
        " weitergegeben werden."_cp,
        " "_cp,
        " Programm und Texte:  das Umlaufkurven-Team"_cp,
        " Anschrift:           Umlaufkurven-Team, Postfach 1, 00000 Musterstadt"_cp,
        " "_cp,
    }};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers neither copy nor
// free it. ERKLAERUNG(int) also comes here, for a number without a topic or a topic without a page
// of its own.
const ExplanationText& explanation_text(Hilfeseite seite) {
  switch (seite) {
    case Hilfeseite::Rechentechnik:
      return kRechentechnik;
    case Hilfeseite::Information:
      return kInformation;
    case Hilfeseite::Allgemein:
    // Shares the general introduction, so every value yields a page. A new enumerator without its
    // own case would show this text too.
    default:
      return kAllgemein;
  }
}
