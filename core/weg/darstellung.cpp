#include "weg/darstellung.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "base/zeichensatz.h"
#include "weg/wegteile.h"

namespace zentavo::weg {
using namespace zentavo::base;

namespace {

// ---- the log: Windows-1252, decimal point, roots as "w6" ---------------

// The display characters the code page lacks, in the log's spelling.
std::string LogSchrift(const std::string& Anzeige) {
  const std::pair<const char*, const char*> Ersatz[] = {
      {"−", "-"},
      {"≈", "~"},
      {"⇒", "=>"},
      {"⇔", "<=>"},
      {"φ", "phi"},
      {"√", "w"},
      {"✓", "(wahre Aussage)"},
      {"₁", "1"},
      {"₂", "2"},
      {"₃", "3"},
      {"⃗", ""},
      {"′", "'"},
      {"λ", "l"},
      {"μ", "m"},
      {"τ", "tau"},
      {"⊥", "steht senkrecht auf"},
      {"α", "alpha"},
      {"β", "beta"},
      {"γ", "gamma"},
      {"≠", "<>"},
      {"≤", "<="},
      {"≥", ">="},
      {"⅓", "1/3"},
      {"⅙", "1/6"},
      {"π", "pi"},
  };
  std::string s = Anzeige;
  for (const auto& [Zeichen, Text] : Ersatz)
    for (std::size_t i = s.find(Zeichen); i != std::string::npos; i = s.find(Zeichen, i + std::string(Text).size()))
      s.replace(i, std::string(Zeichen).size(), Text);
  // Anything left that the code page cannot hold becomes "?".
  return AusWindows1252(NachWindows1252(s));
}

// A root with a fraction bar after it in brackets: "3w(6)/2", so that the
// bar is not read as part of the radicand.
std::string LogWurzel(const TWurzelzahl& w) {
  if (w.Radikand == 1) return w.Faktor.get_str();
  const mpz_class Zaehler = abs(w.Faktor.get_num());
  std::string s = sgn(w.Faktor) < 0 ? "-" : "";
  if (Zaehler != 1) s += Zaehler.get_str();
  const bool Bruch = w.Faktor.get_den() != 1;
  s += Bruch ? "w(" + w.Radikand.get_str() + ")/" + w.Faktor.get_den().get_str() : "w" + w.Radikand.get_str();
  return s;
}

// A rounded value as the path writes it: two decimal places; a small
// value with its first three significant digits instead, so that it does
// not show as 0; never in exponent notation. A value far beyond any school
// task gets a power of ten, as a calculator's display shows it.
std::string Gerundet(double x) {
  char Puffer[64];
  const double b = std::fabs(x);
  if (std::isfinite(x) && x != 0 && (b < 1e-9 || b >= 1e12)) {
    std::snprintf(Puffer, sizeof Puffer, "%.2e", x);
    const std::string s = Puffer;
    const std::size_t e = s.find('e');
    return s.substr(0, e) + " · 10^" + std::to_string(std::stoi(s.substr(e + 1)));
  }
  std::snprintf(Puffer, sizeof Puffer, "%.2f", x);
  if (x != 0 && b < 0.005) {
    const int Stellen = 2 - static_cast<int>(std::floor(std::log10(b)));
    std::snprintf(Puffer, sizeof Puffer, "%.*f", Stellen, x);
  }
  std::string s = Puffer;
  if (s == "-0.00") s = "0.00";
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

// A decimal with decimal comma and the minus sign of print; a power of
// ten raised.
std::string HtmlDezimal(double x) {
  std::string s;
  bool Hoch = false;
  for (char c : Gerundet(x)) {
    if (c == '^') {
      s += "<sup>";
      Hoch = true;
    } else if (c == '.') {
      s += ',';
    } else if (c == '-') {
      s += "−";
    } else {
      s += c;
    }
  }
  return Hoch ? s + "</sup>" : s;
}

// q·√n with a built-up fraction where it has a denominator.
std::string HtmlWurzel(const TWurzelzahl& w) {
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

// a + q·√n as a textbook writes where the p-q formula leads: the rational
// part first, then the root part with its own sign and its own fraction
// bar, "1 + 2√5/3", "3/2 − √5/2", in either spelling.
std::string Summenschrift(const TWurzelzahl& w, std::string (*Wurzel)(const TWurzelzahl&), const char* Plus,
                          const char* Minus) {
  if (sgn(w.Summand) == 0) return Wurzel(w);
  // Without a root part the number is a fraction alone.
  if (w.Radikand == 1) return Wurzel(TWurzelzahl{w.Faktor + w.Summand, 1});
  if (sgn(w.Faktor) == 0) return Wurzel(TWurzelzahl{w.Summand, 1});
  return Wurzel(TWurzelzahl{w.Summand, 1}) + (sgn(w.Faktor) < 0 ? Minus : Plus) +
         Wurzel(TWurzelzahl{abs(w.Faktor), w.Radikand});
}

std::string LogExakt(const TWurzelzahl& w) {
  return Summenschrift(w, LogWurzel, " + ", " - ");
}

std::string HtmlExakt(const TWurzelzahl& w) {
  return Summenschrift(w, HtmlWurzel, " + ", " − ");
}

// ---- both spellings of a piece ------------------------------------------

// What differs between the log and the display.
struct TSchrift {
  std::string (*Text)(const std::string&);
  std::string (*Exakt)(const TWurzelzahl&);
  std::string (*Dezimal)(double);
  const char* Ungefaehr;                     // before a decimal result
  const char* Einheitblank;                  // between a number and "LE"
  const char* Trenner;                       // between a point's coordinates
  bool Spalten;                              // vectors as columns
  std::string (*Zitat)(const std::string&);  // a text of the log, quoted
};

// The log's text as it stands in the log.
std::string LogZitat(const std::string& Logtext) {
  return Logtext;
}

// The log's text in the window's notation: its decimal points as commas,
// the commas between coordinates as bars, the minus of print.
std::string HtmlZitat(const std::string& Logtext) {
  std::string s;
  for (std::size_t i = 0; i < Logtext.size(); ++i) {
    const char c = Logtext[i];
    if (c == ',' && i + 1 < Logtext.size() && Logtext[i + 1] == ' ')
      s += "&thinsp;|";
    else if (c == '.' && i + 1 < Logtext.size() && Logtext[i + 1] >= '0' && Logtext[i + 1] <= '9')
      s += ',';
    else if (c == '-')
      s += "−";
    else
      s += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  }
  return s;
}

const TSchrift LogSchriftart{LogSchrift, LogExakt, Gerundet, " ~ ", " ", " | ", false, LogZitat};
const TSchrift HtmlSchriftart{HtmlText, HtmlExakt, HtmlDezimal, " ≈ ", "&nbsp;", "&thinsp;|&thinsp;", true, HtmlZitat};

bool Ganz(const TWurzelzahl& w) {
  return w.Radikand == 1 && w.Faktor.get_den() == 1;
}

std::string Koordinatentext(const TPunktwert& p, int i, const TSchrift& S) {
  const TZahlwert z = Komponente(p, i);
  return z.Exakt ? S.Exakt(*z.Exakt) : S.Dezimal(z.Wert);
}

// a + q·√n with both parts: in brackets after an operator and as a base.
bool Summe(const TWurzelzahl& w) {
  return sgn(w.Summand) != 0 && w.Radikand != 1 && sgn(w.Faktor) != 0;
}

std::string Dreier(const TPunktwert& p, const TSchrift& S) {
  return "(" + Koordinatentext(p, 0, S) + S.Trenner + Koordinatentext(p, 1, S) + S.Trenner + Koordinatentext(p, 2, S) +
         ")";
}

// A column vector: three rows between the parts of tall brackets.
std::string Spalte(const TPunktwert& p, const TSchrift& S) {
  const char* const Links[] = {"⎛", "⎜", "⎝"};
  const char* const Rechts[] = {"⎞", "⎟", "⎠"};
  std::string s = "<table cellspacing=\"0\" cellpadding=\"0\">";
  for (int i = 0; i < 3; ++i)
    s += std::string("<tr><td>") + Links[i] + "</td><td align=\"right\">&nbsp;" + Koordinatentext(p, i, S) +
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
      TZahlwert z = t.Zahl;
      if (t.Betrag && z.Exakt && Summe(*z.Exakt)) {
        // Both parts change sign with the number.
        if (z.Wert < 0) z.Exakt = TWurzelzahl{-z.Exakt->Faktor, z.Exakt->Radikand, -z.Exakt->Summand};
      } else if (t.Betrag && z.Exakt) {
        z.Exakt->Faktor = abs(z.Exakt->Faktor);
      }
      if (t.Betrag) z.Wert = std::fabs(z.Wert);
      const std::string s = z.Exakt ? S.Exakt(*z.Exakt) : S.Dezimal(z.Wert);
      const bool Bruch = t.Potenz && z.Exakt && !Ganz(*z.Exakt);
      const bool Zweiteilig = (t.Klammer || t.Potenz) && z.Exakt && Summe(*z.Exakt);
      return (t.Klammer && z.Wert < 0) || Bruch || Zweiteilig ? "(" + s + ")" : s;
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
      return S.Text(t.Text) + (t.Punkt.Exakt ? "" : S.Ungefaehr) + Dreier(t.Punkt, S);
    case TTeilArt::Protokoll:
      return S.Zitat(t.Text);
  }
  return "";
}

std::string LogZeile(const TWegZeile& Z) {
  std::string s;
  for (const TWegTeil& t : Z) s += Teiltext(t, LogSchriftart);
  return s;
}

// The characters of a UTF-8 text, each a column of a saved log.
std::size_t Spalten(const std::string& s, std::size_t Bis) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < Bis && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

// A line of the log broken at blanks before column Breite, each further
// part with a deeper indent, so that a saved or printed log stays
// readable.
void Umbrechen(std::vector<std::string>& Zeilen, const std::string& Einzug, std::string Zeile) {
  constexpr std::size_t Breite = 100;
  const std::string Weiter = Einzug + "   ";
  std::string Anfang = Einzug;
  while (Spalten(Anfang, Anfang.size()) + Spalten(Zeile, Zeile.size()) > Breite) {
    // The last blank that fits, outside brackets where there is one, so
    // that a point or vector stays on one line.
    std::size_t Stelle = std::string::npos, Offen = std::string::npos;
    int Tiefe = 0;
    for (std::size_t i = 1; i < Zeile.size(); ++i) {
      Tiefe += Zeile[i - 1] == '(' ? 1 : Zeile[i - 1] == ')' ? -1 : 0;
      if (Zeile[i] != ' ' || Zeile[i - 1] == ' ' || Spalten(Anfang, Anfang.size()) + Spalten(Zeile, i) > Breite)
        continue;
      (Tiefe <= 0 ? Stelle : Offen) = i;
    }
    if (Stelle == std::string::npos) Stelle = Offen;
    if (Stelle == std::string::npos) break;
    Zeilen.push_back(Anfang + Zeile.substr(0, Stelle));
    std::size_t Rest = Stelle;
    while (Rest < Zeile.size() && Zeile[Rest] == ' ') ++Rest;
    Zeile = Zeile.substr(Rest);
    Anfang = Weiter;
  }
  Zeilen.push_back(Anfang + Zeile);
}

// A line with a column vector is a row of cells, since a table cannot
// stand inside running text; any other line is a paragraph.
std::string HtmlZeile(const TWegZeile& Z) {
  bool MitVektor = false;
  for (const TWegTeil& t : Z) MitVektor = MitVektor || t.Art == TTeilArt::Vektor;
  if (!MitVektor) {
    std::string Text;
    for (const TWegTeil& t : Z)
      if (!t.NurLog) Text += Teiltext(t, HtmlSchriftart);
    return Text.empty() ? "" : "<p style=\"margin: 2px 0 2px 24px\">" + Text + "</p>\n";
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
    if (t.NurLog) continue;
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

// Gegeben and Antwort stand without a number, the steps between are
// numbered from 1.
bool OhneNummer(const TWeg& Weg, std::size_t i) {
  return i + 1 == Weg.Schritte.size() || Weg.Schritte[i].Ueberschrift == "Gegeben";
}

std::string Titel(const TWeg& Weg, std::size_t i) {
  const std::size_t Nummer = i + (Weg.Schritte.front().Ueberschrift == "Gegeben" ? 0 : 1);
  const std::string& Ueberschrift = Weg.Schritte[i].Ueberschrift;
  return OhneNummer(Weg, i) ? Ueberschrift : std::to_string(Nummer) + ". " + Ueberschrift;
}

}  // namespace

std::vector<std::string> WegZeilen(const TWeg& Weg) {
  // A pair that is not calculated has no path.
  if (Weg.Schritte.empty()) return {};
  std::vector<std::string> Zeilen{"Lösungsweg:"};
  for (std::size_t i = 0; i < Weg.Schritte.size(); ++i) {
    const TWegSchritt& S = Weg.Schritte[i];
    const std::string Kopf = LogSchrift(Titel(Weg, i));
    // A step without number carries its first line beside its title.
    const bool Daneben = OhneNummer(Weg, i) && !S.Zeilen.empty();
    if (Daneben)
      Umbrechen(Zeilen, "", Kopf + ": " + LogZeile(S.Zeilen.front()));
    else
      Zeilen.push_back(Kopf);
    for (std::size_t k = Daneben ? 1 : 0; k < S.Zeilen.size(); ++k) Umbrechen(Zeilen, "   ", LogZeile(S.Zeilen[k]));
  }
  return Zeilen;
}

std::string WegHtml(const TWeg& Weg) {
  std::string s = "<html><body>\n<h2>Lösungsweg</h2>\n";
  for (std::size_t i = 0; i < Weg.Schritte.size(); ++i) {
    const TWegSchritt& S = Weg.Schritte[i];
    s += "<h3>" + HtmlText(Titel(Weg, i)) + "</h3>\n";
    for (const TWegZeile& Z : S.Zeilen) s += HtmlZeile(Z);
  }
  return s + "</body></html>\n";
}

}  // namespace zentavo::weg
