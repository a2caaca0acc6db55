// "zentavo-rechner --json -" on a random corpus of all sixteen kind pairs:
// every line parses back, and the rules between the exact values, the
// doubles and the log hold:
// - where a value is exact, its double is the exact value rounded;
// - where the exact verdict is the log's, the log's 7-digit numbers are
//   those of the analysis.
// The calculator's path comes in ZENTAVO_RECHNER.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "analyse/zahlen.h"
#include "geometry/zahltext.h"
#include "zufallsobjekt.h"

using namespace zentavo::geometry;
using namespace zentavo::analyse;

using nlohmann::json;

namespace {

// "p/q", "p", "[-][p*]sqrt(n)[/q]" as an exact number: its square with sign.
// (By hand: GCC's std::regex draws warnings under the sanitizers.)
bool CasLesen(std::string s, mpq_class& Quadrat, int& Vorzeichen) {
  const auto Bruch = [](const std::string& t, mpq_class& q) {
    if (t.empty() || q.set_str(t, 10) != 0) return false;
    q.canonicalize();
    return true;
  };
  const std::size_t w = s.find("sqrt(");
  if (w == std::string::npos) {
    mpq_class r;
    if (!Bruch(s, r)) return false;
    Quadrat = r * r;
    Vorzeichen = sgn(r);
    return true;
  }
  Vorzeichen = s[0] == '-' ? -1 : 1;
  const std::size_t Anfang = Vorzeichen < 0 ? 1 : 0, Zu = s.find(')', w);
  mpq_class p = 1, n, q = 1;
  if (Zu == std::string::npos || !Bruch(s.substr(w + 5, Zu - w - 5), n)) return false;
  if (w > Anfang && (s[w - 1] != '*' || !Bruch(s.substr(Anfang, w - 1 - Anfang), p))) return false;
  if (Zu + 1 < s.size() && (s[Zu + 1] != '/' || !Bruch(s.substr(Zu + 2), q))) return false;
  Quadrat = p * p * n / (q * q);
  return true;
}

// Every {"exakt": S, "wert": d} below j: d is S rounded.
void ExaktGerundet(const json& j, const std::string& Wo) {
  if (j.is_object() && j.contains("exakt") && j.contains("wert") && j["exakt"].is_string()) {
    mpq_class Quadrat;
    int Vorzeichen = 0;
    ASSERT_TRUE(CasLesen(j["exakt"], Quadrat, Vorzeichen)) << Wo << ": " << j["exakt"];
    const auto w = WurzelAus(Quadrat);
    ASSERT_TRUE(w) << Wo;
    const double Soll = Vorzeichen * Gerundet(*w);
    EXPECT_EQ(j["wert"].get<double>(), Soll) << Wo << ": " << j["exakt"];
  }
  if (j.is_object() && j.contains("exakt") && j["exakt"].is_array())
    for (int i = 0; i < 3; ++i) ExaktGerundet(json{{"exakt", j["exakt"][i]}, {"wert", j["wert"][i]}}, Wo);
  if (j.is_structured())
    for (const auto& [Schluessel, Wert] : j.items()) ExaktGerundet(Wert, Wo + "." + Schluessel);
}

std::string Sieben(const json& Wert) {
  return Zahltext(Wert.get<double>());
}

std::string Tripeltext(const json& p) {
  return Sieben(p["wert"][0]) + ", " + Sieben(p["wert"][1]) + ", " + Sieben(p["wert"][2]);
}

// The log's numbers, where its verdict is the exact one.
void LogStimmt(const json& j) {
  const std::string Wo = "Paar " + std::to_string(j["paar"].get<int>());
  for (const std::string Zeile : j["log"]) {
    std::string Soll = Zeile;
    if (Zeile.rfind("Abstand: ", 0) == 0) Soll = "Abstand: " + Sieben(j["abstand"]["wert"]) + " LE";
    if (Zeile.rfind("Schnittpunkt: S(", 0) == 0) Soll = "Schnittpunkt: S(" + Tripeltext(j["schnittpunkt"]) + ")";
    if (Zeile.rfind("Durchstoßpunkt: D(", 0) == 0) Soll = "Durchstoßpunkt: D(" + Tripeltext(j["schnittpunkt"]) + ")";
    if (Zeile.rfind("Schnittwinkel: ", 0) == 0) Soll = "Schnittwinkel: " + Sieben(j["winkel"]["grad"]["wert"]) + "°";
    if (Zeile.rfind("Schnittgeradengleichung: ", 0) == 0)
      Soll = "Schnittgeradengleichung: x= (" + Tripeltext(j["schnittgerade"]["stuetzpunkt"]) + ") + r (" +
             Tripeltext(j["schnittgerade"]["richtung"]) + ")";
    EXPECT_EQ(Zeile, Soll) << Wo;
  }
}

// The JSON lines of "zentavo-rechner --json -" on the pairs of a text.
void JsonZeilen(const std::string& Name, const std::string& Paare, std::vector<json>& j) {
  const char* Rechner = std::getenv("ZENTAVO_RECHNER");
  ASSERT_NE(Rechner, nullptr) << "ZENTAVO_RECHNER is not set";
  const std::string Datei = testing::TempDir() + Name;
  std::ofstream(Datei) << Paare;
  FILE* Ausgabe = popen((std::string("'") + Rechner + "' --json - < '" + Datei + "' 2>/dev/null").c_str(), "r");
  ASSERT_NE(Ausgabe, nullptr);
  std::string Zeile;
  for (int c; (c = std::fgetc(Ausgabe)) != EOF;)
    if (c != '\n') {
      Zeile += static_cast<char>(c);
    } else {
      j.push_back(json::parse(Zeile));
      Zeile.clear();
    }
  pclose(Ausgabe);
}

}  // namespace

TEST(Json, ZufallskorpusHaeltDieRegeln) {
  const char* Rechner = std::getenv("ZENTAVO_RECHNER");
  ASSERT_NE(Rechner, nullptr) << "ZENTAVO_RECHNER is not set";
  std::mt19937 Zufall(20261216);
  std::vector<std::string> Eingaben;
  const std::string Datei = testing::TempDir() + "zentavo_json_korpus.txt";
  {
    std::ofstream Korpus(Datei);
    for (int n = 0; n < 100; ++n)
      for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
          Eingaben.push_back(Objekt(Zufall, a));
          Eingaben.push_back(Objekt(Zufall, b));
          Korpus << Eingaben[Eingaben.size() - 2] << '\n' << Eingaben.back() << '\n';
        }
  }
  FILE* Ausgabe = popen((std::string("'") + Rechner + "' --json - < '" + Datei + "'").c_str(), "r");
  ASSERT_NE(Ausgabe, nullptr);
  std::string Zeile;
  int Paare = 0, Vergleichbar = 0;
  for (int c; (c = std::fgetc(Ausgabe)) != EOF;) {
    if (c != '\n') {
      Zeile += static_cast<char>(c);
      continue;
    }
    const json j = json::parse(Zeile);
    ++Paare;
    EXPECT_EQ(j["paar"], Paare);
    EXPECT_EQ(j["eingaben"][0], Eingaben[2 * (Paare - 1)]);
    EXPECT_EQ(j["eingaben"][1], Eingaben[2 * Paare - 1]);
    ExaktGerundet(j, "Paar " + std::to_string(Paare));
    if (j["lage"] == j["lage_naeherung"] && j["exakt"] == true) {
      ++Vergleichbar;
      LogStimmt(j);
    }
    Zeile.clear();
  }
  pclose(Ausgabe);
  EXPECT_EQ(Paare, 1600);
  // The corpus must give the log rules something to check.
  EXPECT_GT(Vergleichbar, 800);
}

// A figure's field, worked by hand: the equilateral triangle on the axes
// (|AB|² = 32, area ½·|(16|16|16)|), a square pyramid of height 6 with a
// point inside (AS = (2|2|6); the face ABS against the base: cos = 2/√40),
// a claimed rectangle, three corners of a parallelogram; corners on one
// line give no analysis. Every exact value's double is it rounded.
TEST(Json, Figur) {
  std::vector<json> j;
  JsonZeilen("zentavo_json_figuren.txt",
             "Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)\n\n"
             "Pyramide ABCDS: A(0|0|0), B(4|0|0), C(4|4|0), D(0|4|0), S(2|2|6)\nP(2|2|1)\n"
             "Rechteck ABCD: A(0|0|0), B(4|0|0), C(4|2|0), D(0|2|0)\n\n"
             "Parallelogramm A(0|0|0), B(2|0|0), E(0|1|0)\n\n"
             "Dreieck ABC: A(0|0|0), B(1|1|1), C(2|2|2)\n\n",
             j);
  ASSERT_EQ(j.size(), 5u);
  for (int i = 0; i < 4; ++i) ExaktGerundet(j[i]["figur"], "Figur " + std::to_string(i + 1));

  const json& Dreieck = j[0]["figur"];
  EXPECT_EQ(j[0]["fall"], "Dreieck");
  EXPECT_EQ(j[0]["lage"], nullptr);
  EXPECT_EQ(j[0]["objekte"], json::parse("[null,null]"));
  EXPECT_EQ(Dreieck["art"], "dreieck");
  EXPECT_EQ(Dreieck["ecken"]["B"]["exakt"], json::parse(R"(["0","4","0"])"));
  EXPECT_EQ(Dreieck["seiten"]["AB"]["exakt"], "4*sqrt(2)");
  EXPECT_EQ(Dreieck["winkel"]["A"]["grad"]["exakt"], "60");
  EXPECT_EQ(Dreieck["winkel"]["A"]["cos"]["exakt"], "1/2");
  EXPECT_EQ(Dreieck["umfang"]["exakt"], "12*sqrt(2)");
  EXPECT_EQ(Dreieck["flaeche"]["exakt"], "8*sqrt(3)");
  EXPECT_EQ(Dreieck["koordinatenform"]["exakt"], json::parse(R"(["1","1","1","4"])"));
  EXPECT_EQ(Dreieck["schwerpunkt"]["exakt"], json::parse(R"(["4/3","4/3","4/3"])"));
  EXPECT_EQ(Dreieck["eigenschaften"], json::parse(R"(["gleichschenklig","gleichseitig"])"));
  EXPECT_EQ(Dreieck["behauptung"], nullptr);
  EXPECT_EQ(Dreieck["volumen"], nullptr);
  EXPECT_EQ(Dreieck["lage_punkt"], nullptr);

  const json& Pyramide = j[1]["figur"];
  EXPECT_EQ(j[1]["fall"], "Pyramide-Punkt");
  EXPECT_EQ(Pyramide["flaeche"]["exakt"], "16");
  EXPECT_EQ(Pyramide["hoehe"]["exakt"], "6");
  EXPECT_EQ(Pyramide["volumen"]["exakt"], "32");
  EXPECT_EQ(Pyramide["hoehenfusspunkt"]["exakt"], json::parse(R"(["2","2","0"])"));
  EXPECT_EQ(Pyramide["seitenkanten"]["AS"]["exakt"], "2*sqrt(11)");
  EXPECT_EQ(Pyramide["flaechenwinkel"]["ABS"]["cos"]["exakt"], "sqrt(10)/10");
  EXPECT_EQ(Pyramide["umfang"], nullptr);
  EXPECT_EQ(Pyramide["lage_punkt"], "innen");

  const json& Rechteck = j[2]["figur"];
  EXPECT_EQ(Rechteck["behauptung"], json::parse(R"({"art":"rechteck","gilt":true})"));
  EXPECT_EQ(Rechteck["diagonalenschnitt"]["exakt"], json::parse(R"(["2","1","0"])"));
  EXPECT_EQ(Rechteck["diagonalen"]["AC"]["exakt"], "2*sqrt(5)");

  const json& Vierte = j[3]["figur"]["vierte_ecken"];
  ASSERT_EQ(Vierte.size(), 3u);
  EXPECT_EQ(Vierte[0]["exakt"], json::parse(R"(["2","1","0"])"));
  EXPECT_EQ(Vierte[1]["exakt"], json::parse(R"(["-2","1","0"])"));
  EXPECT_EQ(Vierte[2]["exakt"], json::parse(R"(["2","-1","0"])"));

  EXPECT_EQ(j[4]["fehler"],
            json::parse(R"(["Dreieck ABC: A, B und C liegen auf einer Geraden – das ist kein Dreieck"])"));
  EXPECT_FALSE(j[4].contains("figur"));
  EXPECT_EQ(j[4]["log"], json::array());
}

// Pairs with a sphere, values worked by hand: K around M(1|-2|3) with r = 3.
// The line along x1 at x3 = 4 meets K where t² + 1 = 9; the point (4|0|2)
// is √14 from M; two spheres 3 apart with r = 3 cut in the plane x3 = 9/2.
// The doubles of a + b·√n and of π's multiples from Python's decimal at 80
// digits.
TEST(Json, Kugel) {
  const std::string K = "K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9\n";
  std::vector<json> j;
  JsonZeilen("zentavo_json_kugeln.txt",
             K + "\n" + K + "g: x = (1|-2|4) + t*(1|0|0)\n" + "P(4|0|2)\n" + K + K +
                 "x1^2 + x2^2 + x3^2 - 2x1 + 4x2 - 12x3 + 32 = 0\n" + K + "E: x3 = 0\n" + "x1^2 + x2^2 + x3^2 = -3\n\n",
             j);
  ASSERT_EQ(j.size(), 6u);

  EXPECT_EQ(j[0]["fall"], "Kugel");
  EXPECT_EQ(j[0]["lage"], nullptr);
  const json& Kugel = j[0]["objekte"][0];
  EXPECT_EQ(Kugel["art"], "Kugel");
  EXPECT_EQ(Kugel["mittelpunkt"]["exakt"], json::parse(R"(["1","-2","3"])"));
  EXPECT_EQ(Kugel["radius"]["exakt"], "3");
  EXPECT_EQ(Kugel["radius_quadrat"]["exakt"], "9");
  EXPECT_EQ(Kugel["oberflaeche"]["exakt"], "36*pi");
  EXPECT_EQ(Kugel["oberflaeche"]["wert"], 113.09733552923255);
  EXPECT_EQ(Kugel["volumen"]["exakt"], "36*pi");
  EXPECT_EQ(j[0]["objekte"][1], nullptr);
  EXPECT_EQ(j[0]["schnittpunkte"], json::array());

  EXPECT_EQ(j[1]["fall"], "Kugel-Gerade");
  EXPECT_EQ(j[1]["lage"], "sekante");
  const json& S = j[1]["schnittpunkte"];
  ASSERT_EQ(S.size(), 2u);
  EXPECT_EQ(S[0]["exakt"], json::parse(R"j(["1 - 2*sqrt(2)","-2","4"])j"));
  EXPECT_EQ(S[0]["wert"][0], -1.82842712474619);
  EXPECT_EQ(S[1]["exakt"], json::parse(R"j(["1 + 2*sqrt(2)","-2","4"])j"));
  EXPECT_EQ(S[1]["wert"][0], 3.8284271247461903);
  EXPECT_EQ(j[1]["sehne"]["exakt"], "4*sqrt(2)");
  EXPECT_EQ(j[1]["abstand"]["exakt"], "1");
  EXPECT_EQ(j[1]["lotfusspunkte"][0]["exakt"], json::parse(R"(["1","-2","4"])"));
  EXPECT_EQ(j[1]["objekte"][1]["art"], "Gerade");
  EXPECT_EQ(j[1]["beruehrpunkt"], nullptr);

  EXPECT_EQ(j[2]["fall"], "Kugel-Punkt");
  EXPECT_EQ(j[2]["lage"], "aussen");
  EXPECT_EQ(j[2]["abstand"]["exakt"], "sqrt(14) - 3");
  EXPECT_EQ(j[2]["abstand"]["wert"], 0.7416573867739414);
  EXPECT_EQ(j[2]["objekte"][0]["art"], "Punkt");
  EXPECT_EQ(j[2]["objekte"][1]["art"], "Kugel");
  EXPECT_EQ(j[2]["tangentialebene"], nullptr);

  EXPECT_EQ(j[3]["fall"], "Zwei Kugeln");
  EXPECT_EQ(j[3]["lage"], "schneidet");
  EXPECT_EQ(j[3]["abstand"]["exakt"], "3");
  const json& Kreis = j[3]["schnittkreis"];
  EXPECT_EQ(Kreis["mittelpunkt"]["exakt"], json::parse(R"(["1","-2","9/2"])"));
  EXPECT_EQ(Kreis["radius"]["exakt"], "3*sqrt(3)/2");
  EXPECT_EQ(Kreis["ebene"]["exakt"], json::parse(R"(["0","0","1","9/2"])"));

  EXPECT_EQ(j[4]["lage"], "beruehrt");
  EXPECT_EQ(j[4]["beruehrpunkt"]["exakt"], json::parse(R"(["1","-2","0"])"));
  EXPECT_EQ(j[4]["abstand"]["exakt"], "3");

  EXPECT_EQ(j[5]["fehler"], json::parse(R"(["Objekt 1: keine Kugel: r² = −3"])"));
  EXPECT_EQ(j[5]["log"], json::array());
  EXPECT_FALSE(j[5].contains("schnittpunkte"));
}
