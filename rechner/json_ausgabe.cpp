#include "json_ausgabe.h"

#include <cmath>
#include <optional>
#include <utility>

#include "input/erkennung.h"

using json = nlohmann::ordered_json;

namespace {

// A double that is no number or infinite is written as null.
json Endlich(double x) {
  return std::isfinite(x) ? json(x) : json(nullptr);
}

json Zahl(const TZahlwert& z) {
  return {{"exakt", z.Exakt ? json(CasText(*z.Exakt)) : json(nullptr)}, {"wert", Endlich(z.Wert)}};
}

json Zahl(const std::optional<TZahlwert>& z) {
  return z ? Zahl(*z) : json(nullptr);
}

json Punkt(const TPunktwert& p) {
  json Exakt = nullptr;
  if (p.Exakt) Exakt = {CasText((*p.Exakt)[0]), CasText((*p.Exakt)[1]), CasText((*p.Exakt)[2])};
  return {{"exakt", Exakt}, {"wert", {Endlich(p.Wert[0]), Endlich(p.Wert[1]), Endlich(p.Wert[2])}}};
}

json Punkt(const std::optional<TPunktwert>& p) {
  return p ? Punkt(*p) : json(nullptr);
}

json Objekt(const TObjektanalyse& O) {
  json j = {{"art", ObjektNamen[O.Art]}};
  switch (O.Art) {
    case oaPunkt:
      j["punkt"] = Punkt(O.Punkt);
      break;
    case oaGerade:
      j["stuetzpunkt"] = Punkt(O.Stuetzpunkt);
      j["richtung"] = Punkt(O.Richtungen.at(0));
      j["spurpunkte"] = {Punkt(O.Spurpunkte[0]), Punkt(O.Spurpunkte[1]), Punkt(O.Spurpunkte[2])};
      break;
    case oaEbenePF:
      j["stuetzpunkt"] = Punkt(O.Stuetzpunkt);
      j["richtungen"] = {Punkt(O.Richtungen.at(0)), Punkt(O.Richtungen.at(1))};
      [[fallthrough]];
    case oaEbeneNF: {
      if (O.Entartet) break;
      json Form = nullptr;
      if (O.KoordinatenformExakt)
        for (const mpq_class& k : *O.KoordinatenformExakt) Form.push_back(CasText(k));
      j["normalenvektor"] = Punkt(O.Normalenvektor);
      j["koordinatenform"] = {{"exakt", Form},
                              {"wert",
                               {Endlich(O.Koordinatenform[0]), Endlich(O.Koordinatenform[1]),
                                Endlich(O.Koordinatenform[2]), Endlich(O.Koordinatenform[3])}}};
      j["betrag_normale"] = Zahl(O.BetragNormale);
      j["achsenabschnitte"] = {Zahl(O.Achsenabschnitte[0]), Zahl(O.Achsenabschnitte[1]), Zahl(O.Achsenabschnitte[2])};
      break;
    }
  }
  return j;
}

// What follows "Erkannter Fall: " in the log; null where the block has none.
json Fall(const std::vector<std::string>& Log) {
  const std::string Marke = "Erkannter Fall: ";
  for (const std::string& Zeile : Log)
    if (Zeile.rfind(Marke, 0) == 0) return Zeile.substr(Marke.size());
  return nullptr;
}

}  // namespace

json LogLage(const std::vector<std::string>& Log) {
  const std::pair<const char*, const char*> Urteile[] = {
      {"Der Punkt liegt auf der Geraden.", "auf"},    {"Der Punkt liegt in der Ebene.", "in"},
      {"Die Geraden sind identisch.", "identisch"},   {"Die Geraden sind parallel.", "parallel"},
      {"Die Geraden sind windschief.", "windschief"}, {"Schnittpunkt: S(", "schneidend"},
      {"Die Gerade liegt in der Ebene.", "in"},       {"Ebene und Gerade sind parallel.", "parallel"},
      {"Durchstoßpunkt: D(", "schneidend"},           {"Die Ebenen sind identisch.", "identisch"},
      {"Die Ebenen sind parallel.", "parallel"},      {"Schnittgeradengleichung: ", "schneidend"},
  };
  const json FallText = Fall(Log);
  for (const std::string& Zeile : Log)
    for (const auto& [Text, Wort] : Urteile)
      if (Zeile.rfind(Text, 0) == 0) return Wort;
  // A point beside a line or a plane: the log gives its distance only.
  if (FallText == "Punkt-Gerade" || FallText == "Punkt-Ebene")
    for (const std::string& Zeile : Log)
      if (Zeile.rfind("Abstand: ", 0) == 0) return "ausserhalb";
  return nullptr;
}

json PaarJson(const TPaarAusgabe& Ausgabe, const TAnalyse& A) {
  const json Naeherung = LogLage(Ausgabe.Log);
  json Lage = LageWort(A.Lage);
  if (!A.Exakt && !Naeherung.is_null() && A.Lage != TLage::entartet) Lage = Naeherung;
  json j = {
      {"paar", Ausgabe.Paar},
      {"eingaben", {Ausgabe.Eingabe1, Ausgabe.Eingabe2}},
      {"fall", Fall(Ausgabe.Log)},
      {"log", Ausgabe.Log},
      {"fehler", Ausgabe.Fehler},
      {"exakt", A.Exakt},
      {"hinweise", A.Hinweise},
      {"lage", Lage},
      {"lage_naeherung", Naeherung},
      {"entartet", A.Entartet},
      {"abstand", Zahl(A.Abstand)},
      {"winkel", nullptr},
      {"schnittpunkt", Punkt(A.Schnittpunkt)},
      {"schnittgerade", nullptr},
      {"lotfusspunkte", json::array()},
      {"spiegelpunkt", Punkt(A.Spiegelpunkt)},
  };
  if (A.Winkel)
    j["winkel"] = {
        {"grad", Zahl(A.Winkel->Grad)}, {"funktion", A.Winkel->Sinus ? "sin" : "cos"}, {"trig", Zahl(A.Winkel->Trig)}};
  if (A.Schnittgerade)
    j["schnittgerade"] = {{"stuetzpunkt", Punkt(A.Schnittgerade->Stuetzpunkt)},
                          {"richtung", Punkt(A.Schnittgerade->Richtung)}};
  for (const TPunktwert& F : A.Lotfusspunkte) j["lotfusspunkte"].push_back(Punkt(F));
  j["objekte"] = {Objekt(A.Objekte[0]), Objekt(A.Objekte[1])};
  return j;
}
