#pragma once
// A JSON text written piece by piece into one string, in exactly the bytes
// nlohmann's dump(-1, ' ', false, replace) gives for the same tree: no
// blanks, UTF-8 kept as it is, control characters escaped, invalid UTF-8
// replaced by U+FFFD, doubles in its shortest round-trip form. The tree
// costs more than the analysis it describes; the string is reused line by
// line. Each piece puts the comma before itself where one is due.

#include <string>
#include <string_view>

namespace zentavo::rechner {

// The comma before a value or key that follows one in the same object or
// array; every piece below puts it itself.
void JsonTrennen(std::string& Ziel);

void JsonAuf(std::string& Ziel, char Klammer);  // '{' or '['
void JsonZu(std::string& Ziel, char Klammer);   // '}' or ']'
// A key and its colon; its value follows. The keys are the output's own
// names, plain ASCII, so they are written without escapes.
void JsonSchluessel(std::string& Ziel, std::string_view Name);

void JsonText(std::string& Ziel, std::string_view Text);
// A string whose bytes need no escape, appended by Schreiben(Ziel) between
// the quotation marks: no copy of it is made first.
template <class TSchreiben>
void JsonRohtext(std::string& Ziel, TSchreiben Schreiben) {
  JsonTrennen(Ziel);
  Ziel += '"';
  Schreiben(Ziel);
  Ziel += '"';
}
// A double that is no number or infinite is written as null.
void JsonZahl(std::string& Ziel, double x);
void JsonGanzzahl(std::string& Ziel, long long n);
void JsonWahrheit(std::string& Ziel, bool b);
void JsonNull(std::string& Ziel);

}  // namespace zentavo::rechner
