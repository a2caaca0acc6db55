// The calculator's JSON writer against nlohmann's own dump, the bytes its
// lines were written in before: strings with every kind of byte sequence,
// doubles in every form, and the commas of nested objects and arrays.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "json_schreiben.h"

using namespace zentavo::rechner;

using json = nlohmann::ordered_json;

namespace {

std::string Dump(const json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Geschrieben(const std::string& Text) {
  std::string s;
  JsonAuf(s, '[');
  JsonText(s, Text);
  JsonZu(s, ']');
  return s;
}

std::string Geschrieben(double x) {
  std::string s;
  JsonAuf(s, '[');
  JsonZahl(s, x);
  JsonZu(s, ']');
  return s;
}

}  // namespace

TEST(JsonText, EinzelneFaelle) {
  const std::string Faelle[] = {
      "",
      "Abstand: 826594.5 LE",
      "Schnittwinkel: 90\xC2\xB0",                        // ° in UTF-8
      "Eine Wurzel lie\xC3\x9F sich nicht vereinfachen",  // ß in UTF-8
      "\xF0\x9F\x98\x80",                                 // U+1F600, four bytes
      "\xEF\xBF\xBD",                                     // U+FFFD itself
      std::string("a\0b", 3),
      "\b\t\n\f\r\x01\x1F\x7F \"\\/",
      "Durchsto\xDFpunkt",  // ß in Windows-1252: invalid UTF-8
      "\xC0\x80",           // overlong 0
      "\xE0\x80\xAF",       // overlong /
      "\xED\xA0\x80",       // a surrogate
      "\xF4\x90\x80\x80",   // beyond U+10FFFF
      "\xE2\x82",           // cut off at the end
      "\xE2\x82"
      "A\xE2\x82\xAC",         // cut off, then € whole
      "\x80\x80\xBF\xFF\xFE",  // continuation and never-valid bytes
      "\xF0\x9F\x98"
      "\"\\\n",  // cut off before escaped characters
  };
  for (const std::string& Text : Faelle) EXPECT_EQ(Geschrieben(Text), Dump(json::array({Text}))) << Text;
}

// Every string of up to four bytes drawn from the bytes where UTF-8's rules
// change: the lead bytes of each length and their bounds, continuation
// bounds, and the ASCII bytes that need an escape.
TEST(JsonText, AlleKurzenFolgen) {
  const unsigned char Bytes[] = {0x00, 0x0A, 0x1F, 0x22, 0x41, 0x5C, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
  const std::size_t n = sizeof Bytes;
  std::string Text;
  for (std::size_t Laenge = 1; Laenge <= 4; ++Laenge) {
    std::size_t Anzahl = 1;
    for (std::size_t k = 0; k < Laenge; ++k) Anzahl *= n;
    for (std::size_t Nummer = 0; Nummer < Anzahl; ++Nummer) {
      Text.clear();
      for (std::size_t k = 0, Rest = Nummer; k < Laenge; ++k, Rest /= n) Text += static_cast<char>(Bytes[Rest % n]);
      ASSERT_EQ(Geschrieben(Text), Dump(json::array({Text})));
    }
  }
}

TEST(JsonZahl, Formen) {
  const double Faelle[] = {
      0.0,
      -0.0,
      0.1,
      -0.1,
      1.0,
      -1.0,
      826594.0,
      826594.4555500722,
      1.0 / 3,
      2.0 / 3,
      1e15,
      1e16,
      1e17,
      1e-4,
      1e-5,
      1.5e-5,
      123456789012345.6,
      1e+300,
      1e-300,
      5e-324,
      2.2250738585072014e-308,
      std::numeric_limits<double>::max(),
      9007199254740993.0,
      -1e21,
      1e22,
      0.30000000000000004,
  };
  for (double x : Faelle) EXPECT_EQ(Geschrieben(x), Dump(json::array({x}))) << x;
}

TEST(JsonZahl, NichtEndlichIstNull) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(Geschrieben(x), "[null]");
}

// Doubles of random bits, over the whole range of exponents.
TEST(JsonZahl, ZufaelligeBits) {
  std::mt19937_64 Zufall(20261216);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t Bits = Zufall();
    double x;
    std::memcpy(&x, &Bits, sizeof x);
    if (!std::isfinite(x)) continue;
    ASSERT_EQ(Geschrieben(x), Dump(json::array({x}))) << Bits;
  }
}

// Whole numbers of every length up to 17 digits, around the 15 digits
// beyond which the shortest form has an exponent.
TEST(JsonZahl, GanzeZahlen) {
  std::mt19937_64 Zufall(20261218);
  for (int Stellen = 1; Stellen <= 17; ++Stellen) {
    const double Oben = std::pow(10.0, Stellen);
    for (double x : {Oben - 1, Oben, Oben + 1, Oben / 2, -Oben + 1})
      ASSERT_EQ(Geschrieben(x), Dump(json::array({x}))) << x;
    std::uniform_int_distribution<long long> Ziehen(static_cast<long long>(Oben / 10),
                                                    static_cast<long long>(Oben) - 1);
    for (int i = 0; i < 1000; ++i) {
      const double x = static_cast<double>(Ziehen(Zufall)) * (i % 2 ? -1 : 1);
      ASSERT_EQ(Geschrieben(x), Dump(json::array({x}))) << x;
    }
  }
}

TEST(JsonGanzzahl, Grenzen) {
  for (long long n :
       {0LL, 1LL, -1LL, 200000LL, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
    std::string s;
    JsonGanzzahl(s, n);
    EXPECT_EQ(s, Dump(json(n)));
  }
}

// Commas between the members of objects and arrays, nested and empty.
TEST(JsonAuf, Verschachtelt) {
  std::string s;
  JsonAuf(s, '{');
  JsonSchluessel(s, "paar");
  JsonGanzzahl(s, 1);
  JsonSchluessel(s, "leer");
  JsonAuf(s, '[');
  JsonZu(s, ']');
  JsonSchluessel(s, "liste");
  JsonAuf(s, '[');
  JsonNull(s);
  JsonWahrheit(s, true);
  JsonAuf(s, '{');
  JsonZu(s, '}');
  JsonAuf(s, '[');
  JsonZahl(s, 2.5);
  JsonText(s, "a:");
  JsonRohtext(s, [](std::string& z) { z += "2*sqrt(6)/3"; });
  JsonZu(s, ']');
  JsonWahrheit(s, false);
  JsonZu(s, ']');
  JsonSchluessel(s, "lage_naeherung");
  JsonAuf(s, '{');
  JsonSchluessel(s, "x");
  JsonText(s, "{");
  JsonZu(s, '}');
  JsonZu(s, '}');
  const json Soll = {{"paar", 1},
                     {"leer", json::array()},
                     {"liste", {nullptr, true, json::object(), {2.5, "a:", "2*sqrt(6)/3"}, false}},
                     {"lage_naeherung", {{"x", "{"}}}};
  EXPECT_EQ(s, Dump(Soll));
}
