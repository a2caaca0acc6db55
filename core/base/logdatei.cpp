#include "base/logdatei.h"

#include <string_view>

#include "base/fehler.h"
#include "base/zeichensatz.h"

namespace zentavo::base {

namespace {

constexpr std::string_view Bytereihenfolge = "\xEF\xBB\xBF";

std::string AlsText(const std::string& Bytes) {
  // Only the first mark is taken off: a second one right after it is text
  // and must stay. A sequence cut off at the end of the file is a fault
  // like any other, which makes the whole file Windows-1252.
  const std::string_view Inhalt =
      std::string_view(Bytes).substr(Bytes.starts_with(Bytereihenfolge) ? Bytereihenfolge.size() : 0);
  if (IstUtf8(Inhalt)) return std::string(Inhalt);
  return AusWindows1252(Bytes);
}

std::string AlsBytes(const std::string& Text) {
  std::string Ansi = NachWindows1252(Text);
  // Windows-1252 only when reading the bytes back gives the same text: a
  // character the code page lacks, or bytes that happen to form UTF-8,
  // would otherwise change the log.
  if (AlsText(Ansi) == Text) return Ansi;
  // A text that starts with a byte order mark keeps it only behind a
  // second one: the reader takes the first mark off.
  if (Text.starts_with(Bytereihenfolge)) return std::string(Bytereihenfolge) + Text;
  return Text;
}

}  // namespace

std::string LogdateiBytes(const TLogInhalt& Log) {
  std::string Text;
  for (const std::string& Zeile : Log.Zeilen) {
    Text += Zeile;
    Text += "\r\n";
  }
  if (!Log.Zeilen.empty() && Log.OhneSchlussumbruch) Text.resize(Text.size() - 2);
  return AlsBytes(Text);
}

TLogInhalt LogdateiText(const std::string& Bytes) {
  const std::string Text = AlsText(Bytes);
  TLogInhalt Log;
  std::size_t Anfang = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] != '\r' && Text[i] != '\n') continue;
    Log.Zeilen.push_back(Text.substr(Anfang, i - Anfang));
    if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    Anfang = i + 1;
  }
  if (Anfang < Text.size()) {
    Log.Zeilen.push_back(Text.substr(Anfang));
    Log.OhneSchlussumbruch = true;
  }
  return Log;
}

TLogInhalt LogdateiLesen(const std::string& Bytes) {
  if (Bytes.size() > GroessteLogdatei) throw EFehler("Text überschreitet Memo-Kapazität");
  return LogdateiText(Bytes);
}

}  // namespace zentavo::base
