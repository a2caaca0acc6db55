/*
 * Adds the closing full stop to message box texts; an empty message becomes a lone ".".
 */
#include "base/fehler.h"

namespace zentavo::base {

std::string MeldungMitPunkt(const std::string& Meldung) {
  if (!Meldung.empty() && Meldung.back() == '.') return Meldung;
  return Meldung + ".";
}

std::string FehlerMeldung(const std::exception& Fehler) {
  return MeldungMitPunkt(Fehler.what());
}

}  // namespace zentavo::base
