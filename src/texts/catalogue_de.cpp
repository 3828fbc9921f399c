// The German texts, the program's own; every other catalogue follows their lengths and places.
// The explanation pages' titles repeat the topic names of the model menu.
#include "machine/cp437.h"
#include "texts/catalogue.h"

namespace {

void fill_texts(TextCatalogue& t) {
  // Menu bar
  t[Tx::HeadModel] = " Modell      "_cp;
  t[Tx::HeadSimulation] = " Simulation  "_cp;
  t[Tx::HeadParameter] = " Parameter   "_cp;
  t[Tx::HeadDisplay] = " Darstellung "_cp;
  t[Tx::HeadSettings] = " Einstellen  "_cp;
  t[Tx::HeadHelp] = " Hilfe      "_cp;
  // End question
  t[Tx::EndTitle] = " Beenden          "_cp;
  t[Tx::EndRestart] = " Neustart         "_cp;
  t[Tx::EndQuit] = " Programm beenden "_cp;
  // Simulation menu
  t[Tx::SimTitle] = " Simulation     "_cp;
  t[Tx::SimRestartCls] = " Neustart CLS   "_cp;
  t[Tx::SimContinueCls] = " Weiter   CLS   "_cp;
  t[Tx::SimContinue] = " Weiter         "_cp;
  t[Tx::SimRule] = " -------------- "_cp;
  t[Tx::SimSingleOrbits] = " Bahnen einzeln "_cp;
  t[Tx::SimOrbitCurves] = " Umlaufkurven   "_cp;
  t[Tx::SimPlanetarySystem] = " Planetensystem "_cp;
  // Stop messages of a run
  t[Tx::StopCrash] = " Absturz in die Sonne   "_cp;
  t[Tx::StopLeft] = " Sonnensystem verlassen "_cp;
  // Topic list
  t[Tx::TopicTitle] = " Themenschwerpunkt                   "_cp;
  t[Tx::Topic1] = " 3-dimensionale Erdbahn (Kepler I)   "_cp;
  t[Tx::Topic2] = " Erhaltungssätze                     "_cp;
  t[Tx::Topic3] = " Keplerellipse    (Kepler III)       "_cp;
  t[Tx::Topic4] = " Flächensatz      (Kepler II)        "_cp;
  t[Tx::Topic5] = " Halley-Komet                        "_cp;
  t[Tx::Topic6] = " Flucht aus dem Sonnensystem (Start) "_cp;
  t[Tx::Topic7] = " Flucht aus dem Sonnensystem (2-dim) "_cp;
  t[Tx::Topic8] = " Äußeres Sonnensystem   Schrägbild   "_cp;
  t[Tx::Topic9] = " Bahn im Feld eines Doppelsterns     "_cp;
  t[Tx::Topic10] = " Geozentrische Umlaufkurven          "_cp;
  t[Tx::Topic11] = " Schuß an die Sonne                  "_cp;
  t[Tx::Topic12] = " Swing by Jupiter            (2-dim) "_cp;
  t[Tx::Topic13] = " Relativist. Periheldrehung  (2-dim) "_cp;
  t[Tx::Topic14] = " Hohmann-Raumflugbahnen  energetisch "_cp;
  t[Tx::Topic15] = " Planetoidengürtel                   "_cp;
  t[Tx::Topic16] = " Komet in Jupitergravitation (2-dim) "_cp;
  t[Tx::TopicRule] = " ----------------------------------- "_cp;
  t[Tx::TopicQuit] = " Programm beenden                    "_cp;
  // Drawing kinds
  t[Tx::KindTitle] = " Zeichenart "_cp;
  t[Tx::KindPoints] = " Punkte     "_cp;
  t[Tx::KindLines] = " Linien     "_cp;
  t[Tx::KindKepler] = " Kepler     "_cp;
  t[Tx::KindThickPoints] = " Dickpunkte "_cp;
  t[Tx::KindPointLine] = " Punktlinie "_cp;
  // Step kinds
  t[Tx::StepTitle] = " Schrittart     "_cp;
  t[Tx::StepFixedExact] = " fest genau     "_cp;
  t[Tx::StepAuto] = " auto.optimiert "_cp;
  t[Tx::StepFixedFree] = " fest frei      "_cp;
  // Views
  t[Tx::ViewTitle] = " Sichtweise    "_cp;
  t[Tx::ViewSide] = " Seitenansicht "_cp;
  t[Tx::ViewTop] = " Aufsicht      "_cp;
  t[Tx::ViewOblique] = " Schrägbild    "_cp;
  t[Tx::ViewRule] = " ------------- "_cp;
  t[Tx::ViewTimeRadius] = " Zeit-Radius   "_cp;
  t[Tx::ViewTimeEnergy] = " Zeit-Energie  "_cp;
  t[Tx::ViewPlaceEnergy] = " Ort -Energie  "_cp;
  // Settings menu
  t[Tx::SettingsTitle] = " Einstellung   "_cp;
  t[Tx::SettingsStepKind] = " Iterationsart "_cp;
  t[Tx::SettingsColours] = " Farbwahl      "_cp;
  // Rocket impulse
  t[Tx::RocketTitle] = " Raketenschub (neues v) "_cp;
  t[Tx::RocketVx] = " vx=               km/s "_cp;
  t[Tx::RocketVy] = " vy=               km/s "_cp;
  t[Tx::RocketVz] = " vz=               km/s "_cp;
  // Time step
  t[Tx::TimeStepPrompt] = " dt=         d"_cp;
  // Colours
  t[Tx::ColoursTitle] = " Farben       "_cp;
  t[Tx::ColourIterGraph] = " Iter - Graph "_cp;
  t[Tx::ColourCentralLine] = " Zentrallinie "_cp;
  t[Tx::ColourEpot] = " Farbe Epot   "_cp;
  t[Tx::ColourEkin] = " Farbe Ekin   "_cp;
  t[Tx::ColourEges] = " Farbe Eges   "_cp;
  t[Tx::ColourIterColour] = " Iter - Farbe "_cp;
  t[Tx::Colour1] = " dunkelblau   "_cp;
  t[Tx::Colour2] = " grün         "_cp;
  t[Tx::Colour3] = " blau         "_cp;
  t[Tx::Colour4] = " rot          "_cp;
  t[Tx::Colour5] = " violett      "_cp;
  t[Tx::Colour6] = " braun        "_cp;
  t[Tx::Colour7] = " hellgrau     "_cp;
  t[Tx::Colour8] = " dunkelgrau   "_cp;
  t[Tx::Colour9] = " hellblau     "_cp;
  t[Tx::Colour10] = " hellgrün     "_cp;
  t[Tx::Colour11] = " türkis       "_cp;
  t[Tx::Colour12] = " hellrot      "_cp;
  t[Tx::Colour13] = " hellviolett  "_cp;
  t[Tx::Colour14] = " gelb         "_cp;
  t[Tx::Colour15] = " weiß         "_cp;
  // Scales
  t[Tx::ScalesTitle] = " Eingabe der Größe der Darstellung                "_cp;
  t[Tx::ScaleX] = " Masstab x-Richtung   =                        AE "_cp;
  t[Tx::ScaleY] = " Masstab y-Richtung   =                        AE "_cp;
  t[Tx::ScaleZ] = " Masstab z-Richtung   =                        AE "_cp;
  t[Tx::ScaleR] = " Masstab r            =                        AE "_cp;
  t[Tx::ScaleEnergy] = " Masstab Energie      =                      MJ/kg"_cp;
  t[Tx::ScaleTime] = " Masstab Zeit         =                        a  "_cp;
  // Display menu
  t[Tx::DisplayTitle] = " Darstellung     "_cp;
  t[Tx::DisplayView] = " Darstellungsart "_cp;
  t[Tx::DisplayScales] = " Maßstabseingabe "_cp;
  t[Tx::DisplayKind] = " Zeichenart      "_cp;
  t[Tx::DisplayReadouts] = " Ausgabearten    "_cp;
  t[Tx::DisplayFixedOrbits] = " Feste Bahnen    "_cp;
  t[Tx::ReadoutsTitle] = " Ausgabearten "_cp;
  t[Tx::ReadoutTime] = " Zeitausgabe   "_cp;
  t[Tx::ReadoutStep] = " Zeitschritt   "_cp;
  t[Tx::ReadoutPlace] = " Ortsausgabe   "_cp;
  t[Tx::ReadoutEnergy] = " Energie       "_cp;
  t[Tx::ReadoutAngular] = " Drehimpuls    "_cp;
  // Start data
  t[Tx::StartTitle] = "   Bahndateneingabe     "_cp;
  t[Tx::StartT] = "t =                a    "_cp;
  t[Tx::StartX] = "x =                AE   "_cp;
  t[Tx::StartY] = "y =                AE   "_cp;
  t[Tx::StartZ] = "z =                AE   "_cp;
  t[Tx::StartVx] = "vx=                km/s "_cp;
  t[Tx::StartVy] = "vy=                km/s "_cp;
  t[Tx::StartVz] = "vz=                km/s "_cp;
  // Parameter menu
  t[Tx::InputTitle] = " Eingabe       "_cp;
  t[Tx::InputStartData] = " Startdaten    "_cp;
  t[Tx::InputCurrentData] = " akt. Daten    "_cp;
  t[Tx::InputTimeStep] = " Zeitschritt   "_cp;
  t[Tx::InputRocket] = " Raketenschub  "_cp;
  // Intro
  t[Tx::IntroBall] = " Unser Planet Erde umkreist einen Gasriesen, unsere Sonne "_cp;
  t[Tx::IntroEarth1] = " Die Erde umläuft in einem Jahr die Sonne (Revolution) und dreht sich "_cp;
  t[Tx::IntroEarth2] = " dabei etwa 365.25 mal um die eigene Achse (Erdrotation). "_cp;
  // Help list
  t[Tx::HelpTitle] = " Hilfen          "_cp;
  t[Tx::HelpTopic] = " Aktuelles Thema "_cp;
  t[Tx::HelpConstants] = " Rechengrößen    "_cp;
  t[Tx::HelpPlanetData] = " Planetendaten   "_cp;
  t[Tx::HelpCometData] = " Kometendaten    "_cp;
  t[Tx::HelpTechnique] = " Rechentechnik   "_cp;
  t[Tx::HelpEnergy] = " Energiegraphik  "_cp;
  t[Tx::HelpGeneral] = " Allgemein       "_cp;
  t[Tx::HelpInformation] = " Information     "_cp;
  // Title screen
  t[Tx::TitleName] = " U M L A U F K U R V E N     "_cp;
  t[Tx::TitleDimensions] = "zwei-  und  dreidimensional"_cp;
  t[Tx::TitleIterative] = "    iterativ berechnet     "_cp;
  t[Tx::TitleDedication] = "Für alle, die den Himmel verstehen wollen"_cp;
  t[Tx::Credit1Left] = "Umlaufkurven: Himmelsmechanik im Unterricht"_cp;
  t[Tx::Credit1Right] = "Programm und Grafik:"_cp;
  t[Tx::Credit2Left] = "Lehrprogramm für Schule"_cp;
  t[Tx::Credit2Right] = "das Umlaufkurven-Team"_cp;
  t[Tx::Credit3Left] = "und Hochschule"_cp;
  t[Tx::Credit3Right] = "VGA-Fassung 1.0"_cp;
  // Data tables
  t[Tx::TableHead1] =
      "             Gr.Halbachse          Periheldaten         Periode   Exz. Neigung"_cp;
  t[Tx::TableHead2] =
      " Körper      a (Mill km) a(AE)     r(AE)     v(km/s)    T (a)     e    i(Grad)"_cp;
  t[Tx::TablePlanets] = " Bahndaten Große Planeten 1950"_cp;
  t[Tx::TableMinorBodies] = " Bahndaten Planetoiden und Kometen 1950"_cp;
  // Constants page
  t[Tx::RefTitle] = " Benutzte Rechengrößen                                        "_cp;
  t[Tx::RefAxis] = " Erdbahnhalbachse    1 AE   = 149.59787  Millionen km         "_cp;
  t[Tx::RefSunMass] = " Sonnenmasse         ms     = 1.994      e 30   kg            "_cp;
  t[Tx::RefJupiterMass] = " Jupitermasse        mj     = 1.901      e 27   kg            "_cp;
  t[Tx::RefGmSun] = " Grav.Konstante*ms          = 1.32712752 e 20   m*m*m/s/s     "_cp;
  t[Tx::RefGmJupiter] = " Grav.Konstante*mj          = 1.267      e 17   m*m*m/s/s     "_cp;
  t[Tx::RefOther] = " Sonstige Daten siehe Bahndatentabelle                        "_cp;
  // Energy diagrams page
  t[Tx::EnergyTitle] = " ENERGIE-DIAGRAMME  (Neu in der VGA Version)                  "_cp;
  t[Tx::EnergyLine2] = " Thema 2 (Erhaltungssätze) öffnet das Ort-Energie-Diagramm"_cp;
  t[Tx::EnergyLine3] = " einer Keplerbewegung: die Gesamtenergie bleibt konstant,"_cp;
  t[Tx::EnergyLine4] = " die potentielle Energie zeigt die Form des Potentials."_cp;
  t[Tx::EnergyLine5] = " Im Menü Darstellung liefert die Darstellungsart außerdem"_cp;
  t[Tx::EnergyLine6] = " Zeit-Radius- und Zeit-Energie-Kurven; über diese lassen"_cp;
  t[Tx::EnergyLine7] = " sich keine festen Bahnen legen."_cp;
  t[Tx::EnergyLine8] = " Auch die übrigen Themen sind unter dem Gesichtspunkt der"_cp;
  t[Tx::EnergyLine9] = " Energie sehenswert; die Maßstäbe sind dann anzupassen"_cp;
  t[Tx::EnergyLine10] = " (Menü Darstellung, Maßstabseingabe)."_cp;
  t[Tx::EnergyLine12] = " Das Thema ist eher für Leistungskurse und Hochschule gedacht."_cp;
  // Readout panel
  t[Tx::PanelTime] = " Zeit          t   "_cp;
  t[Tx::PanelYears] = "               a   "_cp;
  t[Tx::PanelDays] = "               d   "_cp;
  t[Tx::PanelStep] = " Zeitschritt   dt  "_cp;
  t[Tx::PanelHours] = "               h   "_cp;
  t[Tx::PanelDistance] = " Entfernung     r  "_cp;
  t[Tx::PanelAU] = "               AE  "_cp;
  t[Tx::PanelSpeed] = " Geschwindigkeit v "_cp;
  t[Tx::PanelKmS] = "              km/s "_cp;
  t[Tx::PanelEkin] = " E(kin)            "_cp;
  t[Tx::PanelMJkg] = "              MJ/kg"_cp;
  t[Tx::PanelEpot] = " E(pot)            "_cp;
  t[Tx::PanelEges] = " E(ges)            "_cp;
  t[Tx::PanelAreal] = " Flächengeschw.    "_cp;
  t[Tx::PanelCx] = " cx=        AE km/s"_cp;
  t[Tx::PanelCy] = " cy=        AE km/s"_cp;
  t[Tx::PanelCz] = " cz=        AE km/s"_cp;
  t[Tx::PanelC] = " c =        AE km/s"_cp;
  t[Tx::PanelStepKind] = " Rechenart         "_cp;
  // Axis labels
  t[Tx::AxisX] = " x/AE "_cp;
  t[Tx::AxisZ] = "  z/AE  "_cp;
  t[Tx::AxisY] = "  y/AE  "_cp;
  t[Tx::AxisTime] = " t/a  "_cp;
  t[Tx::AxisR] = "  r/AE  "_cp;
  t[Tx::AxisEnergy] = "E/ MJ/kg"_cp;
  t[Tx::AxisRShort] = " r/AE "_cp;
  // Body catalogue
  t[Tx::BodiesTitle] = " Bahnen       "_cp;
  t[Tx::Body1] = " Merkur       "_cp;
  t[Tx::Body2] = " Venus        "_cp;
  t[Tx::Body3] = " Erde         "_cp;
  t[Tx::Body4] = " Mars         "_cp;
  t[Tx::Body5] = " Jupiter      "_cp;
  t[Tx::Body6] = " Saturn       "_cp;
  t[Tx::Body7] = " Uranus       "_cp;
  t[Tx::Body8] = " Neptun       "_cp;
  t[Tx::Body9] = " Pluto        "_cp;
  t[Tx::Body10] = " Komet Encke  "_cp;
  t[Tx::Body11] = " Komet Halley "_cp;
  t[Tx::Body12] = " Ceres        "_cp;
  t[Tx::Body13] = " Eros         "_cp;
  t[Tx::Body14] = " Amor         "_cp;
  t[Tx::Body15] = " Adonis       "_cp;
  t[Tx::Body16] = " Icarus       "_cp;
  t[Tx::Body17] = " Geographos   "_cp;
  t[Tx::Body18] = " Hidalgo      "_cp;
  t[Tx::BodiesEnd] = " Ende         "_cp;
  // The window's title beside the pace (blanks at the end are not shown)
  t[Tx::WindowPace] = "Tempo"_cp;
  t[Tx::WindowStepsPerSecond] = "Schritte/s"_cp;
  t[Tx::WindowUnlimited] = "unbegrenzt"_cp;
  t[Tx::WindowRecording] = " - Aufnahme läuft (F8)"_cp;
  t[Tx::WindowRunData] = " - Bahndaten (F9)"_cp;
  t[Tx::WindowPause] = " - Pause"_cp;
  t[Tx::WindowPauseGoOn] = " (Leertaste: weiter)"_cp;
}

void fill_pages(TextCatalogue& p) {
  p[Page::Allgemein] = {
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

  p[Page::Erdbahn] = {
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

  p[Page::Erhaltungssaetze] = {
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

  p[Page::Kepler3] = {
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

  // Thirteen lines of text under the title; lines 14 and 15 stay blank.
  p[Page::Kepler2] = {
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

  p[Page::Halley] = {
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

  // No title: the page starts with its text.
  p[Page::FluchtStart] = {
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

  // Page 6 without the pointer to topic 7, which this is, and with the note on 2D instead.
  p[Page::Flucht2D] = p[Page::FluchtStart];
  p[Page::Flucht2D].lines[8] =
      " Wegen der Geschwindigkeit wird hier zweidimensional gerechnet und gezeichnet."_cp;

  p[Page::AeusseresSystem] = {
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

  p[Page::Doppelstern] = {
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

  p[Page::Geozentrisch] = {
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

  p[Page::Sonnenschuss] = {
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

  p[Page::SwingBy] = {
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

  // Line 5 is the force law.
  p[Page::Periheldrehung] = {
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

  p[Page::Hohmann] = {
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

  p[Page::Planetoiden] = {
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

  p[Page::KometJupiter] = {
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

  p[Page::Rechentechnik] = {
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
  p[Page::Information] = {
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
}

}  // namespace

const TextCatalogue& catalogue_de() {
  static const TextCatalogue c = [] {
    TextCatalogue c;
    c.code = "de";
    fill_texts(c);
    fill_pages(c);
    // Light grey cap with a white bevel above and left, a dark grey one below and right, and
    // "Taste" in black letters; the four corner pixels are black.
    c.key_cap = {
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
    return c;
  }();
  return c;
}
