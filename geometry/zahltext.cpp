#include "geometry/zahltext.h"

#include <cmath>
#include <cstdio>

#include "app/fenster.h"

namespace {

// The significant digits of |x| rounded to 18 places (ties to even, from the
// exact binary value) and the decimal exponent X with |x| = 0.d1d2... * 10^X.
// Read digit by digit, so the locale's decimal separator does not matter.
void AchtzehnStellen(Erweitert x, std::string& Ziffern, int& X) {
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
  Anhaengen(std::string("Erkannter Fall: ") + Fall);
}

void AbstandZeile(Erweitert d) {
  Anhaengen("Abstand: " + Zahltext(d) + " LE");
}

void PunktZeile(const char* Marke, TVektor p) {
  Anhaengen(Marke + Tripel(p) + ")");
}

void WinkelZeile(Erweitert w) {
  Anhaengen("Schnittwinkel: " + Zahltext(w) + "°");
}

void SchnittgeradenZeile(TVektor p, TVektor r) {
  Anhaengen("Schnittgeradengleichung: x= (" + Tripel(p) + ") + r (" + Tripel(r) + ")");
}

void TextZeile(const char* Text) {
  Anhaengen(Text);
}
