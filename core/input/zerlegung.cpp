/*
 * Turns typed texts into records of number texts, choosing a reader for each text. PaarLesen tries
 * the kinds in a fixed order: figure, then sphere, then plain object. An object goes first to the
 * school notation and, where that fails, to the existing one, whose numbers Umwandelbar then tests
 * to decide whether a refusal stands. Results and refusals meet in the pair's record, which the
 * small queries at the end only inspect.
 */
#include "input/zerlegung.h"

#include "base/arithmetik.h"
#include "base/zaehler.h"
#include "base/zeichensatz.h"
#include "input/erkennung.h"
#include "input/leser.h"
#include "input/schulschrift.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

void Leeren(TZahlbau& Zahl) {
  Zahl.Terme.clear();
  // With this rule Umwandelbar accepts the unused number at once, without looking at its terms.
  Zahl.Regel = lrSchulzahl;
}

void Leeren(TZahlbauTripel& T) {
  for (TZahlbau& Zahl : T) Leeren(Zahl);
}

}  // namespace

// Each case fills or empties all three triples and the constant, so a record used again carries no
// number over from an earlier text.
void BisherigeSchreibweiseZerlegen(const Text& Text8, TObjektArt Art, TObjektbau& Objekt) {
  Objekt.Art = Art;
  switch (Art) {
    case oaPunkt:
      Objekt.Form = sfPunkt;
      TripelZerlegen(Text8, Objekt.T[0]);
      Leeren(Objekt.T[1]);
      Leeren(Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaGerade:
      Objekt.Form = sfGerade;
      GeradeZerlegen(Text8, Objekt.T[0], Objekt.T[1]);
      Leeren(Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaEbenePF:
      Objekt.Form = sfParameterform;
      EbenePFZerlegen(Text8, Objekt.T[0], Objekt.T[1], Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaEbeneNF:
      Objekt.Form = sfNormalenform;
      EbeneNFZerlegen(Text8, Objekt.T[0], Objekt.Konstante);
      Leeren(Objekt.T[1]);
      Leeren(Objekt.T[2]);
      break;
  }
}

bool ObjektZerlegen(const std::string& Utf8, const Text& Text8, TObjektbau& Objekt, std::string* Ablehnung) {
  // Counted once per object text, since the shorter overload delegates here; a text that is read
  // as a figure or sphere does not reach this line.
  Zaehlen(Zaehler.Lesungen);
  if (SchulschriftLesen(Utf8, Objekt, Ablehnung)) return true;
  TObjektArt Art;
  ObjektArtErkennen(Text8, Art);
  BisherigeSchreibweiseZerlegen(Text8, Art, Objekt);
  Objekt.Parameter = ParameterImText(Text8);
  // A text the existing notation reads without a failed number keeps what
  // it always gave ("ä(1,2,3)"); only one it would calculate with zeros is
  // refused.
  if (Ablehnung && Umwandelbar(Objekt)) Ablehnung->clear();
  return false;
}

bool ObjektZerlegen(const std::string& Utf8, TObjektbau& Objekt, std::string* Ablehnung) {
  return ObjektZerlegen(Utf8, LeerzeichenEntfernen(NachWindows1252(Utf8)), Objekt, Ablehnung);
}

namespace {

// A text meant as a sphere: the sphere where the spheres' grammar reads it;
// else, unless it starts with "Kugel", the object that the school notation
// or the existing one reads, with the sphere's refusal where neither reads
// it.
void KugeltextLesen(TPaarLesung& Lesung, int i) {
  const std::string& Eingabe = Lesung.Eingabe[i];
  TKugelbau Kugel;
  std::string Ablehnung;
  if (KugelLesen(Eingabe, Kugel, Ablehnung)) {
    Lesung.Objekt[i] = TObjektbau();
    Lesung.Ablehnung[i].clear();
    Lesung.Kugel[i] = std::move(Kugel);
    return;
  }
  const bool Kugelwort = MitKugelwort(Eingabe);
  if (Kugelwort)
    Lesung.Objekt[i] = TObjektbau();
  else
    ObjektZerlegen(Eingabe, Lesung.Text8[i], Lesung.Objekt[i], &Lesung.Ablehnung[i]);
  // The sphere's reason replaces the school notation's only if nothing read the text. For "x² = 3"
  // the fallback leaves no refusal, so the sphere's reason is dropped.
  if (Kugelwort || !Lesung.Ablehnung[i].empty()) Lesung.Ablehnung[i] = std::move(Ablehnung);
}

}  // namespace

void PaarLesen(const std::string& Eingabe1, const std::string& Eingabe2, TPaarLesung& Lesung) {
  Lesung.Eingabe[0] = Eingabe1;
  Lesung.Eingabe[1] = Eingabe2;
  for (int i = 0; i < 2; ++i) {
    Lesung.Text8[i] = LeerzeichenEntfernen(NachWindows1252(Lesung.Eingabe[i]));
    // Emptied before any branch, or MitFigur and MitKugel would still report the previous pair of
    // a record used again.
    Lesung.Figur[i].reset();
    Lesung.Kugel[i].reset();
    if (IstFigurtext(Lesung.Eingabe[i])) {
      Lesung.Objekt[i] = TObjektbau();
      // A figure text that fails to read does not fall back to the object readers: Figur stays
      // empty.
      if (TFigurbau Figur; FigurLesen(Lesung.Eingabe[i], Figur, Lesung.Ablehnung[i]))
        Lesung.Figur[i] = std::move(Figur);
      continue;
    }
    if (IstKugeltext(Lesung.Eingabe[i])) {
      KugeltextLesen(Lesung, i);
      continue;
    }
    ObjektZerlegen(Lesung.Eingabe[i], Lesung.Text8[i], Lesung.Objekt[i], &Lesung.Ablehnung[i]);
  }
}

bool Umwandelbar(const TObjektbau& Objekt) {
  Erweitert Wert;
  const auto Zahl = [&Wert](const TZahlbau& z) {
    // A school notation's number is always a number.
    if (z.Regel == lrSchulzahl || z.Regel == lrSchulsumme) return true;
    // A term with a root is judged by its root text alone, any other by its factor. The constant
    // must also fit in a double. A number without terms passes.
    for (const TZahlterm& t : z.Terme)
      if (!ZahlUmwandeln(t.Wurzel.empty() ? t.Faktor : t.Wurzel, Wert) ||
          (z.Regel == lrKonstante && !PasstInDouble(Wert)))
        return false;
    return true;
  };
  for (const TZahlbauTripel& T : Objekt.T)
    for (const TZahlbau& z : T)
      if (!Zahl(z)) return false;
  return Zahl(Objekt.Konstante);
}

bool MitFigur(const TPaarLesung& Lesung) {
  return Lesung.Figur[0] || Lesung.Figur[1];
}

bool MitKugel(const TPaarLesung& Lesung) {
  return Lesung.Kugel[0] || Lesung.Kugel[1];
}

std::string Ablehnungsmeldung(const TPaarLesung& Lesung) {
  // With both texts refused only the first is reported: index 0 gives "Objekt 1: ".
  for (int i = 0; i < 2; ++i)
    if (!Lesung.Ablehnung[i].empty()) return "Objekt " + std::to_string(i + 1) + ": " + Lesung.Ablehnung[i];
  return {};
}

}  // namespace zentavo::input
