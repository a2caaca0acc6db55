#pragma once
// The calculation state: one global record shared by the command, the
// readers, the kernel and the evaluators. It is never reset; each field keeps
// its last value from one calculation to the next.

#include <array>
#include <cstdint>
#include <optional>

#include "base/lage.h"
#include "base/objektart.h"
#include "base/texte.h"
#include "base/vektor.h"

namespace zentavo::base {

// The values of the log's result lines, as its writers print them: the
// distance, the angle, the point of intersection (S or D), the line of
// intersection (support point, then direction); none where no line states
// them.
struct TLogwerte {
  std::optional<Erweitert> Abstand, Winkel;
  std::optional<TVektor> Schnittpunkt;
  std::optional<std::array<TVektor, 2>> Schnittgerade;
};

struct TRechenstand {
  Text Text1, Text2;
  TObjektArt Art1 = oaPunkt, Art2 = oaPunkt;
  TVektor P1, P2;
  TVektor A1, A2;
  TVektor N1, N2;
  TVektor U1, U2, U3;
  TVektor Schnittpunkt;
  TVektor DiffVektor;
  TVektor KreuzVektor;
  std::uint8_t Windschief = 0, Parallel = 0, Identisch = 0, Schnitt = 0, InEbene = 0;
  std::int32_t Zaehler = 0;
  std::int32_t Index1 = 0;
  std::int32_t Index2 = 0;
  double Faktor = 0;
  double ParamR = 0, ParamS = 0;
  double Summe = 0;
  double Determinante = 0;
  double D1 = 0, D2 = 0;
  // What the evaluator of the last calculation reported, besides its
  // lines: the case it named, the verdict it stated (none for two points,
  // a degenerate plane, or where a fault came first) and the values of its
  // result lines. The command clears them before each calculation.
  const char* Fall = nullptr;
  std::optional<TLage> Urteil;
  TLogwerte Werte;
};

extern TRechenstand Rechenstand;

}  // namespace zentavo::base
