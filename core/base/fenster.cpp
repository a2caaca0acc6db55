/*
 * Defines the shared window pointer, null until a window is assigned.
 */
#include "base/fenster.h"

namespace zentavo::base {

TFensterSicht* Fenster = nullptr;

}  // namespace zentavo::base
