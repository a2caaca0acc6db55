#pragma once
// The picture of a scene laid out in pixels: every line, patch, cross and
// text with its place, colour and stroke, decided here without Qt, so that
// the layout can be checked as values; the drawing only paints it.
//
// The style prints in greyscale: the roles differ in grey value and in line
// width, as well as in hue. Dashes mean a hidden part, dots an auxiliary
// line. Every text stands on a white halo, placed where it covers the
// fewest lines and no cross or other text.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bild/projektion.h"

namespace zentavo::bild {

enum class TStrich : std::uint8_t { Voll, Gestrichelt, Punktiert };

// What a stroke belongs to: the three roles of the scene and the axes.
enum class TPlanrolle : std::uint8_t { Objekt1, Objekt2, Ergebnis, Achse };

struct TStil {
  std::uint32_t Farbe = 0;  // 0xRRGGBB
  double Breite = 1;        // pixels
  TStrich Strich = TStrich::Voll;
};

// The stroke of a role's lines, and the colour of its texts.
TStil Linienstil(TPlanrolle Rolle);
std::uint32_t Schriftfarbe(TPlanrolle Rolle);
// A stroke's dashes and gaps in widths of the pen, as QPen counts them;
// none for a full one.
std::vector<double> Strichmuster(TStrich Strich);
// The pen of the right-angle marks.
TStil Winkelstil();

// The grey value (0 black … 255 white) a colour prints as.
double Grauwert(std::uint32_t Farbe);

struct TPlanlinie {
  TBildort A{}, B{};
  TStil Stil;
  TPlanrolle Rolle = TPlanrolle::Achse;
};

// A curve as a polyline, fine enough to look smooth when printed at 600
// dpi: a sphere's outline, a circle; one run seen or hidden.
struct TPlankurve {
  std::vector<TBildort> Punkte;
  TStil Stil;
  TPlanrolle Rolle = TPlanrolle::Ergebnis;
};

// A filled polygon without edge (the edges are lines of their own).
struct TPlanflaeche {
  std::vector<TBildort> Ecken;
  std::uint32_t Farbe = 0;
  double Deckkraft = 1;
};

struct TKreuz {
  TBildort Mitte{};
  double Halbe = 4.5;  // half the side of the square it fills
  TStil Stil;
};

// A box on the screen, y down.
struct TKasten2 {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A run of a text: its own size and weight, its baseline moved by dy
// (positive is lower, for an index).
struct TTextteil {
  std::string Text;  // UTF-8
  double dx = 0, dy = 0;
  int Pixel = 12;
  bool Fett = false;
};

struct TBeschriftung {
  std::vector<TTextteil> Teile;
  TBildort Ort{};   // the start of the baseline
  TKasten2 Kasten;  // the box the text fills, the halo
  std::uint32_t Farbe = 0;
};

// Every text stands on a white halo of this alpha (of 255): its box a
// pixel wider on either side, the corners rounded by Halorundung pixels.
constexpr int Haloalpha = 225;
constexpr double Halorundung = 2;
TKasten2 Halo(const TKasten2& Kasten);

struct TPlan {
  TEinpassung Einpassung;
  double Breite = 0, Hoehe = 0;
  std::vector<TPlanlinie> Gitter;  // the squares of the paper, drawn first
  std::vector<TPlanflaeche> Flaechen;
  std::vector<TPlanlinie> Linien;             // in the order drawn
  std::vector<TPlankurve> Kurven;             // drawn after the lines
  std::vector<std::vector<TBildort>> Pfeile;  // filled tips, axis colour
  std::vector<TKreuz> Kreuze;
  // Right-angle marks: the foot, then the corner's three points, the
  // middle one diagonal to the foot; open towards the foot.
  std::vector<std::array<TBildort, 4>> Winkel;
  std::vector<TBeschriftung> Texte;   // drawn last
  std::vector<std::string> Hinweise;  // also as texts at the foot
};

// The size of a text as the drawing's font sets it.
struct TTextmass {
  double Breite = 0, Oben = 0, Unten = 0;  // above and below the baseline
};
using TMessen = std::function<TTextmass(const std::string& Utf8, int Pixel, bool Fett)>;

struct TPlanwahl {
  // Pixels per LE on the x2 and x3 axes; 0 fits the scene into the picture.
  double PixelProLE = 0;
  bool Kaestchen = false;  // squares of half a unit, as on squared paper
};

// The pixels per LE of a picture at 1 LE = 1 cm, at the drawing's 96 dpi.
constexpr double PixelProZentimeter = 96 / 2.54;

// The size of the picture that holds the scene at a fixed scale, labels'
// margin included.
std::array<double, 2> Massstabsgroesse(const TSzene& Szene, const TAnsicht& Ansicht, double PixelProLE);

// The size of a picture of the scene: Breite × Hoehe rounded to whole
// pixels, or at a fixed scale (Wahl.PixelProLE) what the scene needs.
std::array<double, 2> Bildgroesse(const TSzene& Szene, const TAnsicht& Ansicht, double Breite, double Hoehe,
                                  const TPlanwahl& Wahl);

// Why a picture of Breite × Hoehe pixels of a 96-dpi screen cannot be
// saved at Dpi, drawn at 1 LE = 1 cm (Massstab) or fitted into that size;
// empty where it can.
std::string Groessenproblem(double Breite, double Hoehe, bool Massstab, int Dpi);

// Its message for a picture of too many pixels, also where a drawing
// surface refuses fewer.
inline constexpr const char* ZuVieleBildpunkte = "Das Bild hätte bei dieser Auflösung zu viele Bildpunkte.";

// The layout of the scene in a picture of Breite × Hoehe pixels.
TPlan PlanBauen(const TSzene& Szene, const TAnsicht& Ansicht, double Breite, double Hoehe, const TMessen& Messen,
                const TPlanwahl& Wahl = {});

// What the view hides of the scene, as a sentence each: a line drawn as a
// point or on an axis, a plane drawn as a line, two points on one spot.
std::vector<std::string> Ansichtshinweise(const TSzene& Szene, const TAnsicht& Ansicht);

}  // namespace zentavo::bild
