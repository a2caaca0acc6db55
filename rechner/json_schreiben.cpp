#include "json_schreiben.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace zentavo::rechner {

namespace {

// The length of the well-formed UTF-8 sequence that starts at Text[i] with
// a byte >= 0x80, or 0 where it is not well-formed (an overlong form, a
// surrogate, beyond U+10FFFF, a missing continuation byte).
std::size_t Utf8Laenge(std::string_view Text, std::size_t i) {
  const auto Byte = [&](std::size_t k) { return k < Text.size() ? static_cast<unsigned char>(Text[k]) : 0; };
  const unsigned char b = Byte(i);
  // The range the second byte may take, as it depends on the first.
  unsigned char Unten = 0x80, Oben = 0xBF;
  std::size_t Laenge;
  if (b >= 0xC2 && b <= 0xDF) {
    Laenge = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    Laenge = 3;
    if (b == 0xE0) Unten = 0xA0;
    if (b == 0xED) Oben = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    Laenge = 4;
    if (b == 0xF0) Unten = 0x90;
    if (b == 0xF4) Oben = 0x8F;
  } else {
    return 0;
  }
  if (Byte(i + 1) < Unten || Byte(i + 1) > Oben) return 0;
  for (std::size_t k = 2; k < Laenge; ++k)
    if (Byte(i + k) < 0x80 || Byte(i + k) > 0xBF) return 0;
  return Laenge;
}

// An ASCII character a JSON string holds escaped: a control character,
// the quotation mark, the backslash.
void Maskieren(std::string& Ziel, char c) {
  switch (c) {
    case '\b':
      Ziel += "\\b";
      return;
    case '\t':
      Ziel += "\\t";
      return;
    case '\n':
      Ziel += "\\n";
      return;
    case '\f':
      Ziel += "\\f";
      return;
    case '\r':
      Ziel += "\\r";
      return;
    case '"':
      Ziel += "\\\"";
      return;
    case '\\':
      Ziel += "\\\\";
      return;
  }
  const char Hex[] = "0123456789abcdef";
  Ziel += "\\u00";
  Ziel += Hex[c >> 4];
  Ziel += Hex[c & 0xF];
}

}  // namespace

void JsonTrennen(std::string& Ziel) {
  if (!Ziel.empty() && Ziel.back() != '{' && Ziel.back() != '[' && Ziel.back() != ':') Ziel += ',';
}

void JsonAuf(std::string& Ziel, char Klammer) {
  JsonTrennen(Ziel);
  Ziel += Klammer;
}

void JsonZu(std::string& Ziel, char Klammer) {
  Ziel += Klammer;
}

void JsonSchluessel(std::string& Ziel, std::string_view Name) {
  JsonTrennen(Ziel);
  Ziel += '"';
  Ziel.append(Name);
  Ziel += "\":";
}

// Runs of bytes that need no escape are copied whole. Invalid UTF-8 is
// rare (a file in another encoding); nlohmann's own serializer replaces
// it, so its rules need no copy here.
void JsonText(std::string& Ziel, std::string_view Text) {
  JsonTrennen(Ziel);
  const std::size_t Anfang = Ziel.size();
  Ziel += '"';
  std::size_t Lauf = 0;
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char b = static_cast<unsigned char>(Text[i]);
    if (b >= 0x80) {
      const std::size_t Laenge = Utf8Laenge(Text, i);
      if (Laenge == 0) {
        Ziel.resize(Anfang);
        Ziel += nlohmann::json(std::string(Text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
      i += Laenge;
    } else if (b >= 0x20 && b != '"' && b != '\\') {
      ++i;
    } else {
      Ziel.append(Text.substr(Lauf, i - Lauf));
      Maskieren(Ziel, Text[i]);
      Lauf = ++i;
    }
  }
  Ziel.append(Text.substr(Lauf));
  Ziel += '"';
}

// nlohmann's own conversion, the one its dump uses: its digits (not always
// those of std::to_chars) and its forms "1.0", "1e+300", "-0.0".
void JsonZahl(std::string& Ziel, double x) {
  if (!std::isfinite(x)) return JsonNull(Ziel);
  JsonTrennen(Ziel);
  std::array<char, 64> Puffer;
  char* Ende;
  // The shortest form of a whole number below 10^15 is its digits and
  // ".0"; they need no search for the shortest digits. -0 keeps its sign
  // on the general path.
  if (std::abs(x) < 1e15 && x == std::trunc(x) && !(x == 0 && std::signbit(x))) {
    Ende = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), static_cast<long long>(x)).ptr;
    *Ende++ = '.';
    *Ende++ = '0';
  } else {
    Ende = nlohmann::detail::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), x);
  }
  Ziel.append(Puffer.data(), Ende);
}

void JsonGanzzahl(std::string& Ziel, long long n) {
  JsonTrennen(Ziel);
  std::array<char, 24> Puffer;
  const auto Ergebnis = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), n);
  Ziel.append(Puffer.data(), Ergebnis.ptr);
}

void JsonWahrheit(std::string& Ziel, bool b) {
  JsonTrennen(Ziel);
  Ziel += b ? "true" : "false";
}

void JsonNull(std::string& Ziel) {
  JsonTrennen(Ziel);
  Ziel += "null";
}

}  // namespace zentavo::rechner
