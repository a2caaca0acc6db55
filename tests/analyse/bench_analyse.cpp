// Speed of the simplified roots of the exact analysis and of one analysis.
//   build-test/tests/analyse/bench_analyse

#include <benchmark/benchmark.h>

#include <optional>

#include "analyse/analyse.h"
#include "analyse/zahlen.h"
#include "input/zerlegung.h"

using namespace zentavo::analyse;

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

// A 64-bit product of two primes near 2^32: trial division finds nothing,
// Miller-Rabin and Pollard-Brent split it.
static void WurzelAusPollardBench(benchmark::State& Zustand) {
  const mpq_class Radikand(mpz_class("18446743979220271189"));
  for (auto _ : Zustand) benchmark::DoNotOptimize(WurzelAus(Radikand));
}
BENCHMARK(WurzelAusPollardBench);

// Beyond 64 bits, the usual radicand of a distance between decimals: the
// primes below 10^4 divided out through one gcd, then given up
// (998244353·1000000007·1000000009 has none of them).
static void WurzelAusJenseits64Bench(benchmark::State& Zustand) {
  const mpq_class Radikand(mpz_class("998244368971909710889394239"));
  for (auto _ : Zustand) benchmark::DoNotOptimize(WurzelAus(Radikand));
}
BENCHMARK(WurzelAusJenseits64Bench);

// One analysis: a typical pair of small numbers, and the largest the exact
// path takes (30 significant digits, exponents of ±30) for two planes in
// parametric form, the most arithmetic a pair needs. Each must stay well
// below 10 ms.
static void AnalyseBench(benchmark::State& Zustand, const char* Objekt1, const char* Objekt2) {
  for (auto _ : Zustand) benchmark::DoNotOptimize(Analysieren(Objekt1, Objekt2));
}
BENCHMARK_CAPTURE(AnalyseBench, windschief, "(0,0,0)+r(1,1,0)", "(1,0,0)+s(0,1,1)");
BENCHMARK_CAPTURE(AnalyseBench, ebenen, "(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", "(2.1,3.2,5.4)x-6.45");
BENCHMARK_CAPTURE(AnalyseBench, groesste,
                  "(0.569184132684792414753732383311e31,0.335649434751673352651625658638e16,"
                  "-0.151671976718134248696958265172e31)+s(0.963659256532358312971465873118e-14,"
                  "0.337237631753839886855873279386e31,-0.859996261569585563189565859665e-14)+t("
                  "0.638669393468527397595143834318e31,-0.132638491786724461675729619525e1,"
                  "-0.563779683378432617269367774858e16)",
                  "(-0.355857165853812845137189954814e16,-0.355889213559659186631159829417e16,"
                  "-0.787458251758533898693791245221e-14)+s(-0.278122423583337324192725127317e-29,"
                  "0.886613539599452945593468733162e1,0.229847886291971374228437645667e16)+t("
                  "0.657691435913748116213396358117e31,-0.412345678912345678912345678912e-29,"
                  "0.987654321987654321987654321987e31)");

// A figure with its partner: the heaviest kinds, a pyramid on a
// quadrilateral with a point and a quadrilateral whose corners have the
// most digits the exact path takes. Each must stay far below 20 ms.
BENCHMARK_CAPTURE(AnalyseBench, pyramide, "Pyramide ABCDS: A(0|0|0), B(4|0|0), C(4|4|0), D(0|4|0), S(2|2|6)",
                  "P(2|2|1)");
BENCHMARK_CAPTURE(AnalyseBench, viereck_groesste,
                  "Viereck ABCD: A(0.569184132684792414753732383311e31|0.335649434751673352651625658638e16|0), "
                  "B(0.963659256532358312971465873118e-14|0.337237631753839886855873279386e31|0), "
                  "C(-0.859996261569585563189565859665e-14|0.638669393468527397595143834318e31|0), "
                  "D(-0.132638491786724461675729619525e1|-0.563779683378432617269367774858e16|0)",
                  "x = (1|2|3) + t·(0.987654321987654321987654321987e31|1|1)");

// A sphere with a partner or a second sphere, with its path; the spheres
// built as the reader builds them, the last ones at the exact path's limits
// (30 significant digits), where the points have roots of large radicands.
static TZahlbau Zahl(const char* Text) {
  TZahlterm t;
  t.Faktor = Text;
  TZahlbau z;
  z.Terme = {t};
  return z;
}

static TKugelbau Kugel(const char* x, const char* y, const char* z, const char* r2) {
  TKugelbau K;
  K.Mittelpunkt = {Zahl(x), Zahl(y), Zahl(z)};
  K.RadiusQuadrat = Zahl(r2);
  return K;
}

static void KugelBench(benchmark::State& Zustand, TKugelbau K, const char* Partner, std::optional<TKugelbau> Zweite) {
  TPaarLesung Lesung;
  PaarLesen("", Partner, Lesung);
  Lesung.Kugel = {K, Zweite};
  for (auto _ : Zustand) benchmark::DoNotOptimize(Analysieren(Lesung, true));
}
BENCHMARK_CAPTURE(KugelBench, punkt, Kugel("1", "-2", "3", "9"), "(4,0,4)", std::nullopt);
BENCHMARK_CAPTURE(KugelBench, gerade, Kugel("1", "-2", "3", "9"), "(0,0,3)+r(1,0,0)", std::nullopt);
BENCHMARK_CAPTURE(KugelBench, ebene, Kugel("1", "-2", "3", "9"), "(2,1,-2)x+3", std::nullopt);
BENCHMARK_CAPTURE(KugelBench, kugeln, Kugel("1", "-2", "3", "9"), "", Kugel("3", "0", "4", "4"));
BENCHMARK_CAPTURE(KugelBench, punkt_groesste,
                  Kugel("1234567890.12345678901234567891", "-987654321.098765432109876543211",
                        "314159265.358979323846264338327", "27182818284590452353602874713.5"),
                  "(1234567890.12345678901234567,2.71828182845904523536028747135,-1.41421356237309504880168872421)",
                  std::nullopt);
BENCHMARK_CAPTURE(KugelBench, gerade_groesste,
                  Kugel("1234567890.12345678901234567891", "-987654321.098765432109876543211",
                        "314159265.358979323846264338327", "27182818284590452353602874713.5"),
                  "(1.73205080756887729352744634151,2.23606797749978969640917366873,-1.41421356237309504880168872421)+"
                  "r(2.44948974278317809819728407471,3.16227766016837933199889354443,-2.64575131106459059050161575364)",
                  std::nullopt);
BENCHMARK_CAPTURE(KugelBench, kugeln_groesste,
                  Kugel("1234567890.12345678901234567891", "-987654321.098765432109876543211",
                        "314159265.358979323846264338327", "27182818284590452353602874713.5"),
                  "",
                  Kugel("1234567890.12345678901234567", "-987654321.0987654321098765432", "314159265.358979323846264",
                        "171828182845904523536028747135.7"));

BENCHMARK_MAIN();
