// The software model of the x87 format held against the x87 unit itself:
// every operation of the model must give the bits the hardware gives, on
// the format's edge cases and on many values drawn from all its ranges.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/x87.h"

using namespace zentavo::base;

namespace {

struct TFelder {
  std::uint64_t Mantisse;
  std::uint16_t Exponent;
};

// Relies on the x86 layout of long double: eight bytes of mantissa, then two bytes of sign and
// exponent. The bytes after these ten are padding.
long double Hardware(TX87 x) {
  long double h = 0;
  std::memcpy(&h, &x.Mantisse, sizeof x.Mantisse);
  std::memcpy(reinterpret_cast<char*>(&h) + sizeof x.Mantisse, &x.Exponent, sizeof x.Exponent);
  return h;
}

// The inverse of Hardware. Only the ten value bytes are read, so the padding of a long double
// cannot influence a comparison.
TX87 Modell(long double h) {
  std::uint64_t m;
  std::uint16_t e;
  std::memcpy(&m, &h, sizeof m);
  std::memcpy(&e, reinterpret_cast<const char*>(&h) + sizeof m, sizeof e);
  return TX87::Roh(m, e);
}

// The same bits, or both NaN (x87 and the model may differ in a NaN's
// payload, which no result shows).
::testing::AssertionResult Gleich(TX87 Ergebnis, long double Erwartet) {
  const TX87 E = Modell(Erwartet);
  // Comparing bits is stricter than ==, which would take -0 for +0 and would never accept a NaN.
  if (std::isnan(Erwartet) ? isnan(Ergebnis) : Ergebnis.Mantisse == E.Mantisse && Ergebnis.Exponent == E.Exponent)
    return ::testing::AssertionSuccess();
  char Text[128];
  std::snprintf(Text, sizeof Text, "Modell %La (%016llx %04x), Hardware %La", Hardware(Ergebnis),
                static_cast<unsigned long long>(Ergebnis.Mantisse), Ergebnis.Exponent, Erwartet);
  return ::testing::AssertionFailure() << Text;
}

// Values from every range of the format: around 1, subnormals and the
// smallest normals, the largest numbers, and anywhere.
class TZiehung {
public:
  // Picks one of five exponent ranges, then fits the integer bit to the exponent and adds a random
  // sign. The biased exponent stays at or below 32766, since 32767 is reserved for infinity and
  // NaN; those come from Besondere.
  long double Wert() {
    const int Bereich = static_cast<int>(Zufall() % 5);
    std::uint64_t m = Zufall();
    int E;
    switch (Bereich) {
      case 0:
        // Biased exponents 16313 to 16452, that is 2^-70 to 2^69: operands close enough for sums
        // to cancel or to lose only part of the smaller one.
        E = 16383 + static_cast<int>(Zufall() % 140) - 70;
        break;
      case 1:
        E = static_cast<int>(Zufall() % 70);
        break;
      case 2:
        E = 32766 - static_cast<int>(Zufall() % 70);
        break;
      case 3:
        E = 16383 + static_cast<int>(Zufall() % 40) - 20;
        // Clears 0 to 63 low bits. Short mantissas make exact results and ties between two
        // neighbours likely, which full random mantissas seldom produce.
        m &= ~std::uint64_t{0} << (Zufall() % 64);
        break;
      default:
        E = static_cast<int>(Zufall() % 32767);
        break;
    }
    // The format stores the integer bit explicitly, and the x87 treats a nonzero exponent without
    // it as an invalid operand, so the bit must match the exponent.
    if (E == 0)
      m &= ~(std::uint64_t{1} << 63);  // a subnormal has no integer bit
    else
      m |= std::uint64_t{1} << 63;
    const auto e = static_cast<std::uint16_t>(E | (Zufall() % 2 ? 0x8000 : 0));
    return Hardware(TX87::Roh(m, e));
  }
  std::uint64_t Zufall() { return Erzeuger(); }

private:
  // The fixed seed gives every new TZiehung the same sequence, so a failure reported by its index
  // can be reproduced.
  std::mt19937_64 Erzeuger{20261218};
};

const long double Besondere[] = {0.0L,
                                 -0.0L,
                                 1.0L,
                                 -1.0L,
                                 0.5L,
                                 3.0L,
                                 1e-5L,
                                 0x1p-16382L,                   // the smallest normal
                                 0x1p-16445L,                   // the smallest subnormal
                                 0x0.fffffffffffffffep-16382L,  // the largest subnormal
                                 0x1.fffffffffffffffep16383L,   // the largest number
                                 0x1.0000000000000002p0L,
                                 0x1.fffffffffffffffep0L,
                                 9223372036854775807.0L,
                                 HUGE_VALL,
                                 -HUGE_VALL,
                                 NAN};

// Runs all 17 · 17 pairs of special values first, which include 0/0 and infinity minus infinity,
// then neighbours in the long list. There a value inside the list serves once as the right and
// once as the left operand.
template <class F, class G>
void Zweistellig(F Modelloperation, G Hardwareoperation) {
  std::vector<long double> Werte(std::begin(Besondere), std::end(Besondere));
  TZiehung Z;
  for (int i = 0; i < 60000; ++i) Werte.push_back(Z.Wert());
  for (long double a : Besondere)
    for (long double b : Besondere)
      ASSERT_TRUE(Gleich(Modelloperation(Modell(a), Modell(b)), Hardwareoperation(a, b))) << a << ", " << b;
  for (std::size_t i = 0; i + 1 < Werte.size(); ++i) {
    const long double a = Werte[i], b = Werte[i + 1];
    ASSERT_TRUE(Gleich(Modelloperation(Modell(a), Modell(b)), Hardwareoperation(a, b))) << i;
  }
}

TEST(X87, Grundrechenarten) {
  Zweistellig([](TX87 a, TX87 b) { return a + b; }, [](long double a, long double b) { return a + b; });
  Zweistellig([](TX87 a, TX87 b) { return a - b; }, [](long double a, long double b) { return a - b; });
  Zweistellig([](TX87 a, TX87 b) { return a * b; }, [](long double a, long double b) { return a * b; });
  Zweistellig([](TX87 a, TX87 b) { return a / b; }, [](long double a, long double b) { return a / b; });
}

// Products that land among the subnormals round once, at their position.
TEST(X87, UnterlaufRundetEinmal) {
  TZiehung Z;
  for (int i = 0; i < 20000; ++i) {
    // The exponents add up to -16400 or less, so the product stays below the smallest normal
    // 2^-16382. Near 2^-16400 only 46 bits remain above the last place 2^-16445; rounding to 64
    // bits first and then again could give a different last bit.
    const long double a = std::ldexp(1.0L + Z.Zufall() * 0x1p-64L, -8200 - static_cast<int>(Z.Zufall() % 60));
    const long double b = std::ldexp(1.0L + Z.Zufall() * 0x1p-64L, -8200);
    ASSERT_TRUE(Gleich(Modell(a) * Modell(b), a * b)) << i;
    // 1 / b is near 2^8200, so the quotient lands in the same range as the product and tests the
    // division there.
    ASSERT_TRUE(Gleich(Modell(a) / Modell(1 / b), a / (1 / b))) << i;
  }
}

TEST(X87, Vergleiche) {
  std::vector<long double> Werte(std::begin(Besondere), std::end(Besondere));
  TZiehung Z;
  // Every third entry repeats its predecessor, because independent draws would hardly ever be
  // equal. The first one repeats the NaN at the end of Besondere, so NaN is also compared with
  // itself.
  for (int i = 0; i < 20000; ++i) Werte.push_back(i % 3 ? Z.Wert() : Werte[Werte.size() - 1]);
  for (std::size_t i = 0; i + 1 < Werte.size(); ++i) {
    const long double a = Werte[i], b = Werte[i + 1];
    ASSERT_EQ(Modell(a) == Modell(b), a == b) << i;
    ASSERT_EQ(Modell(a) < Modell(b), a < b) << i;
    ASSERT_EQ(Modell(a) <= Modell(b), a <= b) << i;
    ASSERT_EQ(Modell(a) > Modell(b), a > b) << i;
  }
}

TEST(X87, EinstelligeUndUmwandlungen) {
  std::vector<long double> Werte(std::begin(Besondere), std::end(Besondere));
  TZiehung Z;
  for (int i = 0; i < 60000; ++i) Werte.push_back(Z.Wert());
  for (long double a : Werte) {
    const TX87 x = Modell(a);
    ASSERT_TRUE(Gleich(sqrt(x), std::sqrt(a))) << a;
    ASSERT_TRUE(Gleich(fabs(x), std::fabs(a))) << a;
    ASSERT_TRUE(Gleich(trunc(x), std::trunc(a))) << a;
    ASSERT_TRUE(Gleich(-x, -a)) << a;
    const int k = static_cast<int>(Z.Zufall() % 400) - 200;
    ASSERT_TRUE(Gleich(ldexp(x, k), std::ldexp(a, k))) << a << " " << k;
    const double d = static_cast<double>(x), h = static_cast<double>(a);
    // memcmp also checks the sign of a zero. Two NaNs may differ in their bits and are accepted
    // separately.
    ASSERT_TRUE(std::memcmp(&d, &h, sizeof d) == 0 || (std::isnan(d) && std::isnan(h))) << a;
    ASSERT_EQ(isnan(x), std::isnan(a));
    ASSERT_EQ(isinf(x), std::isinf(a));
    // Converting a value outside the 64-bit range is undefined in C++. The comparison is false for
    // NaN too, so NaN and the infinities are skipped.
    if (std::fabs(a) < 0x1p63L) {
      ASSERT_EQ(static_cast<std::int64_t>(x), static_cast<std::int64_t>(a)) << a;
    }
  }
}

TEST(X87, AusDoubleUndGanzzahl) {
  TZiehung Z;
  for (int i = 0; i < 60000; ++i) {
    const std::uint64_t Bits = Z.Zufall();
    double d;
    // Arbitrary bits also yield subnormal doubles, infinities and NaN.
    std::memcpy(&d, &Bits, sizeof d);
    ASSERT_TRUE(Gleich(TX87(d), static_cast<long double>(d))) << d;
    // The random shift spreads the magnitudes: by 60, for instance, it leaves only -8 to 7. All
    // 64-bit integers fit the 64-bit mantissa, so these conversions are exact.
    const auto g = static_cast<std::int64_t>(Z.Zufall()) >> (Z.Zufall() % 64);
    ASSERT_TRUE(Gleich(TX87(g), static_cast<long double>(g))) << g;
    const std::uint64_t n = Z.Zufall() >> (Z.Zufall() % 64);
    ASSERT_TRUE(Gleich(TX87(n), static_cast<long double>(n))) << n;
  }
}

// Decimal texts, as the number reader hands them over: up to 25 digits,
// exponents across the range and into the subnormals.
TEST(X87, Dezimaltexte) {
  TZiehung Z;
  for (int i = 0; i < 30000; ++i) {
    std::string Text = Z.Zufall() % 2 ? "-" : "";
    // A 64-bit mantissa holds about 19 decimal digits, so longer texts force the reader to round.
    const int Ziffern = 1 + static_cast<int>(Z.Zufall() % 25);
    for (int k = 0; k < Ziffern; ++k) Text += static_cast<char>('0' + Z.Zufall() % 10);
    const int Bereich = static_cast<int>(Z.Zufall() % 3);
    // The three ranges are -40 to 39, -5009 to -4950 and -4950 to 4949. With up to 25 digits
    // before the exponent, the extremes reach results that round to zero or overflow to infinity,
    // which must match as well.
    const long Exponent = Bereich == 0   ? static_cast<long>(Z.Zufall() % 80) - 40
                          : Bereich == 1 ? -4950 - static_cast<long>(Z.Zufall() % 60)
                                         : static_cast<long>(Z.Zufall() % 9900) - 4950;
    Text += "e" + std::to_string(Exponent);
    ASSERT_TRUE(Gleich(Dezimalwert(Text.c_str()), std::strtold(Text.c_str(), nullptr))) << Text;
  }
}

TEST(X87, DruckenWiePrintf) {
  std::vector<long double> Werte(std::begin(Besondere), std::end(Besondere));
  TZiehung Z;
  for (int i = 0; i < 30000; ++i) Werte.push_back(Z.Wert());
  for (long double a : Werte)
    for (const auto& [Stellen, Art] : {std::pair{17, 'e'}, std::pair{7, 'g'}}) {
      char Modelltext[64], Hardwaretext[64];
      Drucken(Modelltext, sizeof Modelltext, Stellen, Art, Modell(a));
      // The conversion letter varies with Art, so the format is assembled here; the L makes printf
      // take a long double and the asterisk takes Stellen.
      const char Format[] = {'%', '.', '*', 'L', Art, '\0'};
      std::snprintf(Hardwaretext, sizeof Hardwaretext, Format, Stellen, a);
      if (std::isnan(a)) continue;  // printf writes a NaN's sign, MPFR does not
      ASSERT_STREQ(Modelltext, Hardwaretext);
    }
}

// The x87 library's sine and arc tangents may be off in the last bit; the
// model rounds them correctly. They agree within that bit, far below the
// seven digits the log shows.
TEST(X87, WinkelfunktionenAufEinBit) {
  // Accepts the hardware result if it equals the model's or is the next representable number on
  // either side.
  const auto Nachbarn = [](TX87 m, long double h) {
    const long double x = Hardware(m);
    return x == h || std::nextafter(x, HUGE_VALL) == h || std::nextafter(x, -HUGE_VALL) == h;
  };
  TZiehung Z;
  for (int i = 0; i < 30000; ++i) {
    // Both arguments lie in [-4, 4), a little beyond ±π for the sine, and their signs vary
    // independently, so atan2 is tested in all four quadrants.
    const long double a = (Z.Zufall() * 0x1p-64L - 0.5L) * 8, b = (Z.Zufall() * 0x1p-64L - 0.5L) * 8;
    ASSERT_TRUE(Nachbarn(sin(Modell(a)), std::sin(a))) << a;
    ASSERT_TRUE(Nachbarn(atan(Modell(a)), std::atan(a))) << a;
    ASSERT_TRUE(Nachbarn(atan2(Modell(a), Modell(b)), std::atan2(a, b))) << a << ", " << b;
  }
}

}  // namespace
