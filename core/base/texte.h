#pragma once
// Operations on stretches of 8-bit texts, positions counted from 1.

#include <cstddef>
#include <string>

using Text = std::string;
// A position or a count of characters in a text. Signed, since 0 means
// "none" and the readers step before a position; as wide as a size, since
// a pasted text can be longer than an int counts, and the line reader adds
// up five positions.
using Stelle = std::ptrdiff_t;

// The smallest position holding c; 0 when there is none.
Stelle Position(char c, const Text& s);
// n characters from position i; empty when s is empty, n < 0 or i > length;
// i < 1 counts as 1; n is cut at the end of the text.
Text Kopie(const Text& s, Stelle i, Stelle n);
// Removes n characters from position i; nothing when s is empty, i < 1,
// i > length or n <= 0; n is cut at the end of the text.
void Entfernen(Text& s, Stelle i, Stelle n);
// Whether position i holds c; false for a position outside the text.
bool ZeichenIst(const Text& s, Stelle i, char c);
// The smallest position i >= Start holding c; 0 when there is none.
// A start below 1 behaves as 1.
Stelle ZeichenSuchen(Stelle Start, char c, const Text& s);
