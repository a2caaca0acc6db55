#pragma once
// Operations on stretches of 8-bit texts, positions counted from 1.

#include <string>

using Text = std::string;

// The smallest position holding c; 0 when there is none.
int Position(char c, const Text& s);
// n characters from position i; empty when s is empty, n < 0 or i > length;
// i < 1 counts as 1; n is cut at the end of the text.
Text Kopie(const Text& s, int i, int n);
// Removes n characters from position i; nothing when s is empty, i < 1,
// i > length or n <= 0; n is cut at the end of the text.
void Entfernen(Text& s, int i, int n);
// Whether position i holds c; false for a position outside the text.
bool ZeichenIst(const Text& s, int i, char c);
// The smallest position i >= Start holding c; 0 when there is none.
// A start below 1 behaves as 1.
int ZeichenSuchen(int Start, char c, const Text& s);
