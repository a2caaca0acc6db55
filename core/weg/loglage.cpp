#include "weg/loglage.h"

#include <utility>

std::optional<std::string> LogFall(const std::vector<std::string>& Log) {
  const std::string Marke = "Erkannter Fall: ";
  for (const std::string& Zeile : Log)
    if (Zeile.rfind(Marke, 0) == 0) return Zeile.substr(Marke.size());
  return std::nullopt;
}

std::optional<TLage> LogLage(const std::vector<std::string>& Log) {
  const std::pair<const char*, TLage> Urteile[] = {
      {"Der Punkt liegt auf der Geraden.", TLage::auf},    {"Der Punkt liegt in der Ebene.", TLage::in},
      {"Die Geraden sind identisch.", TLage::identisch},   {"Die Geraden sind parallel.", TLage::parallel},
      {"Die Geraden sind windschief.", TLage::windschief}, {"Schnittpunkt: S(", TLage::schneidend},
      {"Die Gerade liegt in der Ebene.", TLage::in},       {"Ebene und Gerade sind parallel.", TLage::parallel},
      {"Durchstoßpunkt: D(", TLage::schneidend},           {"Die Ebenen sind identisch.", TLage::identisch},
      {"Die Ebenen sind parallel.", TLage::parallel},      {"Schnittgeradengleichung: ", TLage::schneidend},
  };
  for (const std::string& Zeile : Log)
    for (const auto& [Text, Lage] : Urteile)
      if (Zeile.rfind(Text, 0) == 0) return Lage;
  // A point beside a line or a plane: the log gives its distance only.
  const std::optional<std::string> Fall = LogFall(Log);
  if (Fall == "Punkt-Gerade" || Fall == "Punkt-Ebene")
    for (const std::string& Zeile : Log)
      if (Zeile.rfind("Abstand: ", 0) == 0) return TLage::ausserhalb;
  return std::nullopt;
}
