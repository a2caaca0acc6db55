// Texts measured with the table of Liberation Sans, without Qt. The widths
// were worked from the font files with python3-fonttools, apart from the
// table: the advances of the characters' glyphs (hmtx) and the kerning
// pairs of the GPOS kern feature, summed and scaled by the pixel size over
// the em of 2048 units. Then the pictures of a few pairs laid out with that
// measure: their labels stay apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bild/beschriftung.h"
#include "bild/plan.h"
#include "bild/schriftmass.h"
#include "bild/szene.h"
#include "einfachschrift.h"
#include "freieansicht.h"

using namespace zentavo::bild;

TEST(Schriftmass, BreitenAusDerSchrift) {
  const struct {
    const char* Text;
    int Pixel;
    bool Fett;
    double Breite;
  } Faelle[] = {
      {"P", 15, true, 1366 * 15 / 2048.0},
      // W A V E: 1933 + 1366 + 1366 + 1366, kerned WA −76 and AV −152.
      {"WAVE", 12, false, 5803 * 12 / 2048.0},
      // Bold A is wider (1479), its pair AV −152 as well.
      {"AV", 15, true, 2693 * 15 / 2048.0},
      // Te kerned by −227: 1251 + 1139 + 1139 − 227; bold Ty by −152.
      {"Tee", 12, false, 3302 * 12 / 2048.0},
      {"Ty", 11, true, 2238 * 11 / 2048.0},
      // ä (U+00E4) in UTF-8 as two bytes, one character of 1139.
      {"Schr\u00e4gbild", 12, false, 9677 * 12 / 2048.0},
      // The prime U+2032 (bold 491) and the minus sign U+2212 (1196).
      {"P\u2032", 15, true, 1857 * 15 / 2048.0},
      {"\u22121,5", 12, false, 4043 * 12 / 2048.0},
      // The font has no subscript one: the empty box of 748 stands in.
      {"x\u2081", 12, false, 1772 * 12 / 2048.0},
      {"", 12, false, 0},
  };
  for (const auto& F : Faelle)
    EXPECT_DOUBLE_EQ(Schriftmass(F.Text, F.Pixel, F.Fett).Breite, F.Breite) << F.Text << " " << F.Pixel;
}

TEST(Schriftmass, HoeheUeberUndUnterDerGrundlinie) {
  // hhea: ascender 1854, descender −434 of 2048, both faces.
  for (int Pixel : {11, 12, 15})
    for (bool Fett : {false, true}) {
      const TTextmass m = Schriftmass("Ag", Pixel, Fett);
      EXPECT_DOUBLE_EQ(m.Oben, 1854 * Pixel / 2048.0) << Pixel << Fett;
      EXPECT_DOUBLE_EQ(m.Unten, 434 * Pixel / 2048.0) << Pixel << Fett;
    }
}

TEST(Schriftmass, BeschriftungenBleibenGetrennt) {
  // A point and a plane, two skew lines, a sphere with a line through it:
  // at the window's size and a small one, in both views, no text covers
  // another or a cross, and every point and axis has its name.
  const struct {
    const char *o1, *o2;
    bool Kugel;
  } Paare[] = {
      {"(3,2,4)", "(1,1,2)x-4", false},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", false},
      {"Kugel um M(1|-2|3) mit r = 3", "(0,0,0)+r(1,-1,2)", true},
  };
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : {TAnsicht{}, Frei(62, -35)})
      for (const auto& [Breite, Hoehe] : {std::pair{800.0, 600.0}, std::pair{480.0, 360.0}}) {
        const TSzene S = SzeneBauen(Analysieren(Paar.o1, Paar.o2));
        ASSERT_EQ(S.Kugeln.empty(), !Paar.Kugel) << Paar.o1;
        const TPlan P = PlanBauen(S, A, Breite, Hoehe, Schriftmass);
        const std::string Wo = std::string(Paar.o1) + " / " + Paar.o2 + (A.Schraeg ? " schräg " : " frei ") +
                               std::to_string(static_cast<int>(Breite));
        for (std::size_t i = 0; i < P.Texte.size(); ++i) {
          for (std::size_t k = i + 1; k < P.Texte.size(); ++k)
            EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, P.Texte[k].Kasten))
                << Wo << ": " << Inhalt(P.Texte[i]) << " / " << Inhalt(P.Texte[k]);
          for (const TKreuz& X : P.Kreuze)
            EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, Kreuzkasten(X))) << Wo << ": " << Inhalt(P.Texte[i]);
        }
        std::vector<std::string> Namen;
        for (const TSzenenpunkt& p : S.Punkte) Namen.push_back(p.Name);
        for (const TAchse& x : S.Achsen) Namen.push_back(x.Name);
        ASSERT_GT(S.Punkte.size(), 0u) << Wo;
        for (std::string n : Namen) {
          std::string::size_type i;
          while ((i = n.find('\'')) != std::string::npos) n.replace(i, 1, "\u2032");
          bool Da = false;
          for (const TBeschriftung& T : P.Texte) Da = Da || Inhalt(T) == n;
          EXPECT_TRUE(Da) << Wo << ": " << n;
        }
      }
}
