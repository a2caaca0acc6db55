/*
 * Finds the last pair's block in the lines of a results log and reads from such lines the case and
 * the verdict. LogLage matches the start of each line against fixed sentences, and uses LogFall
 * only when none of them occurs. The functions work on plain lines and keep no state.
 */
#include "weg/loglage.h"

#include <utility>

std::vector<std::string> LetzterBlock(const std::vector<std::string>& Log) {
  const std::string Trenner(73, '_');
  std::size_t Ende = Log.size();
  // A finished block ends with the separator and a blank line; a file may
  // have lost the blank line.
  if (Ende >= 2 && Log[Ende - 2] == Trenner && Log[Ende - 1] == " ")
    Ende -= 2;
  else if (Ende >= 1 && Log[Ende - 1] == Trenner)
    Ende -= 1;
  // Walks back to the separator of the block before, or to the start of the log; an empty log
  // gives an empty block.
  std::size_t Anfang = Ende;
  while (Anfang > 0 && Log[Anfang - 1] != Trenner) --Anfang;
  // Skips the blank line that closes the previous block; at the very start of the log a blank line
  // stays.
  if (Anfang < Ende && Anfang > 0 && Log[Anfang] == " ") ++Anfang;
  return {Log.begin() + static_cast<std::ptrdiff_t>(Anfang), Log.begin() + static_cast<std::ptrdiff_t>(Ende)};
}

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
  // The earliest line with a known beginning decides, whatever the table's order.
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
