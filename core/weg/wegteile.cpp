#include "weg/wegteile.h"

#include <utility>

namespace zentavo::weg {

// ---- pieces of a line -------------------------------------------------

TWegTeil Teil(TTeilArt Art, std::string Text, const TZahlwert& Zahl, const TPunktwert& Punkt) {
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

TWegTeil Zahl(const TZahlwert& z, bool Klammer) {
  TWegTeil t = Teil(TTeilArt::Zahl, "", z);
  t.Klammer = Klammer;
  return t;
}

// |z|, for a sign written before it.
TWegTeil BetragVon(const TZahlwert& z) {
  TWegTeil t = Zahl(z);
  t.Betrag = true;
  return t;
}

// z as the base of a square: "(−3)²", "(3/2)²".
TWegTeil Basis(const TZahlwert& z) {
  TWegTeil t = Zahl(z, true);
  t.Potenz = true;
  return t;
}

TWegTeil Ergebnis(const TZahlwert& z, std::string Einheit, bool ImSatz) {
  TWegTeil t = Teil(TTeilArt::Ergebnis, std::move(Einheit), z);
  t.ImSatz = ImSatz;
  return t;
}

// What a formula arrives at on its way: "= exact", or "≈ decimal".
TWegTeil Wert(const TZahlwert& z, std::string Einheit) {
  TWegTeil t = Ergebnis(z, std::move(Einheit));
  t.Zwischen = true;
  return t;
}

TWegTeil Vektor(const TPunktwert& v) {
  return Teil(TTeilArt::Vektor, "", {}, v);
}

TWegTeil Punkt(std::string Name, const TPunktwert& p) {
  return Teil(TTeilArt::Punkt, std::move(Name), {}, p);
}

TWegTeil Zitat(std::string Logtext) {
  return Teil(TTeilArt::Protokoll, std::move(Logtext));
}

// Coordinate i of a point or vector, as a number: a + q·√n where the
// point has a root part.
TZahlwert Komponente(const TPunktwert& p, int i) {
  TZahlwert z;
  if (p.Exakt && p.Wurzel && sgn(p.Wurzel->Faktoren[i]) != 0)
    z.Exakt = TWurzelzahl{p.Wurzel->Faktoren[i], p.Wurzel->Radikand, (*p.Exakt)[i]};
  else if (p.Exakt)
    z.Exakt = TWurzelzahl{(*p.Exakt)[i], 1};
  z.Wert = p.Wert[i];
  return z;
}

bool IstNull(const TZahlwert& z) {
  return z.Exakt ? sgn(z.Exakt->Faktor) == 0 && sgn(z.Exakt->Summand) == 0 : z.Wert == 0;
}

bool IstEins(const TZahlwert& z) {
  if (z.Exakt) return z.Exakt->Radikand == 1 && abs(z.Exakt->Faktor) == 1 && sgn(z.Exakt->Summand) == 0;
  return z.Wert == 1 || z.Wert == -1;
}

// An exact whole number; a rounded value never counts as one.
bool Ganz(const TZahlwert& z) {
  return z.Exakt && z.Exakt->Radikand == 1 && z.Exakt->Faktor.get_den() == 1;
}

// A number a + q·√n has the sign of its double, which is correctly
// rounded.
bool Negativ(const TZahlwert& z) {
  if (z.Exakt && sgn(z.Exakt->Summand) != 0) return z.Wert < 0;
  return z.Exakt ? sgn(z.Exakt->Faktor) < 0 : z.Wert < 0;
}

bool PlusEins(const TZahlwert& z) {
  return IstEins(z) && !Negativ(z);
}

void Anhaengen(TWegZeile& Z_, const TWegZeile& Mehr) {
  Z_.insert(Z_.end(), Mehr.begin(), Mehr.end());
}

// The position vector of a point: "a⃗" of A; "OP₁⃗" of a name that is no
// single capital.
std::string Ortsvektor(const std::string& Name) {
  if (Name.size() == 1 && Name[0] >= 'A' && Name[0] <= 'Z')
    return std::string(1, static_cast<char>(Name[0] - 'A' + 'a')) + "⃗";
  return "O" + Name + "⃗";
}

TWegZeile Verbindungszeile(const std::string& A, const TPunktwert& a, const std::string& B, const TPunktwert& b,
                           const TPunktwert& AB) {
  TWegZeile Z_{T(A + B + "⃗ = " + Ortsvektor(B) + " − " + Ortsvektor(A) + " = (")};
  for (int i = 0; i < 3; ++i)
    Anhaengen(Z_, {T(i > 0 ? " | " : ""), Zahl(Komponente(b, i)), T(" − "), Zahl(Komponente(a, i), true)});
  Anhaengen(Z_, {T(") = "), Vektor(AB)});
  return Z_;
}

// ---- sums as a textbook writes them ------------------------------------

// The terms with their signs folded, zeros left out and a factor 1 not
// written: "2r − 5", "1 + r", "−s"; "0" where nothing is left. Returns the
// number of terms written.
int Summe(TWegZeile& Z_, std::initializer_list<TGlied> Glieder) {
  int n = 0;
  for (const TGlied& g : Glieder) {
    if (IstNull(g.k)) continue;
    if (n > 0) Z_.push_back(T(Negativ(g.k) ? " − " : " + "));
    if (n == 0 && Negativ(g.k)) Z_.push_back(T("−"));
    if (!(IstEins(g.k) && !g.x.empty())) Z_.push_back(BetragVon(g.k));
    // "3r", but "1/2 · r" and "1.41 · r": a fraction, root or decimal
    // right before a letter would read as part of it.
    if (!g.x.empty() && !IstEins(g.k) && !Ganz(g.k)) Z_.push_back(T(" · "));
    if (!g.x.empty()) Z_.push_back(T(g.x));
    ++n;
  }
  if (n == 0) Z_.push_back(T("0"));
  return n;
}

// A sum as a factor: in brackets where it has more than one term or a sign.
TWegZeile Faktorsumme(std::initializer_list<TGlied> Glieder) {
  TWegZeile Innen;
  const int n = Summe(Innen, Glieder);
  if (n < 2 && !(Innen.size() > 0 && Innen.front().Art == TTeilArt::Text && Innen.front().Text == "−")) return Innen;
  TWegZeile Z_{T("(")};
  Anhaengen(Z_, Innen);
  Z_.push_back(T(")"));
  return Z_;
}

// A sum of roots after its formula: one root as a result, several in
// brackets with their signs ("= (4 + √5 + √29) LE ≈ 11,62 LE", "= (√14 − 3) LE
// ≈ 0,74 LE"), or rounded.
void WurzelsummeAnhaengen(TWegZeile& Z_, const TWurzelsumme& U) {
  const TZahlwert Rund{std::nullopt, U.Wert};
  if (U.Exakt && U.Exakt->size() == 1) {
    Z_.push_back(Ergebnis({U.Exakt->front(), U.Wert}, "LE"));
    return;
  }
  if (U.Exakt && U.Exakt->empty()) {
    Z_.push_back(Ergebnis({TWurzelzahl{0, 1}, 0}, "LE"));
    return;
  }
  if (U.Exakt) {
    for (std::size_t k = 0; k < U.Exakt->size(); ++k) {
      const TZahlwert z{(*U.Exakt)[k], Gerundet((*U.Exakt)[k])};
      Anhaengen(Z_, {T(k == 0 ? (Negativ(z) ? " = (−" : " = (") : Negativ(z) ? " − " : " + "), BetragVon(z)});
    }
    Z_.push_back(T(") LE"));
  }
  Z_.push_back(Ergebnis(Rund, "LE"));
}

// "a₁ · b₁ + a₂ · b₂ + a₃ · b₃" with the numbers put in.
void SkalarEinsetzen(TWegZeile& Z_, const TPunktwert& a, const TPunktwert& b) {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Z_.push_back(T(" + "));
    Z_.push_back(Zahl(Komponente(a, i), true));
    Z_.push_back(T(" · "));
    Z_.push_back(Zahl(Komponente(b, i), true));
  }
}

// u × v by its components with the numbers: (u₂v₃ − u₃v₂ | u₃v₁ − u₁v₃ | u₁v₂ − u₂v₁).
void KreuzEinsetzen(TWegZeile& Z_, const TPunktwert& u, const TPunktwert& v) {
  Z_.push_back(T("("));
  for (int i = 0; i < 3; ++i) {
    const int a = (i + 1) % 3, b = (i + 2) % 3;
    if (i > 0) Z_.push_back(T(" | "));
    Anhaengen(Z_, {Zahl(Komponente(u, a)), T(" · "), Zahl(Komponente(v, b), true), T(" − "),
                   Zahl(Komponente(u, b), true), T(" · "), Zahl(Komponente(v, a), true)});
  }
  Z_.push_back(T(")"));
}

// "√(a² + b² + c²)"
void BetragEinsetzen(TWegZeile& Z_, const TPunktwert& v) {
  Z_.push_back(T("√("));
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Z_.push_back(T(" + "));
    Z_.push_back(Basis(Komponente(v, i)));
    Z_.push_back(T("²"));
  }
  Z_.push_back(T(")"));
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
  if (Erster) Z_.push_back(T("0"));
}

// "2x₁ − x₂ + 2x₃ = 5"
void KoordinatenformEinsetzen(TWegZeile& Z_, const TLinearform& Form, const TZahlwert& D) {
  LinearformEinsetzen(Z_, Form);
  Z_.push_back(T(" = "));
  Z_.push_back(Zahl(D));
}

bool GleicherVektor(const TPunktwert& a, const TPunktwert& b) {
  return a.Exakt && b.Exakt ? *a.Exakt == *b.Exakt : a.Wert == b.Wert;
}

// A true or false statement as a textbook marks it.
TWegTeil Aussage(bool Wahr) {
  return T(Wahr ? " ✓" : " (falsche Aussage)");
}

// Whether c + f·x is x alone, so that "c + f·x = d" needs no more solving.
bool Allein(const TZahlwert& c, const TZahlwert& f) {
  return IstNull(c) && PlusEins(f);
}

// |n|, the Hesse normal form and the distance of a point with n·q from
// n·x = d.
void HnfAbstand(TWegSchritt& S, const std::string& Punktname, const TEbenenwerte& E, const TZahlwert& nq,
                const TZahlwert& d, const std::string& Ebenenname) {
  TWegZeile Betrag{T("|n⃗| = ")};
  BetragEinsetzen(Betrag, E.Normale);
  Betrag.push_back(Ergebnis(E.BetragNormale));
  S.Zeilen.push_back(Betrag);
  TWegZeile Hnf{T("HNF:  " + Ebenenname + ": (")};
  LinearformEinsetzen(Hnf, E.Form);
  Anhaengen(Hnf, {T(" − "), Zahl(E.Konstante, true), T(") / "), Zahl(E.BetragNormale), T(" = 0")});
  S.Zeilen.push_back(Hnf);
  S.Zeilen.push_back({T("d(" + Punktname + "; " + Ebenenname + ") = |"), Zahl(nq), T(" − "), Zahl(E.Konstante, true),
                      T("| / "), Zahl(E.BetragNormale), Ergebnis(d, "LE")});
}

// The foot of a point Q on n·x = d along the perpendicular line Q + x·n.
void LotAufEbene(TWegSchritt& S, const TPunktwert& Q, const TEbenenwerte& E, const TZahlwert& nq, const TEbenenlot& L,
                 const std::string& x, const std::string& Ebenenname, const std::string& Fussname) {
  S.Zeilen.push_back({T("Lotgerade  l: x⃗ = "), Vektor(Q), T(" + " + x + " · "), Vektor(E.Normale)});
  TWegZeile Einsetzen{T("l in " + Ebenenname + ":  ")};
  FormEinsetzen(Einsetzen, E.Normale, [&](int i) {
    return Faktorsumme({{Komponente(Q, i), ""}, {Komponente(E.Normale, i), x}});
  });
  Anhaengen(Einsetzen, {T(" = "), Zahl(E.Konstante)});
  S.Zeilen.push_back(Einsetzen);
  if (!Allein(nq, E.NormaleQuadrat)) {
    TWegZeile Geloest{T("⇔  ")};
    Summe(Geloest, {{nq, ""}, {E.NormaleQuadrat, x}});
    Anhaengen(Geloest, {T(" = "), Zahl(E.Konstante), T("  ⇒  " + x), Wert(L.Parameter)});
    S.Zeilen.push_back(Geloest);
  }
  S.Zeilen.push_back({T(x), Wert(L.Parameter), T(" in l  ⇒  "), Punkt(Fussname, L.Fuss)});
}

// The point of a line at the parameter found (S of two lines, D of a line
// and a plane).
TWegSchritt PunktDerGeraden(const std::string& Ueberschrift, const TPunktwert& Stuetzpunkt, const TPunktwert& Richtung,
                            const std::string& x, const TZahlwert& t, const std::string& Name,
                            const TPunktwert& Wertpunkt) {
  return {Ueberschrift,
          {{T(x), Wert(t), T(" in g:  O" + Name + "⃗ = "), Vektor(Stuetzpunkt), T(" + "), Zahl(t, true), T(" · "),
            Vektor(Richtung), T(" = "), Vektor(Wertpunkt), T("  ⇒  "), Punkt(Name, Wertpunkt)}}};
}

TWegSchritt Punktprobe(const std::string& p, const TPunktwert& P, const std::string& e, const TEbenenwerte& E,
                       const TZahlwert& np, bool In) {
  TWegZeile Einsetzen{T(p + " in " + e + " einsetzen:  ")};
  FormEinsetzen(Einsetzen, E.Normale, [&](int i) { return TWegZeile{Zahl(Komponente(P, i), true)}; });
  Anhaengen(Einsetzen, {T(" = "), Zahl(E.Konstante), T("  ⇔  "), Zahl(np), T(" = "), Zahl(E.Konstante), Aussage(In),
                        T(In ? "  ⇒  " + p + " liegt in " + e + "." : "  ⇒  " + p + " liegt nicht in " + e + ".")});
  return {"Punktprobe", {Einsetzen}};
}

TWegSchritt Geradeneinsetzen(const TPunktwert& A, const TPunktwert& U, const std::string& t, const std::string& e,
                             const TEbenenwerte& E, const TWegwerte& W, TLage Lage) {
  TWegZeile Einsetzen;
  FormEinsetzen(Einsetzen, E.Normale, [&](int i) {
    return Faktorsumme({{Komponente(A, i), ""}, {Komponente(U, i), t}});
  });
  Anhaengen(Einsetzen, {T(" = "), Zahl(E.Konstante)});
  TWegZeile Vereinfacht{T("⇔  ")};
  Summe(Vereinfacht, {{W.NormaleMalPunkt, ""}, {W.NormaleMalRichtung, t}});
  Anhaengen(Vereinfacht, {T(" = "), Zahl(E.Konstante)});
  TWegSchritt Schritt{"Allgemeinen Geradenpunkt in " + e + " einsetzen", {Einsetzen, Vereinfacht}};
  if (Lage == TLage::schneidend) {
    // "t = 5" needs no more solving.
    if (Allein(W.NormaleMalPunkt, W.NormaleMalRichtung))
      Schritt.Zeilen.pop_back();
    else
      Anhaengen(Schritt.Zeilen.back(), {T("  ⇒  " + t), Wert(W.t)});
    return Schritt;
  }
  const bool In = Lage == TLage::in;
  Anhaengen(Schritt.Zeilen.back(),
            {Aussage(In), T(In ? "  ⇒  g liegt in " + e + "." : "  ⇒  g ist echt parallel zu " + e + ".")});
  return Schritt;
}

}  // namespace zentavo::weg
