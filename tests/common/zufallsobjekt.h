#pragma once
// Random objects for the tests that run a corpus of all sixteen kind pairs.

#include <random>
#include <string>

// A random object of the given kind, with small whole and one-digit decimal numbers.
inline std::string Objekt(std::mt19937& Zufall, int Art) {
  std::uniform_int_distribution<int> Ziffer(-4, 4), Form(0, 3);
  const auto Zahl = [&] {
    const int z = Ziffer(Zufall);
    return Form(Zufall) == 0 ? std::to_string(z) + ".5" : std::to_string(z);
  };
  const auto Tripel = [&] { return "(" + Zahl() + "," + Zahl() + "," + Zahl() + ")"; };
  switch (Art) {
    case 0:
      return Tripel();
    case 1:
      return Tripel() + "+r" + Tripel();
    case 2:
      return Tripel() + "+s" + Tripel() + "+t" + Tripel();
    default:
      return Tripel() + "x-" + std::to_string(Ziffer(Zufall) + 5);
  }
}
