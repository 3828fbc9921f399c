// The eight older lessons against the run behind them: each number and event a pause names
// (a, e, T, r, v, E, a turn, a pass, a fall) is checked against the state, the readout and the
// trace of that moment, so that a change to a preset or a pace cannot make a lesson lie quietly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "lesson_moments.h"

namespace {

constexpr double kAE = 149597870000.0;  // m
constexpr double kGM = 1.32712752e20;   // m³/s²
constexpr double kJahr = 31558153.0;    // s
constexpr double kTag = 86400.0;        // s

using Row = std::map<std::string, double>;

double col(const Row& r, const char* name) {
  return r.at(name);
}
double x_of(const Row& r) {
  return r.at("X_m");
}
double y_of(const Row& r) {
  return r.at("Y_m");
}
double r_of(const Row& r) {
  return r.at("R_m");
}
double v_of(const Row& r) {
  return r.at("V_m/s");
}
double t_of(const Row& r) {
  return r.at("T_s");
}
double e_of(const Row& r) {
  return r.at("EGES_J/kg");
}

// Orbital elements about the Sun alone.
struct Bahn {
  double a_ae = 0, e = 0, jahre = 0, energie = 0, perihel = 0, aphel = 0;
};

Bahn bahn(double x, double y, double z, double vx, double vy, double vz) {
  const double r = std::sqrt(x * x + y * y + z * z);
  const double energie = (vx * vx + vy * vy + vz * vz) / 2 - kGM / r;
  const double hx = y * vz - z * vy, hy = z * vx - x * vz, hz = x * vy - y * vx;
  Bahn b;
  b.energie = energie / 1e6;
  const double a = -kGM / (2 * energie);
  b.a_ae = a / kAE;
  b.e = std::sqrt(std::max(0.0, 1 + 2 * energie * (hx * hx + hy * hy + hz * hz) / (kGM * kGM)));
  b.perihel = b.a_ae * (1 - b.e);
  if (energie < 0) {
    b.jahre = 2 * M_PI * std::sqrt(a * a * a / kGM) / kJahr;
    b.aphel = b.a_ae * (1 + b.e);
  }
  return b;
}
Bahn bahn_of_state(const Row& s) {
  return bahn(s.at("X"), s.at("Y"), s.at("Z"), s.at("VX"), s.at("VY"), s.at("VZ"));
}
Bahn bahn_of_row(const Row& r) {
  return bahn(r.at("X_m"), r.at("Y_m"), r.at("Z_m"), r.at("VX_m/s"), r.at("VY_m/s"),
              r.at("VZ_m/s"));
}

double degrees(double x, double y) {
  return std::atan2(y, x) * 180 / M_PI;
}

// The angle from `from` to `to`, turning anticlockwise, in 0..360 degrees.
double turned(double from, double to) {
  const double d = std::fmod(to - from, 360.0);
  return d < 0 ? d + 360 : d;
}

// The points farthest from the Sun in rows [0, end) of a run: the first row of each turn whose
// radial velocity is no longer outwards.
std::vector<Row> turning_points(const std::vector<Row>& run, int end) {
  const auto outwards = [](const Row& r) {
    return r.at("X_m") * r.at("VX_m/s") + r.at("Y_m") * r.at("VY_m/s") +
           r.at("Z_m") * r.at("VZ_m/s");
  };
  std::vector<Row> out;
  for (int i = 1; i < end && i < static_cast<int>(run.size()); ++i)
    if (outwards(run[i - 1]) > 0 && outwards(run[i]) <= 0) out.push_back(run[i]);
  return out;
}

// A pause during a run: the readout's row and the row of the state (the step after it).
struct Moment {
  const LessonMoment& m;
  const Row& shown() const { return m.run.at(m.shown); }
  const Row& at() const { return m.run.at(m.shown + 1); }
  int end() const { return m.shown + 2; }  // rows of the run up to the state
  double s(const char* name) const { return m.state.at(name); }
};

LessonReplay replay(const std::string& name, std::size_t pauses) {
  LessonReplay l = replay_lesson(name);
  EXPECT_EQ(l.error, "") << name;
  EXPECT_EQ(l.pauses.size(), pauses) << name;
  return l;
}

// Every pause names the same numbers in each of its languages as in German.
TEST(LessonEvents, EachLanguageNamesTheNumbersTheGermanPauseNames) {
  for (const char* name : {"kepler1", "kepler2", "kepler3", "flucht", "raketenschub", "doppelstern",
                           "periheldrehung", "komet-jupiter", "swingby"}) {
    const LessonReplay l = replay_lesson(name);
    ASSERT_EQ(l.error, "") << name;
    for (std::size_t p = 0; p < l.pauses.size(); ++p) {
      const LessonMoment& m = l.pauses[p];
      const std::string where = std::string(name) + " pause " + std::to_string(p + 1);
      auto de = numbers_in(m.de, ',');
      for (std::string& n : de) std::replace(n.begin(), n.end(), ',', '.');
      auto en = numbers_in(m.en, '.');
      std::sort(de.begin(), de.end());
      std::sort(en.begin(), en.end());
      EXPECT_EQ(en, de) << where << ": " << m.en;
      if (!m.fr.empty()) {
        auto fr = numbers_in(m.fr, ',');
        for (std::string& n : fr) std::replace(n.begin(), n.end(), ',', '.');
        std::sort(fr.begin(), fr.end());
        EXPECT_EQ(fr, de) << where << ": " << m.fr;
      }
    }
  }
}

TEST(LessonEvents, Kepler1) {
  const LessonReplay l = replay("kepler1", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  // "Die Erdbahn ist fast ein Kreis: Die Sonne steht nur 0,017 AE neben ihrer Mitte."
  const Bahn erde = bahn_of_state(l.pauses[1].state);
  EXPECT_EQ(l.pauses[1].state.at("NR"), 1);
  EXPECT_NEAR(erde.a_ae * erde.e, 0.017, 0.0005);
  EXPECT_NEAR(erde.a_ae, 1.0, 0.001);
  // "langgestreckte Ellipse ... Nach 67,5 Jahren ist er einmal herum."
  const Bahn halley = bahn_of_state(l.pauses[2].state);
  EXPECT_EQ(l.pauses[2].state.at("NR"), 5);
  EXPECT_GT(halley.e, 0.9);
  EXPECT_NEAR(halley.jahre, 67.5, 0.05);
  EXPECT_NEAR(l.pauses[2].state.at("T") / kJahr, 67.5, 0.05);
}

TEST(LessonEvents, Kepler2) {
  const LessonReplay l = replay("kepler2", 4);
  ASSERT_EQ(l.pauses.size(), 4u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]}, p3{l.pauses[3]};
  const Bahn b = bahn_of_state(p1.m.state);
  // "Jeder Schritt dauert gleich lang, ein 36stel des Umlaufs. ... schnell, 35 km/s"
  EXPECT_NEAR(p1.s("DT") * 36 / kJahr, b.jahre, 1e-6);
  EXPECT_NEAR(v_of(p1.shown()) / 1000, 35, 0.05);
  EXPECT_LT(r_of(p1.shown()) / kAE, 1.05);
  // "Weit draußen, 2,7 AE von der Sonne, ist er langsam, nur 13,3 km/s ... Der sonnenfernste
  // Punkt liegt knapp außerhalb des Bildes."
  for (const Row* r : {&p2.shown(), &p2.at()}) {
    EXPECT_NEAR(r_of(*r) / kAE, 2.7, 0.01);
    EXPECT_NEAR(v_of(*r) / 1000, 13.3, 0.05);
  }
  EXPECT_NEAR(b.aphel, 2.71, 0.005);
  EXPECT_GT(b.aphel, p2.s("MAX"));
  EXPECT_LT(b.aphel, 1.1 * p2.s("MAX"));
  // "Nach 36 Schritten ist der Planet wieder am Start": the readout shows step 36.
  EXPECT_EQ(col(p3.shown(), "step"), 36);
  EXPECT_NEAR(t_of(p3.shown()) / kJahr, b.jahre, 1e-6);
  EXPECT_LT(std::hypot(x_of(p3.shown()) - kAE, y_of(p3.shown())) / kAE, 0.001);
}

TEST(LessonEvents, Kepler3) {
  const LessonReplay l = replay("kepler3", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  // "Ein Umlauf dauert 1,719 Jahre, die große Halbachse ist 1,435 AE: 1,719² = 2,955 und
  // 1,435³ = 2,955."
  const Moment p1{l.pauses[1]};
  const Bahn b = bahn_of_state(p1.m.state);
  EXPECT_EQ(p1.s("NR"), 3);
  EXPECT_NEAR(b.jahre, 1.719, 0.0005);
  EXPECT_NEAR(b.a_ae, 1.435, 0.0005);
  EXPECT_NEAR(1.719 * 1.719, 2.955, 0.0005);
  EXPECT_NEAR(1.435 * 1.435 * 1.435, 2.955, 0.0005);
  // The run has gone once round: the pause comes within a step after the orbit closed.
  const double t = p1.s("T") / kJahr;
  EXPECT_GE(t, b.jahre);
  EXPECT_LT(t - b.jahre, 2 * p1.s("DT") / kJahr);
  // "Die rote Bahn ist die des Mars, a = 1,52 AE: Er braucht 1,88 Jahre. Die gelbe, nur am Rand
  // im Bild, ist die des Jupiter, a = 5,20 AE: 11,9 Jahre."
  const Row& s = l.pauses[2].state;
  EXPECT_NEAR(s.at("ACHSE[4]"), 1.52, 0.005);
  EXPECT_NEAR(std::pow(s.at("ACHSE[4]"), 1.5), 1.88, 0.005);
  EXPECT_EQ(s.at("OBFARBE[4]"), 12);  // light red
  EXPECT_NEAR(s.at("ACHSE[5]"), 5.20, 0.005);
  EXPECT_NEAR(std::pow(s.at("ACHSE[5]"), 1.5), 11.9, 0.05);
  EXPECT_EQ(s.at("OBFARBE[5]"), 14);  // yellow
  EXPECT_GT(s.at("ACHSE[5]"), s.at("MAX"));
}

TEST(LessonEvents, Flucht) {
  const LessonReplay l = replay("flucht", 4);
  ASSERT_EQ(l.pauses.size(), 4u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]}, p3{l.pauses[3]};
  // "In 1 AE Abstand braucht ein Körper dazu 42,122 km/s. Dieser startet mit 42,1215 km/s."
  EXPECT_NEAR(std::sqrt(2 * kGM / kAE) / 1000, 42.122, 0.0005);
  EXPECT_EQ(v_of(p1.m.run.front()), 42121.5);
  EXPECT_EQ(r_of(p1.m.run.front()), kAE);
  // "Die Gesamtenergie ist fast null, aber negativ: -0,020 MJ/kg. ... Bei 45000 AE kehrt der
  // Körper um."
  EXPECT_NEAR(e_of(p1.shown()) / 1e6, -0.020, 0.0005);
  const auto turns = turning_points(p3.m.run, p3.end());
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(r_of(turns[0]) / kAE, 45000, 300);
  // "Nach 3,4 Millionen Jahren ist der Körper zurück, wieder 1 AE von der Sonne. ... Die Energie
  // ist auf -0,017 MJ/kg gestiegen."
  EXPECT_NEAR(t_of(p2.shown()) / kJahr / 1e6, 3.4, 0.05);
  EXPECT_NEAR(r_of(p2.shown()) / kAE, 1.0, 0.005);
  EXPECT_NEAR(e_of(p2.shown()) / 1e6, -0.017, 0.0005);
  EXPECT_LT(t_of(turns[0]), t_of(p2.shown()));
  // "Die zweite Runde reichte bis 52000 AE ... Der Körper würde erst bei 65000 AE umkehren, doch
  // das Programm rechnet nur bis 55000 AE und meldet: Sonnensystem verlassen."
  EXPECT_NEAR(r_of(turns[1]) / kAE, 52000, 500);
  EXPECT_GE(p3.s("R"), p3.s("GRENZRADIUS"));
  EXPECT_NEAR(p3.s("GRENZRADIUS") / kAE, 55000, 1);
  const Bahn last = bahn_of_state(p3.m.state);
  EXPECT_LT(last.energie, 0);
  EXPECT_NEAR(last.aphel, 65000, 1000);
}

TEST(LessonEvents, Raketenschub) {
  const LessonReplay l = replay("raketenschub", 5);
  ASSERT_EQ(l.pauses.size(), 5u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]}, p3{l.pauses[3]}, p4{l.pauses[4]};
  // "Der Körper startet in 0,983 AE Abstand mit 32,72 km/s. Die Erde fliegt dort mit
  // 30,29 km/s."
  EXPECT_NEAR(r_of(p1.shown()) / kAE, 0.983, 0.0005);
  EXPECT_NEAR(v_of(p1.shown()) / 1000, 32.72, 0.005);
  const double a = p1.s("ACHSE[3]") * kAE, e = p1.s("EXZ[3]");
  EXPECT_NEAR(std::sqrt(kGM / a * (1 + e) / (1 - e)) / 1000, 30.29, 0.005);
  EXPECT_NEAR(a * (1 - e) / kAE, 0.983, 0.0005);
  // "Die Übergangsellipse ist halb durchlaufen: 1,43 AE von der Sonne, mit nur 22,4 km/s."
  EXPECT_NEAR(r_of(p2.shown()) / kAE, 1.43, 0.005);
  EXPECT_NEAR(v_of(p2.shown()) / 1000, 22.4, 0.05);
  EXPECT_NEAR(bahn_of_state(p2.m.state).aphel, p2.s("R") / kAE, 0.002);
  // "Die neue Geschwindigkeit ist 24,87 km/s, die Kreisbahngeschwindigkeit in 1,43 AE Abstand."
  EXPECT_NEAR(std::sqrt(kGM / p3.s("R")) / 1000, 24.87, 0.005);
  // "fast auf einem Kreis ...: Er bleibt 1,43 bis 1,44 AE von der Sonne entfernt und fliegt mit
  // 24,8 bis 24,9 km/s", every step after the burn.
  int after = 0;
  for (int i = p3.end(); i < p4.end(); ++i, ++after) {
    const Row& r = p4.m.run.at(i);
    EXPECT_GE(r_of(r) / kAE, 1.43) << col(r, "step");
    EXPECT_LE(r_of(r) / kAE, 1.44) << col(r, "step");
    EXPECT_GE(v_of(r) / 1000, 24.8) << col(r, "step");
    EXPECT_LE(v_of(r) / 1000, 24.95) << col(r, "step");
  }
  EXPECT_GT(after, 300);
}

TEST(LessonEvents, Doppelstern) {
  const LessonReplay l = replay("doppelstern", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]};
  const double companion = -p2.s("AJUP");
  // The passes behind the companion: crossings of the x axis beyond it.
  std::vector<Row> behind;
  for (int i = 1; i < p2.end(); ++i) {
    const Row &a = p2.m.run.at(i - 1), &b = p2.m.run.at(i);
    if ((y_of(a) < 0) != (y_of(b) < 0) && x_of(b) < companion) behind.push_back(b);
  }
  // "Statt auf einer Ellipse um die Sonne zu bleiben, läuft er um den zweiten Stern herum."
  ASSERT_GE(behind.size(), 1u);
  EXPECT_LT(t_of(behind[0]), p1.s("T"));
  EXPECT_LT(p1.s("X"), companion);
  // "Nach 7,7 Jahren ist der Körper zweimal um den zweiten Stern gelaufen ... Die zweite
  // Schleife liegt nicht auf der ersten."
  EXPECT_NEAR(t_of(p2.shown()) / kJahr, 7.7, 0.05);
  ASSERT_EQ(behind.size(), 2u);
  EXPECT_GT(std::fabs(x_of(behind[1]) - x_of(behind[0])) / kAE, 0.1);
}

TEST(LessonEvents, Periheldrehung) {
  const LessonReplay l = replay("periheldrehung", 3);
  ASSERT_EQ(l.pauses.size(), 3u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]};
  const Row& start = p2.m.run.front();
  double closest = r_of(start);
  for (int i = 0; i < p2.end(); ++i) closest = std::min(closest, r_of(p2.m.run.at(i)));
  EXPECT_NEAR(closest / kAE, 0.02, 0.001);
  // "Nach einem Umlauf, 35 Tagen, ist der Körper wieder 0,4 AE von der Sonne entfernt, aber
  // nicht am Start: Die Ellipse hat sich um 131 Grad gedreht."
  const auto turns = turning_points(p2.m.run, p2.end());
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_LE(std::abs(col(turns[0], "step") - col(p1.at(), "step")), 1);
  EXPECT_NEAR(t_of(p1.shown()) / kTag, 35, 0.5);
  EXPECT_NEAR(r_of(turns[0]) / kAE, 0.4, 0.001);
  const double first =
      turned(degrees(x_of(start), y_of(start)), degrees(x_of(turns[0]), y_of(turns[0])));
  EXPECT_NEAR(first, 131, 1);
  // "Nach dem zweiten Umlauf hat sie sich um weitere 131 Grad gedreht"
  EXPECT_LE(std::abs(col(turns[1], "step") - col(p2.at(), "step")), 1);
  const double second =
      turned(degrees(x_of(turns[0]), y_of(turns[0])), degrees(x_of(turns[1]), y_of(turns[1])));
  EXPECT_NEAR(second, 131, 1);
}

TEST(LessonEvents, KometJupiter) {
  const LessonReplay l = replay("komet-jupiter", 5);
  ASSERT_EQ(l.pauses.size(), 5u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]}, p3{l.pauses[3]}, p4{l.pauses[4]};
  // "Seine Gesamtenergie ist positiv, +25,5 MJ/kg"
  EXPECT_NEAR(e_of(p1.shown()) / 1e6, 25.5, 0.05);
  // "Nach 25,5 Jahren fliegt der Komet in nur 0,01 AE Abstand am Jupiter vorbei."
  const double jupiter = -p2.s("AJUP");
  const Row* nearest = &p2.m.run.front();
  const auto distance = [&](const Row& r) { return std::hypot(x_of(r) - jupiter, y_of(r)); };
  for (int i = 0; i < p2.end(); ++i)
    if (distance(p2.m.run.at(i)) < distance(*nearest)) nearest = &p2.m.run.at(i);
  EXPECT_NEAR(distance(*nearest) / kAE, 0.01, 0.001);
  EXPECT_NEAR(t_of(*nearest) / kJahr, 25.5, 0.05);
  EXPECT_NEAR(t_of(p2.shown()) / kJahr, 25.5, 0.05);
  // "eingefangen: Seine Gesamtenergie ist jetzt negativ, -141 MJ/kg. ... eine lange Ellipse, die
  // von 6,2 AE ... bis dicht an die Sonne reicht."
  EXPECT_NEAR(e_of(p3.shown()) / 1e6, -141, 0.5);
  const Bahn b = bahn_of_row(p3.shown());
  EXPECT_NEAR(b.aphel, 6.2, 0.05);
  EXPECT_LT(b.perihel, 0.1);
  EXPECT_GT(b.aphel, p3.s("AJUP") / kAE);
  // "Nach 32,3 Jahren stürzt der Komet in die Sonne."
  EXPECT_NEAR(p4.s("T") / kJahr, 32.3, 0.05);
  EXPECT_LE(p4.s("R"), 696000000.0);
}

TEST(LessonEvents, Swingby) {
  const LessonReplay l = replay("swingby", 5);
  ASSERT_EQ(l.pauses.size(), 5u);
  const Moment p1{l.pauses[1]}, p2{l.pauses[2]}, p3{l.pauses[3]}, p4{l.pauses[4]};
  // "startet an der Erdbahn, 0,983 AE von der Sonne, mit 38,96 km/s; seine Gesamtenergie ist
  // -143,3 MJ/kg. Der gelbe Punkt oben ist Jupiter"
  EXPECT_EQ(p1.s("NR"), 17);
  EXPECT_NEAR(r_of(p1.shown()) / kAE, 0.983, 0.0005);
  EXPECT_NEAR(v_of(p1.shown()) / 1000, 38.96, 0.005);
  EXPECT_NEAR(e_of(p1.shown()) / 1e6, -143.3, 0.05);
  EXPECT_EQ(p1.s("OBFARBE[5]"), 14);  // yellow
  const double ajup = p1.s("AJUP");
  const double omega = std::sqrt(kGM / ajup) / ajup;  // Kepler III
  const auto jupiter_angle = [&](double t) { return 102 + omega * t * 180 / M_PI; };
  EXPECT_GT(std::sin(jupiter_angle(0) * M_PI / 180), 0.95);  // at the top of the picture
  // "Nach 2,3 Jahren treffen sie sich: Der Raumflugkörper fliegt 0,025 AE hinter Jupiter vorbei
  // ... Geschwindigkeit und Energie steigen."
  const auto distance = [&](const Row& r) {
    const double phi = jupiter_angle(t_of(r)) * M_PI / 180;
    return std::hypot(x_of(r) - ajup * std::cos(phi), y_of(r) - ajup * std::sin(phi));
  };
  int nearest = 0;
  for (int i = 0; i < p2.end(); ++i)
    if (distance(p2.m.run.at(i)) < distance(p2.m.run.at(nearest))) nearest = i;
  const Row& closest = p2.m.run.at(nearest);
  EXPECT_NEAR(distance(closest) / kAE, 0.025, 0.0005);
  EXPECT_NEAR(t_of(p2.shown()) / kJahr, 2.3, 0.05);
  EXPECT_LE(std::abs(nearest - p2.m.shown), 1);
  // Behind: the craft trails Jupiter round the Sun as they pass.
  EXPECT_LT(degrees(x_of(closest), y_of(closest)), jupiter_angle(t_of(closest)));
  const Row& before = p2.m.run.at(p2.m.shown - 10);
  EXPECT_GT(v_of(p2.shown()), v_of(before));
  EXPECT_GT(e_of(p2.shown()), e_of(before));
  // "Die Energie bleibt höher: -81,2 MJ/kg statt -143,3 MJ/kg am Start. Die neue Bahn reicht bis
  // 7,8 AE hinaus"
  EXPECT_NEAR(e_of(p3.shown()) / 1e6, -81.2, 0.05);
  for (int i = p2.end() + 20; i < p3.end(); ++i)
    EXPECT_NEAR(e_of(p3.m.run.at(i)) / 1e6, -81.2, 1.0) << col(p3.m.run.at(i), "step");
  double farthest = 0;
  for (int i = 0; i < p3.end(); ++i) farthest = std::max(farthest, r_of(p3.m.run.at(i)));
  EXPECT_NEAR(farthest / kAE, 7.8, 0.05);
  EXPECT_NEAR(r_of(p3.shown()), farthest, 0.01 * kAE);
  // "Zum Vergleich steht Jupiter hier still. Beim Vorbeiflug steigt die Energie nur kurz, danach
  // ist sie wieder -143,2 MJ/kg, fast wie am Start"
  EXPECT_EQ(p4.s("NR"), 12);
  EXPECT_NEAR(e_of(p4.shown()) / 1e6, -143.2, 0.05);
  double highest = -1e300;
  for (int i = 0; i < p4.end(); ++i) highest = std::max(highest, e_of(p4.m.run.at(i)));
  EXPECT_GT(highest / 1e6, -100);
  EXPECT_NEAR(e_of(p4.m.run.front()) / 1e6, -143.3, 0.05);
}

}  // namespace
