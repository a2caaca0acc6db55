#include "weg/weg.h"

#include <utility>

#include "analyse/objektwerte.h"
#include "geometry/schnittgerade.h"

namespace {

// ---- pieces of a line -------------------------------------------------

TWegTeil Teil(TTeilArt Art, std::string Text, const TZahlwert& Zahl = {}, const TPunktwert& Punkt = {}) {
  TWegTeil t;
  t.Art = Art;
  t.Text = std::move(Text);
  t.Zahl = Zahl;
  t.Punkt = Punkt;
  return t;
}

TWegTeil T(std::string Text) {
  return Teil(TTeilArt::Text, std::move(Text));
}

TWegTeil Zahl(const TZahlwert& z, bool Klammer = false) {
  TWegTeil t = Teil(TTeilArt::Zahl, "", z);
  t.Klammer = Klammer;
  return t;
}

template <class Z>
TWegTeil Zahl(const Z& z, bool Klammer = false) {
  return Zahl(Zahlwert(z), Klammer);
}

TWegTeil Ergebnis(const TZahlwert& z, std::string Einheit = "", bool ImSatz = false) {
  TWegTeil t = Teil(TTeilArt::Ergebnis, std::move(Einheit), z);
  t.ImSatz = ImSatz;
  return t;
}

// What a formula arrives at on its way: "= exact", or "≈ decimal".
template <class Z>
TWegTeil Wert(const Z& z) {
  TWegTeil t = Ergebnis(Zahlwert(z));
  t.Zwischen = true;
  return t;
}

TWegTeil Vektor(const TPunktwert& v) {
  return Teil(TTeilArt::Vektor, "", {}, v);
}

template <class Z>
TWegTeil Vektor(const TVek<Z>& v) {
  return Vektor(Punktwert(v));
}

TWegTeil Punkt(std::string Name, const TPunktwert& p) {
  return Teil(TTeilArt::Punkt, std::move(Name), {}, p);
}

template <class Z>
TWegTeil Punkt(std::string Name, const TVek<Z>& p) {
  return Punkt(std::move(Name), Punktwert(p));
}

const char* const Zeilenname[] = {"I", "II", "III"};
const char* const Koordinate[] = {"x₁", "x₂", "x₃"};

// ---- numbers ----------------------------------------------------------

template <class Z>
Z Quadrat(const TVek<Z>& a) {
  return Skalar(a, a);
}

template <class Z>
Z Summe(const TVek<Z>& a) {
  return Z(Betrag(a[0]) + Betrag(a[1]) + Betrag(a[2]));
}

// Whether a equals b: exactly for fractions, up to rounding noise for
// extended precision.
template <class Z>
bool Gleich(const Z& a, const Z& b) {
  return IstNull(Z(a - b), [&] { return Z(Betrag(a) + Betrag(b)); });
}

template <class Z>
TZahlwert Wurzel(const Z& Quadratwert) {
  bool Exakt = true;
  return Wurzelwert(Quadratwert, Exakt);
}

// "a₁ · b₁ + a₂ · b₂ + a₃ · b₃" with the numbers put in.
template <class Z>
void SkalarEinsetzen(TWegZeile& Z_, const TVek<Z>& a, const TVek<Z>& b) {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Z_.push_back(T(" + "));
    Z_.push_back(Zahl(a[i], i > 0));
    Z_.push_back(T(" · "));
    Z_.push_back(Zahl(b[i], true));
  }
}

// The left side of a coordinate form: "2x₁ − x₂ + 2x₃".
template <class Z>
void LinearformEinsetzen(TWegZeile& Z_, const TVek<Z>& N) {
  bool Erster = true;
  for (int i = 0; i < 3; ++i) {
    if (IstNull(N[i], [&] { return Summe(N); })) continue;
    const bool Negativ = N[i] < 0;
    if (!Erster) Z_.push_back(T(Negativ ? " − " : " + "));
    if (Erster && Negativ) Z_.push_back(T("−"));
    const Z Betragwert = Betrag(N[i]);
    if (!(Betragwert == 1)) Z_.push_back(Zahl(Betragwert));
    Z_.push_back(T(Koordinate[i]));
    Erster = false;
  }
}

// "2x₁ − x₂ + 2x₃ = 5"
template <class Z>
void KoordinatenformEinsetzen(TWegZeile& Z_, const TVek<Z>& N, const Z& D) {
  LinearformEinsetzen(Z_, N);
  Z_.push_back(T(" = "));
  Z_.push_back(Zahl(D));
}

// ---- the objects ------------------------------------------------------

// A plane as the path uses it: its normal and constant, from the
// parametric form in the order the directions were written.
template <class Z>
struct TEbene {
  TVek<Z> N{};
  Z D{};
};

// A parametric plane gets its normal by the cross product and its
// coordinate form first.
template <class Z>
TEbene<Z> EbeneVorbereiten(const TWerte<Z>& W, const std::string& Name, std::vector<TWegSchritt>& S) {
  if (W.Art != oaEbenePF) return {W.N, W.D};
  TEbene<Z> E;
  E.N = Kreuz(W.V, W.U);
  E.D = Skalar(E.N, W.P);
  TWegSchritt Normale{"Normalenvektor von " + Name + " (Kreuzprodukt der Spannvektoren)", {}};
  Normale.Zeilen.push_back({T("n⃗ = "), Vektor(W.V), T(" × "), Vektor(W.U), T(" = "), Vektor(E.N)});
  Normale.Zeilen.push_back(
      {T("Kontrolle: n⃗ · u⃗ = "), Zahl(Z(Skalar(E.N, W.V))), T(", n⃗ · v⃗ = "), Zahl(Z(Skalar(E.N, W.U))), T(" ✓")});
  S.push_back(Normale);
  TWegSchritt Form{"Koordinatenform von " + Name, {}};
  TWegZeile Einsetzen{T("n⃗ · x⃗ = n⃗ · p⃗ = ")};
  SkalarEinsetzen(Einsetzen, E.N, W.P);
  Einsetzen.push_back(Wert(E.D));
  Form.Zeilen.push_back(Einsetzen);
  TWegZeile Ergebniszeile{T(Name + ": ")};
  KoordinatenformEinsetzen(Ergebniszeile, E.N, E.D);
  Form.Zeilen.push_back(Ergebniszeile);
  S.push_back(Form);
  return E;
}

// ---- steps shared by several cases ------------------------------------

// P = A + t U row by row; whether every row is met by one parameter.
template <class Z>
void Punktprobe(TWegSchritt& S, const std::string& Punktname, const TVek<Z>& P, const TVek<Z>& A, const TVek<Z>& U,
                const std::string& Par) {
  S.Zeilen.push_back(
      {Punkt(Punktname, P), T(":  "), Vektor(P), T(" = "), Vektor(A), T(" + " + Par + " · "), Vektor(U)});
  for (int i = 0; i < 3; ++i) {
    TWegZeile Z_{T(std::string(Zeilenname[i]) + ":  "),
                 Zahl(P[i]),
                 T(" = "),
                 Zahl(A[i]),
                 T(" + " + Par + " · "),
                 Zahl(U[i], true)};
    if (IstNull(U[i], [&] { return Summe(U); })) {
      Z_.push_back(T(Gleich(P[i], A[i]) ? "   (wahre Aussage)" : "   (falsche Aussage)"));
    } else {
      Z_.push_back(T("   ⇒  " + Par));
      Z_.push_back(Wert(Z((P[i] - A[i]) / U[i])));
    }
    S.Zeilen.push_back(Z_);
  }
}

// The foot of P on the line A + t U, from (F − P) · U = 0.
template <class Z>
TVek<Z> LotAufGerade(TWegSchritt& S, const std::string& Punktname, const TVek<Z>& P, const TVek<Z>& A, const TVek<Z>& U,
                     const std::string& Par) {
  const Z Zaehler = Skalar(Minus(P, A), U), Nenner = Quadrat(U);
  const Z t = Zaehler / Nenner;
  const TVek<Z> F = Plus(A, Mal(t, U));
  S.Zeilen.push_back({T("allgemeiner Geradenpunkt F_" + Par + " = a⃗ + " + Par + " · u⃗;  (F_" + Par + " − " + Punktname +
                        ") · u⃗ = 0")});
  S.Zeilen.push_back(
      {T(Par + " = (" + Punktname + " − a⃗) · u⃗ / (u⃗ · u⃗) = "), Zahl(Zaehler), T(" / "), Zahl(Nenner), Wert(t)});
  S.Zeilen.push_back({T(Par + " in die Gerade  ⇒  "), Punkt("F", F)});
  return F;
}

// |n|, the Hesse normal form and the distance of P from N·x = D.
template <class Z>
TZahlwert HnfAbstand(TWegSchritt& S, const std::string& Punktname, const TVek<Z>& P, const TEbene<Z>& E,
                     const std::string& Ebenenname) {
  const Z nn = Quadrat(E.N), np = Skalar(E.N, P);
  const TZahlwert BetragN = Wurzel(nn);
  S.Zeilen.push_back({T("|n⃗| = √("), Zahl(nn), T(")"), Ergebnis(BetragN)});
  TWegZeile Hnf{T("HNF:  " + Ebenenname + ": (")};
  LinearformEinsetzen(Hnf, E.N);
  Hnf.push_back(T(" − "));
  Hnf.push_back(Zahl(E.D, true));
  Hnf.push_back(T(") / "));
  Hnf.push_back(Zahl(BetragN));
  Hnf.push_back(T(" = 0"));
  S.Zeilen.push_back(Hnf);
  const TZahlwert d = Wurzel(Z((np - E.D) * (np - E.D) / nn));
  S.Zeilen.push_back({T("d(" + Punktname + "; " + Ebenenname + ") = |n⃗ · p⃗ − d| / |n⃗| = |"), Zahl(np), T(" − "),
                      Zahl(E.D, true), T("| / "), Zahl(BetragN), Ergebnis(d, "LE")});
  return d;
}

// The foot of P on N·x = D along the perpendicular line P + t N.
template <class Z>
TVek<Z> LotAufEbene(TWegSchritt& S, const std::string& Punktname, const TVek<Z>& P, const TEbene<Z>& E, Z& t) {
  t = Z((E.D - Skalar(E.N, P)) / Quadrat(E.N));
  const TVek<Z> F = Plus(P, Mal(t, E.N));
  S.Zeilen.push_back({T("Lotgerade  l: x⃗ = "), Vektor(P), T(" + t · "), Vektor(E.N)});
  S.Zeilen.push_back({T("l in E:  t = (d − n⃗ · " + Punktname + ") / (n⃗ · n⃗) = ("), Zahl(E.D), T(" − "),
                      Zahl(Z(Skalar(E.N, P)), true), T(") / "), Zahl(Z(Quadrat(E.N))), Wert(t)});
  S.Zeilen.push_back({T("t in l  ⇒  "), Punkt("F", F)});
  return F;
}

// The angle between two vectors a and b, by its cosine or (a line and a
// plane's normal) its sine.
template <class Z>
struct TWinkelVektoren {
  std::string a, b;
  TVek<Z> u, v;
  bool Sinus;
};

// cos φ or sin φ from the two vectors, and the angle in degrees as the
// analysis gives it.
template <class Z>
TWegSchritt Winkelschritt(const std::string& Ueberschrift, const TWinkelVektoren<Z>& W, const TAnalyse& A,
                          TWegErgebnis& E) {
  const Z uv = Skalar(W.u, W.v), uu = Quadrat(W.u), vv = Quadrat(W.v);
  E.Trig = Wurzel(Z(uv * uv / (uu * vv)));
  const std::string f = W.Sinus ? "sin φ" : "cos φ";
  TWegSchritt S{Ueberschrift, {{T(f + " = |" + W.a + " · " + W.b + "| / (|" + W.a + "| · |" + W.b + "|)")}}};
  TWegZeile Einsetzen{T("= |")};
  SkalarEinsetzen(Einsetzen, W.u, W.v);
  Einsetzen.insert(Einsetzen.end(),
                   {T("| / ("), Zahl(Wurzel(uu)), T(" · "), Zahl(Wurzel(vv)), T(")"), Ergebnis(*E.Trig)});
  S.Zeilen.push_back(Einsetzen);
  if (A.Winkel) S.Zeilen.push_back({T("φ"), Ergebnis(A.Winkel->Grad, "°")});
  return S;
}

// The point of a line at the parameter t found (S of two lines, D of a
// line and a plane), then the angle.
template <class Z>
void PunktUndWinkel(const TWerte<Z>& G, const Z& t, const std::string& Ueberschrift, const std::string& Name,
                    const std::string& Winkeltitel, const TWinkelVektoren<Z>& W, const TAnalyse& A,
                    std::vector<TWegSchritt>& S, TWegErgebnis& E) {
  const TVek<Z> P = Plus(G.P, Mal(t, G.U));
  E.Schnittpunkt = Punktwert(P);
  E.Abstand = Zahlwert(Z(0));
  S.push_back({Ueberschrift,
               {{T("O" + Name + "⃗ = "), Vektor(G.P), T(" + "), Zahl(t, true), T(" · "), Vektor(G.U), T(" = "),
                 Vektor(P), T("  ⇒  "), Punkt(Name, P)}}});
  S.push_back(Winkelschritt(Winkeltitel, W, A, E));
}

// Two directions or normals are collinear where their cross product w is
// the null vector.
template <class Z>
TWegSchritt KollinearSchritt(const std::string& Vektoren, const std::string& Kreuzprodukt, const TVek<Z>& u,
                             const TVek<Z>& v, const TVek<Z>& w, bool Kollinear, const std::string& Sonst) {
  return {Vektoren + " auf Kollinearität prüfen",
          {{T(Kreuzprodukt), Vektor(u), T(" × "), Vektor(v), T(" = "), Vektor(w)},
           {T(Kollinear ? "Nullvektor  ⇒  die " + Vektoren + " sind kollinear." : "kein Nullvektor  ⇒  " + Sonst)}}};
}

// ---- the six cases ----------------------------------------------------

template <class Z>
void PunktPunkt(const TVek<Z>& A, const TVek<Z>& B, std::vector<TWegSchritt>& S, TWegErgebnis& E) {
  const TVek<Z> AB = Minus(B, A);
  S.push_back({"Verbindungsvektor", {{T("AB⃗ = b⃗ − a⃗ = "), Vektor(AB)}}});
  TWegZeile Betragzeile{T("|AB⃗| = √(")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Betragzeile.push_back(T(" + "));
    Betragzeile.push_back(Zahl(AB[i], true));
    Betragzeile.push_back(T("²"));
  }
  E.Abstand = Wurzel(Quadrat(AB));
  Betragzeile.push_back(T(")"));
  Betragzeile.push_back(Ergebnis(*E.Abstand, "LE"));
  S.push_back({"Abstand", {Betragzeile}});
}

template <class Z>
void PunktGerade(const TVek<Z>& P, const TWerte<Z>& G, const TAnalyse& A, std::vector<TWegSchritt>& S,
                 TWegErgebnis& E) {
  TWegSchritt Probe{"Punktprobe", {}};
  Punktprobe(Probe, "P", P, G.P, G.U, "r");
  const bool Auf = A.Lage == TLage::auf;
  Probe.Zeilen.push_back({T(Auf ? "ein gemeinsamer Wert für r  ⇒  P liegt auf g."
                                : "Widerspruch (verschiedene Werte für r)  ⇒  P liegt nicht auf g.")});
  S.push_back(Probe);
  TWegSchritt Lot{"Lotfußpunkt", {}};
  const TVek<Z> F = LotAufGerade(Lot, "p⃗", P, G.P, G.U, "r");
  E.Lotfusspunkte = {Punktwert(F)};
  E.Spiegelpunkt = Punktwert(Minus(Mal(Z(2), F), P));
  if (Auf) {
    E.Abstand = Zahlwert(Z(0));
    return;
  }
  S.push_back(Lot);
  const TVek<Z> PF = Minus(F, P);
  E.Abstand = Wurzel(Quadrat(PF));
  S.push_back(
      {"Abstand",
       {{T("PF⃗ = "), Vektor(PF), T(",  d(P; g) = |PF⃗| = √("), Zahl(Quadrat(PF)), T(")"), Ergebnis(*E.Abstand, "LE")}}});
  S.push_back(
      {"Spiegelpunkt",
       {{T("p⃗′ = p⃗ + 2 · PF⃗ = "), Vektor(P), T(" + 2 · "), Vektor(PF), T("  ⇒  "), Punkt("P′", *E.Spiegelpunkt)}}});
}

template <class Z>
void PunktEbene(const TVek<Z>& P, const TEbene<Z>& Eb, const TAnalyse& A, std::vector<TWegSchritt>& S,
                TWegErgebnis& E) {
  TWegSchritt Probe{"Punktprobe", {}};
  TWegZeile Einsetzen{T("n⃗ · p⃗ = ")};
  SkalarEinsetzen(Einsetzen, Eb.N, P);
  Einsetzen.push_back(Wert(Z(Skalar(Eb.N, P))));
  const bool In = A.Lage == TLage::in;
  Einsetzen.push_back(T(In ? " = " : " ≠ "));
  Einsetzen.push_back(Zahl(Eb.D));
  Probe.Zeilen.push_back(Einsetzen);
  Probe.Zeilen.push_back({T(In ? "(wahre Aussage)  ⇒  P liegt in E." : "(falsche Aussage)  ⇒  P liegt nicht in E.")});
  S.push_back(Probe);
  TWegSchritt Hnf{"Abstand mit der Hesseschen Normalform", {}};
  const TZahlwert d = HnfAbstand(Hnf, "P", P, Eb, "E");
  TWegSchritt Lot{"Lotfußpunkt", {}};
  Z t;
  const TVek<Z> F = LotAufEbene(Lot, "p⃗", P, Eb, t);
  const TVek<Z> Spiegel = Plus(P, Mal(Z(2 * t), Eb.N));
  E.Lotfusspunkte = {Punktwert(F)};
  E.Spiegelpunkt = Punktwert(Spiegel);
  E.Abstand = In ? Zahlwert(Z(0)) : d;
  if (In) return;
  S.push_back(Hnf);
  S.push_back(Lot);
  S.push_back({"Spiegelpunkt", {{T("2t"), Wert(Z(2 * t)), T(" in l  ⇒  "), Punkt("P′", *E.Spiegelpunkt)}}});
}

template <class Z>
void GeradeGerade(const TWerte<Z>& G, const TWerte<Z>& H, const TAnalyse& A, std::vector<TWegSchritt>& S,
                  TWegErgebnis& E) {
  const TVek<Z> w = Kreuz(G.U, H.U);
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  S.push_back(KollinearSchritt("Richtungsvektoren", "u⃗ × v⃗ = ", G.U, H.U, w, Kollinear,
                               "nicht kollinear: g und h schneiden sich oder sind windschief."));
  if (Kollinear) {
    TWegSchritt Probe{"Punktprobe mit dem Stützpunkt B von h", {}};
    Punktprobe(Probe, "B", H.P, G.P, G.U, "r");
    const bool Identisch = A.Lage == TLage::identisch;
    Probe.Zeilen.push_back({T(Identisch ? "ein gemeinsamer Wert für r  ⇒  g und h sind identisch."
                                        : "Widerspruch  ⇒  B liegt nicht auf g  ⇒  g und h sind echt parallel.")});
    S.push_back(Probe);
    if (Identisch) {
      E.Abstand = Zahlwert(Z(0));
      return;
    }
    TWegSchritt Lot{"Abstand (Lotfußpunkt von B auf g)", {}};
    const TVek<Z> F = LotAufGerade(Lot, "b⃗", H.P, G.P, G.U, "r");
    const TVek<Z> BF = Minus(F, H.P);
    E.Lotfusspunkte = {Punktwert(F)};
    E.Abstand = Wurzel(Quadrat(BF));
    Lot.Zeilen.push_back({T("d(g; h) = |BF⃗| = |"), Vektor(BF), T("|"), Ergebnis(*E.Abstand, "LE")});
    S.push_back(Lot);
    return;
  }
  // r U1 − s U2 = B − A in the two rows whose determinant is largest.
  const TVek<Z> d = Minus(H.P, G.P);
  int i = 0, j = 1;
  for (const auto& [a, b] : {std::pair{0, 2}, std::pair{1, 2}})
    if (Betrag(w[3 - a - b]) > Betrag(w[3 - i - j])) i = a, j = b;
  const int k = 3 - i - j;
  const Z Det = G.U[j] * H.U[i] - G.U[i] * H.U[j];
  const Z r = Z((H.U[i] * d[j] - H.U[j] * d[i]) / Det), s = Z((G.U[i] * d[j] - G.U[j] * d[i]) / Det);
  TWegSchritt Gleichsetzen{
      "Gleichsetzen", {{Vektor(G.P), T(" + r · "), Vektor(G.U), T("  =  "), Vektor(H.P), T(" + s · "), Vektor(H.U)}}};
  for (int z = 0; z < 3; ++z)
    Gleichsetzen.Zeilen.push_back({T(std::string(Zeilenname[z]) + ":  "), Zahl(G.P[z]), T(" + r · "),
                                   Zahl(G.U[z], true), T(" = "), Zahl(H.P[z]), T(" + s · "), Zahl(H.U[z], true)});
  Gleichsetzen.Zeilen.push_back(
      {T(std::string("aus ") + Zeilenname[i] + " und " + Zeilenname[j] + ":  r"), Wert(r), T(",  s"), Wert(s)});
  const Z Links = G.P[k] + r * G.U[k], Rechts = H.P[k] + s * H.U[k];
  const bool Schnitt = A.Lage == TLage::schneidend;
  Gleichsetzen.Zeilen.push_back({T(std::string("Probe in ") + Zeilenname[k] + ":  "), Zahl(Links),
                                 T(Schnitt ? " = " : " ≠ "), Zahl(Rechts),
                                 T(Schnitt ? "  (wahre Aussage)" : "  (falsche Aussage)  ⇒  kein Schnittpunkt")});
  S.push_back(Gleichsetzen);
  if (Schnitt) {
    PunktUndWinkel(G, r, "Schnittpunkt (r in g)", "S", "Schnittwinkel", TWinkelVektoren<Z>{"u⃗", "v⃗", G.U, H.U, false},
                   A, S, E);
    return;
  }
  TWegSchritt Abstand{"Abstand der windschiefen Geraden", {}};
  const Z c = Skalar(w, G.P), ww = Quadrat(w);
  Abstand.Zeilen.push_back({T("n⃗ = u⃗ × v⃗ = "), Vektor(w)});
  TWegZeile Hilfsebene{T("Hilfsebene H durch g, parallel zu h:  ")};
  KoordinatenformEinsetzen(Hilfsebene, w, c);
  Abstand.Zeilen.push_back(Hilfsebene);
  E.Abstand = Wurzel(Z((Skalar(w, H.P) - c) * (Skalar(w, H.P) - c) / ww));
  Abstand.Zeilen.push_back({T("d(g; h) = d(B; H) = |n⃗ · b⃗ − "), Zahl(c, true), T("| / |n⃗| = |"),
                            Zahl(Z(Skalar(w, H.P))), T(" − "), Zahl(c, true), T("| / "), Zahl(Wurzel(ww)),
                            Ergebnis(*E.Abstand, "LE")});
  S.push_back(Abstand);
  // The closest points: A + r U and B + s V differ by a multiple of n.
  const Z rF = Skalar(Kreuz(d, H.U), w) / ww, sF = Skalar(Kreuz(d, G.U), w) / ww;
  const TVek<Z> F1 = Plus(G.P, Mal(rF, G.U)), F2 = Plus(H.P, Mal(sF, H.U));
  E.Lotfusspunkte = {Punktwert(F1), Punktwert(F2)};
  S.push_back({"Lotfußpunkte des gemeinsamen Lots",
               {{T("G_rH_s⃗ · u⃗ = 0 und G_rH_s⃗ · v⃗ = 0  ⇒  r"), Wert(rF), T(",  s"), Wert(sF)},
                {Punkt("F₁", F1), T(" auf g,  "), Punkt("F₂", F2), T(" auf h")}}});
  // Skew lines have an angle too: that of their directions.
  S.push_back(Winkelschritt("Winkel zwischen den Geraden", TWinkelVektoren<Z>{"u⃗", "v⃗", G.U, H.U, false}, A, E));
}

template <class Z>
void GeradeEbene(const TWerte<Z>& G, const TEbene<Z>& Eb, const TAnalyse& A, std::vector<TWegSchritt>& S,
                 TWegErgebnis& E) {
  const Z na = Skalar(Eb.N, G.P), nu = Skalar(Eb.N, G.U);
  TWegSchritt Einsetzen{"Allgemeinen Geradenpunkt in E einsetzen",
                        {{T("n⃗ · (a⃗ + t · u⃗) = d:  "), Zahl(na), T(" + "), Zahl(nu, true), T(" · t = "), Zahl(Eb.D)}}};
  if (A.Lage == TLage::schneidend) {
    const Z t = (Eb.D - na) / nu;
    Einsetzen.Zeilen.push_back({T("⇒  t = (d − n⃗ · a⃗) / (n⃗ · u⃗)"), Wert(t)});
    S.push_back(Einsetzen);
    PunktUndWinkel(G, t, "Durchstoßpunkt (t in g)", "D", "Schnittwinkel (Sinus, denn n⃗ steht senkrecht auf E)",
                   TWinkelVektoren<Z>{"n⃗", "u⃗", Eb.N, G.U, true}, A, S, E);
    return;
  }
  const bool In = A.Lage == TLage::in;
  Einsetzen.Zeilen.push_back(
      {T("0 · t:  "), Zahl(na), T(In ? " = " : " ≠ "), Zahl(Eb.D),
       T(In ? "  (wahre Aussage)  ⇒  g liegt in E." : "  (falsche Aussage)  ⇒  g ist echt parallel zu E.")});
  S.push_back(Einsetzen);
  if (In) {
    E.Abstand = Zahlwert(Z(0));
    return;
  }
  TWegSchritt Hnf{"Abstand des Stützpunkts A von E", {}};
  E.Abstand = HnfAbstand(Hnf, "A", G.P, Eb, "E");
  Z t;
  E.Lotfusspunkte = {Punktwert(LotAufEbene(Hnf, "a⃗", G.P, Eb, t))};
  S.push_back(Hnf);
}

template <class Z>
void EbeneEbene(const TEbene<Z>& E1, const TEbene<Z>& E2, const TAnalyse& A, std::vector<TWegSchritt>& S,
                TWegErgebnis& E) {
  const TVek<Z> w = Kreuz(E1.N, E2.N);
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  S.push_back(KollinearSchritt("Normalenvektoren", "n⃗₁ × n⃗₂ = ", E1.N, E2.N, w, Kollinear,
                               "E₁ und E₂ schneiden sich in einer Geraden."));
  if (Kollinear) {
    const Z k = Skalar(E1.N, E2.N) / Quadrat(E1.N), d2 = E2.D / k;
    const bool Identisch = A.Lage == TLage::identisch;
    S.push_back({"Koordinatenformen vergleichen",
                 {{T("n⃗₂ = k · n⃗₁ mit k"), Wert(k)},
                  {T("E₂ durch k geteilt:  n⃗₁ · x⃗"), Wert(d2), T(Identisch ? " = " : " ≠ "), Zahl(E1.D),
                   T(Identisch ? "  ⇒  E₁ und E₂ sind identisch." : "  ⇒  E₁ und E₂ sind echt parallel.")}}});
    if (Identisch) {
      E.Abstand = Zahlwert(Z(0));
      return;
    }
    E.Abstand = Wurzel(Z((d2 - E1.D) * (d2 - E1.D) / Quadrat(E1.N)));
    S.push_back({"Abstand",
                 {{T("d(E₁; E₂) = |d₂ / k − d₁| / |n⃗₁| = |"), Zahl(d2), T(" − "), Zahl(E1.D, true), T("| / "),
                   Zahl(Wurzel(Quadrat(E1.N))), Ergebnis(*E.Abstand, "LE")}}});
    return;
  }
  // The point of the line whose coordinate m is 0, by the log's rule.
  const int j = Schnittpaar([&](int i) { return Betrag(w[(i + 1) % 3]); }, Toleranzwert<Z>());
  const int m = (j + 1) % 3, a = (m + 1) % 3, b = (m + 2) % 3;
  const TVek<Z> P = Schnittgeradenpunkt(E1.N, E2.N, E1.D, E2.D, j, w[m]);
  E.Schnittgerade = TGeradenwert{Punktwert(P), Punktwert(w)};
  E.Abstand = Zahlwert(Z(0));
  TWegSchritt Gerade{"Schnittgerade", {}};
  Gerade.Zeilen.push_back({T("Richtung u⃗ = n⃗₁ × n⃗₂ = "), Vektor(w)});
  Gerade.Zeilen.push_back({T(std::string("ein Punkt mit ") + Koordinate[m] + " = 0")});
  for (int z = 0; z < 2; ++z) {
    const TEbene<Z>& Eb = z == 0 ? E1 : E2;
    Gerade.Zeilen.push_back({T(std::string(Zeilenname[z]) + ":  "), Zahl(Eb.N[a]),
                             T(" · " + std::string(Koordinate[a]) + " + "), Zahl(Eb.N[b], true),
                             T(" · " + std::string(Koordinate[b]) + " = "), Zahl(Eb.D)});
  }
  Gerade.Zeilen.push_back(
      {T("⇒  " + std::string(Koordinate[a])), Wert(P[a]), T(",  " + std::string(Koordinate[b])), Wert(P[b])});
  Gerade.Zeilen.push_back({T("s: x⃗ = "), Vektor(P), T(" + t · "), Vektor(w)});
  S.push_back(Gerade);
  S.push_back(Winkelschritt("Schnittwinkel", TWinkelVektoren<Z>{"n⃗₁", "n⃗₂", E1.N, E2.N, false}, A, E));
}

template <class Z>
void Fuehren(const TWerte<Z>& O1, const TWerte<Z>& O2, const TAnalyse& A, std::vector<TWegSchritt>& S,
             TWegErgebnis& E) {
  const auto Ebene = [](const TWerte<Z>& O) { return O.Art == oaEbeneNF || O.Art == oaEbenePF; };
  if (O1.Art == oaPunkt && O2.Art == oaPunkt) {
    PunktPunkt(O1.P, O2.P, S, E);
  } else if (O1.Art == oaPunkt || O2.Art == oaPunkt) {
    const TWerte<Z>& P = O1.Art == oaPunkt ? O1 : O2;
    const TWerte<Z>& Anderes = O1.Art == oaPunkt ? O2 : O1;
    if (Anderes.Art == oaGerade)
      PunktGerade(P.P, Anderes, A, S, E);
    else
      PunktEbene(P.P, EbeneVorbereiten(Anderes, "E", S), A, S, E);
  } else if (!Ebene(O1) && !Ebene(O2)) {
    GeradeGerade(O1, O2, A, S, E);
  } else if (Ebene(O1) && Ebene(O2)) {
    const TEbene<Z> E1 = EbeneVorbereiten(O1, "E₁", S);
    const TEbene<Z> E2 = EbeneVorbereiten(O2, "E₂", S);
    EbeneEbene(E1, E2, A, S, E);
  } else {
    const TWerte<Z>& G = Ebene(O1) ? O2 : O1;
    GeradeEbene(G, EbeneVorbereiten(Ebene(O1) ? O1 : O2, "E", S), A, S, E);
  }
}

// ---- the answer -------------------------------------------------------

TWegZeile Antwortsatz(const TAnalyse& A) {
  const TZahlwert Null{TWurzelzahl{0, 1}, 0};
  const TZahlwert d = A.Abstand.value_or(Null);
  const auto Winkelteil = [&A]() -> TWegZeile {
    if (!A.Winkel) return {};
    return {T(" unter dem Winkel φ"), Ergebnis(A.Winkel->Grad, "°", true)};
  };
  const std::array<TObjektArt, 2> Arten{A.Objekte[0].Art, A.Objekte[1].Art};
  const auto Hat = [&Arten](TObjektArt a) { return Arten[0] == a || Arten[1] == a; };
  const bool Ebene1 = Arten[0] == oaEbeneNF || Arten[0] == oaEbenePF;
  const bool Ebene2 = Arten[1] == oaEbeneNF || Arten[1] == oaEbenePF;
  TWegZeile Z_;
  switch (A.Lage) {
    case TLage::entartet:
      return {T("Keine Lage: ein Objekt ist entartet (Gerade ohne Richtung oder Ebene ohne Normale).")};
    case TLage::identisch:
      if (Arten[0] == oaPunkt) return {T("A und B sind identisch.")};
      return {T(Ebene1 ? "E₁ und E₂ sind identisch." : "g und h sind identisch.")};
    case TLage::verschieden:
      return {T("A und B haben den Abstand"), Ergebnis(d, "LE", true), T(".")};
    case TLage::auf:
      return {T("P liegt auf g.")};
    case TLage::ausserhalb:
      Z_ = {T(Hat(oaGerade) ? "P liegt nicht auf g; der Abstand beträgt" : "P liegt nicht in E; der Abstand beträgt"),
            Ergebnis(d, "LE", true), T(".")};
      return Z_;
    case TLage::in:
      return {T(Hat(oaPunkt) ? "P liegt in E." : "g liegt in E.")};
    case TLage::parallel:
      if (Ebene1 && Ebene2) return {T("E₁ und E₂ sind echt parallel mit dem Abstand"), Ergebnis(d, "LE", true), T(".")};
      if (Ebene1 || Ebene2) return {T("g ist echt parallel zu E mit dem Abstand"), Ergebnis(d, "LE", true), T(".")};
      return {T("g und h sind echt parallel mit dem Abstand"), Ergebnis(d, "LE", true), T(".")};
    case TLage::schneidend:
      if (Ebene1 && Ebene2) {
        Z_ = {T("E₁ und E₂ schneiden sich in der Schnittgeraden s: x⃗ = "), Vektor(A.Schnittgerade->Stuetzpunkt),
              T(" + t · "), Vektor(A.Schnittgerade->Richtung)};
      } else if (Ebene1 || Ebene2) {
        Z_ = {T("g schneidet E im Durchstoßpunkt "), Punkt("D", *A.Schnittpunkt)};
      } else {
        Z_ = {T("g und h schneiden sich im Punkt "), Punkt("S", *A.Schnittpunkt)};
      }
      break;
    case TLage::windschief:
      return {T("g und h sind windschief; ihr Abstand beträgt"), Ergebnis(d, "LE", true), T(".")};
  }
  const TWegZeile W = Winkelteil();
  Z_.insert(Z_.end(), W.begin(), W.end());
  Z_.push_back(T("."));
  return Z_;
}

// The answer in school words, the log's own result lines, and where the
// log's tolerance verdict differs from the exact one, why.
TWegSchritt Antwort(const TAnalyse& A, const TLogbefund& Log) {
  TWegSchritt S{"Antwort", {Antwortsatz(A)}};
  for (const std::string& Zeile : Log.Ergebniszeilen) S.Zeilen.push_back({T("Protokoll: " + Zeile)});
  for (const std::string& Hinweis : A.Hinweise) S.Zeilen.push_back({T("Hinweis: " + Hinweis)});
  if (Log.Urteil && *Log.Urteil != A.Lage && A.Lage != TLage::entartet)
    S.Zeilen.push_back({T(
        std::string("Das Protokoll urteilt „") + LageWort(*Log.Urteil) + "“, weil es Werte unter 0,00001 als 0 zählt; " +
        (A.Exakt ? "exakt" : "in erweiterter Genauigkeit") + " gerechnet ist die Lage „" + LageWort(A.Lage) + "“.")});
  return S;
}

template <class Z>
TWeg Bauen(const TWerte<Z>& O1, const TWerte<Z>& O2, const TAnalyse& A, const TLogbefund& Log) {
  TWeg W;
  W.Ergebnis.Lage = A.Lage;
  if (A.Lage == TLage::entartet) {
    TWegSchritt S{"Entartetes Objekt", {}};
    for (int i : A.Entartet)
      S.Zeilen.push_back(
          {T("Objekt " + std::to_string(i) +
             ((i == 1 ? O1 : O2).Art == oaGerade ? ": der Richtungsvektor ist der Nullvektor."
                                                 : ": die Normale ist der Nullvektor, es gibt keine Ebene."))});
    W.Schritte.push_back(S);
  } else {
    Fuehren(O1, O2, A, W.Schritte, W.Ergebnis);
  }
  W.Schritte.push_back(Antwort(A, Log));
  return W;
}

}  // namespace

std::vector<std::string> Ergebniszeilen(const std::vector<std::string>& Block, bool MitFall) {
  if (!MitFall || Block.size() < 2) return {};
  return {Block.begin() + 2, Block.end()};
}

TWeg WegBauen(const TPaarLesung& Lesung, const TAnalyse& A, const TLogbefund& Log) {
  const TObjektbau &B1 = Lesung.Objekt[0], &B2 = Lesung.Objekt[1];
  const auto E1 = ExakteWerte(B1), E2 = ExakteWerte(B2);
  if (E1 && E2) return Bauen(*E1, *E2, A, Log);
  return Bauen(Naeherungswerte(B1), Naeherungswerte(B2), A, Log);
}
