/*
 * Checks the vector routines against fixed expected values. The routines leave their results in
 * the shared Rechenstand, so the tests read a field right after the call that sets it, before a
 * later call overwrites it. The tables cover the degenerate pairs as well, where a zero vector
 * still has a defined outcome.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "base/vektor.h"

using namespace zentavo::base;

TEST(Kern, DifferenzSkalarBetragKreuz) {
  TRechenstand& R = Rechenstand;
  Differenz({1, 2, 3}, {4, 6, 8});
  EXPECT_EQ(R.DiffVektor.x, -3);
  EXPECT_EQ(R.DiffVektor.y, -4);
  EXPECT_EQ(R.DiffVektor.z, -5);
  EXPECT_EQ(Skalarprodukt({1, 2, 3}, {4, 5, 6}), 32);
  EXPECT_EQ(R.Summe, 32);
  EXPECT_EQ(Betrag({3, 4, 12}), 13);
  // Summe keeps the sum of squares from before the root: 9 + 16 + 144 = 169.
  EXPECT_EQ(R.Summe, 169);
  Kreuzprodukt({1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(R.KreuzVektor.z, 1);
  Kreuzprodukt({0, 1, 0}, {1, 0, 0});
  EXPECT_EQ(R.KreuzVektor.z, -1);
  EXPECT_EQ(R.KreuzVektor.x, 0);
}

// Arguments are copies: a result field may be passed into its own routine.
TEST(Kern, ErgebnisfeldAlsArgument) {
  TRechenstand& R = Rechenstand;
  R.DiffVektor = {1, 2, 3};
  Differenz(R.DiffVektor, {1, 1, 1});
  EXPECT_EQ(R.DiffVektor.z, 2);
  R.KreuzVektor = {1, 0, 0};
  Kreuzprodukt(R.KreuzVektor, {0, 1, 0});
  EXPECT_EQ(R.KreuzVektor.x, 0);
  EXPECT_EQ(R.KreuzVektor.z, 1);
}

// Angles are folded into the first quadrant: (1|0|0) and (-1|1|0) give about 45, not 135, and
// opposite vectors give 0.
TEST(Kern, Winkel) {
  const struct {
    TVektor a, b;
    double Grad;
  } Faelle[] = {
      {{1, 0, 0}, {0, 1, 0}, static_cast<double>(PiHalbe * Gradfaktor)},
      {{1, 0, 0}, {1, 1, 0}, 44.99999999758},
      {{1, 0, 0}, {-1, 1, 0}, 45.00000000726},
      {{1, 2, 3}, {4, 5, 6}, 12.9331545},
      {{2, 0, 0}, {-5, 0, 0}, 0},
      {{0, 0, 0}, {1, 2, 3}, 0},
      {{0.001, 0, 0}, {0, 0.001, 0}, 0},  // the product of the lengths is below the tolerance
  };
  for (const auto& Fall : Faelle) EXPECT_NEAR(Winkel(Fall.a, Fall.b), Fall.Grad, 1e-7) << Fall.Grad;
  EXPECT_LT(Winkel({1, 0, 0}, {0, 1, 0}), 90);
  Winkel({0, 0, 0}, {1, 2, 3});
  EXPECT_EQ(Rechenstand.Summe, 14);  // b.b of the degenerate pair
}

// Index1 is the 1-based component compared last and Faktor its quotient b/a, as in 6.0001 / 3 at
// index 3. Zero components of a do not count, so (1|2|0) ends at index 2.
TEST(Kern, IstVielfaches) {
  TRechenstand& R = Rechenstand;
  const struct {
    TVektor a, b;
    bool Ja;
    int Index;
    double Faktor;
  } Faelle[] = {
      {{1, 2, 0}, {2, 4, 0}, true, 2, 2},
      {{1, 2, 3}, {0, 0, 0}, true, 3, 0},
      {{1, 0, 0}, {1, 0.000001, 0}, true, 1, 1},
      {{1, 0.000001, 0}, {1, 0, 0}, false, 2, 0},
      {{1, 2, 3}, {2, 4, 6.0001}, false, 3, 2.0000333333333333},
  };
  for (const auto& Fall : Faelle) {
    EXPECT_EQ(IstVielfaches(Fall.a, Fall.b), Fall.Ja) << Fall.Index;
    EXPECT_EQ(R.Index1, Fall.Index);
    EXPECT_NEAR(R.Faktor, Fall.Faktor, 1e-15);
  }
  R.Faktor = 7;
  EXPECT_TRUE(IstVielfaches({0, 0, 0}, {1, 2, 3}));
  EXPECT_EQ(R.Index1, 0);
  EXPECT_EQ(R.Faktor, 7);  // untouched for a zero first vector
}

TEST(Kern, ggT) {
  EXPECT_EQ(ggT(12, -18), 6u);
  EXPECT_EQ(ggT(0, 7), 7u);
  EXPECT_EQ(ggT(-5, 0), 5u);
  EXPECT_EQ(ggT(0, 0), 1u);
  // The magnitude 2^31 does not fit a signed 32-bit integer.
  EXPECT_EQ(ggT(INT32_MIN, 0), 2147483648u);
  EXPECT_EQ(ggT(INT64_MIN, 6), 2u);
}

// The squared sum has to fit a double too: 1e200 squared is 1e400, above the limit of about
// 1.8e308, while 1e150 twice gives 2e300.
TEST(Kern, UeberlaufBeimAblegen) {
  EXPECT_THROW(Betrag({1e200, 0, 0}), EUeberlauf);
  EXPECT_THROW(Skalarprodukt({1e300, 0, 0}, {1e300, 0, 0}), EUeberlauf);
  EXPECT_THROW(Differenz({1.7e308, 0, 0}, {-1.7e308, 0, 0}), EUeberlauf);
  EXPECT_NO_THROW(Betrag({1e150, 1e150, 0}));
}
