// The run loop of 3D and 2D orbits and the messages of its two stop conditions.
#include "shell/iteration.h"

#include "core/auto_nystroem.h"
#include "core/nystroem.h"
#include "core/nystroem_fest.h"
#include "core/sim_state.h"
#include "describe/description.h"
#include "graphics/screen.h"
#include "present/display_state.h"
#include "present/plotting.h"
#include "present/readout.h"
#include "present/scene.h"
#include "shell/shell_state.h"
#include "texts/language.h"
#include "ui/run_control.h"

namespace {

void step_3d() {
  switch (sim.SCHRITTART) {
    case 1:
      NYSTROEM(sim.DT, sim.GENAUIGKEIT);
      break;
    case 2:
      AUTONYSTROEM();
      break;
    default:
      NYSTROEMFEST(sim.DT);
      break;
  }
}

void step_2d() {
  switch (sim.SCHRITTART) {
    case 1:
      NYSTROEM2DIM(sim.DT, sim.GENAUIGKEIT);
      break;
    case 2:
      AUTONYSTROEM2DIM();
      break;
    default:
      NYSTROEM2DIMFEST(sim.DT);
      break;
  }
}

// The tests come before the readout and the step, so a start inside the Sun or beyond the
// outer limit ends the run right after its start point. Each kind of run calls its step
// directly: the loop is the program's hottest.
template <bool kTwoDim>
void run() {
  PUNKTSAT(sim.X, sim.Y, sim.Z, display.FARBE1);
  describe_run_started(shell.paths_started, kTwoDim);
  StopReason why = StopReason::User;
  for (;;) {
    if (INTERAKTION()) break;
    if (sim.R <= SONNENRADIUS) {
      why = StopReason::Crash;
      break;
    }
    if (sim.R >= sim.GRENZRADIUS) {
      why = sim.R > sim.GRENZRADIUS ? StopReason::Left : StopReason::Limit;
      break;
    }
    AUSGABE();
    if constexpr (kTwoDim)
      step_2d();
    else
      step_3d();
    ++shell.steps_made;
    describe_step();
    // A step that could not be made (R = 0, body unmoved) has nothing new to draw; the next
    // test ends the run as a crash into the Sun.
    if (sim.R == 0.0) continue;
    BEWEGTE_MASSE_WEG();
    LINIESAT(sim.X, sim.Y, sim.Z, display.FARBE1, display.ZEICHENART);
    BEWEGTE_MASSE_HIN();
  }
  describe_run_stopped(why);
}

}  // namespace

void ITERATION() {
  run<false>();
}
void ITERATION2DIM() {
  run<true>();
}

void ABBRUCHBEDINGUNGEN() {
  const bool crashed = sim.R <= SONNENRADIUS;
  if (!crashed && !(sim.R > sim.GRENZRADIUS)) return;
  FENSTER(240, 60, 436, 75, 1);
  const std::string& message = tx(crashed ? Tx::StopCrash : Tx::StopLeft);
  TEXTINVERSE(2, 2, message);
  describe_stop_message(message);
  MTASTE();
  shell.ABBRUCH_ = true;
  FENSTER(240, 60, 436, 75, 0);
  shell.KOPFART = 1;
}
