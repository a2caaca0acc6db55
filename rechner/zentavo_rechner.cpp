// zentavo-rechner: the calculation of the window without a window.
//   zentavo-rechner OBJEKT1 OBJEKT2   one calculation
//   zentavo-rechner FIGUR             a figure alone, as with an empty OBJEKT2
//   zentavo-rechner KUGEL             a sphere alone, likewise
//   zentavo-rechner -                 pairs of lines from standard input
//   --json                            each pair as one JSON line, with the
//                                     exact analysis beside its log
//   --weg                             the solution path in the log, before
//                                     each pair's separator line
//   --bild DATEI OBJEKT1 OBJEKT2      also the picture of the pair as SVG
//                                     (PNG unless the name ends in .svg);
//                                     with --massstab, --kaestchen, --dpi,
//                                     --ansicht, --koordinatenwege

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/fehler.h"
#include "bildaufruf.h"
#include "command/berechnen.h"
#include "figur/analyseblock.h"
#include "json_ausgabe.h"
#include "weg/darstellung.h"
#include "weg/weg.h"

using namespace zentavo::base;
using namespace zentavo::analyse;
using namespace zentavo::command;
using namespace zentavo::figur;
using namespace zentavo::weg;
using namespace zentavo::rechner;

namespace {

const char Aufruf[] =
    "Aufruf: zentavo-rechner OBJEKT1 OBJEKT2\n"
    "        zentavo-rechner -   (je zwei Zeilen der Standardeingabe sind ein Paar)\n";
const char Zusatzhilfe[] =
    "        zentavo-rechner FIGUR [OBJEKT]\n"
    "                            (eine Figur allein oder mit einem Punkt oder einer Geraden,\n"
    "                             etwa \"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)\")\n"
    "        zentavo-rechner KUGEL [OBJEKT]\n"
    "                            (eine Kugel allein oder mit einem Punkt, einer Geraden, einer\n"
    "                             Ebene oder einer zweiten Kugel, etwa \"K: (x1 - 1)² + x2² + x3² = 9\")\n"
    "        zentavo-rechner --json OBJEKT1 OBJEKT2 | -\n"
    "                            (je Paar eine JSON-Zeile: Protokoll und exakte Analyse)\n"
    "        zentavo-rechner --weg OBJEKT1 OBJEKT2 | -\n"
    "                            (mit dem Lösungsweg im Protokoll, vor der Trennlinie;\n"
    "                             mit --json steht er im Feld \"log\")\n"
    "        zentavo-rechner --bild DATEI.svg OBJEKT1 OBJEKT2\n"
    "                            (dazu das Schrägbild des Paares als SVG-Datei, 800 × 600;\n"
    "                             als PNG-Datei, wenn der Name nicht auf .svg endet)\n"
    "          mit --massstab    1 LE = 1 cm auf dem Papier (x1 mit ½√2 cm), die Größe folgt\n"
    "              --kaestchen   Kästchen von 5 mm wie im Heft\n"
    "              --dpi N       Auflösung des PNG-Bildes, 96 bis 2400 (sonst 96)\n"
    "              --ansicht A   schraeg (Schrägbild), frei oder DREHUNG,NEIGUNG in Grad\n"
    "              --koordinatenwege  der Weg jedes Punktes entlang der Achsen\n";

// The window as a stream: log lines go straight to standard output, or,
// for JSON, into the pair's block; the path needs the block too.
class TKonsole : public TFensterSicht {
public:
  std::string Objekt1, Objekt2, Fehlertext;
  bool Json = false, Weg = false;
  std::vector<std::string> Block;
  // Kept from pair to pair, so that their memory is too.
  TRechnung Rechnung;
  std::string Figurfall;  // the case a figure's or a sphere's block names
  std::string JsonZeile;

  std::string EingabeText1() const override { return Objekt1; }
  std::string EingabeText2() const override { return Objekt2; }
  void ZeileAnhaengen(const std::string& Zeile) override {
    if (Json || Weg) Block.push_back(Zeile);
    if (Json) return;
    // Unlocked: the calculator writes standard output from one thread, and
    // the plain log is a few million short lines.
    fwrite_unlocked(Zeile.data(), 1, Zeile.size(), stdout);
    putc_unlocked('\n', stdout);
  }
  void FehlerZeigen(const std::string& Text) override { Fehlertext = Text; }
  void ArtenSichtbar(bool) override {}
  void ArtenZeigen(const std::string&, const std::string&) override {}
  void InfoSichtbar(bool) override {}
  void AusgabeSichtbar(bool) override {}
  void AusgabeFett() override {}
};

// One JSON line: the pair's block and error texts beside its analysis
// (none for a pair that was not calculated).
void JsonSchreiben(TKonsole& Konsole, long long Paar, const std::vector<std::string>& Texte, const TAnalyse* Analyse) {
  const TRechnung& R = Konsole.Rechnung;
  const bool Eigener = Analyse && (Analyse->Figur || Analyse->Kugel);
  if (Eigener) Konsole.Figurfall = AnalyseblockFall(*Analyse);
  const char* Fall = Eigener ? Konsole.Figurfall.c_str() : R.Fall;
  const TPaarAusgabe Ausgabe{Paar, Konsole.Objekt1, Konsole.Objekt2, Konsole.Block, Texte, Fall, R.Urteil};
  std::string& Zeile = Konsole.JsonZeile;
  Zeile.clear();
  PaarJson(Ausgabe, Analyse, Zeile);
  Zeile += '\n';
  std::fwrite(Zeile.data(), 1, Zeile.size(), stdout);
}

// Runs one pair: its block, with --weg the path, and the separator; the
// pair is analysed once, where the path or the JSON line needs it. Returns
// the texts the window would show for it (the error label, then the
// message box of an error that ended the command). A pair with a text not
// understood writes nothing but its message.
std::vector<std::string> PaarRechnen(TKonsole& Konsole, long long Paar, const std::string& Objekt1,
                                     const std::string& Objekt2) {
  Konsole.Objekt1 = Objekt1;
  Konsole.Objekt2 = Objekt2;
  Konsole.Block.clear();
  TRechnung& R = Konsole.Rechnung;
  std::optional<TAnalyse> Analyse;
  std::vector<std::string> Texte;
  const auto WegAnhaengen = [&] {
    // A figure's pair has its analysis already.
    if (!Analyse) Analyse = Analysieren(R.Lesung, true);
    const TWeg Weg = WegBauen(*Analyse, {Ergebniszeilen(Konsole.Block, R.Fall), R.Urteil, R.Werte});
    for (const std::string& Zeile : WegZeilen(Weg)) Konsole.ZeileAnhaengen(Zeile);
  };
  bool Gerechnet = false, Verstanden = true;
  try {
    Verstanden = Berechnen(Konsole, R);
    if (Verstanden && MitFigurOderKugel(R.Lesung)) {
      Analyse = Analysieren(R.Lesung, Konsole.Weg);
      Verstanden = AnalyseblockBerechnen(Konsole, R.Lesung, *Analyse);
      if (!Verstanden) Analyse.reset();
    }
    Gerechnet = true;
    if (Verstanden && Konsole.Weg) WegAnhaengen();
    if (Verstanden) BlockAbschliessen(Konsole);
  } catch (const std::exception& Fehler) {
    Texte.push_back(FehlerMeldung(Fehler));
    // A fault ends the block without its separator; the path still says
    // what the pair is, a degenerate object included.
    if (Konsole.Weg && !Gerechnet) WegAnhaengen();
  }
  if (!Konsole.Fehlertext.empty()) Texte.insert(Texte.begin(), Konsole.Fehlertext);
  if (Konsole.Json) {
    if (!Analyse && Verstanden) Analyse = Analysieren(R.Lesung);
    JsonSchreiben(Konsole, Paar, Texte, Analyse ? &*Analyse : nullptr);
  }
  return Texte;
}

// One pair from the command line; with a picture file, its picture too,
// unless a text is not understood: that pair has no picture, as it has no
// log.
int Einzeln(bool Json, bool Weg, const std::string& Objekt1, const std::string& Objekt2, const std::string* Bilddatei,
            const TBildoptionen& Bildoptionen) {
  TKonsole Konsole;
  Konsole.Json = Json;
  Konsole.Weg = Weg;
  const std::vector<std::string> Texte = PaarRechnen(Konsole, 1, Objekt1, Objekt2);
  std::fflush(stdout);
  for (const std::string& Text : Texte) std::fprintf(stderr, "%s\n", Text.c_str());
  int Ergebnis = Texte.empty() ? 0 : 1;
  if (Bilddatei && Ablehnungsmeldung(Konsole.Rechnung.Lesung).empty() &&
      !BildSchreiben(*Bilddatei, Objekt1, Objekt2, Bildoptionen)) {
    std::fprintf(stderr, "Das Bild lässt sich nicht schreiben: %s\n", Bilddatei->c_str());
    Ergebnis = 1;
  }
  return Ergebnis;
}

// A figure or a sphere may stand alone, as with an empty partner: a text
// meant as one, unless it reads as another object ("x² = 3", the plane
// x₂ = 3), which alone is a wrong call as before.
bool AlleinErlaubt(const std::string& Objekt) {
  if (IstFigurtext(Objekt)) return true;
  if (!IstKugeltext(Objekt)) return false;
  TPaarLesung Lesung;
  PaarLesen(Objekt, "", Lesung);
  return Lesung.Kugel[0] || !Lesung.Ablehnung[0].empty();
}

bool ZeileLesen(std::FILE* Datei, std::string& Zeile) {
  static char* Puffer = nullptr;
  static std::size_t Groesse = 0;
  const ssize_t Laenge = getline(&Puffer, &Groesse, Datei);
  if (Laenge < 0) return false;
  Zeile.assign(Puffer, Laenge);
  if (!Zeile.empty() && Zeile.back() == '\n') Zeile.pop_back();
  if (!Zeile.empty() && Zeile.back() == '\r') Zeile.pop_back();
  return true;
}

// Copies standard input to a temporary file and counts its lines, so that
// an unpaired last line is found before anything runs, in constant memory.
std::FILE* EingabeZwischenspeichern(long long& Zeilen) {
  std::FILE* Kopie = std::tmpfile();
  if (!Kopie) return nullptr;
  char Puffer[1 << 16];
  std::size_t Gelesen;
  char Letztes = '\n';
  Zeilen = 0;
  while ((Gelesen = std::fread(Puffer, 1, sizeof Puffer, stdin)) > 0) {
    for (std::size_t i = 0; i < Gelesen; ++i)
      if (Puffer[i] == '\n') ++Zeilen;
    Letztes = Puffer[Gelesen - 1];
    if (std::fwrite(Puffer, 1, Gelesen, Kopie) != Gelesen) return nullptr;
  }
  if (Letztes != '\n') ++Zeilen;
  std::rewind(Kopie);
  return Kopie;
}

int Strom(bool Json, bool Weg) {
  long long Zeilen;
  std::FILE* Eingabe = EingabeZwischenspeichern(Zeilen);
  if (!Eingabe) {
    std::fprintf(stderr, "Die Standardeingabe kann nicht zwischengespeichert werden: %s\n", std::strerror(errno));
    return 1;
  }
  if (Zeilen % 2 != 0) {
    std::fprintf(stderr, "Die letzte Zeile hat kein Gegenstück.\n%s", Aufruf);
    return 2;
  }
  TKonsole Konsole;
  Konsole.Json = Json;
  Konsole.Weg = Weg;
  std::string Objekt1, Objekt2;
  int Ergebnis = 0;
  for (long long Paar = 1; ZeileLesen(Eingabe, Objekt1) && ZeileLesen(Eingabe, Objekt2); ++Paar) {
    const std::vector<std::string> Texte = PaarRechnen(Konsole, Paar, Objekt1, Objekt2);
    if (Texte.empty()) continue;
    Ergebnis = 1;
    std::fflush(stdout);
    for (const std::string& Text : Texte) std::fprintf(stderr, "%lld: %s\n", Paar, Text.c_str());
  }
  std::fclose(Eingabe);
  return Ergebnis;
}

}  // namespace

int main(int argc, char** argv) {
  static char Ausgabepuffer[1 << 16];
  std::setvbuf(stdout, Ausgabepuffer, _IOFBF, sizeof Ausgabepuffer);
  // Every word that is no option is an object: a typed text may start with
  // a minus sign ("-(1,2,3)"), so unknown options count as objects too.
  CLI::App Befehl;
  Befehl.set_help_flag();
  Befehl.allow_extras();
  bool Json = false, Weg = false, Hilfe = false;
  std::string Bilddatei;
  Befehl.add_flag("--json", Json);
  Befehl.add_flag("--weg", Weg);
  Befehl.add_flag("-h,--help", Hilfe);
  Befehl.add_option("--bild", Bilddatei);
  TBildoptionen Bildoptionen;
  BildoptionenAnmelden(Befehl, Bildoptionen);
  try {
    Befehl.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    return std::fputs(Aufruf, stderr), 2;
  }
  const std::vector<std::string> Objekte = Befehl.remaining();
  const bool Bild = Befehl.count("--bild") > 0;
  // The picture's options belong to a picture.
  if (BildoptionenGegeben(Befehl) && !Bild) return std::fputs(Aufruf, stderr), 2;
  if (Hilfe && Objekte.empty() && !Json && !Weg && !Bild) return std::fprintf(stdout, "%s%s", Aufruf, Zusatzhilfe), 0;
  int Ergebnis;
  const bool Allein = Objekte.size() == 1 && AlleinErlaubt(Objekte[0]);
  if (!Hilfe && (Objekte.size() == 2 || Allein)) {
    Ergebnis = Einzeln(Json, Weg, Objekte[0], Objekte.size() == 2 ? Objekte[1] : std::string(),
                       Bild ? &Bilddatei : nullptr, Bildoptionen);
  } else if (!Hilfe && !Bild && Objekte.size() == 1 && Objekte[0] == "-")
    Ergebnis = Strom(Json, Weg);
  else
    return std::fputs(Aufruf, stderr), 2;
  std::fflush(stdout);
  return Ergebnis;
}
