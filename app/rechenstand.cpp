/*
 * Holds the storage of the global Rechenstand for the program's whole run.
 */
#include "app/rechenstand.h"

TRechenstand Rechenstand;
