// Drawing roots of whole numbers near the 64-bit limit: the analysis's
// route (trial division by a table, a perfect-square test, Miller-Rabin
// and Pollard-Brent in 64-bit words) against a slow one written apart from
// it: trial division by every prime up to the cube root, after which the
// rest has at most two prime factors, so it is square-free unless it is a
// square. The bytes choose the number's form: any 64-bit
// word, one just below 2^64 or around 2^63, p²·q, or a product of primes
// between 10^4 and 2^22 (those only Pollard-Brent splits).

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "analyse/zahlen.h"
#include "fuzzhilfe.h"

using namespace zentavo::analyse;

namespace {

using Wort = std::uint64_t;

// The primes up to 2642246, the cube root of 2^64.
const std::vector<unsigned long>& Primzahlen() {
  static const std::vector<unsigned long> Liste = [] {
    constexpr unsigned long Grenze = 2642246;
    std::vector<bool> Zusammengesetzt(Grenze + 1);
    std::vector<unsigned long> p;
    for (unsigned long i = 2; i <= Grenze; ++i) {
      if (Zusammengesetzt[i]) continue;
      p.push_back(i);
      for (unsigned long k = i * i; k <= Grenze; k += i) Zusammengesetzt[k] = true;
    }
    return p;
  }();
  return Liste;
}

mpz_class Gross(Wort w) {
  mpz_class x;
  mpz_import(x.get_mpz_t(), 1, -1, sizeof w, 0, 0, &w);
  return x;
}

// m = Wurzel²·Rest, Rest square-free, by trial division with every prime
// up to the cube root of m, in plain word arithmetic; the last square test
// and root in GMP.
void Zerlegen(Wort m, mpz_class& Wurzel, mpz_class& Rest) {
  Wurzel = 1, Rest = 1;
  for (unsigned long p : Primzahlen()) {
    if (static_cast<unsigned __int128>(p) * p * p > m) break;
    unsigned long k = 0;
    for (; m % p == 0; m /= p) ++k;
    for (; k >= 2; k -= 2) Wurzel *= p;
    if (k == 1) Rest *= p;
  }
  const mpz_class c = Gross(m);
  if (mpz_perfect_square_p(c.get_mpz_t()))
    Wurzel *= sqrt(c);
  else
    Rest *= c;
}

// The next 8 bytes as a word (missing bytes 0).
Wort Lesen(const std::uint8_t*& Daten, std::size_t& Groesse) {
  Wort w = 0;
  const std::size_t n = Groesse < sizeof w ? Groesse : sizeof w;
  std::memcpy(&w, Daten, n);
  Daten += n, Groesse -= n;
  return w;
}

// A prime near x (below 2^22): the next one in the list.
unsigned long PrimzahlBei(Wort x, unsigned long Unten) {
  const auto& p = Primzahlen();
  const unsigned long Ziel = Unten + x % ((1UL << 22) - Unten);
  auto i = std::lower_bound(p.begin(), p.end(), Ziel);
  return i == p.end() ? p.back() : *i;
}

mpz_class Zahl(const std::uint8_t* Daten, std::size_t Groesse) {
  if (Groesse == 0) return 1;
  const std::uint8_t Form = *Daten++ % 5;
  --Groesse;
  const Wort a = Lesen(Daten, Groesse), b = Lesen(Daten, Groesse), c = Lesen(Daten, Groesse);
  switch (Form) {
    case 0:
      return Gross(a == 0 ? 1 : a);
    case 1:
      return Gross(~Wort{0} - a % (1 << 20));
    case 2:
      return Gross((Wort{1} << 63) - (1 << 19) + a % (1 << 20));
    case 3: {
      // p²·q with p from 10^4 up, as large as fits.
      const mpz_class p = PrimzahlBei(a, 10000);
      mpz_class q = Gross(b) % (Gross(~Wort{0}) / (p * p));
      if (q == 0) q = 1;
      return p * p * q;
    }
    default: {
      mpz_class m = 1;
      for (Wort x : {a, b, c}) {
        const mpz_class p = PrimzahlBei(x, 10000);
        if (m * p > Gross(~Wort{0})) break;
        m *= p;
      }
      return m;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const mpz_class m = Zahl(Daten, Groesse);
  const std::string Text = m.get_str();
  mpz_class Wurzel, Rest;
  Wort Wert = 0;
  mpz_export(&Wert, nullptr, -1, sizeof Wert, 0, 0, m.get_mpz_t());
  Zerlegen(Wert, Wurzel, Rest);
  const auto w = WurzelAus(mpq_class(m));
  if (!w) Befund("Wurzel einer 64-Bit-Zahl nicht gezogen", Text);
  if (w->Faktor != mpq_class(Wurzel) || w->Radikand != Rest || w->Summand != 0)
    Befund("Wurzel anders als die langsame Zerlegung",
           Text + " = " + Wurzel.get_str() + "²·" + Rest.get_str() + ", gezogen " + CasText(*w));
  // The same number below the fraction bar: √(1/m) = √Rest / (Wurzel·Rest).
  const auto u = WurzelAus(mpq_class(mpz_class(1), m));
  if (!u || u->Faktor != mpq_class(mpz_class(1), mpz_class(Wurzel * Rest)) || u->Radikand != Rest)
    Befund("Wurzel des Kehrwerts anders als die langsame Zerlegung", "1/" + Text);
  return 0;
}
