#include "bild/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/zeichensatz.h"
#include "bild/schriftmass.h"

namespace zentavo::bild {

namespace {

// A number with at most two decimals, without trailing zeros and without
// "-0". Places far beyond the picture are held at a billion pixels, where
// they draw the same, so that no number grows without bound.
std::string Zahl(double x) {
  if (!(std::fabs(x) < 1e9)) x = x < 0 ? -1e9 : 1e9;
  // printf, not std::to_chars, which the browser build's C++ library lacks
  // for floating point; both round the exact binary value. Whatever the
  // locale's decimal separator, SVG's is the point.
  char Puffer[32];
  char* Ende = Puffer + std::snprintf(Puffer, sizeof Puffer, "%.2f", x);
  std::replace(Puffer, Ende, ',', '.');
  while (Ende[-1] == '0') --Ende;
  if (Ende[-1] == '.') --Ende;
  std::string s(Puffer, Ende);
  return s == "-0" ? "0" : s;
}

std::string Farbe(std::uint32_t Rgb) {
  char Puffer[8];
  std::snprintf(Puffer, sizeof Puffer, "#%06x", static_cast<unsigned>(Rgb & 0xffffff));
  return Puffer;
}

// A text as XML character data or an attribute's value: the markup's
// characters as entities, what XML cannot hold (control characters, bytes
// that are no UTF-8) as U+FFFD.
std::string Xml(const std::string& Utf8) {
  std::string s;
  for (char32_t c : base::NachUnicode(Utf8)) {
    switch (c) {
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '&':
        s += "&amp;";
        break;
      case '"':
        s += "&quot;";
        break;
      case '\'':
        s += "&apos;";
        break;
      default:
        base::Utf8Anhaengen(s, c < 0x20 && c != '\t' && c != '\n' ? U'\uFFFD' : c);
    }
  }
  return s;
}

std::string Punkte(const std::vector<TBildort>& Orte) {
  std::string s;
  for (const TBildort& p : Orte) s += (s.empty() ? "" : " ") + Zahl(p[0]) + "," + Zahl(p[1]);
  return s;
}

// The pen: the plan counts dashes in widths of the pen, SVG in pixels.
std::string Stift(const TStil& Stil) {
  std::string s = " stroke=\"" + Farbe(Stil.Farbe) + "\" stroke-width=\"" + Zahl(Stil.Breite) + "\"";
  std::string Muster;
  for (double m : Strichmuster(Stil.Strich)) Muster += (Muster.empty() ? "" : ",") + Zahl(m * Stil.Breite);
  return Muster.empty() ? s : s + " stroke-dasharray=\"" + Muster + "\"";
}

// A line of no length is what Qt's engines without a stroker of their own
// (its SVG export among them) paint as a point: the square of its cap, a
// pen's width wide, filled with the pen's colour, without dashes.
std::string Linie(const TBildort& A, const TBildort& B, const TStil& Stil) {
  const double w = Stil.Breite;
  if (A == B)
    return "<rect x=\"" + Zahl(A[0] - w / 2) + "\" y=\"" + Zahl(A[1] - w / 2) + "\" width=\"" + Zahl(w) +
           "\" height=\"" + Zahl(w) + "\" fill=\"" + Farbe(Stil.Farbe) + "\"/>\n";
  return "<line x1=\"" + Zahl(A[0]) + "\" y1=\"" + Zahl(A[1]) + "\" x2=\"" + Zahl(B[0]) + "\" y2=\"" + Zahl(B[1]) +
         "\"" + Stift(Stil) + "/>\n";
}

std::string Linienzug(const std::vector<TBildort>& Orte, const TStil& Stil) {
  return "<polyline points=\"" + Punkte(Orte) + "\" fill=\"none\"" + Stift(Stil) + "/>\n";
}

std::string Vieleck(const std::vector<TBildort>& Ecken, std::uint32_t Rgb, double Deckkraft) {
  std::string s = "<polygon points=\"" + Punkte(Ecken) + "\" fill=\"" + Farbe(Rgb) + "\"";
  if (Deckkraft < 1) s += " fill-opacity=\"" + Zahl(Deckkraft) + "\"";
  return s + "/>\n";
}

// A text on its halo, each run at its own place, size and weight.
std::string Beschriftung(const TBeschriftung& T) {
  const TKasten2 H = Halo(T.Kasten);
  std::string s = "<rect x=\"" + Zahl(H.x0) + "\" y=\"" + Zahl(H.y0) + "\" width=\"" + Zahl(H.x1 - H.x0) +
                  "\" height=\"" + Zahl(H.y1 - H.y0) + "\" rx=\"" + Zahl(Halorundung) +
                  "\" fill=\"#ffffff\" fill-opacity=\"" + Zahl(Haloalpha / 255.0) + "\"/>\n<text fill=\"" +
                  Farbe(T.Farbe) + "\">";
  for (const TTextteil& t : T.Teile)
    s += "<tspan x=\"" + Zahl(T.Ort[0] + t.dx) + "\" y=\"" + Zahl(T.Ort[1] + t.dy) + "\" font-size=\"" +
         std::to_string(t.Pixel) + "\"" + (t.Fett ? " font-weight=\"bold\"" : "") + ">" + Xml(t.Text) + "</tspan>";
  return s + "</text>\n";
}

}  // namespace

std::string SvgText(const TPlan& P) {
  const std::string b = Zahl(P.Breite), h = Zahl(P.Hoehe);
  // Liberation Sans has the metrics of Arial, which a browser without it
  // is likely to have: the texts keep the width they were placed with.
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + b +
                  "\" height=\"" + h + "\" viewBox=\"0 0 " + b + " " + h +
                  "\" xml:space=\"preserve\" font-family=\"Liberation Sans, Arial, sans-serif\""
                  " stroke-linecap=\"square\" stroke-linejoin=\"bevel\" fill-rule=\"evenodd\">\n"
                  "<title>Zentavo</title>\n<rect width=\"" +
                  b + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  for (const TPlanlinie& L : P.Gitter) s += Linie(L.A, L.B, L.Stil);
  for (const TPlanflaeche& F : P.Flaechen) s += Vieleck(F.Ecken, F.Farbe, F.Deckkraft);
  for (const auto& Spitze : P.Pfeile) s += Vieleck(Spitze, Linienstil(TPlanrolle::Achse).Farbe, 1);
  for (const TPlanlinie& L : P.Linien) s += Linie(L.A, L.B, L.Stil);
  for (const TPlankurve& K : P.Kurven) s += Linienzug(K.Punkte, K.Stil);
  for (const auto& w : P.Winkel) s += Linienzug({w[1], w[2], w[3]}, Winkelstil());
  for (const TKreuz& X : P.Kreuze) {
    const double x = X.Mitte[0], y = X.Mitte[1], d = X.Halbe;
    s += Linie({x - d, y - d}, {x + d, y + d}, X.Stil) + Linie({x - d, y + d}, {x + d, y - d}, X.Stil);
  }
  for (const TBeschriftung& T : P.Texte) s += Beschriftung(T);
  return s + "</svg>\n";
}

std::string SzenenSvg(const TSzene& S, const TAnsicht& A, double Breite, double Hoehe, const TPlanwahl& Wahl) {
  const std::array<double, 2> Mass = Bildgroesse(S, A, Breite, Hoehe, Wahl);
  if (!(Mass[0] >= 1 && Mass[1] >= 1 && Mass[0] * Mass[1] <= 1e8)) return {};
  return SvgText(PlanBauen(S, A, Mass[0], Mass[1], Schriftmass, Wahl));
}

}  // namespace zentavo::bild
