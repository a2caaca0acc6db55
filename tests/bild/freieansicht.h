#pragma once
// The free view turned by Drehung and tilted by Neigung (degrees).

#include "bild/projektion.h"

inline zentavo::bild::TAnsicht Frei(double Drehung, double Neigung) {
  zentavo::bild::TAnsicht A;
  A.Schraeg = false;
  A.Drehung = Drehung;
  A.Neigung = Neigung;
  return A;
}
