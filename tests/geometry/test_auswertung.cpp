/*
 * Drives the evaluation of points, lines and planes and compares the complete log it leaves,
 * heading, finding and numbers, with the expected lines. The evaluation calls return nothing that
 * is looked at here; their output is read from the test window's Log, although the window is never
 * passed to them. The tables run through one shared helper that gives each case its own window.
 * Three further tests hand in normals of zero or nearly zero length and check two things at once:
 * which exception ends the call, and how much had been logged by then.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::geometry;

namespace {

using Zeilen = std::vector<std::string>;

// The call is stored as a function and not made while the table is built, because its output can
// only be caught once a window for that case exists.
struct TFall {
  const char* Name;
  std::function<void()> Aufruf;
  // The whole log in order, heading included, so a line too many fails a case just as a missing
  // one does.
  Zeilen Soll;
};

// Runs each case in the order window, call, comparison. EXPECT_EQ does not stop the loop, so one
// run reports every case that differs, each under its name.
void Pruefen(const std::vector<TFall>& Faelle) {
  for (const auto& Fall : Faelle) {
    // Must stand before the call and inside the loop: the log lines land in this object, and a
    // window shared by the cases would still hold the lines of the case before.
    TTestFenster Form;
    Fall.Aufruf();
    EXPECT_EQ(Form.Log, Fall.Soll) << Fall.Name;
  }
}

}  // namespace

// The expected distances can be worked out by hand. The point (1, 2, 3) is sqrt(2² + 3²) =
// 3.605551 away from the x axis, and (0, 0, 0) with the normal (2, -1, 2) and D = 9 gives |0 - 9|
// / 3 = 3, so the length of the normal has to be divided out.
TEST(Auswertung, Punkte) {
  const char* PG = "Erkannter Fall: Punkt-Gerade";
  const char* PE = "Erkannter Fall: Punkt-Ebene";
  // Far from the support point a small offset still counts as lying on the line. At 1000 along the
  // axis an offset of 4 is accepted and one of 5 is not; the cosines between the direction and the
  // vector to the point are about 0.999992 and 0.9999875, so a change of tolerance shows up in
  // this pair first.
  const char* Auf = "Der Punkt liegt auf der Geraden.";
  // Two rows keep the decision apart from the raw difference n·p - D. With n = (1, 2, 2) a
  // difference of 0.000005 still lies in the plane, while with n = (0.000001, 0, 0) the smaller
  // 0.000003 must be reported as distance 3, since 0.000003 / 0.000001 = 3.
  const char* In = "Der Punkt liegt in der Ebene.";
  // One case a line.
  // clang-format off
  Pruefen({
      {"zwei Punkte", [] { PunktPunkt({1, 2, 3}, {4, 6, 3}); }, {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE"}},
      {"gleiche Punkte", [] { PunktPunkt({1, 1, 1}, {1, 1, 1}); }, {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}},
      {"Diagonale", [] { PunktPunkt({0, 0, 0}, {1, 1, 1}); }, {"Erkannter Fall: Zwei Punkte", "Abstand: 1.732051 LE"}},
      {"neben der Geraden", [] { PunktGerade({1, 2, 3}, {0, 0, 0}, {1, 0, 0}); }, {PG, "Abstand: 3.605551 LE"}},
      {"auf der Geraden", [] { PunktGerade({2, 0, 0}, {0, 0, 0}, {1, 0, 0}); }, {PG, Auf}},
      {"Stuetzpunkt", [] { PunktGerade({0, 0, 0}, {0, 0, 0}, {1, 0, 0}); }, {PG, Auf}},
      {"senkrecht", [] { PunktGerade({3, 4, 0}, {0, 0, 0}, {0, 0, 2}); }, {PG, "Abstand: 5 LE"}},
      {"fern, kleiner Abstand", [] { PunktGerade({1000, 4, 0}, {0, 0, 0}, {1, 0, 0}); }, {PG, Auf}},
      {"fern, groesserer Abstand", [] { PunktGerade({1000, 5, 0}, {0, 0, 0}, {1, 0, 0}); }, {PG, "Abstand: 5 LE"}},
      {"Nullrichtung", [] { PunktGerade({5, 5, 5}, {1, 2, 3}, {0, 0, 0}); }, {PG, Auf}},
      {"neben der Ebene", [] { PunktEbene({1, 2, 3}, {0, 0, 1}, 1); }, {PE, "Abstand: 2 LE"}},
      {"in der Ebene", [] { PunktEbene({1, 2, 1}, {0, 0, 1}, 1); }, {PE, In}},
      {"Normale nicht normiert", [] { PunktEbene({0, 0, 0}, {2, -1, 2}, 9); }, {PE, "Abstand: 3 LE"}},
      {"fast in der Ebene", [] { PunktEbene({1, 2, 3}, {1, 2, 2}, 11.000005); }, {PE, In}},
      {"kurze Normale", [] { PunktEbene({3, 0, 0}, {0.000001, 0, 0}, 0); }, {PE, "Abstand: 3 LE"}},
  });
  // clang-format on
}

// With a zero normal n·p is 0 and so is the length to divide by. D = 5 leaves -5 / 0, a division
// by zero, whereas D = 0 leaves 0 / 0, an invalid operation, hence the two exception types.
TEST(Auswertung, NullnormaleBeendetPunktEbene) {
  TTestFenster Form;
  EXPECT_THROW(PunktEbene({1, 2, 3}, {0, 0, 0}, 5), EDivisionDurchNull);
  EXPECT_THROW(PunktEbene({1, 2, 3}, {0, 0, 0}, 0), EUngueltigeOperation);
  // The exception comes before the heading is written, unlike in the tests for GeradeEbene and
  // EbeneEbene below.
  EXPECT_TRUE(Form.Log.empty());
}

// Intersections have to be found from whichever pair of coordinates can be solved. In the second
// row both lines have x = 1 throughout, so only y and z help: 0 = 2 + s and r = s give r = s = -2
// and S(1, 0, -2).
TEST(Auswertung, ZweiGeraden) {
  // The rows also fix where parallel ends: a second direction that leaves the first by 0.000005 is
  // parallel, one that leaves it by 0.001 gives an intersection.
  const char* ZG = "Erkannter Fall: Zwei Geraden";
  // One case a line.
  // clang-format off
  Pruefen({
      {"Schnitt (1,2)", [] { GeradeGerade({0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {1, 0, 0}); },
       {ZG, "Schnittpunkt: S(2, 2, 0)", "Schnittwinkel: 45°"}},
      {"Schnitt (2,3)", [] { GeradeGerade({1, 0, 0}, {0, 0, 1}, {1, 2, 0}, {0, 1, 1}); },
       {ZG, "Schnittpunkt: S(1, 0, -2)", "Schnittwinkel: 45°"}},
      {"Schnitt im Stuetzpunkt", [] { GeradeGerade({1, 2, 3}, {1, 0, 0}, {1, 2, 3}, {0, 1, 0}); },
       {ZG, "Schnittpunkt: S(1, 2, 3)", "Schnittwinkel: 90°"}},
      {"windschief", [] { GeradeGerade({0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {0, 1, 0}); },
       {ZG, "Die Geraden sind windschief.", "Abstand: 3 LE"}},
      {"parallel", [] { GeradeGerade({0, 0, 0}, {1, 2, 2}, {3, 0, 0}, {2, 4, 4}); },
       {ZG, "Die Geraden sind parallel.", "Abstand: 2.828427 LE"}},
      {"identisch", [] { GeradeGerade({1, 1, 1}, {1, 2, 3}, {3, 5, 7}, {-2, -4, -6}); },
       {ZG, "Die Geraden sind identisch."}},
      {"parallel, Kosinus nahe -1", [] { GeradeGerade({0, 0, 0}, {1, 0, 0}, {1000, 0.01, 0}, {2, 0, 0}); },
       {ZG, "Die Geraden sind parallel.", "Abstand: 0 LE"}},
      {"parallel in der Toleranz", [] { GeradeGerade({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0.000005, 0}); },
       {ZG, "Die Geraden sind parallel.", "Abstand: 1 LE"}},
      {"Schnitt unter kleinstem Winkel", [] { GeradeGerade({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0.001, 0}); },
       {ZG, "Schnittpunkt: S(1, 0, 0)", "Schnittwinkel: 0°"}},
      {"erste Richtung null", [] { GeradeGerade({0, 0, 0}, {0, 0, 0}, {5, 5, 5}, {1, 2, 3}); },
       {ZG, "Die Geraden sind identisch."}},
      {"zweite Richtung null", [] { GeradeGerade({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}); },
       {ZG, "Die Geraden sind parallel.", "Abstand: 1 LE"}},
      // Exactly proportional, but too large for the multiple test.
      {"grosse Richtungen parallel", [] { GeradeGerade({0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {1000000000001, 0, 0}); },
       {ZG, "Die Geraden sind parallel.", "Abstand: 2 LE"}},
      {"grosse Richtungen identisch", [] { GeradeGerade({0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {1000000000001, 0, 0}); },
       {ZG, "Die Geraden sind identisch."}},
  });
  // clang-format on
}

// The angle is the one to the plane, not to its normal: for the direction (1, 0, 0) and n = (1, 2,
// 2) it is asin(1/3) = 19.47122°. The two parallel rows lie on opposite sides, with n·p - D = 2
// and -8, and the sign is dropped: 2/3 and 8/3.
TEST(Auswertung, GeradeUndEbene) {
  const char* GE = "Erkannter Fall: Gerade - Ebene";
  // One case a line.
  // clang-format off
  Pruefen({
      {"durchstossen", [] { GeradeEbene({0, 0, 0}, {1, 0, 0}, {1, 2, 2}, 3); },
       {GE, "Durchstoßpunkt: D(3, 0, 0)", "Schnittwinkel: 19.47122°"}},
      {"r = 2", [] { GeradeEbene({1, 1, 0}, {1, 0, 1}, {0, 0, 1}, 2); },
       {GE, "Durchstoßpunkt: D(3, 1, 2)", "Schnittwinkel: 45°"}},
      {"negativ", [] { GeradeEbene({0, 0, 0}, {1, 1, 1}, {0, 0, 1}, -4); },
       {GE, "Durchstoßpunkt: D(-4, -4, -4)", "Schnittwinkel: 35.26439°"}},
      {"senkrecht", [] { GeradeEbene({1, 2, 3}, {0, 0, 2}, {0, 0, 1}, 5); },
       {GE, "Durchstoßpunkt: D(1, 2, 5)", "Schnittwinkel: 90°"}},
      {"parallel", [] { GeradeEbene({1, 1, 1}, {2, -1, 0}, {1, 2, 2}, 3); },
       {GE, "Ebene und Gerade sind parallel.", "Abstand: 0.6666667 LE"}},
      {"parallel, andere Seite", [] { GeradeEbene({-1, -1, -1}, {2, -1, 0}, {1, 2, 2}, 3); },
       {GE, "Ebene und Gerade sind parallel.", "Abstand: 2.666667 LE"}},
      {"in der Ebene", [] { GeradeEbene({1, 1, 0}, {2, -1, 0}, {1, 2, 2}, 3); },
       {GE, "Die Gerade liegt in der Ebene."}},
      {"Nullrichtung", [] { GeradeEbene({0, 0, 0}, {0, 0, 0}, {1, 2, 2}, 3); },
       {GE, "Ebene und Gerade sind parallel.", "Abstand: 1 LE"}},
      {"Nullnormale, D klein", [] { GeradeEbene({1, 2, 3}, {1, 0, 0}, {0, 0, 0}, 0); },
       {GE, "Die Gerade liegt in der Ebene."}},
  });
  // clang-format on
}

// Here D = 5 puts the support point off the zero normal's plane, so a distance is needed and the
// division by length 0 follows. Heading and finding are already logged by then and must survive
// the exception.
TEST(Auswertung, NullnormaleBeendetGeradeEbeneNachDemBefund) {
  TTestFenster Form;
  EXPECT_THROW(GeradeEbene({1, 2, 3}, {1, 0, 0}, {0, 0, 0}, 5), EDivisionDurchNull);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(Form.Log, (Zeilen{"Erkannter Fall: Gerade - Ebene", "Ebene und Gerade sind parallel."}));
}

// Both normals come first, then both D. Opposite normals need D brought to the same scale: (-2,
// -4, -4) with 6 is the plane (1, 2, 2) with -3, so its distance from the one with 3 is |3 + 3| /
// 3 = 2.
TEST(Auswertung, ZweiEbenen) {
  // The direction is the cross product of the normals, reduced where its components are whole: (1,
  // 1, 0) × (0, 2, 2) = (2, -2, 2) becomes (1, -1, 1). A component of -0.5 keeps the direction as
  // it is, and 2E40 is left unreduced as well, while 2^33 still goes down to 1.
  const char* ZE = "Erkannter Fall: Zwei Ebenen";
  // One case a line.
  // clang-format off
  Pruefen({
      {"parallel, Gegenrichtung", [] { EbeneEbene({1, 2, 2}, {-2, -4, -4}, 3, 6); },
       {ZE, "Die Ebenen sind parallel.", "Abstand: 2 LE"}},
      {"parallel", [] { EbeneEbene({1, 2, 2}, {2, 4, 4}, 3, 12); }, {ZE, "Die Ebenen sind parallel.", "Abstand: 1 LE"}},
      {"identisch, Gegenrichtung", [] { EbeneEbene({1, 2, 2}, {-2, -4, -4}, 3, -6); }, {ZE, "Die Ebenen sind identisch."}},
      {"identisch", [] { EbeneEbene({1, 2, 2}, {2, 4, 4}, 3, 6); }, {ZE, "Die Ebenen sind identisch."}},
      {"Schnitt, gekuerzt durch 2", [] { EbeneEbene({1, 1, 0}, {0, 2, 2}, 2, 4); },
       {ZE, "Schnittgeradengleichung: x= (0, 2, 0) + r (1, -1, 1)", "Schnittwinkel: 60°"}},
      {"Schnitt, gekuerzt durch 3", [] { EbeneEbene({1, 2, 3}, {4, 5, 6}, 1, 2); },
       {ZE, "Schnittgeradengleichung: x= (-0.3333333, 0.6666667, 0) + r (-1, 2, -1)", "Schnittwinkel: 12.93315°"}},
      {"Schnitt, teilerfremd", [] { EbeneEbene({2, -1, 3}, {1, 1, 1}, 4, 6); },
       {ZE, "Schnittgeradengleichung: x= (3.333333, 2.666667, 0) + r (-4, 1, 3)", "Schnittwinkel: 51.88707°"}},
      {"Paar (2,3)", [] { EbeneEbene({0, 0, 1}, {0, 1, 0}, 5, 3); },
       {ZE, "Schnittgeradengleichung: x= (0, 3, 5) + r (-1, 0, 0)", "Schnittwinkel: 90°"}},
      {"negative Nullen", [] { EbeneEbene({0, 0, 1}, {0, 1, 0}, 0, 0); },
       {ZE, "Schnittgeradengleichung: x= (0, 0, 0) + r (-1, 0, 0)", "Schnittwinkel: 90°"}},
      {"Richtung mit Bruch", [] { EbeneEbene({1, 0, 0.5}, {0, 1, 0}, 1, 1); },
       {ZE, "Schnittgeradengleichung: x= (1, 1, 0) + r (-0.5, 0, 1)", "Schnittwinkel: 90°"}},
      {"Determinanten 0.000005", [] { EbeneEbene({1, 0, 1}, {1, 0.000005, 0}, 3, 1); },
       {ZE, "Schnittgeradengleichung: x= (1, 0, 2) + r (-5E-6, 1, 5E-6)", "Schnittwinkel: 45°"}},
      // Short normals: no determinant exceeds the tolerance, yet they meet.
      {"kurze Normalen", [] { EbeneEbene({0.001, 0, 0}, {0, 0.001, 0}, 0.002, 0.003); },
       {ZE, "Schnittgeradengleichung: x= (2, 3, 0) + r (0, 0, 1E-6)", "Schnittwinkel: 0°"}},
      {"dritte Achse gekuerzt", [] { EbeneEbene({2, 0, 0}, {0, 3, 0}, 0, 0); },
       {ZE, "Schnittgeradengleichung: x= (0, 0, 0) + r (0, 0, 1)", "Schnittwinkel: 90°"}},
      {"grosse ganze Richtung", [] { EbeneEbene({4294967296, 0, 0}, {0, 2, 0}, 0, 0); },
       {ZE, "Schnittgeradengleichung: x= (0, 0, 0) + r (0, 0, 1)", "Schnittwinkel: 90°"}},
      {"zu gross zum Kuerzen", [] { EbeneEbene({1e20, 0, 0}, {0, 2e20, 0}, 0, 0); },
       {ZE, "Schnittgeradengleichung: x= (0, 0, 0) + r (0, 0, 2E40)", "Schnittwinkel: 90°"}},
      // Exactly proportional, but too large for the multiple test.
      {"grosse Normalen parallel", [] { EbeneEbene({3, 0, 0}, {1000000000001, 0, 0}, 3, 0); },
       {ZE, "Die Ebenen sind parallel.", "Abstand: 1 LE"}},
  });
  // clang-format on
}

TEST(Auswertung, NullnormaleBeendetEbeneEbene) {
  const struct {
    TVektor N1, N2;
    double D1, D2;
    // Selects the expected exception. The first two rows differ only in D1: 5 must end in the
    // division by zero, 0 in the invalid operation.
    bool Ungueltig;
  } Faelle[] = {
      {{0, 0, 0}, {1, 2, 2}, 5, 3, false},
      {{0, 0, 0}, {1, 2, 2}, 0, 3, true},
      {{1, 2, 2}, {0, 0, 0}, 3, 5, false},
      {{0, 0, 1}, {0.000001, 0, 0}, 3, 5, true},  // Faktor 0
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    // The exception type is a macro argument fixed at compile time, so the two types need a branch
    // each.
    if (Fall.Ungueltig)
      EXPECT_THROW(EbeneEbene(Fall.N1, Fall.N2, Fall.D1, Fall.D2), EUngueltigeOperation);
    else
      EXPECT_THROW(EbeneEbene(Fall.N1, Fall.N2, Fall.D1, Fall.D2), EDivisionDurchNull);
    // The heading is written before the exception, and no finding may follow it.
    EXPECT_EQ(Form.Log, Zeilen{"Erkannter Fall: Zwei Ebenen"});
  }
}
