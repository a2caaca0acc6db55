// The results-log file from arbitrary bytes: the log read from them, saved
// and read again, is the same log, line for line and in whether its last
// line has a break.

#include <QByteArray>
#include <cstdint>
#include <string>

#include "app/logdatei.h"
#include "fuzzhilfe.h"

using namespace zentavo::app;

namespace {

std::string Zeigen(const QByteArray& Bytes) {
  return Bytes.toHex(' ').toStdString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const QByteArray Bytes(reinterpret_cast<const char*>(Daten), static_cast<qsizetype>(Groesse));
  const TLogText Erstes = LogdateiText(Bytes);
  const QByteArray Gespeichert = LogdateiBytes(Erstes);
  const TLogText Zweites = LogdateiText(Gespeichert);
  if (Erstes.Zeilen != Zweites.Zeilen)
    Befund("Zeilen aendern sich beim Speichern", Zeigen(Bytes) + " -> " + Zeigen(Gespeichert));
  if (Erstes.OhneSchlussumbruch != Zweites.OhneSchlussumbruch)
    Befund("Schlussumbruch aendert sich beim Speichern", Zeigen(Bytes) + " -> " + Zeigen(Gespeichert));
  // Saving the reloaded log gives the same bytes again.
  if (LogdateiBytes(Zweites) != Gespeichert)
    Befund("zweites Speichern gibt andere Bytes", Zeigen(Bytes) + " -> " + Zeigen(Gespeichert));
  return 0;
}
