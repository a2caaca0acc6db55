// The readers on arbitrary bytes: a triple, a line, a plane in normal form
// and one in parametric form are read from the same text. Each either
// yields finite components (a failed number reads as 0 with the conversion
// report) or ends with an arithmetic fault; nothing else may happen.
// The number conversion must agree with the C library's on every text it
// accepts. Finding the numbers never fails, and each reader's values, its
// report and its overflow are those of a plain conversion of what it found.

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/fehler.h"
#include "einfachwerte.h"
#include "fuzzhilfe.h"
#include "input/leser.h"
#include "input/zerlegung.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::input;

namespace {

void Endlich(const TVektor& V, const char* Leser, const Text& s) {
  if (!std::isfinite(V.x) || !std::isfinite(V.y) || !std::isfinite(V.z))
    Befund(std::string(Leser) + " liefert keinen endlichen Vektor", s);
}

void Endlich(double d, const char* Leser, const Text& s) {
  if (!std::isfinite(d)) Befund(std::string(Leser) + " liefert keine endliche Konstante", s);
}

// Runs one reader; only the arithmetic faults may leave it.
template <typename Leser>
void Lesen(const char* Name, const Text& s, Leser Lies) {
  TTestFenster Form;
  try {
    Lies();
  } catch (const EFehler& Fehler) {
    if (!IstRechenfehler(Fehler.what())) Befund(std::string(Name) + " wirft " + Fehler.what(), s);
  }
  if (!Form.Fehler.empty() && Form.Fehler != "Fehler beim Umwandeln!")
    Befund(std::string(Name) + " meldet " + Form.Fehler, s);
}

void ZahlVergleichen(const Text& s) {
  Erweitert Wert;
  if (!ZahlUmwandeln(s, Wert)) return;
  if (!std::isfinite(Wert)) Befund("ZahlUmwandeln nimmt einen unendlichen Wert an", s);
  // Our grammar is a part of the C library's (blanks, sign, digits, point,
  // exponent); a missing exponent, or a lone point, ends its scan early
  // but the value read so far is the same.
  static const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
  if (s.find('\0') != Text::npos) return;  // a NUL byte ends the C string
  const Erweitert Bibliothek = strtold_l(s.c_str(), nullptr, C);
  if (!(Wert == Bibliothek)) Befund("ZahlUmwandeln weicht von strtold ab", s);
}

// Runs the reader of a kind into the slots of a plain conversion's record
// and holds it against the plain conversion of the same text's numbers.
template <typename Leser>
void MitZerlegungVergleichen(const char* Name, TObjektArt Art, const Text& s, Leser Lies) {
  TObjektbau Zerlegt;
  BisherigeSchreibweiseZerlegen(s, Art, Zerlegt);
  const TEinfachObjekt Soll = EinfachUmwandeln(Zerlegt);
  TTestFenster Form;
  TEinfachObjekt Ist;
  try {
    Lies(Ist);
  } catch (const EUeberlauf&) {
    if (!Soll.Ueberlauf) Befund(std::string(Name) + " läuft über, die Zerlegung nicht", s);
    return;
  }
  if (!GleicheWerte(Ist, Soll)) Befund(std::string(Name) + " weicht von der Zerlegung ab", s);
  if (Form.Fehler.empty() == Soll.Fehler) Befund(std::string(Name) + " meldet anders als die Zerlegung", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const Text s(reinterpret_cast<const char*>(Daten), Groesse);
  ZahlVergleichen(s);
  Lesen("TripelLesen", s, [&] {
    TVektor V;
    TripelLesen(s, V);
    Endlich(V, "TripelLesen", s);
  });
  Lesen("GeradeLesen", s, [&] {
    TVektor A, U;
    GeradeLesen(s, A, U);
    Endlich(A, "GeradeLesen", s);
    Endlich(U, "GeradeLesen", s);
  });
  Lesen("EbeneNFLesen", s, [&] {
    TVektor N;
    double D;
    EbeneNFLesen(s, N, D);
    Endlich(N, "EbeneNFLesen", s);
    Endlich(D, "EbeneNFLesen", s);
  });
  Lesen("EbenePFLesen", s, [&] {
    TVektor A, U, V;
    EbenePFLesen(s, A, U, V);
    Endlich(A, "EbenePFLesen", s);
    Endlich(U, "EbenePFLesen", s);
    Endlich(V, "EbenePFLesen", s);
  });
  MitZerlegungVergleichen("TripelLesen", oaPunkt, s, [&](TEinfachObjekt& O) { TripelLesen(s, O.W[0]); });
  MitZerlegungVergleichen("GeradeLesen", oaGerade, s, [&](TEinfachObjekt& O) { GeradeLesen(s, O.W[0], O.W[1]); });
  MitZerlegungVergleichen("EbeneNFLesen", oaEbeneNF, s, [&](TEinfachObjekt& O) { EbeneNFLesen(s, O.W[0], O.D); });
  MitZerlegungVergleichen("EbenePFLesen", oaEbenePF, s,
                          [&](TEinfachObjekt& O) { EbenePFLesen(s, O.W[0], O.W[1], O.W[2]); });
  return 0;
}
