#pragma once
// Operations on stretches of 8-bit texts, positions counted from 1. Those
// that only read take a view, so that a reader can pass on a stretch of
// its text without copying it.

#include <cstddef>
#include <string>
#include <string_view>

namespace zentavo::base {

using Text = std::string;
// A position or a count of characters in a text. Signed, since 0 means
// "none" and the readers step before a position; as wide as a size, since
// a pasted text can be longer than an int counts, and the line reader adds
// up five positions.
using Stelle = std::ptrdiff_t;

// The smallest position holding c; 0 when there is none.
Stelle Position(char c, std::string_view s);
// n characters from position i; empty when s is empty, n < 0 or i > length;
// i < 1 counts as 1; n is cut at the end of the text.
Text Kopie(std::string_view s, Stelle i, Stelle n);
// The same stretch without copying it.
std::string_view Ausschnitt(std::string_view s, Stelle i, Stelle n);
// Removes n characters from position i; nothing when s is empty, i < 1,
// i > length or n <= 0; n is cut at the end of the text.
void Entfernen(Text& s, Stelle i, Stelle n);
// Whether position i holds c; false for a position outside the text.
bool ZeichenIst(std::string_view s, Stelle i, char c);
// The smallest position i >= Start holding c; 0 when there is none.
// A start below 1 behaves as 1.
Stelle ZeichenSuchen(Stelle Start, char c, std::string_view s);

}  // namespace zentavo::base
