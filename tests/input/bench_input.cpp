// Speed of the number reader.
//   build-test/tests/input/bench_input

#include <benchmark/benchmark.h>

#include "input/leser.h"
#include "testfenster.h"

using namespace zentavo::input;

static void ZahlLesenBench(benchmark::State& Zustand) {
  TTestFenster Form;
  for (auto _ : Zustand) {
    // The text is built anew in each pass, so building it is part of the measured time.
    Text s = "-1234.5678e-3,";
    double Zahl;
    // Counted from 1, the number fills positions 1 to 13 and position 14 is the comma.
    ZahlLesen(s, 1, 14, Zahl);
    benchmark::DoNotOptimize(Zahl);
  }
}
BENCHMARK(ZahlLesenBench);

static void TripelLesenBench(benchmark::State& Zustand) {
  TTestFenster Form;
  TVektor V;
  for (auto _ : Zustand) {
    TripelLesen("(1.5,-w2,3e2)", V);
    benchmark::DoNotOptimize(V);
  }
}
BENCHMARK(TripelLesenBench);

BENCHMARK_MAIN();
