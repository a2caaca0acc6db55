/*
 * Holds the fixed German window texts and builds the two messages about files. The long help and
 * the saving message are string literals that exist for the whole run, while the info text and the
 * file messages are assembled anew on each call and belong to the caller. Nothing here touches a
 * window or a file. The header must be included: its extern declarations give the const pointers
 * external linkage, which a const at namespace scope otherwise lacks.
 */
#include "base/fenstertexte.h"

#include <cstddef>
#include <iterator>

namespace zentavo::base {

std::string Infotext() {
  // Round brackets matter: they ask for 73 hyphens, whereas braces would pick the list constructor
  // and give a string of two characters.
  const std::string Trennlinie(73, '-');
  // The order of the entries is the order on the panel. An empty entry shows as a blank line, and
  // no entry carries a break of its own.
  const std::string Zeilen[] = {
      "Berechnungen zur Zentavo 1.2",
      Trennlinie,
      "Mögliche Objekte sind:",
      "Punkte: (1, 2, 3)",
      "Geraden in Parameterform: (1, 2, 3) + r (3, 4, -5.3)",
      "     mögliche Parameter sind: r, s, t, u, v",
      "Ebenen: (1, 2, 3) + s (3, 4, -5.3) +t (4, -5, -7)",
      " oder auch in Normalenform: (2.1, 3.2, 5.4) x - 6.45 ",
      "",
      "Eine Eingabekontrolle erfolgt nicht!",
      Trennlinie,
      "Wurzel aus \"zahl\" eingeben als: wzahl, z.B. w2",
      Trennlinie,
  };
  // Starting with the first entry puts breaks only between lines: 13 entries give 12 breaks and
  // none at the end.
  std::string Text = Zeilen[0];
  for (std::size_t i = 1; i < std::size(Zeilen); ++i) Text += "\n" + Zeilen[i];
  return Text;
}

// One literal, joined by the compiler from adjacent pieces with nothing put between them. A line
// of the help therefore ends only where "\n" is written, and a sentence running on into the next
// piece needs its space before the closing quote.
const char* const HilfeSchulschreibweise =
    "Eingaben in Schulschreibweise\n\n"
    "Neben der Schreibweise der Info versteht Zentavo Eingaben, wie Schulbücher sie schreiben. "
    "Leerzeichen sind beliebig, nur nicht zwischen zwei Ziffern einer Zahl; \"−\" ist minus, \"·\" und \"*\" "
    "sind mal.\n\n"
    "Punkte:\n"
    "   P(1 | 2 | 3)     P(1,5 | 2 | −3)     P = (3/2, √2, 2√3)     P(1; 2; 3)\n"
    "Geraden:\n"
    "   g: x = (1|2|3) + t·(4|0|−1)     (auch λ, μ)\n"
    "   g: x⃗ = (1|2|3) + t·(4|0|−1), t ∈ ℝ\n"
    "   g: x⃗ = t·(1|2|0)     (durch den Ursprung)\n"
    "   x1 = 1 + t, x2 = 2, x3 = 3 − t\n"
    "   A(1|2|3); B(5|2|2)     (durch zwei Punkte)\n"
    "Ebenen:\n"
    "   E: x = (1|0|0) + r·(1|1|0) + s·(0|1|1)\n"
    "   E: 2x1 + 3x2 − x3 = 5     (auch mit x, y, z)\n"
    "   E: x1/4 + x2/6 + x3/3 = 1     E: (2x1 + x2 − 2x3 − 3)/3 = 0\n"
    "   E: [x − (1|2|3)]·(2|1|0) = 0\n"
    "   E: (2|1|0)·x = 4     x⃗·(2|1|0) = 4\n"
    "   A(1|0|0); B(2|1|0); C(1|1|1)     (durch drei Punkte)\n"
    "Figuren und Körper (auch allein in einem Feld, das andere bleibt leer):\n"
    "   Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)     (auch ΔABC: …, Dreieck A(…) B(…) C(…))\n"
    "   Rechteck ABCD: A(0|0|0), B(2|0|0), C(2|1|0), D(0|1|0)     (auch Viereck, Parallelogramm, Raute, "
    "Quadrat, Trapez, Drachenviereck)\n"
    "   Parallelogramm ABCD: A(0|0|0), B(2|0|0), D(1|1|0)     (die fehlende Ecke wird gesucht)\n"
    "   Parallelogramm A(0|0|0), B(2|0|0), E(3|1|0)     (jede mögliche vierte Ecke)\n"
    "   Pyramide ABCS: A(0|0|0), B(4|0|0), C(0|4|0), S(1|1|3)     (auch ABCDS; die Spitze zuletzt)\n"
    "   Tetraeder ABCD: A(0|0|0), B(1|0|0), C(0|1|0), D(0|0|1)\n"
    "   Spat: a = (2|1|2), b = (−1|2|0), c = (4|2|−5)     (auch Quader, Würfel; dahinter \"mit Ecke "
    "A(1|1|1)\", sonst liegt eine Ecke im Ursprung)\n"
    "Ein Punkt ohne Namen erhält den ersten freien aus dem Namen der Figur, sonst aus A, B, C, D (die "
    "Spitze S).\n"
    "Kugeln (allein oder mit einem Punkt, einer Geraden, einer Ebene oder einer zweiten Kugel):\n"
    "   K: (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9     (auch ^2, x, y, z; \"= 3²\" heißt r = 3)\n"
    "   K: x1² + x2² + x3² − 2x1 + 4x2 − 6x3 + 5 = 0     (Mittelpunkt und Radius durch quadratische "
    "Ergänzung)\n"
    "   K: (x⃗ − (1|−2|3))² = 9     [x⃗ − (1|−2|3)]² = 9     |x⃗ − (1|−2|3)| = 3\n"
    "   Kugel um M(1|−2|3) mit r = 3     Kugel um M(1|−2|3) durch P(3|−1|5)\n"
    "   Kugel mit Durchmesser [PQ]: P(1|0|2), Q(3|4|−2)\n\n"
    "Zahlen: 1,5 oder 1.5, 3/2, ½, √2, sqrt(2), w2, 2√3, 1/2·√3. Mit \"|\" oder \";\" zwischen den "
    "Koordinaten ist \",\" das Dezimalkomma, mit \",\" zwischen ihnen schreibt man den Dezimalpunkt.\n\n"
    "Liest die Schulschreibweise einen Text nicht ganz und fände die Schreibweise der Info darin eine "
    "Zahl, die sich nicht umwandeln lässt, wird nicht gerechnet: Die rote Zeile sagt, wo das Lesen "
    "aufhörte und was dort erwartet wurde.";

const char* const SpeichernNichtMoeglich = "Speichern nicht möglich!";

// The name goes in unchanged, so it must already be UTF-8 like the text around it.
std::string DateiNichtErstellt(const std::string& Name) {
  return "Datei " + Name + " kann nicht erstellt werden";
}

// Differs from the message above only in the verb: this one is for opening a file, that one for
// creating it.
std::string DateiNichtGeoeffnet(const std::string& Name) {
  return "Datei " + Name + " kann nicht geöffnet werden";
}

}  // namespace zentavo::base
