#pragma once
// Spheres: a sphere alone, or with a point, a line, a plane or another
// sphere, in either order. Exact where every number of the texts is: a
// point where a line meets a sphere has coordinates a + b·√n, a radius
// may be a root. A pure function.

#include <optional>
#include <string>
#include <vector>

#include "analyse/werte.h"
#include "input/kugelschrift.h"
#include "input/zahlbau.h"

namespace zentavo::analyse {
using namespace zentavo::input;

// What the sphere's partner is.
enum class TKugelpartner : std::uint8_t { keiner, Punkt, Gerade, Ebene, Kugel };

// How the partner lies: a point inside, on or outside the sphere; a line
// that misses, touches or cuts it; a plane or a second sphere apart from
// it, touching it, cutting it; a second sphere touching it from outside or
// inside, one sphere inside the other without touching, both with the same
// centre (and different radii), or the same sphere twice.
enum class TKugellage : std::uint8_t {
  innen,
  auf,
  aussen,
  passante,
  tangente,
  sekante,
  getrennt,
  beruehrt,
  schneidet,
  beruehrt_aussen,
  beruehrt_innen,
  enthaelt,
  konzentrisch,
  identisch,
};

// A multiple of π: the factor exact where it is, the value in extended
// precision rounded once.
struct TPiwert {
  TZahlwert Faktor;
  double Wert = 0;
};

// One sphere's own values.
struct TKugel {
  std::string Name;  // as typed, empty where none
  TPunktwert Mittelpunkt;
  TZahlwert Radius, RadiusQuadrat;
  // The expanded form x1² + x2² + x3² + b·x + c = 0: b = −2m, c = m·m − r².
  TPunktwert Linear;
  TZahlwert Konstante;
  TPiwert Oberflaeche, Volumen;  // 4πr², 4/3·πr³
  // How the text gave it, for the solution path: the point it passes
  // through, or its diameter's two ends, with their names as typed.
  TKugelform Form = TKugelform::Mittelpunktsform;
  std::array<TPunktwert, 2> Punkte;
  std::array<std::string, 2> Punktnamen;
};

// The circle where a plane or a second sphere cuts the sphere: its centre,
// its radius, its plane.
struct TSchnittkreis {
  TPunktwert Mittelpunkt;
  TZahlwert Radius;
  TEbenengleichung Ebene;
};

// What the solution path shows, as the analysis computed it on its way,
// exact where the analysis is exact.
struct TKugelweg {
  // A point P: the vector MP, |MP|² and |MP|. Two spheres: M1M2, d², d;
  // r1 + r2 and |r1 − r2| to compare d with.
  TPunktwert Verbindung;
  TZahlwert VerbindungQuadrat, VerbindungBetrag;
  TZahlwert Radiensumme, Radiendifferenz;
  // A line X = A + t·u put into (x − m)² = r²: (A − M + t·u)² = r², as
  // Quadratisch·t² + Linear·t + Konstant = 0 with Quadratisch = u·u,
  // Linear = 2·u·(A − M), Konstant = (A − M)² − r²; divided by u·u as
  // t² + p·t + q = 0, the discriminant (p/2)² − q and its solutions
  // (t₁ < t₂, one where it is 0).
  TPunktwert Differenz;  // A − M
  TZahlwert Quadratisch, Linear, Konstant, p, q, Diskriminante;
  std::vector<TZahlwert> Loesungen;
  // The foot F = A + t·u of M on the line: t = −u·(A − M) / (u·u).
  TZahlwert Lotparameter;
  // A plane n·x = d (the plane of two spheres' circle included): n·m, n·n,
  // |n|, and the foot M′ = M + t·n with t = (d − n·m) / (n·n);
  // r′² = r² − d².
  TZahlwert NormaleMalMittelpunkt, NormaleQuadrat, BetragNormale, Ebenenlotparameter, KreisradiusQuadrat;
  TZahlwert Ebenenabstand;  // d of the centre from the plane
  // Two spheres: the equation of the second subtracted from the first's
  // expanded form gives the plane of their circle, before it is reduced:
  // (b1 − b2)·x + (c1 − c2) = 0.
  TPunktwert Differenznormale;
  TZahlwert Differenzkonstante;
};

struct TKugelergebnis {
  // Why a text makes no sphere ("keine Kugel: r² = −3"), naming the field
  // where there are two texts; then nothing else is set.
  std::string Fehler;
  // A pair the sphere is not calculated with (a sphere and a figure), in
  // German; then nothing else is set.
  std::string NichtBerechnet;
  // The spheres in the order typed: one, or two for a pair of spheres; the
  // field (0 or 1) the first stands in.
  std::vector<TKugel> Kugeln;
  int Feld = 0;
  TKugelpartner Partner = TKugelpartner::keiner;
  std::optional<TKugellage> Lage;
  // The partner: a point, a line's support point and direction, a plane's
  // coordinate form.
  TPunktwert Punkt, Richtung;
  TEbenengleichung Ebene;
  // The distance: of a point from the surface; of the centre from a line or
  // a plane; between two spheres' centres.
  std::optional<TWurzelsumme> Abstand;
  // A point's nearest and farthest points of the surface (none where it is
  // the centre); the tangent plane where it lies on the sphere.
  std::optional<TPunktwert> Naechster, Fernster;
  std::optional<TEbenengleichung> Tangentialebene;
  // Where a line meets the sphere (two, one where it touches), and the
  // chord's length; the foot of the centre on a line or a plane.
  std::vector<TPunktwert> Schnittpunkte;
  std::optional<TZahlwert> Sehne;
  std::optional<TPunktwert> Lotfusspunkt;
  // Where a line, a plane or a second sphere touches the sphere.
  std::optional<TPunktwert> Beruehrpunkt;
  std::optional<TSchnittkreis> Schnittkreis;
  // Two spheres one inside the other (enthaelt, konzentrisch,
  // beruehrt_innen): the place (0 or 1, in Kugeln) of the larger one.
  std::optional<int> Aussen;
  // The values of the solution path; only where asked for.
  std::optional<TKugelweg> Weg;
};

// The sphere alone, or with the other object where given: a point, a line
// or a plane as its reading (TObjektbau), or a second sphere. Kugel1 is the
// sphere of the field Feld; a second sphere stands in the other field.
// With MitWeg also what its solution path shows. Exakt false where a
// number is not exact or a root could not be drawn.
TKugelergebnis KugelRechnen(const TKugelbau& Kugel1, int Feld, const TObjektbau* Partner, const TKugelbau* Kugel2,
                            bool MitWeg, bool& Exakt);

// The words of the output, as the JSON has them: "innen", …, "identisch".
const char* KugellageWort(TKugellage L);

}  // namespace zentavo::analyse
