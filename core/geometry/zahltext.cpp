#include "geometry/zahltext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/fenster.h"
#include "base/rechenstand.h"
#include "geometry/logtexte.h"

namespace {

// Rounds a digit string to 18 places, ties to even; Rest tells whether
// anything beyond its digits is not zero.
void AufAchtzehnStellen(std::string& Ziffern, int& X, bool Rest) {
  Ziffern.resize(19, '0');
  const char Neunzehnte = Ziffern[18];
  Ziffern.resize(18);
  const bool Ungerade = (Ziffern[17] - '0') % 2 == 1;
  if (Neunzehnte < '5' || (Neunzehnte == '5' && !Rest && !Ungerade)) return;
  int i = 17;
  while (i >= 0 && Ziffern[i] == '9') Ziffern[i--] = '0';
  if (i >= 0) {
    ++Ziffern[i];
  } else {
    Ziffern.assign(18, '0');
    Ziffern[0] = '1';
    ++X;
  }
}

// The exact decimal digits of |x| = m / 2^s, with 128-bit integers: the
// fraction times 10 stays below 2^128 while s <= 124. That covers every
// magnitude from about 4e-19 to 9e18; false outside it.
bool ExakteZiffern(Erweitert x, std::string& Ziffern, int& X) {
  int Exponent;
  const Erweitert Mantisse = std::frexp(std::fabs(x), &Exponent);
  const int s = 64 - Exponent;
  if (s <= 0 || s > 124) return false;
  using U128 = unsigned __int128;
  const auto m = static_cast<std::uint64_t>(std::ldexp(Mantisse, 64));
  const U128 Maske = (static_cast<U128>(1) << s) - 1;
  const std::uint64_t Ganz = s >= 64 ? 0 : m >> s;
  U128 Bruch = m & Maske;
  Ziffern = Ganz ? std::to_string(Ganz) : "";
  X = static_cast<int>(Ziffern.size());
  while (Ziffern.size() < 19 && Bruch != 0) {
    Bruch *= 10;
    const char Ziffer = static_cast<char>('0' + static_cast<int>(Bruch >> s));
    Bruch &= Maske;
    if (Ziffern.empty() && Ziffer == '0')
      --X;
    else
      Ziffern += Ziffer;
  }
  AufAchtzehnStellen(Ziffern, X, Bruch != 0);
  return true;
}

// The significant digits of |x| rounded to 18 places (ties to even, from the
// exact binary value) and the decimal exponent X with |x| = 0.d1d2... * 10^X.
// The C library's conversion is read digit by digit, so the locale's
// decimal separator does not matter.
void AchtzehnStellen(Erweitert x, std::string& Ziffern, int& X) {
  if (ExakteZiffern(x, Ziffern, X)) return;
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, "%.17Le", std::fabs(x));
  Ziffern.clear();
  const char* p = Puffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') Ziffern += *p;
  X = std::atoi(p + 1) + 1;
}

// Rounds to seven digits by the eighth (half away from zero) and drops
// trailing zeros.
void AufSiebenStellen(std::string& Ziffern, int& X) {
  const bool Aufrunden = Ziffern[7] >= '5';
  Ziffern.resize(7);
  if (Aufrunden) {
    int i = 6;
    while (i >= 0 && Ziffern[i] == '9') Ziffern[i--] = '0';
    if (i >= 0) {
      ++Ziffern[i];
    } else {
      Ziffern.assign(1, '1');
      ++X;
    }
  }
  Ziffern.erase(Ziffern.find_last_not_of('0') + 1);
}

std::string FesteForm(const std::string& Ziffern, int X) {
  if (X <= 0) return "0." + std::string(-X, '0') + Ziffern;
  std::string Ganz = Ziffern.substr(0, X);
  Ganz.resize(X, '0');
  const std::string Rest = static_cast<int>(Ziffern.size()) > X ? Ziffern.substr(X) : "";
  return Rest.empty() ? Ganz : Ganz + "." + Rest;
}

std::string WissenschaftlicheForm(const std::string& Ziffern, int X) {
  std::string Text(1, Ziffern[0]);
  if (Ziffern.size() > 1) Text.append(1, '.').append(Ziffern, 1);
  return Text.append(1, 'E').append(std::to_string(X - 1));
}

void Anhaengen(const std::string& Zeile) {
  Fenster->ZeileAnhaengen(Zeile);
}

std::string Tripel(TVektor p) {
  return Zahltext(p.x) + ", " + Zahltext(p.y) + ", " + Zahltext(p.z);
}

}  // namespace

std::string Zahltext(Erweitert x) {
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  std::string Ziffern;
  int X;
  AchtzehnStellen(x, Ziffern, X);
  AufSiebenStellen(Ziffern, X);
  const std::string Vorzeichen = x < 0 ? "-" : "";
  if (X >= -3 && X <= 7) return Vorzeichen + FesteForm(Ziffern, X);
  return Vorzeichen + WissenschaftlicheForm(Ziffern, X);
}

void FallZeile(const char* Fall) {
  Rechenstand.Fall = Fall;
  Anhaengen(std::string(Fallmarke) + Fall);
}

void AbstandZeile(Erweitert d) {
  Anhaengen(MarkeAbstand + Zahltext(d) + " LE");
}

void SchnittpunktZeile(const char* Marke, TVektor p) {
  Anhaengen(Marke + Tripel(p) + ")");
  UrteilMelden(TLage::schneidend);
}

void WinkelZeile(Erweitert w) {
  Anhaengen(MarkeWinkel + Zahltext(w) + "°");
}

void SchnittgeradenZeile(TVektor p, TVektor r) {
  Anhaengen(MarkeSchnittgerade + Tripel(p) + ") + r (" + Tripel(r) + ")");
  UrteilMelden(TLage::schneidend);
}

void UrteilZeile(TLage Urteil, const char* Satz) {
  Anhaengen(Satz);
  UrteilMelden(Urteil);
}

void UrteilMelden(TLage Urteil) {
  Rechenstand.Urteil = Urteil;
}
