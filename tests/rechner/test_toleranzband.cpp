// Pairs in the tolerance band of the log (near-parallel lines and planes,
// points 1e-6 beside a line or a plane) through the log, the exact
// analysis and the path: all three name the same points; the log states
// its verdict with its tolerance, the analysis and the path the exact one,
// and the path says so where the two differ. Every value is worked by hand
// in the comment beside its case.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "castexte.h"
#include "command/berechnen.h"
#include "testfenster.h"
#include "weg/darstellung.h"
#include "weg/weg.h"

using namespace zentavo::analyse;
using namespace zentavo::command;
using namespace zentavo::weg;

namespace {

// The exact point the analysis names first: the point of intersection, the
// support point of the line of intersection, or the first foot.
std::string ErsterPunkt(const TAnalyse& A) {
  if (A.Schnittpunkt) return Cas(A.Schnittpunkt);
  if (A.Schnittgerade) return Cas(A.Schnittgerade->Stuetzpunkt);
  if (!A.Lotfusspunkte.empty()) return Cas(A.Lotfusspunkte[0]);
  return "null";
}

bool Enthaelt(const std::vector<std::string>& Zeilen, const std::string& Teil) {
  for (const std::string& Zeile : Zeilen)
    if (Zeile.find(Teil) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(Toleranzband, LogAnalyseUndWegNennenDieselbenPunkte) {
  const struct {
    const char *o1, *o2;
    std::optional<TLage> LogUrteil;
    const char* LogZeile;  // the start of the log's line with the point; "" where it has none
    TLage Lage;
    const char* Punkt;     // the exact point, as a CAS reads it
    const char* WegPunkt;  // the same point in the path's log spelling
  } Faelle[] = {
      // x1 = 1 and 1e-6 x2 + x3 = 2: N1 x N2 = (0 | -1 | 1e-6); the
      // determinants of the pairs (1,2), (2,3), (3,1) are 1e-6, 0, -1, so
      // x2 = 0 and the point is (1 | 0 | 2) for all three.
      {"(1,0,0)x-1", "(0,0.000001,1)x-2", TLage::schneidend, "Schnittgeradengleichung: x= (1, 0, 2) + r (",
       TLage::schneidend, "(1|0|2)", "(1 | 0 | 2)"},
      // 1000 x1 = ... : x1 = 1000 and x2 = 2000; every determinant is below
      // the tolerance, the largest (1e-6, pair (1,2)) gives x3 = 0.
      {"(0.001,0,0)x-1", "(0,0.001,0)x-2", TLage::schneidend, "Schnittgeradengleichung: x= (1000, 2000, 0) + r (",
       TLage::schneidend, "(1000|2000|0)", "(1000 | 2000 | 0)"},
      // The normals differ by 1e-6 in x3: the log counts the planes
      // identical; exactly they meet in x1 = 1, x3 = 0 (pair (3,1) with the
      // only determinant that is not 0, -1e-6, so x2 = 0).
      {"(1,0,0)x-1", "(1,0,0.000001)x-1", TLage::identisch, "", TLage::schneidend, "(1|0|0)", "(1 | 0 | 0)"},
      // u x v = (0 | 0 | 1e-6), (B - A) . (u x v) = 0: the lines meet where
      // 1 + 1e-6 s = 0, s = -1000000, in (-1000000 | 0 | 0); the log counts
      // them parallel.
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.000001,0)", TLage::parallel, "", TLage::schneidend, "(-1000000|0|0)",
       "S(-1000000 | 0 | 0)"},
      // n . u = 1e-6: the line pierces x3 = 0 where 1 + 1e-6 r = 0, in
      // (-1000000 | 0 | 0); the log counts it parallel.
      {"(0,0,1)+r(1,0,0.000001)", "(0,0,1)x-0", TLage::parallel, "", TLage::schneidend, "(-1000000|0|0)",
       "D(-1000000 | 0 | 0)"},
      // P is 1e-6/√3 from x1 + x2 + x3 = 3; its foot is P - (1e-6/3)(1|1|1)
      // = (2999999/3000000 | 2999999/3000000 | 1500001/1500000).
      {"(1,1,1.000001)", "(1,1,1)x-3", TLage::in, "", TLage::ausserhalb,
       "(2999999/3000000|2999999/3000000|1500001/1500000)", "F(2999999/3000000 | 2999999/3000000 | 1500001/1500000)"},
      // P is 1e-6 from the x1 axis; its foot is the origin.
      {"(0,0.000001,0)", "(0,0,0)+r(1,0,0)", TLage::auf, "", TLage::ausserhalb, "(0|0|0)", "F(0 | 0 | 0)"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(std::string(f.o1) + " *** " + f.o2);
    TTestFenster Form(f.o1, f.o2);
    TRechnung R;
    Berechnen(Form, R);
    const TAnalyse A = Analysieren(R.Lesung, true);
    const std::vector<std::string> Weg = WegZeilen(WegBauen(A, {Ergebniszeilen(Form.Log, R.Fall), R.Urteil, R.Werte}));

    EXPECT_EQ(R.Urteil, f.LogUrteil);
    if (*f.LogZeile) {
      EXPECT_TRUE(Enthaelt(Form.Log, f.LogZeile));
    }
    EXPECT_EQ(A.Lage, f.Lage);
    EXPECT_EQ(ErsterPunkt(A), f.Punkt);
    EXPECT_TRUE(Enthaelt(Weg, f.WegPunkt));
    // The path quotes the log's verdict and says why it differs, and only
    // where it differs from the exact one.
    // (A long line of the log goes on in the next, indented.)
    std::string Fliesstext;
    for (const std::string& Zeile : Weg) Fliesstext += " " + Zeile.substr(Zeile.find_first_not_of(' '));
    EXPECT_EQ(Fliesstext.find("Das Protokoll meldet „") != std::string::npos, *f.LogUrteil != f.Lage);
    if (*f.LogUrteil != f.Lage) {
      EXPECT_NE(Fliesstext.find("weil es Werte unter 0.00001 als 0 zählt; exakt gerechnet "), std::string::npos);
    }
  }
}
