// The input menu and its windows: start data, time step and rocket impulse, their layout, the
// units they show and store, and the groups offered again when a value is out of range.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/display_menu.h"
#include "dialogs/input_menu.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/settings_menu.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "dialogs_fixture.h"
#include "machine/cp437.h"
#include "present/display_state.h"
#include "ui/number_entry.h"

namespace {

using ui_test::PrintTo;

// Window positions of the start data dialog.
constexpr int kFieldX = 45;
// Rows lie 12 pixels apart, beginning below the title line at y = 2.
constexpr int kRowT = 14, kRowX = 26, kRowY = 38, kRowZ = 50, kRowVX = 62, kRowVY = 74, kRowVZ = 86;
// In the order in which the dialog asks. answers_reading pairs rows and texts by index, so another
// order would read one field while answering a different one.
const std::vector<int> kAllRows{kRowT, kRowX, kRowY, kRowZ, kRowVX, kRowVY, kRowVZ};

// The tolerance is a fraction of the expected value, so an expected zero demands an exact zero. A
// NaN in `actual` fails as well, since the comparison is then false.
void expect_relative(double actual, double expected, double tolerance, const char* what) {
  EXPECT_LE(std::abs(actual - expected), tolerance * std::abs(expected))
      << what << ": " << actual << " instead of " << expected;
}

class InputMenu : public DialogTest {};

TEST_F(InputMenu, OpensOnThePresentDataUnderHeadThreeAndEscChangesNothing) {
  const auto before = page();
  const SimState state = sim;
  ScriptedUser& user = start_user(true);
  bool drawn = false;
  user.then([&] {
    // The second entry is the highlighted one, which fixes where the menu opens. The other tests
    // of this menu count their Up and Down keys from there.
    drawn = list_title(3, " Eingabe       ") && list_entry(3, 1, " Startdaten    ") &&
            list_entry(3, 2, " akt. Daten    ", true) && list_entry(3, 3, " Zeitschritt   ") &&
            list_entry(3, 4, " Raketenschub  ");
  });
  user.key(key::kEsc);
  EINGABEMENU();
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(user.done());
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(sim.X, state.X);
  EXPECT_EQ(sim.DT, state.DT);
}

TEST_F(InputMenu, StartDataReloadTheTopicsStartStateAndOfferTimeZero) {
  // Time, position and velocity are moved away from topic 3's start, so the values expected below
  // can come only from a reload.
  sim.T = 2.5 * JAHRSEKUNDEN;
  sim.X = 3 * AE;
  sim.VY = 20000;
  sim.DT = 5000;  // a setting: the reload keeps it
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  up(user, 1).key(key::kEnter);
  // With no texts given, each of the seven fields is accepted as offered, and `offered` records
  // what it showed before its Enter.
  answers_reading(user, kFieldX, kAllRows, 9, {}, offered);
  EINGABEMENU();
  EXPECT_TRUE(user.done());
  // Display units: 34000 m/s appears as 34.0000 km/s and one AE in metres as 1.0000. Each text is
  // right-aligned in nine cells, so the blanks count too.
  EXPECT_EQ(offered, (std::vector<std::string>{"   0.0000", "   1.0000", "   0.0000", "   0.0000",
                                               "   0.0000", "  34.0000", "   0.0000"}));
  EXPECT_EQ(sim.T, 0.0);
  EXPECT_EQ(sim.X, AE);
  EXPECT_EQ(sim.VY, 34000.0);
  EXPECT_EQ(sim.DT, 5000.0);
}

// The other entries lead to their dialogs: the first field each offers tells them apart.
struct EntryCase {
  const char* name;
  int downs;         // from " akt. Daten "
  int field_x, row;  // the first field of the dialog
  const char* offered;
  // Exactly this many Enters are sent. With fewer the script would run out while the dialog still
  // waits, and with more it would not be used up.
  int fields;  // fields the dialog has
};

class InputMenuEntries : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(InputMenuEntries, OpenTheirDialog) {
  const EntryCase& c = GetParam();
  // A time other than zero separates the present data from the start data, whose reload would
  // offer 0.0000.
  sim.T = 1.5 * JAHRSEKUNDEN;
  sim.DT = 2 * TAGSEKUNDEN;
  ScriptedUser& user = start_user(true);
  std::string offered;
  bool editing_first = false;
  down(user, c.downs).key(key::kEnter);
  user.then([&] {
    offered = field(c.field_x, c.row, 9);
    editing_first = editing(c.field_x, c.row);
  });
  for (int i = 0; i < c.fields; ++i) answer(user);
  EINGABEMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(editing_first);
  // Nine cells are read whatever the dialog, but the time step field has six. Comparing only the
  // length of the expected text ignores what stands to the right of it.
  EXPECT_EQ(offered.substr(0, std::string(c.offered).size()), c.offered);
  EXPECT_EQ(sim.T, 1.5 * JAHRSEKUNDEN);
}

INSTANTIATE_TEST_SUITE_P(
    InputMenu, InputMenuEntries,
    ::testing::Values(EntryCase{"PresentDataOfferThePresentTime", 0, 45, 14, "   1.5000", 7},
                      EntryCase{"TimeStepOffersDays", 1, 42, 2, " 2.000", 1},
                      EntryCase{"RocketImpulseOffersTheVelocity", 2, 50, 14, "   0.0000", 3}),
    [](const auto& info) { return std::string(info.param.name); });

class StartData : public DialogTest {};

TEST_F(StartData, ShowsTitleLabelsAndTheStateInDisplayUnitsAndRestoresTheScreen) {
  // These values have no more than four decimals in display units, so accepting them unchanged
  // gives the same SI values back, and exact comparisons are possible at the end.
  sim.T = 1.5 * JAHRSEKUNDEN;
  sim.Z = -0.25 * AE;
  sim.VX = -7900;
  sim.VZ = 4500;
  const auto before = page();
  ScriptedUser& user = start_user(true);
  bool frame = false, title = false, labels = false;
  std::vector<std::string> offered;
  user.then([&] {
    // The last pixel checked lies diagonally outside the lower right corner. It must not be
    // yellow, so the frame ends at (430, 154) and not further out.
    frame = px(kWinX, kWinY) == 14 && px(430, 154) == 14 && px(431, 155) != 14;
    title = inverse_at(2, 2, "   Bahndateneingabe     ");
    labels = label_at(2, kRowT, "t =") && label_at(146, kRowT, " a    ") &&
             label_at(2, kRowX, "x =") && label_at(146, kRowX, " AE   ") &&
             label_at(2, kRowY, "y =") && label_at(146, kRowY, " AE   ") &&
             label_at(2, kRowZ, "z =") && label_at(146, kRowZ, " AE   ") &&
             label_at(2, kRowVX, "vx=") && label_at(146, kRowVX, " km/s ") &&
             label_at(2, kRowVY, "vy=") && label_at(146, kRowVY, " km/s ") &&
             label_at(2, kRowVZ, "vz=") && label_at(146, kRowVZ, " km/s ");
  });
  answers_reading(user, kFieldX, kAllRows, 9, {}, offered);
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(frame);
  EXPECT_TRUE(title);
  EXPECT_TRUE(labels);
  EXPECT_EQ(offered, (std::vector<std::string>{"   1.5000", "   1.0000", "   0.0000", "  -0.2500",
                                               "  -7.9000", "  34.0000", "   4.5000"}));
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(sim.T, 1.5 * JAHRSEKUNDEN);
  EXPECT_EQ(sim.Z, -0.25 * AE);
  EXPECT_EQ(sim.VZ, 4500.0);
}

TEST_F(StartData, StoresSIUnitsAndTheDerivedQuantities) {
  ScriptedUser& user = start_user(true);
  // Seven answers in field order: t in years, x, y and z in AE, then vx, vy and vz in km/s.
  answers(user, {"0.5", "2", "0", "0", "0", "11", "0"});
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(sim.T, 0.5 * JAHRSEKUNDEN);
  EXPECT_EQ(sim.X, 2 * AE);
  EXPECT_EQ(sim.VY, 11000.0);
  EXPECT_EQ(sim.R, 2 * AE);
  EXPECT_EQ(sim.V, 11000.0);
  // Topic 2's start: 60.5, -443.565 and -383.065 MJ/kg.
  expect_relative(sim.EKIN, 60.5e6, 1e-12, "EKIN");
  // Energies are per kilogram: 11000² / 2 gives 60.5e6 for the kinetic part, and -GAMMA / R at 2
  // AE gives about -443.565e6. The wider tolerance here allows for an expected value written with
  // six digits.
  expect_relative(sim.EPOT, -443.565e6, 1e-5, "EPOT");
  expect_relative(sim.EGES, -383.065e6, 1e-5, "EGES");
}

// Enter stores what the field shows, not the value behind it: 1.23456 AE is shown as 1.2346 and
// 34.56789 km/s as 34.5679, and R follows the rounded position.
TEST_F(StartData, ConfirmingUnchangedRoundsToTheShownDecimals) {
  sim.X = 1.23456 * AE;
  sim.VY = 34567.89;
  ScriptedUser& user = start_user(true);
  answers(user, {"", "", "", "", "", "", ""});
  BAHNDATENEINGABE();
  expect_relative(sim.X, 1.2346 * AE, 1e-15, "X");
  expect_relative(sim.VY, 34567.9, 1e-15, "VY");
  expect_relative(sim.R, 1.2346 * AE, 1e-15, "R");
}

struct DistanceCase {
  const char* name;
  std::vector<std::string> position;  // t, x, y, z
  bool reopens;
};

class StartDistance : public DialogTest, public ::testing::WithParamInterface<DistanceCase> {};

// After the four position answers the cursor tells the outcome: back on the time field if the
// group was refused, otherwise on to the velocity. The script then differs by the four extra
// answers that a refused group needs.
TEST_P(StartDistance, OutOfRangeOffersTimeAndPositionAgain) {
  const DistanceCase& c = GetParam();
  ScriptedUser& user = start_user(true);
  bool on_time_field = false, velocity_untouched = false;
  answers(user, c.position);
  user.then([&] {
    on_time_field = editing(kFieldX, kRowT);
    velocity_untouched = !editing(kFieldX, kRowVX);
  });
  // Puts the body at 1 AE, a distance within the limits, so that the dialog can move on to the
  // velocity fields.
  if (c.reopens) answers(user, {"", "1", "0", "0"});
  answers(user, {"", "", ""});
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(on_time_field, c.reopens);
  EXPECT_EQ(velocity_untouched, c.reopens);
  if (c.reopens) {
    EXPECT_EQ(sim.X, AE);
  } else {
    EXPECT_EQ(sim.X, std::stod(c.position[1]) * AE);
  }
  // The limits that an accepted distance has to keep: at least 7e8 m, and strictly less than
  // GRENZRADIUS.
  EXPECT_GE(sim.R, 7e8);
  EXPECT_LT(sim.R, sim.GRENZRADIUS);
}

// With one AE at about 1.496e11 m, 0.004 AE is about 5.98e8 m and is refused, while 0.005 AE is
// about 7.48e8 m and passes. The negative row shows that the distance counts, not the signed
// coordinate.
INSTANTIATE_TEST_SUITE_P(
    StartData, StartDistance,
    ::testing::Values(DistanceCase{"AllZeroIsTheSunsCentre", {"", "0", "0", "0"}, true},
                      DistanceCase{
                          "FourThousandthsAUIsInsideTheSun", {"", "0.004", "0", "0"}, true},
                      DistanceCase{"FiveThousandthsAUIsOutside", {"", "0.005", "0", "0"}, false},
                      DistanceCase{"NegativeAxisCounts", {"", "-0.004", "0", "0"}, true},
                      DistanceCase{"TheOuterLimitItselfIsOut", {"", "55000", "0", "0"}, true},
                      DistanceCase{"JustInsideTheOuterLimit", {"", "54999.999", "0", "0"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartData, RefusedPositionOffersWhatWasJustTyped) {
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  answers(user, {"3", "0.004", "0", "0"});
  // The second round changes x alone. The text list is shorter than the row list, so y and z are
  // accepted as they stand, and the empty first text keeps the 3 years typed before.
  answers_reading(user, kFieldX, {kRowT, kRowX, kRowY, kRowZ}, 9, {"", "0.005"}, offered);
  answers(user, {"", "", ""});
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(offered,
            (std::vector<std::string>{"   3.0000", "   0.0040", "   0.0000", "   0.0000"}));
  EXPECT_EQ(sim.T, 3 * JAHRSEKUNDEN);
  EXPECT_EQ(sim.X, 0.005 * AE);
}

struct SpeedCase {
  const char* name;
  std::vector<std::string> velocity;  // vx, vy, vz
  bool reopens;
};

class StartSpeed : public DialogTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(StartSpeed, At1100KmPerSecondOrMoreOffersTheVelocityAgain) {
  const SpeedCase& c = GetParam();
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  // Accepts time and position as offered, which brings the dialog to the velocity group.
  answers(user, {"", "", "", ""});
  answers(user, c.velocity);
  // When the group comes back it offers the values just typed; then 1, 2, 3 are accepted.
  if (c.reopens)
    answers_reading(user, kFieldX, {kRowVX, kRowVY, kRowVZ}, 9, {"1", "2", "3"}, offered);
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done()) << "the dialog ended before all answers were given";
  if (c.reopens) {
    std::vector<std::string> typed;
    // Builds the expected text with the formatter from number_entry.h, nine cells and four
    // decimals: 1100 becomes "1100.0000", and -1100 fills one cell more than that.
    for (const std::string& v : c.velocity) typed.push_back(number_field_text(std::stod(v), 9, 4));
    EXPECT_EQ(offered, typed);
    EXPECT_EQ(sim.VX, 1000.0);
    EXPECT_EQ(sim.VZ, 3000.0);
  } else {
    EXPECT_EQ(sim.VX, std::stod(c.velocity[0]) * 1000);
  }
  // Holds in both branches: the dialog does not end with a speed of 1100 km/s or above.
  EXPECT_LT(sim.V, 1.1e6);
  expect_relative(sim.EKIN, sim.V * sim.V / 2, 1e-15, "EKIN");
}

// For 800 and 800 km/s each component is below the limit, but the speed is 800·√2, about 1131
// km/s, and the group comes back. At 1099.9999 the value is still accepted, so the limit itself is
// the first one refused.
INSTANTIATE_TEST_SUITE_P(
    StartData, StartSpeed,
    ::testing::Values(SpeedCase{"Exactly1100Reopens", {"1100", "0", "0"}, true},
                      SpeedCase{"JustBelow1100IsAccepted", {"1099.9999", "0", "0"}, false},
                      SpeedCase{"TheSpeedCountsNotOneComponent", {"800", "800", "0"}, true},
                      SpeedCase{"NegativeComponentCounts", {"0", "-1100", "0"}, true},
                      SpeedCase{"RestIsAccepted", {"0", "0", "0"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- time step ---------------------------------------------------------------------------

// A circular orbit of radius 1 AE.
void circular_orbit_at_1_au() {
  // The components and the derived R and V are set together, because the Kepler step works from R
  // and V. On a circle V² = GAMMA / R, which gives about 29.8 km/s here. The energies are left as
  // they were.
  sim.X = AE;
  sim.Y = sim.Z = 0;
  sim.VX = sim.VZ = 0;
  sim.VY = std::sqrt(GAMMA / AE);
  sim.R = AE;
  sim.V = sim.VY;
}

TEST(KeplerTimeStep, IsA36thOfThePeriodOfTheEllipseThroughTheState) {
  // Period/36 = (2π/36)·sqrt(a³/GAMMA), a from vis-viva.
  auto expected = [](double r, double v) {
    // From v² = GAMMA·(2/r - 1/a). On a circle this gives a = r, and for a body at rest a = r/2,
    // so the radial fall from 5 AE is treated as an ellipse with a = 2.5 AE.
    const double a = 1 / (2 / r - v * v / GAMMA);
    return 2 * 3.14159265358979 / 36 * std::sqrt(a * a * a / GAMMA);
  };
  const double circular = std::sqrt(GAMMA / AE);
  // Stops the test before an empty optional would be dereferenced in the lines that follow.
  ASSERT_TRUE(kepler_time_step(AE, circular));
  // A year of about 365.26 days divided by 36 is about 10.146 days, or 876615.5 s. The dialog test
  // for the Kepler drawing expects the same number in days.
  expect_relative(*kepler_time_step(AE, circular), 876615.5, 1e-6, "1 AE circle");
  expect_relative(*kepler_time_step(AE, 36000), 2214593.65, 1e-8, "topic 4's start");
  expect_relative(*kepler_time_step(AE, 36000), expected(AE, 36000), 1e-9, "topic 4's start");
  expect_relative(*kepler_time_step(5 * AE, 0), expected(5 * AE, 0), 1e-9, "radial fall");
}

TEST(KeplerTimeStep, HasNoValueForUnboundOrParabolicStatesOrNoDistance) {
  // At or above escape speed 2/r - v²/GAMMA is no longer positive, so there is no ellipse and no
  // period to divide.
  EXPECT_FALSE(kepler_time_step(AE, 50000));  // above the escape speed of 42.1 km/s
  // r·v² exactly 2·GAMMA: v a power of two makes the product exact.
  const double v = 16384, r = 2.65425504e20 / (v * v);
  // Guards the premise of the next check. If the product were rounded, the state would be slightly
  // bound or unbound and the parabolic limit would go untested.
  ASSERT_EQ(r * (v * v), 2.65425504e20);
  EXPECT_FALSE(kepler_time_step(r, v));
  EXPECT_FALSE(kepler_time_step(0, 0));
  EXPECT_FALSE(kepler_time_step(-AE, 1000));
}

class TimeStep : public DialogTest {
 protected:
  // Runs the time step dialog answering with `texts`; returns what its field offered first.
  std::string run_dialog(const std::vector<std::string>& texts) {
    // `offered` is captured by reference and filled while ZEITSCHRITTEINGABE runs, so the dialog
    // has to be called inside this function, before the local goes out of scope.
    ScriptedUser& user = start_user(true);
    std::string offered;
    user.then([&] {
      offered = field(42, 2, 6);
      label = label_at(2, 2, " dt=") && label_at(98, 2, " d");
      frame = px(232, 50) == 14 && px(380, 68) == 14;
    });
    answers(user, texts);
    ZEITSCHRITTEINGABE();
    EXPECT_TRUE(user.done());
    return offered;
  }
  // Set by run_dialog while the window is open, for tests that also check its appearance. Before
  // the first run both are false.
  bool label = false, frame = false;
};

TEST_F(TimeStep, OffersDaysStoresSecondsAndRestoresTheScreen) {
  sim.DT = 2 * TAGSEKUNDEN;
  const auto before = page();
  EXPECT_EQ(run_dialog({"0.5"}), " 2.000");
  EXPECT_TRUE(label);
  EXPECT_TRUE(frame);
  // Half a day of 86400 s.
  EXPECT_EQ(sim.DT, 43200.0);
  EXPECT_EQ(differences(before, page()), 0);
}

TEST_F(TimeStep, ZeroOrNegativeOffersTheFieldAgain) {
  ScriptedUser& user = start_user(true);
  std::vector<bool> again;
  for (const char* t : {"0", "-1"}) {
    answer(user, t);
    // The cursor on the first cell shows that the same field has started afresh. The step runs
    // after the refused answer and before the next one is typed.
    user.then([&] { again.push_back(editing(42, 2)); });
  }
  answer(user, "3");
  ZEITSCHRITTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(again, (std::vector<bool>{true, true}));
  EXPECT_EQ(sim.DT, 3 * TAGSEKUNDEN);
}

TEST_F(TimeStep, KeplerDrawingOffersA36thOfThePeriod) {
  // DT is not set to match the orbit, so the step offered must come from the circular orbit
  // itself.
  circular_orbit_at_1_au();
  display.ZEICHENART = 3;
  EXPECT_EQ(run_dialog({""}), "10.146");
  // The accepted text is what counts: 10.146 days are 876614.4 s, about one second less than the
  // computed 876615.5 s.
  EXPECT_EQ(sim.DT, 10.146 * TAGSEKUNDEN);
}

TEST_F(TimeStep, OtherDrawingKindsOfferThePresentStep) {
  circular_orbit_at_1_au();
  // The same orbit as in the Kepler test with only the drawing kind changed, so the 10.146 days
  // must not show up here.
  display.ZEICHENART = 2;
  sim.DT = 2 * TAGSEKUNDEN;
  EXPECT_EQ(run_dialog({""}), " 2.000");
}

TEST_F(TimeStep, KeplerDrawingOnAnUnboundOrbitOffersThePresentStep) {
  display.ZEICHENART = 3;
  // 50 km/s at 1 AE is above escape speed, so kepler_time_step has no value and the field falls
  // back on DT.
  sim.V = sim.VY = 50000;
  sim.DT = 2 * TAGSEKUNDEN;
  EXPECT_EQ(run_dialog({""}), " 2.000");
  EXPECT_EQ(sim.DT, 2 * TAGSEKUNDEN);
}

// ---- rocket impulse ----------------------------------------------------------------------

class RocketImpulse : public DialogTest {};

TEST_F(RocketImpulse, ShowsThePresentVelocityAndRestoresTheScreen) {
  sim.VX = -1500;
  const auto before = page();
  ScriptedUser& user = start_user(true);
  bool title = false, labels = false, frame = false;
  std::vector<std::string> offered;
  user.then([&] {
    // The window starts at the same corner and is as wide as the start data window, but it ends at
    // y = 105, as it has three fields and not seven.
    frame = px(232, 50) == 14 && px(430, 105) == 14;
    title = inverse_at(2, 2, " Raketenschub (neues v) ");
    labels = label_at(2, 14, " vx=") && label_at(146, 14, " km/s ") && label_at(2, 26, " vy=") &&
             label_at(146, 26, " km/s ") && label_at(2, 38, " vz=") && label_at(146, 38, " km/s ");
  });
  answers_reading(user, 50, {14, 26, 38}, 9, {}, offered);
  RAKETENSCHUB();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(frame);
  EXPECT_TRUE(title);
  EXPECT_TRUE(labels);
  EXPECT_EQ(offered, (std::vector<std::string>{"  -1.5000", "  34.0000", "   0.0000"}));
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(sim.VX, -1500.0);
}

TEST_F(RocketImpulse, RestIsAcceptedAndKeepsPositionAndTime) {
  sim.T = 1e7;
  sim.EKIN = sim.EPOT = sim.EGES = 1;  // stale: the dialog works them out anew
  // Copied after the stale energies are set. Position, distance and time are compared with it,
  // while the speed and the energies must have changed.
  const SimState was = sim;
  ScriptedUser& user = start_user(true);
  answers(user, {"0", "0", "0"});
  RAKETENSCHUB();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(sim.V, 0.0);
  EXPECT_EQ(sim.EKIN, 0.0);
  // At rest the kinetic part vanishes and the total equals the potential energy, -GAMMA / R, with
  // R unchanged by the impulse.
  EXPECT_EQ(sim.EPOT, -GAMMA / was.R);
  EXPECT_EQ(sim.EGES, sim.EPOT);
  EXPECT_EQ(sim.X, was.X);
  EXPECT_EQ(sim.R, was.R);
  EXPECT_EQ(sim.T, was.T);
}

TEST_F(RocketImpulse, TooFastOffersTheValuesJustTypedAgain) {
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  bool on_vx = false;
  // vy is accepted at 34, so the speed is the root of 5² + 34² + 1100², just above 1100 km/s, and
  // all three fields are offered again.
  answers(user, {"5", "", "1100"});
  user.then([&] { on_vx = editing(50, 14); });
  // Only vz is answered anew. The other two keep what the first round left in them, 5 and 34 km/s.
  answers_reading(user, 50, {14, 26, 38}, 9, {"", "", "3"}, offered);
  RAKETENSCHUB();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(on_vx);
  EXPECT_EQ(offered, (std::vector<std::string>{"   5.0000", "  34.0000", "1100.0000"}));
  EXPECT_EQ(sim.VX, 5000.0);
  EXPECT_EQ(sim.VY, 34000.0);
  EXPECT_EQ(sim.VZ, 3000.0);
  EXPECT_EQ(sim.V, std::sqrt(5000.0 * 5000 + 34000.0 * 34000 + 3000.0 * 3000));
  expect_relative(sim.EGES, sim.V * sim.V / 2 - GAMMA / sim.R, 1e-15, "EGES");
}

// ---- values beyond the program's units ---------------------------------------------------

bool shows_no_number_word(const std::vector<std::string>& offered) {
  // Looks for letters that occur in "inf" or "nan" in either case. Plain decimal text has none of
  // them, so one hit means that a non-finite value reached a field.
  for (const std::string& o : offered)
    if (o.find_first_of("infINFaA") != std::string::npos) return false;
  return true;
}

TEST_F(TimeStep, AStepTooLargeForSecondsOffersThePresentStepAgain) {
  // All three are finite as typed and overflow only in the conversion: 3e303 days times 86400 is
  // about 2.6e308, beyond the largest double of about 1.8e308. The negative one overflows towards
  // minus infinity.
  for (const char* typed : {"1e308", "3e303", "-1e308"}) {
    // Set again in each round, because the round before stored 4 days.
    sim.DT = 2 * TAGSEKUNDEN;
    ScriptedUser& user = start_user(true);
    std::vector<std::string> offered;
    answer(user, typed);
    answers_reading(user, 42, {2}, 6, {"4"}, offered);
    ZEITSCHRITTEINGABE();
    EXPECT_TRUE(user.done()) << typed;
    EXPECT_EQ(offered, (std::vector<std::string>{" 2.000"})) << typed;
    EXPECT_EQ(sim.DT, 4 * TAGSEKUNDEN) << typed;
  }
}

struct OverflowCase {
  const char* name;
  std::vector<std::string> typed;    // the seven fields, t to vz
  // Values of the group that convert to finite numbers come back as typed, the others as they were
  // before: with t = 1e308 and x = 2, t returns to 0.0000 while x shows 2.0000.
  std::vector<std::string> offered;  // what the refused group offers again
  std::vector<int> rows;             // of that group
};

class StartOverflow : public DialogTest, public ::testing::WithParamInterface<OverflowCase> {};

// Topic 3: t = 0, x = 1 AE, vy = 34 km/s. A value whose SI value is no finite number is kept
// out of the state; the group comes back with what it held before.
TEST_P(StartOverflow, RefusesTheGroupAndOffersThePreviousValues) {
  const OverflowCase& c = GetParam();
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  // Each row has one refused group, recognised by its first row. Its second round must be scripted
  // directly after its first, hence the two conditional calls around the velocity answers.
  const bool position = c.rows[0] == kRowT;
  answers(user, std::vector<std::string>(c.typed.begin(), c.typed.begin() + 4));
  if (position) answers_reading(user, kFieldX, c.rows, 9, {}, offered);
  answers(user, std::vector<std::string>(c.typed.begin() + 4, c.typed.end()));
  if (!position) answers_reading(user, kFieldX, c.rows, 9, {}, offered);
  BAHNDATENEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(offered, c.offered);
  EXPECT_TRUE(shows_no_number_word(offered));
  // An infinite component would spread into R, V and the energies, so the derived values are
  // checked together with the entered ones.
  for (double v : {sim.T, sim.X, sim.Y, sim.Z, sim.R, sim.VX, sim.VY, sim.VZ, sim.V, sim.EGES})
    EXPECT_TRUE(std::isfinite(v));
}

const std::vector<int> kPositionRows{kRowT, kRowX, kRowY, kRowZ};
const std::vector<int> kVelocityRows{kRowVX, kRowVY, kRowVZ};

// The factors to SI units push these values over the limit: 1e300 AE would be about 1.5e311 m, and
// -5e305 km/s would be -5e308 m/s. In the last row 7 km/s is unaffected and is offered again as
// typed.
INSTANTIATE_TEST_SUITE_P(
    StartData, StartOverflow,
    ::testing::Values(OverflowCase{"HugeTime",
                                   {"1e308", "2", "0", "0", "", "", ""},
                                   {"   0.0000", "   2.0000", "   0.0000", "   0.0000"},
                                   kPositionRows},
                      OverflowCase{"HugeX",
                                   {"", "1e300", "0", "0", "", "", ""},
                                   {"   0.0000", "   1.0000", "   0.0000", "   0.0000"},
                                   kPositionRows},
                      OverflowCase{"HugeNegativeZ",
                                   {"", "", "0.5", "-3e299", "", "", ""},
                                   {"   0.0000", "   1.0000", "   0.5000", "   0.0000"},
                                   kPositionRows},
                      OverflowCase{"HugeVelocity",
                                   {"", "", "", "", "1e306", "-5e305", "7"},
                                   {"   0.0000", "  34.0000", "   7.0000"},
                                   kVelocityRows}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RocketImpulse, AComponentTooLargeForMetresPerSecondOffersThePresentOneAgain) {
  sim.VX = -1500;
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  // The refusal works field by field: 2 km/s is kept, while vy and vz fall back to the present 34
  // and 0. The second round accepts these three values.
  answers(user, {"2", "1e306", "-1e307"});
  answers_reading(user, 50, {14, 26, 38}, 9, {}, offered);
  RAKETENSCHUB();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(offered, (std::vector<std::string>{"   2.0000", "  34.0000", "   0.0000"}));
  EXPECT_EQ(sim.VX, 2000.0);
  EXPECT_EQ(sim.VY, 34000.0);
  EXPECT_EQ(sim.VZ, 0.0);
}

// A zero velocity component that came out of a computation as -0 is offered as zero.
TEST_F(RocketImpulse, NegativeZeroIsOfferedWithoutItsSign) {
  sim.VX = -0.0;
  // Not zero, but -1e-12 km/s rounds to zero at four decimals, so formatting it directly could
  // leave a minus sign in front of the zeros.
  sim.VZ = -1e-9;
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  answers_reading(user, 50, {14, 26, 38}, 9, {}, offered);
  RAKETENSCHUB();
  EXPECT_EQ(offered, (std::vector<std::string>{"   0.0000", "  34.0000", "   0.0000"}));
}

TEST_F(StartData, TopicOnesZeroVelocityIsOfferedWithoutSign) {
  sim.NR = 1;
  LAUFVORBELEGUNG();
  ASSERT_EQ(sim.VX, 0.0);
  // -0.0 compares equal to 0.0, so the check above cannot see the sign. Without this one the test
  // could pass although topic 1 no longer started with a negative zero.
  ASSERT_TRUE(std::signbit(sim.VX));
  ScriptedUser& user = start_user(true);
  std::vector<std::string> offered;
  answers(user, {"", "", "", ""});
  answers_reading(user, kFieldX, kVelocityRows, 9, {}, offered);
  BAHNDATENEINGABE();
  // Indexing follows, so the number of entries has to be certain first. The vy text is not
  // compared, as only the two zero components matter here.
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0], "   0.0000");
  EXPECT_EQ(offered[2], "   0.0000");
}

}  // namespace
