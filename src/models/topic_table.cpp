// One row per topic: force law (from the simulation core), second mass and frame of reference.
#include "models/topic_table.h"

namespace {

constexpr Themenart kSonne{};
constexpr Themenart kDoppelstern{Kraftgesetz::Doppelstern, ZweiteMasse::Begleiter};
constexpr Themenart kGeozentrisch{Kraftgesetz::Sonne, ZweiteMasse::Keine, Bezugssystem::Erde};
constexpr Themenart kJupiter{Kraftgesetz::Jupiter, ZweiteMasse::Jupiter};
constexpr Themenart kRelativ{Kraftgesetz::Relativistisch};

constexpr Themenart kThemenarten[17] = {
    kSonne,  // no topic
    kSonne,       kSonne,        kSonne, kSonne,   kSonne,   kSonne, kSonne, kSonne,
    kDoppelstern, kGeozentrisch, kSonne, kJupiter, kRelativ, kSonne, kSonne, kJupiter,
};

constexpr bool force_laws_agree() {
  for (int i = 0; i <= 16; ++i)
    if (kThemenarten[i].kraft != KRAFTGESETZ_DER_THEMEN[i]) return false;
  return true;
}
static_assert(force_laws_agree(), "the force law of every topic comes from the core's column");

}  // namespace

const Themenart& THEMENART(int nr) {
  return nr >= 0 && nr <= 16 ? kThemenarten[nr] : kThemenarten[0];
}
