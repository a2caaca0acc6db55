// The picture as SVG text, read back with Qt's XML reader: a plan made by
// hand comes out element by element in the drawing's order, with the
// painter's pens (dashes in multiples of the width, as QPen counts them);
// numbers short and the same in any locale; markup in texts escaped; the
// pictures of pairs well-formed, with every line, patch and text of their
// plan.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <array>
#include <clocale>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bild/plan.h"
#include "bild/schriftmass.h"
#include "bild/svg.h"
#include "bild/szene.h"
#include "einfachschrift.h"
#include "freieansicht.h"

using namespace zentavo::bild;

namespace {

struct TElement {
  std::string Name;
  std::map<std::string, std::string> Attribute;
  std::string Text;  // the characters directly inside it, not the blanks between elements
};

struct TGelesen {
  std::vector<TElement> Elemente;
  std::string Fehler;
};

TGelesen Lesen(const std::string& Svg) {
  TGelesen G;
  QXmlStreamReader Xml(QByteArray::fromStdString(Svg));
  std::vector<std::size_t> Offen;
  while (!Xml.atEnd()) {
    switch (Xml.readNext()) {
      case QXmlStreamReader::StartElement: {
        TElement E{Xml.name().toString().toStdString(), {}, {}};
        for (const QXmlStreamAttribute& a : Xml.attributes())
          E.Attribute[a.qualifiedName().toString().toStdString()] = a.value().toString().toStdString();
        Offen.push_back(G.Elemente.size());
        G.Elemente.push_back(std::move(E));
        break;
      }
      case QXmlStreamReader::EndElement:
        Offen.pop_back();
        break;
      case QXmlStreamReader::Characters:
        if (!Offen.empty() && !Xml.isWhitespace()) G.Elemente[Offen.back()].Text += Xml.text().toString().toStdString();
        break;
      default:
        break;
    }
  }
  if (Xml.hasError()) G.Fehler = Xml.errorString().toStdString();
  return G;
}

std::size_t Anzahl(const TGelesen& G, const std::string& Name) {
  std::size_t n = 0;
  for (const TElement& E : G.Elemente) n += E.Name == Name;
  return n;
}

// An expected element: its name and attributes; an attribute expected as
// nullptr must be missing.
struct TErwartet {
  const char* Name;
  std::vector<std::pair<const char*, const char*>> Attribute;
  const char* Text = "";
};

TPlan EinsVonJedem() {
  TPlan P;
  P.Breite = 200;
  P.Hoehe = 100;
  P.Gitter.push_back({{10, 0}, {10, 100}, {0xc4c4c4, 0.6, TStrich::Voll}});
  P.Flaechen.push_back({{{20, 20}, {60, 20}, {40, 50}}, 0x3a7fdc, 0.28});
  P.Pfeile.push_back({{100, 10}, {91, 6.5}, {91, 13.5}});
  P.Linien.push_back({{0, 90}, {100, 90}, {0x000000, 1.2, TStrich::Voll}});
  P.Linien.push_back({{5.25, 7.126}, {50, 60}, {0xb3001b, 2.6, TStrich::Gestrichelt}, TPlanrolle::Ergebnis});
  P.Linien.push_back({{30, 0}, {30, 99.999}, {0x3a7fdc, 1.2, TStrich::Punktiert}, TPlanrolle::Objekt1});
  P.Linien.push_back({{30, 40}, {30, 40}, {0x000000, 0.8, TStrich::Gestrichelt}});
  P.Kurven.push_back({{{0, 0}, {1.004, 2}, {3, -0.001}}, {0xf29c1f, 2.2, TStrich::Gestrichelt}});
  P.Winkel.push_back({TBildort{50, 50}, TBildort{64, 50}, TBildort{64, 36}, TBildort{50, 36}});
  P.Kreuze.push_back({{150, 50}, 4.5, {0xb3001b, 1.8, TStrich::Voll}});
  TBeschriftung T;
  T.Teile = {{"F", 0, 0, 15, true}, {"1", 10.5, 5, 11, true}};
  T.Ort = {120, 80};
  T.Kasten = {120, 66.4, 137.1, 85};
  T.Farbe = 0xb3001b;
  P.Texte.push_back(T);
  return P;
}

}  // namespace

TEST(Svg, JedesTeilWieEsGemaltWird) {
  // Worked by hand: a dash of 5 and a gap of 3 widths (2.6 px: 13 and 7.8),
  // a dot of 1 and a gap of 2 (1.2 px: 1.2 and 2.4); a line of no length
  // as Qt's SVG export paints it, the 0.8 px square of its cap about the
  // point, without dashes; the right-angle mark
  // from its second to its fourth point in the results' red at 1.2 px; the
  // cross's diagonals 4.5 px from its centre each way; the halo a pixel
  // wider than the box on either side, at 225/255 = 0.88; the index 10.5
  // right of and 5 below the baseline's start.
  const TErwartet Erwartet[] = {
      {"svg",
       {{"width", "200"},
        {"height", "100"},
        {"viewBox", "0 0 200 100"},
        {"stroke-linecap", "square"},
        {"stroke-linejoin", "bevel"}}},
      {"title", {}, "Zentavo"},
      {"rect", {{"width", "200"}, {"height", "100"}, {"fill", "#ffffff"}, {"fill-opacity", nullptr}}},
      {"line",
       {{"x1", "10"},
        {"y1", "0"},
        {"x2", "10"},
        {"y2", "100"},
        {"stroke", "#c4c4c4"},
        {"stroke-width", "0.6"},
        {"stroke-dasharray", nullptr}}},
      {"polygon",
       {{"points", "20,20 60,20 40,50"}, {"fill", "#3a7fdc"}, {"fill-opacity", "0.28"}, {"stroke", nullptr}}},
      {"polygon", {{"points", "100,10 91,6.5 91,13.5"}, {"fill", "#000000"}, {"fill-opacity", nullptr}}},
      {"line",
       {{"x1", "0"},
        {"y1", "90"},
        {"x2", "100"},
        {"y2", "90"},
        {"stroke", "#000000"},
        {"stroke-width", "1.2"},
        {"stroke-dasharray", nullptr}}},
      {"line",
       {{"x1", "5.25"},
        {"y1", "7.13"},
        {"x2", "50"},
        {"y2", "60"},
        {"stroke", "#b3001b"},
        {"stroke-width", "2.6"},
        {"stroke-dasharray", "13,7.8"}}},
      {"line", {{"y2", "100"}, {"stroke", "#3a7fdc"}, {"stroke-width", "1.2"}, {"stroke-dasharray", "1.2,2.4"}}},
      {"rect",
       {{"x", "29.6"},
        {"y", "39.6"},
        {"width", "0.8"},
        {"height", "0.8"},
        {"fill", "#000000"},
        {"stroke", nullptr},
        {"stroke-dasharray", nullptr}}},
      {"polyline",
       {{"points", "0,0 1,2 3,0"},
        {"fill", "none"},
        {"stroke", "#f29c1f"},
        {"stroke-width", "2.2"},
        {"stroke-dasharray", "11,6.6"}}},
      {"polyline",
       {{"points", "64,50 64,36 50,36"},
        {"fill", "none"},
        {"stroke", "#b3001b"},
        {"stroke-width", "1.2"},
        {"stroke-dasharray", nullptr}}},
      {"line", {{"x1", "145.5"}, {"y1", "45.5"}, {"x2", "154.5"}, {"y2", "54.5"}, {"stroke", "#b3001b"}}},
      {"line", {{"x1", "145.5"}, {"y1", "54.5"}, {"x2", "154.5"}, {"y2", "45.5"}, {"stroke-width", "1.8"}}},
      {"rect",
       {{"x", "119"},
        {"y", "66.4"},
        {"width", "19.1"},
        {"height", "18.6"},
        {"rx", "2"},
        {"fill", "#ffffff"},
        {"fill-opacity", "0.88"}}},
      {"text", {{"fill", "#b3001b"}}},
      {"tspan", {{"x", "120"}, {"y", "80"}, {"font-size", "15"}, {"font-weight", "bold"}}, "F"},
      {"tspan", {{"x", "130.5"}, {"y", "85"}, {"font-size", "11"}, {"font-weight", "bold"}}, "1"},
  };
  const TGelesen G = Lesen(SvgText(EinsVonJedem()));
  ASSERT_EQ(G.Fehler, "");
  ASSERT_EQ(G.Elemente.size(), std::size(Erwartet));
  for (std::size_t i = 0; i < G.Elemente.size(); ++i) {
    const TElement& E = G.Elemente[i];
    EXPECT_EQ(E.Name, Erwartet[i].Name) << i;
    EXPECT_EQ(E.Text, Erwartet[i].Text) << i;
    for (const auto& [Name, Wert] : Erwartet[i].Attribute) {
      const auto a = E.Attribute.find(Name);
      if (!Wert)
        EXPECT_EQ(a, E.Attribute.end()) << i << " " << E.Name << " has " << Name;
      else if (a == E.Attribute.end())
        ADD_FAILURE() << i << " " << E.Name << " lacks " << Name;
      else
        EXPECT_EQ(a->second, Wert) << i << " " << E.Name << " " << Name;
    }
  }
  // The text's font is Liberation Sans, named once for the whole picture.
  EXPECT_EQ(G.Elemente[0].Attribute.at("font-family").rfind("Liberation Sans", 0), 0u);
}

TEST(Svg, ZahlenKurzUndOhneGebietsschema) {
  // At most two decimals, rounded; no trailing zeros, no "-0"; far places
  // held at a billion pixels. The German locale writes a decimal comma in
  // printf, not here.
  const struct {
    double Wert;
    const char* Text;
  } Faelle[] = {
      {12.5, "12.5"},
      {3, "3"},
      {-0.001, "0"},
      {2.346, "2.35"},
      {-7.891, "-7.89"},
      {0.1 + 0.2, "0.3"},
      {1e12, "1000000000"},
      {-1e12, "-1000000000"},
      {INFINITY, "1000000000"},
      {1234567.891, "1234567.89"},
  };
  const bool Deutsch = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  for (const auto& F : Faelle) {
    TPlan P;
    P.Breite = P.Hoehe = 10;
    P.Linien.push_back({{F.Wert, 0}, {0, 0}, {0x000000, 1, TStrich::Voll}});
    const TGelesen G = Lesen(SvgText(P));
    ASSERT_EQ(G.Fehler, "") << F.Text;
    EXPECT_EQ(G.Elemente.at(3).Attribute.at("x1"), F.Text) << (Deutsch ? "de_DE" : "C");
  }
  std::setlocale(LC_ALL, "C");
}

TEST(Svg, TexteMitZeichenDesMarkups) {
  // Escaped where written, the same text where read back; what XML cannot
  // hold (a control character, a byte that is no UTF-8) becomes U+FFFD.
  const struct {
    const char *Text, *Roh, *Gelesen;
  } Faelle[] = {
      {"a<b", "a&lt;b", "a<b"},
      {"x & y", "x &amp; y", "x & y"},
      {"\"q\"", "&quot;q&quot;", "\"q\""},
      {"P's", "P&apos;s", "P's"},
      {"1>0", "1&gt;0", "1>0"},
      {" = E", "> = E</tspan>", " = E"},
      {"Schr\u00e4gbild \u2212", "Schr\u00e4gbild \u2212", "Schr\u00e4gbild \u2212"},
      {"a\x01z", "a\uFFFDz", "a\uFFFDz"},
      {"\xff", "\uFFFD", "\uFFFD"},
  };
  for (const auto& F : Faelle) {
    TPlan P;
    P.Breite = P.Hoehe = 50;
    TBeschriftung T;
    T.Teile = {{F.Text, 0, 0, 12, false}};
    P.Texte.push_back(T);
    const std::string Svg = SvgText(P);
    EXPECT_NE(Svg.find(F.Roh), std::string::npos) << F.Text;
    const TGelesen G = Lesen(Svg);
    ASSERT_EQ(G.Fehler, "") << F.Text;
    EXPECT_EQ(G.Elemente.back().Name, "tspan");
    EXPECT_EQ(G.Elemente.back().Text, F.Gelesen);
    EXPECT_EQ(G.Elemente.back().Attribute.count("font-weight"), 0u);
  }
}

TEST(Svg, BilderVonPaaren) {
  // Each picture well-formed, of the size asked for or, at 1 LE = 1 cm,
  // of the size the scale needs; its lines, patches, tips, curves, marks,
  // crosses and texts all there, the texts in the plan's order.
  const char* const Paare[][2] = {
      {"(3,2,4)", "(1,1,2)x-4"},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"},
      {"Kugel um M(1|-2|3) mit r = 3", "(0,0,0)+r(1,-1,2)"},
      {"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", "(1,1,1)"},
      {"(1,1,1)", "(3,2,2)"},
  };
  const TPlanwahl Wahlen[] = {{}, {PixelProZentimeter, true}};
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : {TAnsicht{}, Frei(62, -35)})
      for (const TPlanwahl& W : Wahlen) {
        const TSzene S = SzeneBauen(Analysieren(Paar[0], Paar[1]));
        const std::string Wo = std::string(Paar[0]) + " / " + Paar[1] + (A.Schraeg ? " schräg" : " frei") +
                               (W.PixelProLE > 0 ? " 1 cm" : "");
        const std::array<double, 2> Mass =
            W.PixelProLE > 0 ? Massstabsgroesse(S, A, W.PixelProLE) : std::array{800.0, 600.0};
        const TPlan P = PlanBauen(S, A, Mass[0], Mass[1], Schriftmass, W);
        const TGelesen G = Lesen(SzenenSvg(S, A, 800.4, 599.6, W));
        ASSERT_EQ(G.Fehler, "") << Wo;
        ASSERT_FALSE(G.Elemente.empty()) << Wo;
        EXPECT_EQ(G.Elemente[0].Attribute.at("width"), std::to_string(static_cast<int>(Mass[0]))) << Wo;
        EXPECT_EQ(G.Elemente[0].Attribute.at("height"), std::to_string(static_cast<int>(Mass[1]))) << Wo;
        // A line of no length is drawn as the square of its cap.
        std::size_t Punkte = 0;
        for (const TPlanlinie& L : P.Linien) Punkte += L.A == L.B;
        EXPECT_EQ(Anzahl(G, "line"), P.Gitter.size() + P.Linien.size() - Punkte + 2 * P.Kreuze.size()) << Wo;
        EXPECT_EQ(Anzahl(G, "polygon"), P.Flaechen.size() + P.Pfeile.size()) << Wo;
        EXPECT_EQ(Anzahl(G, "polyline"), P.Kurven.size() + P.Winkel.size()) << Wo;
        EXPECT_EQ(Anzahl(G, "rect"), 1 + Punkte + P.Texte.size()) << Wo;
        std::vector<std::string> Texte, Gelesen;
        for (const TBeschriftung& T : P.Texte) Texte.push_back(Inhalt(T));
        std::string Text;
        for (const TElement& E : G.Elemente) {
          if (E.Name == "text" && !Text.empty()) Gelesen.push_back(std::exchange(Text, ""));
          if (E.Name == "tspan") Text += E.Text;
        }
        if (!Text.empty()) Gelesen.push_back(Text);
        EXPECT_EQ(Gelesen, Texte) << Wo;
        if (W.PixelProLE > 0) {
          EXPECT_FALSE(P.Gitter.empty()) << Wo;
        }
      }
}

TEST(Svg, HinweiseAmFuss) {
  // P and Q apart by (2 | 1 | 1) fall on one spot in the oblique view: the
  // hint stands as a text at the foot, left, in black.
  const TSzene S = SzeneBauen(Analysieren("(1,1,1)", "(3,2,2)"));
  const TGelesen G = Lesen(SzenenSvg(S, TAnsicht{}, 800, 600));
  ASSERT_EQ(G.Fehler, "");
  bool Da = false;
  for (std::size_t i = 0; i + 1 < G.Elemente.size(); ++i) {
    const TElement& t = G.Elemente[i + 1];
    if (G.Elemente[i].Name != "text" || t.Text.find("fallen im Schrägbild auf dieselbe Stelle") == std::string::npos)
      continue;
    Da = true;
    EXPECT_EQ(G.Elemente[i].Attribute.at("fill"), "#000000");
    EXPECT_EQ(t.Attribute.at("x"), "6");
    EXPECT_GT(std::stod(t.Attribute.at("y")), 580);
  }
  EXPECT_TRUE(Da);
}

TEST(Svg, ZuGrossOderLeer) {
  // Beyond 100 million pixels, or without one, there is no picture.
  const TSzene S = SzeneBauen(Analysieren("(3,2,4)", "(1,1,2)x-4"));
  EXPECT_EQ(SzenenSvg(S, TAnsicht{}, 20000, 5001), "");
  EXPECT_EQ(SzenenSvg(S, TAnsicht{}, 0, 600), "");
  EXPECT_NE(SzenenSvg(S, TAnsicht{}, 20000, 5000), "");
}

TEST(Svg, FeindlichePaare) {
  // Degenerate, huge and tiny objects and nothing at all: well-formed, and
  // every number a number.
  const char* const Paare[][2] = {
      {"(0,0,0)+r(0,0,0)", "(1,2,3)"},      {"(1,2,3)+s(1,1,1)+t(2,2,2)", "(0,0,0)+r(1,0,0)"},
      {"(0,0,0)x-1", "(0,0,0)x-1"},         {"(1e300,1e300,0)", "(0,0,0)+r(1,1,1)"},
      {"(1,2,3)+r(1e-300,0,0)", "(0,0,0)"}, {"", ""},
  };
  for (const auto& Paar : Paare)
    for (const TAnsicht& A : {TAnsicht{}, Frei(62, -35)}) {
      const std::string Svg = SzenenSvg(SzeneBauen(Analysieren(Paar[0], Paar[1])), A, 400, 300);
      EXPECT_EQ(Lesen(Svg).Fehler, "") << Paar[0];
      EXPECT_EQ(Svg.find("nan"), std::string::npos) << Paar[0];
      EXPECT_EQ(Svg.find("inf"), std::string::npos) << Paar[0];
    }
}
