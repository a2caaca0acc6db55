/*
 * Defines the one shared record, starting with the header's default values.
 */
#include "base/rechenstand.h"

namespace zentavo::base {

TRechenstand Rechenstand;

}  // namespace zentavo::base
