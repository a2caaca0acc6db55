// The analysis's fractions in machine words: results at and beyond the
// limits of the words, each worked by hand (2^63 = 9223372036854775808),
// must be the exact value, small exactly where numerator and denominator
// fit in 63 bits.

#include <gtest/gtest.h>

#include <string>

#include "analyse/bruch.h"

using namespace zentavo::analyse;

namespace {

// Checks TBruch arithmetic and comparison against hand-worked results around 2^63. Operands start
// as decimal text, pass through a GMP rational and are reduced before they become a TBruch, since
// GMP does not reduce a fraction read from text. The results go back to GMP for the comparison of
// values, while a separate check looks at which representation holds them.
TBruch B(const char* Text) {
  mpq_class q(Text);
  q.canonicalize();
  return TBruch(q);
}

TEST(Bruch, RechnenAnDenGrenzen) {
  // Soll must be written in lowest terms with a positive denominator, because it is later compared
  // as a GMP rational that nobody reduces. -7/4 · 8/21 = -56/84 is therefore entered as -2/3.
  const struct {
    const char *a, *b;
    char Op;
    const char* Soll;
    bool Klein;
  } Faelle[] = {
      {"1/3", "1/6", '+', "1/2", true},
      {"1/6", "1/10", '+', "4/15", true},  // 5/30 + 3/30 = 8/30
      {"5/6", "7/6", '+', "2", true},
      {"1/6", "-1/6", '+', "0", true},
      {"-7/4", "8/21", '*', "-2/3", true},
      {"3/5", "-9/10", '/', "-2/3", true},
      {"4611686018427387904", "4611686018427387903", '+', "9223372036854775807", true},  // 2^62 + 2^62 - 1
      {"4611686018427387904", "4611686018427387904", '+', "9223372036854775808", false},
      {"-9223372036854775807", "1", '-', "-9223372036854775808", false},
      {"9223372036854775808", "1", '-', "9223372036854775807", true},  // from GMP back to words
      {"1/4611686018427387904", "1/2", '*', "1/9223372036854775808", false},
      {"1/9223372036854775807", "9223372036854775807", '*', "1", true},
      {"3037000499", "3037000499", '*', "9223372030926249001", true},  // just below 2^63
      {"3037000500", "3037000500", '*', "9223372037000250000", false},
      {"1/3037000499", "1/3037000500", '-', "1/9223372033963249500", true},  // 3037000499·3037000500 < 2^63
      {"9223372036854775807/2", "9223372036854775807/3", '-', "9223372036854775807/6", true},
      {"1/9223372036854775807", "1/9223372036854775806", '+',
       "18446744073709551613/85070591730234615838173535747377725442", false},
      {"18446744073709551616", "4", '/', "4611686018427387904", true},  // 2^64 / 4
      {"-1/9223372036854775807", "-1", '/', "1/9223372036854775807", true},
  };
  for (const auto& Fall : Faelle) {
    const TBruch a = B(Fall.a), b = B(Fall.b);
    TBruch r;
    switch (Fall.Op) {
      case '+':
        r = a + b;
        break;
      case '-':
        r = a - b;
        break;
      case '*':
        r = a * b;
        break;
      default:
        r = a / b;
    }
    const std::string Fallname = std::string(Fall.a) + " " + Fall.Op + " " + Fall.b;
    EXPECT_EQ(Gmp(r), mpq_class(Fall.Soll)) << Fallname;
    // Gross is empty for a value held in words. The value check alone would also pass for a small
    // result left in GMP, such as 2^63 - 1 = 9223372036854775807.
    EXPECT_EQ(!r.Gross, Fall.Klein) << Fallname;
    // Equality must also hold between a calculated fraction and one built directly from the same
    // value.
    EXPECT_EQ(r, B(Fall.Soll)) << Fallname;
  }
}

TEST(Bruch, Vergleichen) {
  // The fifth pair differs by one in its cross products: with n = 2^63 - 2 they are n² and (n -
  // 1)(n + 1) = n² - 1. Rounding to double would make both fractions 1.
  const struct {
    const char *a, *b;
    int Soll;
  } Faelle[] = {
      {"1/3", "1/3", 0},
      {"1/3", "2/7", 1},
      {"-1/3", "-2/7", -1},
      {"9223372036854775807/9223372036854775806", "1", 1},
      {"9223372036854775806/9223372036854775807", "9223372036854775805/9223372036854775806", 1},
      {"9223372036854775808", "9223372036854775807", 1},  // large against small
      {"-9223372036854775808", "-9223372036854775807", -1},
      {"0", "-1/9223372036854775807", 1},
  };
  for (const auto& Fall : Faelle) {
    EXPECT_EQ(Vergleich(B(Fall.a), B(Fall.b)), Fall.Soll) << Fall.a << " mit " << Fall.b;
    // Swapping the operands must flip the sign exactly, so results other than -1, 0 and 1 fail.
    EXPECT_EQ(Vergleich(B(Fall.b), B(Fall.a)), -Fall.Soll) << Fall.b << " mit " << Fall.a;
    EXPECT_EQ(B(Fall.a) == B(Fall.b), Fall.Soll == 0) << Fall.a;
  }
  EXPECT_EQ(sgn(B("-1/9223372036854775807")), -1);
  EXPECT_EQ(abs(B("-9223372036854775808")), B("9223372036854775808"));
  EXPECT_EQ(-B("-9223372036854775807"), B("9223372036854775807"));
}

}  // namespace
