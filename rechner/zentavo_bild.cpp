// zentavo-bild [OPTIONEN] -- DATEI OBJEKT1 OBJEKT2: the picture of one pair
// as a file, without a display. zentavo-rechner --bild runs it, so that the
// plain call never loads Qt and starts as fast as it always did. What the
// view hides (a line drawn as a point, say) is said in the picture and on
// standard error.
// Exit status: 0 written, 1 not writable or not to be made as asked, 2
// wrong call.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "bildwahl.h"
#include "zeichnung/zeichnung.h"

using namespace zentavo::rechner;
using namespace zentavo::zeichnung;

namespace {

const char Aufruf[] = "Aufruf: zentavo-bild [OPTIONEN] -- DATEI OBJEKT1 OBJEKT2\n";

// Qt warns on standard error where no runtime folder is set (a service, a
// container, a login without a session): a private one for this run keeps
// the output clean, and is removed with everything in it at the end.
struct TLaufzeitordner {
  std::filesystem::path Pfad;
  TLaufzeitordner() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    std::error_code Fehler;
    std::string Muster = (std::filesystem::temp_directory_path(Fehler) / "zentavo-bild-XXXXXX").string();
    if (Fehler || !mkdtemp(Muster.data())) return;
    Pfad = Muster;
    setenv("XDG_RUNTIME_DIR", Muster.c_str(), 1);
  }
  ~TLaufzeitordner() {
    std::error_code Fehler;
    if (!Pfad.empty()) std::filesystem::remove_all(Pfad, Fehler);
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App Befehl;
  Befehl.set_help_flag();
  TBildoptionen Optionen;
  BildoptionenAnmelden(Befehl, Optionen);
  std::vector<std::string> Worte;
  Befehl.add_option("worte", Worte)->expected(3)->required();
  try {
    Befehl.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    return std::fputs(Aufruf, stderr), 2;
  }
  const TLaufzeitordner Laufzeit;
  // Fonts and painting need a Qt application; without a chosen platform it
  // draws off the screen, so no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int Anzahl = 1;
  QGuiApplication Anwendung(Anzahl, argv);
  const auto [Szene, Ansicht] = BildauftragBauen(Worte[1], Worte[2], Optionen);
  const TBildwahl Wahl{Optionen.Massstab, Optionen.Kaestchen, Optionen.Dpi};
  const QSize Groesse(800, 600);
  if (const std::string Problem = Bildproblem(Szene, Ansicht, Wahl, Groesse); !Problem.empty())
    return std::fprintf(stderr, "%s\n", Problem.c_str()), 1;
  return SzeneSpeichern(Szene, Ansicht, QString::fromLocal8Bit(Worte[0].c_str()), Groesse, Wahl) ? 0 : 1;
}
