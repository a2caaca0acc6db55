// Speed of the picture: one frame at 800 × 600 into a QImage, the oblique
// and a free view (target: at most 5 ms, so turning stays smooth without a
// GPU), and the scene of a pair alone.
//   QT_QPA_PLATFORM=offscreen build-test/tests/zeichnung/bench_bild

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bild/szene.h"
#include "zeichnung/zeichnung.h"

using namespace zentavo::bild;
using namespace zentavo::zeichnung;

namespace {

const char* const Paare[][2] = {
    {"(1,2,-1)x-4", "(2,-1,1)x-3"},
    {"(6,0,4)", "(1,0,2)+r(1,2,2)"},
    {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5"},
};

void Bild800x600(benchmark::State& Zustand) {
  const TSzene S = SzeneBauen(Analysieren(Paare[Zustand.range(0)][0], Paare[Zustand.range(0)][1]));
  TAnsicht A;
  A.Schraeg = Zustand.range(1) == 0;
  QImage Bild(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : Zustand) {
    QPainter Maler(&Bild);
    SzeneZeichnen(Maler, S, A, QRectF(0, 0, 800, 600));
    A.Drehung += 1;  // as while dragging
  }
}
BENCHMARK(Bild800x600)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

void SzeneEinesPaares(benchmark::State& Zustand) {
  const TAnalyse A = Analysieren(Paare[0][0], Paare[0][1]);
  for (auto _ : Zustand) benchmark::DoNotOptimize(SzeneBauen(A));
}
BENCHMARK(SzeneEinesPaares)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication Anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
