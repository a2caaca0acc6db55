// The bytes of the results-log file. Every expected byte is taken from the
// Windows-1252 code table or worked out from the UTF-8 bit pattern by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fehler.h"
#include "base/logdatei.h"

using namespace zentavo::base;

namespace {

std::string Sichtbar(const std::string& Bytes) {
  static const char Ziffern[] = "0123456789ABCDEF";
  std::string Ergebnis;
  for (const unsigned char Byte : Bytes) {
    Ergebnis += Ziffern[Byte >> 4];
    Ergebnis += Ziffern[Byte & 0xF];
    Ergebnis += ' ';
  }
  return Ergebnis;
}

}  // namespace

TEST(Logdatei, Schreiben) {
  const struct {
    const char* Fall;
    std::vector<std::string> Zeilen;
    bool OhneSchlussumbruch;
    std::string Bytes;
  } Faelle[] = {
      // ö F6, ß DF, ° B0; from the block 80..9F, where the code page
      // departs from Unicode: „ 84, “ 93, – 96, € 80.
      {"Umlaute in Windows-1252",
       {"Größe: 30°", "„Lösung“ – 5 €"},
       false,
       "Gr\xF6\xDF"
       "e: 30\xB0\r\n\x84L\xF6sung\x93 \x96 5 \x80\r\n"},
      {"ohne Schlussumbruch", {"a", "Maß"}, true, "a\r\nMa\xDF"},
      {"leer", {}, false, ""},
      {"leer ohne Schlussumbruch", {}, true, ""},
      {"eine leere Zeile", {""}, false, "\r\n"},
      // ∈ U+2208 and ℝ U+211D are missing from the code page: the whole
      // file is UTF-8, ß there C3 9F.
      {"Zeichen außerhalb von Windows-1252", {"t ∈ ℝ", "Maß"}, false, "t \xE2\x88\x88 \xE2\x84\x9D\r\nMa\xC3\x9F\r\n"},
      // Ã ¤ in Windows-1252 are C3 A4, which UTF-8 reads as ä.
      {"Windows-1252-Bytes, die UTF-8 wären", {"Ã¤"}, false, "\xC3\x83\xC2\xA4\r\n"},
      // U+FEFF at the start: the reader takes a first mark off, so a
      // second one goes before it.
      {"Byte-Order-Mark am Anfang",
       {"\xEF\xBB\xBF"
        "a"},
       false,
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "a\r\n"},
  };
  for (const auto& Fall : Faelle)
    EXPECT_EQ(Sichtbar(LogdateiBytes({Fall.Zeilen, Fall.OhneSchlussumbruch})), Sichtbar(Fall.Bytes)) << Fall.Fall;
}

TEST(Logdatei, Lesen) {
  const struct {
    const char* Fall;
    std::string Bytes;
    std::vector<std::string> Zeilen;
    bool OhneSchlussumbruch;
  } Faelle[] = {
      {"Windows-1252 mit CR LF",
       "Gr\xF6\xDF"
       "e: 30\xB0\r\n\x84"
       "a\x93 \x96 \x80\r\n",
       {"Größe: 30°", "„a“ – €"},
       false},
      {"UTF-8 mit LF", "Ma\xC3\x9F\n", {"Maß"}, false},
      // x⃗ is x and U+20D7, E2 83 97.
      {"UTF-8 mit Byte-Order-Mark und CR",
       "\xEF\xBB\xBF"
       "x\xE2\x83\x97\r",
       {"x⃗"},
       false},
      {"nur die Byte-Order-Mark", "\xEF\xBB\xBF", {}, false},
      {"zweite Byte-Order-Mark bleibt",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "a",
       {"\xEF\xBB\xBF"
        "a"},
       true},
      // Not UTF-8 behind the mark: all of it is Windows-1252, the mark
      // too: ï C3 AF, » C2 BB, ¿ C2 BF, ä C3 A4.
      {"Byte-Order-Mark vor Windows-1252", "\xEF\xBB\xBF\xE4", {"\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA4"}, true},
      {"leer", "", {}, false},
      {"CR LF zweimal", "\r\n\r\n", {"", ""}, false},
      {"LF vor CR sind zwei Umbrüche", "\n\r", {"", ""}, false},
      {"CR vor CR LF", "a\r\r\nb", {"a", "", "b"}, true},
      {"CR am Ende", "a\r", {"a"}, false},
      // U+FFFD written out is UTF-8; read as Windows-1252 it would be ï¿½.
      {"Ersatzzeichen als UTF-8", "\xEF\xBF\xBD\n", {"\xEF\xBF\xBD"}, false},
      // Faulty UTF-8 makes the file Windows-1252: Ã C3 83, À C3 80,
      // ¯ C2 AF, í C3 AD, no-break space C2 A0, € E2 82 AC, ô C3 B4, and
      // 90, unassigned, the C1 control U+0090, C2 90.
      {"abgeschnittene Folge am Ende", "Gr\xC3", {"Gr\xC3\x83"}, true},
      {"überlange Form", "\xC0\xAF\n", {"\xC3\x80\xC2\xAF"}, false},
      {"Surrogat", "\xED\xA0\x80", {"\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, true},
      {"jenseits von U+10FFFF", "\xF4\x90\x80\x80", {"\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}, true},
  };
  for (const auto& Fall : Faelle) {
    const TLogInhalt Log = LogdateiText(Fall.Bytes);
    ASSERT_EQ(Log.Zeilen.size(), Fall.Zeilen.size()) << Fall.Fall;
    for (std::size_t i = 0; i < Fall.Zeilen.size(); ++i)
      EXPECT_EQ(Sichtbar(Log.Zeilen[i]), Sichtbar(Fall.Zeilen[i])) << Fall.Fall << ", Zeile " << i + 1;
    EXPECT_EQ(Log.OhneSchlussumbruch, Fall.OhneSchlussumbruch) << Fall.Fall;
  }
}

// Binary content is no reason to refuse a file: its bytes read as
// Windows-1252 (00 and 01 stay, FF is ÿ, C3 BF).
TEST(Logdatei, BinaeresWirdGelesen) {
  const TLogInhalt Log = LogdateiLesen(std::string("\x00\x01\xFF\r\n", 5));
  EXPECT_EQ(Log.Zeilen, std::vector<std::string>{std::string("\x00\x01\xC3\xBF", 4)});
  EXPECT_FALSE(Log.OhneSchlussumbruch);
}

// 16 MiB are 16 · 1024 · 1024 = 16 777 216 bytes: that many are read, one
// more is refused.
TEST(Logdatei, GroessteDatei) {
  const TLogInhalt Log = LogdateiLesen(std::string(16777216, 'x'));
  ASSERT_EQ(Log.Zeilen.size(), 1u);
  EXPECT_EQ(Log.Zeilen[0].size(), 16777216u);
  EXPECT_TRUE(Log.OhneSchlussumbruch);
  try {
    LogdateiLesen(std::string(16777217, 'x'));
    ADD_FAILURE() << "zu große Datei gelesen";
  } catch (const EFehler& Fehler) {
    EXPECT_STREQ(Fehler.what(), "Text überschreitet Memo-Kapazität");
  }
}
