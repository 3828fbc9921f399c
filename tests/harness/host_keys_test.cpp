// The host's own keys: the pace rule of F5/F6, the situation of F7, speech on F3, fullscreen and
// the screenshot of F12, decided once for the window and the page.
#include "harness/host_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sim_state.h"
#include "describe/description.h"
#include "harness/screenshot.h"
#include "harness/session_status.h"
#include "machine/host.h"
#include "machine/pace.h"

namespace {

// One pace with the results expected from one step down and one step up.
struct PaceCase {
  int before, slower, faster;
};

TEST(HostKeys, PaceHalvesAndDoublesWithinItsLimits) {
  // Halving drops the remainder and stops at 1, so 3 gives 1 and 1 stays 1. Pace 0 stands above
  // the top step: 51200 goes up to 0, 0 stays 0 going up, and going down from 0 enters the scale
  // at 800, not at 51200.
  const PaceCase cases[] = {
      {100, 50, 200},        {1, 1, 2},        {3, 1, 6}, {0, 800, 0}, {51200, 25600, 0},
      {25600, 12800, 51200}, {800, 400, 1600},
  };
  for (const PaceCase& c : cases) {
    EXPECT_EQ(harness::slower_pace(c.before), c.slower) << "pace " << c.before;
    EXPECT_EQ(harness::faster_pace(c.before), c.faster) << "pace " << c.before;
  }
}

// Records the callbacks a key triggers, so a test can tell which action ran and with what path.
struct Target : harness::HostKeyTarget {
  int fullscreens = 0;
  std::string shot;
  void toggle_fullscreen() override { ++fullscreens; }
  void screenshot_written(const std::string& path) override { shot = path; }
};

TEST(HostKeys, F5AndF6ChangeThePaceAndOtherKeysAreTheProgramsOwn) {
  Target t;
  // The pace is global, so the test sets its own start: F5 takes 100 to 50, then two F6 take it
  // through 100 to 200.
  machine::set_pace(100);
  EXPECT_TRUE(harness::handle_host_key("F5", t));
  EXPECT_EQ(machine::pace(), 50);
  EXPECT_TRUE(harness::handle_host_key("F6", t));
  EXPECT_TRUE(harness::handle_host_key("F6", t));
  EXPECT_EQ(machine::pace(), 200);
  // False leaves the key to the program. Names must match exactly, so lower-case "f5" is no host
  // key.
  for (const char* name : {"F1", "F2", "F10", "Enter", "a", "f5", ""})
    EXPECT_FALSE(harness::handle_host_key(name, t)) << name;
  EXPECT_TRUE(harness::handle_host_key("F11", t));
  EXPECT_EQ(t.fullscreens, 1);
  EXPECT_TRUE(t.shot.empty());
}

// A host that keeps what it is told to announce.
class Listener final : public machine::Backend {
 public:
  std::vector<std::pair<machine::Announce, std::string>> heard;
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return 0; }
  void sleep_ms(int) override {}
  void sound(int) override {}
  void nosound() override {}
  bool listens() const override { return true; }
  void announce(machine::Announce kind, const std::string& text) override {
    heard.emplace_back(kind, text);
  }
};

// F7 says the situation now, and F3 switches speech, which the page leaves to itself.
TEST(HostKeys, F7SaysTheSituationAndF3SwitchesSpeechOnTheDesktopOnly) {
  auto host = std::make_unique<Listener>();
  // The backend's ownership moves into machine::start, so this plain pointer is kept to read what
  // was heard; all reads come before machine::stop.
  Listener* listener = host.get();
  machine::start(std::move(host), 0, false);
  description = Description{};
  description.topic = Tx::Topic3;
  sim = SimState{};
  // One AE from the centre at 34 km/s, above the circular speed of about 29.8 km/s there, gives an
  // ellipse with a = 1 / (2 - 34² / 29.8²), about 1.43 AE.
  sim.X = AE;
  sim.VY = 34e3;
  sim.V = 34e3;
  ENERGIESTART();
  Target t;
  EXPECT_TRUE(harness::handle_host_key("F7", t));
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].first, machine::Announce::kNow);
  // rfind from position 0 yields 0 only when the text begins with this string; whatever follows it
  // is not compared.
  EXPECT_EQ(listener->heard[0].second.rfind("Keplerellipse (Kepler III). t = 0,00 Jahre, r = 1,00 "
                                            "AE, v = 34,0 km/s. Ellipse mit a = 1,43 AE",
                                            0),
            0u)
      << listener->heard[0].second;
  machine::stop();
  // Speech is shared session state; resetting it first makes the two F3 presses read as on, then
  // off.
  harness::session_status = harness::SessionStatus{};
  EXPECT_TRUE(harness::handle_host_key("F3", t));
  EXPECT_TRUE(harness::session_status.speech);
  EXPECT_TRUE(harness::handle_host_key("F3", t));
  EXPECT_FALSE(harness::session_status.speech);
  for (const harness::HostKey& k : harness::host_keys())
    EXPECT_EQ(k.on_page, k.name != "F3") << k.name;
}

TEST(HostKeys, EveryRowHasItsOwnName) {
  const auto keys = harness::host_keys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i].name, keys[j].name);
}

TEST(HostKeys, FileNamesCarryTheKindAndTheLocalTime) {
  const char* tz = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv; afterwards tz only tells whether
  // the variable was set.
  const std::string saved = tz ? tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(harness::screenshot_name(0), "umlaufkurven-19700101-000000.png");
  // One second before midnight UTC, so a zone ahead of UTC would already show the next day.
  EXPECT_EQ(harness::screenshot_name(1735171199), "umlaufkurven-20241225-235959.png");
  EXPECT_EQ(harness::host_file_name("lektion", "txt", 1735171199),
            "umlaufkurven-lektion-20241225-235959.txt");
  EXPECT_EQ(harness::host_file_name("bahndaten", "csv", 0),
            "umlaufkurven-bahndaten-19700101-000000.csv");
  // A TZ that was unset is removed again, since an empty value is not the same as none.
  if (tz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(HostKeys, F12WritesTheScreenIntoTheCurrentFolderAndTellsTheBackend) {
  namespace fs = std::filesystem;
  const fs::path before = fs::current_path();
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path dir = fs::path(::testing::TempDir()) / ("host_keys_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  Target t;
  // The counter is shared by the whole process, so only its increase is checked.
  const auto taken = harness::user_shots.taken;
  EXPECT_TRUE(harness::handle_host_key("F12", t));
  // Goes back before the ASSERT, which leaves the test on failure and would strand later tests in
  // this folder.
  fs::current_path(before);
  ASSERT_FALSE(t.shot.empty());
  EXPECT_TRUE(fs::exists(dir / t.shot)) << t.shot;
  EXPECT_EQ(harness::user_shots.taken, taken + 1);
  EXPECT_EQ(harness::user_shots.last_path, t.shot);
  fs::remove_all(dir);
}

}  // namespace
