#include "base/zeichensatz.h"

#include <cstdint>

namespace zentavo::base {

namespace {

// Unicode of the Windows-1252 bytes 0x80 to 0x9F; the five unassigned
// bytes keep the C1 control of the same number.
const char32_t Sonderzeichen[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t UnicodeVon(unsigned char Byte) {
  return Byte >= 0x80 && Byte < 0xA0 ? Sonderzeichen[Byte - 0x80] : Byte;
}

char ByteVon(char32_t Zeichen) {
  if (Zeichen < 0x80 || (Zeichen >= 0xA0 && Zeichen <= 0xFF)) return static_cast<char>(Zeichen);
  for (int i = 0; i < 32; ++i)
    if (Sonderzeichen[i] == Zeichen) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes the UTF-8 sequence at s[i]; advances i. An invalid sequence
// (bad lead, bad continuation, overlong, surrogate, beyond U+10FFFF)
// yields U+FFFD and consumes one byte.
char32_t Utf8Lesen(std::string_view s, std::size_t& i) {
  const auto Byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = Byte(i);
  int Folgebytes = 0;
  char32_t c = 0, Minimum = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    Folgebytes = 1;
    c = b0 & 0x1F;
    Minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    Folgebytes = 2;
    c = b0 & 0x0F;
    Minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    Folgebytes = 3;
    c = b0 & 0x07;
    Minimum = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + Folgebytes >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= Folgebytes; ++k) {
    if ((Byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (Byte(i + k) & 0x3F);
  }
  if (c < Minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += Folgebytes + 1;
  return c;
}

}  // namespace

std::string NachWindows1252(const std::string& Utf8) {
  // Plain ASCII, as nearly every typed text is, stays as it is: tested by
  // the high bits of all bytes together, without a branch per byte.
  unsigned char HoheBits = 0;
  for (const char c : Utf8) HoheBits |= static_cast<unsigned char>(c);
  if (HoheBits < 0x80) return Utf8;
  std::string Ergebnis;
  Ergebnis.reserve(Utf8.size());
  for (std::size_t i = 0; i < Utf8.size();) Ergebnis += ByteVon(Utf8Lesen(Utf8, i));
  return Ergebnis;
}

bool IstUtf8(std::string_view Bytes) {
  // A fault yields U+FFFD from one byte; the character itself takes three.
  for (std::size_t i = 0; i < Bytes.size();) {
    const std::size_t Anfang = i;
    if (Utf8Lesen(Bytes, i) == 0xFFFD && i - Anfang == 1) return false;
  }
  return true;
}

std::string AusWindows1252(const std::string& Bytes) {
  std::string Ergebnis;
  Ergebnis.reserve(Bytes.size());
  for (unsigned char Byte : Bytes) Utf8Anhaengen(Ergebnis, UnicodeVon(Byte));
  return Ergebnis;
}

void Utf8Anhaengen(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string NachUnicode(const std::string& Utf8) {
  std::u32string Ergebnis;
  Ergebnis.reserve(Utf8.size());
  for (std::size_t i = 0; i < Utf8.size();) Ergebnis += Utf8Lesen(Utf8, i);
  return Ergebnis;
}

}  // namespace zentavo::base
