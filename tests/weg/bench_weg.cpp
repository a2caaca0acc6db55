// Speed of the solution path.
//   build-test/tests/weg/bench_weg

#include <benchmark/benchmark.h>

#include "analyse/analyse.h"
#include "weg/darstellung.h"

using namespace zentavo::analyse;
using namespace zentavo::weg;

// One solution path as a click with the side window open and the path in
// the log builds it: the analysis with the path's values, the path, and
// both spellings (log lines and HTML). The window must answer at once: at
// most 20 ms each.
static void WegBench(benchmark::State& Zustand, const char* Objekt1, const char* Objekt2) {
  TPaarLesung Lesung;
  PaarLesen(Objekt1, Objekt2, Lesung);
  for (auto _ : Zustand) {
    const TWeg Weg = WegBauen(Analysieren(Lesung, true), {});
    benchmark::DoNotOptimize(WegZeilen(Weg));
    benchmark::DoNotOptimize(WegHtml(Weg));
  }
}
BENCHMARK_CAPTURE(WegBench, windschief, "(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)");
BENCHMARK_CAPTURE(WegBench, ebenen_pf, "(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", "(0,0,1)+s(1,0.5,0)+t(2,-1,3)");
BENCHMARK_CAPTURE(WegBench, naeherung, "(w2,w3,0)+r(1,w5,2)", "(w7,1,2)x-w11");
// A figure's analysis with its path: the longest paths, a triangle with a
// point, a claimed square, a pyramid on four corners and a Spat.
BENCHMARK_CAPTURE(WegBench, dreieck_punkt, "Dreieck ABC: A(0|0|0), B(4|0|0), C(−1|2|0)", "P(1|1|1)");
BENCHMARK_CAPTURE(WegBench, quadrat, "Quadrat ABCD: A(1|0|0), B(3|1|0), C(4|4|1), D(2|3|1)", "");
BENCHMARK_CAPTURE(WegBench, pyramide, "Pyramide ABCDS: A(0|0|0), B(4|0|0), C(4|4|0), D(0|4|0), S(2|2|6)", "");
BENCHMARK_CAPTURE(WegBench, spat, "Würfel: a = (2|1|2), b = (−1|2|0), c = (4|2|−5) mit Ecke A(1|1|1)", "");
// A sphere's analysis with its path: a line cutting it in points with
// roots, an expanded form with a plane, and two spheres cutting.
BENCHMARK_CAPTURE(WegBench, kugel_sekante, "K: (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9", "(1,0,3)+t(1,1,0)");
BENCHMARK_CAPTURE(WegBench, kugel_ebene, "x1² + x2² + x3² − 2x1 + 4x2 − 6x3 + 5 = 0", "(2,-1,2)x-5");
BENCHMARK_CAPTURE(WegBench, kugeln, "k1: x1² + x2² + x3² = 9", "k2: (x1 − 4)² + x2² + x3² = 4");

BENCHMARK_MAIN();
