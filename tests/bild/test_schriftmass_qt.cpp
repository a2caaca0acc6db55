// The table of Liberation Sans against Qt's measure of the same font, as
// the drawing measures its texts (QFontMetricsF): every character of the
// table alone, and every run of text the pictures of many pairs hold. Qt
// takes each advance and each kerning from FreeType, rounded down to a
// 64th of a pixel, and ascent and descent rounded to the nearest 64th; the
// table scales the font units exactly. So they may differ by a 64th per character and
// per pair of neighbours, no more.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <string>

#include "bild/plan.h"
#include "bild/schriftdaten.h"
#include "bild/schriftmass.h"
#include "bild/szene.h"
#include "freieansicht.h"

using namespace zentavo::bild;

namespace {

QFont Schrift(int Pixel, bool Fett) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(Pixel);
  f.setBold(Fett);
  return f;
}

void WieQt(const std::string& Text, int Pixel, bool Fett) {
  const QString q = QString::fromStdString(Text);
  const QFontMetricsF Qt(Schrift(Pixel, Fett));
  const TTextmass m = Schriftmass(Text, Pixel, Fett);
  const double Toleranz = (2.0 * q.toUcs4().size() + 1) / 64;
  EXPECT_NEAR(m.Breite, Qt.horizontalAdvance(q), Toleranz) << Text << " " << Pixel << (Fett ? " fett" : "");
  EXPECT_NEAR(m.Oben, Qt.ascent(), 1.0 / 64) << Pixel;
  EXPECT_NEAR(m.Unten, Qt.descent(), 1.0 / 64) << Pixel;
}

}  // namespace

TEST(SchriftmassWieQt, DieSchriftIstDa) {
  // Without Liberation Sans, Qt would measure another font.
  for (bool Fett : {false, true}) {
    const QFontInfo Info(Schrift(12, Fett));
    EXPECT_EQ(Info.family().toStdString(), "Liberation Sans");
    EXPECT_EQ(Info.bold(), Fett);
  }
}

TEST(SchriftmassWieQt, JedesZeichenDerTabelle) {
  for (std::size_t i = 0; i < Schriftzeichenzahl; ++i) {
    const char32_t c = Schriftzeichen[i].Zeichen;
    const std::string Text = QString::fromUcs4(&c, 1).toStdString();
    for (int Pixel : {11, 12, 15})
      for (bool Fett : {false, true}) WieQt(Text, Pixel, Fett);
  }
}

TEST(SchriftmassWieQt, DieTexteDerBilder) {
  // Names with indices and primes, numbers of every kind, the hints at the
  // foot, a sphere's and a figure's names.
  const char* const Paare[][2] = {
      {"(3,2,4)", "(1,1,2)x-4"},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"},
      {"(1,1,1)x-3", "(2,2,2)x-12"},
      {"(1,2,-1)x-4", "(2,-1,1)x-3"},
      {"(-7,-3,-9)", "(1,1,1)x-30"},
      {"(0.001,0.002,0.003)", "(0.003,0,0.001)"},
      {"(1,2,3)+r(2,1,1)", "(0,0,0)"},
      {"(1,1,1)", "(3,2,2)"},
      {"(0,1,-1)x-0", "(1,2,3)"},
      {"Kugel um M(1|-2|3) mit r = 3", "(0,0,0)+r(1,-1,2)"},
      {"Dreieck ABC: A(1|0|0), B(0|2|0), C(0|0|3)", "(1,1,1)"},
  };
  std::size_t Teile = 0;
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : {TAnsicht{}, Frei(62, -35)}) {
      const TPlan P = PlanBauen(SzeneBauen(Analysieren(Paar[0], Paar[1])), A, 800, 600, Schriftmass);
      for (const TBeschriftung& T : P.Texte)
        for (const TTextteil& t : T.Teile) {
          WieQt(t.Text, t.Pixel, t.Fett);
          ++Teile;
        }
    }
  EXPECT_GT(Teile, 0u);
}

// QFontMetricsF needs the application's fonts; off the screen unless
// another platform is asked for, also when ctest lists the tests.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication App(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
