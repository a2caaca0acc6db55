#pragma once
// Figures and solids: a triangle, a quadrilateral, a pyramid, a
// tetrahedron or a Spat alone, or a figure with a point or a line. Exact
// where every number of the texts is, as the pair's analysis; a pure
// function.

#include <optional>
#include <string>
#include <vector>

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

// A sum of roots, as a perimeter: each radicand once.
struct TWurzelsumme {
  std::optional<std::vector<TWurzelzahl>> Exakt;
  double Wert = 0;
};

// The figure's plane (a triangle's, a plane quadrilateral's, a pyramid's
// base): the coordinate form with coprime whole coefficients where exact.
struct TFigurebene {
  TPunktwert Normale;
  TZahlwert Konstante;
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
  std::optional<TFigurebene> Ebene;
  std::vector<TBenannterPunkt> Mittelpunkte;  // of the sides
  std::optional<TPunktwert> Schwerpunkt;
  std::vector<TBenannterPunkt> VierteEcken;
  std::optional<TFigurpartner> Partner;
  // The Spat's edge vectors.
  std::vector<TBenannterPunkt> Kanten;
};

bool Hat(const TFigurergebnis& F, TEigenschaft E);
// Whether the claim of the text holds (only where it makes one).
bool BehauptungGilt(const TFigurergebnis& F);

// The figure alone, or with the other object (its reading) where given;
// Exakt false where a number is not exact or a root could not be drawn.
TFigurergebnis FigurRechnen(const TFigurbau& Figur, const TObjektbau* Partner, bool& Exakt);

// The words of the output.
const char* EigenschaftWort(TEigenschaft E);
const char* KlassenWort(TFigurklasse K);  // "quadrat", …; "" for keine
const char* FigurlageWort(TFigurlage L);

}  // namespace zentavo::analyse
