#pragma once
// The x87 80-bit extended format as a software model, for platforms whose
// long double is another format (WebAssembly and arm64 have IEEE binary128).
// A value is held in the format's own two fields; every operation rounds
// exactly as the x87 unit does at 64-bit precision: to nearest, ties to
// even, with the format's exponent range, subnormals included. So the log
// comes out byte for byte as on x86, noise digits of values that should be
// 0 included.

#include <compare>
#include <concepts>
#include <cstdint>

namespace zentavo::base {

struct TX87 {
  // The significand with its explicit integer bit, and the sign bit above
  // the 15-bit biased exponent, as x87 stores them: the value of a normal
  // number is Mantisse · 2^(Exponent - 16383 - 63).
  std::uint64_t Mantisse = 0;
  std::uint16_t Exponent = 0;

  constexpr TX87() = default;
  TX87(double x);
  // A long double of another format would be rounded twice on the way in.
  TX87(long double) = delete;
  template <std::signed_integral I>
  TX87(I x) : TX87(Ganz(static_cast<std::int64_t>(x))) {}
  template <std::unsigned_integral I>
  TX87(I x) : TX87(Natuerlich(static_cast<std::uint64_t>(x))) {}
  // m · 2^e, exact where m has at most 64 significant bits and the value
  // is a normal number: the constants of the log.
  static constexpr TX87 Festwert(std::uint64_t m, int e) {
    if (m == 0) return {};
    while (!(m >> 63)) {
      m <<= 1;
      --e;
    }
    return Roh(m, static_cast<std::uint16_t>(e + 16383 + 63));
  }
  // The value of the two fields.
  static constexpr TX87 Roh(std::uint64_t m, std::uint16_t e) {
    TX87 x;
    x.Mantisse = m;
    x.Exponent = e;
    return x;
  }

  explicit operator double() const;
  template <std::integral I>
  explicit operator I() const {
    return static_cast<I>(Abgeschnitten());
  }

  TX87 operator-() const { return Roh(Mantisse, static_cast<std::uint16_t>(Exponent ^ 0x8000)); }
  TX87& operator+=(TX87 b);
  TX87& operator-=(TX87 b);
  TX87& operator*=(TX87 b);
  TX87& operator/=(TX87 b);

private:
  static TX87 Ganz(std::int64_t x);
  static TX87 Natuerlich(std::uint64_t x);
  std::int64_t Abgeschnitten() const;  // towards zero, as a C++ conversion
};

TX87 operator+(TX87 a, TX87 b);
TX87 operator-(TX87 a, TX87 b);
TX87 operator*(TX87 a, TX87 b);
TX87 operator/(TX87 a, TX87 b);
bool operator==(TX87 a, TX87 b);
std::partial_ordering operator<=>(TX87 a, TX87 b);

// The mathematical functions the log uses, rounded as x87 rounds them:
// the square root exactly; sine and arc tangent correctly, where the x87
// library may be a last bit off, which no digit of the log shows.
TX87 sqrt(TX87 x);
TX87 fabs(TX87 x);
TX87 trunc(TX87 x);
TX87 ldexp(TX87 x, int e);
TX87 sin(TX87 x);
TX87 atan(TX87 x);
TX87 atan2(TX87 y, TX87 x);
bool isnan(TX87 x);
bool isinf(TX87 x);
// x as printf's "%.<Stellen>L<Art>" writes a long double, Art one of e,
// f, g: correctly rounded, ties to even.
int Drucken(char* Puffer, int Groesse, int Stellen, char Art, TX87 x);
// A decimal number's text, correctly rounded, as strtold reads it.
TX87 Dezimalwert(const char* Text);

}  // namespace zentavo::base
