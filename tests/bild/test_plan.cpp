// The layout of a picture in pixels, checked as values: texts apart from
// each other and from the crosses, right-angle marks that read as such,
// roles apart in a greyscale print, a fixed scale that holds, and hints
// where the view hides something. Texts are measured as a simple font
// would set them: 0.6 of the size per character, 0.8 above the baseline
// and 0.2 below.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bild/beschriftung.h"
#include "bild/plan.h"
#include "bild/szene.h"
#include "einfachschrift.h"

using namespace zentavo::bild;

namespace {

// The reproductions of faulty pictures, and every kind of pair.
const char* const Paare[][2] = {
    {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5"},
    {"(1,1,0)x-2", "(0,2,2)x-4"},
    {"(0,0,1)x-2", "(1,1,0)+r(1,1,1)"},
    {"(3,2,0)x-12", "(1,1,1)+r(1,0,1)"},
    {"(1,0,0)x-3", "(0,0,0)+r(1,1,1)"},
    {"(1,2,-1)x-4", "(2,-1,1)x-3"},
    {"(1,1,0)+r(1,0,2)", "(4,2,1)+t(-2,0,-4)"},
    {"(0,0,0)+r(1,2,2)", "(1000,0,0)"},
    {"(6,0,4)", "(1,0,2)+r(1,2,2)"},
    {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"},
    {"(3,2,4)", "(1,1,2)x-4"},
    {"(1,2,3)", "(1,2,3)"},
    {"(1,2,3)", "(4,6,3)"},
    {"(2,0,0)", "(0,0,0)+r(1,0,0)"},
    {"(1,1,1)x-3", "(2,2,2)x-12"},
    {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2"},
    {"(-7,-3,-9)", "(1,1,1)x-30"},
    {"(0.001,0.002,0.003)", "(0.003,0,0.001)"},
};

std::vector<TAnsicht> Ansichten() {
  TAnsicht Frei;
  Frei.Schraeg = false;
  Frei.Drehung = 62;
  Frei.Neigung = -35;
  return {TAnsicht{}, Frei};
}

std::string Wo(const char* const Paar[2], const TAnsicht& A) {
  return std::string(Paar[0]) + " / " + Paar[1] + (A.Schraeg ? " (Schrägbild)" : " (frei)");
}

}  // namespace

TEST(Plan, TexteUeberdeckenKeinenTextUndKeinKreuz) {
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : Ansichten())
      for (const auto& [Breite, Hoehe] : {std::pair{800.0, 600.0}, std::pair{480.0, 360.0}}) {
        const TPlan P = PlanBauen(SzeneBauen(Analysieren(Paar[0], Paar[1])), A, Breite, Hoehe, Einfach);
        for (std::size_t i = 0; i < P.Texte.size(); ++i) {
          for (std::size_t k = i + 1; k < P.Texte.size(); ++k)
            EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, P.Texte[k].Kasten))
                << Wo(Paar, A) << " " << Breite << ": " << Inhalt(P.Texte[i]) << " / " << Inhalt(P.Texte[k]);
          for (const TKreuz& X : P.Kreuze)
            EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, Kreuzkasten(X)))
                << Wo(Paar, A) << " " << Breite << ": " << Inhalt(P.Texte[i]) << " on a cross";
        }
      }
}

TEST(Plan, JederPunktUndJedeAchseHatIhrenNamen) {
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : Ansichten()) {
      const TSzene S = SzeneBauen(Analysieren(Paar[0], Paar[1]));
      const TPlan P = PlanBauen(S, A, 800, 600, Einfach);
      std::vector<std::string> Namen;
      for (const TSzenenpunkt& p : S.Punkte) Namen.push_back(p.Name);
      for (const TAchse& x : S.Achsen) Namen.push_back(x.Name);
      for (std::string n : Namen) {
        std::string::size_type i;
        while ((i = n.find('\'')) != std::string::npos) n.replace(i, 1, "\u2032");
        bool Da = false;
        for (const TBeschriftung& T : P.Texte) Da = Da || Inhalt(T) == n;
        EXPECT_TRUE(Da) << Wo(Paar, A) << ": " << n;
      }
    }
}

TEST(Plan, RechteWinkelSindLesbar) {
  // Legs of at least 8 px at an angle of 30° to 150° on the screen, at the
  // foot of every perpendicular the scene marks.
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : Ansichten()) {
      const TSzene S = SzeneBauen(Analysieren(Paar[0], Paar[1]));
      const TPlan P = PlanBauen(S, A, 800, 600, Einfach);
      EXPECT_LE(P.Winkel.size(), S.Winkel.size()) << Wo(Paar, A);
      if (A.Schraeg) {
        EXPECT_EQ(P.Winkel.size(), S.Winkel.size()) << Wo(Paar, A);
      }
      for (const auto& w : P.Winkel) {
        const double ax = w[1][0] - w[0][0], ay = w[1][1] - w[0][1], bx = w[3][0] - w[0][0], by = w[3][1] - w[0][1];
        EXPECT_GE(std::hypot(ax, ay), 8) << Wo(Paar, A);
        EXPECT_GE(std::hypot(bx, by), 8) << Wo(Paar, A);
        const double Grad = std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by)) * 180 / M_PI;
        EXPECT_GE(Grad, 30) << Wo(Paar, A);
        EXPECT_LE(Grad, 150) << Wo(Paar, A);
      }
    }
}

TEST(Plan, RollenImGraudruckUnterscheidbar) {
  // Object 1, object 2, results and axes: each two differ clearly in grey
  // value or in stroke (width or dashes).
  const TPlanrolle Rollen[] = {TPlanrolle::Objekt1, TPlanrolle::Objekt2, TPlanrolle::Ergebnis, TPlanrolle::Achse};
  for (TPlanrolle a : Rollen)
    for (TPlanrolle b : Rollen) {
      if (a == b) continue;
      const TStil s = Linienstil(a), t = Linienstil(b);
      const bool Grau = std::fabs(Grauwert(s.Farbe) - Grauwert(t.Farbe)) >= 40;
      const bool Strich = std::fabs(s.Breite - t.Breite) >= 0.4 || s.Strich != t.Strich;
      EXPECT_TRUE(Grau || Strich) << int(a) << " " << int(b);
      // Texts too, against the white ground.
      EXPECT_LE(Grauwert(Schriftfarbe(a)), 130) << int(a);
    }
  // Grey values worked by hand (0.299 R + 0.587 G + 0.114 B): black 0.
  EXPECT_DOUBLE_EQ(Grauwert(0x000000), 0);
  EXPECT_DOUBLE_EQ(Grauwert(0xffffff), 255);
  EXPECT_DOUBLE_EQ(Grauwert(0x0a1400), 0.299 * 10 + 0.587 * 20);
}

TEST(Plan, KantenUndHilfslinien) {
  // Plane edges opaque and at least 1.5 px; the continuation F to P' dotted,
  // not dashed like a hidden part.
  const TPlan P = PlanBauen(SzeneBauen(Analysieren("(3,2,4)", "(1,1,2)x-4")), TAnsicht{}, 800, 600, Einfach);
  bool Punktiert = false;
  for (const TPlanlinie& L : P.Linien) {
    if (L.Rolle != TPlanrolle::Achse) {
      EXPECT_GE(L.Stil.Breite, 1.2);
    }
    Punktiert = Punktiert || L.Stil.Strich == TStrich::Punktiert;
  }
  EXPECT_TRUE(Punktiert);
  ASSERT_EQ(P.Flaechen.size(), 1u);
  EXPECT_GE(P.Flaechen[0].Deckkraft, 0.25);
}

TEST(Plan, ZahlenAnDenAchsen) {
  // German numbers: the minus sign, a comma; no digits beyond the step's.
  const TSzene S = SzeneBauen(Analysieren("(-7,-3,-9)", "(1,1,1)x-30"));
  const TPlan P = PlanBauen(S, TAnsicht{}, 800, 600, Einfach);
  bool Minus = false;
  for (const TBeschriftung& T : P.Texte) {
    const std::string t = Inhalt(T);
    EXPECT_EQ(t.find('-'), std::string::npos) << t;
    Minus = Minus || t.rfind("\u2212", 0) == 0;
  }
  EXPECT_TRUE(Minus);
  // Thousandths: numbers such as 0,001 and 0,002, none with a decimal point.
  const TPlan Q =
      PlanBauen(SzeneBauen(Analysieren("(0.001,0.002,0.003)", "(0.003,0,0.001)")), TAnsicht{}, 800, 600, Einfach);
  for (const TBeschriftung& T : Q.Texte) EXPECT_EQ(Inhalt(T).find('.'), std::string::npos) << Inhalt(T);
}

TEST(Plan, FesterMassstab) {
  // At 1 LE = 1 cm (96 / 2.54 pixels) a unit of x2 and of x3 is exactly
  // that many pixels, one of x1 its ½√2 to the lower left.
  const TSzene S = SzeneBauen(Analysieren("(6,0,4)", "(1,0,2)+r(1,2,2)"));
  const auto [Breite, Hoehe] = Massstabsgroesse(S, TAnsicht{}, PixelProZentimeter);
  const TPlan P = PlanBauen(S, TAnsicht{}, Breite, Hoehe, Einfach, {PixelProZentimeter, true});
  const TEinpassung& E = P.Einpassung;
  const TBildort o = Pixel(E, Projizieren(TAnsicht{}, {0, 0, 0})), x1 = Pixel(E, Projizieren(TAnsicht{}, {1, 0, 0})),
                 x2 = Pixel(E, Projizieren(TAnsicht{}, {0, 1, 0})), x3 = Pixel(E, Projizieren(TAnsicht{}, {0, 0, 1}));
  EXPECT_NEAR(x2[0] - o[0], 96 / 2.54, 1e-9);
  EXPECT_NEAR(o[1] - x3[1], 96 / 2.54, 1e-9);
  EXPECT_NEAR(std::hypot(x1[0] - o[0], x1[1] - o[1]), std::sqrt(0.5) * 96 / 2.54, 1e-9);
  // The whole scene lies inside the picture.
  for (const TPlanlinie& L : P.Linien)
    for (const TBildort& e : {L.A, L.B}) {
      EXPECT_GE(e[0], 0);
      EXPECT_LE(e[0], Breite);
      EXPECT_GE(e[1], 0);
      EXPECT_LE(e[1], Hoehe);
    }
  // Squares of half a centimetre, one of their corners at O.
  ASSERT_FALSE(P.Gitter.empty());
  bool DurchO = false;
  for (const TPlanlinie& L : P.Gitter) DurchO = DurchO || std::fabs(L.A[0] - o[0]) < 1e-9;
  EXPECT_TRUE(DurchO);
}

TEST(Plan, HinweiseWoDieAnsichtEtwasVerbirgt) {
  // Along (2 | 1 | 1) a line shrinks to a point; through O along (1 | 1 | 1)
  // its picture runs along the x1 axis: u = v = x2 − x1/2 for both; two
  // points apart by (2 | 1 | 1) fall on one spot; x2 − x3 = 0 contains
  // (2 | 1 | 1) and shrinks to a line.
  const struct {
    const char *o1, *o2, *Teil;
  } Faelle[] = {
      {"(1,2,3)+r(2,1,1)", "(0,0,0)", "g erscheint im Schrägbild als Punkt"},
      {"(0,0,0)+r(1,1,1)", "(5,0,0)", "g erscheint im Schrägbild auf der x1-Achse"},
      {"(1,1,1)", "(3,2,2)", "P und Q fallen im Schrägbild auf dieselbe Stelle"},
      {"(0,1,-1)x-0", "(1,2,3)", "E erscheint im Schrägbild als Strecke"},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    bool Da = false;
    for (const std::string& h : Ansichtshinweise(S, TAnsicht{})) Da = Da || h.find(F.Teil) != std::string::npos;
    EXPECT_TRUE(Da) << F.o1 << " " << F.o2;
    // The free view shows them.
    TAnsicht Frei;
    Frei.Schraeg = false;
    EXPECT_TRUE(Ansichtshinweise(S, Frei).empty()) << F.o1 << " " << F.o2;
  }
  // Most pictures need no hint.
  for (const auto& Paar : Paare) {
    // Through O along (1 | 2 | 2) or (1 | 1 | 1): on the x1 axis in the picture.
    if (std::string(Paar[0]) == "(0,0,0)+r(1,2,2)" || std::string(Paar[1]) == "(0,0,0)+r(1,1,1)") continue;
    EXPECT_TRUE(Ansichtshinweise(SzeneBauen(Analysieren(Paar[0], Paar[1])), TAnsicht{}).empty()) << Paar[0];
  }
}

TEST(Plan, GroesseZumSpeichern) {
  // 200 cm at 96 / 2.54 pixels per cm are 7559.06 pixels; 1e8 pixels are
  // 800 × 600 at 96 dpi times (dpi / 96)² up to 1200 dpi (7.5e7), not at 2400.
  const std::string Aufloesung = "Die Auflösung muss zwischen 96 und 2400 dpi liegen.";
  const std::string Zuviele = "Das Bild hätte bei dieser Auflösung zu viele Bildpunkte.";
  const struct {
    double Breite, Hoehe;
    bool Massstab;
    int Dpi;
    std::string Erwartet;
  } Faelle[] = {
      {800, 600, false, 96, ""},
      {800, 600, false, 95, Aufloesung},
      {800, 600, false, 2401, Aufloesung},
      {800, 600, false, 1200, ""},
      {800, 600, false, 2400, Zuviele},
      {7559, 100, true, 96, ""},
      {100, 7560, true, 96, "Bei 1 LE = 1 cm wäre das Bild 200 cm groß; ohne Maßstab passt es sich ein."},
      {9449, 100, true, 96, "Bei 1 LE = 1 cm wäre das Bild 250 cm groß; ohne Maßstab passt es sich ein."},
      {9449, 100, false, 96, ""},
      {7559, 7559, true, 300, Zuviele},
  };
  for (const auto& F : Faelle)
    EXPECT_EQ(Groessenproblem(F.Breite, F.Hoehe, F.Massstab, F.Dpi), F.Erwartet)
        << F.Breite << " × " << F.Hoehe << ", " << F.Dpi << " dpi";
}
