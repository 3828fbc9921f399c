// The English texts: classroom English with the physics terms of a textbook, each text as long
// as its German one and in the same place, padded with blanks where it is shorter.
#include "machine/cp437.h"
#include "texts/catalogue.h"

namespace {

void fill_texts(TextCatalogue& t) {
  // Menu bar
  t[Tx::HeadModel] = " Model       "_cp;
  t[Tx::HeadSimulation] = " Simulation  "_cp;
  t[Tx::HeadParameter] = " Parameters  "_cp;
  t[Tx::HeadDisplay] = " Display     "_cp;
  t[Tx::HeadSettings] = " Settings    "_cp;
  t[Tx::HeadHelp] = " Help       "_cp;
  // End question
  t[Tx::EndTitle] = " End              "_cp;
  t[Tx::EndRestart] = " Restart          "_cp;
  t[Tx::EndQuit] = " Quit program     "_cp;
  // Simulation menu
  t[Tx::SimTitle] = " Simulation     "_cp;
  t[Tx::SimRestartCls] = " Restart  CLS   "_cp;
  t[Tx::SimContinueCls] = " Resume   CLS   "_cp;
  t[Tx::SimContinue] = " Resume         "_cp;
  t[Tx::SimRule] = " -------------- "_cp;
  t[Tx::SimSingleOrbits] = " Single orbits  "_cp;
  t[Tx::SimOrbitCurves] = " Orbit curves   "_cp;
  t[Tx::SimPlanetarySystem] = " Solar system   "_cp;
  // Stop messages of a run
  t[Tx::StopCrash] = " Crash into the Sun     "_cp;
  t[Tx::StopLeft] = " Left the solar system  "_cp;
  // Topic list
  t[Tx::TopicTitle] = " Topic                               "_cp;
  t[Tx::Topic1] = " Earth's orbit in 3-D   (Kepler I)   "_cp;
  t[Tx::Topic2] = " Conservation laws                   "_cp;
  t[Tx::Topic3] = " Kepler orbit     (Kepler III)       "_cp;
  t[Tx::Topic4] = " Equal areas      (Kepler II)        "_cp;
  t[Tx::Topic5] = " Halley's comet                      "_cp;
  t[Tx::Topic6] = " Escape from solar system    (start) "_cp;
  t[Tx::Topic7] = " Escape from solar system    (2-dim) "_cp;
  t[Tx::Topic8] = " Outer solar system     oblique view "_cp;
  t[Tx::Topic9] = " Orbit in the field of a double star "_cp;
  t[Tx::Topic10] = " Geocentric orbits                   "_cp;
  t[Tx::Topic11] = " Shot at the Sun                     "_cp;
  t[Tx::Topic12] = " Swing-by Jupiter            (2-dim) "_cp;
  t[Tx::Topic13] = " Perihelion advance (GR)     (2-dim) "_cp;
  t[Tx::Topic14] = " Hohmann transfer orbits  (energy)   "_cp;
  t[Tx::Topic15] = " Asteroid belt                       "_cp;
  t[Tx::Topic16] = " Comet in Jupiter's gravity  (2-dim) "_cp;
  t[Tx::TopicRule] = " ----------------------------------- "_cp;
  t[Tx::TopicQuit] = " Quit program                        "_cp;
  // Drawing kinds
  t[Tx::KindTitle] = " Drawing    "_cp;
  t[Tx::KindPoints] = " Points     "_cp;
  t[Tx::KindLines] = " Lines      "_cp;
  t[Tx::KindKepler] = " Kepler     "_cp;
  t[Tx::KindThickPoints] = " Big points "_cp;
  t[Tx::KindPointLine] = " Point line "_cp;
  // Step kinds
  t[Tx::StepTitle] = " Step kind      "_cp;
  t[Tx::StepFixedExact] = " fixed exact    "_cp;
  t[Tx::StepAuto] = " auto.optimized "_cp;
  t[Tx::StepFixedFree] = " fixed free     "_cp;
  // Views
  t[Tx::ViewTitle] = " View          "_cp;
  t[Tx::ViewSide] = " Side view     "_cp;
  t[Tx::ViewTop] = " Top view      "_cp;
  t[Tx::ViewOblique] = " Oblique view  "_cp;
  t[Tx::ViewRule] = " ------------- "_cp;
  t[Tx::ViewTimeRadius] = " Time-radius   "_cp;
  t[Tx::ViewTimeEnergy] = " Time-energy   "_cp;
  t[Tx::ViewPlaceEnergy] = " Radius-energy "_cp;
  // Settings menu
  t[Tx::SettingsTitle] = " Settings      "_cp;
  t[Tx::SettingsStepKind] = " Step kind     "_cp;
  t[Tx::SettingsColours] = " Colours       "_cp;
  // Rocket impulse
  t[Tx::RocketTitle] = " Rocket boost (new v)   "_cp;
  t[Tx::RocketVx] = " vx=               km/s "_cp;
  t[Tx::RocketVy] = " vy=               km/s "_cp;
  t[Tx::RocketVz] = " vz=               km/s "_cp;
  // Time step
  t[Tx::TimeStepPrompt] = " dt=         d"_cp;
  // Colours
  t[Tx::ColoursTitle] = " Colours      "_cp;
  t[Tx::ColourIterGraph] = " Iter. graph  "_cp;
  t[Tx::ColourCentralLine] = " Central line "_cp;
  t[Tx::ColourEpot] = " Colour Epot  "_cp;
  t[Tx::ColourEkin] = " Colour Ekin  "_cp;
  t[Tx::ColourEges] = " Colour Etot  "_cp;
  t[Tx::ColourIterColour] = " Iter. colour "_cp;
  t[Tx::Colour1] = " dark blue    "_cp;
  t[Tx::Colour2] = " green        "_cp;
  t[Tx::Colour3] = " blue         "_cp;
  t[Tx::Colour4] = " red          "_cp;
  t[Tx::Colour5] = " violet       "_cp;
  t[Tx::Colour6] = " brown        "_cp;
  t[Tx::Colour7] = " light grey   "_cp;
  t[Tx::Colour8] = " dark grey    "_cp;
  t[Tx::Colour9] = " light blue   "_cp;
  t[Tx::Colour10] = " light green  "_cp;
  t[Tx::Colour11] = " turquoise    "_cp;
  t[Tx::Colour12] = " light red    "_cp;
  t[Tx::Colour13] = " light violet "_cp;
  t[Tx::Colour14] = " yellow       "_cp;
  t[Tx::Colour15] = " white        "_cp;
  // Scales
  t[Tx::ScalesTitle] = " Scales of the display                            "_cp;
  t[Tx::ScaleX] = " Scale x direction    =                        AU "_cp;
  t[Tx::ScaleY] = " Scale y direction    =                        AU "_cp;
  t[Tx::ScaleZ] = " Scale z direction    =                        AU "_cp;
  t[Tx::ScaleR] = " Scale r              =                        AU "_cp;
  t[Tx::ScaleEnergy] = " Scale energy         =                      MJ/kg"_cp;
  t[Tx::ScaleTime] = " Scale time           =                        yr "_cp;
  // Display menu
  t[Tx::DisplayTitle] = " Display         "_cp;
  t[Tx::DisplayView] = " View            "_cp;
  t[Tx::DisplayScales] = " Scales          "_cp;
  t[Tx::DisplayKind] = " Drawing kind    "_cp;
  t[Tx::DisplayReadouts] = " Readouts        "_cp;
  t[Tx::DisplayFixedOrbits] = " Fixed orbits    "_cp;
  t[Tx::ReadoutsTitle] = " Readouts     "_cp;
  t[Tx::ReadoutTime] = " Time          "_cp;
  t[Tx::ReadoutStep] = " Time step     "_cp;
  t[Tx::ReadoutPlace] = " Position      "_cp;
  t[Tx::ReadoutEnergy] = " Energy        "_cp;
  t[Tx::ReadoutAngular] = " Ang. momentum "_cp;
  // Start data
  t[Tx::StartTitle] = "   Start data entry     "_cp;
  t[Tx::StartT] = "t =                yr   "_cp;
  t[Tx::StartX] = "x =                AU   "_cp;
  t[Tx::StartY] = "y =                AU   "_cp;
  t[Tx::StartZ] = "z =                AU   "_cp;
  t[Tx::StartVx] = "vx=                km/s "_cp;
  t[Tx::StartVy] = "vy=                km/s "_cp;
  t[Tx::StartVz] = "vz=                km/s "_cp;
  // Parameter menu
  t[Tx::InputTitle] = " Input         "_cp;
  t[Tx::InputStartData] = " Start data    "_cp;
  t[Tx::InputCurrentData] = " Current data  "_cp;
  t[Tx::InputTimeStep] = " Time step     "_cp;
  t[Tx::InputRocket] = " Rocket boost  "_cp;
  // Intro
  t[Tx::IntroBall] = " Our planet Earth circles a giant ball of gas: our Sun    "_cp;
  t[Tx::IntroEarth1] = " The Earth goes round the Sun once a year (revolution) and meanwhile  "_cp;
  t[Tx::IntroEarth2] = " turns about 365.25 times on its own axis (rotation).     "_cp;
  // Help list
  t[Tx::HelpTitle] = " Help            "_cp;
  t[Tx::HelpTopic] = " Current topic   "_cp;
  t[Tx::HelpConstants] = " Constants       "_cp;
  t[Tx::HelpPlanetData] = " Planet data     "_cp;
  t[Tx::HelpCometData] = " Comet data      "_cp;
  t[Tx::HelpTechnique] = " Numerics        "_cp;
  t[Tx::HelpEnergy] = " Energy graphs   "_cp;
  t[Tx::HelpGeneral] = " General         "_cp;
  t[Tx::HelpInformation] = " Information     "_cp;
  // Title screen
  t[Tx::TitleName] = " U M L A U F K U R V E N     "_cp;
  t[Tx::TitleDimensions] = "in two and three dimensions"_cp;
  t[Tx::TitleIterative] = "    computed step by step  "_cp;
  t[Tx::TitleDedication] = "For all who wish to understand the skies "_cp;
  t[Tx::Credit1Left] = "Umlaufkurven: celestial mechanics in class "_cp;
  t[Tx::Credit1Right] = "Program, graphics:  "_cp;
  t[Tx::Credit2Left] = "Teaching aid for school"_cp;
  t[Tx::Credit2Right] = "the Umlaufkurven team"_cp;
  t[Tx::Credit3Left] = "and university"_cp;
  t[Tx::Credit3Right] = "VGA edition 1.0"_cp;
  // Data tables
  t[Tx::TableHead1] =
      "             Semi-major            Perihelion           Period    Ecc. Incl.  "_cp;
  t[Tx::TableHead2] =
      " Body        a (10^6 km) a(AU)     r(AU)     v(km/s)    T(yr)     e    i(deg) "_cp;
  t[Tx::TablePlanets] = " Orbit data major planets 1950"_cp;
  t[Tx::TableMinorBodies] = " Orbit data asteroids and comets 1950  "_cp;
  // Constants page
  t[Tx::RefTitle] = " Constants used                                               "_cp;
  t[Tx::RefAxis] = " Astron. unit        1 AU   = 149.59787  million km           "_cp;
  t[Tx::RefSunMass] = " Solar mass          ms     = 1.994      e 30   kg            "_cp;
  t[Tx::RefJupiterMass] = " Jupiter mass        mj     = 1.901      e 27   kg            "_cp;
  t[Tx::RefGmSun] = " Grav.constant*ms           = 1.32712752 e 20   m*m*m/s/s     "_cp;
  t[Tx::RefGmJupiter] = " Grav.constant*mj           = 1.267      e 17   m*m*m/s/s     "_cp;
  t[Tx::RefOther] = " Other data: see the orbit data tables                        "_cp;
  // Energy diagrams page
  t[Tx::EnergyTitle] = " ENERGY DIAGRAMS  (new in the VGA version)                    "_cp;
  t[Tx::EnergyLine2] = " Topic 2 (Conservation laws) opens the radius-energy      "_cp;
  t[Tx::EnergyLine3] = " diagram of a Kepler motion: the total energy stays      "_cp;
  t[Tx::EnergyLine4] = " constant, the potential energy shows the potential.   "_cp;
  t[Tx::EnergyLine5] = " In the Display menu, the View entry also gives          "_cp;
  t[Tx::EnergyLine6] = " time-radius and time-energy curves; no fixed orbits    "_cp;
  t[Tx::EnergyLine7] = " can be laid over these.        "_cp;
  t[Tx::EnergyLine8] = " The other topics are worth a look from the energy       "_cp;
  t[Tx::EnergyLine9] = " point of view too; adjust the scales then            "_cp;
  t[Tx::EnergyLine10] = " (Display menu, Scales).             "_cp;
  t[Tx::EnergyLine12] = " The topic is meant more for advanced courses and university. "_cp;
  // Readout panel
  t[Tx::PanelTime] = " Time          t   "_cp;
  t[Tx::PanelYears] = "               yr  "_cp;
  t[Tx::PanelDays] = "               d   "_cp;
  t[Tx::PanelStep] = " Time step     dt  "_cp;
  t[Tx::PanelHours] = "               h   "_cp;
  t[Tx::PanelDistance] = " Distance       r  "_cp;
  t[Tx::PanelAU] = "               AU  "_cp;
  t[Tx::PanelSpeed] = " Speed           v "_cp;
  t[Tx::PanelKmS] = "              km/s "_cp;
  t[Tx::PanelEkin] = " E(kin)            "_cp;
  t[Tx::PanelMJkg] = "              MJ/kg"_cp;
  t[Tx::PanelEpot] = " E(pot)            "_cp;
  t[Tx::PanelEges] = " E(tot)            "_cp;
  t[Tx::PanelAreal] = " Areal velocity    "_cp;
  t[Tx::PanelCx] = " cx=        AU km/s"_cp;
  t[Tx::PanelCy] = " cy=        AU km/s"_cp;
  t[Tx::PanelCz] = " cz=        AU km/s"_cp;
  t[Tx::PanelC] = " c =        AU km/s"_cp;
  t[Tx::PanelStepKind] = " Step kind         "_cp;
  // Axis labels
  t[Tx::AxisX] = " x/AU "_cp;
  t[Tx::AxisZ] = "  z/AU  "_cp;
  t[Tx::AxisY] = "  y/AU  "_cp;
  t[Tx::AxisTime] = " t/yr "_cp;
  t[Tx::AxisR] = "  r/AU  "_cp;
  t[Tx::AxisEnergy] = "E/ MJ/kg"_cp;
  t[Tx::AxisRShort] = " r/AU "_cp;
  // Body catalogue
  t[Tx::BodiesTitle] = " Orbits       "_cp;
  t[Tx::Body1] = " Mercury      "_cp;
  t[Tx::Body2] = " Venus        "_cp;
  t[Tx::Body3] = " Earth        "_cp;
  t[Tx::Body4] = " Mars         "_cp;
  t[Tx::Body5] = " Jupiter      "_cp;
  t[Tx::Body6] = " Saturn       "_cp;
  t[Tx::Body7] = " Uranus       "_cp;
  t[Tx::Body8] = " Neptune      "_cp;
  t[Tx::Body9] = " Pluto        "_cp;
  t[Tx::Body10] = " Comet Encke  "_cp;
  t[Tx::Body11] = " Comet Halley "_cp;
  t[Tx::Body12] = " Ceres        "_cp;
  t[Tx::Body13] = " Eros         "_cp;
  t[Tx::Body14] = " Amor         "_cp;
  t[Tx::Body15] = " Adonis       "_cp;
  t[Tx::Body16] = " Icarus       "_cp;
  t[Tx::Body17] = " Geographos   "_cp;
  t[Tx::Body18] = " Hidalgo      "_cp;
  t[Tx::BodiesEnd] = " End          "_cp;
  // The window's title beside the pace (blanks at the end are not shown)
  t[Tx::WindowPace] = "Pace "_cp;
  t[Tx::WindowStepsPerSecond] = "steps/s   "_cp;
  t[Tx::WindowUnlimited] = "unlimited "_cp;
  t[Tx::WindowRecording] = " - recording (F8)     "_cp;
  t[Tx::WindowRunData] = " - run data (F9) "_cp;
  t[Tx::WindowPause] = " - Pause"_cp;
  t[Tx::WindowPauseGoOn] = " (Space: go on)     "_cp;
}

void fill_pages(TextCatalogue& p) {
  p[Page::Allgemein] = {
      78,
      {
          " General introduction"_cp,
          " The program computes the orbits of spacecraft and other bodies in the"_cp,
          " planetary system iteratively, that is step by step, and draws them while"_cp,
          " it computes. It is made for teaching celestial mechanics and is no"_cp,
          " planetarium exact in time and place, but it works largely with real data"_cp,
          " (orbital elements and positions of the planets of 1950). The masses of the"_cp,
          " planets are neglected; only in special topics are they switched on, to"_cp,
          " study effects of the three-body problem. The modified Nyström method"_cp,
          " allows orbits out to several parsecs from the Sun and periods of up to 10"_cp,
          " million years."_cp,
          " "_cp,
          " Each example begins with suggestions for the lesson (Help menu, Current"_cp,
          " topic)."_cp,
          " In advanced courses a simple iteration should be discussed first (Help"_cp,
          " menu, Numerics) before working with the program."_cp,
          " "_cp,
      }};

  p[Page::Erdbahn] = {
      78,
      {
          " Earth's orbit in 3-D   (Kepler I)"_cp,
          " The planetary orbits are computed and drawn in three dimensions. The"_cp,
          " presetting draws the Earth's orbit in the oblique view; the orbits of the"_cp,
          " inner planets can be laid over it (Simulation menu, Single orbits). The"_cp,
          " slight ellipticity of the Earth's orbit only shows in the numbers: the"_cp,
          " distance from the Sun and the speed hardly change in the course of the"_cp,
          " year. After a restart the fixed time step gives orbit points at equal"_cp,
          " intervals of time: near the Sun they lie further apart. The readouts of"_cp,
          " energy and angular momentum (Display menu, Readouts) and slightly changed"_cp,
          " start data (Parameters menu) carry the discussion on: elliptical orbits"_cp,
          " with the Sun at one focus."_cp,
          " "_cp,
          " Notes:"_cp,
          " - If the drawing gets cluttered, begin anew with Restart CLS."_cp,
          " - Changing the readouts leaves the drawing in place."_cp,
          " "_cp,
      }};

  p[Page::Erhaltungssaetze] = {
      77,
      {
          " Conservation of angular momentum"_cp,
          " The angular momentum is conserved (areal velocity c = constant): The"_cp,
          " Earth's orbit is shown in the top view. With a fixed time step the"_cp,
          " orbit points follow at equal intervals of time. The angular momentum"_cp,
          " readout shows that its components stay constant during the whole"_cp,
          " revolution; in equal times the radius vector sweeps out equal areas. It"_cp,
          " is worth trying arbitrary ellipses in three dimensions too (Parameters"_cp,
          " menu, Start data with z and vz components)."_cp,
          " "_cp,
          " Note:"_cp,
          " The error of the method exceeds 0.1 % only after about 100 revolutions,"_cp,
          " unless the eccentricity is extremely large. Then the automatic time"_cp,
          " step (Settings menu, auto.optimized) should be chosen."_cp,
          " "_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Kepler3] = {
      77,
      {
          " Kepler orbit     (Kepler III)"_cp,
          " A typical Kepler ellipse in the oblique view."_cp,
          " Deriving Kepler's third law:"_cp,
          " - Read aphelion and perihelion distances in the readout and from them"_cp,
          "   the semi-major axis:   a = (r(aphelion) + r(perihelion))/2"_cp,
          " - Read the period T at the end of the first full revolution."_cp,
          " - Repeat with several orbits (key N, new start data) and show that"_cp,
          "   T*T/a/a/a has the same value for all orbits."_cp,
          " "_cp,
          " Here the simulation stands for the classical derivation from the law of"_cp,
          " gravitation, which should be treated in class beside it:"_cp,
          " Gravitational force = centripetal force gives for circular orbits"_cp,
          "   T*T/r/r/r = 4*pi*pi/(G*M),"_cp,
          " independent of the planet's mass."_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Kepler2] = {
      77,
      {
          " Equal areas      (Kepler II)"_cp,
          " An elliptical orbit is shown with its radius vectors in the top view. The"_cp,
          " law of areas needs equal time steps; so the automatic time step"_cp,
          " (auto.optimized) must not be chosen. The radius vector from the Sun to the"_cp,
          " planet sweeps out equal areas in equal times: near the Sun the triangles"_cp,
          " are short and wide, far from the Sun long and narrow."_cp,
          " The law of areas can be shown with various start data; the angular"_cp,
          " momentum readout confirms it in numbers."_cp,
          " Afterwards the derivation should follow on the board:"_cp,
          "   dA = 1/2 * r * r * dphi,   so   dA/dt = 1/2 * r * v(perpendicular)"_cp,
          "   = L/(2m) = constant, as the central force exerts no torque."_cp,
          " The law of areas thus follows from the conservation of angular momentum."_cp,
          " Drawing kind Kepler: every orbit point is joined to the Sun."_cp,
          " "_cp,
      }};

  p[Page::Halley] = {
      78,
      {
          " Halley's comet"_cp,
          " The return of Halley's comet in February 1986."_cp,
          " The presetting holds the orbital data of this perihelion passage."_cp,
          " "_cp,
          " In the oblique view of the planetary system the retrograde orbit shows"_cp,
          " its inclination of -17 degrees to the ecliptic: the comet goes round the"_cp,
          " Sun against the sense of the planets' motion. Its aphelion lies beyond"_cp,
          " Neptune's orbit; it belongs to Neptune's family of comets. The period of"_cp,
          " about 76 years can be read off the time readout."_cp,
          " "_cp,
          " More:"_cp,
          " A scale near the Earth (Display menu, Scales) and the orbits of the inner"_cp,
          " planets (Simulation menu, Single orbits) make the flight past the Sun and"_cp,
          " the Earth visible."_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::FluchtStart] = {
      78,
      {
          " Escape from the solar system:"_cp,
          " A spacecraft without propulsion starts from the Earth's orbit on an"_cp,
          " almost parabolic orbit. It nearly leaves the Sun's gravitational field"_cp,
          " and comes back only after many years."_cp,
          " Raise the start speed step by step: from about 41 km/s through 42 km/s to"_cp,
          " 42.125 km/s (Parameters menu, Start data)."_cp,
          " For advanced courses look at the energy: a bound orbit has a negative"_cp,
          " total energy."_cp,
          " Topic 7 is meant for periods of millions of years."_cp,
          " The escape speed depends on the starting level (distance r from the Sun)."_cp,
          " Energy balance between start and infinity (there Ekin = Epot = 0):"_cp,
          "      1/2 m v*v  -  G m M / r  =  0"_cp,
          " From this the escape speed for r = 1 AU:"_cp,
          "      v = sqrt(2GM/r) = 42.15 km/s"_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Flucht2D] = p[Page::FluchtStart];
  p[Page::Flucht2D].lines[8] =
      " Because of the speed this topic computes and draws in two dimensions."_cp;

  p[Page::AeusseresSystem] = {
      76,
      {
          " Outer solar system     oblique view"_cp,
          " The planetary system is shown to scale in the oblique view."_cp,
          " After the planets' orbits have been drawn analytically (Simulation menu,"_cp,
          " Solar system), a Kepler ellipse is computed iteratively."_cp,
          " "_cp,
          " The picture makes the ideas of the inner and the outer solar system"_cp,
          " clear: Mercury, Venus, Earth and Mars crowd closely round the Sun, while"_cp,
          " the orbits of Jupiter, Saturn, Uranus, Neptune and Pluto lie far apart."_cp,
          " "_cp,
          " Suggestions:"_cp,
          " - Compare the distances of the planets with the table of planet data"_cp,
          "   (Help menu)."_cp,
          " - Find the inclined orbit of Pluto (17 degrees) in the oblique view."_cp,
          " - Check the period of the iterated orbit with Kepler III."_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Doppelstern] = {
      78,
      {
          " Orbit in the field of a double star"_cp,
          " With the presetting a planet runs on a figure-eight orbit through the"_cp,
          " system of a double star. The two stars have one and a half solar"_cp,
          " masses and stand as far apart as Jupiter from the Sun. The origin"_cp,
          " stays in the main star; the three-body orbits are computed in the"_cp,
          " fixed double-star system."_cp,
          " "_cp,
          " Things to study:"_cp,
          " - figure-eight orbits and their stability,"_cp,
          " - distorted ellipses round one of the two stars,"_cp,
          " - the escape from the system and a swing-by at the companion star."_cp,
          " "_cp,
          " Note:"_cp,
          " The three-body problem is only solved approximately here."_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Geozentrisch] = {
      78,
      {
          " Geocentric orbits"_cp,
          " The planetary orbits are computed as before, but drawn with the origin in"_cp,
          " the Earth; the Earth runs on a circle round the Sun. So the simple"_cp,
          " ellipses become epicycles: seen from the Earth the planets at times move"_cp,
          " backwards (retrograde loops)."_cp,
          " "_cp,
          " The picture supports the historical discussion of Ptolemy's epicycles and"_cp,
          " the change to the heliocentric view of the world."_cp,
          " "_cp,
          " Note:"_cp,
          " The time step must be small enough for the motion of the Earth (Parameters"_cp,
          " menu, Time step), or polygons appear instead of smooth curves."_cp,
          " "_cp,
          " "_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Sonnenschuss] = {
      77,
      {
          " Shot at the Sun"_cp,
          " A spacecraft is braked out of the Earth's orbit and falls on a long,"_cp,
          " narrow ellipse to close to the Sun."_cp,
          " The Earth's orbit should be drawn analytically first (Simulation menu,"_cp,
          " Single orbits)."_cp,
          " "_cp,
          " The energy needed per kg is of the same order as for the escape from the"_cp,
          " solar system: to hit the Sun, almost all of the Earth's orbital speed of"_cp,
          " about 30 km/s must be taken away."_cp,
          " "_cp,
          " That settles any idea of shooting nuclear waste into the Sun."_cp,
          " "_cp,
          " "_cp,
          " "_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::SwingBy] = {
      78,
      {
          " Swing-by Jupiter            (2-dim)"_cp,
          " A spacecraft starts from the Earth's orbit and flies close past Jupiter."_cp,
          " On the way it gains energy and is deflected (swing-by)."_cp,
          " "_cp,
          " Motivation: the Voyager probes, which were flung on from planet to planet"_cp,
          " in this way."_cp,
          " "_cp,
          " The energy readout shows the gain during the fly-by."_cp,
          " "_cp,
          " Note:"_cp,
          " The parameters leave little room, since the program computes with real"_cp,
          " data and Jupiter is hard to hit."_cp,
          " "_cp,
          " "_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Periheldrehung] = {
      78,
      {
          " Perihelion advance (GR)     (2-dim)"_cp,
          " A Kepler ellipse is computed in a relativistic approximation."_cp,
          " The force law is the Schwarzschild approximation: Newton's attraction"_cp,
          " gains an extra term in 1/r/r/r:"_cp,
          " "_cp,
          " F =  G m M /r/r   + epsilon /r/r/r"_cp,
          " "_cp,
          " The ellipse no longer closes; its perihelion turns a little further"_cp,
          " with each revolution (rosette orbit). The effect grows near the Sun and"_cp,
          " with the orbit's eccentricity. The extra term is strongly enlarged"_cp,
          " here, so that the turning shows after a few revolutions; the"_cp,
          " computation is somewhat slow."_cp,
          " "_cp,
          " Real value for Mercury: about 43 seconds of arc per century."_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Hohmann] = {
      77,
      {
          " Hohmann transfer orbits seen in terms of energy."_cp,
          " A spacecraft starts from the Earth's orbit on a Hohmann orbit: an"_cp,
          " ellipse that touches the Earth's orbit at perihelion and the orbit of"_cp,
          " Mars at aphelion. Without further propulsion it then returns to the"_cp,
          " Earth's orbit."_cp,
          " "_cp,
          " Hohmann orbits are the orbits to the neighbouring planets that need the"_cp,
          " least energy: one boost at the start and one at the goal are enough."_cp,
          " "_cp,
          " Note:"_cp,
          " The gravity of the planets is neglected. A landing needs further"_cp,
          " corrections by rocket engines (Parameters menu, Rocket boost)."_cp,
          " "_cp,
          " "_cp,
          " "_cp,
          " "_cp,
      }};

  p[Page::Planetoiden] = {
      75,
      {
          " Asteroid belt"_cp,
          " The inner planetary system is shown to scale in the oblique view."_cp,
          " After the orbits of several minor bodies have been drawn analytically"_cp,
          " (Simulation menu, Orbit curves), an orbit can be computed"_cp,
          " iteratively."_cp,
          " "_cp,
          " Topics: minor bodies between Mars and Jupiter and near the Earth,"_cp,
          " their eccentricities and inclinations (Help menu, Comet data)."_cp,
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
          " Comet in Jupiter's gravity"_cp,
          " A comet enters Jupiter's sphere of influence. It is forced onto an"_cp,
          " elliptical orbit and finally crashes onto the planet."_cp,
          " "_cp,
          " Topics: minor bodies in the solar system, their capture by large"_cp,
          " planets and impacts on Jupiter."_cp,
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
          " The principle of iteration (much simplified):"_cp,
          " Force law  F = G m M/r/r,   acceleration  a = F/m = G M/r/r"_cp,
          " One iteration step (Euler method), written component by component:"_cp,
          "   r  = sqrt(x*x + y*y + z*z)       v  = sqrt(vx*vx + vy*vy + vz*vz)"_cp,
          "   ax = -G M x/r/r/r     ay = -G M y/r/r/r     az = -G M z/r/r/r"_cp,
          "   vx = vx + ax*dt       vy = vy + ay*dt       vz = vz + az*dt"_cp,
          "   x  = x + vx*dt        y  = y + vy*dt        z  = z + vz*dt"_cp,
          "   t  = t + dt"_cp,
          " The accuracy is set to at most 0.1 % deviation, a compromise between"_cp,
          " accuracy and speed of computation."_cp,
          " The program computes with a modified Nyström method in two variants:"_cp,
          " a) automatic time step: the largest steps that keep within the"_cp,
          "    accuracy bound (auto.optimized);"_cp,
          " b) fixed time step: in an interval dt as many iterations as the"_cp,
          "    accuracy needs (fixed exact)."_cp,
          " "_cp,
      }};

  p[Page::Information] = {
      70,
      {
          " Umlaufkurven - orbits in the solar system, computed step by step"_cp,
          " "_cp,
          " History:"_cp,
          " The first version computed in two dimensions only, the second brought"_cp,
          " three-dimensional orbits and the oblique view; this VGA version added"_cp,
          " mouse control, energy diagrams and the title screen."_cp,
          " "_cp,
          " Material for the classroom (worksheets, exercises and solutions) is"_cp,
          " available from the Umlaufkurven team."_cp,
          " "_cp,
          " The program may be copied and passed on freely for teaching."_cp,
          " "_cp,
          " Program and texts:   the Umlaufkurven team"_cp,
          " Address:             Umlaufkurven team, PO Box 1, 00000 Musterstadt"_cp,
          " "_cp,
          " "_cp,
      }};
}

}  // namespace

const TextCatalogue& catalogue_en() {
  static const TextCatalogue c = [] {
    TextCatalogue c;
    c.code = "en";
    fill_texts(c);
    fill_pages(c);
    // The German cap with "Key" in the same letters.
    c.key_cap = {
        ".ffffffffffffffffffffffffffffffffffffffffffffffffffffffff.",
        "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff88",
        "ff77777777777777777777777777777777777777777777777777777788",
        "ff77777777777777777777777777777777777777777777777777777788",
        "ff77777777777777777777777777777777777777777777777777777788",
        "ff77777777777777777077707777777777777777777777777777777788",
        "ff77777777777777777077077777777777777777777777777777777788",
        "ff77777777777777777070777770007770777077777777777777777788",
        "ff77777777777777777007777707770770777077777777777777777788",
        "ff77777777777777777070777700000770777077777777777777777788",
        "ff77777777777777777077077707777777000077777777777777777788",
        "ff77777777777777777077707770007777777077777777777777777788",
        "ff77777777777777777777777777777770777077777777777777777788",
        "ff77777777777777777777777777777777000777777777777777777788",
        "ff77777777777777777777777777777777777777777777777777777788",
        "ff77777777777777777777777777777777777777777777777777777788",
        "f888888888888888888888888888888888888888888888888888888888",
        ".88888888888888888888888888888888888888888888888888888888.",
    };
    return c;
  }();
  return c;
}
