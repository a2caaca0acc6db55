// Speed of the number text of the log.
//   build-test/tests/geometry/bench_geometry

#include <benchmark/benchmark.h>

#include "geometry/zahltext.h"

using namespace zentavo::geometry;

static void ZahltextBench(benchmark::State& Zustand) {
  const double Werte[] = {1.0 / 3, -1234.5678, 12345678, 0.00012345678, 89.99999999516, 0};
  std::size_t i = 0;
  for (auto _ : Zustand) benchmark::DoNotOptimize(Zahltext(Werte[i++ % 6]));
}
BENCHMARK(ZahltextBench);

BENCHMARK_MAIN();
