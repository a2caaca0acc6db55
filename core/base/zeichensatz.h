#pragma once
// The readers work on 8-bit Windows-1252 text, so that a position counts
// one character; everything the user types arrives as UTF-8.

#include <string>
#include <string_view>

namespace zentavo::base {

// UTF-8 to Windows-1252; a character the code page cannot hold, and any
// byte that is no valid UTF-8, becomes "?".
std::string NachWindows1252(const std::string& Utf8);
// Windows-1252 to UTF-8; the five unassigned bytes map to the C1 controls
// of the same number, so every byte string survives the round trip.
std::string AusWindows1252(const std::string& Bytes);
// Whether the bytes are valid UTF-8 throughout: no bad lead or
// continuation byte, no overlong form, no surrogate, nothing beyond
// U+10FFFF, and no sequence cut off at the end.
bool IstUtf8(std::string_view Bytes);
// UTF-8 to code points; a byte that is no valid UTF-8 becomes U+FFFD.
std::u32string NachUnicode(const std::string& Utf8);
// One code point appended as UTF-8.
void Utf8Anhaengen(std::string& s, char32_t c);

}  // namespace zentavo::base
