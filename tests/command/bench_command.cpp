// Speed of the whole command.
//   build-test/tests/command/bench_command

#include <benchmark/benchmark.h>

#include "command/berechnen.h"
#include "testfenster.h"

using namespace zentavo::command;

// One click for each of the 16 ordered pairs of kinds, in turn.
static void BerechnenBench(benchmark::State& Zustand) {
  const char* Objekte[] = {"(1, 2, 3)", "(1, 0, 0) + r (1, 2, 3)", "(1, 2, 3) + s (1, 0, 1) + t (0, 1, 1)",
                           "(1, 2, 2) x - 3"};
  TTestFenster Form;
  TRechnung Rechnung;
  std::size_t i = 0;
  for (auto _ : Zustand) {
    Form.Objekt1 = Objekte[i % 4];
    Form.Objekt2 = Objekte[i / 4 % 4];
    ++i;
    Berechnen(Form, Rechnung);
    BlockAbschliessen(Form);
    Form.Log.clear();
  }
  Zustand.SetItemsProcessed(Zustand.iterations());
}
BENCHMARK(BerechnenBench);

BENCHMARK_MAIN();
