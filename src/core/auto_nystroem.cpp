// Step kind 2. The accepted step is always the last trial computed, so no work is repeated.
#include "core/auto_nystroem.h"

#include "core/nystroem_step.h"
#include "core/sim_state.h"

namespace {

template <typename Form>
void adaptive_step() {
  if (sim.DT == 0.0) return;  // a zero step can be neither halved nor doubled into the band
  const double dt_before = sim.DT;
  NystroemTrial trial = Form::trial(sim.DT);
  // A body at rest has no measure: it falls for one step of the current DT, after which it
  // moves and the control works as usual.
  const double v2 = Form::speed_squared();
  if (v2 != 0.0) {
    for (int changes = 0; changes < kMaxStepChanges; ++changes) {
      const double E = Form::measure(trial, v2);
      // One halving or doubling changes E by about 4, less than the factor 20 of the band, so
      // the loop cannot jump across it. A measure that is not a number (an overflowing trial)
      // counts as too large.
      if (E <= kAutoUpperMeasure && E >= kAutoLowerMeasure) break;
      if (E < kAutoLowerMeasure) {
        sim.DT = sim.DT * 2;
      } else {
        sim.DT = sim.DT / 2;
      }
      trial = Form::trial(sim.DT);
    }
  }
  if (!Form::apply(trial)) sim.DT = dt_before;  // the step was not made: DT as before the call
}

}  // namespace

void AUTONYSTROEM() {
  adaptive_step<NystroemSpace>();
}

void AUTONYSTROEM2DIM() {
  adaptive_step<NystroemPlane>();
}
