// Hostile input: texts of megabytes, NUL bytes, control characters, text
// in other scripts, numbers at the edges of the ranges. Each click either
// computes, with the closing lines of its block, or ends with an
// arithmetic fault, or, for a text neither notation reads, writes nothing
// and says why in the error label; no result line spells an infinity or a
// NaN.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "command/berechnen.h"
#include "klick.h"
#include "pruefregeln.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::command;

namespace {

const std::string Trenner(73, '_');
const std::size_t Megabyte = 1 << 20;

std::string Mal(const std::string& Stueck, std::size_t n) {
  std::string s;
  s.reserve(Stueck.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += Stueck;
  return s;
}

struct TErgebnis {
  std::string Meldung;              // of an error that ended the click, with full stop
  std::vector<std::string> Befund;  // the lines between header and closing lines
  std::string Fehler;               // the error label
};

// One click; checks the rules every click must keep, whatever it was fed.
TErgebnis Klick(const std::string& Objekt1, const std::string& Objekt2) {
  TTestFenster Form;
  Form.Objekt1 = Objekt1;
  Form.Objekt2 = Objekt2;
  TErgebnis E;
  bool Rechenfehler = false;
  try {
    Klicken(Form);
  } catch (const EFehler& Fehler) {
    E.Meldung = FehlerMeldung(Fehler);
    Rechenfehler = IstRechenfehler(Fehler.what());
  }
  const std::string Fall = Objekt1.substr(0, 60) + " / " + Objekt2.substr(0, 60);
  E.Fehler = Form.Fehler;
  if (IstAblehnung(Form.Fehler)) {
    EXPECT_TRUE(Form.Log.empty()) << Fall;
    EXPECT_TRUE(E.Meldung.empty()) << Fall;
    return E;
  }
  EXPECT_FALSE(Form.Log.empty()) << Fall;
  if (Form.Log.empty()) return E;
  std::size_t Ende = Form.Log.size();
  if (E.Meldung.empty()) {
    EXPECT_GE(Form.Log.size(), 3u) << Fall;
    EXPECT_EQ(Form.Log[Ende - 2], Trenner) << Fall;
    EXPECT_EQ(Form.Log[Ende - 1], " ") << Fall;
    Ende -= 2;
  } else {
    EXPECT_TRUE(Rechenfehler) << E.Meldung << " bei " << Fall;
  }
  for (std::size_t i = 1; i < Ende; ++i) {
    EXPECT_FALSE(NenntUnendlichOderNan(Form.Log[i])) << Form.Log[i] << " bei " << Fall;
    E.Befund.push_back(Form.Log[i]);
  }
  EXPECT_TRUE(Form.Fehler.empty() || Form.Fehler == "Fehler beim Umwandeln!" || Form.Fehler == "Eingabefehler")
      << Form.Fehler << " bei " << Fall;
  return E;
}

}  // namespace

// Every hostile text against an object of each kind, in both fields, and
// against itself.
TEST(FeindlicheEingabe, JederTextRechnetOderEndetMitRechenfehler) {
  const std::string Ziffern1000 = Mal("7", 1000);
  const std::vector<std::string> Feindlich = {
      "(" + Mal("1", Megabyte) + ",2,3)",
      "(0." + Mal("0", Megabyte) + "1,2,3)",
      "(1e" + Mal("9", Megabyte) + ",2,3)",
      "(1e-" + Mal("9", Megabyte) + ",2,3)",
      Mal("(", Megabyte),
      Mal(")", Megabyte),
      Mal("-", Megabyte) + "(1,2,3)",
      Mal("x", Megabyte),
      Mal("w", Megabyte) + "2",
      "(" + Mal("w", Megabyte) + "2,0,0)",
      "(1,2,3)+" + Mal("r(1,2,3)+s(1,1,1)+t(0,0,1)", 40000),
      "(1,2,3)x-" + Mal("5", Megabyte),
      Mal(" ", Megabyte),
      Mal("(1,2,3)", 150000),
      std::string("(1,\0"
                  "2,3)",
                  8),
      std::string("\0\0\0", 3),
      std::string("(\0)x-1", 6),
      "(1,2,3)+r(\x01,\x02,\x7f)",
      "\x01\x02\x03\x04\x05\x06\x07\x08\t\x0b\x0c\r\x0e\x1b[31m(1,2,3)",
      "(１,２,３)+r(一,二,三)",
      "(1,2,3)😀+s(1,0,0)+t(0,😀1,0)",
      "数学(1,2,3)x-5",
      "🧮🧮",
      "(1,2,3)\xc3",
      "\xff\xfe(1,1,1)",
      "(" + Mal("€", 100000) + ")",
      "(1e308,0,0)",
      "(1e308,1e308,1e308)+r(1e308,1e308,1e308)",
      "(1e308,0,0)x-1e308",
      "(1e-320,1e-320,0)",
      "(4.9e-324,0,0)+r(4.9e-324,0,0)",
      "(1e-320,0,0)x-1e-320",
      "(1e400,0,0)",
      "(0,0,0)+r(1e400,0,0)",
      "(1e999999999999,0,0)",
      "(1e-999999999999,0,0)",
      "(1,1,1)x-1e999999999999",
      "(" + Ziffern1000 + "," + Ziffern1000 + ",1)",
      "(0." + Ziffern1000 + ",1,1)+r(1,0." + Ziffern1000 + ",1)",
      "(1e-4950,1e-4951,1e-5000)",
      "(1.18e4932,0,0)",
      "(w1e308,w1e-320,w1e400)",
      "(1,0,0)x-w1e999999",
  };
  const std::vector<std::string> Partner = {"(1,2,3)", "(0,0,0)+r(1,0,0)", "(0,0,1)x-1", "(0,0,1)+s(1,0,0)+t(0,1,0)"};
  for (const auto& h : Feindlich) {
    for (const auto& p : Partner) {
      Klick(h, p);
      Klick(p, h);
    }
    Klick(h, h);
  }
}

// Numbers at the edges of the ranges, with the outcome each must have.
TEST(FeindlicheEingabe, ZahlenAmRand) {
  const std::string Hundert = "1" + std::string(100, '0');
  const struct {
    std::string o1, o2;
    const char* Meldung;
    const char* Fehler;
    std::vector<std::string> Befund;
  } Faelle[] = {
      // The square of a stored value leaves the double range.
      {"(1e308,0,0)", "(0,0,0)", "Gleitkommaüberlauf.", "", {"Erkannter Fall: Zwei Punkte"}},
      {"(1e400,0,0)", "(0,0,0)", "Gleitkommaüberlauf.", "", {}},
      // Beyond the extended range the number fails to convert and reads as 0.
      {"(1e999999999999,0,0)",
       "(0,0,0)",
       "",
       "Fehler beim Umwandeln!",
       {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}},
      {"(" + std::string(5000, '9') + ",0,0)",
       "(0,0,0)",
       "",
       "Fehler beim Umwandeln!",
       {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}},
      // Subnormals and values below every range store as they come; their
      // squares vanish.
      {"(1e-320,0,0)", "(0,0,0)", "", "", {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}},
      {"(1e-999999999999,3,4)", "(0,0,0)", "", "", {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE"}},
      {"(0." + std::string(5000, '0') + "1,3,4)", "(0,0,0)", "", "", {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE"}},
      // Many digits convert exactly as few do.
      {"(" + Hundert + ",0,0)", "(0,0,0)", "", "", {"Erkannter Fall: Zwei Punkte", "Abstand: 1E100 LE"}},
      {"(3." + std::string(3000, '0') + ",4,0)", "(0,0,0)", "", "", {"Erkannter Fall: Zwei Punkte", "Abstand: 5 LE"}},
      {"(1,0,0)x-1e999999999999",
       "(0,0,0)",
       "",
       "Fehler beim Umwandeln!",
       {"Erkannter Fall: Punkt-Ebene", "Der Punkt liegt in der Ebene."}},
  };
  for (const auto& Fall : Faelle) {
    Rechenstand = TRechenstand();
    const TErgebnis E = Klick(Fall.o1, Fall.o2);
    const std::string Name = Fall.o1.substr(0, 40);
    EXPECT_EQ(E.Meldung, Fall.Meldung) << Name;
    EXPECT_EQ(E.Fehler, Fall.Fehler) << Name;
    EXPECT_EQ(E.Befund, Fall.Befund) << Name;
  }
}
