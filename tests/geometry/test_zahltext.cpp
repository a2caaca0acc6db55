#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "geometry/zahltext.h"

using namespace zentavo::geometry;

TEST(Zahltext, BeispielWerte) {
  const struct {
    Erweitert x;
    const char* Text;
  } Faelle[] = {
      {1.0 / 3, "0.3333333"},
      {2.0 / 3, "0.6666667"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {100, "100"},
      {std::sqrt(2.0), "1.414214"},
      {-1234.5678, "-1234.568"},
      {1234567.8, "1234568"},
      {1234566.5, "1234567"},  // a tie rounds away from zero
      {12345678, "1.234568E7"},
      {9999999.5, "1E7"},
      {1e20, "1E20"},
      {0.0001, "0.0001"},
      {0.00012345678, "0.0001234568"},
      {0.00009999999, "9.999999E-5"},
      {1e-5, "1E-5"},
      {1.5e-7, "1.5E-7"},
      {0.0, "0"},
      {-0.0, "0"},
      {89.99999999516, "90"},
      {44.99999999758, "45"},
      {1200, "1200"},
      {0.0123, "0.0123"},
      {9999999, "9999999"},
      {10000000, "1E7"},
      {-2e-300, "-2E-300"},
      {4.9406564584124654e-324, "4.940656E-324"},
      {1.7976931348623157e308, "1.797693E308"},
      {5.00000017, "5"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Zahltext(Fall.x), Fall.Text) << static_cast<double>(Fall.x);
}

// The eighth digit decides after rounding to 18 digits, so a value a hair
// below a tie of the seventh digit still rounds up.
TEST(Zahltext, AchtzehnStellenVorDemRunden) {
  EXPECT_EQ(Zahltext(0.1234567499999999L), "0.1234567");
  EXPECT_EQ(Zahltext(0.12345674999999999999L), "0.1234568");
}

// Powers of two at both ends of the exact digit range (|x| = m / 2^s with
// 1 <= s <= 124) and just beyond them; the digits are those of 2^k.
TEST(Zahltext, RaenderDerExaktenZiffern) {
  const struct {
    Erweitert x;
    const char* Text;
  } Faelle[] = {
      {0x1p-61L, "4.336809E-19"},  // 4.3368086899...E-19, s = 124
      {0x1p-62L, "2.168404E-19"},  // 2.1684043449...E-19, beyond
      {0x1p-50L, "8.881784E-16"},  // 8.8817841970...E-16
      {0x1p62L, "4.611686E18"},    // 4611686018427387904, s = 1
      {0x1p63L, "9.223372E18"},    // 9223372036854775808, beyond
      {-0x1p-61L, "-4.336809E-19"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Zahltext(Fall.x), Fall.Text) << static_cast<double>(Fall.x);
}

TEST(Zahltext, AnhaengenLaesstDenAnfangStehen) {
  std::string Zeile = "Abstand: ";
  ZahltextAnhaengen(-2.5, Zeile);
  EXPECT_EQ(Zeile, "Abstand: -2.5");
}

TEST(Zahltext, UnabhaengigVomGebietsschema) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(Zahltext(2.5), "2.5");
  EXPECT_EQ(Zahltext(-1234.5678), "-1234.568");
  std::setlocale(LC_ALL, "C");
}
