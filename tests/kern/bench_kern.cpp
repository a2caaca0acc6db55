// Speed of the number reader, the number text, the whole command and the
// simplified roots of the exact analysis.
//   build-test/tests/kern/bench_kern

#include <benchmark/benchmark.h>

#include "analyse/zahlen.h"
#include "command/berechnen.h"
#include "geometry/zahltext.h"
#include "input/leser.h"
#include "testfenster.h"

static void ZahlLesenBench(benchmark::State& Zustand) {
  TTestFenster Form;
  for (auto _ : Zustand) {
    Text s = "-1234.5678e-3,";
    double Zahl;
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

static void ZahltextBench(benchmark::State& Zustand) {
  const double Werte[] = {1.0 / 3, -1234.5678, 12345678, 0.00012345678, 89.99999999516, 0};
  std::size_t i = 0;
  for (auto _ : Zustand) benchmark::DoNotOptimize(Zahltext(Werte[i++ % 6]));
}
BENCHMARK(ZahltextBench);

// One click for each of the 16 ordered pairs of kinds, in turn.
static void BerechnenBench(benchmark::State& Zustand) {
  const char* Objekte[] = {"(1, 2, 3)", "(1, 0, 0) + r (1, 2, 3)", "(1, 2, 3) + s (1, 0, 1) + t (0, 1, 1)",
                           "(1, 2, 2) x - 3"};
  TTestFenster Form;
  std::size_t i = 0;
  for (auto _ : Zustand) {
    Form.Objekt1 = Objekte[i % 4];
    Form.Objekt2 = Objekte[i / 4 % 4];
    ++i;
    Berechnen(Form);
    Form.Log.clear();
  }
  Zustand.SetItemsProcessed(Zustand.iterations());
}
BENCHMARK(BerechnenBench);

// Radicands as squared lengths and cosines of small inputs bring them, in turn.
static void WurzelAusBench(benchmark::State& Zustand) {
  const mpq_class Radikanden[] = {mpq_class(14),      mpq_class(50),       mpq_class(77, 9),      mpq_class(12345, 64),
                                  mpq_class(3000000), mpq_class(98, 1125), mpq_class(4160, 3969), mpq_class(2)};
  std::size_t i = 0;
  for (auto _ : Zustand) benchmark::DoNotOptimize(WurzelAus(Radikanden[i++ % 8]));
}
BENCHMARK(WurzelAusBench);

// The slowest radicand below 10^12: a product of two primes near 10^6,
// which the trial division runs through nearly every prime below 10^4 for.
static void WurzelAusGrenzfallBench(benchmark::State& Zustand) {
  const mpq_class Radikand(mpz_class("999962000357"));
  for (auto _ : Zustand) benchmark::DoNotOptimize(WurzelAus(Radikand));
}
BENCHMARK(WurzelAusGrenzfallBench);

BENCHMARK_MAIN();
