// The English texts: classroom English with the physics terms of a textbook, each text as long
// as its German one and in the same place, padded with blanks where it is shorter.
#include <string_view>

#include "machine/cp437.h"
#include "texts/catalogue.h"
#include "texts/page_text_id.h"

namespace {

// Each text under its name.
constexpr TextRow kTexts[] = {
    // Menu bar
    {Tx::HeadModel, " Model       "_cpv},
    {Tx::HeadSimulation, " Simulation  "_cpv},
    {Tx::HeadParameter, " Parameters  "_cpv},
    {Tx::HeadDisplay, " Display     "_cpv},
    {Tx::HeadSettings, " Settings    "_cpv},
    {Tx::HeadHelp, " Help       "_cpv},
    // End question
    {Tx::EndTitle, " End              "_cpv},
    {Tx::EndRestart, " Restart          "_cpv},
    {Tx::EndQuit, " Quit program     "_cpv},
    // Simulation menu
    {Tx::SimTitle, " Simulation     "_cpv},
    {Tx::SimRestartCls, " Restart  CLS   "_cpv},
    {Tx::SimContinueCls, " Resume   CLS   "_cpv},
    {Tx::SimContinue, " Resume         "_cpv},
    {Tx::SimRule, " -------------- "_cpv},
    {Tx::SimSingleOrbits, " Single orbits  "_cpv},
    {Tx::SimOrbitCurves, " Orbit curves   "_cpv},
    {Tx::SimPlanetarySystem, " Solar system   "_cpv},
    // Stop messages of a run
    {Tx::StopCrash, " Crash into the Sun     "_cpv},
    {Tx::StopLeft, " Left the solar system  "_cpv},
    // Topic list
    {Tx::TopicTitle, " Topic                               "_cpv},
    {Tx::Topic1, " Earth's orbit in 3-D   (Kepler I)   "_cpv},
    {Tx::Topic2, " Conservation laws                   "_cpv},
    {Tx::Topic3, " Kepler orbit     (Kepler III)       "_cpv},
    {Tx::Topic4, " Equal areas      (Kepler II)        "_cpv},
    {Tx::Topic5, " Halley's comet                      "_cpv},
    {Tx::Topic6, " Escape from solar system    (start) "_cpv},
    {Tx::Topic7, " Escape from solar system    (2-dim) "_cpv},
    {Tx::Topic8, " Outer solar system     oblique view "_cpv},
    {Tx::Topic9, " Orbit in the field of a double star "_cpv},
    {Tx::Topic10, " Geocentric orbits                   "_cpv},
    {Tx::Topic11, " Shot at the Sun                     "_cpv},
    {Tx::Topic12, " Swing-by Jupiter            (2-dim) "_cpv},
    {Tx::Topic13, " Perihelion advance (GR)     (2-dim) "_cpv},
    {Tx::Topic14, " Hohmann transfer orbits  (energy)   "_cpv},
    {Tx::Topic15, " Asteroid belt                       "_cpv},
    {Tx::Topic16, " Comet in Jupiter's gravity  (2-dim) "_cpv},
    {Tx::Topic17, " Swing-by at a moving Jupiter (2-dim)"_cpv},
    {Tx::TopicRule, " ----------------------------------- "_cpv},
    {Tx::TopicQuit, " Quit program                        "_cpv},
    // Drawing kinds
    {Tx::KindTitle, " Drawing    "_cpv},
    {Tx::KindPoints, " Points     "_cpv},
    {Tx::KindLines, " Lines      "_cpv},
    {Tx::KindKepler, " Kepler     "_cpv},
    {Tx::KindThickPoints, " Big points "_cpv},
    {Tx::KindPointLine, " Point line "_cpv},
    // Step kinds
    {Tx::StepTitle, " Step kind      "_cpv},
    {Tx::StepFixedExact, " fixed exact    "_cpv},
    {Tx::StepAuto, " auto.optimized "_cpv},
    {Tx::StepFixedFree, " fixed free     "_cpv},
    // Views
    {Tx::ViewTitle, " View          "_cpv},
    {Tx::ViewSide, " Side view     "_cpv},
    {Tx::ViewTop, " Top view      "_cpv},
    {Tx::ViewOblique, " Oblique view  "_cpv},
    {Tx::ViewRule, " ------------- "_cpv},
    {Tx::ViewTimeRadius, " Time-radius   "_cpv},
    {Tx::ViewTimeEnergy, " Time-energy   "_cpv},
    {Tx::ViewPlaceEnergy, " Radius-energy "_cpv},
    // Settings menu
    {Tx::SettingsTitle, " Settings      "_cpv},
    {Tx::SettingsStepKind, " Step kind     "_cpv},
    {Tx::SettingsColours, " Colours       "_cpv},
    // Rocket impulse
    {Tx::RocketTitle, " Rocket boost (new v)   "_cpv},
    {Tx::RocketVx, " vx=               km/s "_cpv},
    {Tx::RocketVy, " vy=               km/s "_cpv},
    {Tx::RocketVz, " vz=               km/s "_cpv},
    // Time step
    {Tx::TimeStepPrompt, " dt=         d"_cpv},
    // Colours
    {Tx::ColoursTitle, " Colours      "_cpv},
    {Tx::ColourIterGraph, " Iter. graph  "_cpv},
    {Tx::ColourCentralLine, " Central line "_cpv},
    {Tx::ColourEpot, " Colour Epot  "_cpv},
    {Tx::ColourEkin, " Colour Ekin  "_cpv},
    {Tx::ColourEges, " Colour Etot  "_cpv},
    {Tx::ColourIterColour, " Iter. colour "_cpv},
    {Tx::Colour1, " dark blue    "_cpv},
    {Tx::Colour2, " green        "_cpv},
    {Tx::Colour3, " blue         "_cpv},
    {Tx::Colour4, " red          "_cpv},
    {Tx::Colour5, " violet       "_cpv},
    {Tx::Colour6, " brown        "_cpv},
    {Tx::Colour7, " light grey   "_cpv},
    {Tx::Colour8, " dark grey    "_cpv},
    {Tx::Colour9, " light blue   "_cpv},
    {Tx::Colour10, " light green  "_cpv},
    {Tx::Colour11, " turquoise    "_cpv},
    {Tx::Colour12, " light red    "_cpv},
    {Tx::Colour13, " light violet "_cpv},
    {Tx::Colour14, " yellow       "_cpv},
    {Tx::Colour15, " white        "_cpv},
    // Scales
    {Tx::ScalesTitle, " Scales of the display                            "_cpv},
    {Tx::ScaleX, " Scale x direction    =                        AU "_cpv},
    {Tx::ScaleY, " Scale y direction    =                        AU "_cpv},
    {Tx::ScaleZ, " Scale z direction    =                        AU "_cpv},
    {Tx::ScaleR, " Scale r              =                        AU "_cpv},
    {Tx::ScaleEnergy, " Scale energy         =                      MJ/kg"_cpv},
    {Tx::ScaleTime, " Scale time           =                        yr "_cpv},
    // Display menu
    {Tx::DisplayTitle, " Display         "_cpv},
    {Tx::DisplayView, " View            "_cpv},
    {Tx::DisplayScales, " Scales          "_cpv},
    {Tx::DisplayKind, " Drawing kind    "_cpv},
    {Tx::DisplayReadouts, " Readouts        "_cpv},
    {Tx::DisplayFixedOrbits, " Fixed orbits    "_cpv},
    {Tx::ReadoutsTitle, " Readouts     "_cpv},
    {Tx::ReadoutTime, " Time          "_cpv},
    {Tx::ReadoutStep, " Time step     "_cpv},
    {Tx::ReadoutPlace, " Position      "_cpv},
    {Tx::ReadoutEnergy, " Energy        "_cpv},
    {Tx::ReadoutAngular, " Ang. momentum "_cpv},
    // Start data
    {Tx::StartTitle, "   Orbit data entry     "_cpv},
    {Tx::StartT, "t =                yr   "_cpv},
    {Tx::StartX, "x =                AU   "_cpv},
    {Tx::StartY, "y =                AU   "_cpv},
    {Tx::StartZ, "z =                AU   "_cpv},
    {Tx::StartVx, "vx=                km/s "_cpv},
    {Tx::StartVy, "vy=                km/s "_cpv},
    {Tx::StartVz, "vz=                km/s "_cpv},
    // Parameter menu
    {Tx::InputTitle, " Input         "_cpv},
    {Tx::InputStartData, " Start data    "_cpv},
    {Tx::InputCurrentData, " Current data  "_cpv},
    {Tx::InputTimeStep, " Time step     "_cpv},
    {Tx::InputRocket, " Rocket boost  "_cpv},
    // Intro
    {Tx::IntroBall, " Our planet Earth circles a giant ball of gas: our Sun    "_cpv},
    {Tx::IntroEarth1, " The Earth goes round the Sun once a year (revolution) and meanwhile  "_cpv},
    {Tx::IntroEarth2, " turns about 365.25 times on its own axis (rotation).     "_cpv},
    // Help list
    {Tx::HelpTitle, " Help            "_cpv},
    {Tx::HelpTopic, " Current topic   "_cpv},
    {Tx::HelpConstants, " Constants       "_cpv},
    {Tx::HelpPlanetData, " Planet data     "_cpv},
    {Tx::HelpCometData, " Comet data      "_cpv},
    {Tx::HelpTechnique, " Numerics        "_cpv},
    {Tx::HelpEnergy, " Energy graphs   "_cpv},
    {Tx::HelpGeneral, " General         "_cpv},
    {Tx::HelpInformation, " Information     "_cpv},
    // Title screen
    {Tx::TitleName, " U M L A U F K U R V E N     "_cpv},
    {Tx::TitleDimensions, "in two and three dimensions"_cpv},
    {Tx::TitleIterative, "    computed step by step  "_cpv},
    {Tx::TitleDedication, "For all who wish to understand the skies "_cpv},
    {Tx::Credit1Left, "Umlaufkurven: celestial mechanics in class "_cpv},
    {Tx::Credit1Right, "Program, graphics:  "_cpv},
    {Tx::Credit2Left, "Teaching aid for school"_cpv},
    {Tx::Credit2Right, "the Umlaufkurven team"_cpv},
    {Tx::Credit3Left, "and university"_cpv},
    {Tx::Credit3Right, "VGA edition 1.0"_cpv},
    // Data tables
    {Tx::TableHead1,
     "             Semi-major            Perihelion           Period    Ecc. Incl.  "_cpv},
    {Tx::TableHead2,
     " Body        a (10^6 km) a(AU)     r(AU)     v(km/s)    T(yr)     e    i(deg) "_cpv},
    {Tx::TablePlanets, " Orbit data major planets 1950"_cpv},
    {Tx::TableMinorBodies, " Orbit data asteroids and comets 1950  "_cpv},
    // Constants page
    {Tx::RefTitle, " Constants used                                               "_cpv},
    {Tx::RefAxis, " Astron. unit        1 AU   = 149.59787  million km           "_cpv},
    {Tx::RefSunMass, " Solar mass          ms     = 1.994      e 30   kg            "_cpv},
    {Tx::RefJupiterMass, " Jupiter mass        mj     = 1.901      e 27   kg            "_cpv},
    {Tx::RefGmSun, " Grav.constant*ms           = 1.32712752 e 20   m*m*m/s/s     "_cpv},
    {Tx::RefGmJupiter, " Grav.constant*mj           = 1.267      e 17   m*m*m/s/s     "_cpv},
    {Tx::RefOther, " Other data: see the orbit data tables                        "_cpv},
    // Energy diagrams page
    {Tx::EnergyTitle, " ENERGY DIAGRAMS  (new in the VGA version)                    "_cpv},
    {Tx::EnergyLine2, " Topic 2 (Conservation laws) opens the radius-energy      "_cpv},
    {Tx::EnergyLine3, " diagram of a Kepler motion: the total energy stays the  "_cpv},
    {Tx::EnergyLine4, " same, and the potential energy traces the potential.  "_cpv},
    {Tx::EnergyLine5, " In the Display menu, the View entry also gives          "_cpv},
    {Tx::EnergyLine6, " time-radius and time-energy curves; no fixed orbits    "_cpv},
    {Tx::EnergyLine7, " can be laid over these.        "_cpv},
    {Tx::EnergyLine8, " The other topics are worth a look from the energy       "_cpv},
    {Tx::EnergyLine9, " point of view too; adjust the scales then            "_cpv},
    {Tx::EnergyLine10, " (Display menu, Scales).             "_cpv},
    {Tx::EnergyLine12, " The topic is meant more for advanced courses and university. "_cpv},
    // Readout panel
    {Tx::PanelTime, " Time          t   "_cpv},
    {Tx::PanelYears, "               yr  "_cpv},
    {Tx::PanelDays, "               d   "_cpv},
    {Tx::PanelStep, " Time step     dt  "_cpv},
    {Tx::PanelHours, "               h   "_cpv},
    {Tx::PanelDistance, " Distance       r  "_cpv},
    {Tx::PanelAU, "               AU  "_cpv},
    {Tx::PanelSpeed, " Speed           v "_cpv},
    {Tx::PanelKmS, "              km/s "_cpv},
    {Tx::PanelEkin, " E(kin)            "_cpv},
    {Tx::PanelMJkg, "              MJ/kg"_cpv},
    {Tx::PanelEpot, " E(pot)            "_cpv},
    {Tx::PanelEges, " E(tot)            "_cpv},
    {Tx::PanelAreal, " Areal velocity    "_cpv},
    {Tx::PanelCx, " cx=        AU km/s"_cpv},
    {Tx::PanelCy, " cy=        AU km/s"_cpv},
    {Tx::PanelCz, " cz=        AU km/s"_cpv},
    {Tx::PanelC, " c =        AU km/s"_cpv},
    {Tx::PanelStepKind, " Step kind         "_cpv},
    // Axis labels
    {Tx::AxisX, " x/AU "_cpv},
    {Tx::AxisZ, "  z/AU  "_cpv},
    {Tx::AxisY, "  y/AU  "_cpv},
    {Tx::AxisTime, " t/yr "_cpv},
    {Tx::AxisR, "  r/AU  "_cpv},
    {Tx::AxisEnergy, "E/ MJ/kg"_cpv},
    {Tx::AxisRShort, " r/AU "_cpv},
    // Body catalogue
    {Tx::BodiesTitle, " Orbits       "_cpv},
    {Tx::Body1, " Mercury      "_cpv},
    {Tx::Body2, " Venus        "_cpv},
    {Tx::Body3, " Earth        "_cpv},
    {Tx::Body4, " Mars         "_cpv},
    {Tx::Body5, " Jupiter      "_cpv},
    {Tx::Body6, " Saturn       "_cpv},
    {Tx::Body7, " Uranus       "_cpv},
    {Tx::Body8, " Neptune      "_cpv},
    {Tx::Body9, " Pluto        "_cpv},
    {Tx::Body10, " Comet Encke  "_cpv},
    {Tx::Body11, " Comet Halley "_cpv},
    {Tx::Body12, " Ceres        "_cpv},
    {Tx::Body13, " Eros         "_cpv},
    {Tx::Body14, " Amor         "_cpv},
    {Tx::Body15, " Adonis       "_cpv},
    {Tx::Body16, " Icarus       "_cpv},
    {Tx::Body17, " Geographos   "_cpv},
    {Tx::Body18, " Hidalgo      "_cpv},
    {Tx::BodiesEnd, " End          "_cpv},
    // The window's title beside the pace (blanks at the end are not shown)
    {Tx::LanguageName, "English"_cpv},
    {Tx::WindowPace, "Pace"_cpv},
    {Tx::WindowStepsPerSecond, "steps/s"_cpv},
    {Tx::WindowUnlimited, "unlimited"_cpv},
    {Tx::WindowRecording, " - recording (F8)"_cpv},
    {Tx::WindowRunData, " - run data (F9)"_cpv},
    {Tx::WindowTone, " - sound (F4)"_cpv},
    {Tx::WindowPause, " - Pause"_cpv},
    {Tx::WindowPauseGoOn, " (Space: go on)"_cpv},
    {Tx::LinkEmpty, "The link holds no session."_cpv},
    {Tx::LinkForeign, "This link does not come from Umlaufkurven."_cpv},
    {Tx::LinkDamaged, "The link is damaged."_cpv},
    {Tx::LinkNewer, "This link comes from a newer version of Umlaufkurven."_cpv},
    {Tx::LinkTooLarge, "The session in the link is larger than 16 MB."_cpv},
    {Tx::LinkInvalid, "The link holds no valid session ({1})."_cpv},
    {Tx::LinkStartsWithout, "Link: {1} The program starts without it."_cpv},
    {Tx::FileLessonFailed, "The lesson {1} cannot be written: {2}"_cpv},
    {Tx::FileRunDataFailed,
     "The run data {1} cannot be written: {2}. They end here; the program runs on."_cpv},
    {Tx::WindowPauseGoOn, " (Space: go on)     "_cpv},
    // Announcements (blanks at the end are not said; {NAME} is filled in)
    {Tx::SayDecimal, "."_cpv},
    {Tx::SayEntry, "{entry}, {i} of {n} "_cpv},
    {Tx::SayPrompt, "{prompt} {field} {unit}"_cpv},
    {Tx::SayRun, "Run starts at t = {t} years    "_cpv},
    {Tx::SayPerihelion, "Perihelion at t = {t} years: r = {r} AU, v = {v} km/s"_cpv},
    {Tx::SayAphelion, "Aphelion at t = {t} years: r = {r} AU, v = {v} km/s"_cpv},
    {Tx::SayTurn, "Turn {n} completed at t = {t} years, it took {took} years  "_cpv},
    {Tx::SayClosest, "Closest approach to {mass} at t = {t} years: {d} AU   "_cpv},
    {Tx::SayCompanion, "the companion star"_cpv},
    {Tx::SayJupiter, "Jupiter"_cpv},
    {Tx::SayStopUser, "Stopped at t = {t} years     "_cpv},
    {Tx::SayStopLimit, "Run ends at the outer limit     "_cpv},
    {Tx::SayNow, "{topic}. t = {t} years, r = {r} AU, v = {v} km/s. {elements}"_cpv},
    {Tx::SayBound,
     "Ellipse with a = {a} AU, e = {e}, period {T} years, perihelion {q} AU, aphelion {Q} AU"_cpv},
    {Tx::SayUnbound, "Not bound: e = {e}, perihelion {q} AU  "_cpv},
    {Tx::SaySpeechOn, "Speech on       "_cpv},
    {Tx::SaySpeechOff, "Speech off       "_cpv},
    // The window's pause panel: how to go on (blanks at the end are not shown)
    {Tx::PanelGoOn, "Space or Enter to go on        "_cpv},
};

// Every row begins with a blank as its left margin, and an empty row is written as a single blank,
// so paragraph breaks count as rows. The ö in Nyström takes two bytes in UTF-8 but one in code
// page 437, so count it as one column when measuring a row against the 78 that kPages sets.
// "Current topic" and "Numerics" quote the Help list entries HelpTopic and HelpTechnique; rename
// one of those in kTexts and this page sends the reader to an entry that no longer exists.
constexpr std::string_view kPageAllgemein[] = {
    " General introduction"_cpv,
    " The program computes the orbits of spacecraft and other bodies in the"_cpv,
    " planetary system iteratively, that is step by step, and draws them while"_cpv,
    " it computes. It is made for teaching celestial mechanics and is no"_cpv,
    " planetarium exact in time and place, but it works largely with real data"_cpv,
    " (orbital elements and positions of the planets of 1950). The masses of the"_cpv,
    " planets are neglected; only in special topics are they switched on, to"_cpv,
    " study effects of the three-body problem. The modified Nyström method"_cpv,
    " allows orbits out to several parsecs from the Sun and periods of up to 10"_cpv,
    " million years."_cpv,
    " "_cpv,
    " Each example begins with suggestions for the lesson (Help menu, Current"_cpv,
    " topic)."_cpv,
    " In advanced courses a simple iteration should be discussed first (Help"_cpv,
    " menu, Numerics) before working with the program."_cpv,
    " "_cpv,
};

// The heading repeats Topic1 with the same inner gap, so the list entry and the page should change
// together. Single orbits, Readouts and Restart CLS likewise quote entries of kTexts. "Hardly
// change" holds in numbers: with an eccentricity of about 0.0167 the largest and the smallest
// distance differ by the factor 1.0167/0.9833, about 1.034, and the speeds by the same factor.
// That is 3.4 percent, which shows in the readouts but not in the drawn shape.
constexpr std::string_view kPageErdbahn[] = {
    " Earth's orbit in 3-D   (Kepler I)"_cpv,
    " The planetary orbits are computed and drawn in three dimensions. The"_cpv,
    " presetting draws the Earth's orbit in the oblique view; the orbits of the"_cpv,
    " inner planets can be laid over it (Simulation menu, Single orbits). The"_cpv,
    " slight ellipticity of the Earth's orbit only shows in the numbers: the"_cpv,
    " distance from the Sun and the speed hardly change in the course of the"_cpv,
    " year. After a restart the fixed time step gives orbit points at equal"_cpv,
    " intervals of time: near the Sun they lie further apart. The readouts of"_cpv,
    " energy and angular momentum (Display menu, Readouts) and slightly changed"_cpv,
    " start data (Parameters menu) carry the discussion on: elliptical orbits"_cpv,
    " with the Sun at one focus."_cpv,
    " "_cpv,
    " Notes:"_cpv,
    " - If the drawing gets cluttered, begin anew with Restart CLS."_cpv,
    " - Changing the readouts leaves the drawing in place."_cpv,
    " "_cpv,
};

// Unlike Topic1's page, the heading here is not the list entry: Topic2 says Conservation laws,
// while the page names only the angular momentum. The advice on the step kind quotes StepAuto
// letter for letter, auto.optimized with the dot and no blank, because that is what the reader has
// to find in the menu. The three blank rows at the end bring the page to 16 rows; new text can
// take their place without making the page longer.
constexpr std::string_view kPageErhaltungssaetze[] = {
    " Conservation of angular momentum"_cpv,
    " The angular momentum is conserved (areal velocity c = constant): The"_cpv,
    " Earth's orbit is shown in the top view. With a fixed time step the"_cpv,
    " orbit points follow at equal intervals of time. The angular momentum"_cpv,
    " readout shows that its components stay constant during the whole"_cpv,
    " revolution; in equal times the radius vector sweeps out equal areas. It"_cpv,
    " is worth trying arbitrary ellipses in three dimensions too (Parameters"_cpv,
    " menu, Start data with z and vz components)."_cpv,
    " "_cpv,
    " Note:"_cpv,
    " The error of the method exceeds 0.1 % only after about 100 revolutions,"_cpv,
    " unless the eccentricity is extremely large. Then the automatic time"_cpv,
    " step (Settings menu, auto.optimized) should be chosen."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// Code page 437 has a ² but no ³, so powers are written as chains read from left to right:
// T*T/a/a/a means T*T/(a*a*a). In years and AU the constant is 1 for orbits round the Sun. With an
// aphelion of 1.5 AU and a perihelion of 0.5 AU, a is 1 AU and T is 1 year; Jupiter at 5.2 AU
// gives 140.6/140.6 with T = 11.86 years. The derived 4*pi*pi/(G*M) agrees: the values on the
// constants page give 3.156e7 seconds for 1 AU.
constexpr std::string_view kPageKepler3[] = {
    " Kepler orbit     (Kepler III)"_cpv,
    " A typical Kepler ellipse in the oblique view."_cpv,
    " Deriving Kepler's third law:"_cpv,
    " - Read aphelion and perihelion distances in the readout and from them"_cpv,
    "   the semi-major axis:   a = (r(aphelion) + r(perihelion))/2"_cpv,
    " - Read the period T at the end of the first full revolution."_cpv,
    " - Repeat with several orbits (key N, new start data) and show that"_cpv,
    "   T*T/a/a/a has the same value for all orbits."_cpv,
    " "_cpv,
    " Here the simulation stands for the classical derivation from the law of"_cpv,
    " gravitation, which should be treated in class beside it:"_cpv,
    " Gravitational force = centripetal force gives for circular orbits"_cpv,
    "   T*T/r/r/r = 4*pi*pi/(G*M),"_cpv,
    " independent of the planet's mass."_cpv,
    " "_cpv,
    " "_cpv,
};

// The derivation rests on L = m * r * v(perpendicular), which turns 1/2 * r * v(perpendicular)
// into L/(2m). For an ellipse with a = 1 AU and e = 0.5 the body passes perihelion at 0.5 AU with
// about 51.6 km/s and aphelion at 1.5 AU with about 17.2 km/s; both give 12.9 AU km/s. The warning
// against auto.optimized has to stay: with steps of unequal length the drawn triangles have
// unequal areas although the law still holds. Kepler as a drawing kind quotes KindKepler.
constexpr std::string_view kPageKepler2[] = {
    " Equal areas      (Kepler II)"_cpv,
    " An elliptical orbit is shown with its radius vectors in the top view. The"_cpv,
    " law of areas needs equal time steps; so the automatic time step"_cpv,
    " (auto.optimized) must not be chosen. The radius vector from the Sun to the"_cpv,
    " planet sweeps out equal areas in equal times: near the Sun the triangles"_cpv,
    " are short and wide, far from the Sun long and narrow."_cpv,
    " The law of areas can be shown with various start data; the angular"_cpv,
    " momentum readout confirms it in numbers."_cpv,
    " Afterwards the derivation should follow on the board:"_cpv,
    "   dA = 1/2 * r * r * dphi,   so   dA/dt = 1/2 * r * v(perpendicular)"_cpv,
    "   = L/(2m) = constant, as the central force exerts no torque."_cpv,
    " The law of areas thus follows from the conservation of angular momentum."_cpv,
    " Drawing kind Kepler: every orbit point is joined to the Sun."_cpv,
    " "_cpv,
};

// The figures hang together through Kepler's third law. A period of 67.5 years means a = 16.6 AU,
// and with a perihelion near 0.59 AU the aphelion lies at about 32.6 AU, beyond Neptune at 30 AU.
// The real 76 years give a = 17.9 AU and an aphelion near 35 AU. If the start data of this topic
// change, the 67.5 must be read off again. The -17 degrees go with the retrograde sense; counted
// from 0 to 180 degrees, the same tilt is 163.
constexpr std::string_view kPageHalley[] = {
    " Halley's comet"_cpv,
    " The return of Halley's comet in February 1986."_cpv,
    " The presetting holds the orbital data of this perihelion passage."_cpv,
    " "_cpv,
    " In the oblique view of the planetary system the retrograde orbit shows"_cpv,
    " its inclination of -17 degrees to the ecliptic: the comet goes round the"_cpv,
    " Sun against the sense of the planets' motion. Its aphelion lies beyond"_cpv,
    " Neptune's orbit; it belongs to Neptune's family of comets. The real comet"_cpv,
    " returns about every 76 years; with these start data the orbit closes"_cpv,
    " after 67.5 years, as the time readout shows."_cpv,
    " "_cpv,
    " More:"_cpv,
    " A scale near the Earth (Display menu, Scales) and the orbits of the inner"_cpv,
    " planets (Simulation menu, Single orbits) make the flight past the Sun and"_cpv,
    " the Earth visible."_cpv,
    " "_cpv,
};

// english() uses this page twice: as it stands, and as the base of the two-dimensional escape
// topic, where it replaces the row with index 8. That index is the ninth row here, the one that
// begins with "Topic 7". Inserting, removing or rewrapping a row above it moves the replacement
// onto another sentence, so change both places together. The speeds follow from the energy: from 1
// AU, 41 km/s gives a period of about 29 years, 42 km/s already about 800, and the orbit stops
// being bound at 42.12 km/s.
constexpr std::string_view kPageFluchtStart[] = {
    " Escape from the solar system:"_cpv,
    " A spacecraft without propulsion starts from the Earth's orbit on an"_cpv,
    " almost parabolic orbit. It nearly leaves the Sun's gravitational field"_cpv,
    " and comes back only after many years."_cpv,
    " Raise the start speed step by step: from about 41 km/s through 42 km/s to"_cpv,
    " 42.125 km/s (Parameters menu, Start data)."_cpv,
    " For advanced courses look at the energy: a bound orbit has a negative"_cpv,
    " total energy."_cpv,
    " Topic 7 is meant for periods of millions of years."_cpv,
    " The escape speed depends on the starting level (distance r from the Sun)."_cpv,
    " Energy balance between start and infinity (there Ekin = Epot = 0):"_cpv,
    "      1/2 m v*v  -  G m M / r  =  0"_cpv,
    " From this the escape speed for r = 1 AU:"_cpv,
    "      v = sqrt(2GM/r) = 42.12 km/s"_cpv,
    " "_cpv,
    " "_cpv,
};

// The heading carries Topic8's gap of five blanks, so it looks like the entry the reader picked.
// The two groups named in the text are far apart in numbers: Mars is at about 1.5 AU, Jupiter at
// 5.2 AU and Pluto at about 39.5 AU, which is why the inner four crowd together at one scale. For
// the last suggestion an orbit with a = 4 AU should take 8 years, since 4*4*4 = 64 = 8*8. "Solar
// system" is the menu text SimPlanetarySystem and must follow it.
constexpr std::string_view kPageAeusseresSystem[] = {
    " Outer solar system     oblique view"_cpv,
    " The planetary system is shown to scale in the oblique view."_cpv,
    " After the planets' orbits have been drawn analytically (Simulation menu,"_cpv,
    " Solar system), a Kepler ellipse is computed iteratively."_cpv,
    " "_cpv,
    " The picture makes the ideas of the inner and the outer solar system"_cpv,
    " clear: Mercury, Venus, Earth and Mars crowd closely round the Sun, while"_cpv,
    " the orbits of Jupiter, Saturn, Uranus, Neptune and Pluto lie far apart."_cpv,
    " "_cpv,
    " Suggestions:"_cpv,
    " - Compare the distances of the planets with the table of planet data"_cpv,
    "   (Help menu)."_cpv,
    " - Find the inclined orbit of Pluto (17 degrees) in the oblique view."_cpv,
    " - Check the period of the iterated orbit with Kepler III."_cpv,
    " "_cpv,
    " "_cpv,
};

// The text describes a field at rest: both stars keep their places and the origin lies in the
// heavier one. With masses of 1 and 1/2 and a distance of 5.2 AU, the two attractions balance on
// the line between them at about 3.05 AU from the main star and 2.15 AU from the other, because
// the distances stand as the square root of 2 to 1. Near that point small changes of the start
// data decide which star the planet turns round. "Companion star" is also the term SayCompanion
// uses in the announcements.
constexpr std::string_view kPageDoppelstern[] = {
    " Orbit in the field of a double star"_cpv,
    " With the presetting a planet runs on a figure-eight orbit through the"_cpv,
    " system of a double star. One star has the Sun's mass, the other half"_cpv,
    " of it; they stand as far apart as Jupiter from the Sun. The origin"_cpv,
    " stays in the main star; the three-body orbits are computed in the"_cpv,
    " fixed double-star system."_cpv,
    " "_cpv,
    " Things to study:"_cpv,
    " - figure-eight orbits and their stability,"_cpv,
    " - distorted ellipses round one of the two stars,"_cpv,
    " - the escape from the system and a swing-by at the companion star."_cpv,
    " "_cpv,
    " Note:"_cpv,
    " The three-body problem is only solved approximately here."_cpv,
    " "_cpv,
    " "_cpv,
};

// The note on the time step has a simple measure. The Earth moves about 0.99 degrees a day on its
// circle, so a step of 30 days turns the origin by nearly 30 degrees, and one year of the drawing
// consists of only about 12 straight pieces. A step of one day gives about 365. The page speaks of
// a circle for the Earth, unlike the topic on the Earth's orbit, where the slight ellipse is the
// subject; keep the two wordings apart. Time step quotes InputTimeStep.
constexpr std::string_view kPageGeozentrisch[] = {
    " Geocentric orbits"_cpv,
    " The planetary orbits are computed as before, but drawn with the origin in"_cpv,
    " the Earth; the Earth runs on a circle round the Sun. So the simple"_cpv,
    " ellipses become epicycles: seen from the Earth the planets at times move"_cpv,
    " backwards (retrograde loops)."_cpv,
    " "_cpv,
    " The picture supports the historical discussion of Ptolemy's epicycles and"_cpv,
    " the change to the heliocentric view of the world."_cpv,
    " "_cpv,
    " Note:"_cpv,
    " The time step must be small enough for the motion of the Earth (Parameters"_cpv,
    " menu, Time step), or polygons appear instead of smooth curves."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// "Of the same order" can be checked per kilogram. At 1 AU the Earth's speed of 29.8 km/s stands
// for 444 MJ/kg of kinetic energy, and the potential energy is -887 MJ/kg. Braking to a standstill
// takes the 444 away, and escaping needs the missing 887 - 444 = 443 to be added. The comparison
// concerns energy and not the change of speed, which is about 29.8 km/s for the fall and 12.3 km/s
// for the escape, so the wording per kg matters when this text is edited.
constexpr std::string_view kPageSonnenschuss[] = {
    " Shot at the Sun"_cpv,
    " A spacecraft is braked out of the Earth's orbit and falls on a long,"_cpv,
    " narrow ellipse to close to the Sun."_cpv,
    " The Earth's orbit should be drawn analytically first (Simulation menu,"_cpv,
    " Single orbits)."_cpv,
    " "_cpv,
    " The energy needed per kg is of the same order as for the escape from the"_cpv,
    " solar system: to hit the Sun, almost all of the Earth's orbital speed of"_cpv,
    " about 30 km/s must be taken away."_cpv,
    " "_cpv,
    " That settles any idea of shooting nuclear waste into the Sun."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// The page on the moving Jupiter refers to this topic twice by its name, Swing-by Jupiter, set off
// by double blanks in place of quotation marks. Topic12 in kTexts carries the same name, so a new
// name has to be entered in all of these places. The wide gap before (2-dim) keeps the heading in
// step with the topic list, where that mark stands in a column of its own for several entries.
// Four blank rows at the end fill the page to 16.
constexpr std::string_view kPageSwingBy[] = {
    " Swing-by Jupiter            (2-dim)"_cpv,
    " A spacecraft starts from the Earth's orbit and flies close past Jupiter."_cpv,
    " On the way it gains energy and is deflected (swing-by)."_cpv,
    " "_cpv,
    " Motivation: the Voyager probes, which were flung on from planet to planet"_cpv,
    " in this way."_cpv,
    " "_cpv,
    " The energy readout shows the gain during the fly-by."_cpv,
    " "_cpv,
    " Note:"_cpv,
    " The parameters leave little room, since the program computes with real"_cpv,
    " data and Jupiter is hard to hit."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// The numbers explain why the term is enlarged. Mercury makes about 415 revolutions in a century,
// so 43 seconds of arc in that time are only about 0.1 second for each revolution, and one full
// turn of the perihelion would take some 3 million years. No drawing of a few revolutions could
// show that. The real value therefore has to stay beside the remark on the enlargement, or the
// rosette on the screen would be taken for Mercury's true motion. In the force law /r/r/r stands
// for a division by r cubed.
constexpr std::string_view kPagePeriheldrehung[] = {
    " Perihelion advance (GR)     (2-dim)"_cpv,
    " A Kepler ellipse is computed in a relativistic approximation."_cpv,
    " The force law is the Schwarzschild approximation: Newton's attraction"_cpv,
    " gains an extra term in 1/r/r/r:"_cpv,
    " "_cpv,
    " F =  G m M /r/r   + epsilon /r/r/r"_cpv,
    " "_cpv,
    " The ellipse no longer closes; its perihelion turns a little further"_cpv,
    " with each revolution (rosette orbit). The effect grows near the Sun and"_cpv,
    " with the orbit's eccentricity. The extra term is strongly enlarged"_cpv,
    " here, so that the turning shows after a few revolutions; the"_cpv,
    " computation is somewhat slow."_cpv,
    " "_cpv,
    " Real value for Mercury: about 43 seconds of arc per century."_cpv,
    " "_cpv,
    " "_cpv,
};

constexpr std::string_view kPageHohmann[] = {
    " Hohmann transfer orbits seen in terms of energy."_cpv,
    " A spacecraft starts from the Earth's orbit on a Hohmann orbit: an"_cpv,
    " ellipse that touches the Earth's orbit at perihelion and the orbit of"_cpv,
    " Mars at aphelion. Without further propulsion it then returns to the"_cpv,
    " Earth's orbit."_cpv,
    " "_cpv,
    " Hohmann orbits are the orbits to the neighbouring planets that need the"_cpv,
    " least energy: one boost at the start and one at the goal are enough."_cpv,
    " "_cpv,
    " Note:"_cpv,
    " The gravity of the planets is neglected. A landing needs further"_cpv,
    " corrections by rocket engines (Parameters menu, Rocket boost)."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// "Orbit curves" and "Comet data" are the texts of SimOrbitCurves and HelpCometData. The
// Simulation menu also has Single orbits, which other pages name, so the two must not be exchanged
// here. The text itself ends with the eighth row, and eight blank rows follow up to 16. They are
// rows of the array like the others: extend the page by writing into them, not by adding rows
// after them, if its height is to stay the same. kPages sets a width of 75 for it, less than for
// most pages.
constexpr std::string_view kPagePlanetoiden[] = {
    " Asteroid belt"_cpv,
    " The inner planetary system is shown to scale in the oblique view."_cpv,
    " After the orbits of several minor bodies have been drawn analytically"_cpv,
    " (Simulation menu, Orbit curves), an orbit can be computed"_cpv,
    " iteratively."_cpv,
    " "_cpv,
    " Topics: minor bodies between Mars and Jupiter and near the Earth,"_cpv,
    " their eccentricities and inclinations (Help menu, Comet data)."_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
    " "_cpv,
};

// The sphere of influence has a usual estimate: the planet's distance times the mass ratio to the
// power 2/5. With the masses on the constants page the ratio is 1.901e27/1.994e30, about 1/1050,
// which gives 0.062 * 5.2 AU, or roughly 0.32 AU. A comet has to come that near before Jupiter
// rules its path more than the Sun does. The heading leaves out the (2-dim) that Topic16 shows.
// The text takes six rows and ten blank ones complete the page.
constexpr std::string_view kPageKometJupiter[] = {
    " Comet in Jupiter's gravity"_cpv,
    " A comet enters Jupiter's sphere of influence. It is forced onto an"_cpv,
    " elliptical orbit and at last falls into the Sun."_cpv,
    " "_cpv,
    " Topics: minor bodies in the solar system, their capture by large"_cpv,
    " planets and impacts on Jupiter."_cpv,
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

// The order of the formula rows is part of the method. The distance r comes first because the
// accelerations divide by it, and the positions use the speeds just renewed in the row above. With
// G M = 1, x = 1, y = 0, vx = 0, vy = 1 and dt = 0.1, one step gives ax = -1, vx = -0.1, then x =
// 0.99 and y = 0.1. With the old speed x would stay at 1, and the energy would drift upwards over
// many steps. The variants a) and b) quote StepAuto and StepFixedExact, so renamed step kinds must
// be renamed here too.
constexpr std::string_view kPageRechentechnik[] = {
    " The principle of iteration (much simplified):"_cpv,
    " Force law  F = G m M/r/r,   acceleration  a = F/m = G M/r/r"_cpv,
    " One iteration step (Euler method), written component by component:"_cpv,
    "   r  = sqrt(x*x + y*y + z*z)       v  = sqrt(vx*vx + vy*vy + vz*vz)"_cpv,
    "   ax = -G M x/r/r/r     ay = -G M y/r/r/r     az = -G M z/r/r/r"_cpv,
    "   vx = vx + ax*dt       vy = vy + ay*dt       vz = vz + az*dt"_cpv,
    "   x  = x + vx*dt        y  = y + vy*dt        z  = z + vz*dt"_cpv,
    "   t  = t + dt"_cpv,
    " The accuracy is set to at most 0.1 % deviation, a compromise between"_cpv,
    " accuracy and speed of computation."_cpv,
    " The program computes with a modified Nyström method in two variants:"_cpv,
    " a) automatic time step: the largest steps that keep within the"_cpv,
    "    accuracy bound (auto.optimized);"_cpv,
    " b) fixed time step: in an interval dt as many iterations as the"_cpv,
    "    accuracy needs (fixed exact)."_cpv,
    " "_cpv,
};

// This page has the smallest width in kPages, 70, and two of its rows fill it to the last column:
// the one ending in "brought" and the one ending in "added". One more letter in either exceeds the
// width, so rewrap the paragraph or raise the number in kPages. The last two rows with contact
// details line up on column 22 by blanks alone and have to be realigned by hand when a label
// changes. The title screen says more about the edition in Credit3Right, which should agree with
// the history told here.
constexpr std::string_view kPageInformation[] = {
    " Umlaufkurven - orbits in the solar system, computed step by step"_cpv,
    " "_cpv,
    " History:"_cpv,
    " The first version computed in two dimensions only, the second brought"_cpv,
    " three-dimensional orbits and the oblique view; this VGA version added"_cpv,
    " mouse control, energy diagrams and the title screen."_cpv,
    " "_cpv,
    " Material for the classroom (worksheets, exercises and solutions) is"_cpv,
    " available from the Umlaufkurven team."_cpv,
    " "_cpv,
    " The program may be copied and passed on freely for teaching."_cpv,
    " "_cpv,
    " Program and texts:   the Umlaufkurven team"_cpv,
    " Address:             Umlaufkurven team, PO Box 1, 00000 Musterstadt"_cpv,
    " "_cpv,
    " "_cpv,
};

// The figures belong together. By Kepler's third law 5.2 AU gives a period of 5.2 to the power
// 1.5, about 11.86 years, rounded to 11.9 in the text. In the 2.3 years of the flight Jupiter
// covers 2.3/11.86 of its circle, about 70 degrees, so it starts that far before the meeting
// point. Other start data change the flight time and with it the angle. The closing paragraph
// compares this topic with the one where Jupiter rests: in a field that does not move, the total
// energy returns to its old value after the fly-by.
constexpr std::string_view kPageSwingByBewegt[] = {
    " Swing-by at a moving Jupiter (2-dim)"_cpv,
    " As in the topic  Swing-by Jupiter  a spacecraft starts from the Earth's"_cpv,
    " orbit. Here, though, Jupiter goes round the Sun on its circular orbit"_cpv,
    " (5.2 AU, one revolution in 11.9 years by Kepler's third law). It starts"_cpv,
    " where it will meet the spacecraft 2.3 years later, at the point where"_cpv,
    " the craft crosses its orbit; the dot shows where it is at each moment."_cpv,
    " "_cpv,
    " The spacecraft passes close behind Jupiter and is pulled along by it."_cpv,
    " The energy readout (relative to the Sun) rises during the fly-by and"_cpv,
    " stays higher afterwards: the new orbit reaches much further out."_cpv,
    " "_cpv,
    " When Jupiter stands still (topic  Swing-by Jupiter), the energy is the"_cpv,
    " same after the fly-by as before: the craft can only gain because the"_cpv,
    " planet moves."_cpv,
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

// The German key cap with "Key" in the same letters.
constexpr std::string_view kKeyCap[] = {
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

// The page's texts (web/page_texts.js), UTF-8, by their names in texts/page_text_id.h.
constexpr PageTextRow kPageTexts[] = {
    {"title", "Umlaufkurven"},
    {"buttons.Esc", "Esc"},
    {"buttons.Enter", "Enter"},
    {"buttons.Tempo -", "Pace -"},
    {"buttons.Tempo +", "Pace +"},
    {"buttons.Vollbild", "Fullscreen"},
    {"buttons.Bild", "Picture"},
    {"buttons.Entf", "Del"},
    {"buttons.OK", "OK"},
    {"buttons.Aufnahme", "Record"},
    {"buttons.Bahndaten", "Run data"},
    {"buttons.Link", "Link"},
    {"buttons.Weiter", "Go on"},
    {"buttons.Ton", "Sound"},
    {"buttons.Vorlesen", "Read aloud"},
    {"buttons.Arbeitsblatt", "Worksheet"},
    // The strip's buttons' tips, by the same names.
    {"tips.Ton",
     "Hear the orbit: a tone that rises with the speed, and a click at perihelion and aphelion "
     "(F4)"},
    {"tips.Vorlesen", "Say the situation now: topic, time, r, v and the orbital elements (F7)"},
    {"stripLabel", "Keys"},
    {"keypadLabel", "Number keys"},
    {"paceSteps", "Pace {1} steps/s"},
    {"paceUnlimited", "Pace unlimited"},
    {"sharp", "Sharp"},
    {"sharpTitle", "Enlarge by whole factors only: every screen pixel the same size"},
    {"helpButton", "?"},
    {"helpTitle", "Help on the page"},
    {"close", "Close"},
    {"ended", "Program ended"},
    {"endedStatus", "Program ended (status {1})"},
    {"restart", "Start again"},
    {"recordTitle", "Record a lesson (F8)"},
    {"runDataTitle", "Write run data (F9)"},
    {"linkTitle", "Link to this session"},
    {"continueTitle", "Go on after the pause (Space)"},
    {"worksheetTitle", "The chosen lesson's worksheet to print, with the answers"},
    {"noWorksheet", "This lesson has no worksheet."},
    {"lessons", "Lessons"},
    {"lessonTitles.kepler1", "Kepler I: elliptical orbits"},
    {"lessonTitles.kepler2", "Kepler II: equal areas"},
    {"lessonTitles.kepler3", "Kepler III: orbital periods"},
    {"lessonTitles.flucht", "Leaving the solar system"},
    {"lessonTitles.raketenschub", "A rocket impulse onto a new orbit"},
    {"lessonTitles.doppelstern", "Double star"},
    {"lessonTitles.periheldrehung", "Perihelion precession"},
    {"lessonTitles.komet-jupiter", "A comet near Jupiter"},
    {"lessonTitles.erhaltung", "Conservation laws"},
    {"lessonTitles.geozentrisch", "Geocentric loops"},
    {"lessonTitles.sonnenschuss", "A shot at the Sun"},
    {"lessonTitles.hohmann", "A Hohmann transfer"},
    {"lessonTitles.swingby", "Swing-by at a moving Jupiter"},
    {"recording", "Recording"},
    {"writingRunData", "Writing run data"},
    {"pause", "Pause"},
    {"link", "Link"},
    {"licence", "Umlaufkurven © 2026 The Umlaufkurven authors · MIT licence"},
    {"script", "Script {1}: {2}"},
    // The screen as text for screen readers (screen_text.js).
    {"screenName", "Umlaufkurven screen"},
    {"spokenLabel", "Screen as text"},
    {"menuBar", "Menu bar"},
    {"choice", "Choice"},
    {"dialog", "Input"},
    {"helpPage", "Help page"},
    {"readout", "Readout"},
    {"language", "Language"},
    {"arrowNames.ArrowLeft", "Arrow left"},
    {"arrowNames.ArrowUp", "Arrow up"},
    {"arrowNames.ArrowDown", "Arrow down"},
    {"arrowNames.ArrowRight", "Arrow right"},
    {"leave", "A recording or run data is still being written. Leave the page?"},
    {"editionSingle", "Single file umlaufkurven.html, version {1}"},
    {"editionWeb", "Web edition, version {1}"},
    {"served",
     "<h1>Umlaufkurven must come from a web server</h1>"
     "<p>This page was opened as a file. From a file the browser does not load the program.</p>"
     "<p>In the project's folder:</p><pre>make serve</pre>"
     "<p>and then open <b>http://127.0.0.1:8000/</b> in the browser.</p>"
     "<p>Or start any web server in the folder of this page, for example</p>"
     "<pre>python3 -m http.server 8000</pre><p>and open the same address.</p>"},
    {"help",
     "<h2>Umlaufkurven</h2>"
     "<p>A teaching program for celestial mechanics: it follows one body (planet, comet, space "
     "probe) "
     "through the Sun's gravity and draws its path while it computes it. In the menu bar at the "
     "top "
     "you choose one of 17 models, start the simulation and set the start data, time step and "
     "display.</p>"
     "<h3>Keyboard</h3><p>The arrow keys choose, <b>Enter</b> confirms, <b>Esc</b> closes a list. "
     "Numbers are typed straight in. <b>F5</b>/<b>F6</b> change the pace, <b>F11</b> switches to "
     "fullscreen, <b>F12</b> saves a picture of the screen, <b>F8</b> records a lesson, <b>F9</b> "
     "writes run data.</p>"
     "<h3>Mouse</h3><p>Point and click. A click or a key stops a run that is going.</p>"
     "<h3>Touch</h3><p>A tap is a click at that place. Put a finger down and drag to move the "
     "pointer; a magnifier above the finger shows what it points at; lifting the finger clicks "
     "there. To choose nothing, drag the finger off the screen and lift it there. A tap beside an "
     "open list closes it without a choice.</p>"
     "<h3>Key strip</h3><p><b>Esc</b> and <b>Enter</b> like the keys; <b>Pace -</b> and "
     "<b>Pace +</b> halve and double the steps per second; <b>Fullscreen</b> shows the whole "
     "page on the full screen; <b>Picture</b> downloads a picture of the screen; <b>Sharp</b> "
     "enlarges by whole factors only, so that all pixels are the same size. While a number is "
     "typed, a keypad shows: <b>⌫</b> deletes and moves left, <b>Del</b> deletes in place, "
     "<b>OK</b> takes the number. The buttons {1} choose the language; the page then "
     "starts again.</p>"
     "<h3>Hearing and reading aloud</h3><p><b>Sound</b> (F4) lets you hear the orbit while it "
     "runs: a tone that rises with the speed, and a click at perihelion and aphelion. "
     "<b>Read aloud</b> (F7) says the situation now: topic, time, r, v and the orbital elements. "
     "For screen readers the screen stands beside the picture as text: the menu bar, an open list "
     "with its highlighted entry, an input, a help page and the readout; what the program "
     "announces comes as an announcement. The keys always go to the program.</p>"
     "<h3>Lessons</h3><p><b>Record</b> (F8) records the session as a lesson and downloads it when "
     "it stops, <b>Run data</b> (F9) likewise the run data as a CSV file. <b>Link</b> gives an "
     "address that brings this session back. <b>Lessons</b> starts a ready lesson; in its pauses "
     "<b>Go on</b> (or Space) goes on. <b>Worksheet</b> opens its worksheet to print, the "
     "answers on the last page.</p>"},
};

// Builds the catalogue in two stages: the tables above supply the texts, the pages with their
// widths and the key cap, and then the page that kPages does not list, Flucht2D, is derived from
// one that it does. Correct a sentence on the escape page and the derived page follows, apart from
// the one row replaced here. The web page's texts in kPageTexts take no part in this;
// page_texts_en() hands them out separately. The function returns a new catalogue each time, so
// callers should go through catalogue_en().
TextCatalogue english() {
  // The tables are constexpr at namespace scope, so the arrays and the characters their views
  // point to last for the whole run of the program, and a view kept from them does not dangle.
  // Every row of kTexts and kPages names its own Tx or Page value, which keeps a text tied to its
  // name when rows are moved about. The key cap has no such names: its rows are the picture from
  // top to bottom, and their order counts.
  TextCatalogue c = make_catalogue("en", kTexts, kPages, kKeyCap);
  // Takes over the heading, the text and the width of 78 from the start topic's page, so it can
  // only run once make_catalogue has filled that entry. The assignment replaces the whole entry: a
  // row for Flucht2D added to kPages would be overwritten here without notice, and this line would
  // have to go.
  c[Page::Flucht2D] = c[Page::FluchtStart];
  // Counting starts at 0, so index 8 is the ninth row, which on the start topic's page points the
  // reader to Topic 7 for periods of millions of years. On the page of Topic 7 itself that would
  // point to where the reader already is, so a sentence on the two dimensions takes its place. It
  // has to follow the assignment above, which would otherwise put the old row back. The new row
  // has 70 characters and stays within the width of 78; the page must have at least nine rows for
  // the index to be valid.
  c[Page::Flucht2D].lines[8] =
      " Because of the speed this topic computes and draws in two dimensions."_cp;
  return c;
}

}  // namespace

// Gives access to the one English catalogue of the program. Since it returns a constant reference,
// callers share the same object and cannot change its texts through it; the reference stays good
// until the static objects are destroyed at the end of the program. Code that runs in the
// destructor of another static object should not rely on it, because the order of destruction
// depends on which of the two was completed first.
const TextCatalogue& catalogue_en() {
  // The catalogue is built at the first call and not at program start, which makes it usable from
  // the initialisation of other static objects as well. The language guarantees that a single
  // thread runs english() while others arriving at the same time wait for it. If english() throws,
  // the object counts as not built and the next call tries again. Later calls cost little more
  // than a check.
  static const TextCatalogue c = english();
  return c;
}

// Returns a view of the constant table, without building or copying anything, so it can be called
// at any time and the view stays valid throughout the run. In a row only the second text is to be
// translated: the first is the name by which the text is found, and it keeps German words such as
// buttons.Vollbild in the English table too. Marks like {1} must survive an edit. These texts
// carry no _cpv, and could not all do so: neither © nor ⌫ exists in code page 437. The entries
// served and help contain HTML, so a literal < or & there needs escaping.
std::span<const PageTextRow> page_texts_en() {
  // The span takes its length from the array, so a row added to kPageTexts or removed from it
  // needs no count changed here.
  return kPageTexts;
}
