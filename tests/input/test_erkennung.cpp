/*
 * Checks how a typed object is classified by the letters in its text, from removing spaces through
 * counting distinct parameter letters to the resulting kind.
 */
#include <gtest/gtest.h>

#include "input/erkennung.h"

using namespace zentavo::input;

TEST(Erkennung, LeerzeichenEntfernen) {
  EXPECT_EQ(LeerzeichenEntfernen("(1, 2, 3) + r (3, 4, -5.3)"), "(1,2,3)+r(3,4,-5.3)");
  EXPECT_EQ(LeerzeichenEntfernen("   "), "");
  EXPECT_EQ(LeerzeichenEntfernen("(1,\t2)\n"), "(1,\t2)\n");  // only code 32 goes
}

// Repeating a letter adds nothing: r twice stays a line, while r and s, or more different ones,
// make a plane.
TEST(Erkennung, ArtAusBuchstaben) {
  const struct {
    const char* Text;
    TObjektArt Art;
  } Faelle[] = {
      {"(1,2,3)", oaPunkt},
      {"(1,2,3)+r(3,4,-5.3)", oaGerade},
      {"(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", oaEbenePF},
      {"(2.1,3.2,5.4)x-6.45", oaEbeneNF},
      {"", oaPunkt},
      {"abc", oaPunkt},
      {"(1,2,3)+R(3,4,5)", oaPunkt},
      {"(1,2,3)X-5", oaPunkt},
      {"(1,2,3)+r(1,0,0)+r(0,1,0)", oaGerade},
      {"(1,2,3)+r(1,0,0)+s(0,1,0)+t(0,0,1)", oaEbenePF},
      {"(1,2,3)x+v(1,0,0)", oaGerade},
      {"(w2,1e3,0)", oaPunkt},
      {"\xFC\xDFuv", oaEbenePF},  // 8-bit characters count for nothing
  };
  for (const auto& Fall : Faelle) {
    // Preset to a kind that most rows do not expect, so a call that leaves Art untouched fails
    // there.
    TObjektArt Art = oaGerade;
    ObjektArtErkennen(Fall.Text, Art);
    EXPECT_EQ(Art, Fall.Art) << Fall.Text;
  }
}

TEST(Erkennung, ParameterAnzahlZaehltVerschiedeneBuchstaben) {
  TZeichenMenge Menge;
  for (unsigned char c : std::string("rstuvwxyz")) Menge.set(c);
  EXPECT_EQ(ParameterAnzahl(Menge), 5);
  EXPECT_EQ(ParameterAnzahl(TZeichenMenge()), 0);
}
