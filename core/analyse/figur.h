#pragma once
// Figures and solids: a triangle, a quadrilateral, a pyramid, a
// tetrahedron or a Spat alone, or a figure with a point or a line. Exact
// where every number of the texts is, as the pair's analysis; a pure
// function.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analyse/wegwerte.h"
#include "analyse/werte.h"
#include "base/objektart.h"
#include "input/figurschrift.h"
#include "input/zahlbau.h"

namespace zentavo::analyse {
using namespace zentavo::input;

// Where a point lies with respect to a figure: inside it, on its edge (a
// solid's surface), outside it in its plane (or outside a solid), or not
// in a plane figure's plane at all.
enum class TFigurlage : std::uint8_t { innen, rand, aussen, nicht_in_ebene };

// The properties a figure can have, as the words the output uses.
enum class TEigenschaft : std::uint8_t {
  rechtwinklig,
  gleichschenklig,
  gleichseitig,
  stumpfwinklig,
  eben,
  konvex,
  ueberschlagen,
  quadrat,
  rechteck,
  raute,
  parallelogramm,
  trapez,
  gleichschenkliges_trapez,
  drachenviereck,
  quader,
  wuerfel,
};

struct TBenannterPunkt {
  std::string Name;
  TPunktwert Punkt;
};

struct TLaenge {
  std::string Name;  // its end points' names: "AB"
  TZahlwert Laenge;
};

// An angle: at a corner between two sides, or between a face and the base.
struct TFigurwinkel {
  std::string Name;  // the corner, or the face ("ABS")
  TZahlwert Grad, Kosinus;
};

// What the figure's partner, a point or a line, has to do with it.
struct TFigurpartner {
  TObjektArt Art = oaPunkt;
  TPunktwert Punkt;                        // the point, or the line's support point
  TPunktwert Richtung;                     // the line's direction
  std::optional<TFigurlage> Lage;          // of the point, or of where the line meets the plane
  std::optional<TFigurlage> LageFuss;      // of the foot, for a point off the plane
  std::optional<TZahlwert> Abstand;        // of the point from the plane
  std::optional<TPunktwert> Lotfusspunkt;  // of the point on the plane
  std::optional<TPunktwert> Schnittpunkt;  // where the line meets the plane
  bool Parallel = false;                   // the line runs parallel to the plane
  bool InEbene = false;                    // the point or the line lies in the plane
};

// An interior angle as the solution path computes it: the vectors along
// its two sides from the corner (to the next corner, to the one before),
// their scalar product and their lengths.
struct TInnenwinkelweg {
  TPunktwert u, v;
  TWinkelrechnung Werte;
};

// What the analysis computed on its way, for the solution path to narrate;
// exact where the analysis is exact.
struct TFigurweg {
  // The vectors between corners, each named by its ends ("AB" from A to
  // B): a triangle's AB, AC, BC (also of three corners that seek a
  // fourth); a quadrilateral's AB, AC, AD, BC, DC, BD and the one added to
  // find a sought corner; a solid's AB and AC, for a base of four also BD,
  // for a tetrahedron AD. (A Spat's edges are its Kanten.)
  std::vector<TBenannterPunkt> Vektoren;
  // AB × AC (a Spat's a × b) and its length; for a quadrilateral and a
  // base of four AC × BD, half whose length is the area.
  TPunktwert Kreuzprodukt, Diagonalenprodukt;
  TZahlwert BetragKreuzprodukt, BetragDiagonalenprodukt;
  // (AB × AC)·AD of a quadrilateral (0 where it is plane) or a
  // tetrahedron, (a × b)·c of a Spat.
  TZahlwert Spatprodukt;
  // A triangle's interior angles, at each corner in turn.
  std::vector<TInnenwinkelweg> Innenwinkel;
  // A Spat's a·b, b·c and a·c; a quadrilateral's AB·AD.
  std::vector<TZahlwert> Skalarprodukte;
  // A quadrilateral's k with AB = k·DC and with BC = k·AD, where those
  // sides are parallel; whether it is a kite with AB = AD and CB = CD
  // (about AC), or with BA = BC and DA = DC (about BD).
  std::optional<TZahlwert> FaktorAB, FaktorBC;
  bool DrachenAC = false, DrachenBD = false;
  // The partner of a plane figure, and a pyramid's apex, with the figure's
  // plane n·x = d (n as TEbenengleichung has it) as the pair's path computes
  // them, the partner or apex first.
  std::optional<TWegwerte> Partner, Spitze;
  // The partner line's parameter letter as typed (0 where none); its
  // point and direction are the partner's (TFigurpartner).
  char32_t Parameter = 0;
  // A triangle with a partner: the point of the plane the partner leads
  // to (the point, its foot, the piercing point) as A + λ·AB + μ·AC; λ,
  // μ and λ + μ.
  std::optional<std::array<TZahlwert, 3>> Dreieckskoordinaten;
};

struct TFigurergebnis {
  TFigurart Art = TFigurart::Dreieck;
  TFigurklasse Behauptung = TFigurklasse::keine;
  // Why the corners make no figure (a point twice, three on a line, a
  // solid of volume 0), in German; then nothing else is set.
  std::string Fehler;
  // A pair the figure is not calculated with, in German.
  std::string NichtBerechnet;
  std::vector<TBenannterPunkt> Ecken;
  std::vector<TLaenge> Seiten;        // sides, a pyramid's base edges, a Spat's edges
  std::vector<TLaenge> Diagonalen;    // of a quadrilateral
  std::vector<TLaenge> Seitenkanten;  // of a pyramid, to its apex
  std::optional<TPunktwert> Diagonalenschnitt;
  std::vector<TFigurwinkel> Winkel;          // interior angles
  std::vector<TFigurwinkel> Flaechenwinkel;  // each lateral face with the base
  std::string RechterWinkel;                 // the corner of a right angle
  std::vector<std::string> GleicheSeiten;    // of an isosceles triangle, "AB = CA"
  std::vector<TEigenschaft> Eigenschaften;
  TFigurklasse Klasse = TFigurklasse::keine;  // the most special class; keine: allgemein
  std::string Begruendung;                    // why the claim holds or fails, in German
  std::optional<TWurzelsumme> Umfang;
  std::optional<TZahlwert> Flaeche;  // a plane figure's area, a pyramid's base area G
  std::optional<TZahlwert> Volumen, Hoehe;
  std::optional<TPunktwert> Hoehenfusspunkt;
  std::optional<TEbenengleichung> Ebene;      // a triangle's, a plane quadrilateral's, a pyramid's base's
  std::vector<TBenannterPunkt> Mittelpunkte;  // of the sides
  std::optional<TPunktwert> Schwerpunkt;
  std::vector<TBenannterPunkt> VierteEcken;
  std::optional<TFigurpartner> Partner;
  // The Spat's edge vectors, and its eight corners: the given one plus the
  // edge vectors a, b, c whose bits 1, 2, 4 the corner's place has set
  // (A, A + a, A + b, A + a + b, A + c, …).
  std::vector<TBenannterPunkt> Kanten;
  std::vector<TPunktwert> Spatecken;
  // The reflex corner of a concave quadrilateral or of a pyramid's base of
  // four (its place among the corners), at which the diagonal cuts it into
  // two triangles; none where it is convex.
  std::optional<std::size_t> EinspringendeEcke;
  // The values of the solution path; not where the corners make no figure.
  std::optional<TFigurweg> Weg;
};

bool Hat(const TFigurergebnis& F, TEigenschaft E);
// Whether the claim of the text holds (only where it makes one).
bool BehauptungGilt(const TFigurergebnis& F);

// The figure alone, or with the other object (its reading) where given;
// with MitWeg also what its solution path shows (Weg). Exakt false where a
// number is not exact or a root could not be drawn.
TFigurergebnis FigurRechnen(const TFigurbau& Figur, const TObjektbau* Partner, bool MitWeg, bool& Exakt);

// The words of the output.
const char* EigenschaftWort(TEigenschaft E);
const char* KlassenWort(TFigurklasse K);  // "quadrat", …; "" for keine
const char* FigurlageWort(TFigurlage L);

}  // namespace zentavo::analyse
