// What each ready lesson says at its pauses is what the program shows at that moment: every
// number and event a pause names is checked here against the state, the trace and the screen of
// that pause, so that a change to a preset or a pace cannot make a lesson lie quietly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lesson_replay.h"

namespace {

double degrees(double x, double y) {
  return std::atan2(y, x) * 180 / M_PI;
}

// The angle from `from` to `to`, turning anticlockwise, in 0..360 degrees.
double turned(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  return d < 0 ? d + 360 : d;
}

// The points farthest from the Sun in trace rows [begin, end): the first row of each turn whose
// radial velocity is no longer outwards.
std::vector<TraceRow> turning_points(const std::vector<TraceRow>& t, int begin, int end) {
  const auto outwards = [](const TraceRow& r) { return r.x * r.vx + r.y * r.vy + r.z * r.vz; };
  std::vector<TraceRow> out;
  for (int i = begin + 1; i < end; ++i)
    if (outwards(t[i - 1]) > 0 && outwards(t[i]) <= 0) out.push_back(t[i]);
  return out;
}

// The rows of the run that the pause's row belongs to, up to and including it.
std::pair<int, int> run_up_to(const LessonReplay& l, std::size_t pause) {
  const int end = l.pauses.at(pause).row + 1;
  int begin = end - 1;
  while (begin > 0 && l.trace[begin - 1].run == l.trace[end - 1].run) --begin;
  return {begin, end};
}

LessonReplay replay(const std::string& name, std::size_t pauses) {
  LessonReplay l = replay_lesson(name);
  EXPECT_EQ(l.status, 0) << l.stderr_text;
  EXPECT_EQ(l.pauses.size(), pauses) << name;
  for (std::size_t k = 1; k < l.pauses.size(); ++k)
    EXPECT_GE(l.pauses[k].row, 0) << name << ": pause " << k << " before any run";
  return l;
}

TEST(LessonClaims, Kepler1) {
  const LessonReplay l = replay("kepler1", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  // "Die Erdbahn ist fast ein Kreis: Die Sonne steht nur 0,017 AE neben ihrer Mitte."
  const Bahn erde = bahn(l.pauses[1].state);
  EXPECT_EQ(l.pauses[1].state.at("NR"), 1);
  EXPECT_NEAR(erde.a_ae * erde.e, 0.017, 0.0005);
  EXPECT_NEAR(erde.a_ae, 1.0, 0.001);
  // "langgestreckte Ellipse ... Nach 67,5 Jahren ist er einmal herum."
  const Bahn halley = bahn(l.pauses[2].state);
  EXPECT_EQ(l.pauses[2].state.at("NR"), 5);
  EXPECT_GT(halley.e, 0.9);
  EXPECT_NEAR(halley.jahre, 67.5, 0.05);
  EXPECT_NEAR(l.pauses[2].state.at("T") / kJahr, 67.5, 0.05);
}

TEST(LessonClaims, Kepler2) {
  const LessonReplay l = replay("kepler2", 4);
  ASSERT_EQ(l.pauses.size(), 4u);
  const auto& s1 = l.pauses[1].state;
  const Bahn b = bahn(s1);
  // "Jeder Schritt dauert gleich lang, ein 36stel des Umlaufs. ... schnell, 35 km/s"
  EXPECT_NEAR(s1.at("DT") * 36 / kJahr, b.jahre, 1e-6);
  EXPECT_NEAR(l.shown(1).v / 1000, 35, 0.05);
  EXPECT_LT(l.shown(1).r / kAE, 1.05);
  // "Weit draußen, 2,7 AE von der Sonne, ist er langsam, nur 13,3 km/s ... Der sonnenfernste
  // Punkt liegt knapp außerhalb des Bildes."
  for (const TraceRow& r : {l.shown(2), l.at(2)}) {
    EXPECT_NEAR(r.r / kAE, 2.7, 0.01);
    EXPECT_NEAR(r.v / 1000, 13.3, 0.05);
  }
  EXPECT_NEAR(b.aphel, 2.71, 0.005);
  EXPECT_GT(b.aphel, l.pauses[2].state.at("MAX"));
  EXPECT_LT(b.aphel, 1.1 * l.pauses[2].state.at("MAX"));
  // "Nach 36 Schritten ist der Planet wieder am Start."
  const TraceRow& end = l.at(3);
  EXPECT_EQ(end.step, 36);
  EXPECT_NEAR(end.t / kJahr, b.jahre, 1e-6);
  EXPECT_LT(std::hypot(end.x - kAE, end.y) / kAE, 0.001);
}

TEST(LessonClaims, Kepler3) {
  const LessonReplay l = replay("kepler3", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  // "Ein Umlauf dauert 1,719 Jahre, die große Halbachse ist 1,435 AE: 1,719² = 2,955 und
  // 1,435³ = 2,955."
  const Bahn b = bahn(l.pauses[1].state);
  EXPECT_EQ(l.pauses[1].state.at("NR"), 3);
  EXPECT_NEAR(b.jahre, 1.719, 0.0005);
  EXPECT_NEAR(b.a_ae, 1.435, 0.0005);
  EXPECT_NEAR(1.719 * 1.719, 2.955, 0.0005);
  EXPECT_NEAR(1.435 * 1.435 * 1.435, 2.955, 0.0005);
  // The run has gone once round: the pause comes within a step after the orbit closed.
  const double t = l.pauses[1].state.at("T") / kJahr;
  EXPECT_GE(t, b.jahre);
  EXPECT_LT(t - b.jahre, 2 * l.pauses[1].state.at("DT") / kJahr);
  // "Die rote Bahn ist die des Mars, a = 1,52 AE: Er braucht 1,88 Jahre. Die gelbe, nur am Rand
  // im Bild, ist die des Jupiter, a = 5,20 AE: 11,9 Jahre."
  const auto& s = l.pauses[2].state;
  EXPECT_NEAR(s.at("ACHSE[4]"), 1.52, 0.005);
  EXPECT_NEAR(std::pow(s.at("ACHSE[4]"), 1.5), 1.88, 0.005);
  EXPECT_EQ(s.at("OBFARBE[4]"), 12);  // light red
  EXPECT_NEAR(s.at("ACHSE[5]"), 5.20, 0.005);
  EXPECT_NEAR(std::pow(s.at("ACHSE[5]"), 1.5), 11.9, 0.05);
  EXPECT_EQ(s.at("OBFARBE[5]"), 14);  // yellow
  EXPECT_GT(s.at("ACHSE[5]"), s.at("MAX"));
  const auto& shot = l.pauses[2].shot;
  ASSERT_EQ(shot.size(), 640u * 480u);
  EXPECT_GT(std::count(shot.begin(), shot.end(), 12), 100) << "Mars's orbit is drawn";
}

TEST(LessonClaims, Flucht) {
  const LessonReplay l = replay("flucht", 4);
  ASSERT_EQ(l.pauses.size(), 4u);
  // "In 1 AE Abstand braucht ein Körper dazu 42,122 km/s. Dieser startet mit 42,1215 km/s."
  EXPECT_NEAR(std::sqrt(2 * kGM / kAE) / 1000, 42.122, 0.0005);
  const auto [begin, end1] = run_up_to(l, 1);
  EXPECT_EQ(l.trace[begin].v, 42121.5);
  EXPECT_EQ(l.trace[begin].r, kAE);
  // "Die Gesamtenergie ist fast null, aber negativ: -0,020 MJ/kg. ... Bei 45000 AE kehrt der
  // Körper um."
  EXPECT_NEAR(l.shown(1).eges / 1e6, -0.020, 0.0005);
  const int end3 = l.pauses[3].row + 1;
  const auto turns = turning_points(l.trace, begin, end3);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0].r / kAE, 45000, 300);
  // "Nach 3,4 Millionen Jahren ist der Körper zurück, wieder 1 AE von der Sonne. ... Die Energie
  // ist auf -0,017 MJ/kg gestiegen."
  EXPECT_NEAR(l.shown(2).t / kJahr / 1e6, 3.4, 0.05);
  EXPECT_NEAR(l.shown(2).r / kAE, 1.0, 0.005);
  EXPECT_NEAR(l.shown(2).eges / 1e6, -0.017, 0.0005);
  EXPECT_LT(turns[0].t, l.shown(2).t);
  // "Die zweite Runde reichte bis 52000 AE ... Der Körper würde erst bei 65000 AE umkehren, doch
  // das Programm rechnet nur bis 55000 AE und meldet: Sonnensystem verlassen."
  EXPECT_NEAR(turns[1].r / kAE, 52000, 500);
  const auto& s3 = l.pauses[3].state;
  EXPECT_GE(s3.at("R"), s3.at("GRENZRADIUS"));
  EXPECT_NEAR(s3.at("GRENZRADIUS") / kAE, 55000, 1);
  const Bahn last = bahn(s3);
  EXPECT_LT(last.energie, 0);
  EXPECT_NEAR(last.aphel, 65000, 1000);
}

TEST(LessonClaims, Raketenschub) {
  const LessonReplay l = replay("raketenschub", 5);
  ASSERT_EQ(l.pauses.size(), 5u);
  // "Der Körper startet in 0,983 AE Abstand mit 32,72 km/s. Die Erde fliegt dort mit
  // 30,29 km/s."
  EXPECT_NEAR(l.shown(1).r / kAE, 0.983, 0.0005);
  EXPECT_NEAR(l.shown(1).v / 1000, 32.72, 0.005);
  const auto& s1 = l.pauses[1].state;
  const double a = s1.at("ACHSE[3]") * kAE, e = s1.at("EXZ[3]");
  EXPECT_NEAR(std::sqrt(kGM / a * (1 + e) / (1 - e)) / 1000, 30.29, 0.005);
  EXPECT_NEAR(a * (1 - e) / kAE, 0.983, 0.0005);
  // "Die Übergangsellipse ist halb durchlaufen: 1,43 AE von der Sonne, mit nur 22,4 km/s."
  EXPECT_NEAR(l.shown(2).r / kAE, 1.43, 0.005);
  EXPECT_NEAR(l.shown(2).v / 1000, 22.4, 0.05);
  EXPECT_NEAR(bahn(l.pauses[2].state).aphel, l.pauses[2].state.at("R") / kAE, 0.002);
  // "Die neue Geschwindigkeit ist 24,87 km/s, die Kreisbahngeschwindigkeit in 1,43 AE Abstand."
  EXPECT_NEAR(std::sqrt(kGM / l.pauses[3].state.at("R")) / 1000, 24.87, 0.005);
  // "fast auf einem Kreis ...: Er bleibt 1,43 bis 1,44 AE von der Sonne entfernt und fliegt mit
  // 24,8 bis 24,9 km/s", every step after the burn.
  int after = 0;
  for (int i = l.pauses[3].row + 1; i <= l.pauses[4].row; ++i, ++after) {
    EXPECT_GE(l.trace[i].r / kAE, 1.43) << l.trace[i].step;
    EXPECT_LE(l.trace[i].r / kAE, 1.44) << l.trace[i].step;
    EXPECT_GE(l.trace[i].v / 1000, 24.8) << l.trace[i].step;
    EXPECT_LE(l.trace[i].v / 1000, 24.95) << l.trace[i].step;
  }
  EXPECT_GT(after, 300);
}

TEST(LessonClaims, Doppelstern) {
  const LessonReplay l = replay("doppelstern", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  const double companion = -l.pauses[2].state.at("AJUP");
  // The passes behind the companion: crossings of the x axis beyond it.
  std::vector<TraceRow> behind;
  const auto [begin, end] = run_up_to(l, 2);
  for (int i = begin + 1; i < end; ++i)
    if ((l.trace[i - 1].y < 0) != (l.trace[i].y < 0) && l.trace[i].x < companion)
      behind.push_back(l.trace[i]);
  // "Statt auf einer Ellipse um die Sonne zu bleiben, läuft er um den zweiten Stern herum."
  ASSERT_GE(behind.size(), 1u);
  EXPECT_LT(behind[0].t, l.pauses[1].state.at("T"));
  EXPECT_LT(l.pauses[1].state.at("X"), companion);
  // "Nach 7,7 Jahren ist der Körper zweimal um den zweiten Stern gelaufen ... Die zweite
  // Schleife liegt nicht auf der ersten."
  EXPECT_NEAR(l.shown(2).t / kJahr, 7.7, 0.05);
  ASSERT_EQ(behind.size(), 2u);
  EXPECT_GT(std::fabs(behind[1].x - behind[0].x) / kAE, 0.1);
}

TEST(LessonClaims, Periheldrehung) {
  const LessonReplay l = replay("periheldrehung", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  const auto [begin, end] = run_up_to(l, 2);
  const TraceRow& start = l.trace[begin];
  double closest = start.r;
  for (int i = begin; i < end; ++i) closest = std::min(closest, l.trace[i].r);
  EXPECT_NEAR(closest / kAE, 0.02, 0.001);
  // "Nach einem Umlauf, 35 Tagen, ist der Körper wieder 0,4 AE von der Sonne entfernt, aber
  // nicht am Start: Die Ellipse hat sich um 131 Grad gedreht."
  const auto turns = turning_points(l.trace, begin, end);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_LE(std::abs(turns[0].step - l.at(1).step), 1);
  EXPECT_NEAR(l.shown(1).t / kTag, 35, 0.5);
  EXPECT_NEAR(turns[0].r / kAE, 0.4, 0.001);
  const double first = turned(degrees(start.x, start.y), degrees(turns[0].x, turns[0].y));
  EXPECT_NEAR(first, 131, 1);
  // "Nach dem zweiten Umlauf hat sie sich um weitere 131 Grad gedreht"
  EXPECT_LE(std::abs(turns[1].step - l.at(2).step), 1);
  const double second = turned(degrees(turns[0].x, turns[0].y), degrees(turns[1].x, turns[1].y));
  EXPECT_NEAR(second, 131, 1);
}

TEST(LessonClaims, KometJupiter) {
  const LessonReplay l = replay("komet-jupiter", 5);
  ASSERT_EQ(l.pauses.size(), 5u);
  // "Seine Gesamtenergie ist positiv, +25,5 MJ/kg"
  EXPECT_NEAR(l.shown(1).eges / 1e6, 25.5, 0.05);
  // "Nach 25,5 Jahren fliegt der Komet in nur 0,01 AE Abstand am Jupiter vorbei."
  const double jupiter = -l.pauses[2].state.at("AJUP");
  const auto [begin, end] = run_up_to(l, 2);
  const TraceRow* nearest = &l.trace[begin];
  for (int i = begin; i < end; ++i)
    if (std::hypot(l.trace[i].x - jupiter, l.trace[i].y) <
        std::hypot(nearest->x - jupiter, nearest->y))
      nearest = &l.trace[i];
  EXPECT_NEAR(std::hypot(nearest->x - jupiter, nearest->y) / kAE, 0.01, 0.001);
  EXPECT_NEAR(nearest->t / kJahr, 25.5, 0.05);
  EXPECT_NEAR(l.shown(2).t / kJahr, 25.5, 0.05);
  // "eingefangen: Seine Gesamtenergie ist jetzt negativ, -141 MJ/kg. ... eine lange Ellipse, die
  // von 6,2 AE ... bis dicht an die Sonne reicht."
  EXPECT_NEAR(l.shown(3).eges / 1e6, -141, 0.5);
  const Bahn b = bahn(l.shown(3));
  EXPECT_NEAR(b.aphel, 6.2, 0.05);
  EXPECT_LT(b.perihel, 0.1);
  // "Nach 32,3 Jahren stürzt der Komet in die Sonne."
  EXPECT_NEAR(l.pauses[4].state.at("T") / kJahr, 32.3, 0.05);
  EXPECT_LE(l.pauses[4].state.at("R"), 696000000.0);
}

}  // namespace
