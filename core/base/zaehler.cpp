#include "base/zaehler.h"

namespace zentavo::base {

TZaehler Zaehler;

}  // namespace zentavo::base
