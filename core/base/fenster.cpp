#include "base/fenster.h"

TFensterSicht* Fenster = nullptr;
