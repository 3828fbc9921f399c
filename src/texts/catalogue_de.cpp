// The German texts, the program's own; every other catalogue follows their lengths and places.
// The explanation pages' titles repeat the topic names of the model menu.
#include <string_view>

#include "machine/cp437.h"
#include "texts/catalogue.h"
#include "texts/page_text_id.h"

namespace {

// Each text under its name.
constexpr TextRow kTexts[] = {
    // Menu bar
    {Tx::HeadModel, " Modell      "_cpv},
    {Tx::HeadSimulation, " Simulation  "_cpv},
    {Tx::HeadParameter, " Parameter   "_cpv},
    {Tx::HeadDisplay, " Darstellung "_cpv},
    {Tx::HeadSettings, " Einstellen  "_cpv},
    {Tx::HeadHelp, " Hilfe      "_cpv},
    // End question
    {Tx::EndTitle, " Beenden          "_cpv},
    {Tx::EndRestart, " Neustart         "_cpv},
    {Tx::EndQuit, " Programm beenden "_cpv},
    // Simulation menu
    {Tx::SimTitle, " Simulation     "_cpv},
    {Tx::SimRestartCls, " Neustart CLS   "_cpv},
    {Tx::SimContinueCls, " Weiter   CLS   "_cpv},
    {Tx::SimContinue, " Weiter         "_cpv},
    {Tx::SimRule, " -------------- "_cpv},
    {Tx::SimSingleOrbits, " Bahnen einzeln "_cpv},
    {Tx::SimOrbitCurves, " Umlaufkurven   "_cpv},
    {Tx::SimPlanetarySystem, " Planetensystem "_cpv},
    // Stop messages of a run
    {Tx::StopCrash, " Absturz in die Sonne   "_cpv},
    {Tx::StopLeft, " Sonnensystem verlassen "_cpv},
    // Topic list
    {Tx::TopicTitle, " Themenschwerpunkt                   "_cpv},
    {Tx::Topic1, " 3-dimensionale Erdbahn (Kepler I)   "_cpv},
    {Tx::Topic2, " Erhaltungssätze                     "_cpv},
    {Tx::Topic3, " Keplerellipse    (Kepler III)       "_cpv},
    {Tx::Topic4, " Flächensatz      (Kepler II)        "_cpv},
    {Tx::Topic5, " Halley-Komet                        "_cpv},
    {Tx::Topic6, " Flucht aus dem Sonnensystem (Start) "_cpv},
    {Tx::Topic7, " Flucht aus dem Sonnensystem (2-dim) "_cpv},
    {Tx::Topic8, " Äußeres Sonnensystem   Schrägbild   "_cpv},
    {Tx::Topic9, " Bahn im Feld eines Doppelsterns     "_cpv},
    {Tx::Topic10, " Geozentrische Umlaufkurven          "_cpv},
    {Tx::Topic11, " Schuß an die Sonne                  "_cpv},
    {Tx::Topic12, " Swing by Jupiter            (2-dim) "_cpv},
    {Tx::Topic13, " Relativist. Periheldrehung  (2-dim) "_cpv},
    {Tx::Topic14, " Hohmann-Raumflugbahnen  energetisch "_cpv},
    {Tx::Topic15, " Planetoidengürtel                   "_cpv},
    {Tx::Topic16, " Komet in Jupitergravitation (2-dim) "_cpv},
    {Tx::Topic17, " Swing by am bewegten Jupiter (2-dim)"_cpv},
    {Tx::TopicRule, " ----------------------------------- "_cpv},
    {Tx::TopicQuit, " Programm beenden                    "_cpv},
    // Drawing kinds
    {Tx::KindTitle, " Zeichenart "_cpv},
    {Tx::KindPoints, " Punkte     "_cpv},
    {Tx::KindLines, " Linien     "_cpv},
    {Tx::KindKepler, " Kepler     "_cpv},
    {Tx::KindThickPoints, " Dickpunkte "_cpv},
    {Tx::KindPointLine, " Punktlinie "_cpv},
    // Step kinds
    {Tx::StepTitle, " Schrittart     "_cpv},
    {Tx::StepFixedExact, " fest genau     "_cpv},
    {Tx::StepAuto, " auto.optimiert "_cpv},
    {Tx::StepFixedFree, " fest frei      "_cpv},
    // Views
    {Tx::ViewTitle, " Sichtweise    "_cpv},
    {Tx::ViewSide, " Seitenansicht "_cpv},
    {Tx::ViewTop, " Aufsicht      "_cpv},
    {Tx::ViewOblique, " Schrägbild    "_cpv},
    {Tx::ViewRule, " ------------- "_cpv},
    {Tx::ViewTimeRadius, " Zeit-Radius   "_cpv},
    {Tx::ViewTimeEnergy, " Zeit-Energie  "_cpv},
    {Tx::ViewPlaceEnergy, " Ort -Energie  "_cpv},
    // Settings menu
    {Tx::SettingsTitle, " Einstellung   "_cpv},
    {Tx::SettingsStepKind, " Iterationsart "_cpv},
    {Tx::SettingsColours, " Farbwahl      "_cpv},
    // Rocket impulse
    {Tx::RocketTitle, " Raketenschub (neues v) "_cpv},
    {Tx::RocketVx, " vx=               km/s "_cpv},
    {Tx::RocketVy, " vy=               km/s "_cpv},
    {Tx::RocketVz, " vz=               km/s "_cpv},
    // Time step
    {Tx::TimeStepPrompt, " dt=         d"_cpv},
    // Colours
    {Tx::ColoursTitle, " Farben       "_cpv},
    {Tx::ColourIterGraph, " Iter - Graph "_cpv},
    {Tx::ColourCentralLine, " Zentrallinie "_cpv},
    {Tx::ColourEpot, " Farbe Epot   "_cpv},
    {Tx::ColourEkin, " Farbe Ekin   "_cpv},
    {Tx::ColourEges, " Farbe Eges   "_cpv},
    {Tx::ColourIterColour, " Iter - Farbe "_cpv},
    {Tx::Colour1, " dunkelblau   "_cpv},
    {Tx::Colour2, " grün         "_cpv},
    {Tx::Colour3, " blau         "_cpv},
    {Tx::Colour4, " rot          "_cpv},
    {Tx::Colour5, " violett      "_cpv},
    {Tx::Colour6, " braun        "_cpv},
    {Tx::Colour7, " hellgrau     "_cpv},
    {Tx::Colour8, " dunkelgrau   "_cpv},
    {Tx::Colour9, " hellblau     "_cpv},
    {Tx::Colour10, " hellgrün     "_cpv},
    {Tx::Colour11, " türkis       "_cpv},
    {Tx::Colour12, " hellrot      "_cpv},
    {Tx::Colour13, " hellviolett  "_cpv},
    {Tx::Colour14, " gelb         "_cpv},
    {Tx::Colour15, " weiß         "_cpv},
    // Scales
    {Tx::ScalesTitle, " Eingabe der Größe der Darstellung                "_cpv},
    {Tx::ScaleX, " Masstab x-Richtung   =                        AE "_cpv},
    {Tx::ScaleY, " Masstab y-Richtung   =                        AE "_cpv},
    {Tx::ScaleZ, " Masstab z-Richtung   =                        AE "_cpv},
    {Tx::ScaleR, " Masstab r            =                        AE "_cpv},
    {Tx::ScaleEnergy, " Masstab Energie      =                      MJ/kg"_cpv},
    {Tx::ScaleTime, " Masstab Zeit         =                        a  "_cpv},
    // Display menu
    {Tx::DisplayTitle, " Darstellung     "_cpv},
    {Tx::DisplayView, " Darstellungsart "_cpv},
    {Tx::DisplayScales, " Maßstabseingabe "_cpv},
    {Tx::DisplayKind, " Zeichenart      "_cpv},
    {Tx::DisplayReadouts, " Ausgabearten    "_cpv},
    {Tx::DisplayFixedOrbits, " Feste Bahnen    "_cpv},
    {Tx::ReadoutsTitle, " Ausgabearten "_cpv},
    {Tx::ReadoutTime, " Zeitausgabe   "_cpv},
    {Tx::ReadoutStep, " Zeitschritt   "_cpv},
    {Tx::ReadoutPlace, " Ortsausgabe   "_cpv},
    {Tx::ReadoutEnergy, " Energie       "_cpv},
    {Tx::ReadoutAngular, " Drehimpuls    "_cpv},
    // Start data
    {Tx::StartTitle, "   Bahndateneingabe     "_cpv},
    {Tx::StartT, "t =                a    "_cpv},
    {Tx::StartX, "x =                AE   "_cpv},
    {Tx::StartY, "y =                AE   "_cpv},
    {Tx::StartZ, "z =                AE   "_cpv},
    {Tx::StartVx, "vx=                km/s "_cpv},
    {Tx::StartVy, "vy=                km/s "_cpv},
    {Tx::StartVz, "vz=                km/s "_cpv},
    // Parameter menu
    {Tx::InputTitle, " Eingabe       "_cpv},
    {Tx::InputStartData, " Startdaten    "_cpv},
    {Tx::InputCurrentData, " akt. Daten    "_cpv},
    {Tx::InputTimeStep, " Zeitschritt   "_cpv},
    {Tx::InputRocket, " Raketenschub  "_cpv},
    // Intro
    {Tx::IntroBall, " Unser Planet Erde umkreist einen Gasriesen, unsere Sonne "_cpv},
    {Tx::IntroEarth1, " Die Erde umläuft in einem Jahr die Sonne (Revolution) und dreht sich "_cpv},
    {Tx::IntroEarth2, " dabei etwa 365.25 mal um die eigene Achse (Erdrotation). "_cpv},
    // Help list
    {Tx::HelpTitle, " Hilfen          "_cpv},
    {Tx::HelpTopic, " Aktuelles Thema "_cpv},
    {Tx::HelpConstants, " Rechengrößen    "_cpv},
    {Tx::HelpPlanetData, " Planetendaten   "_cpv},
    {Tx::HelpCometData, " Kometendaten    "_cpv},
    {Tx::HelpTechnique, " Rechentechnik   "_cpv},
    {Tx::HelpEnergy, " Energiegraphik  "_cpv},
    {Tx::HelpGeneral, " Allgemein       "_cpv},
    {Tx::HelpInformation, " Information     "_cpv},
    // Title screen
    {Tx::TitleName, " U M L A U F K U R V E N     "_cpv},
    {Tx::TitleDimensions, "zwei-  und  dreidimensional"_cpv},
    {Tx::TitleIterative, "    iterativ berechnet     "_cpv},
    {Tx::TitleDedication, "Für alle, die den Himmel verstehen wollen"_cpv},
    {Tx::Credit1Left, "Umlaufkurven: Himmelsmechanik im Unterricht"_cpv},
    {Tx::Credit1Right, "Programm und Grafik:"_cpv},
    {Tx::Credit2Left, "Lehrprogramm für Schule"_cpv},
    {Tx::Credit2Right, "das Umlaufkurven-Team"_cpv},
    {Tx::Credit3Left, "und Hochschule"_cpv},
    {Tx::Credit3Right, "VGA-Fassung 1.0"_cpv},
    // Data tables
    {Tx::TableHead1,
     "             Gr.Halbachse          Periheldaten         Periode   Exz. Neigung"_cpv},
    {Tx::TableHead2,
     " Körper      a (Mill km) a(AE)     r(AE)     v(km/s)    T (a)     e    i(Grad)"_cpv},
    {Tx::TablePlanets, " Bahndaten Große Planeten 1950"_cpv},
    {Tx::TableMinorBodies, " Bahndaten Planetoiden und Kometen 1950"_cpv},
    // Constants page
    {Tx::RefTitle, " Benutzte Rechengrößen                                        "_cpv},
    {Tx::RefAxis, " Erdbahnhalbachse    1 AE   = 149.59787  Millionen km         "_cpv},
    {Tx::RefSunMass, " Sonnenmasse         ms     = 1.994      e 30   kg            "_cpv},
    {Tx::RefJupiterMass, " Jupitermasse        mj     = 1.901      e 27   kg            "_cpv},
    {Tx::RefGmSun, " Grav.Konstante*ms          = 1.32712752 e 20   m*m*m/s/s     "_cpv},
    {Tx::RefGmJupiter, " Grav.Konstante*mj          = 1.267      e 17   m*m*m/s/s     "_cpv},
    {Tx::RefOther, " Sonstige Daten siehe Bahndatentabelle                        "_cpv},
    // Energy diagrams page
    {Tx::EnergyTitle, " ENERGIE-DIAGRAMME  (Neu in der VGA Version)                  "_cpv},
    {Tx::EnergyLine2, " Thema 2 (Erhaltungssätze) öffnet das Ort-Energie-Diagramm"_cpv},
    {Tx::EnergyLine3, " einer Keplerbewegung: die Gesamtenergie bleibt konstant,"_cpv},
    {Tx::EnergyLine4, " die potentielle Energie zeigt die Form des Potentials."_cpv},
    {Tx::EnergyLine5, " Im Menü Darstellung liefert die Darstellungsart außerdem"_cpv},
    {Tx::EnergyLine6, " Zeit-Radius- und Zeit-Energie-Kurven; über diese lassen"_cpv},
    {Tx::EnergyLine7, " sich keine festen Bahnen legen."_cpv},
    {Tx::EnergyLine8, " Auch die übrigen Themen sind unter dem Gesichtspunkt der"_cpv},
    {Tx::EnergyLine9, " Energie sehenswert; die Maßstäbe sind dann anzupassen"_cpv},
    {Tx::EnergyLine10, " (Menü Darstellung, Maßstabseingabe)."_cpv},
    {Tx::EnergyLine12, " Das Thema ist eher für Leistungskurse und Hochschule gedacht."_cpv},
    // Readout panel
    {Tx::PanelTime, " Zeit          t   "_cpv},
    {Tx::PanelYears, "               a   "_cpv},
    {Tx::PanelDays, "               d   "_cpv},
    {Tx::PanelStep, " Zeitschritt   dt  "_cpv},
    {Tx::PanelHours, "               h   "_cpv},
    {Tx::PanelDistance, " Entfernung     r  "_cpv},
    {Tx::PanelAU, "               AE  "_cpv},
    {Tx::PanelSpeed, " Geschwindigkeit v "_cpv},
    {Tx::PanelKmS, "              km/s "_cpv},
    {Tx::PanelEkin, " E(kin)            "_cpv},
    {Tx::PanelMJkg, "              MJ/kg"_cpv},
    {Tx::PanelEpot, " E(pot)            "_cpv},
    {Tx::PanelEges, " E(ges)            "_cpv},
    {Tx::PanelAreal, " Flächengeschw.    "_cpv},
    {Tx::PanelCx, " cx=        AE km/s"_cpv},
    {Tx::PanelCy, " cy=        AE km/s"_cpv},
    {Tx::PanelCz, " cz=        AE km/s"_cpv},
    {Tx::PanelC, " c =        AE km/s"_cpv},
    {Tx::PanelStepKind, " Rechenart         "_cpv},
    // Axis labels
    {Tx::AxisX, " x/AE "_cpv},
    {Tx::AxisZ, "  z/AE  "_cpv},
    {Tx::AxisY, "  y/AE  "_cpv},
    {Tx::AxisTime, " t/a  "_cpv},
    {Tx::AxisR, "  r/AE  "_cpv},
    {Tx::AxisEnergy, "E/ MJ/kg"_cpv},
    {Tx::AxisRShort, " r/AE "_cpv},
    // Body catalogue
    {Tx::BodiesTitle, " Bahnen       "_cpv},
    {Tx::Body1, " Merkur       "_cpv},
    {Tx::Body2, " Venus        "_cpv},
    {Tx::Body3, " Erde         "_cpv},
    {Tx::Body4, " Mars         "_cpv},
    {Tx::Body5, " Jupiter      "_cpv},
    {Tx::Body6, " Saturn       "_cpv},
    {Tx::Body7, " Uranus       "_cpv},
    {Tx::Body8, " Neptun       "_cpv},
    {Tx::Body9, " Pluto        "_cpv},
    {Tx::Body10, " Komet Encke  "_cpv},
    {Tx::Body11, " Komet Halley "_cpv},
    {Tx::Body12, " Ceres        "_cpv},
    {Tx::Body13, " Eros         "_cpv},
    {Tx::Body14, " Amor         "_cpv},
    {Tx::Body15, " Adonis       "_cpv},
    {Tx::Body16, " Icarus       "_cpv},
    {Tx::Body17, " Geographos   "_cpv},
    {Tx::Body18, " Hidalgo      "_cpv},
    {Tx::BodiesEnd, " Ende         "_cpv},
    // The window's title beside the pace (blanks at the end are not shown)
    {Tx::LanguageName, "Deutsch"_cpv},
    {Tx::WindowPace, "Tempo"_cpv},
    {Tx::WindowStepsPerSecond, "Schritte/s"_cpv},
    {Tx::WindowUnlimited, "unbegrenzt"_cpv},
    {Tx::WindowRecording, " - Aufnahme läuft (F8)"_cpv},
    {Tx::WindowRunData, " - Bahndaten (F9)"_cpv},
    {Tx::WindowTone, " - Ton (F4)"_cpv},
    {Tx::WindowPause, " - Pause"_cpv},
    {Tx::WindowPauseGoOn, " (Leertaste: weiter)"_cpv},
    {Tx::LinkEmpty, "Der Link enthält keine Sitzung."_cpv},
    {Tx::LinkForeign, "Dieser Link stammt nicht von Umlaufkurven."_cpv},
    {Tx::LinkDamaged, "Der Link ist beschädigt."_cpv},
    {Tx::LinkNewer, "Dieser Link stammt aus einer neueren Fassung von Umlaufkurven."_cpv},
    {Tx::LinkTooLarge, "Die Sitzung im Link ist größer als 16 MB."_cpv},
    {Tx::LinkInvalid, "Der Link enthält keine gültige Sitzung ({1})."_cpv},
    {Tx::LinkStartsWithout, "Link: {1} Das Programm startet ohne ihn."_cpv},
    {Tx::FileLessonFailed, "Die Lektion {1} lässt sich nicht schreiben: {2}"_cpv},
    {Tx::FileRunDataFailed,
     "Die Bahndaten {1} lassen sich nicht schreiben: {2}. Sie enden hier, das Programm läuft weiter."_cpv},
    // Announcements (blanks at the end are not said; {NAME} is filled in)
    {Tx::SayDecimal, ","_cpv},
    {Tx::SayEntry, "{entry}, {i} von {n}"_cpv},
    {Tx::SayPrompt, "{prompt} {field} {unit}"_cpv},
    {Tx::SayRun, "Lauf beginnt bei t = {t} Jahren"_cpv},
    {Tx::SayPerihelion, "Perihel bei t = {t} Jahren: r = {r} AE, v = {v} km/s "_cpv},
    {Tx::SayAphelion, "Aphel bei t = {t} Jahren: r = {r} AE, v = {v} km/s "_cpv},
    {Tx::SayTurn, "Umlauf {n} vollendet bei t = {t} Jahren, Dauer {took} Jahre"_cpv},
    {Tx::SayClosest, "Größte Annäherung an {mass} bei t = {t} Jahren: {d} AE"_cpv},
    {Tx::SayCompanion, "den Begleitstern  "_cpv},
    {Tx::SayJupiter, "Jupiter"_cpv},
    {Tx::SayStopUser, "Angehalten bei t = {t} Jahren"_cpv},
    {Tx::SayStopLimit, "Lauf endet an der äußeren Grenze"_cpv},
    {Tx::SayNow, "{topic}. t = {t} Jahre, r = {r} AE, v = {v} km/s. {elements}"_cpv},
    {Tx::SayBound,
     "Ellipse mit a = {a} AE, e = {e}, Umlaufzeit {T} Jahre, Perihel {q} AE, Aphel {Q} AE   "_cpv},
    {Tx::SayUnbound, "Nicht gebunden: e = {e}, Perihel {q} AE"_cpv},
    {Tx::SaySpeechOn, "Sprachausgabe an"_cpv},
    {Tx::SaySpeechOff, "Sprachausgabe aus"_cpv},
    // The window's pause panel: how to go on (blanks at the end are not shown)
    {Tx::PanelGoOn, "Weiter mit Leertaste oder Enter"_cpv},
};

constexpr std::string_view kPageAllgemein[] = {
    " Allgemeine Erklärung"_cpv,
    " Das Programm berechnet die Bahnen von Raumflugkörpern im Planetensystem"_cpv,
    " iterativ, also Schritt für Schritt, und zeichnet sie während der Rechnung."_cpv,
    " Es ist für den Unterricht in Himmelsmechanik gemacht und kein zeit- und"_cpv,
    " ortsgenaues Planetarium, arbeitet aber weitgehend mit realen Daten"_cpv,
    " (Bahnelemente und Positionen der Planeten von 1950)."_cpv,
    " Die Massen der Planeten werden vernachlässigt; nur in besonderen Themen"_cpv,
    " werden sie zugeschaltet, um Effekte des Dreikörperproblems zu studieren."_cpv,
    " Das modifizierte Nyström-Verfahren erlaubt Bahnen bis zu einigen Parsec"_cpv,
    " Sonnenabstand und Umlaufzeiten bis zu 10 Millionen Jahren."_cpv,
    " "_cpv,
    " Zu Beginn jedes Beispiels stehen Anregungen für den Unterricht"_cpv,
    " (Menü Hilfe, Aktuelles Thema)."_cpv,
    " In Leistungskursen sollte zuerst eine einfache Iteration besprochen"_cpv,
    " werden (Menü Hilfe, Rechentechnik), bevor mit dem Programm gearbeitet"_cpv,
    " wird."_cpv,
};

constexpr std::string_view kPageErdbahn[] = {
    " 3-dimensionale Erdbahn (Kepler I)"_cpv,
    " Die Planetenbahnen werden dreidimensional berechnet und dargestellt."_cpv,
    " Die Vorbelegung zeichnet die Erdbahn im Schrägbild; die Bahnen der inneren"_cpv,
    " Planeten lassen sich darüberlegen (Menü Simulation, Bahnen einzeln)."_cpv,
    " Die schwache Elliptizität der Erdbahn zeigt sich erst in den Zahlenwerten:"_cpv,
    " Sonnenabstand und Geschwindigkeit ändern sich im Lauf des Jahres kaum."_cpv,
    " Nach einem Neustart liefert die feste Schrittweite Bahnpunkte in gleichen"_cpv,
    " Zeitabständen: in Sonnennähe liegen sie weiter auseinander."_cpv,
    " Die Anzeigen von Energie und Drehimpuls (Menü Darstellung, Ausgabearten)"_cpv,
    " und leicht veränderte Startdaten (Menü Parameter) setzen die Diskussion"_cpv,
    " fort: Ellipsenbahnen mit der Sonne in einem Brennpunkt."_cpv,
    " "_cpv,
    " Hinweise:"_cpv,
    " - Wird die Zeichnung unübersichtlich, mit Neustart CLS neu beginnen."_cpv,
    " - Ein Wechsel der Ausgabearten läßt die Zeichnung stehen."_cpv,
    " "_cpv,
};

// The title is not the name in the topic list, which reads Erhaltungssätze, so the two are changed
// separately. The constant c is distance times the speed across it, in AE km/s as on the readout
// panel: 30 km/s at 1 AE and 15 km/s at 2 AE both give 30. Start data with a z or vz other than
// zero make run_orbit choose ITERATION instead of ITERATION2DIM, which is what trying ellipses in
// three dimensions amounts to. The bound of 0.1 % is quoted on kPageRechentechnik too, and both
// have to agree.
constexpr std::string_view kPageErhaltungssaetze[] = {
    " Drehimpulserhaltung"_cpv,
    " Erhaltung des Drehimpulses (Flächengeschwindigkeit c = konstant):"_cpv,
    " Die Erdbahn wird in der Aufsicht gezeigt. Mit fester Schrittweite"_cpv,
    " entstehen Bahnpunkte in gleichen Zeitabständen."_cpv,
    " Die Anzeige des Drehimpulses zeigt, daß seine Komponenten während des"_cpv,
    " ganzen Umlaufs konstant bleiben; in gleichen Zeiten überstreicht der"_cpv,
    " Fahrstrahl gleiche Flächen."_cpv,
    " Es lohnt sich, beliebige Ellipsen auch dreidimensional auszuprobieren"_cpv,
    " (Menü Parameter, Startdaten mit z- und vz-Komponente)."_cpv,
    " "_cpv,
    " Hinweis:"_cpv,
    " Der Fehler des Verfahrens übersteigt 0.1 % erst nach etwa 100 Umläufen,"_cpv,
    " es sei denn, die Exzentrizität ist extrem groß. Dann sollte die"_cpv,
    " automatische Schrittweite (Menü Einstellen, auto.optimiert) gewählt"_cpv,
    " werden."_cpv,
    " "_cpv,
};

constexpr std::string_view kPageKepler3[] = {
    " Keplerellipse    (Kepler III)"_cpv,
    " Eine typische Keplerellipse im Schrägbild."_cpv,
    " Herleitung des dritten Keplerschen Gesetzes:"_cpv,
    " - Aphel- und Perihelabstand in der Kopfzeile ablesen und daraus die"_cpv,
    "   große Halbachse bestimmen:   a = (r(aphel) + r(perihel))/2"_cpv,
    " - Die Umlaufzeit T beim ersten vollen Umlauf ablesen."_cpv,
    " - Mit mehreren Bahnen wiederholen (Taste N, neue Startdaten) und zeigen,"_cpv,
    "   daß  T*T/a/a/a  für alle Bahnen denselben Wert hat."_cpv,
    " "_cpv,
    " Die Simulation steht hier für die klassische Herleitung aus dem"_cpv,
    " Gravitationsgesetz, die im Unterricht daneben behandelt werden sollte:"_cpv,
    " Gravitationskraft = Zentripetalkraft ergibt für Kreisbahnen"_cpv,
    "   T*T/r/r/r = 4*pi*pi/(G*M),"_cpv,
    " unabhängig von der Masse des Planeten."_cpv,
    " "_cpv,
    " "_cpv,
};

// Thirteen lines of text under the title; lines 14 and 15 stay blank.
constexpr std::string_view kPageKepler2[] = {
    " Flächensatz      (Kepler II)"_cpv,
    " Eine elliptische Bahn wird mit ihren Fahrstrahlen in der Aufsicht gezeigt."_cpv,
    " Der Flächensatz braucht gleiche Zeitschritte; die automatische"_cpv,
    " Schrittweite (auto.optimiert) darf deshalb nicht gewählt werden."_cpv,
    " Der Fahrstrahl von der Sonne zum Planeten überstreicht in gleichen Zeiten"_cpv,
    " gleiche Flächen: in Sonnennähe sind die Dreiecke kurz und breit, in"_cpv,
    " Sonnenferne lang und schmal."_cpv,
    " Der Flächensatz läßt sich mit verschiedenen Startdaten zeigen; die Anzeige"_cpv,
    " des Drehimpulses bestätigt ihn in Zahlen."_cpv,
    " Im Anschluß sollte die Herleitung an der Tafel folgen:"_cpv,
    "   dA = 1/2 * r * r * dphi,   also   dA/dt = 1/2 * r * v(senkrecht)"_cpv,
    "   = L/(2m) = konstant, weil die Zentralkraft kein Drehmoment ausübt."_cpv,
    " Der Flächensatz ist damit eine Folge der Drehimpulserhaltung."_cpv,
    " Zeichenart Kepler: jeder Bahnpunkt wird mit der Sonne verbunden."_cpv,
};

constexpr std::string_view kPageHalley[] = {
    " Halley-Komet"_cpv,
    " Die Wiederkehr des Halleyschen Kometen im Februar 1986."_cpv,
    " Die Vorbelegung enthält die Bahndaten dieses Periheldurchgangs."_cpv,
    " "_cpv,
    " Im Schrägbild des Planetensystems zeigt die rückläufige (retrograde) Bahn"_cpv,
    " ihre Neigung von -17 Grad gegen die Ekliptik: der Komet umläuft die Sonne"_cpv,
    " entgegen dem Umlaufsinn der Planeten."_cpv,
    " Sein Aphel liegt jenseits der Neptunbahn; er gehört zur Kometenfamilie"_cpv,
    " des Neptun."_cpv,
    " Der wirkliche Komet kehrt etwa alle 76 Jahre wieder; mit diesen Start-"_cpv,
    " daten zeigt die Zeitanzeige eine Umlaufzeit von 67,5 Jahren."_cpv,
    " "_cpv,
    " Ergänzung:"_cpv,
    " Ein Maßstab in Erdnähe (Menü Darstellung, Maßstabseingabe) und die"_cpv,
    " Bahnen der inneren Planeten (Menü Simulation, Bahnen einzeln) machen"_cpv,
    " den Vorbeiflug an Sonne und Erde sichtbar."_cpv,
};

// No title: the page starts with its text.
constexpr std::string_view kPageFluchtStart[] = {
    " Flucht aus dem Sonnensystem:"_cpv,
    " Ein antriebsloser Raumflugkörper startet von der Erdbahn aus auf einer"_cpv,
    " fast parabolischen Bahn. Er verläßt das Schwerefeld der Sonne beinahe"_cpv,
    " und kehrt erst nach vielen Jahren zurück."_cpv,
    " Die Startgeschwindigkeit schrittweise erhöhen: von etwa 41 km/s über"_cpv,
    " 42 km/s bis 42.125 km/s (Menü Parameter, Startdaten)."_cpv,
    " Für Leistungskurse die Energie betrachten: eine gebundene Bahn hat eine"_cpv,
    " negative Gesamtenergie."_cpv,
    " Für Umlaufzeiten von Millionen Jahren ist Thema 7 gedacht."_cpv,
    " Die Fluchtgeschwindigkeit hängt vom Startniveau ab (Abstand r zur Sonne)."_cpv,
    " Energiebilanz zwischen Start und Unendlich (dort Ekin = Epot = 0):"_cpv,
    "      1/2 m v*v  -  G m M / r  =  0"_cpv,
    " Daraus die Fluchtgeschwindigkeit für r = 1 AE:"_cpv,
    "      v = sqrt(2GM/r) = 42.12 km/s"_cpv,
    " "_cpv,
    " "_cpv,
};

constexpr std::string_view kPageAeusseresSystem[] = {
    " Äußeres Sonnensystem   Schrägbild"_cpv,
    " Das Planetensystem wird maßstabsgerecht im Schrägbild dargestellt."_cpv,
    " Nachdem die Bahnen der Planeten analytisch gezeichnet sind (Menü"_cpv,
    " Simulation, Planetensystem), wird eine Keplerellipse iterativ berechnet."_cpv,
    " "_cpv,
    " Die Darstellung macht die Begriffe inneres und äußeres Sonnensystem"_cpv,
    " anschaulich: Merkur, Venus, Erde und Mars drängen sich dicht um die"_cpv,
    " Sonne, die Bahnen von Jupiter, Saturn, Uranus, Neptun und Pluto"_cpv,
    " liegen weit auseinander."_cpv,
    " "_cpv,
    " Anregungen:"_cpv,
    " - Die Abstände der Planeten mit der Tabelle der Planetendaten"_cpv,
    "   vergleichen (Menü Hilfe)."_cpv,
    " - Die geneigte Bahn des Pluto (17 Grad) im Schrägbild aufsuchen."_cpv,
    " - Die Umlaufzeit der iterierten Bahn mit Kepler III nachrechnen."_cpv,
    " "_cpv,
};

// The masses read as one solar mass for the main star and half of one for the companion, 5.2 AE
// apart. Holding both still with the origin in the main star is a simplification: free stars would
// circle their centre of mass, 5.2 * 0.5 / 1.5 = 1.73 AE from the main star. On the line between
// them the two pulls balance about 3.05 AE from the main star, the region where a figure of eight
// passes from one star to the other. Begleitstern is also the word of the spoken closest approach,
// Tx::SayCompanion, so both should keep the same term.
constexpr std::string_view kPageDoppelstern[] = {
    " Bahn im Feld eines Doppelsterns"_cpv,
    " Mit der Vorbelegung läuft ein Planet auf einer Achterbahn durch das"_cpv,
    " System eines Doppelsterns."_cpv,
    " Die beiden Sterne haben eine und eine halbe Sonnenmasse und stehen im"_cpv,
    " Abstand der Jupiterbahn voneinander."_cpv,
    " Der Ursprung bleibt im Hauptstern; die Dreikörperbahnen werden im"_cpv,
    " festgehaltenen Doppelsternsystem berechnet."_cpv,
    " "_cpv,
    " Untersucht werden können:"_cpv,
    " - Achterbahnen und ihre Stabilität,"_cpv,
    " - verzerrte Ellipsen um einen der beiden Sterne,"_cpv,
    " - die Flucht aus dem System und ein Swing by am Begleitstern."_cpv,
    " "_cpv,
    " Hinweis:"_cpv,
    " Das Dreikörperproblem wird hier nur näherungsweise gelöst."_cpv,
    " "_cpv,
};

// The loops come from subtracting the Earth's motion from the planet's, not from another force
// law. When Mars stands opposite the Sun, it moves at about 24 km/s beside an Earth moving at 30
// in the same direction, so seen from here it runs backwards at 6; on the far side of the Sun the
// speeds add up to 54. The warning about the time step has the same cause: the Earth advances
// nearly one degree a day, so a step of 30 days leaves about 12 corners for each of its circles,
// while 5 days give 73 and look smooth. Zeitschritt is the label of Tx::InputTimeStep.
constexpr std::string_view kPageGeozentrisch[] = {
    " Geozentrische Umlaufkurven"_cpv,
    " Die Planetenbahnen werden wie bisher berechnet, aber mit dem Ursprung"_cpv,
    " in der Erde gezeichnet; die Erde läuft dabei auf einem Kreis um die Sonne."_cpv,
    " Aus den einfachen Ellipsen werden so Epizykel: von der Erde aus gesehen"_cpv,
    " laufen die Planeten zeitweise rückwärts (Schleifenbewegung)."_cpv,
    " "_cpv,
    " Die Darstellung unterstützt die historische Diskussion der Epizykel des"_cpv,
    " Ptolemäus und den Übergang zum heliozentrischen Weltbild."_cpv,
    " "_cpv,
    " Hinweis:"_cpv,
    " Der Zeitschritt muß klein genug für die Bewegung der Erde gewählt werden"_cpv,
    " (Menü Parameter, Zeitschritt), sonst entstehen Polygone statt glatter"_cpv,
    " Kurven."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

constexpr std::string_view kPageSonnenschuss[] = {
    " Schuß an die Sonne"_cpv,
    " Ein Raumflugkörper wird aus der Erdbahn heraus abgebremst und fällt auf"_cpv,
    " einer langgestreckten Ellipse bis dicht an die Sonne."_cpv,
    " Zuerst sollte die Erdbahn analytisch gezeichnet werden (Menü Simulation,"_cpv,
    " Bahnen einzeln)."_cpv,
    " "_cpv,
    " Die pro kg benötigte Energie ist von derselben Größenordnung wie für"_cpv,
    " die Flucht aus dem Sonnensystem: um die Sonne zu treffen, muß fast die"_cpv,
    " ganze Bahngeschwindigkeit der Erde von rund 30 km/s abgebaut werden."_cpv,
    " "_cpv,
    " Damit erledigt sich jede Idee, Atommüll in die Sonne zu schießen."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// The gap inside the title is that of the topic list, so the heading looks like the entry chosen
// there. kPageSwingByBewegt cites this topic by the words Swing by Jupiter, twice, so a new name
// has to be carried over to it. The narrow choice of start data can be put in numbers: a start
// along the Earth's orbit needs about 38.6 km/s to reach 5.2 AE at all, and from 42.12 km/s on the
// body is no longer bound to the Sun. Only about 3.5 km/s lie between, and within them Jupiter
// itself still has to be met.
constexpr std::string_view kPageSwingBy[] = {
    " Swing by Jupiter            (2-dim)"_cpv,
    " Ein Raumflugkörper startet von der Erdbahn aus und fliegt dicht an Jupiter"_cpv,
    " vorbei. Dabei gewinnt er Energie und wird abgelenkt (Swing by)."_cpv,
    " "_cpv,
    " Motivation: die Voyager-Sonden, die auf diese Weise von Planet zu Planet"_cpv,
    " weitergeschleudert wurden."_cpv,
    " "_cpv,
    " Die Anzeige der Energie zeigt den Gewinn beim Vorbeiflug."_cpv,
    " "_cpv,
    " Hinweis:"_cpv,
    " Die Parameter lassen wenig Spielraum, da mit realen Daten gerechnet wird"_cpv,
    " und Jupiter schwer zu treffen ist."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// Line 5 is the force law.
constexpr std::string_view kPagePeriheldrehung[] = {
    " Relativist. Periheldrehung  (2-dim)"_cpv,
    " Eine Keplerellipse wird in relativistischer Näherung berechnet."_cpv,
    " Als Kraftgesetz dient die Schwarzschild-Näherung: zur Newtonschen"_cpv,
    " Anziehung kommt ein Zusatzglied mit 1/r/r/r hinzu:"_cpv,
    " "_cpv,
    " F =  G m M /r/r   + epsilon /r/r/r"_cpv,
    " "_cpv,
    " Die Ellipse schließt sich nicht mehr; ihr Perihel dreht sich bei jedem"_cpv,
    " Umlauf ein Stück weiter (Rosettenbahn)."_cpv,
    " Der Effekt wächst in Sonnennähe und mit der Exzentrizität der Bahn."_cpv,
    " Das Zusatzglied ist hier stark vergrößert, damit die Drehung schon nach"_cpv,
    " wenigen Umläufen sichtbar wird; die Rechnung ist etwas langsam."_cpv,
    " "_cpv,
    " Realer Wert für den Merkur: etwa 43 Bogensekunden im Jahrhundert."_cpv,
    " "_cpv,
    " "_cpv,
};

// The title is one word longer than the entry in the topic list, so it is not a plain copy of it.
// The transfer ellipse follows from its two ends: with Mars at 1.52 AE the half axis is (1 + 1.52)
// / 2 = 1.26 AE, the full period about 1.42 years and the way out half of that, some 259 days. The
// start needs about 32.7 km/s, 2.9 more than the Earth already has. When entering a thrust under
// Raketenschub, the reader gives the new velocity and not the increase, as the dialog's title
// Tx::RocketTitle says.
constexpr std::string_view kPageHohmann[] = {
    " Hohmann-Raumflugbahnen  energetisch betrachtet."_cpv,
    " Ein Raumflugkörper startet von der Erdbahn aus auf einer Hohmann-Bahn:"_cpv,
    " einer Ellipse, die die Erdbahn im Perihel und die Marsbahn im Aphel"_cpv,
    " berührt. Ohne weiteren Antrieb kehrt er danach zur Erdbahn zurück."_cpv,
    " "_cpv,
    " Hohmann-Bahnen sind die energetisch günstigsten Bahnen zu den"_cpv,
    " Nachbarplaneten: beim Start und am Ziel genügt je ein Schub."_cpv,
    " "_cpv,
    " Hinweis:"_cpv,
    " Die Schwerkraft der Planeten wird vernachlässigt. Für eine Landung sind"_cpv,
    " weitere Korrekturen durch Raketentriebwerke nötig (Menü Parameter,"_cpv,
    " Raketenschub)."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

constexpr std::string_view kPagePlanetoiden[] = {
    " Planetoidengürtel"_cpv,
    " Das innere Planetensystem wird maßstabsgerecht im Schrägbild gezeigt."_cpv,
    " Nachdem die Bahnen mehrerer Kleinkörper analytisch gezeichnet sind"_cpv,
    " (Menü Simulation, Umlaufkurven), kann eine Bahn iterativ berechnet"_cpv,
    " werden."_cpv,
    " "_cpv,
    " Themen: Kleinkörper zwischen Mars und Jupiter und in Erdnähe, ihre"_cpv,
    " Exzentrizitäten und Bahnneigungen (Menü Hilfe, Kometendaten)."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

constexpr std::string_view kPageKometJupiter[] = {
    " Komet in Jupitergravitation"_cpv,
    " Ein Komet gerät in die Einflußsphäre des Jupiter. Er wird auf eine"_cpv,
    " elliptische Bahn gezwungen und stürzt schließlich in die Sonne."_cpv,
    " "_cpv,
    " Themen: Kleinkörper im Sonnensystem, ihr Einfang durch große Planeten"_cpv,
    " und Einschläge auf Jupiter."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// The order of the formulas is part of the method: the velocity is advanced first, and the place
// then uses the new velocity. With G M = 1, x = 1, y = 0, vx = 0, vy = 1 and dt = 0.1 the step
// gives ax = -1, vx = -0.1, x = 0.99 and y = 0.1; with the two lines exchanged x would stay 1.
// Dividing x by r three times gives the pull G M/r/r times the share x/r of its direction. The
// names in brackets are the labels Tx::StepAuto and Tx::StepFixedExact. All sixteen lines carry
// text, so an addition needs a cut.
constexpr std::string_view kPageRechentechnik[] = {
    " Iterationsprinzip (stark vereinfacht dargestellt):"_cpv,
    " Kraftgesetz  F = G m M/r/r,   Beschleunigung  a = F/m = G M/r/r"_cpv,
    " Ein Iterationsschritt (Euler-Verfahren), komponentenweise geschrieben:"_cpv,
    "   r  = sqrt(x*x + y*y + z*z)       v  = sqrt(vx*vx + vy*vy + vz*vz)"_cpv,
    "   ax = -G M x/r/r/r     ay = -G M y/r/r/r     az = -G M z/r/r/r"_cpv,
    "   vx = vx + ax*dt       vy = vy + ay*dt       vz = vz + az*dt"_cpv,
    "   x  = x + vx*dt        y  = y + vy*dt        z  = z + vz*dt"_cpv,
    "   t  = t + dt"_cpv,
    " Die Genauigkeit ist auf höchstens 0.1 % Abweichung eingestellt, ein"_cpv,
    " Kompromiß zwischen Genauigkeit und Rechengeschwindigkeit."_cpv,
    " Das Programm rechnet mit einem modifizierten Nyström-Verfahren in"_cpv,
    " zwei Varianten:"_cpv,
    " a) automatischer Zeitschritt: die größten Schritte, die die"_cpv,
    "    Genauigkeitsschranke einhalten (auto.optimiert);"_cpv,
    " b) fester Zeitschritt: in einem Intervall dt so viele Iterationen,"_cpv,
    "    wie die Genauigkeit erfordert (fest genau)."_cpv,
};

// No title: the page starts with its text.
constexpr std::string_view kPageInformation[] = {
    " Umlaufkurven - Bahnen im Sonnensystem, iterativ berechnet"_cpv,
    " "_cpv,
    " Zur Geschichte:"_cpv,
    " Die erste Fassung rechnete nur zweidimensional, die zweite brachte"_cpv,
    " dreidimensionale Bahnen und das Schrägbild; diese VGA-Fassung kam"_cpv,
    " mit Mausbedienung, Energiediagrammen und dem Titelbild hinzu."_cpv,
    " "_cpv,
    " Begleitmaterial für den Unterricht (Arbeitsblätter, Aufgaben und"_cpv,
    " Lösungen) ist beim Umlaufkurven-Team erhältlich."_cpv,
    " "_cpv,
    " Das Programm darf für Unterrichtszwecke frei kopiert und"_cpv,
    " weitergegeben werden."_cpv,
    " "_cpv,
    " Programm und Texte:  das Umlaufkurven-Team"_cpv,
    " Anschrift:           Umlaufkurven-Team, Postfach 1, 00000 Musterstadt"_cpv,
    " "_cpv,
};

constexpr std::string_view kPageSwingByBewegt[] = {
    " Swing by am bewegten Jupiter (2-dim)"_cpv,
    " Wie beim Thema  Swing by Jupiter  startet ein Raumflugkörper von der"_cpv,
    " Erdbahn aus. Hier aber läuft Jupiter auf seiner Kreisbahn um die Sonne"_cpv,
    " (5,2 AE, ein Umlauf in 11,9 Jahren nach dem dritten Keplerschen Gesetz)."_cpv,
    " Er steht zu Beginn so, daß er den Raumflugkörper dort trifft, wo dieser"_cpv,
    " nach 2,3 Jahren seine Bahn kreuzt; der Punkt zeigt, wo er gerade ist."_cpv,
    " "_cpv,
    " Der Raumflugkörper fliegt dicht hinter Jupiter vorbei und wird von ihm"_cpv,
    " mitgezogen. Die Energieanzeige (bezogen auf die Sonne) steigt dabei und"_cpv,
    " bleibt danach höher: die neue Bahn reicht viel weiter hinaus."_cpv,
    " "_cpv,
    " Steht Jupiter still (Thema  Swing by Jupiter), ist die Energie nach dem"_cpv,
    " Vorbeiflug wieder dieselbe: gewinnen kann der Raumflugkörper nur, weil"_cpv,
    " sich der Planet bewegt."_cpv,
    " "_cpv,
    " "_cpv,
};

// The pages with their widths.
constexpr PageRow kPages[] = {
    {Page::Allgemein, 78, kPageAllgemein},
    {Page::Erdbahn, 78, kPageErdbahn},
    {Page::Erhaltungssaetze, 77, kPageErhaltungssaetze},
    {Page::Kepler3, 77, kPageKepler3},
    {Page::Kepler2, 77, kPageKepler2},
    {Page::Halley, 78, kPageHalley},
    {Page::FluchtStart, 78, kPageFluchtStart},
    {Page::AeusseresSystem, 76, kPageAeusseresSystem},
    {Page::Doppelstern, 78, kPageDoppelstern},
    {Page::Geozentrisch, 78, kPageGeozentrisch},
    {Page::Sonnenschuss, 77, kPageSonnenschuss},
    {Page::SwingBy, 78, kPageSwingBy},
    {Page::Periheldrehung, 78, kPagePeriheldrehung},
    {Page::Hohmann, 77, kPageHohmann},
    {Page::Planetoiden, 75, kPagePlanetoiden},
    {Page::KometJupiter, 75, kPageKometJupiter},
    {Page::SwingByBewegt, 78, kPageSwingByBewegt},
    {Page::Rechentechnik, 75, kPageRechentechnik},
    {Page::Information, 70, kPageInformation},
};

// The key cap of the title and the intro: light grey with a white bevel above and left, a dark
// grey one below and right, and "Taste" in black letters; the four corner pixels are black.
constexpr std::string_view kKeyCap[] = {
    ".ffffffffffffffffffffffffffffffffffffffffffffffffffffffff.",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff88",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777000007777777777777777707777777777777777777788",
    "ff77777777777770777777777777777777707777777777777777777788",
    "ff77777777777770777770007777000077000077700077777777777788",
    "ff77777777777770777777770770777777707777077707777777777788",
    "ff77777777777770777770000777000777707777000007777777777788",
    "ff77777777777770777707770777777077707777077777777777777788",
    "ff77777777777770777770000770000777770077700077777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "ff77777777777777777777777777777777777777777777777777777788",
    "f888888888888888888888888888888888888888888888888888888888",
    ".88888888888888888888888888888888888888888888888888888888.",
};

// The page's texts (web/page_texts.js), UTF-8, by their names in texts/page_text_id.h.
constexpr PageTextRow kPageTexts[] = {
    {"title", "Umlaufkurven"},
    {"buttons.Esc", "Esc"},
    {"buttons.Enter", "Enter"},
    {"buttons.Tempo -", "Tempo -"},
    {"buttons.Tempo +", "Tempo +"},
    {"buttons.Vollbild", "Vollbild"},
    {"buttons.Bild", "Bild"},
    {"buttons.Entf", "Entf"},
    {"buttons.OK", "OK"},
    {"buttons.Aufnahme", "Aufnahme"},
    {"buttons.Bahndaten", "Bahndaten"},
    {"buttons.Link", "Link"},
    {"buttons.Weiter", "Weiter"},
    {"buttons.Ton", "Ton"},
    {"buttons.Vorlesen", "Vorlesen"},
    {"buttons.Arbeitsblatt", "Arbeitsblatt"},
    // The strip's buttons' tips, by the same names.
    {"tips.Ton",
     "Die Bahn hören: ein Ton, der mit der Geschwindigkeit steigt, und ein Klick im Perihel und "
     "Aphel (F4)"},
    {"tips.Vorlesen", "Die Lage jetzt ansagen: Thema, Zeit, r, v und die Bahnelemente (F7)"},
    {"stripLabel", "Tasten"},
    {"keypadLabel", "Zahlentasten"},
    {"paceSteps", "Tempo {1} Schritte/s"},
    {"paceUnlimited", "Tempo unbegrenzt"},
    {"sharp", "Scharf"},
    {"sharpTitle", "Ganzzahlig vergrößern: jedes Bildpixel gleich groß"},
    {"helpButton", "?"},
    {"helpTitle", "Hilfe zur Seite"},
    {"close", "Schließen"},
    {"ended", "Programm beendet"},
    {"endedStatus", "Programm beendet (Status {1})"},
    {"restart", "Neu starten"},
    {"recordTitle", "Lektion aufnehmen (F8)"},
    {"runDataTitle", "Bahndaten schreiben (F9)"},
    {"linkTitle", "Link zu dieser Sitzung"},
    {"continueTitle", "Weiter nach der Pause (Leertaste)"},
    {"worksheetTitle", "Das Arbeitsblatt der gewählten Lektion zum Ausdrucken, mit den Lösungen"},
    {"noWorksheet", "Zu dieser Lektion gibt es kein Arbeitsblatt."},
    {"lessons", "Lektionen"},
    {"lessonTitles.kepler1", "Kepler I: Ellipsenbahnen"},
    {"lessonTitles.kepler2", "Kepler II: Flächensatz"},
    {"lessonTitles.kepler3", "Kepler III: Umlaufzeiten"},
    {"lessonTitles.flucht", "Flucht aus dem Sonnensystem"},
    {"lessonTitles.raketenschub", "Raketenschub auf eine neue Bahn"},
    {"lessonTitles.doppelstern", "Doppelstern"},
    {"lessonTitles.periheldrehung", "Periheldrehung"},
    {"lessonTitles.komet-jupiter", "Komet nahe Jupiter"},
    {"lessonTitles.erhaltung", "Erhaltungssätze"},
    {"lessonTitles.geozentrisch", "Geozentrische Schleifen"},
    {"lessonTitles.sonnenschuss", "Schuß an die Sonne"},
    {"lessonTitles.hohmann", "Hohmann-Bahn"},
    {"lessonTitles.swingby", "Swing by am bewegten Jupiter"},
    {"recording", "Aufnahme läuft"},
    {"writingRunData", "Bahndaten werden geschrieben"},
    {"pause", "Pause"},
    {"link", "Link"},
    {"licence", "Umlaufkurven © 2026 The Umlaufkurven authors · MIT-Lizenz"},
    {"script", "Skript {1}: {2}"},
    // The screen as text for screen readers (screen_text.js).
    {"screenName", "Bildschirm von Umlaufkurven"},
    {"spokenLabel", "Bildschirm als Text"},
    {"menuBar", "Menüleiste"},
    {"choice", "Auswahl"},
    {"dialog", "Eingabe"},
    {"helpPage", "Hilfeseite"},
    {"readout", "Anzeige"},
    {"language", "Sprache"},
    {"arrowNames.ArrowLeft", "Pfeil links"},
    {"arrowNames.ArrowUp", "Pfeil hoch"},
    {"arrowNames.ArrowDown", "Pfeil runter"},
    {"arrowNames.ArrowRight", "Pfeil rechts"},
    {"leave", "Aufnahme oder Bahndaten laufen noch. Seite wirklich verlassen?"},
    {"editionSingle", "Einzeldatei umlaufkurven.html, Version {1}"},
    {"editionWeb", "Web-Ausgabe, Version {1}"},
    {"served",
     "<h1>Umlaufkurven muss von einem Webserver kommen</h1>"
     "<p>Diese Seite wurde als Datei geöffnet. Aus einer Datei lädt der Browser das Programm "
     "nicht.</p>"
     "<p>Im Ordner des Projekts:</p><pre>make serve</pre>"
     "<p>und dann im Browser <b>http://127.0.0.1:8000/</b> öffnen.</p>"
     "<p>Oder im Ordner dieser Seite einen beliebigen Webserver starten, zum Beispiel</p>"
     "<pre>python3 -m http.server 8000</pre><p>und dieselbe Adresse öffnen.</p>"},
    {"help",
     "<h2>Umlaufkurven</h2>"
     "<p>Ein Lernprogramm zur Himmelsmechanik: Es verfolgt einen Körper (Planet, Komet, Raumsonde) "
     "im Schwerefeld der Sonne und zeichnet seine Bahn, während es rechnet. In der Menüleiste oben "
     "wählen Sie eines von 17 Modellen, starten die Simulation und stellen Anfangsdaten, "
     "Zeitschritt "
     "und Darstellung ein.</p>"
     "<h3>Tastatur</h3><p>Pfeiltasten wählen, <b>Enter</b> bestätigt, <b>Esc</b> schließt eine "
     "Liste. "
     "Zahlen werden direkt getippt. <b>F5</b>/<b>F6</b> ändern das Tempo, <b>F11</b> schaltet "
     "Vollbild, <b>F12</b> speichert ein Bild des Schirms, <b>F8</b> nimmt eine Lektion auf, "
     "<b>F9</b> "
     "schreibt Bahndaten.</p>"
     "<h3>Maus</h3><p>Zeigen und klicken. Ein Klick oder eine Taste hält einen laufenden Lauf "
     "an.</p>"
     "<h3>Berührung</h3><p>Tippen ist ein Klick an dieser Stelle. Finger auflegen und ziehen "
     "bewegt "
     "den Zeiger, eine Lupe über dem Finger zeigt, worauf er zeigt; Loslassen klickt dort. Wer "
     "nichts wählen will, zieht den Finger aus dem Bild und lässt dort los. Tippen neben eine "
     "offene "
     "Liste schließt sie ohne Auswahl.</p>"
     "<h3>Tastenleiste</h3><p><b>Esc</b> und <b>Enter</b> wie die Tasten; <b>Tempo -</b> und "
     "<b>Tempo +</b> halbieren und verdoppeln die Schritte pro Sekunde; <b>Vollbild</b> zeigt die "
     "ganze Seite bildschirmfüllend; <b>Bild</b> lädt ein Bild des Schirms herunter; <b>Scharf</b> "
     "vergrößert nur ganzzahlig, so dass alle Pixel gleich groß sind. Während eine Zahl eingegeben "
     "wird, erscheint ein Zahlenfeld: <b>⌫</b> löscht und rückt nach links, <b>Entf</b> löscht an "
     "der Stelle, "
     "<b>OK</b> übernimmt die Zahl. Die Knöpfe {1} wählen die Sprache; die Seite beginnt "
     "dann neu.</p>"
     "<h3>Hören und Vorlesen</h3><p><b>Ton</b> (F4) lässt die Bahn hören, solange sie läuft: "
     "ein Ton, der mit der Geschwindigkeit steigt, und ein Klick im Perihel und Aphel. "
     "<b>Vorlesen</b> (F7) sagt die Lage jetzt an: Thema, Zeit, r, v und die Bahnelemente. Für "
     "Bildschirmleser steht neben dem Bild der Bildschirm als Text: die Menüleiste, eine offene "
     "Liste mit dem hervorgehobenen Eintrag, eine Eingabe, eine Hilfeseite und die Anzeigen; was "
     "das Programm ansagt, kommt als Ansage. Die Tasten gehen immer an das Programm.</p>"
     "<h3>Lektionen</h3><p><b>Aufnahme</b> (F8) nimmt die Sitzung als Lektion auf und lädt sie "
     "beim "
     "Beenden herunter, <b>Bahndaten</b> (F9) ebenso die Bahndaten als CSV-Datei. <b>Link</b> gibt "
     "eine Adresse, die diese Sitzung wiederherstellt. <b>Lektionen</b> startet eine fertige "
     "Lektion; in ihren Pausen geht es mit <b>Weiter</b> (oder Leertaste) weiter. "
     "<b>Arbeitsblatt</b> öffnet ihr Arbeitsblatt zum Ausdrucken, die Lösungen auf der letzten "
     "Seite.</p>"},
};

// Builds the whole catalogue by value from the tables above. Page::Flucht2D is the one page
// without a row in kPages: 19 rows stand against the 20 of kPageCount, and the last one is derived
// here from its sister page. Without that step it would keep the defaults of ExplanationText,
// width 0 and no lines. A change to kPageFluchtStart therefore shows on both escape pages, apart
// from the one line replaced below. A new page needs its value in Page and a row in kPages, where
// the order does not matter, since each row is stored under its own id.
TextCatalogue german() {
  // make_catalogue copies the texts and page lines into strings of the catalogue's own, which is
  // what allows a single line to be changed afterwards; the tables themselves are constant. It
  // does not check for completeness: an id without a row keeps an empty text, and of two rows with
  // the same id the later one wins. The key cap is not copied in this way. The catalogue holds
  // views of the rows of kKeyCap, which stay valid because string literals live as long as the
  // program, and key_cap_rows remains empty.
  TextCatalogue c = make_catalogue("de", kTexts, kPages, kKeyCap);
  // Page 6 without the pointer to topic 7, which this is, and with the note on 2D instead.
  c[Page::Flucht2D] = c[Page::FluchtStart];
  c[Page::Flucht2D].lines[8] =
      " Wegen der Geschwindigkeit wird hier zweidimensional gerechnet und gezeichnet."_cp;
  // Handing the catalogue out by value is sound for its key cap as well: the views point at the
  // literals and not into the catalogue, so they hold wherever the object ends up. That would not
  // be so for a catalogue whose views look at its own key_cap_rows.
  return c;
}

}  // namespace

// Gives out a reference to one shared, constant catalogue that lasts until the program ends, so
// callers may keep the reference and views of its texts without owning anything. The texts are in
// code page 437 and keep their padding blanks; whoever shows them outside the program's own screen
// has to convert them first.
const TextCatalogue& catalogue_de() {
  // A static local is built on the first call and not at program start, so no other object's
  // start-up order matters, and the language costs nothing until it is asked for. The language
  // also guarantees that simultaneous first calls build it once. Later calls return the same
  // object without copying the pages again.
  static const TextCatalogue c = german();
  return c;
}

// These texts bypass the catalogue: the span looks directly at the constant table, so there is
// nothing to build and nothing to free, and it stays valid for the whole run. They are UTF-8 and
// must not be passed through the code page conversion the screen texts use. Places such as {1} are
// handed on unfilled: "Tempo {1} Schritte/s" still needs its number from whoever shows it. The
// entries served and help hold HTML markup, so they are meant to be inserted as markup, while the
// other rows are plain text.
std::span<const PageTextRow> page_texts_de() {
  return kPageTexts;
}
