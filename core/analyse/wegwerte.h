#pragma once
// The intermediate values of the analysis that a solution path shows: what
// the analysis computes on its way to its results, kept for the path to
// narrate, exact where the analysis is exact. Filled only where the caller
// asks for them (Analysieren(..., true)).

#include <array>
#include <optional>

#include "analyse/werte.h"

namespace zentavo::analyse {

// One row of P = A + r·U: without the parameter (its component of U is 0)
// a true or false statement; with it the parameter's value (p − a) / u.
struct TProbezeile {
  bool MitParameter = false;
  bool Wahr = false;
  TZahlwert Parameter;
};

// One term of the left side of a coordinate form: the coefficient's size,
// its sign, and whether it is 1 (then only the variable is written).
struct TFormglied {
  bool Negativ = false;
  bool Eins = false;
  TZahlwert Betrag;
};
// n₁x₁ + n₂x₂ + n₃x₃ term by term; none where the coefficient is 0.
using TLinearform = std::array<std::optional<TFormglied>, 3>;

// A plane as the path uses it: n·x = d with the normal of its text (of a
// parametric plane n = u × v, u the direction written first), the left
// side of its coordinate form, n·n and |n|, and for a parametric plane the
// checks n·u and n·v.
struct TEbenenwerte {
  TPunktwert Normale;
  TZahlwert Konstante;
  TLinearform Form;
  TZahlwert NormaleQuadrat, BetragNormale;
  TZahlwert NormaleMalErste, NormaleMalZweite;
};

// The foot of a point P on a line A + r·U from (F − P)·U = 0:
// r = (P − A)·U / (U·U).
struct TGeradenlot {
  TZahlwert Zaehler, Nenner, Parameter;
};

// The foot of a point P on n·x = d along P + t·n:
// t = (d − n·p) / (n·n), and 2t for the mirror point.
struct TEbenenlot {
  TZahlwert Parameter, DoppelterParameter;
  TPunktwert Fuss;
};

// An angle from the cosine or sine of two vectors: u·v, |u|, |v|.
struct TWinkelrechnung {
  TZahlwert Skalar, BetragU, BetragV;
};

struct TWegwerte {
  // The planes among the two objects, by their number.
  std::array<std::optional<TEbenenwerte>, 2> Ebenen;
  // AB of two points, PF of a point and its foot, BF of parallel lines,
  // and its square.
  TPunktwert Verbindung;
  TZahlwert VerbindungQuadrat;
  // The point (P, or B of the second line) put into the line.
  std::array<TProbezeile, 3> Probe;
  std::optional<TGeradenlot> Geradenlot;
  std::optional<TEbenenlot> Ebenenlot;
  // u × v of two lines, n₁ × n₂ of two planes.
  TPunktwert Kreuzprodukt;
  // Two lines that are not parallel: rows Zeilen[0] and Zeilen[1] solved
  // for r and s, the check in row Zeilen[2] (left and right side).
  std::array<int, 3> Zeilen{0, 1, 2};
  TZahlwert r, s, Links, Rechts;
  // Skew lines: the auxiliary plane w·x = c through g parallel to h, |w|,
  // w·b, and the parameters of the feet of the common perpendicular.
  TLinearform Hilfsform;
  TZahlwert Hilfskonstante, BetragKreuzprodukt, KreuzproduktMalB, LotR, LotS;
  // A point P or a line A + t·u beside a plane: n·p (n·a), n·u, and the
  // piercing parameter t.
  TZahlwert NormaleMalPunkt, NormaleMalRichtung, t;
  // Two planes: n₂ = k·n₁ and d₂ / k where parallel; else the coordinate
  // (0, 1, 2) set to 0 for the point of the line of intersection.
  TZahlwert Faktor, GeteilteKonstante;
  int NullKoordinate = 2;
  std::optional<TWinkelrechnung> Winkel;
};

}  // namespace zentavo::analyse
