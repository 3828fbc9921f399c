// Step kind 1. The measure is tested once per interval, at its start; the substeps that follow
// are not tested again. The accepted trial is the first substep, so it is applied, not recomputed.
#include "core/nystroem.h"

#include <cstdint>

#include "core/nystroem_step.h"

namespace {

template <typename Form>
void advance_interval(double DT, double GENAUIGKEIT) {
  if (DT == 0.0) return;  // no interval to advance; a zero step would only be halved in vain
  double h = DT;
  int halvings = 0;
  NystroemTrial trial = Form::trial(h);
  // A body at rest has no measure: its first interval is one step of DT, after which it moves
  // and the control works as usual. A measure that is not a number (an overflowing trial)
  // counts as too large.
  const double v2 = Form::speed_squared();
  if (v2 != 0.0) {
    while (!(Form::measure(trial, v2) <= GENAUIGKEIT) && halvings < kMaxHalvings) {
      h = h / 2;
      ++halvings;
      trial = Form::trial(h);
    }
  }
  // The substep count is 2^halvings; held wide, it needs no rounding of DT / h.
  const std::int64_t substeps = std::int64_t{1} << halvings;
  // A substep that cannot be made ends the interval; T has then grown by the substeps made.
  if (!Form::apply(trial)) return;
  for (std::int64_t i = 1; i < substeps; ++i) {
    if (!Form::step(h)) return;
  }
}

}  // namespace

void NYSTROEM(double DT, double GENAUIGKEIT) {
  advance_interval<NystroemSpace>(DT, GENAUIGKEIT);
}

void NYSTROEM2DIM(double DT, double GENAUIGKEIT) {
  advance_interval<NystroemPlane>(DT, GENAUIGKEIT);
}
