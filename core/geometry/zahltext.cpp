#include "geometry/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/fenster.h"
#include "base/rechenstand.h"
#include "geometry/logtexte.h"

namespace zentavo::geometry {
using namespace zentavo::base;

namespace {

// The significant digits of a number and its decimal exponent X, with
// |x| = 0.d1d2... * 10^X. Held in place: the log writes several numbers
// for every pair, and a string of 19 digits would be allocated each time.
struct TZiffern {
  char Stelle[24];
  int Anzahl = 0;
  int X = 0;

  void Anhaengen(char Ziffer) { Stelle[Anzahl++] = Ziffer; }
  // Cuts or pads with zeros to n digits.
  void Laenge(int n) {
    while (Anzahl < n) Stelle[Anzahl++] = '0';
    Anzahl = n;
  }
};

// Rounds to 18 digits, ties to even; Rest tells whether anything beyond the
// digits is not zero.
void AufAchtzehnStellen(TZiffern& Z, bool Rest) {
  Z.Laenge(19);
  const char Neunzehnte = Z.Stelle[18];
  Z.Laenge(18);
  const bool Ungerade = (Z.Stelle[17] - '0') % 2 == 1;
  if (Neunzehnte < '5' || (Neunzehnte == '5' && !Rest && !Ungerade)) return;
  int i = 17;
  while (i >= 0 && Z.Stelle[i] == '9') Z.Stelle[i--] = '0';
  if (i >= 0) {
    ++Z.Stelle[i];
  } else {
    Z.Stelle[0] = '1';
    ++Z.X;
  }
}

// 10^0 to 10^19, the powers of ten below 2^64.
constexpr std::array<std::uint64_t, 20> Zehnerpotenzen = [] {
  std::array<std::uint64_t, 20> Potenzen{};
  Potenzen[0] = 1;
  for (std::size_t k = 1; k < Potenzen.size(); ++k) Potenzen[k] = Potenzen[k - 1] * 10;
  return Potenzen;
}();

// Appends the next k decimal places of a number, given as their value
// Lauf < 10^k; zeros that lead the number are no digits but lower X.
void StellenAnhaengen(TZiffern& Z, std::uint64_t Lauf, int k) {
  char Puffer[20];
  const int n = Lauf ? static_cast<int>(std::to_chars(Puffer, Puffer + sizeof Puffer, Lauf).ptr - Puffer) : 0;
  if (Z.Anzahl == 0)
    Z.X -= k - n;
  else
    for (int i = n; i < k; ++i) Z.Anhaengen('0');
  for (int i = 0; i < n; ++i) Z.Anhaengen(Puffer[i]);
}

// The exact decimal digits of |x| = m / 2^s, with 128-bit integers, for
// 1 <= s <= 124: every magnitude from about 4e-19 to 9e18; false outside
// it. m and s are read from the 80-bit format (|x| = m · 2^(e - 16446)),
// which is frexp and ldexp without their library calls.
bool ExakteZiffern(Erweitert x, TZiffern& Z) {
  const auto F = Felder(x);
  const std::uint64_t m = F.Mantisse;
  const int s = 16446 - (F.Exponent & 0x7FFF);
  if (s <= 0 || s > 124) return false;
  using U128 = unsigned __int128;
  const U128 Maske = (static_cast<U128>(1) << s) - 1;
  const std::uint64_t Ganz = s >= 64 ? 0 : m >> s;
  U128 Bruch = m & Maske;
  // The whole part has at most 19 digits, since m >> s < 2^63.
  Z.Anzahl = Ganz ? static_cast<int>(std::to_chars(Z.Stelle, Z.Stelle + 19, Ganz).ptr - Z.Stelle) : 0;
  Z.X = Z.Anzahl;
  // The places of the fraction, as many at a time as the fraction times a
  // power of ten stays below 2^128: 10^k < 2^(128 - s) for
  // k = (128 - s) * 3 / 10, at least one place since s <= 124.
  while (Z.Anzahl < 19 && Bruch != 0) {
    const int k = std::min(19 - Z.Anzahl, (128 - s) * 3 / 10);
    const U128 Produkt = Bruch * Zehnerpotenzen[k];
    Bruch = Produkt & Maske;
    StellenAnhaengen(Z, static_cast<std::uint64_t>(Produkt >> s), k);
  }
  AufAchtzehnStellen(Z, Bruch != 0);
  return true;
}

// The significant digits of |x| rounded to 18 places (ties to even, from the
// exact binary value) and the decimal exponent X with |x| = 0.d1d2... * 10^X.
// The C library's conversion is read digit by digit, so the locale's
// decimal separator does not matter.
void AchtzehnStellen(Erweitert x, TZiffern& Z) {
  if (ExakteZiffern(x, Z)) return;
  char Puffer[64];
  erw::Drucken(Puffer, sizeof Puffer, 17, 'e', erw::fabs(x));
  Z.Anzahl = 0;
  const char* p = Puffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') Z.Anhaengen(*p);
  Z.X = std::atoi(p + 1) + 1;
}

// Rounds to seven digits by the eighth (half away from zero) and drops
// trailing zeros.
void AufSiebenStellen(TZiffern& Z) {
  const bool Aufrunden = Z.Stelle[7] >= '5';
  Z.Laenge(7);
  if (Aufrunden) {
    int i = 6;
    while (i >= 0 && Z.Stelle[i] == '9') Z.Stelle[i--] = '0';
    if (i >= 0) {
      ++Z.Stelle[i];
    } else {
      Z.Stelle[0] = '1';
      ++Z.X;
    }
  }
  while (Z.Anzahl > 0 && Z.Stelle[Z.Anzahl - 1] == '0') --Z.Anzahl;
}

void FesteForm(const TZiffern& Z, std::string& Text) {
  if (Z.X <= 0) {
    Text.append("0.").append(-Z.X, '0').append(Z.Stelle, Z.Anzahl);
    return;
  }
  if (Z.Anzahl <= Z.X) {
    Text.append(Z.Stelle, Z.Anzahl).append(Z.X - Z.Anzahl, '0');
    return;
  }
  Text.append(Z.Stelle, Z.X).append(1, '.').append(Z.Stelle + Z.X, Z.Anzahl - Z.X);
}

void WissenschaftlicheForm(const TZiffern& Z, std::string& Text) {
  Text += Z.Stelle[0];
  if (Z.Anzahl > 1) Text.append(1, '.').append(Z.Stelle + 1, Z.Anzahl - 1);
  char Exponent[8];
  Text.append(1, 'E').append(Exponent, std::to_chars(Exponent, Exponent + sizeof Exponent, Z.X - 1).ptr);
}

// The line being built: one buffer kept from line to line, so that writing
// the log allocates nothing once it has grown. The window copies what it
// keeps.
std::string& NeueZeile(const char* Anfang) {
  static std::string Zeile;
  return Zeile.assign(Anfang);
}

void Anhaengen(const std::string& Zeile) {
  Fenster->ZeileAnhaengen(Zeile);
}

}  // namespace

void ZahltextAnhaengen(Erweitert x, std::string& Text) {
  if (x == 0) {
    Text += '0';
    return;
  }
  if (erw::isnan(x)) {
    Text += "NAN";
    return;
  }
  if (erw::isinf(x)) {
    Text += x > 0 ? "INF" : "-INF";
    return;
  }
  TZiffern Z;
  AchtzehnStellen(x, Z);
  AufSiebenStellen(Z);
  if (x < 0) Text += '-';
  if (Z.X >= -3 && Z.X <= 7)
    FesteForm(Z, Text);
  else
    WissenschaftlicheForm(Z, Text);
}

void TripelAnhaengen(TVektor p, std::string& Text) {
  ZahltextAnhaengen(p.x, Text);
  Text += ", ";
  ZahltextAnhaengen(p.y, Text);
  Text += ", ";
  ZahltextAnhaengen(p.z, Text);
}

std::string Zahltext(Erweitert x) {
  std::string Text;
  ZahltextAnhaengen(x, Text);
  return Text;
}

void FallZeile(const char* Fall) {
  Rechenstand.Fall = Fall;
  Anhaengen(NeueZeile(Fallmarke).append(Fall));
}

void AbstandZeile(Erweitert d) {
  Rechenstand.Werte.Abstand = d;
  std::string& Zeile = NeueZeile(MarkeAbstand);
  ZahltextAnhaengen(d, Zeile);
  Anhaengen(Zeile.append(" LE"));
}

void SchnittpunktZeile(const char* Marke, TVektor p) {
  Rechenstand.Werte.Schnittpunkt = p;
  std::string& Zeile = NeueZeile(Marke);
  TripelAnhaengen(p, Zeile);
  Anhaengen(Zeile.append(")"));
  UrteilMelden(TLage::schneidend);
}

void WinkelZeile(Erweitert w) {
  Rechenstand.Werte.Winkel = w;
  std::string& Zeile = NeueZeile(MarkeWinkel);
  ZahltextAnhaengen(w, Zeile);
  Anhaengen(Zeile.append("°"));
}

void SchnittgeradenZeile(TVektor p, TVektor r) {
  Rechenstand.Werte.Schnittgerade = std::array<TVektor, 2>{p, r};
  std::string& Zeile = NeueZeile(MarkeSchnittgerade);
  TripelAnhaengen(p, Zeile);
  Zeile += ") + r (";
  TripelAnhaengen(r, Zeile);
  Anhaengen(Zeile.append(")"));
  UrteilMelden(TLage::schneidend);
}

void UrteilZeile(TLage Urteil, const char* Satz) {
  Anhaengen(NeueZeile(Satz));
  UrteilMelden(Urteil);
}

void UrteilMelden(TLage Urteil) {
  Rechenstand.Urteil = Urteil;
}

}  // namespace zentavo::geometry
