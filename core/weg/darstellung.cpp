#include "weg/darstellung.h"

#include <utility>

#include "base/zeichensatz.h"
#include "geometry/zahltext.h"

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

bool Ganz(const TWurzelzahl& w) {
  return w.Radikand == 1 && w.Faktor.get_den() == 1;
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

std::string LogZahl(const TZahlwert& z) {
  return z.Exakt ? LogExakt(*z.Exakt) : Zahltext(z.Wert);
}

std::string LogDreier(const TPunktwert& p) {
  std::string s = "(";
  for (int i = 0; i < 3; ++i) {
    if (i > 0) s += " | ";
    s += p.Exakt ? (*p.Exakt)[i].get_str() : Zahltext(p.Wert[i]);
  }
  return s + ")";
}

std::string Mit(const std::string& Einheit) {
  if (Einheit.empty() || Einheit == "°") return Einheit;
  return " " + Einheit;
}

std::string LogTeil(const TWegTeil& t) {
  switch (t.Art) {
    case TTeilArt::Text:
      return LogSchrift(t.Text);
    case TTeilArt::Zahl: {
      const std::string s = LogZahl(t.Zahl);
      return t.Klammer && t.Zahl.Wert < 0 ? "(" + s + ")" : s;
    }
    case TTeilArt::Ergebnis: {
      const std::string Naeherung = " ~ " + Zahltext(t.Zahl.Wert) + Mit(t.Text);
      if (!t.Zahl.Exakt) return Naeherung;
      const std::string Genau = (t.ImSatz ? " " : " = ") + LogExakt(*t.Zahl.Exakt) + Mit(t.Text);
      return Ganz(*t.Zahl.Exakt) ? Genau : Genau + Naeherung;
    }
    case TTeilArt::Vektor:
      return LogDreier(t.Punkt);
    case TTeilArt::Punkt:
      return LogSchrift(t.Text) + LogDreier(t.Punkt);
  }
  return "";
}

std::string LogZeile(const TWegZeile& Z) {
  std::string s;
  for (const TWegTeil& t : Z) s += LogTeil(t);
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

std::string HtmlZahl(const TZahlwert& z) {
  return z.Exakt ? HtmlExakt(*z.Exakt) : HtmlDezimal(z.Wert);
}

std::string HtmlKoordinate(const TPunktwert& p, int i) {
  return p.Exakt ? HtmlExakt(TWurzelzahl{(*p.Exakt)[i], 1}) : HtmlDezimal(p.Wert[i]);
}

std::string HtmlMit(const std::string& Einheit) {
  if (Einheit.empty() || Einheit == "°") return Einheit;
  return "&nbsp;" + Einheit;
}

// A column vector: three rows between the parts of tall brackets.
std::string HtmlVektor(const TPunktwert& p) {
  const char* const Links[] = {"⎛", "⎜", "⎝"};
  const char* const Rechts[] = {"⎞", "⎟", "⎠"};
  std::string s = "<table cellspacing=\"0\" cellpadding=\"0\">";
  for (int i = 0; i < 3; ++i)
    s += std::string("<tr><td>") + Links[i] + "</td><td align=\"right\">&nbsp;" + HtmlKoordinate(p, i) +
         "&nbsp;</td><td>" + Rechts[i] + "</td></tr>";
  return s + "</table>";
}

std::string HtmlTeil(const TWegTeil& t) {
  switch (t.Art) {
    case TTeilArt::Text:
      return HtmlText(t.Text);
    case TTeilArt::Zahl: {
      const std::string s = HtmlZahl(t.Zahl);
      return t.Klammer && t.Zahl.Wert < 0 ? "(" + s + ")" : s;
    }
    case TTeilArt::Ergebnis: {
      const std::string Naeherung = " ≈ " + HtmlDezimal(t.Zahl.Wert) + HtmlMit(t.Text);
      if (!t.Zahl.Exakt) return Naeherung;
      const std::string Genau = (t.ImSatz ? " " : " = ") + HtmlExakt(*t.Zahl.Exakt) + HtmlMit(t.Text);
      return Ganz(*t.Zahl.Exakt) ? Genau : Genau + Naeherung;
    }
    case TTeilArt::Vektor:
      return HtmlVektor(t.Punkt);
    case TTeilArt::Punkt: {
      std::string s = HtmlText(t.Text) + "(";
      for (int i = 0; i < 3; ++i) s += (i > 0 ? "&thinsp;|&thinsp;" : "") + HtmlKoordinate(t.Punkt, i);
      return s + ")";
    }
  }
  return "";
}

// A line with a column vector is a row of cells, since a table cannot
// stand inside running text; any other line is a paragraph.
std::string HtmlZeile(const TWegZeile& Z) {
  bool MitVektor = false;
  for (const TWegTeil& t : Z) MitVektor = MitVektor || t.Art == TTeilArt::Vektor;
  if (!MitVektor) {
    std::string s = "<p style=\"margin: 2px 0 2px 24px\">";
    for (const TWegTeil& t : Z) s += HtmlTeil(t);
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
      Lauftext += HtmlTeil(t);
      continue;
    }
    Zelle(Lauftext);
    Lauftext.clear();
    Zelle(HtmlTeil(t));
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

std::vector<std::string> LoesungswegZeilen(const std::string& Text1, const std::string& Text2,
                                           const std::vector<std::string>& Log) {
  return WegZeilen(WegBauen(Text1, Text2, Log));
}

std::string LoesungswegHtml(const std::string& Text1, const std::string& Text2, const std::vector<std::string>& Log) {
  return WegHtml(WegBauen(Text1, Text2, Log));
}
