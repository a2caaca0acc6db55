#pragma once
// The pieces a path's lines are made of, and the steps that the pairs'
// paths and the figures' path share: numbers, vectors and points as parts
// of a line, sums and products with the numbers put in, a point put into
// a plane, a line's general point put into it, the Hesse normal form and
// the perpendicular. Internal to the path (weg/).

#include <initializer_list>
#include <string>

#include "weg/weg.h"

namespace zentavo::weg {

inline const char* const Zeilenname[] = {"I", "II", "III"};
inline const char* const Koordinate[] = {"x₁", "x₂", "x₃"};

// ---- pieces of a line -------------------------------------------------

TWegTeil Teil(TTeilArt Art, std::string Text, const TZahlwert& Zahl = {}, const TPunktwert& Punkt = {});
TWegTeil T(std::string Text);
TWegTeil Zahl(const TZahlwert& z, bool Klammer = false);
TWegTeil BetragVon(const TZahlwert& z);
TWegTeil Basis(const TZahlwert& z);
TWegTeil Ergebnis(const TZahlwert& z, std::string Einheit = "", bool ImSatz = false);
TWegTeil Wert(const TZahlwert& z, std::string Einheit = "");
TWegTeil Vektor(const TPunktwert& v);
TWegTeil Punkt(std::string Name, const TPunktwert& p);
TWegTeil Zitat(std::string Logtext);

TZahlwert Komponente(const TPunktwert& p, int i);
bool IstNull(const TZahlwert& z);
bool IstEins(const TZahlwert& z);
bool Ganz(const TZahlwert& z);
bool Negativ(const TZahlwert& z);
bool PlusEins(const TZahlwert& z);
bool Allein(const TZahlwert& c, const TZahlwert& f);
bool GleicherVektor(const TPunktwert& a, const TPunktwert& b);
void Anhaengen(TWegZeile& Z_, const TWegZeile& Mehr);
TWegTeil Aussage(bool Wahr);

std::string Ortsvektor(const std::string& Name);
// "AB⃗ = b⃗ − a⃗ = (b₁ − a₁ | b₂ − a₂ | b₃ − a₃) = AB".
TWegZeile Verbindungszeile(const std::string& A, const TPunktwert& a, const std::string& B, const TPunktwert& b,
                           const TPunktwert& AB);

// ---- sums and products as a textbook writes them -------------------------

// One term k·x of a sum; x empty for a number alone.
struct TGlied {
  TZahlwert k;
  std::string x;
};

int Summe(TWegZeile& Z_, std::initializer_list<TGlied> Glieder);
TWegZeile Faktorsumme(std::initializer_list<TGlied> Glieder);
void WurzelsummeAnhaengen(TWegZeile& Z_, const TWurzelsumme& U);
void SkalarEinsetzen(TWegZeile& Z_, const TPunktwert& a, const TPunktwert& b);
void KreuzEinsetzen(TWegZeile& Z_, const TPunktwert& u, const TPunktwert& v);
void BetragEinsetzen(TWegZeile& Z_, const TPunktwert& v);
void LinearformEinsetzen(TWegZeile& Z_, const TLinearform& Form);
void KoordinatenformEinsetzen(TWegZeile& Z_, const TLinearform& Form, const TZahlwert& D);

// The coordinate form's left side with a point or a line's general point
// put in, term by term: "3 + 2 + 2 · 4", "2 · t − (−1 + 2t) + 2 · 2t".
// Glied(i) gives what stands for x_i; Mal stands between it and its
// coefficient.
template <class FGlied>
void FormEinsetzen(TWegZeile& Z_, const TPunktwert& N, FGlied Glied, const char* Mal = " · ") {
  bool Erster = true;
  for (int i = 0; i < 3; ++i) {
    const TZahlwert n = Komponente(N, i);
    if (IstNull(n)) continue;
    if (!Erster) Z_.push_back(T(Negativ(n) ? " − " : " + "));
    if (Erster && Negativ(n)) Z_.push_back(T("−"));
    const bool Eins = IstEins(n);
    if (!Eins) Anhaengen(Z_, {BetragVon(n), T(Mal)});
    Anhaengen(Z_, Glied(i));
    Erster = false;
  }
  if (Erster) Z_.push_back(T("0"));
}

// ---- steps shared by the pairs and the figures ---------------------------

// The point P put into the coordinate form of e, with n·p.
TWegSchritt Punktprobe(const std::string& p, const TPunktwert& P, const std::string& e, const TEbenenwerte& E,
                       const TZahlwert& np, bool In);
// The general point of the line A + t·U put into the coordinate form of e:
// solved for t where the line pierces it (Lage schneidend), else the true
// or false statement with the verdict.
TWegSchritt Geradeneinsetzen(const TPunktwert& A, const TPunktwert& U, const std::string& t, const std::string& e,
                             const TEbenenwerte& E, const TWegwerte& W, TLage Lage);
void HnfAbstand(TWegSchritt& S, const std::string& Punktname, const TEbenenwerte& E, const TZahlwert& nq,
                const TZahlwert& d, const std::string& Ebenenname);
void LotAufEbene(TWegSchritt& S, const TPunktwert& Q, const TEbenenwerte& E, const TZahlwert& nq, const TEbenenlot& L,
                 const std::string& x, const std::string& Ebenenname, const std::string& Fussname);
TWegSchritt PunktDerGeraden(const std::string& Ueberschrift, const TPunktwert& Stuetzpunkt, const TPunktwert& Richtung,
                            const std::string& x, const TZahlwert& t, const std::string& Name,
                            const TPunktwert& Wertpunkt);

}  // namespace zentavo::weg
