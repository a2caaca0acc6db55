#include "base/rechenstand.h"

TRechenstand Rechenstand;
