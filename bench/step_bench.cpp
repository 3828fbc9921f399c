// Cost of one step of each step kind, 3D and 2D, on a circular orbit at 1 AE and on the
// eccentric orbit of 1 AE and 36 km/s; and the latencies of the instructions that bound a step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "allocation_counter.h"
#include "core/auto_nystroem.h"
#include "core/force_law.h"
#include "core/nystroem.h"
#include "core/nystroem_fest.h"
#include "core/sim_state.h"

namespace {

// Dependent chains of 100 instructions. sqrtsd writes only the low lane of its destination, so it
// waits for the previous result through the destination while its input stays one ordinary
// number (a chain of true square roots soon reaches 1.0, which this CPU takes faster). Dividing
// again and again by a number just above 1 keeps the dividend's mantissa ordinary too.
constexpr double kSqrtOperand = 1.2345678901234567;
constexpr double kDivisor = 1.0000001234567;
constexpr double kDividendStart = 1.2345678901234567e200;

inline void sqrtsd_chain(double& x) {
  asm volatile(".rept 100\n\tsqrtsd %1, %0\n\t.endr" : "+x"(x) : "x"(kSqrtOperand));
}

inline void divsd_chain(double& x) {
  asm volatile(".rept 100\n\tdivsd %1, %0\n\t.endr" : "+x"(x) : "x"(kDivisor));
  if (x < 1e-200) x = kDividendStart;
}

// ns per instruction of a chain of 10^5 instructions; x carries the chain on between calls.
template <typename Chain>
double chain_ns(Chain chain, double& x) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) chain(x);
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - begin).count() / 1e5;
}

enum class Orbit { kCircular, kEccentric };
enum class Kind { kAccurate = 1, kAuto = 2, kFixed = 3 };

// Starts the body at perihelion (1 AE, 0, 0) with the orbit's speed along y; returns the period.
double start_orbit(Orbit orbit, Kind kind) {
  sim = SimState{};
  sim.X = AE;
  sim.VY = orbit == Orbit::kCircular ? std::sqrt(GAMMA / AE) : 36000.0;
  sim.V = sim.VY;
  ENERGIESTART();
  const double a = sim.R * GAMMA / (2 * GAMMA - sim.R * sim.V * sim.V);  // vis-viva
  const double period = 2 * M_PI * std::sqrt(a * a * a / GAMMA);
  switch (kind) {
    case Kind::kAccurate:  // 15 days on the circle (8 substeps); a 36th of the period otherwise
      sim.DT = orbit == Orbit::kCircular ? 1296000.0 : period / 36;
      break;
    case Kind::kAuto:
      sim.DT = 172800.0;
      break;
    case Kind::kFixed:
      sim.DT = TAGSEKUNDEN;
      break;
  }
  return period;
}

template <Kind kind, bool space>
void step() {
  if constexpr (kind == Kind::kAccurate) {
    if constexpr (space)
      NYSTROEM(sim.DT, sim.GENAUIGKEIT);
    else
      NYSTROEM2DIM(sim.DT, sim.GENAUIGKEIT);
  } else if constexpr (kind == Kind::kAuto) {
    if constexpr (space)
      AUTONYSTROEM();
    else
      AUTONYSTROEM2DIM();
  } else {
    if constexpr (space)
      NYSTROEMFEST(sim.DT);
    else
      NYSTROEM2DIMFEST(sim.DT);
  }
}

template <Kind kind, bool space, Orbit orbit>
void BM_Step(benchmark::State& state) {
  // One untimed orbit first, to count its allocations.
  double period = start_orbit(orbit, kind);
  const std::uint64_t allocs0 = allocations_so_far();
  std::uint64_t orbit_steps = 0;
  while (sim.T < period && sim_state_is_finite()) {
    step<kind, space>();
    ++orbit_steps;
  }
  const double allocs = static_cast<double>(allocations_so_far() - allocs0);

  period = start_orbit(orbit, kind);
  const std::uint64_t evals0 = force_law_stats.evaluations;
  const double t0 = sim.T;
  for (auto _ : state) {
    step<kind, space>();
    benchmark::DoNotOptimize(sim);
  }
  const double evals = static_cast<double>(force_law_stats.evaluations - evals0);
  state.counters["evals/step"] = benchmark::Counter(evals, benchmark::Counter::kAvgIterations);
  state.counters["evals/orbit"] = evals * period / (sim.T - t0);
  state.counters["allocs/step"] = allocs / static_cast<double>(orbit_steps);

  if constexpr (kind == Kind::kFixed && space) {
    // The latency bound of the step: each of the three force evaluations waits for a square root
    // and three divisions in turn, and the new distance for one more square root. Steps and
    // instruction chains are timed in alternation and the best of each is kept, so that neither
    // a change of clock nor a busy neighbour on the machine skews the ratio.
    double best_step_ns = 1e9, best_sqrt_ns = 1e9, best_div_ns = 1e9;
    double sqrt_x = 1.0, div_x = kDividendStart;
    for (int round = 0; round < 20; ++round) {
      const auto begin = std::chrono::steady_clock::now();
      for (int i = 0; i < 20000; ++i) step<kind, space>();
      const auto end = std::chrono::steady_clock::now();
      const double step_ns = std::chrono::duration<double, std::nano>(end - begin).count() / 2e4;
      best_step_ns = std::min(best_step_ns, step_ns);
      best_sqrt_ns = std::min(best_sqrt_ns, chain_ns(sqrtsd_chain, sqrt_x));
      best_div_ns = std::min(best_div_ns, chain_ns(divsd_chain, div_x));
    }
    const double bound_ns = 4 * best_sqrt_ns + 9 * best_div_ns;
    state.counters["best_ns"] = best_step_ns;
    state.counters["bound_ns"] = bound_ns;
    state.counters["x_bound"] = best_step_ns / bound_ns;
  }
  if (!sim_state_is_finite() || sim.R <= SONNENRADIUS) {
    state.SkipWithError("the orbit left the finite range");
  }
}

constexpr double kMinTime = 0.2;  // s per case: the whole run stays in a few seconds

#define STEP_CASES(kind, label)                                                                    \
  BENCHMARK(BM_Step<kind, true, Orbit::kCircular>)->Name(label "/3D/circular")->MinTime(kMinTime); \
  BENCHMARK(BM_Step<kind, false, Orbit::kCircular>)                                                \
      ->Name(label "/2D/circular")                                                                 \
      ->MinTime(kMinTime);                                                                         \
  BENCHMARK(BM_Step<kind, true, Orbit::kEccentric>)                                                \
      ->Name(label "/3D/eccentric")                                                                \
      ->MinTime(kMinTime);                                                                         \
  BENCHMARK(BM_Step<kind, false, Orbit::kEccentric>)->Name(label "/2D/eccentric")->MinTime(kMinTime)

STEP_CASES(Kind::kFixed, "NYSTROEMFEST");
STEP_CASES(Kind::kAccurate, "NYSTROEM");
STEP_CASES(Kind::kAuto, "AUTONYSTROEM");

// The worst call of step kind 1: a bound no trial meets, so the interval is made in the most
// substeps allowed. This is the longest a run can go without polling for the user.
void BM_AccurateStepAtHalvingLimit(benchmark::State& state) {
  start_orbit(Orbit::kCircular, Kind::kAccurate);
  for (auto _ : state) {
    NYSTROEM2DIM(sim.DT, 0.0);
    benchmark::DoNotOptimize(sim);
  }
}
BENCHMARK(BM_AccurateStepAtHalvingLimit)->Unit(benchmark::kMillisecond)->Iterations(5);

// Latency of one instruction in a chain where each result is the next input: 100 per pass, and
// the chain runs on from pass to pass so that no two passes overlap.
void BM_LatencySqrtsd(benchmark::State& state) {
  double x = 1.0;
  for (auto _ : state) sqrtsd_chain(x);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LatencySqrtsd)->MinTime(kMinTime);

void BM_LatencyDivsd(benchmark::State& state) {
  double x = kDividendStart;
  for (auto _ : state) divsd_chain(x);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LatencyDivsd)->MinTime(kMinTime);

// For reference: the multiplies and adds between the divisions take this long each.
void BM_LatencyMulsd(benchmark::State& state) {
  double x = 1.2345678901234567;
  const double factor = 0.9999998765433;
  for (auto _ : state) {
    asm volatile(".rept 100\n\tmulsd %1, %0\n\t.endr" : "+x"(x) : "x"(factor));
    if (x < 1e-200) x = 1.2345678901234567;
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LatencyMulsd)->MinTime(kMinTime);

}  // namespace
