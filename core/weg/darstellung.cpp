#include "weg/darstellung.h"

#include <utility>

#include "base/zeichensatz.h"
#include "geometry/zahltext.h"

namespace zentavo::weg {
using namespace zentavo::base;
using namespace zentavo::geometry;

namespace {

// ---- the log: Windows-1252, decimal point, roots as "w6" ---------------

// The display characters the code page lacks, in the log's spelling.
std::string LogSchrift(const std::string& Anzeige) {
  const std::pair<const char*, const char*> Ersatz[] = {
      {"−", "-"},      {"≈", "~"}, {"⇒", "=>"}, {"≠", "<>"}, {"φ", "phi"}, {"√", "w"},
      {"✓", "(wahr)"}, {"₁", "1"}, {"₂", "2"},  {"₃", "3"},  {"⃗", ""},     {"′", "'"},
  };
  std::string s = Anzeige;
  for (const auto& [Zeichen, Text] : Ersatz)
    for (std::size_t i = s.find(Zeichen); i != std::string::npos; i = s.find(Zeichen, i + std::string(Text).size()))
      s.replace(i, std::string(Zeichen).size(), Text);
  // Anything left that the code page cannot hold becomes "?".
  return AusWindows1252(NachWindows1252(s));
}

std::string LogExakt(const TWurzelzahl& w) {
  if (w.Radikand == 1) return w.Faktor.get_str();
  const mpz_class Zaehler = abs(w.Faktor.get_num());
  std::string s = sgn(w.Faktor) < 0 ? "-" : "";
  if (Zaehler != 1) s += Zaehler.get_str();
  s += "w" + w.Radikand.get_str();
  if (w.Faktor.get_den() != 1) s += "/" + w.Faktor.get_den().get_str();
  return s;
}

// ---- HTML: textbook typography ----------------------------------------

// Indices set low ("x₁", "F_r"); a name with the vector arrow ("n⃗", "AB⃗")
// set bold, as print sets vectors, since fonts place the combining arrow
// unreliably.
std::string HtmlText(const std::string& Anzeige) {
  const std::string Pfeil = "⃗";
  const std::pair<const char*, const char*> Tief[] = {{"₁", "1"}, {"₂", "2"}, {"₃", "3"}};
  const auto Buchstabe = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  std::string s;
  std::size_t Name = 0;  // where the run of letters before an arrow starts in s
  bool ImNamen = false;
  for (std::size_t i = 0; i < Anzeige.size();) {
    if (Anzeige.compare(i, Pfeil.size(), Pfeil) == 0) {
      if (ImNamen) s = s.substr(0, Name) + "<b>" + s.substr(Name) + "</b>";
      ImNamen = false;
      i += Pfeil.size();
      continue;
    }
    const char c = Anzeige[i];
    if (c == '_' && i + 1 < Anzeige.size() && Buchstabe(Anzeige[i + 1])) {
      s += std::string("<sub>") + Anzeige[i + 1] + "</sub>";
      i += 2;
      continue;
    }
    if (Buchstabe(c)) {
      if (!ImNamen) Name = s.size();
      ImNamen = true;
      s += c;
      ++i;
      continue;
    }
    ImNamen = false;
    bool Index = false;
    for (const auto& [Zeichen, Ziffer] : Tief)
      if (Anzeige.compare(i, std::string(Zeichen).size(), Zeichen) == 0) {
        s += std::string("<sub>") + Ziffer + "</sub>";
        i += std::string(Zeichen).size();
        Index = true;
      }
    if (Index) continue;
    s += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    ++i;
  }
  return s;
}

// A decimal with decimal comma and the minus sign of print.
std::string HtmlDezimal(double x) {
  std::string s;
  for (char c : Zahltext(x)) {
    if (c == '.')
      s += ',';
    else if (c == '-')
      s += "−";
    else
      s += c;
  }
  return s;
}

// q·√n with a built-up fraction where it has a denominator.
std::string HtmlExakt(const TWurzelzahl& w) {
  const mpz_class Zaehler = abs(w.Faktor.get_num()), Nenner = w.Faktor.get_den();
  std::string Oben;
  if (w.Radikand == 1)
    Oben = Zaehler.get_str();
  else
    Oben = (Zaehler == 1 ? "" : Zaehler.get_str()) + "√" + w.Radikand.get_str();
  const std::string Vorzeichen = sgn(w.Faktor) < 0 ? "−" : "";
  if (Nenner == 1) return Vorzeichen + Oben;
  return Vorzeichen + "<sup>" + Oben + "</sup>&frasl;<sub>" + Nenner.get_str() + "</sub>";
}

// ---- both spellings of a piece ------------------------------------------

// What differs between the log and the display.
struct TSchrift {
  std::string (*Text)(const std::string&);
  std::string (*Exakt)(const TWurzelzahl&);
  std::string (*Dezimal)(double);
  const char* Ungefaehr;     // before a decimal result
  const char* Einheitblank;  // between a number and "LE"
  const char* Trenner;       // between a point's coordinates
  bool Spalten;              // vectors as columns
};

std::string LogDezimal(double x) {
  return Zahltext(x);
}

const TSchrift LogSchriftart{LogSchrift, LogExakt, LogDezimal, " ~ ", " ", " | ", false};
const TSchrift HtmlSchriftart{HtmlText, HtmlExakt, HtmlDezimal, " ≈ ", "&nbsp;", "&thinsp;|&thinsp;", true};

bool Ganz(const TWurzelzahl& w) {
  return w.Radikand == 1 && w.Faktor.get_den() == 1;
}

std::string Koordinate(const TPunktwert& p, int i, const TSchrift& S) {
  return p.Exakt ? S.Exakt(TWurzelzahl{(*p.Exakt)[i], 1}) : S.Dezimal(p.Wert[i]);
}

std::string Dreier(const TPunktwert& p, const TSchrift& S) {
  return "(" + Koordinate(p, 0, S) + S.Trenner + Koordinate(p, 1, S) + S.Trenner + Koordinate(p, 2, S) + ")";
}

// A column vector: three rows between the parts of tall brackets.
std::string Spalte(const TPunktwert& p, const TSchrift& S) {
  const char* const Links[] = {"⎛", "⎜", "⎝"};
  const char* const Rechts[] = {"⎞", "⎟", "⎠"};
  std::string s = "<table cellspacing=\"0\" cellpadding=\"0\">";
  for (int i = 0; i < 3; ++i)
    s += std::string("<tr><td>") + Links[i] + "</td><td align=\"right\">&nbsp;" + Koordinate(p, i, S) +
         "&nbsp;</td><td>" + Rechts[i] + "</td></tr>";
  return s + "</table>";
}

std::string Einheit(const std::string& e, const TSchrift& S) {
  return e.empty() || e == "°" ? e : S.Einheitblank + e;
}

std::string Teiltext(const TWegTeil& t, const TSchrift& S) {
  switch (t.Art) {
    case TTeilArt::Text:
      return S.Text(t.Text);
    case TTeilArt::Zahl: {
      const std::string s = t.Zahl.Exakt ? S.Exakt(*t.Zahl.Exakt) : S.Dezimal(t.Zahl.Wert);
      return t.Klammer && t.Zahl.Wert < 0 ? "(" + s + ")" : s;
    }
    case TTeilArt::Ergebnis: {
      const std::string Naeherung = S.Ungefaehr + S.Dezimal(t.Zahl.Wert) + Einheit(t.Text, S);
      if (!t.Zahl.Exakt) return Naeherung;
      const std::string Genau = (t.ImSatz ? " " : " = ") + S.Exakt(*t.Zahl.Exakt) + Einheit(t.Text, S);
      return Ganz(*t.Zahl.Exakt) || t.Zwischen ? Genau : Genau + Naeherung;
    }
    case TTeilArt::Vektor:
      return S.Spalten ? Spalte(t.Punkt, S) : Dreier(t.Punkt, S);
    case TTeilArt::Punkt:
      return S.Text(t.Text) + Dreier(t.Punkt, S);
  }
  return "";
}

std::string LogZeile(const TWegZeile& Z) {
  std::string s;
  for (const TWegTeil& t : Z) s += Teiltext(t, LogSchriftart);
  return s;
}

// A line with a column vector is a row of cells, since a table cannot
// stand inside running text; any other line is a paragraph.
std::string HtmlZeile(const TWegZeile& Z) {
  bool MitVektor = false;
  for (const TWegTeil& t : Z) MitVektor = MitVektor || t.Art == TTeilArt::Vektor;
  if (!MitVektor) {
    std::string s = "<p style=\"margin: 2px 0 2px 24px\">";
    for (const TWegTeil& t : Z) s += Teiltext(t, HtmlSchriftart);
    return s + "</p>\n";
  }
  std::string s = "<table cellspacing=\"0\" cellpadding=\"0\" style=\"margin: 2px 0 2px 24px\"><tr>";
  std::string Lauftext;
  // A cell drops the blanks at its ends; those between formula and
  // vector must stay.
  const auto Zelle = [&s](std::string Inhalt) {
    if (Inhalt.empty()) return;
    if (Inhalt.front() == ' ') Inhalt.replace(0, 1, "&nbsp;");
    if (Inhalt.back() == ' ') Inhalt.replace(Inhalt.size() - 1, 1, "&nbsp;");
    s += "<td valign=\"middle\">" + Inhalt + "</td>";
  };
  for (const TWegTeil& t : Z) {
    if (t.Art != TTeilArt::Vektor) {
      Lauftext += Teiltext(t, HtmlSchriftart);
      continue;
    }
    Zelle(Lauftext);
    Lauftext.clear();
    Zelle(Teiltext(t, HtmlSchriftart));
  }
  Zelle(Lauftext);
  return s + "</tr></table>\n";
}

}  // namespace

std::vector<std::string> WegZeilen(const TWeg& Weg) {
  std::vector<std::string> Zeilen{"Lösungsweg:"};
  for (std::size_t i = 0; i < Weg.Schritte.size(); ++i) {
    const TWegSchritt& S = Weg.Schritte[i];
    const bool Letzter = i + 1 == Weg.Schritte.size();
    std::string Zeile = (Letzter ? "" : std::to_string(i + 1) + ". ") + LogSchrift(S.Ueberschrift);
    for (std::size_t k = 0; k < S.Zeilen.size(); ++k) Zeile += (k == 0 ? ": " : "; ") + LogZeile(S.Zeilen[k]);
    Zeilen.push_back(Zeile);
  }
  return Zeilen;
}

std::string WegHtml(const TWeg& Weg) {
  std::string s = "<html><body>\n<h2>Lösungsweg</h2>\n";
  for (std::size_t i = 0; i < Weg.Schritte.size(); ++i) {
    const TWegSchritt& S = Weg.Schritte[i];
    const bool Letzter = i + 1 == Weg.Schritte.size();
    s += "<h3>" + (Letzter ? std::string() : std::to_string(i + 1) + ". ") + HtmlText(S.Ueberschrift) + "</h3>\n";
    for (const TWegZeile& Z : S.Zeilen) s += HtmlZeile(Z);
  }
  return s + "</body></html>\n";
}

}  // namespace zentavo::weg
