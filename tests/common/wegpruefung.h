#pragma once
// What the path's tests check in every path: its step headings, and the
// rules its log lines keep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/zeichensatz.h"
#include "weg/weg.h"

using namespace zentavo::weg;

inline std::vector<std::string> Ueberschriften(const TWeg& W) {
  std::vector<std::string> t;
  for (const TWegSchritt& S : W.Schritte) t.push_back(S.Ueberschrift);
  return t;
}

// The log's line without what it quotes: „…“.
inline std::string OhneZitate(std::string Zeile) {
  for (std::size_t Auf = Zeile.find("„"); Auf != std::string::npos; Auf = Zeile.find("„")) {
    const std::size_t Zu = Zeile.find("“", Auf);
    if (Zu == std::string::npos) break;
    Zeile.erase(Auf, Zu + std::string("“").size() - Auf);
  }
  return Zeile;
}

inline bool Ziffer(const std::string& s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// Whether a "=" is followed, past blanks, brackets and bars and a sign,
// by a number with a decimal point: a rounded value.
inline bool GleichVorGerundet(const std::string& s) {
  for (std::size_t i = s.find('='); i != std::string::npos; i = s.find('=', i + 1)) {
    std::size_t k = i + 1;
    while (k < s.size() && (s[k] == ' ' || s[k] == '(' || s[k] == '|')) ++k;
    if (k < s.size() && s[k] == '-') ++k;
    const std::size_t Anfang = k;
    while (Ziffer(s, k)) ++k;
    if (k > Anfang && k < s.size() && s[k] == '.' && Ziffer(s, k + 1)) return true;
  }
  return false;
}

// Whether a number stands in exponent notation: "5.7E-5", "1e+300".
inline bool MitExponent(const std::string& s) {
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    if (!Ziffer(s, i) || (s[i + 1] != 'e' && s[i + 1] != 'E')) continue;
    const std::size_t k = s[i + 2] == '-' || s[i + 2] == '+' ? i + 3 : i + 2;
    if (Ziffer(s, k)) return true;
  }
  return false;
}

inline std::size_t Spalten(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The log keeps its rules: Windows-1252, 100 columns, "=" only before
// exact values, no exponent notation.
inline void Logregeln(const std::vector<std::string>& Log) {
  using namespace zentavo::base;
  for (const std::string& Zeile : Log) {
    EXPECT_EQ(AusWindows1252(NachWindows1252(Zeile)), Zeile);
    EXPECT_EQ(Zeile.find('?'), std::string::npos) << Zeile;
    EXPECT_LE(Spalten(Zeile), 100u) << Zeile;
    EXPECT_FALSE(GleichVorGerundet(OhneZitate(Zeile))) << Zeile;
    EXPECT_FALSE(MitExponent(Zeile)) << Zeile;
  }
}
