#include "json_ausgabe.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "input/erkennung.h"
#include "json_schreiben.h"

namespace zentavo::rechner {
using namespace zentavo::input;

namespace {

void TextOderNull(std::string& j, const char* t) {
  if (t)
    JsonText(j, t);
  else
    JsonNull(j);
}

void Texte(std::string& j, const std::vector<std::string>& Liste) {
  JsonAuf(j, '[');
  for (const std::string& t : Liste) JsonText(j, t);
  JsonZu(j, ']');
}

// An exact value's CAS text: digits, signs and "sqrt", nothing to escape.
template <class TExakt>
void Cas(std::string& j, const TExakt& x) {
  JsonRohtext(j, [&](std::string& s) { CasTextAnhaengen(s, x); });
}

void Zahl(std::string& j, const TZahlwert& z) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (z.Exakt)
    Cas(j, *z.Exakt);
  else
    JsonNull(j);
  JsonSchluessel(j, "wert");
  JsonZahl(j, z.Wert);
  JsonZu(j, '}');
}

// The exact values as CAS texts (or null) beside their doubles: a point, a
// coordinate form.
template <std::size_t N>
void Werte(std::string& j, const std::optional<std::array<mpq_class, N>>& Exakt, const std::array<double, N>& Wert) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "exakt");
  if (Exakt) {
    JsonAuf(j, '[');
    for (const mpq_class& k : *Exakt) Cas(j, k);
    JsonZu(j, ']');
  } else {
    JsonNull(j);
  }
  JsonSchluessel(j, "wert");
  JsonAuf(j, '[');
  for (double x : Wert) JsonZahl(j, x);
  JsonZu(j, ']');
  JsonZu(j, '}');
}

void Punkt(std::string& j, const TPunktwert& p) {
  Werte(j, p.Exakt, p.Wert);
}

// A value that may be missing: null then.
template <class T, class TSchreiben>
void OderNull(std::string& j, const std::optional<T>& x, TSchreiben Schreiben) {
  if (x)
    Schreiben(j, *x);
  else
    JsonNull(j);
}

void Ebene(std::string& j, const TObjektanalyse& O) {
  JsonSchluessel(j, "normalenvektor");
  Punkt(j, O.Normalenvektor);
  JsonSchluessel(j, "koordinatenform");
  Werte(j, O.KoordinatenformExakt, O.Koordinatenform);
  JsonSchluessel(j, "betrag_normale");
  Zahl(j, O.BetragNormale);
  JsonSchluessel(j, "achsenabschnitte");
  JsonAuf(j, '[');
  for (const auto& a : O.Achsenabschnitte) OderNull(j, a, Zahl);
  JsonZu(j, ']');
}

void Objekt(std::string& j, const TObjektanalyse& O) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "art");
  JsonText(j, ObjektNamen[O.Art]);
  switch (O.Art) {
    case oaPunkt:
      JsonSchluessel(j, "punkt");
      Punkt(j, O.Punkt);
      break;
    case oaGerade:
      JsonSchluessel(j, "stuetzpunkt");
      Punkt(j, O.Stuetzpunkt);
      JsonSchluessel(j, "richtung");
      Punkt(j, O.Richtungen.at(0));
      JsonSchluessel(j, "spurpunkte");
      JsonAuf(j, '[');
      for (const auto& S : O.Spurpunkte) OderNull(j, S, Punkt);
      JsonZu(j, ']');
      break;
    case oaEbenePF:
      JsonSchluessel(j, "stuetzpunkt");
      Punkt(j, O.Stuetzpunkt);
      JsonSchluessel(j, "richtungen");
      JsonAuf(j, '[');
      Punkt(j, O.Richtungen.at(0));
      Punkt(j, O.Richtungen.at(1));
      JsonZu(j, ']');
      [[fallthrough]];
    case oaEbeneNF:
      if (!O.Entartet) Ebene(j, O);
      break;
  }
  JsonZu(j, '}');
}

void Winkel(std::string& j, const TWinkelwert& W) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "grad");
  Zahl(j, W.Grad);
  JsonSchluessel(j, "funktion");
  JsonText(j, W.Sinus ? "sin" : "cos");
  JsonSchluessel(j, "trig");
  Zahl(j, W.Trig);
  JsonZu(j, '}');
}

void Schnittgerade(std::string& j, const TGeradenwert& G) {
  JsonAuf(j, '{');
  JsonSchluessel(j, "stuetzpunkt");
  Punkt(j, G.Stuetzpunkt);
  JsonSchluessel(j, "richtung");
  Punkt(j, G.Richtung);
  JsonZu(j, '}');
}

}  // namespace

void PaarJson(const TPaarAusgabe& Ausgabe, const TAnalyse* Analyse, std::string& j) {
  // A pair that was not analysed has the values of an empty analysis (no
  // value, empty lists), but no position and no objects.
  static const TAnalyse Keine;
  const TAnalyse& A = Analyse ? *Analyse : Keine;
  const char* const Naeherung = Ausgabe.Urteil ? LageWort(*Ausgabe.Urteil) : nullptr;
  const char* Lage = Analyse ? LageWort(A.Lage) : nullptr;
  if (!A.Exakt && Naeherung && A.Lage != TLage::entartet) Lage = Naeherung;
  JsonAuf(j, '{');
  JsonSchluessel(j, "paar");
  JsonGanzzahl(j, Ausgabe.Paar);
  JsonSchluessel(j, "eingaben");
  JsonAuf(j, '[');
  JsonText(j, Ausgabe.Eingabe1);
  JsonText(j, Ausgabe.Eingabe2);
  JsonZu(j, ']');
  JsonSchluessel(j, "fall");
  TextOderNull(j, Ausgabe.Fall);
  JsonSchluessel(j, "log");
  Texte(j, Ausgabe.Log);
  JsonSchluessel(j, "fehler");
  Texte(j, Ausgabe.Fehler);
  JsonSchluessel(j, "exakt");
  JsonWahrheit(j, A.Exakt);
  JsonSchluessel(j, "hinweise");
  Texte(j, A.Hinweise);
  JsonSchluessel(j, "lage");
  TextOderNull(j, Lage);
  JsonSchluessel(j, "lage_naeherung");
  TextOderNull(j, Naeherung);
  JsonSchluessel(j, "entartet");
  JsonAuf(j, '[');
  for (int Nummer : A.Entartet) JsonGanzzahl(j, Nummer);
  JsonZu(j, ']');
  JsonSchluessel(j, "abstand");
  OderNull(j, A.Abstand, Zahl);
  JsonSchluessel(j, "winkel");
  OderNull(j, A.Winkel, Winkel);
  JsonSchluessel(j, "schnittpunkt");
  OderNull(j, A.Schnittpunkt, Punkt);
  JsonSchluessel(j, "schnittgerade");
  OderNull(j, A.Schnittgerade, Schnittgerade);
  JsonSchluessel(j, "lotfusspunkte");
  JsonAuf(j, '[');
  for (const TPunktwert& F : A.Lotfusspunkte) Punkt(j, F);
  JsonZu(j, ']');
  JsonSchluessel(j, "spiegelpunkt");
  OderNull(j, A.Spiegelpunkt, Punkt);
  JsonSchluessel(j, "objekte");
  JsonAuf(j, '[');
  for (const TObjektanalyse& O : A.Objekte)
    if (Analyse)
      Objekt(j, O);
    else
      JsonNull(j);
  JsonZu(j, ']');
  JsonZu(j, '}');
}

}  // namespace zentavo::rechner
