#include "json_ausgabe.h"

#include <cmath>
#include <optional>
#include <utility>

#include "input/erkennung.h"
#include "weg/loglage.h"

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

}  // namespace

json PaarJson(const TPaarAusgabe& Ausgabe, const TAnalyse& A) {
  const std::optional<TLage> LogUrteil = LogLage(Ausgabe.Log);
  const json Naeherung = LogUrteil ? json(LageWort(*LogUrteil)) : json(nullptr);
  const std::optional<std::string> LogFallText = LogFall(Ausgabe.Log);
  json Lage = LageWort(A.Lage);
  if (!A.Exakt && !Naeherung.is_null() && A.Lage != TLage::entartet) Lage = Naeherung;
  json j = {
      {"paar", Ausgabe.Paar},
      {"eingaben", {Ausgabe.Eingabe1, Ausgabe.Eingabe2}},
      {"fall", LogFallText ? json(*LogFallText) : json(nullptr)},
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
