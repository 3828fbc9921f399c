// The topics' paces, from the steps their preset needs for one orbit (or for the whole run).
#include "models/topic_pace.h"

namespace {

// Topic: steps per preset orbit or run -> pace -> seconds.
constexpr int kThementempo[17] = {
    kGrundtempo,  // no topic
    3,            // 1: 15-day steps, 25 per year: 8 s a year
    8,            // 2: 61 steps per orbit: 8 s
    30,           // 3: 315 adaptive steps per orbit: 10 s
    5,            // 4: 36 steps per orbit: 7 s, so the sectors fill one by one
    40,           // 5: 361 steps per orbit of the comet: 9 s
    180,          // 6: the escape, 2129 steps to 55000 AE: 12 s (934 to the first return: 5 s)
    180,          // 7: the same in the top view
    30,           // 8: 317 steps per orbit: 11 s
    30,           // 9: 320 steps per orbit: 11 s
    25,           // 10: 272 steps per orbit: 11 s
    40,           // 11: 460 steps per orbit round the Sun: 12 s
    30,           // 12: 318 steps per orbit: 11 s
    25,           // 13: 194 steps per orbit: 8 s
    25,           // 14: 280 steps per orbit: 11 s
    40,           // 15: 367 steps per orbit: 9 s
    60,           // 16: the comet's 619 steps into the Sun: 10 s
};

}  // namespace

int THEMENTEMPO(int nr) {
  return nr >= 0 && nr <= 16 ? kThementempo[nr] : kThementempo[0];
}
