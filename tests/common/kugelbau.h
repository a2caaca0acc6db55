#pragma once
// Spheres built by hand as the reader builds them from a text, their
// numbers as in figurbau.h: "1 -2 3" a triple, "9" a number.

#include <string>

#include "figurbau.h"
#include "input/kugelschrift.h"

inline TZahlbau Zahl(const std::string& Text) {
  return Tripel(Text + " 0 0")[0];
}

// (x − m)² = r², the right side r².
inline TKugelbau Mittelpunktsform(const std::string& M, const std::string& r2) {
  TKugelbau K;
  K.Mittelpunkt = Tripel(M);
  K.RadiusQuadrat = Zahl(r2);
  return K;
}

// The same with r given ("= 3²", "mit r = 3").
inline TKugelbau MitRadius(const std::string& M, const std::string& r) {
  TKugelbau K;
  K.Mittelpunkt = Tripel(M);
  K.RadiusGegeben = true;
  K.Radius = Zahl(r);
  return K;
}

// Quadrate·x² + Linear·x + Konstante = 0.
inline TKugelbau Allgemein(const std::string& Quadrate, const std::string& Linear, const std::string& Konstante) {
  TKugelbau K;
  K.Form = TKugelform::Allgemein;
  K.Quadrate = Tripel(Quadrate);
  K.Linear = Tripel(Linear);
  K.Konstante = Zahl(Konstante);
  return K;
}

// Around M through P.
inline TKugelbau DurchPunkt(const std::string& M, const std::string& P) {
  TKugelbau K;
  K.Form = TKugelform::DurchPunkt;
  K.Mittelpunkt = Tripel(M);
  K.Punkte[0] = Tripel(P);
  K.Punktnamen[0] = "P";
  return K;
}

// With the diameter [PQ].
inline TKugelbau Durchmesser(const std::string& P, const std::string& Q) {
  TKugelbau K;
  K.Form = TKugelform::Durchmesser;
  K.Punkte = {Tripel(P), Tripel(Q)};
  K.Punktnamen = {"P", "Q"};
  return K;
}
