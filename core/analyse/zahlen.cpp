// Exact numbers of the analysis: number texts as fractions, roots
// simplified to q·√n, and the doubles nearest to both.

#include "analyse/zahlen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "analyse/vorrat.h"
#include "analyse/wort64.h"
#include "input/leser.h"

namespace zentavo::analyse {
using namespace zentavo::input;

namespace {

// GMP's blocks come from the stock before the first number is made.
[[maybe_unused]] const bool VorratBereit = VorratEinrichten();

void Malnehmen(Wort& x, Wort p) {
  x *= p;
}
void Malnehmen(mpz_class& x, Wort p) {
  if constexpr (LangeWoerter)
    x *= static_cast<unsigned long>(p);
  else
    x *= Aus64(p);
}

// ---------------------------------------------------------------------------
// Number texts

mpz_class Zehnerpotenz(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return p;
}

// Digits as a whole number; up to 19 of them fit in 64 bits and need no
// conversion by GMP, which allocates.
mpz_class GanzzahlAusZiffern(const std::string& Ziffern) {
  std::uint64_t z;
  if (Ziffern.size() > 19 || std::from_chars(Ziffern.data(), Ziffern.data() + Ziffern.size(), z).ec != std::errc())
    return mpz_class(Ziffern, 10);
  return Aus64(z);
}

// A number text as ±D·10^X, D the digits between the first and the last
// that are not 0 (none for 0 and for a text that is no number, which is 0
// as the log reads it); nullopt beyond the limits. D's digits are the
// significant ones; the exponent of the value in scientific notation,
// d.ddd·10^E, is E = X + (digits of D) - 1.
struct TDezimalzahl {
  bool Negativ = false;
  std::string Ziffern;
  long long X = 0;
};

std::optional<TDezimalzahl> Dezimalzahl(const Text& Zahltext) {
  TZahlTeile Teile;
  if (!ZahlZerlegen(Zahltext, Teile) || Teile.Ziffern.empty()) return TDezimalzahl{};
  const std::size_t Letzte = Teile.Ziffern.find_last_not_of('0');
  TDezimalzahl d{Teile.Negativ, Teile.Ziffern.substr(0, Letzte + 1), 0};
  d.X = Teile.Exponent + static_cast<long long>(Teile.Ziffern.size() - d.Ziffern.size());
  const long long E = d.X + static_cast<long long>(d.Ziffern.size()) - 1;
  if (d.Ziffern.size() > GroessteZiffernzahl || E > GroessterExponent || E < -GroessterExponent) return std::nullopt;
  return d;
}

// ±D·10^X in words, where D·10^X or D and 10^-X fit below 2^63 (up to 18
// digits each); nullopt where they do not.
std::optional<TBruch> DezimalInWorten(const TDezimalzahl& d, bool Negativ) {
  if (d.Ziffern.empty()) return TBruch(0);
  constexpr auto Zehn = [] {
    std::array<std::uint64_t, 19> p{1};
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  std::uint64_t D;
  if (d.Ziffern.size() > 18 || d.X > 18 || d.X < -18 ||
      std::from_chars(d.Ziffern.data(), d.Ziffern.data() + d.Ziffern.size(), D).ec != std::errc())
    return std::nullopt;
  TBruch x;
  std::uint64_t Zaehler = D;
  if (d.X >= 0) {
    if (__builtin_mul_overflow(D, Zehn[d.X], &Zaehler) || Zaehler > std::uint64_t{INT64_MAX}) return std::nullopt;
  } else {
    // D has no factor 10 left, but may share 2s or 5s with 10^-X.
    const std::uint64_t g = std::gcd(D, Zehn[-d.X]);
    Zaehler = D / g;
    x.Nenner = Zehn[-d.X] / g;
  }
  x.Zaehler = d.Negativ != Negativ ? -static_cast<std::int64_t>(Zaehler) : static_cast<std::int64_t>(Zaehler);
  return x;
}

// A part of a term: an empty text is 1; otherwise as BruchAusText reads it.
std::optional<mpq_class> TeilBruch(const Text& s) {
  if (s.empty()) return mpq_class(1);
  return BruchAusText(s);
}

// √r of a fraction r >= 0 in lowest terms, where it is a fraction itself.
// The roots of coprime squares are coprime, so the result is reduced too.
std::optional<mpq_class> RationaleWurzel(const mpq_class& r) {
  if (!mpz_perfect_square_p(r.get_num_mpz_t()) || !mpz_perfect_square_p(r.get_den_mpz_t())) return std::nullopt;
  mpq_class w;
  mpz_sqrt(w.get_num_mpz_t(), r.get_num_mpz_t());
  mpz_sqrt(w.get_den_mpz_t(), r.get_den_mpz_t());
  return w;
}

// A term without roots and fraction bar: its factor alone.
bool IstNurZahl(const TZahlterm& t) {
  return t.Wurzel.empty() && t.Nenner.empty() && t.Nennerwurzel.empty();
}

// ±(Faktor·√Wurzel)/(Nenner·√Nennerwurzel), the two roots taken as the one
// root √(Wurzel/Nennerwurzel): √8/√2 is exactly 2, though neither root is.
std::optional<mpq_class> TermBruch(const TZahlterm& t) {
  // Most terms are a bare number: no roots, no fractions to build.
  if (IstNurZahl(t)) {
    auto Wert = TeilBruch(t.Faktor);
    if (Wert && t.Negativ) mpq_neg(Wert->get_mpq_t(), Wert->get_mpq_t());
    return Wert;
  }
  const auto Faktor = TeilBruch(t.Faktor), Wurzel = TeilBruch(t.Wurzel);
  const auto Nenner = TeilBruch(t.Nenner), Nennerwurzel = TeilBruch(t.Nennerwurzel);
  if (!Faktor || !Wurzel || !Nenner || !Nennerwurzel || *Nenner == 0 || *Nennerwurzel == 0) return std::nullopt;
  const auto Wurzelwert = RationaleWurzel(abs(*Wurzel) / abs(*Nennerwurzel));
  if (!Wurzelwert) return std::nullopt;
  mpq_class Wert = *Faktor * *Wurzelwert / *Nenner;
  return t.Negativ ? mpq_class(-Wert) : Wert;
}

// ---------------------------------------------------------------------------
// The square part of a whole number m >= 1: m = Wurzel²·Rest, Rest square-free.
//
// Bounds of the work:
//  1. Trial division by the 1229 primes below Probengrenze = 10^4 (2 by
//     counting trailing zero bits, each odd prime by one multiplication
//     with its inverse modulo 2^64), stopping before the first prime p
//     with p³ > the cofactor: a cofactor c without a prime factor below p
//     and c < p³ has at most two prime factors, so it is 1, a prime, a
//     product of two primes or a prime's square, and square-free unless a
//     perfect square. So every number below 10^12 = (10^4)³ is decided by
//     trial division alone, in under a microsecond even when it runs
//     through the whole table; small radicands stop after a few primes.
//     A number beyond 64 bits finds the table's primes that divide it by
//     one gcd with their product instead.
//  2. A cofactor of 64 bits that this leaves open is a perfect square, or
//     is factored completely: Miller–Rabin with Sinclair's seven bases
//     2, 325, 9375, 28178, 450775, 9780504, 1795265022 (no odd composite
//     below 2^64 passes all seven: Feitsma's table of base-2 pseudoprimes,
//     checked against them; the twelve primes up to 37 do the same at
//     nearly twice the work) and Pollard–Brent for a factor. A factor
//     below the square of the bound the trial division reached is prime
//     without a test.
//  3. A cofactor beyond 64 bits is decided only when it is a perfect
//     square; otherwise the square-free part is not found (nullopt).

constexpr Wort Probengrenze = 10000;

constexpr std::array<bool, Probengrenze> Primsieb() {
  std::array<bool, Probengrenze> Prim{};
  std::fill(Prim.begin() + 2, Prim.end(), true);
  for (Wort p = 2; p * p < Probengrenze; ++p)
    if (Prim[p])
      for (Wort k = p * p; k < Probengrenze; k += p) Prim[k] = false;
  return Prim;
}

constexpr auto Sieb = Primsieb();
constexpr std::size_t AnzahlUngerade = std::count(Sieb.begin() + 3, Sieb.end(), true);

// The inverse of an odd p modulo 2^64. Newton's step doubles the correct
// low bits; p·p ≡ 1 mod 8 gives three.
constexpr Wort Inverses(Wort p) {
  Wort Inverse = p;
  for (int k = 0; k < 5; ++k) Inverse *= 2 - p * Inverse;
  return Inverse;
}

// x is divisible by the odd prime p exactly when x·Inverse mod 2^64 is at
// most Grenze, and then that product is the quotient x/p.
struct TProbeprimzahl {
  Wort p, Inverse, Grenze, Kubus;
};

constexpr std::array<TProbeprimzahl, AnzahlUngerade> Probeprimzahlen = [] {
  std::array<TProbeprimzahl, AnzahlUngerade> Tabelle{};
  std::size_t i = 0;
  for (Wort p = 3; p < Probengrenze; p += 2)
    if (Sieb[p]) Tabelle[i++] = {p, Inverses(p), ~Wort{0} / p, p * p * p};
  return Tabelle;
}();

// The same record in 64 bits or in GMP's numbers.
struct TQuadrat64 {
  Wort Wurzel = 1, Rest = 1;
};
struct TQuadrat {
  mpz_class Wurzel = 1, Rest = 1;
};

// Takes p^k into m = Wurzel²·Rest.
template <class TZerlegung>
void Aufnehmen(Wort p, unsigned long k, TZerlegung& z) {
  for (; k >= 2; k -= 2) Malnehmen(z.Wurzel, p);
  if (k == 1) Malnehmen(z.Rest, p);
}

// Arithmetic modulo an odd n in Montgomery's form, x held as x·2^64 mod n:
// a product needs no division by n, which as a 128-bit remainder (a
// library call) was most of the work of the two routines below.
struct TMontgomery {
  Wort n, Inverse, Eins;  // Inverse = n^-1 mod 2^64; Eins = 2^64 mod n, the form of 1
  Wort Quadrat;           // 2^128 mod n, which takes x into the form
};

TMontgomery Montgomery(Wort n) {
  const Wort Eins = (0 - n) % n;
  return {n, Inverses(n), Eins, static_cast<Wort>(static_cast<unsigned __int128>(Eins) * Eins % n)};
}

// a·b·2^-64 mod n for a, b < n. With m = (a·b)·n^-1 mod 2^64, a·b - m·n is
// a multiple of 2^64, so only the high words subtract; the difference lies
// between -n and n.
Wort MalMod(Wort a, Wort b, const TMontgomery& M) {
  const unsigned __int128 t = static_cast<unsigned __int128>(a) * b;
  const Wort m = static_cast<Wort>(t) * M.Inverse;
  const Wort Oben = static_cast<Wort>(t >> 64);
  const Wort Abzug = static_cast<Wort>((static_cast<unsigned __int128>(m) * M.n) >> 64);
  return Oben >= Abzug ? Oben - Abzug : Oben - Abzug + M.n;
}

// a^e for a in the form; the result in the form.
Wort HochMod(Wort a, Wort e, const TMontgomery& M) {
  Wort Ergebnis = M.Eins;
  for (; e > 0; e >>= 1, a = MalMod(a, a, M))
    if (e & 1) Ergebnis = MalMod(Ergebnis, a, M);
  return Ergebnis;
}

// Deterministic for every odd n > 1 below 2^64. A base that is a
// multiple of n says nothing and is passed over.
bool IstPrim(Wort n) {
  const TMontgomery M = Montgomery(n);
  const Wort MinusEins = n - M.Eins;
  const int s = std::countr_zero(n - 1);
  const Wort d = (n - 1) >> s;
  for (Wort a : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
    if (a % n == 0) continue;
    Wort x = HochMod(MalMod(a % n, M.Quadrat, M), d, M);
    if (x == M.Eins || x == MinusEins) continue;
    for (int r = 1; r < s && x != MinusEins; ++r) x = MalMod(x, x, M);
    if (x != MinusEins) return false;
  }
  return true;
}

// A factor 1 < d < n of a composite n without small prime factors
// (Pollard's rho in Brent's form, the gcd taken once per Schritt steps).
// The walk x -> x²·2^-64 + c in Montgomery's product is as good a random
// map as x² + c; a factor of n divides the same differences.
Wort Teiler(Wort n) {
  constexpr Wort Schritt = 128;
  const TMontgomery M = Montgomery(n);
  for (Wort c = 1;; ++c) {
    // Without leaving 64 bits.
    const auto f = [&](Wort x) {
      const Wort Quadrat = MalMod(x, x, M);
      return Quadrat >= n - c ? Quadrat - (n - c) : Quadrat + c;
    };
    Wort x = 0, y = 2, Sicherung = 2, Produkt = 1, g = 1;
    for (Wort r = 1; g == 1; r *= 2) {
      x = y;
      for (Wort i = 0; i < r; ++i) y = f(y);
      for (Wort k = 0; k < r && g == 1; k += Schritt) {
        Sicherung = y;
        for (Wort i = 0; i < std::min(Schritt, r - k); ++i) {
          y = f(y);
          Produkt = MalMod(Produkt, x > y ? x - y : y - x, M);
        }
        g = std::gcd(Produkt, n);
      }
    }
    // The batch met n itself: step again one at a time from its start.
    if (g == n) {
      do {
        Sicherung = f(Sicherung);
        g = std::gcd(x > Sicherung ? x - Sicherung : Sicherung - x, n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

// The prime factors of n > 1, none of them below Schranke, appended.
// At most 64 of them: every one is at least 2.
struct TFaktoren {
  std::array<Wort, 64> Wert;
  std::size_t Anzahl = 0;
};

void Primfaktoren(Wort n, Wort Schranke, TFaktoren& Faktoren) {
  if (n < Schranke * Schranke || IstPrim(n)) {
    Faktoren.Wert[Faktoren.Anzahl++] = n;
    return;
  }
  const Wort d = Teiler(n);
  Primfaktoren(d, Schranke, Faktoren);
  Primfaktoren(n / d, Schranke, Faktoren);
}

// floor(√m): the root of the double is off by at most one.
Wort Ganzwurzel(Wort m) {
  unsigned __int128 r = static_cast<Wort>(std::sqrt(static_cast<double>(m)));
  while (r * r > m) --r;
  while ((r + 1) * (r + 1) <= m) ++r;
  return static_cast<Wort>(r);
}

// A cofactor c >= 1 without a prime factor below Schranke (<= 10^4).
void RestAufnehmen(Wort c, Wort Schranke, TQuadrat64& z) {
  const Wort r = Ganzwurzel(c);
  if (r * r == c) {
    z.Wurzel *= r;
  } else if (c < Schranke * Schranke * Schranke) {
    z.Rest *= c;
  } else {
    TFaktoren Faktoren;
    Primfaktoren(c, Schranke, Faktoren);
    const auto Anfang = Faktoren.Wert.begin(), Schluss = Anfang + Faktoren.Anzahl;
    std::sort(Anfang, Schluss);
    for (auto i = Anfang; i != Schluss;) {
      const auto Ende = std::upper_bound(i, Schluss, *i);
      Aufnehmen(*i, Ende - i, z);
      i = Ende;
    }
  }
}

// The first table entry from Anfang on whose prime's cube exceeds m.
std::size_t KubusUeber(Wort m, std::size_t Anfang) {
  const auto Darunter = [](Wort m, const TProbeprimzahl& t) { return m < t.Kubus; };
  return std::upper_bound(Probeprimzahlen.begin() + Anfang, Probeprimzahlen.end(), m, Darunter) -
         Probeprimzahlen.begin();
}

// m >= 1 in 64 bits, the trial division beginning at table entry Anfang.
// It ends before the first prime whose cube exceeds the cofactor.
TQuadrat64 Quadratanteil64(Wort m, std::size_t Anfang) {
  TQuadrat64 z;
  const int Zweier = std::countr_zero(m);
  m >>= Zweier;
  Aufnehmen(2, Zweier, z);
  std::size_t Ende = KubusUeber(m, Anfang);
  for (std::size_t i = Anfang; i < Ende; ++i) {
    const TProbeprimzahl& t = Probeprimzahlen[i];
    if (m * t.Inverse > t.Grenze) continue;
    unsigned long k = 0;
    for (; m * t.Inverse <= t.Grenze; ++k) m *= t.Inverse;
    Aufnehmen(t.p, k, z);
    Ende = KubusUeber(m, i + 1);
  }
  RestAufnehmen(m, Ende < Probeprimzahlen.size() ? Probeprimzahlen[Ende].p : Probengrenze, z);
  return z;
}

// The product of the odd primes in the table: its gcd with a number beyond
// 64 bits names the table's primes that divide it in one division, where
// a test per prime would run through the whole table. Built once, then
// only read.
const mpz_class& Primzahlprodukt() {
  static const mpz_class Produkt = [] {
    mpz_class P = 1;
    for (const TProbeprimzahl& t : Probeprimzahlen) Malnehmen(P, t.p);
    return P;
  }();
  return Produkt;
}

// x is divisible by the table's i-th prime.
bool Teilbar(const mpz_class& x, std::size_t i) {
  const TProbeprimzahl& t = Probeprimzahlen[i];
  return PasstIn64(x) ? Als64(x) * t.Inverse <= t.Grenze
                      : mpz_divisible_ui_p(x.get_mpz_t(), static_cast<unsigned long>(t.p));
}

// m >= 1. Beyond 64 bits, the table's primes are divided out at once; a
// cofactor that then fits in 64 bits is decided there.
std::optional<TQuadrat> Quadratanteil(const mpz_class& m) {
  // A square, as a distance from a plane has above its fraction bar, needs
  // no trial division: GMP's test rejects most other numbers by residues.
  if (mpz_perfect_square_p(m.get_mpz_t())) {
    TQuadrat z;
    mpz_sqrt(z.Wurzel.get_mpz_t(), m.get_mpz_t());
    return z;
  }
  if (PasstIn64(m)) {
    const TQuadrat64 Klein = Quadratanteil64(Als64(m), 0);
    return TQuadrat{Aus64(Klein.Wurzel), Aus64(Klein.Rest)};
  }
  TQuadrat z;
  mpz_class c = m;
  const auto Zweier = mpz_scan1(c.get_mpz_t(), 0);
  c >>= Zweier;
  Aufnehmen(2, Zweier, z);
  mpz_class Gemeinsam = gcd(c, Primzahlprodukt());
  for (std::size_t i = 0; Gemeinsam != 1; ++i) {
    if (!Teilbar(Gemeinsam, i)) continue;
    const Wort p = Probeprimzahlen[i].p;
    // The table's primes are below 10^4, a word of any width.
    mpz_divexact_ui(Gemeinsam.get_mpz_t(), Gemeinsam.get_mpz_t(), static_cast<unsigned long>(p));
    Aufnehmen(p, mpz_remove(c.get_mpz_t(), c.get_mpz_t(), Aus64(p).get_mpz_t()), z);
  }
  if (PasstIn64(c)) {
    const TQuadrat64 Klein = Quadratanteil64(Als64(c), Probeprimzahlen.size());
    Malnehmen(z.Wurzel, Klein.Wurzel);
    Malnehmen(z.Rest, Klein.Rest);
    return z;
  }
  if (!mpz_perfect_square_p(c.get_mpz_t())) return std::nullopt;
  mpz_sqrt(c.get_mpz_t(), c.get_mpz_t());
  z.Wurzel *= c;
  return z;
}

// ---------------------------------------------------------------------------
// Rounding to double

// floor(log2(a/b)) for a, b > 0.
long Zweierexponent(const mpz_class& a, const mpz_class& b) {
  const long E =
      static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
  // a/b lies in [2^(E-1), 2^(E+1)); it reaches 2^E when a >= b·2^E.
  const bool Erreicht = E >= 0 ? a >= (b << E) : (a << -E) >= b;
  return Erreicht ? E : E - 1;
}

// For |x| with floor(log2|x|) = E: the k for which |x|·2^k holds the 53
// bits of a double as a whole number; subnormals keep the fixed quantum 2^-1074.
long Skala(long E) {
  return 52 - std::max(E, -1022L);
}

// Z·2^k and N, or Z and N·2^-k: the same quotient as whole numbers.
void Skalieren(mpz_class& Z, mpz_class& N, long k) {
  if (k >= 0)
    Z <<= k;
  else
    N <<= -k;
}

// T is the integer part of a value v >= 0; Vergleich the sign of v - (T + 1/2).
// Rounds T to the nearest whole number, ties to even.
void HalbZuGerade(mpz_class& T, int Vergleich) {
  if (Vergleich > 0 || (Vergleich == 0 && mpz_odd_p(T.get_mpz_t()))) ++T;
}

// ±M·2^-k for a whole M <= 2^53: exact, or an infinity beyond the range.
double Zusammensetzen(bool Negativ, const mpz_class& M, long k) {
  const double Betrag = std::ldexp(M.get_d(), static_cast<int>(-k));
  return Negativ ? -Betrag : Betrag;
}

// q·√n rounded, q != 0, n > 1: |x| = √(Z/N) with Z = a²·n, N = b²;
// floor(log2|x|) = floor(floor(log2(Z/N))/2), and floor(√(Z/N)) =
// floor(√floor(Z/N)). √(Z/N) lies above S + 1/2 exactly when
// 4Z > (2S + 1)²·N.
double WurzelGerundet(const mpq_class& q, const mpz_class& n) {
  mpz_class Z = q.get_num() * q.get_num() * n, N = q.get_den() * q.get_den();
  const long E = Zweierexponent(Z, N);
  const long k = Skala((E >= 0 ? E : E - 1) / 2);
  Skalieren(Z, N, 2 * k);
  mpz_class S = Z / N;
  mpz_sqrt(S.get_mpz_t(), S.get_mpz_t());
  const mpz_class Mitte = 2 * S + 1;
  HalbZuGerade(S, cmp(4 * Z, Mitte * Mitte * N));
  return Zusammensetzen(q < 0, S, k);
}

// A whole number x >= 0 as m 2^e, m its leading 64 bits: exact in long
// double, whose significand holds 64 bits.
Erweitert Fuehrend(const mpz_class& x, long& e) {
  e = std::max(0L, static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)) - 64);
  mpz_class m;
  mpz_tdiv_q_2exp(m.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
  return static_cast<Erweitert>(Als64(m));
}

// ---------------------------------------------------------------------------
// Rounding a sum with roots, x = a + p·√n + q·√m (n != m square-free, p and
// q not 0 where n, m > 1). Such an x is irrational, so it is never a tie:
// an approximation in P bits gives a double d, and exact comparisons with
// the midpoints between d and its neighbours settle whether x rounds to d
// or to a neighbour. Where they do not (the approximation lost its digits
// to cancellation), P doubles; x is not 0, so this ends.

struct TWurzelglieder {
  mpq_class a, p, q;
  mpz_class n = 1, m = 1;
};

// The sign of c + b·√n: where c and b differ in sign, that of the larger
// of c² and b²·n, with c's sign.
int Vorzeichen(const mpq_class& c, const mpq_class& b, const mpz_class& n) {
  const int sc = sgn(c), sb = sgn(b);
  if (sb == 0) return sc;
  if (sc == 0 || sc == sb) return sb;
  return sc * sgn(mpq_class(c * c - b * b * n));
}

// The sign of x − t for a fraction t: with u = c + p·√n (c = a − t),
// where u and q·√m differ in sign, u² − q²·m = (c² + p²·n − q²·m) + 2·c·p·√n
// decides, with u's sign.
int Vergleich(const TWurzelglieder& x, const mpq_class& t) {
  const mpq_class c = x.a - t;
  const int su = Vorzeichen(c, x.p, x.n), sv = sgn(x.q);
  if (sv == 0) return su;
  if (su == 0 || su == sv) return sv;
  const mpq_class Rational = c * c + x.p * x.p * x.n - x.q * x.q * x.m;
  return su * Vorzeichen(Rational, mpq_class(2 * c * x.p), x.n);
}

// x in at least Bits bits.
mpf_class Annaeherung(const TWurzelglieder& x, mp_bitcnt_t Bits) {
  mpf_class Summe(x.a, Bits), Wurzel(0, Bits);
  for (const auto& [Faktor, Radikand] : {std::pair{&x.p, &x.n}, std::pair{&x.q, &x.m}}) {
    Wurzel = mpf_class(*Radikand, Bits);
    Wurzel = sqrt(Wurzel);
    Summe += mpf_class(*Faktor, Bits) * Wurzel;
  }
  return Summe;
}

// The fraction a finite double is; for an infinity ±2^1024, the first
// value beyond the range, halfway to which the largest double still holds.
mpq_class Genau(double d) {
  if (!std::isinf(d)) return mpq_class(d);
  mpq_class Grenze;
  mpq_mul_2exp(Grenze.get_mpq_t(), mpq_class(d < 0 ? -1 : 1).get_mpq_t(), 1024);
  return Grenze;
}

// Whether x lies below (−1) or above (1) the values that round to the
// finite double d, or among them (0).
int Abweichung(const TWurzelglieder& x, double d) {
  const double Unendlich = std::numeric_limits<double>::infinity();
  const mpq_class Wert = Genau(d);
  if (Vergleich(x, mpq_class((Wert + Genau(std::nextafter(d, Unendlich))) / 2)) > 0) return 1;
  if (Vergleich(x, mpq_class((Wert + Genau(std::nextafter(d, -Unendlich))) / 2)) < 0) return -1;
  return 0;
}

// x from its terms in extended precision, each within a few units of the
// last of its 64 bits: where no midpoint between doubles lies within 2^-59
// of the terms' size, the double nearest that value is x's. Most sums are
// settled so, without a big float or an exact comparison.
std::optional<double> SchnellGerundet(const TWurzelglieder& x) {
  const Erweitert a = Naeherung(x.a), p = Naeherung(x.p) * erw::sqrt(Naeherung(mpq_class(x.n))),
                  q = Naeherung(x.q) * erw::sqrt(Naeherung(mpq_class(x.m)));
  const Erweitert v = a + p + q, Fehler = erw::ldexp(erw::fabs(a) + erw::fabs(p) + erw::fabs(q), -59);
  const double d = static_cast<double>(v);
  if (!std::isfinite(d) || d == 0) return std::nullopt;
  const double Unendlich = std::numeric_limits<double>::infinity();
  const Erweitert Unten = (static_cast<Erweitert>(d) + std::nextafter(d, -Unendlich)) / 2,
                  Oben = (static_cast<Erweitert>(d) + std::nextafter(d, Unendlich)) / 2;
  if (v - Fehler > Unten && v + Fehler < Oben) return d;
  return std::nullopt;
}

double IrrationalGerundet(const TWurzelglieder& x) {
  if (const auto d = SchnellGerundet(x)) return *d;
  const double Unendlich = std::numeric_limits<double>::infinity();
  for (mp_bitcnt_t Bits = 128;; Bits *= 2) {
    // mpf_get_d truncates, and gives an infinity beyond the range.
    double d = mpf_get_d(Annaeherung(x, Bits).get_mpf_t());
    if (std::isinf(d)) d = std::copysign(std::numeric_limits<double>::max(), d);
    for (int Schritt = 0; Schritt < 3; ++Schritt) {
      const int Richtung = Abweichung(x, d);
      if (Richtung == 0) return d;
      d = std::nextafter(d, Richtung * Unendlich);
      if (std::isinf(d)) return d;
    }
  }
}

// ---------------------------------------------------------------------------
// Texts

// Most whole numbers of the output fit in 64 bits, where std::to_chars
// writes them without GMP's allocations.
std::string& GanzzahlAnhaengen(std::string& s, const mpz_class& z) {
  if (!z.fits_slong_p()) return s.append(z.get_str());
  std::array<char, 24> Puffer;
  return s.append(Puffer.data(), std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), z.get_si()).ptr);
}

// The value of w where it has no root part (Radikand 1, or Faktor 0).
mpq_class Rationalteil(const TWurzelzahl& w) {
  return w.Radikand == 1 ? mpq_class(w.Summand + w.Faktor) : w.Summand;
}

// q·√n for n > 1 and q != 0: "-2*sqrt(6)/3".
void WurzelAnhaengen(std::string& s, const mpq_class& q, const mpz_class& n) {
  // Appended piece by piece: GCC 12 at -O3 misreads "text" + temporary
  // string as an overlapping copy (-Wrestrict).
  if (q < 0) s.append("-");
  const mpz_class Zaehler = abs(q.get_num());
  if (Zaehler != 1) GanzzahlAnhaengen(s, Zaehler).append("*");
  GanzzahlAnhaengen(s.append("sqrt("), n).append(")");
  if (q.get_den() != 1) GanzzahlAnhaengen(s.append("/"), q.get_den());
}

}  // namespace

std::optional<mpq_class> BruchAusText(const Text& Zahltext) {
  const auto d = Dezimalzahl(Zahltext);
  if (!d) return std::nullopt;
  if (d->Ziffern.empty()) return mpq_class(0);
  mpq_class q(GanzzahlAusZiffern(d->Ziffern));
  if (d->X >= 0) {
    q.get_num() *= Zehnerpotenz(static_cast<unsigned long>(d->X));
  } else {
    q.get_den() = Zehnerpotenz(static_cast<unsigned long>(-d->X));
    q.canonicalize();
  }
  if (d->Negativ) mpq_neg(q.get_mpq_t(), q.get_mpq_t());
  return q;
}

std::optional<TBruch> BruchInWorten(const TZahlbau& Zahl) {
  // An empty factor is 1, which the general route reads.
  if (Zahl.Terme.size() == 1 && IstNurZahl(Zahl.Terme[0]) && !Zahl.Terme[0].Faktor.empty()) {
    const auto d = Dezimalzahl(Zahl.Terme[0].Faktor);
    if (!d) return std::nullopt;
    if (const auto x = DezimalInWorten(*d, Zahl.Terme[0].Negativ)) return x;
  }
  auto q = BruchAusZahlbau(Zahl);
  if (!q) return std::nullopt;
  return TBruch(std::move(*q));
}

std::optional<mpq_class> BruchAusZahlbau(const TZahlbau& Zahl) {
  if (Zahl.Terme.size() == 1) return TermBruch(Zahl.Terme[0]);
  mpq_class Summe = 0;
  for (const TZahlterm& t : Zahl.Terme) {
    const auto Term = TermBruch(t);
    if (!Term) return std::nullopt;
    Summe += *Term;
  }
  return Summe;
}

// The readers' own extended value of a number, before the log stores it.
Erweitert NaeherungAusZahlbau(const TZahlbau& Zahl) {
  return Schulwert(Zahl);
}

// √(a/b) = √a/√b; with a = s²·n and b = t²·m this is s/(t·m)·√(n·m), and
// n·m is square-free because a and b are coprime.
std::optional<TWurzelzahl> WurzelAus(const mpq_class& q) {
  if (q < 0) return std::nullopt;
  if (q == 0) return TWurzelzahl{0, 1};
  const auto Oben = Quadratanteil(q.get_num());
  if (!Oben) return std::nullopt;
  const auto Unten = Quadratanteil(q.get_den());
  if (!Unten) return std::nullopt;
  // s and t·m are coprime and positive: the fraction is in lowest terms.
  return TWurzelzahl{mpq_class(Oben->Wurzel, mpz_class(Unten->Wurzel * Unten->Rest)), Oben->Rest * Unten->Rest};
}

void CasTextAnhaengen(std::string& s, const mpq_class& q) {
  GanzzahlAnhaengen(s, q.get_num());
  if (q.get_den() != 1) GanzzahlAnhaengen(s.append("/"), q.get_den());
}

void CasTextAnhaengen(std::string& s, const TWurzelzahl& w) {
  if (w.Radikand == 1 || w.Faktor == 0) return CasTextAnhaengen(s, Rationalteil(w));
  if (w.Summand == 0) return WurzelAnhaengen(s, w.Faktor, w.Radikand);
  CasTextAnhaengen(s, w.Summand);
  s.append(w.Faktor < 0 ? " - " : " + ");
  WurzelAnhaengen(s, abs(w.Faktor), w.Radikand);
}

std::string CasText(const mpq_class& q) {
  std::string s;
  CasTextAnhaengen(s, q);
  return s;
}

std::string CasText(const TWurzelzahl& w) {
  std::string s;
  CasTextAnhaengen(s, w);
  return s;
}

double Gerundet(const mpq_class& q) {
  if (q == 0) return 0;
  // Below 2^53 numerator and denominator are doubles exactly, and IEEE
  // division rounds their quotient as below: to nearest, ties to even.
  if (mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 53 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 53)
    return q.get_num().get_d() / q.get_den().get_d();
  mpz_class Z = abs(q.get_num()), N = q.get_den();
  const long k = Skala(Zweierexponent(Z, N));
  Skalieren(Z, N, k);
  mpz_class T, R;
  mpz_tdiv_qr(T.get_mpz_t(), R.get_mpz_t(), Z.get_mpz_t(), N.get_mpz_t());
  HalbZuGerade(T, cmp(2 * R, N));
  return Zusammensetzen(q < 0, T, k);
}

double Gerundet(const TWurzelzahl& w) {
  if (w.Radikand == 1 || w.Faktor == 0) return Gerundet(Rationalteil(w));
  if (w.Summand == 0) return WurzelGerundet(w.Faktor, w.Radikand);
  return IrrationalGerundet({w.Summand, w.Faktor, 0, w.Radikand, 1});
}

// The summands' roots gathered by radicand. With up to two roots the
// result is correctly rounded. A sum of more (a figure's perimeter may have
// them) is rounded from an approximation in 256 bits: correct unless it
// lies within about 2^-200 of its size from a midpoint between doubles, or
// its terms cancel in more than 190 bits.
double Gerundet(const std::vector<TWurzelzahl>& Summe) {
  mpq_class Rational = 0;
  std::vector<std::pair<mpz_class, mpq_class>> Wurzeln;
  for (const TWurzelzahl& w : Summe) {
    Rational += w.Summand;
    if (w.Radikand == 1) {
      Rational += w.Faktor;
      continue;
    }
    const auto Gleich =
        std::find_if(Wurzeln.begin(), Wurzeln.end(), [&](const auto& g) { return g.first == w.Radikand; });
    if (Gleich == Wurzeln.end())
      Wurzeln.emplace_back(w.Radikand, w.Faktor);
    else
      Gleich->second += w.Faktor;
  }
  std::erase_if(Wurzeln, [](const auto& g) { return g.second == 0; });
  if (Wurzeln.empty()) return Gerundet(Rational);
  if (Wurzeln.size() == 1 && Rational == 0) return WurzelGerundet(Wurzeln[0].second, Wurzeln[0].first);
  if (Wurzeln.size() <= 2) {
    TWurzelglieder x{Rational, Wurzeln[0].second, 0, Wurzeln[0].first, 1};
    if (Wurzeln.size() == 2) x.q = Wurzeln[1].second, x.m = Wurzeln[1].first;
    return IrrationalGerundet(x);
  }
  constexpr mp_bitcnt_t Bits = 256;
  mpf_class Wert(Rational, Bits), Wurzel(0, Bits);
  for (const auto& [Radikand, Faktor] : Wurzeln) {
    Wurzel = sqrt(mpf_class(Radikand, Bits));
    Wert += mpf_class(Faktor, Bits) * Wurzel;
  }
  return Gerundet(mpq_class(Wert));
}

Erweitert Naeherung(const mpq_class& q) {
  long eZ = 0, eN = 0;
  const Erweitert z = Fuehrend(q.get_num(), eZ), n = Fuehrend(q.get_den(), eN);
  const Erweitert x = erw::ldexp(z / n, static_cast<int>(eZ - eN));
  return q < 0 ? -x : x;
}
Erweitert Naeherung(Erweitert x) {
  return x;
}

}  // namespace zentavo::analyse
