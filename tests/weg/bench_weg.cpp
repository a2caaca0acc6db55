// Speed of the solution path.
//   build-test/tests/weg/bench_weg

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "klick.h"
#include "testfenster.h"
#include "weg/darstellung.h"

// One solution path, built and written both ways (log lines and HTML), as
// the window does on a click with the side window open and the path in
// the log. The window must answer at once: at most 20 ms each.
static void WegBench(benchmark::State& Zustand, const char* Objekt1, const char* Objekt2) {
  TTestFenster Form;
  Form.Objekt1 = Objekt1;
  Form.Objekt2 = Objekt2;
  Klicken(Form);
  const std::vector<std::string> Block(Form.Log.begin(), Form.Log.end() - 2);
  for (auto _ : Zustand) {
    const TWeg Weg = WegBauen(Objekt1, Objekt2, Block);
    benchmark::DoNotOptimize(WegZeilen(Weg));
    benchmark::DoNotOptimize(WegHtml(Weg));
  }
}
BENCHMARK_CAPTURE(WegBench, windschief, "(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)");
BENCHMARK_CAPTURE(WegBench, ebenen_pf, "(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", "(0,0,1)+s(1,0.5,0)+t(2,-1,3)");
BENCHMARK_CAPTURE(WegBench, naeherung, "(w2,w3,0)+r(1,w5,2)", "(w7,1,2)x-w11");

BENCHMARK_MAIN();
