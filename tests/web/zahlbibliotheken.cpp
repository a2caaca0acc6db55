// Checks a WebAssembly build of GMP, its C++ classes and MPFR (made by
// scripts/wasm-bibliotheken.sh), built with em++ -fwasm-exceptions and run
// under node. The expected values were worked out with python3 (fractions,
// decimal, math.isqrt), not by this build. Exits non-zero on any mismatch.
#include <gmpxx.h>
#include <mpfr.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

int fehler = 0;

void pruefe(const char* was, const std::string& ist, const std::string& soll) {
  std::printf("%s: %s\n", was, ist.c_str());
  if (ist != soll) {
    std::printf("  expected %s\n", soll.c_str());
    ++fehler;
  }
}

std::string gestreamt(const mpz_class& z) {
  std::ostringstream aus;  // operator<< lives in libgmpxx, not in the header
  aus << z;
  return aus.str();
}

std::string eingelesen(const char* text) {
  std::istringstream ein(text);  // operator>> lives in libgmpxx too
  mpq_class q;
  ein >> q;
  q.canonicalize();
  return q.get_str();
}

// A malformed number makes gmpxx throw: it has to arrive here under the wasm
// exception model that the core uses.
std::string ausnahme() {
  try {
    mpz_class z("12a");
    return "no exception";
  } catch (const std::invalid_argument&) {
    return "std::invalid_argument";
  }
}

std::string wurzel_zwei() {
  mpfr_t w;
  mpfr_init2(w, 64);
  mpfr_set_ui(w, 2, MPFR_RNDN);
  mpfr_sqrt(w, w, MPFR_RNDN);
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.25Rf", w);
  mpfr_clear(w);
  return text;
}

}  // namespace

int main() {
  // unsigned long has 32 bits in wasm32: its largest value, cubed, spans several limbs.
  const mpz_class gross = 4294967295UL;
  pruefe("(2^32-1)^3", gestreamt(gross * gross * gross), "79228162458924105385300197375");
  pruefe("1/3 + 1/6", mpq_class(mpq_class(1, 3) + mpq_class(1, 6)).get_str(), "1/2");
  pruefe("6/8 read", eingelesen("6/8"), "3/4");
  pruefe("mpz_class(\"12a\")", ausnahme(), "std::invalid_argument");
  // 64 bits round sqrt(2) to 0xb504f333f9de6484 / 2^63; the true root reads ...0488016887 at 25 places.
  pruefe("sqrt(2), 64 bits", wurzel_zwei(), "1.4142135623730950487637881");
  return fehler == 0 ? 0 : 1;
}
