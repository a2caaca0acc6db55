/*
 * Translates a verdict into a string literal, which the caller must not free.
 */
#include "base/lage.h"

namespace zentavo::base {

const char* LageWort(TLage Lage) {
  switch (Lage) {
    case TLage::identisch:
      return "identisch";
    case TLage::verschieden:
      return "verschieden";
    case TLage::auf:
      return "auf";
    case TLage::ausserhalb:
      return "ausserhalb";
    case TLage::in:
      return "in";
    case TLage::parallel:
      return "parallel";
    case TLage::schneidend:
      return "schneidend";
    case TLage::windschief:
      return "windschief";
    // Shares the return below the switch, so a value outside the enumeration also yields a word
    // and not a null pointer.
    case TLage::entartet:
      break;
  }
  return "entartet";
}

}  // namespace zentavo::base
