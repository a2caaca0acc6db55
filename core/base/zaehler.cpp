#include "base/zaehler.h"

TZaehler Zaehler;
