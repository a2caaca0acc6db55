#pragma once
// Figures built by hand as the reader builds them from a text: the corners
// and edge vectors as triples of numbers, each "1 -2 3/2".

#include <sstream>
#include <string>
#include <vector>

#include "input/figurschrift.h"
#include "input/zerlegung.h"

using namespace zentavo::input;

using Texte = std::vector<std::string>;

// "1 -2 3/2" as a triple of numbers as the reader builds them.
inline TZahlbauTripel Tripel(const std::string& Koordinaten) {
  std::istringstream s(Koordinaten);
  TZahlbauTripel T;
  for (TZahlbau& z : T) {
    std::string Zahl;
    s >> Zahl;
    TZahlterm Term;
    const auto Strich = Zahl.find('/');
    Term.Faktor = Zahl.substr(0, Strich);
    if (Strich != std::string::npos) Term.Nenner = Zahl.substr(Strich + 1);
    z.Terme = {Term};
  }
  return T;
}

// A figure of the given corners, named A, B, C, … in turn (the last of a
// pyramid S), "-" for a corner sought.
inline TFigurbau Figur(TFigurart Art, const Texte& Ecken, TFigurklasse Behauptung = TFigurklasse::keine) {
  TFigurbau F;
  F.Art = Art;
  F.Behauptung = Behauptung;
  for (std::size_t i = 0; i < Ecken.size(); ++i) {
    const bool Spitze = Art == TFigurart::Pyramide && i + 1 == Ecken.size();
    F.Namen.push_back(Spitze ? "S" : std::string(1, static_cast<char>('A' + i)));
    if (Ecken[i] == "-") {
      F.VierteEcke = true;
      F.Gesucht = static_cast<int>(i);
      F.Ecken.emplace_back();
    } else {
      F.Ecken.push_back(Tripel(Ecken[i]));
    }
  }
  return F;
}

// A Spat on the edge vectors a, b, c at the origin O.
inline TFigurbau Spat(const Texte& Kanten, TFigurklasse Behauptung = TFigurklasse::keine) {
  TFigurbau F;
  F.Art = TFigurart::Spat;
  F.Behauptung = Behauptung;
  F.Namen = {"O"};
  F.Ecken = {Tripel("0 0 0")};
  F.Kantennamen = {"a", "b", "c"};
  for (const std::string& k : Kanten) F.Kanten.push_back(Tripel(k));
  return F;
}

// A point or a line as its text reads.
inline TObjektbau Objekt(const std::string& Text) {
  TObjektbau O;
  ObjektZerlegen(Text, O);
  return O;
}
