// Whole careers of the rules engine with a null window: start-up from the
// ship list, a seeded random player, no invariant checks.
#include <benchmark/benchmark.h>

#include "soak_player.h"

static void BM_Careers(benchmark::State& state) {
  SoakOptions o;
  o.check = false;
  unsigned seed = 1;
  long long actions = 0;
  for (auto _ : state) {
    const SoakCareer c = PlayCareer(seed++, o);
    actions += c.actions;
    benchmark::DoNotOptimize(c.tonnage);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["clicks/career"] =
      benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Careers)->Unit(benchmark::kMillisecond);
