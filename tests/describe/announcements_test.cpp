// The announcement stream: what reaches the host, when, and in which words.
#include "describe/announcements.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sim_state.h"
#include "describe/description.h"
#include "describe/say.h"
#include "describe/screen_words.h"
#include "machine/host.h"
#include "texts/language.h"

namespace {

using machine::Announce;

// A host with a clock the test moves, keeping what it is told.
class Listener final : public machine::Backend {
 public:
  // Both pointers lead into the fixture, because the host itself is handed over to machine::start.
  // They must be set before that call: announce and now_ms dereference them without a check.
  std::vector<std::pair<Announce, std::string>>* heard = nullptr;
  unsigned long long* clock = nullptr;
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return *clock; }
  // Sleeping only moves the test's clock, so no real time passes.
  void sleep_ms(int ms) override { *clock += static_cast<unsigned long long>(ms); }
  void sound(int) override {}
  void nosound() override {}
  bool listens() const override { return true; }
  void announce(Announce kind, const std::string& text) override {
    heard->emplace_back(kind, text);
  }
};

class Announcements : public ::testing::Test {
 protected:
  void SetUp() override {
    // These globals outlive a test, so each one starts from fresh copies. The body at 1 AE with 34
    // km/s is the one the expected sentences quote.
    description = Description{};
    announcements = AnnouncementStream{};
    words = ScreenWords{};
    sim = SimState{};
    sim.X = AE;
    sim.VY = 34e3;
    sim.V = 34e3;
    // Comes after position and velocity, from which it derives R and the energies. It leaves V
    // alone, which is why V is set by hand above.
    ENERGIESTART();
    auto host = std::make_unique<Listener>();
    // The pointers are filled in while the fixture still holds the host; after the std::move
    // below, host is empty.
    host->heard = &heard;
    host->clock = &clock;
    machine::start(std::move(host), 0, false);
    choose_language("de");
  }
  void TearDown() override {
    machine::stop();
    // The language is global too, and the catalogue test ends in French.
    choose_language("de");
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& h : heard) t.push_back(h.second);
    return t;
  }

  std::vector<std::pair<Announce, std::string>> heard;
  unsigned long long clock = 100000;
};

TEST_F(Announcements, DuringARunOthersWaitTwoSecondsButEventsAndF7DoNot) {
  describe_run_started(1, true);  // "Lauf beginnt ..." at 100000 ms
  clock += 500;
  announce(Announce::kPrompt, "first");
  announce(Announce::kPrompt, "second");  // replaces the first, which never went out
  OrbitEvent e;
  e.kind = EventKind::Aphelion;
  e.r = 2 * AE;
  e.v = 18e3;
  say_event(e);
  describe_now();
  // The start of the run, the event and F7 have gone out; "second" is still held, and "first" is
  // lost for good.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1].first, Announce::kEvent);
  EXPECT_EQ(heard[2].first, Announce::kNow);
  // F7 spoke at 100500 ms and the wait counts from there: at 102499 ms the prompt is still held,
  // at 102500 ms it goes out. Counted from the start of the run it would already have gone at
  // 102000 ms. The poll is what releases it.
  clock += 1999;  // 2 s after F7 less a millisecond
  announcements_poll();
  EXPECT_EQ(heard.size(), 3u);
  clock += 1;
  announcements_poll();
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[3], std::make_pair(Announce::kPrompt, std::string("second")));
}

TEST_F(Announcements, AWaitingOneGoesOutWhenTheRunEndsBeforeTheStop) {
  describe_run_started(1, true);
  announce(Announce::kEntry, "held");
  describe_run_stopped(StopReason::User);
  ASSERT_EQ(heard.size(), 3u);
  // The held text goes out before the stop message, so that the stop is the last thing heard of
  // the run.
  EXPECT_EQ(heard[1].second, "held");
  EXPECT_EQ(heard[2].first, Announce::kStop);
  EXPECT_EQ(heard[2].second, "Angehalten bei t = 0,00 Jahren");
  // Outside a run nothing waits.
  announce(Announce::kEntry, "a");
  announce(Announce::kEntry, "b");
  // Three from the run plus "a" and "b", both out at once although the clock has not moved.
  EXPECT_EQ(heard.size(), 5u);
}

// A list's entry is said with its place among the choices: the row of dashes that parts the
// list is none.
TEST_F(Announcements, AListEntryIsCountedAmongTheChoicesWithoutTheRowOfDashes) {
  std::array<std::string, 23> rows{};
  rows[0] = " Modell ";
  rows[1] = " Erdbahn ";
  rows[2] = " Halley ";
  rows[3] = "---------";
  rows[4] = " Programm beenden ";
  // Row 0 is the title and row 3 the dashes, so the choices are rows 1, 2 and 4, and row 4 is read
  // as "3 von 3". Opening the list says nothing by itself; only the highlights are heard.
  words_list_opened(rows, 4);
  words_list_highlight(2);
  words_list_highlight(4);
  words_list_highlight(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Halley, 2 von 3", "Programm beenden, 3 von 3",
                                               "Erdbahn, 1 von 3"}));
  // A parting row needs at least one line character and nothing else but blanks. An empty row does
  // not part the list, and neither does a minus sign in front of a number.
  for (const auto& [text, parts] : std::vector<std::pair<std::string, bool>>{{"---------", true},
                                                                             {"  ----  ", true},
                                                                             {"\xC4\xC4\xC4", true},
                                                                             {"", false},
                                                                             {"    ", false},
                                                                             {"- Rand -", false},
                                                                             {"-1.5", false}})
    EXPECT_EQ(separator_row(text), parts) << "'" << text << "'";
}

TEST_F(Announcements, TextsComeFromTheChosenCatalogueWithItsDecimalSign) {
  struct Case {
    const char* lang;
    std::vector<std::string> expected;
  };
  // The texts stand in the order of the calls in the loop below. The ellipse follows from the body
  // of SetUp: e = v²·r/GAMMA − 1 = 0.303, a = 1/(1 − 0.303) = 1.43 AE, aphelion 1.43·1.303 = 1.87
  // AE, and the period is a to the power 1.5, 1.72 years.
  const Case cases[] = {
      {"de",
       {"Lauf beginnt bei t = 0,00 Jahren",
        "Perihel bei t = 1,72 Jahren: r = 1,00 AE, v = 34,0 km/s",
        "Umlauf 2 vollendet bei t = 3,44 Jahren, Dauer 1,72 Jahre",
        "Größte Annäherung an den Begleitstern bei t = 0,50 Jahren: 0,123 AE",
        "Keplerellipse (Kepler III). t = 0,00 Jahre, r = 1,00 AE, v = 34,0 km/s. Ellipse mit a = "
        "1,43 AE, e = 0,303, Umlaufzeit 1,72 Jahre, Perihel 1,00 AE, Aphel 1,87 AE",
        "Absturz in die Sonne"}},
      {"en",
       {"Run starts at t = 0.00 years", "Perihelion at t = 1.72 years: r = 1.00 AU, v = 34.0 km/s",
        "Turn 2 completed at t = 3.44 years, it took 1.72 years",
        "Closest approach to the companion star at t = 0.50 years: 0.123 AU",
        "Kepler orbit (Kepler III). t = 0.00 years, r = 1.00 AU, v = 34.0 km/s. Ellipse with a "
        "= 1.43 AU, e = 0.303, period 1.72 years, perihelion 1.00 AU, aphelion 1.87 AU",
        "Crash into the Sun"}},
      {"fr",
       {"Le calcul commence à t = 0,00 ans",
        "Périhélie à t = 1,72 ans : r = 1,00 UA, v = 34,0 km/s",
        "Révolution 2 achevée à t = 3,44 ans, durée 1,72 ans",
        "Distance minimale à l'étoile compagne à t = 0,50 ans : 0,123 UA",
        "Ellipse de Kepler (Kepler III). t = 0,00 ans, r = 1,00 UA, v = 34,0 km/s. Ellipse de a = "
        "1,43 UA, e = 0,303, période 1,72 ans, périhélie 1,00 UA, aphélie 1,87 UA",
        "Chute dans le Soleil"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    // An assertion, since after a refused language the texts would be compared in the previous
    // one.
    ASSERT_TRUE(choose_language(c.lang));
    description.topic = Tx::Topic3;
    say_run();
    // The kind keeps its default here, and the first expected event text is the perihelion. The
    // same object then serves for the later events, so fields not set again keep their old values.
    OrbitEvent e;
    e.t = 1.72 * JAHRSEKUNDEN;
    e.r = AE;
    e.v = 34e3;
    say_event(e);
    e.kind = EventKind::Turn;
    e.turn = 2;
    e.t = 3.44 * JAHRSEKUNDEN;
    e.took = 1.72 * JAHRSEKUNDEN;
    say_event(e);
    e.kind = EventKind::Closest;
    e.mass = SecondMass::Companion;
    e.t = 0.5 * JAHRSEKUNDEN;
    // Given in metres and said in AE, with three decimals because the value is below 1.
    e.d = 0.123 * AE;
    say_event(e);
    describe_now();
    say_stop(StopReason::Crash, tx(Tx::StopCrash));
    EXPECT_EQ(texts(), c.expected) << c.lang;
  }
}

TEST_F(Announcements, AnUnboundOrbitIsSaidSoWithoutPeriodOrAphelion) {
  // 50 km/s is above the escape speed of about 42 km/s at 1 AE, and e = v²·r/GAMMA − 1 = 1.818.
  // ENERGIESTART is not called again, so the elements have to come from position and velocity, not
  // from the stored energies.
  sim.VY = 50e3;
  sim.V = 50e3;
  EXPECT_EQ(elements_text(), "Nicht gebunden: e = 1,818, Perihel 1,00 AE");
}

TEST_F(Announcements, NothingIsSaidWhileTheDescriptionIsOff) {
  description.on = false;
  describe_run_started(1, true);
  announce(Announce::kEntry, "x");
  // Even the description asked for directly stays silent.
  describe_now();
  EXPECT_TRUE(heard.empty());
}

TEST(SpokenNumbers, FillAndRounding) {
  choose_language("de");
  EXPECT_EQ(spoken_number(1.4349, 2), "1,43");
  // Rounds to zero and loses its minus sign, so no "-0,000" is said.
  EXPECT_EQ(spoken_number(-0.0004, 3), "0,000");
  EXPECT_EQ(spoken_number(std::nan(""), 2), "-");
  EXPECT_EQ(spoken_decimals(0.983), 3);
  EXPECT_EQ(spoken_decimals(30.3), 1);
  EXPECT_EQ(spoken_decimals(5.2), 2);
  EXPECT_EQ(spoken_decimals(150), 0);
  // Three digits read this as 1.00, so two decimals, not three; likewise 99.97 reads as 100 and
  // gets none.
  EXPECT_EQ(spoken_decimals(0.99999), 2);
  EXPECT_EQ(spoken_decimals(99.97), 0);
  // An unknown name and a brace that is never closed stay in the text as they are.
  EXPECT_EQ(fill("{a} und {b}, {unknown} {a", {"a", "1", "b", "2"}), "1 und 2, {unknown} {a");
}

// The decimals follow the value read with three significant digits, also where it rounds up to
// the next power of ten.
TEST(SpokenNumbers, DecimalsFollowTheThreeDigitReading) {
  // The reference lets printf round to three digits and picks the decimals from the rounded value:
  // 99.949999 reads 99.9 and gets 1, 99.97 reads 100 and gets 0. NaN fails every comparison and
  // ends at 3, infinity gives 0.
  const auto three_digit_decimals = [](double x) {
    char said[32];
    std::snprintf(said, sizeof said, "%.3g", std::fabs(x));
    const double m = std::atof(said);
    return m >= 100 ? 0 : m >= 10 ? 1 : m >= 1 ? 2 : 3;
  };
  std::vector<double> values = {99.95, 99.949999, 9.995,   9.99499,      0.9995,   0.99949,
                                1e-9,  0,         -0.9996, std::nan(""), INFINITY, 5.20276};
  // Sweeps 0.2 % to either side of each power of ten in steps of a millionth. The change of
  // decimals lies 0.05 % below the power, at i = -500, as with 99.95 for base 100.
  for (double base : {0.1, 1.0, 10.0, 100.0})
    for (int i = -2000; i <= 2000; ++i) values.push_back(base * (1 + i * 1e-6));
  for (double x : values) EXPECT_EQ(spoken_decimals(x), three_digit_decimals(x)) << x;
}

}  // namespace
