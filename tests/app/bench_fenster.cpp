// Speed of the results log: one "Berechnen" on a short and on a long log,
// and saving and loading a log of 10 MiB.
//   QT_QPA_PLATFORM=offscreen build-test/tests/app/bench_fenster

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/form1.h"
#include "testdialoge.h"

using namespace zentavo::app;

namespace {

// A log of Bloecke blocks of the two-point case.
TLogText LangerLog(int Bloecke) {
  TLogText Log;
  for (int i = 0; i < Bloecke; ++i)
    Log.Zeilen << "Punkt (1, 2, 3) *** Punkt (4, 6, 3)"
               << "Erkannter Fall: Zwei Punkte"
               << "Abstand: 5 LE" << QString(73, u'_') << " ";
  return Log;
}

// The time of one click must not depend on how long the log already is.
void KlickAufLangenLog(benchmark::State& Zustand) {
  TTestForm F;
  F->LogErsetzen(LangerLog(Zustand.range(0)));
  F->Edit1->setText("(1, 2, 3)");
  F->Edit2->setText("(4, 6, 3)");
  for (auto _ : Zustand) F->Button1Click();
}
BENCHMARK(KlickAufLangenLog)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

void HunderttausendBloecke(benchmark::State& Zustand) {
  for (auto _ : Zustand) {
    TTestForm F;
    F->Edit1->setText("(1, 2, 3)");
    F->Edit2->setText("(4, 6, 3)");
    for (int i = 0; i < 100000; ++i) F->Button1Click();
  }
}
BENCHMARK(HunderttausendBloecke)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10 MiB: a block takes 159 bytes with its line ends.
const TLogText ZehnMiB = LangerLog(10 * 1024 * 1024 / 159);

void Speichern10MiB(benchmark::State& Zustand) {
  QTemporaryDir Ordner;
  for (auto _ : Zustand) LogdateiSpeichern(Ordner.filePath("log.ZTV"), ZehnMiB);
}
BENCHMARK(Speichern10MiB)->Unit(benchmark::kMillisecond);

void Laden10MiB(benchmark::State& Zustand) {
  QTemporaryDir Ordner;
  LogdateiSpeichern(Ordner.filePath("log.ZTV"), ZehnMiB);
  for (auto _ : Zustand) benchmark::DoNotOptimize(LogdateiLaden(Ordner.filePath("log.ZTV")));
}
BENCHMARK(Laden10MiB)->Unit(benchmark::kMillisecond);

// Loading through the menu: file, text and the output area's layout.
void Oeffnen10MiB(benchmark::State& Zustand) {
  QTemporaryDir Ordner;
  LogdateiSpeichern(Ordner.filePath("log.ZTV"), ZehnMiB);
  TTestForm F;
  for (auto _ : Zustand) {
    F.Dialoge->Antworten = {Ordner.filePath("log.ZTV")};
    F->Oeffnen1Click();
  }
}
BENCHMARK(Oeffnen10MiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
