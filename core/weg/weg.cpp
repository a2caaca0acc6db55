#include "weg/weg.h"

#include <utility>

namespace zentavo::weg {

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

TWegTeil Ergebnis(const TZahlwert& z, std::string Einheit = "", bool ImSatz = false) {
  TWegTeil t = Teil(TTeilArt::Ergebnis, std::move(Einheit), z);
  t.ImSatz = ImSatz;
  return t;
}

// What a formula arrives at on its way: "= exact", or "≈ decimal".
TWegTeil Wert(const TZahlwert& z) {
  TWegTeil t = Ergebnis(z);
  t.Zwischen = true;
  return t;
}

TWegTeil Vektor(const TPunktwert& v) {
  return Teil(TTeilArt::Vektor, "", {}, v);
}

TWegTeil Punkt(std::string Name, const TPunktwert& p) {
  return Teil(TTeilArt::Punkt, std::move(Name), {}, p);
}

const char* const Zeilenname[] = {"I", "II", "III"};
const char* const Koordinate[] = {"x₁", "x₂", "x₃"};

// Coordinate i of a point or vector, as a number.
TZahlwert Komponente(const TPunktwert& p, int i) {
  TZahlwert z;
  if (p.Exakt) z.Exakt = TWurzelzahl{(*p.Exakt)[i], 1};
  z.Wert = p.Wert[i];
  return z;
}

const TZahlwert Null{TWurzelzahl{0, 1}, 0};

// "a₁ · b₁ + a₂ · b₂ + a₃ · b₃" with the numbers put in.
void SkalarEinsetzen(TWegZeile& Z_, const TPunktwert& a, const TPunktwert& b) {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Z_.push_back(T(" + "));
    Z_.push_back(Zahl(Komponente(a, i), i > 0));
    Z_.push_back(T(" · "));
    Z_.push_back(Zahl(Komponente(b, i), true));
  }
}

// The left side of a coordinate form: "2x₁ − x₂ + 2x₃".
void LinearformEinsetzen(TWegZeile& Z_, const TLinearform& Form) {
  bool Erster = true;
  for (int i = 0; i < 3; ++i) {
    if (!Form[i]) continue;
    const TFormglied& g = *Form[i];
    if (!Erster) Z_.push_back(T(g.Negativ ? " − " : " + "));
    if (Erster && g.Negativ) Z_.push_back(T("−"));
    if (!g.Eins) Z_.push_back(Zahl(g.Betrag));
    Z_.push_back(T(Koordinate[i]));
    Erster = false;
  }
}

// "2x₁ − x₂ + 2x₃ = 5"
void KoordinatenformEinsetzen(TWegZeile& Z_, const TLinearform& Form, const TZahlwert& D) {
  LinearformEinsetzen(Z_, Form);
  Z_.push_back(T(" = "));
  Z_.push_back(Zahl(D));
}

// ---- the objects ------------------------------------------------------

// The objects of the pair, as the path names them, with the analysis's
// values on the way.
struct TPaarsicht {
  const TAnalyse& A;
  const TWegwerte& W;
  std::vector<TWegSchritt>& S;
};

// A parametric plane gets its normal by the cross product and its
// coordinate form first.
void EbeneVorbereiten(const TPaarsicht& P, int i, const std::string& Name) {
  const TObjektanalyse& O = P.A.Objekte[i];
  const TEbenenwerte& E = *P.W.Ebenen[i];
  if (O.Art != oaEbenePF) return;
  TWegSchritt Normale{"Normalenvektor von " + Name + " (Kreuzprodukt der Spannvektoren)", {}};
  Normale.Zeilen.push_back(
      {T("n⃗ = "), Vektor(O.Richtungen[0]), T(" × "), Vektor(O.Richtungen[1]), T(" = "), Vektor(E.Normale)});
  Normale.Zeilen.push_back({T("Kontrolle: n⃗ · u⃗ = "), Zahl(E.NormaleMalErste), T(", n⃗ · v⃗ = "),
                            Zahl(E.NormaleMalZweite), T(" ✓")});
  P.S.push_back(Normale);
  TWegSchritt Form{"Koordinatenform von " + Name, {}};
  TWegZeile Einsetzen{T("n⃗ · x⃗ = n⃗ · p⃗ = ")};
  SkalarEinsetzen(Einsetzen, E.Normale, O.Stuetzpunkt);
  Einsetzen.push_back(Wert(E.Konstante));
  Form.Zeilen.push_back(Einsetzen);
  TWegZeile Ergebniszeile{T(Name + ": ")};
  KoordinatenformEinsetzen(Ergebniszeile, E.Form, E.Konstante);
  Form.Zeilen.push_back(Ergebniszeile);
  P.S.push_back(Form);
}

// ---- steps shared by several cases ------------------------------------

// The point put into the line A + r U, row by row.
void Punktprobe(TWegSchritt& S, const std::string& Punktname, const TPunktwert& P, const TPunktwert& A,
                const TPunktwert& U, const std::array<TProbezeile, 3>& Zeilen) {
  S.Zeilen.push_back({Punkt(Punktname, P), T(":  "), Vektor(P), T(" = "), Vektor(A), T(" + r · "), Vektor(U)});
  for (int i = 0; i < 3; ++i) {
    TWegZeile Z_{T(std::string(Zeilenname[i]) + ":  "),
                 Zahl(Komponente(P, i)),
                 T(" = "),
                 Zahl(Komponente(A, i)),
                 T(" + r · "),
                 Zahl(Komponente(U, i), true)};
    if (!Zeilen[i].MitParameter) {
      Z_.push_back(T(Zeilen[i].Wahr ? "   (wahre Aussage)" : "   (falsche Aussage)"));
    } else {
      Z_.push_back(T("   ⇒  r"));
      Z_.push_back(Wert(Zeilen[i].Parameter));
    }
    S.Zeilen.push_back(Z_);
  }
}

// The foot of P on the line A + r U, from (F − P) · U = 0.
void LotAufGerade(TWegSchritt& S, const std::string& Punktname, const TGeradenlot& L, const TPunktwert& F) {
  S.Zeilen.push_back({T("allgemeiner Geradenpunkt F_r = a⃗ + r · u⃗;  (F_r − " + Punktname + ") · u⃗ = 0")});
  S.Zeilen.push_back({T("r = (" + Punktname + " − a⃗) · u⃗ / (u⃗ · u⃗) = "), Zahl(L.Zaehler), T(" / "), Zahl(L.Nenner),
                      Wert(L.Parameter)});
  S.Zeilen.push_back({T("r in die Gerade  ⇒  "), Punkt("F", F)});
}

// |n|, the Hesse normal form and the distance of P from n·x = d.
void HnfAbstand(TWegSchritt& S, const std::string& Punktname, const TEbenenwerte& E, const TZahlwert& np,
                const TZahlwert& d, const std::string& Ebenenname) {
  S.Zeilen.push_back({T("|n⃗| = √("), Zahl(E.NormaleQuadrat), T(")"), Ergebnis(E.BetragNormale)});
  TWegZeile Hnf{T("HNF:  " + Ebenenname + ": (")};
  LinearformEinsetzen(Hnf, E.Form);
  Hnf.push_back(T(" − "));
  Hnf.push_back(Zahl(E.Konstante, true));
  Hnf.push_back(T(") / "));
  Hnf.push_back(Zahl(E.BetragNormale));
  Hnf.push_back(T(" = 0"));
  S.Zeilen.push_back(Hnf);
  S.Zeilen.push_back({T("d(" + Punktname + "; " + Ebenenname + ") = |n⃗ · p⃗ − d| / |n⃗| = |"), Zahl(np), T(" − "),
                      Zahl(E.Konstante, true), T("| / "), Zahl(E.BetragNormale), Ergebnis(d, "LE")});
}

// The foot of P on n·x = d along the perpendicular line P + t n.
void LotAufEbene(TWegSchritt& S, const std::string& Punktname, const TPunktwert& P, const TEbenenwerte& E,
                 const TZahlwert& np, const TEbenenlot& L) {
  S.Zeilen.push_back({T("Lotgerade  l: x⃗ = "), Vektor(P), T(" + t · "), Vektor(E.Normale)});
  S.Zeilen.push_back({T("l in E:  t = (d − n⃗ · " + Punktname + ") / (n⃗ · n⃗) = ("), Zahl(E.Konstante), T(" − "),
                      Zahl(np, true), T(") / "), Zahl(E.NormaleQuadrat), Wert(L.Parameter)});
  S.Zeilen.push_back({T("t in l  ⇒  "), Punkt("F", L.Fuss)});
}

// The angle between two vectors a and b, by its cosine or (a line and a
// plane's normal) its sine.
struct TWinkelVektoren {
  std::string a, b;
  TPunktwert u, v;
  bool Sinus;
};

// cos φ or sin φ from the two vectors, and the angle in degrees.
TWegSchritt Winkelschritt(const std::string& Ueberschrift, const TWinkelVektoren& V, const TAnalyse& A,
                          const TWinkelrechnung& W) {
  const std::string f = V.Sinus ? "sin φ" : "cos φ";
  TWegSchritt S{Ueberschrift, {{T(f + " = |" + V.a + " · " + V.b + "| / (|" + V.a + "| · |" + V.b + "|)")}}};
  TWegZeile Einsetzen{T("= |")};
  SkalarEinsetzen(Einsetzen, V.u, V.v);
  Einsetzen.insert(Einsetzen.end(),
                   {T("| / ("), Zahl(W.BetragU), T(" · "), Zahl(W.BetragV), T(")"), Ergebnis(A.Winkel->Trig)});
  S.Zeilen.push_back(Einsetzen);
  S.Zeilen.push_back({T("φ"), Ergebnis(A.Winkel->Grad, "°")});
  return S;
}

// The point of a line at the parameter t found (S of two lines, D of a
// line and a plane), then the angle.
void PunktUndWinkel(const TPaarsicht& P, const TObjektanalyse& G, const TZahlwert& t, const std::string& Ueberschrift,
                    const std::string& Name, const std::string& Winkeltitel, const TWinkelVektoren& V) {
  const TPunktwert& Punktwert = *P.A.Schnittpunkt;
  P.S.push_back({Ueberschrift,
                 {{T("O" + Name + "⃗ = "), Vektor(G.Stuetzpunkt), T(" + "), Zahl(t, true), T(" · "),
                   Vektor(G.Richtungen[0]), T(" = "), Vektor(Punktwert), T("  ⇒  "), Punkt(Name, Punktwert)}}});
  P.S.push_back(Winkelschritt(Winkeltitel, V, P.A, *P.W.Winkel));
}

// Two directions or normals are collinear where their cross product w is
// the null vector.
TWegSchritt KollinearSchritt(const std::string& Vektoren, const std::string& Kreuzprodukt, const TPunktwert& u,
                             const TPunktwert& v, const TPunktwert& w, bool Kollinear, const std::string& Sonst) {
  return {Vektoren + " auf Kollinearität prüfen",
          {{T(Kreuzprodukt), Vektor(u), T(" × "), Vektor(v), T(" = "), Vektor(w)},
           {T(Kollinear ? "Nullvektor  ⇒  die " + Vektoren + " sind kollinear." : "kein Nullvektor  ⇒  " + Sonst)}}};
}

// ---- the six cases ----------------------------------------------------

void PunktPunkt(const TPaarsicht& P) {
  P.S.push_back({"Verbindungsvektor", {{T("AB⃗ = b⃗ − a⃗ = "), Vektor(P.W.Verbindung)}}});
  TWegZeile Betragzeile{T("|AB⃗| = √(")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Betragzeile.push_back(T(" + "));
    Betragzeile.push_back(Zahl(Komponente(P.W.Verbindung, i), true));
    Betragzeile.push_back(T("²"));
  }
  Betragzeile.push_back(T(")"));
  Betragzeile.push_back(Ergebnis(*P.A.Abstand, "LE"));
  P.S.push_back({"Abstand", {Betragzeile}});
}

void PunktGerade(const TPaarsicht& P, const TObjektanalyse& Pkt, const TObjektanalyse& G) {
  const TAnalyse& A = P.A;
  TWegSchritt Probe{"Punktprobe", {}};
  Punktprobe(Probe, "P", Pkt.Punkt, G.Stuetzpunkt, G.Richtungen[0], P.W.Probe);
  const bool Auf = A.Lage == TLage::auf;
  Probe.Zeilen.push_back({T(Auf ? "ein gemeinsamer Wert für r  ⇒  P liegt auf g."
                                : "Widerspruch (verschiedene Werte für r)  ⇒  P liegt nicht auf g.")});
  P.S.push_back(Probe);
  if (Auf) return;
  TWegSchritt Lot{"Lotfußpunkt", {}};
  LotAufGerade(Lot, "p⃗", *P.W.Geradenlot, A.Lotfusspunkte[0]);
  P.S.push_back(Lot);
  P.S.push_back({"Abstand",
                 {{T("PF⃗ = "), Vektor(P.W.Verbindung), T(",  d(P; g) = |PF⃗| = √("), Zahl(P.W.VerbindungQuadrat),
                   T(")"), Ergebnis(*A.Abstand, "LE")}}});
  P.S.push_back({"Spiegelpunkt",
                 {{T("p⃗′ = p⃗ + 2 · PF⃗ = "), Vektor(Pkt.Punkt), T(" + 2 · "), Vektor(P.W.Verbindung), T("  ⇒  "),
                   Punkt("P′", *A.Spiegelpunkt)}}});
}

void PunktEbene(const TPaarsicht& P, const TObjektanalyse& Pkt, const TEbenenwerte& E) {
  const TAnalyse& A = P.A;
  TWegSchritt Probe{"Punktprobe", {}};
  TWegZeile Einsetzen{T("n⃗ · p⃗ = ")};
  SkalarEinsetzen(Einsetzen, E.Normale, Pkt.Punkt);
  Einsetzen.push_back(Wert(P.W.NormaleMalPunkt));
  const bool In = A.Lage == TLage::in;
  Einsetzen.push_back(T(In ? " = " : " ≠ "));
  Einsetzen.push_back(Zahl(E.Konstante));
  Probe.Zeilen.push_back(Einsetzen);
  Probe.Zeilen.push_back({T(In ? "(wahre Aussage)  ⇒  P liegt in E." : "(falsche Aussage)  ⇒  P liegt nicht in E.")});
  P.S.push_back(Probe);
  if (In) return;
  TWegSchritt Hnf{"Abstand mit der Hesseschen Normalform", {}};
  HnfAbstand(Hnf, "P", E, P.W.NormaleMalPunkt, *A.Abstand, "E");
  P.S.push_back(Hnf);
  TWegSchritt Lot{"Lotfußpunkt", {}};
  LotAufEbene(Lot, "p⃗", Pkt.Punkt, E, P.W.NormaleMalPunkt, *P.W.Ebenenlot);
  P.S.push_back(Lot);
  P.S.push_back({"Spiegelpunkt",
                 {{T("2t"), Wert(P.W.Ebenenlot->DoppelterParameter), T(" in l  ⇒  "), Punkt("P′", *A.Spiegelpunkt)}}});
}

void GeradeGerade(const TPaarsicht& P, const TObjektanalyse& G, const TObjektanalyse& H) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  P.S.push_back(KollinearSchritt("Richtungsvektoren", "u⃗ × v⃗ = ", G.Richtungen[0], H.Richtungen[0], W.Kreuzprodukt,
                                 Kollinear, "nicht kollinear: g und h schneiden sich oder sind windschief."));
  if (Kollinear) {
    TWegSchritt Probe{"Punktprobe mit dem Stützpunkt B von h", {}};
    Punktprobe(Probe, "B", H.Stuetzpunkt, G.Stuetzpunkt, G.Richtungen[0], W.Probe);
    const bool Identisch = A.Lage == TLage::identisch;
    Probe.Zeilen.push_back({T(Identisch ? "ein gemeinsamer Wert für r  ⇒  g und h sind identisch."
                                        : "Widerspruch  ⇒  B liegt nicht auf g  ⇒  g und h sind echt parallel.")});
    P.S.push_back(Probe);
    if (Identisch) return;
    TWegSchritt Lot{"Abstand (Lotfußpunkt von B auf g)", {}};
    LotAufGerade(Lot, "b⃗", *W.Geradenlot, A.Lotfusspunkte[0]);
    Lot.Zeilen.push_back({T("d(g; h) = |BF⃗| = |"), Vektor(W.Verbindung), T("|"), Ergebnis(*A.Abstand, "LE")});
    P.S.push_back(Lot);
    return;
  }
  // r U1 − s U2 = B − A in the two rows the analysis solved.
  const int i = W.Zeilen[0], j = W.Zeilen[1], k = W.Zeilen[2];
  TWegSchritt Gleichsetzen{"Gleichsetzen",
                           {{Vektor(G.Stuetzpunkt), T(" + r · "), Vektor(G.Richtungen[0]), T("  =  "),
                             Vektor(H.Stuetzpunkt), T(" + s · "), Vektor(H.Richtungen[0])}}};
  for (int z = 0; z < 3; ++z)
    Gleichsetzen.Zeilen.push_back({T(std::string(Zeilenname[z]) + ":  "), Zahl(Komponente(G.Stuetzpunkt, z)),
                                   T(" + r · "), Zahl(Komponente(G.Richtungen[0], z), true), T(" = "),
                                   Zahl(Komponente(H.Stuetzpunkt, z)), T(" + s · "),
                                   Zahl(Komponente(H.Richtungen[0], z), true)});
  Gleichsetzen.Zeilen.push_back(
      {T(std::string("aus ") + Zeilenname[i] + " und " + Zeilenname[j] + ":  r"), Wert(W.r), T(",  s"), Wert(W.s)});
  const bool Schnitt = A.Lage == TLage::schneidend;
  Gleichsetzen.Zeilen.push_back({T(std::string("Probe in ") + Zeilenname[k] + ":  "), Zahl(W.Links),
                                 T(Schnitt ? " = " : " ≠ "), Zahl(W.Rechts),
                                 T(Schnitt ? "  (wahre Aussage)" : "  (falsche Aussage)  ⇒  kein Schnittpunkt")});
  P.S.push_back(Gleichsetzen);
  const TWinkelVektoren Richtungen{"u⃗", "v⃗", G.Richtungen[0], H.Richtungen[0], false};
  if (Schnitt) {
    // The parameter of S itself: in extended precision the rows' r may
    // differ from it in the last digits.
    PunktUndWinkel(P, G, W.LotR, "Schnittpunkt (r in g)", "S", "Schnittwinkel", Richtungen);
    return;
  }
  TWegSchritt Abstand{"Abstand der windschiefen Geraden", {}};
  Abstand.Zeilen.push_back({T("n⃗ = u⃗ × v⃗ = "), Vektor(W.Kreuzprodukt)});
  TWegZeile Hilfsebene{T("Hilfsebene H durch g, parallel zu h:  ")};
  KoordinatenformEinsetzen(Hilfsebene, W.Hilfsform, W.Hilfskonstante);
  Abstand.Zeilen.push_back(Hilfsebene);
  Abstand.Zeilen.push_back({T("d(g; h) = d(B; H) = |n⃗ · b⃗ − "), Zahl(W.Hilfskonstante, true), T("| / |n⃗| = |"),
                            Zahl(W.KreuzproduktMalB), T(" − "), Zahl(W.Hilfskonstante, true), T("| / "),
                            Zahl(W.BetragKreuzprodukt), Ergebnis(*A.Abstand, "LE")});
  P.S.push_back(Abstand);
  P.S.push_back({"Lotfußpunkte des gemeinsamen Lots",
                 {{T("G_rH_s⃗ · u⃗ = 0 und G_rH_s⃗ · v⃗ = 0  ⇒  r"), Wert(W.LotR), T(",  s"), Wert(W.LotS)},
                  {Punkt("F₁", A.Lotfusspunkte[0]), T(" auf g,  "), Punkt("F₂", A.Lotfusspunkte[1]), T(" auf h")}}});
  // Skew lines have an angle too: that of their directions.
  P.S.push_back(Winkelschritt("Winkel zwischen den Geraden", Richtungen, A, *W.Winkel));
}

void GeradeEbene(const TPaarsicht& P, const TObjektanalyse& G, const TEbenenwerte& E) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  TWegSchritt Einsetzen{"Allgemeinen Geradenpunkt in E einsetzen",
                        {{T("n⃗ · (a⃗ + t · u⃗) = d:  "), Zahl(W.NormaleMalPunkt), T(" + "),
                          Zahl(W.NormaleMalRichtung, true), T(" · t = "), Zahl(E.Konstante)}}};
  if (A.Lage == TLage::schneidend) {
    Einsetzen.Zeilen.push_back({T("⇒  t = (d − n⃗ · a⃗) / (n⃗ · u⃗)"), Wert(W.t)});
    P.S.push_back(Einsetzen);
    PunktUndWinkel(P, G, W.t, "Durchstoßpunkt (t in g)", "D", "Schnittwinkel (Sinus, denn n⃗ steht senkrecht auf E)",
                   TWinkelVektoren{"n⃗", "u⃗", E.Normale, G.Richtungen[0], true});
    return;
  }
  const bool In = A.Lage == TLage::in;
  Einsetzen.Zeilen.push_back(
      {T("0 · t:  "), Zahl(W.NormaleMalPunkt), T(In ? " = " : " ≠ "), Zahl(E.Konstante),
       T(In ? "  (wahre Aussage)  ⇒  g liegt in E." : "  (falsche Aussage)  ⇒  g ist echt parallel zu E.")});
  P.S.push_back(Einsetzen);
  if (In) return;
  TWegSchritt Hnf{"Abstand des Stützpunkts A von E", {}};
  HnfAbstand(Hnf, "A", E, W.NormaleMalPunkt, *A.Abstand, "E");
  LotAufEbene(Hnf, "a⃗", G.Stuetzpunkt, E, W.NormaleMalPunkt, *W.Ebenenlot);
  P.S.push_back(Hnf);
}

void EbeneEbene(const TPaarsicht& P, const TEbenenwerte& E1, const TEbenenwerte& E2) {
  const TAnalyse& A = P.A;
  const TWegwerte& W = P.W;
  const bool Kollinear = A.Lage == TLage::identisch || A.Lage == TLage::parallel;
  P.S.push_back(KollinearSchritt("Normalenvektoren", "n⃗₁ × n⃗₂ = ", E1.Normale, E2.Normale, W.Kreuzprodukt, Kollinear,
                                 "E₁ und E₂ schneiden sich in einer Geraden."));
  if (Kollinear) {
    const bool Identisch = A.Lage == TLage::identisch;
    P.S.push_back({"Koordinatenformen vergleichen",
                   {{T("n⃗₂ = k · n⃗₁ mit k"), Wert(W.Faktor)},
                    {T("E₂ durch k geteilt:  n⃗₁ · x⃗"), Wert(W.GeteilteKonstante), T(Identisch ? " = " : " ≠ "),
                     Zahl(E1.Konstante),
                     T(Identisch ? "  ⇒  E₁ und E₂ sind identisch." : "  ⇒  E₁ und E₂ sind echt parallel.")}}});
    if (Identisch) return;
    P.S.push_back({"Abstand",
                   {{T("d(E₁; E₂) = |d₂ / k − d₁| / |n⃗₁| = |"), Zahl(W.GeteilteKonstante), T(" − "),
                     Zahl(E1.Konstante, true), T("| / "), Zahl(E1.BetragNormale), Ergebnis(*A.Abstand, "LE")}}});
    return;
  }
  // The point of the line whose coordinate m is 0, by the log's rule.
  const int m = W.NullKoordinate, a = (m + 1) % 3, b = (m + 2) % 3;
  const TPunktwert& Punktwert = A.Schnittgerade->Stuetzpunkt;
  TWegSchritt Gerade{"Schnittgerade", {}};
  Gerade.Zeilen.push_back({T("Richtung u⃗ = n⃗₁ × n⃗₂ = "), Vektor(W.Kreuzprodukt)});
  Gerade.Zeilen.push_back({T(std::string("ein Punkt mit ") + Koordinate[m] + " = 0")});
  for (int z = 0; z < 2; ++z) {
    const TEbenenwerte& Eb = z == 0 ? E1 : E2;
    Gerade.Zeilen.push_back({T(std::string(Zeilenname[z]) + ":  "), Zahl(Komponente(Eb.Normale, a)),
                             T(" · " + std::string(Koordinate[a]) + " + "), Zahl(Komponente(Eb.Normale, b), true),
                             T(" · " + std::string(Koordinate[b]) + " = "), Zahl(Eb.Konstante)});
  }
  Gerade.Zeilen.push_back({T("⇒  " + std::string(Koordinate[a])), Wert(Komponente(Punktwert, a)),
                           T(",  " + std::string(Koordinate[b])), Wert(Komponente(Punktwert, b))});
  Gerade.Zeilen.push_back({T("s: x⃗ = "), Vektor(Punktwert), T(" + t · "), Vektor(W.Kreuzprodukt)});
  P.S.push_back(Gerade);
  P.S.push_back(
      Winkelschritt("Schnittwinkel", TWinkelVektoren{"n⃗₁", "n⃗₂", E1.Normale, E2.Normale, false}, A, *W.Winkel));
}

void Fuehren(const TPaarsicht& P) {
  const std::array<TObjektanalyse, 2>& O = P.A.Objekte;
  const auto Ebene = [](const TObjektanalyse& o) { return o.Art == oaEbeneNF || o.Art == oaEbenePF; };
  if (O[0].Art == oaPunkt && O[1].Art == oaPunkt) {
    PunktPunkt(P);
  } else if (O[0].Art == oaPunkt || O[1].Art == oaPunkt) {
    const int Pkt = O[0].Art == oaPunkt ? 0 : 1;
    if (O[1 - Pkt].Art == oaGerade) {
      PunktGerade(P, O[Pkt], O[1 - Pkt]);
    } else {
      EbeneVorbereiten(P, 1 - Pkt, "E");
      PunktEbene(P, O[Pkt], *P.W.Ebenen[1 - Pkt]);
    }
  } else if (!Ebene(O[0]) && !Ebene(O[1])) {
    GeradeGerade(P, O[0], O[1]);
  } else if (Ebene(O[0]) && Ebene(O[1])) {
    EbeneVorbereiten(P, 0, "E₁");
    EbeneVorbereiten(P, 1, "E₂");
    EbeneEbene(P, *P.W.Ebenen[0], *P.W.Ebenen[1]);
  } else {
    const int Eb = Ebene(O[0]) ? 0 : 1;
    EbeneVorbereiten(P, Eb, "E");
    GeradeEbene(P, O[1 - Eb], *P.W.Ebenen[Eb]);
  }
}

// ---- the answer -------------------------------------------------------

TWegZeile Antwortsatz(const TAnalyse& A) {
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

TWeg Bauen(const TAnalyse& A, const TLogbefund& Log) {
  TWeg W;
  if (A.Lage == TLage::entartet) {
    TWegSchritt S{"Entartetes Objekt", {}};
    for (int i : A.Entartet)
      S.Zeilen.push_back({T("Objekt " + std::to_string(i) +
                            (A.Objekte[i - 1].Art == oaGerade ? ": der Richtungsvektor ist der Nullvektor."
                                                              : ": die Normale ist der Nullvektor, es gibt keine Ebene."))});
    W.Schritte.push_back(S);
  } else if (A.Weg) {
    Fuehren(TPaarsicht{A, *A.Weg, W.Schritte});
  }
  W.Schritte.push_back(Antwort(A, Log));
  return W;
}

}  // namespace

std::vector<std::string> Ergebniszeilen(const std::vector<std::string>& Block, bool MitFall) {
  if (!MitFall || Block.size() < 2) return {};
  return {Block.begin() + 2, Block.end()};
}

TWeg WegBauen(const TAnalyse& A, const TLogbefund& Log) {
  return Bauen(A, Log);
}

}  // namespace zentavo::weg
