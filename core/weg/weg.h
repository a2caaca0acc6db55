#pragma once
// The solution path of a pair as a textbook writes it: numbered steps,
// each with a German heading and lines that hold the formula, the values
// put in and the result, exact where the analysis is exact. The path
// branches on the exact verdict and ends with the verdict and the numbers
// of the log. It computes nothing: every value comes from the analysis.
// Pure functions: the records are written out as log lines
// (weg/darstellung.h) or as HTML.

#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/rechenstand.h"

namespace zentavo::weg {
using namespace zentavo::analyse;

// A piece of a line. A text is written in display characters (−, ≈, ⇒,
// ⇔, √, φ, λ, ⊥, ✓, x₁, n⃗); the log's plain spelling is derived from it.
// A "=" stands only before exact values: the path turns it into "≈"
// where a rounded value follows.
enum class TTeilArt {
  Text,
  Zahl,       // a value inside a formula: exact where it is, else its decimal
  Ergebnis,   // a result: "= exact ≈ decimal", or "≈ decimal"
  Vektor,     // a column vector
  Punkt,      // a point with its name: P(1 | 2 | 3)
  Protokoll,  // the log's own text, quoted: as it stands in the log, in the
              // window's notation on screen (decimal comma, bars)
};

struct TWegTeil {
  TTeilArt Art = TTeilArt::Text;
  std::string Text;  // the text; a point's name; a result's unit
  TZahlwert Zahl;
  TPunktwert Punkt;
  bool Klammer = false;   // a negative number in brackets, as after an operator
  bool Potenz = false;    // a base of a power: also a fraction or root in brackets
  bool Betrag = false;    // the number's absolute value (its sign written before it)
  bool ImSatz = false;    // a result inside a sentence: without the leading "="
  bool Zwischen = false;  // an intermediate result: "= exact" without its decimal
  bool NurLog = false;    // said only in the log (what its plain spelling changed)
};

using TWegZeile = std::vector<TWegTeil>;

struct TWegSchritt {
  std::string Ueberschrift;
  std::vector<TWegZeile> Zeilen;
};

struct TWeg {
  std::vector<TWegSchritt> Schritte;  // the last one is the answer
};

// What the pair's log says, as its calculation reported it: the result
// lines after its case line, the verdict it states (none where it states
// none), and the values of those lines.
struct TLogbefund {
  std::vector<std::string> Ergebniszeilen;
  std::optional<TLage> Urteil;
  TLogwerte Werte;
};

// The result lines of a block written from its header line on: the lines
// after the case line, which is the second where the log named a case.
std::vector<std::string> Ergebniszeilen(const std::vector<std::string>& Block, bool MitFall);

// The path of a pair from its analysis, which narrates the values the
// analysis computed on its way (Analysieren(..., true)); without them,
// only the answer.
TWeg WegBauen(const TAnalyse& A, const TLogbefund& Log);

}  // namespace zentavo::weg
