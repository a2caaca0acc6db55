// The analysis's fractions in machine words against GMP's fractions: the
// bytes make operands near the limits of the words (numerators and
// denominators around 2^62 and 2^63, and beyond) and a sequence of
// operations on them; after each, the fraction must be GMP's result, in
// its one form: small exactly where numerator and denominator fit, then in
// lowest terms with a positive denominator.

#include <gmpxx.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "analyse/bruch.h"
#include "fuzzhilfe.h"

using namespace zentavo::analyse;

namespace {

struct TLeser {
  const std::uint8_t* Daten;
  std::size_t Rest;
  std::uint8_t Byte() {
    if (Rest == 0) return 0;
    --Rest;
    return *Daten++;
  }
  std::uint64_t Wort() {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w = w << 8 | Byte();
    return w;
  }
};

mpz_class Gross(std::uint64_t w) {
  mpz_class x;
  mpz_import(x.get_mpz_t(), 1, -1, sizeof w, 0, 0, &w);
  return x;
}

// A whole number near a limit: 2^62, 2^63 or 2^64 plus or minus a small
// offset, a small number, or one beyond the words.
mpz_class Ganzzahl(TLeser& L) {
  const std::uint8_t Art = L.Byte();
  const mpz_class Versatz = Gross(L.Wort() % 4096);
  mpz_class x;
  switch (Art % 6) {
    case 0:
      x = (mpz_class(1) << 62) + Versatz - 2048;
      break;
    case 1:
      x = (mpz_class(1) << 63) - Versatz;
      break;
    case 2:
      x = (mpz_class(1) << 63) + Versatz;
      break;
    case 3:
      x = (mpz_class(1) << 64) + Gross(L.Wort());
      break;
    case 4:
      x = Gross(L.Wort() >> (L.Byte() % 64));
      break;
    default:
      x = Versatz;
  }
  return Art & 0x80 ? mpz_class(-x) : x;
}

mpq_class Bruch(TLeser& L) {
  mpz_class Nenner = abs(Ganzzahl(L));
  if (Nenner == 0) Nenner = 1;
  mpq_class q(Ganzzahl(L), Nenner);
  q.canonicalize();
  return q;
}

void Pruefen(const TBruch& x, const mpq_class& q, const std::string& Was) {
  if (Gmp(x) != q) Befund("Bruch anders als GMP nach " + Was, q.get_str() + " erwartet, " + Gmp(x).get_str());
  const bool Passt = mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 63 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 63;
  if (Passt == x.Gross.has_value()) Befund("Bruch nicht in seiner einen Form nach " + Was, q.get_str());
  if (!x.Gross) {
    const std::uint64_t z = x.Zaehler < 0 ? 0 - static_cast<std::uint64_t>(x.Zaehler) : x.Zaehler;
    if (x.Nenner == 0 || std::gcd(z, x.Nenner) != 1) Befund("kleiner Bruch nicht gekürzt nach " + Was, q.get_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  TLeser L{Daten, Groesse};
  mpq_class q = Bruch(L);
  TBruch x(q);
  Pruefen(x, q, "dem Anlegen");
  while (L.Rest > 0) {
    const std::uint8_t Op = L.Byte();
    const mpq_class r = Bruch(L);
    const TBruch y(r);
    Pruefen(y, r, "dem Anlegen");
    const int Vergleich = cmp(q, r);
    if (((x < y) != (Vergleich < 0)) || ((x == y) != (Vergleich == 0)) || ((x > y) != (Vergleich > 0)))
      Befund("Vergleich anders als GMP", q.get_str() + " mit " + r.get_str());
    if (sgn(x) != sgn(q)) Befund("Vorzeichen anders als GMP", q.get_str());
    switch (Op % 6) {
      case 0:
        x = x + y, q = q + r;
        break;
      case 1:
        x = x - y, q = q - r;
        break;
      case 2:
        x = x * y, q = q * r;
        break;
      case 3:
        if (r == 0) continue;
        x = x / y, q = q / r;
        break;
      case 4:
        x = -x, q = -q;
        break;
      default:
        x = abs(x), q = abs(q);
    }
    Pruefen(x, q, "Operation " + std::to_string(Op % 6));
  }
  return 0;
}
