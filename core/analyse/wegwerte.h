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

// A plane as the path uses it: n·x = d with the normal a textbook takes
// (of a parametric plane n = u × v, u the direction written first),
// reduced to coprime whole numbers where it is not already (Roh: before,
// Gekuerzt: whether it was); the left side of its coordinate form, n·n
// and |n|, and for a parametric plane the checks n·u and n·v.
struct TEbenenwerte {
  TPunktwert Normale;
  TZahlwert Konstante;
  TPunktwert Rohnormale;
  TZahlwert Rohkonstante;
  bool Gekuerzt = false;
  TZahlwert Kuerzung;  // the factor from the raw normal to the reduced one
  TLinearform Form;
  TZahlwert NormaleQuadrat, BetragNormale;
  TZahlwert NormaleMalErste, NormaleMalZweite;
};

// The foot of a point P on a line A + r·U from PF_r · U = 0, where
// PF_r = (A − P) + r·U: the equation Faktor·r + Konstante = 0 with
// Faktor = U·U and Konstante = (A − P)·U, and its solution.
struct TGeradenlot {
  TPunktwert Differenz;  // A − P
  TZahlwert Faktor, Konstante, Parameter;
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

// One row a·x + b·y = c of a system of two.
struct TGleichungsreihe {
  TZahlwert a, b, c;
};

// Two rows solved as a school does: the row Zuerst gives the unknown
// Unbekannte (0: x, 1: y) alone; where both rows hold both unknowns, the
// combination a₂·I − a₁·II (Kombiniert) eliminates x first. The value
// found goes into the other row, whose term of it is Eingesetzt, and that
// row gives the other unknown.
struct TZweiersystem {
  std::array<TGleichungsreihe, 2> Reihen;
  int Zuerst = 0, Unbekannte = 0;
  bool Eliminiert = false;
  TGleichungsreihe Kombiniert;
  TZahlwert Erster, Eingesetzt, Zweiter;
  // The unknowns x and y.
  TZahlwert X() const { return Unbekannte == 0 ? Erster : Zweiter; }
  TZahlwert Y() const { return Unbekannte == 0 ? Zweiter : Erster; }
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
  // Two directions (two normals) row by row: u = k·v (n₂ = k·n₁).
  std::array<TProbezeile, 3> Faktorprobe;
  // u × v of two lines, n₁ × n₂ of two planes.
  TPunktwert Kreuzprodukt;
  // Two lines that are not parallel: rows Zeilen[0] and Zeilen[1] as
  // r·u − s·v = b − a, solved; the check in row Zeilen[2] (its left and
  // right side).
  std::array<int, 3> Zeilen{0, 1, 2};
  std::optional<TZweiersystem> Gleichsetzen;
  TZahlwert Links, Rechts;
  // Skew lines: the auxiliary plane n·x = c through g parallel to h, with
  // n the cross product w reduced (Hilfsnormale), |n|, n·b, the checks n·u
  // and n·v, and the feet of the common
  // perpendicular from G_rH_s·u = 0 and G_rH_s·v = 0, as the rows
  // (u·u)·r − (u·v)·s = d·u and (u·v)·r − (v·v)·s = d·v with d = b − a.
  TPunktwert Hilfsnormale;
  TLinearform Hilfsform;
  TZahlwert Hilfskonstante, BetragKreuzprodukt, KreuzproduktMalB, KreuzproduktMalU, KreuzproduktMalV;
  TPunktwert Differenz;  // b − a
  std::optional<TZweiersystem> Lot;
  // A point P or a line A + t·u beside a plane: n·p (n·a), n·u, and the
  // piercing parameter t.
  TZahlwert NormaleMalPunkt, NormaleMalRichtung, t;
  // Two planes: n₂ = k·n₁ and d₂ / k where parallel, with a point Q of E₁
  // on an axis; else the coordinate (0, 1, 2) set to 0, the two rows in
  // the other two coordinates solved, and the checks n₁·w and n₂·w.
  TZahlwert Faktor, GeteilteKonstante;
  TPunktwert EbenenPunkt;
  int NullKoordinate = 2;
  std::optional<TZweiersystem> Schnitt;
  TZahlwert ErsteMalKreuz, ZweiteMalKreuz;
  std::optional<TWinkelrechnung> Winkel;
};

}  // namespace zentavo::analyse
