// Which parts of a segment a plane patch hides, on a small fixture worked by
// hand: the trace triangle of x1 + x2 + x3 = 3, corners (3|0|0), (0|3|0),
// (0|0|3). In the oblique view (u = x2 − x1/2, v = x3 − x1/2) its picture
// is the triangle (−1.5; −1.5), (3; 0), (0; 3), which holds the origin's
// picture (0; 0); the viewer looks from (2 | 1 | 1), with n·(2|1|1) = 4 > 0,
// so the points with x1 + x2 + x3 < 3 lie behind the plane.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bild/sichtbarkeit.h"

using namespace zentavo::bild;

namespace {

TSzene Dreieck() {
  TSzene S = Achsenkreuz();
  S.Flaechen.push_back({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}, "E", TRolle::Objekt1});
  return S;
}

struct TTeil {
  TOrt A, B;
  bool Verdeckt;
};

}  // namespace

TEST(Sichtbarkeit, TeileHinterDerEbene) {
  const struct {
    const char* Was;
    TOrt A, B;
    std::vector<TTeil> Teile;
  } Faelle[] = {
      // Along (1|1|1) through D(1|1|1): the picture (t/2; t/2) stays in the
      // triangle for t in [−1; 3]; behind for t < 1.
      {"durch D", {-1, -1, -1}, {3, 3, 3}, {{{-1, -1, -1}, {1, 1, 1}, true}, {{1, 1, 1}, {3, 3, 3}, false}}},
      {"durch D, umgekehrt", {3, 3, 3}, {-1, -1, -1}, {{{3, 3, 3}, {1, 1, 1}, false}, {{1, 1, 1}, {-1, -1, -1}, true}}},
      // In x1 + x2 = 0, x3 = 0, behind: (s|−s|0) is drawn at (−1.5s; −0.5s),
      // inside the triangle for s in [−0.5; 0.5].
      {"ganz verdeckt", {-0.5, 0.5, 0}, {0.5, -0.5, 0}, {{{-0.5, 0.5, 0}, {0.5, -0.5, 0}, true}}},
      // In front of the plane (sum 15 and 16 > 3).
      {"davor", {5, 5, 5}, {6, 5, 5}, {{{5, 5, 5}, {6, 5, 5}, false}}},
      // Behind, but drawn beside the triangle: (0|−5|0)–(0|−4|0) at (−5; 0)
      // and (−4; 0), left of the side from (−1.5; −1.5) to (0; 3).
      {"daneben", {0, -5, 0}, {0, -4, 0}, {{{0, -5, 0}, {0, -4, 0}, false}}},
      // In the plane: never behind it.
      {"in der Ebene", {3, 0, 0}, {0, 3, 0}, {{{3, 0, 0}, {0, 3, 0}, false}}},
      // The x2 axis from O to (0|5|0): behind up to (0|3|0), where it leaves
      // the plane's far side, and there it also leaves the triangle.
      {"Achse", {0, 0, 0}, {0, 5, 0}, {{{0, 0, 0}, {0, 3, 0}, true}, {{0, 3, 0}, {0, 5, 0}, false}}},
      // (−4|0|0)–(0|0|0): sum < 3, behind; drawn from (2; 2) to (0; 0): inside
      // from (0; 0) up to where u = v meets the side u + v = 3, at (1.5; 1.5),
      // which is x1 = −3.
      {"teils im Bild", {-4, 0, 0}, {0, 0, 0}, {{{-4, 0, 0}, {-3, 0, 0}, false}, {{-3, 0, 0}, {0, 0, 0}, true}}},
  };
  const TSzene S = Dreieck();
  for (const auto& F : Faelle) {
    const std::vector<TTeilstrecke> Ist = Teilstrecken(F.A, F.B, S, TAnsicht{});
    ASSERT_EQ(Ist.size(), F.Teile.size()) << F.Was;
    for (std::size_t k = 0; k < Ist.size(); ++k) {
      EXPECT_EQ(Ist[k].Verdeckt, F.Teile[k].Verdeckt) << F.Was << " " << k;
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Ist[k].A[i], F.Teile[k].A[i], 1e-12) << F.Was << " " << k;
        EXPECT_NEAR(Ist[k].B[i], F.Teile[k].B[i], 1e-12) << F.Was << " " << k;
      }
    }
  }
}

TEST(Sichtbarkeit, VonDerAnderenSeite) {
  // The free view from the plane's other side: Drehung 225°, Neigung −30°
  // looks from (−cos 30° ·½√2, −cos 30° ·½√2, −½), where n·v < 0: now the
  // part with the larger sum lies behind. The segment (s|−s|1) for s in
  // [−0.3; 0.3] (sum 1) is in front; the segment (0.5|0.5|1.5)–(1|1|1.5)
  // (sums 2.5 and 3.5) passes the plane at (0.75|0.75|1.5), and its far
  // half is drawn inside the triangle.
  TAnsicht Unten;
  Unten.Schraeg = false;
  Unten.Drehung = 225;
  Unten.Neigung = -30;
  const TSzene S = Dreieck();
  EXPECT_FALSE(Teilstrecken({-0.3, 0.3, 1}, {0.3, -0.3, 1}, S, Unten)[0].Verdeckt);
  const auto Teile = Teilstrecken({0.5, 0.5, 1.5}, {1, 1, 1.5}, S, Unten);
  ASSERT_EQ(Teile.size(), 2u);
  EXPECT_FALSE(Teile[0].Verdeckt);
  EXPECT_TRUE(Teile[1].Verdeckt);
  EXPECT_NEAR(Teile[0].B[0], 0.75, 1e-12);
  EXPECT_NEAR(Teile[0].B[1], 0.75, 1e-12);
}

TEST(Sichtbarkeit, OhneEbeneUndKanteVoraus) {
  // No patch: one visible piece. A patch seen edge-on (x2 − x3 = 0 in the
  // oblique view, n·(2|1|1) = 0) hides nothing.
  const TSzene Leer = Achsenkreuz();
  const auto Teile = Teilstrecken({0, 0, 0}, {1, 2, 3}, Leer, TAnsicht{});
  ASSERT_EQ(Teile.size(), 1u);
  EXPECT_FALSE(Teile[0].Verdeckt);
  TSzene Kante = Achsenkreuz();
  Kante.Flaechen.push_back({{{-2, -2, -2}, {4, -2, -2}, {4, 3, 3}, {-2, 3, 3}}, "E", TRolle::Objekt1});
  for (const auto& t : Teilstrecken({0, 0, -3}, {0, 0, 4}, Kante, TAnsicht{})) EXPECT_FALSE(t.Verdeckt);
}
