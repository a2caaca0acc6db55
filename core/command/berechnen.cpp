#include "command/berechnen.h"

#include "base/rechenstand.h"
#include "base/zeichensatz.h"
#include "geometry/auswertung.h"
#include "input/erkennung.h"
#include "input/leser.h"
#include "input/schulschrift.h"

namespace {

// Normal and constant of a plane in parametric form with directions U, V
// and support point A; false, with "Eingabefehler", when the normal is
// too short for a plane.
bool EbeneAbleiten(TVektor U, TVektor V, TVektor A, TVektor& N, double& D) {
  Kreuzprodukt(U, V);
  N = Rechenstand.KreuzVektor;
  D = Skalarprodukt(N, A);
  if (Betrag(N) <= Toleranz) {
    Fenster->FehlerZeigen("Eingabefehler");
    return false;
  }
  return true;
}

// One typed object: its school reading where that reads the whole text,
// otherwise its normalised 8-bit text for the readers.
struct TObjekt {
  const Text& Text8;
  bool Schul = false;
  TSchulobjekt Schulobjekt;
};

void TripelLesen(const TObjekt& O, TVektor& P) {
  if (O.Schul)
    P = SchulpunktAblegen(O.Schulobjekt);
  else
    TripelLesen(O.Text8, P);
}

void GeradeLesen(const TObjekt& O, TVektor& A, TVektor& U) {
  if (O.Schul)
    SchulgeradeAblegen(O.Schulobjekt, A, U);
  else
    GeradeLesen(O.Text8, A, U);
}

void EbeneNFLesen(const TObjekt& O, TVektor& N, double& D) {
  if (O.Schul)
    SchulebeneNFAblegen(O.Schulobjekt, N, D);
  else
    EbeneNFLesen(O.Text8, N, D);
}

void EbenePFLesen(const TObjekt& O, TVektor& A, TVektor& U, TVektor& V) {
  if (O.Schul)
    SchulebenePFAblegen(O.Schulobjekt, A, U, V);
  else
    EbenePFLesen(O.Text8, A, U, V);
}

TObjekt ObjektLesen(const std::string& Eingabe, const Text& Text8) {
  TObjekt O{Text8, false, {}};
  O.Schul = SchulschriftLesen(Eingabe, O.Schulobjekt);
  return O;
}

// The kind of a typed object: the one its school reading found, or else
// the one its letters say.
void ArtErkennen(const TObjekt& O, TObjektArt& Art) {
  if (O.Schul)
    Art = O.Schulobjekt.Art;
  else
    ObjektArtErkennen(O.Text8, Art);
}

// Reads both objects and calls the evaluator of their pair of kinds.
void FallAusfuehren(const TObjekt& O1, const TObjekt& O2) {
  TRechenstand& R = Rechenstand;
  switch (R.Art1 * 4 + R.Art2) {
    case oaPunkt * 4 + oaPunkt:
      TripelLesen(O1, R.P1);
      TripelLesen(O2, R.P2);
      PunktPunkt(R.P1, R.P2);
      break;
    case oaPunkt * 4 + oaGerade:
      TripelLesen(O1, R.P1);
      GeradeLesen(O2, R.A1, R.U1);
      PunktGerade(R.P1, R.A1, R.U1);
      break;
    case oaPunkt * 4 + oaEbeneNF:
      TripelLesen(O1, R.P1);
      EbeneNFLesen(O2, R.N1, R.D1);
      PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaPunkt * 4 + oaEbenePF:
      TripelLesen(O1, R.P1);
      EbenePFLesen(O2, R.A1, R.U1, R.U2);
      if (EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1)) PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaPunkt:
      GeradeLesen(O1, R.A1, R.U1);
      TripelLesen(O2, R.P2);
      PunktGerade(R.P2, R.A1, R.U1);
      break;
    case oaGerade * 4 + oaGerade:
      GeradeLesen(O1, R.A1, R.U1);
      GeradeLesen(O2, R.A2, R.U2);
      GeradeGerade(R.A1, R.U1, R.A2, R.U2);
      break;
    case oaGerade * 4 + oaEbeneNF:
      GeradeLesen(O1, R.A1, R.U1);
      EbeneNFLesen(O2, R.N1, R.D1);
      GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaEbenePF:
      GeradeLesen(O1, R.A1, R.U1);
      EbenePFLesen(O2, R.A2, R.U2, R.U3);
      if (EbeneAbleiten(R.U2, R.U3, R.A2, R.N1, R.D1)) GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaEbenePF * 4 + oaPunkt: {
      EbenePFLesen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      TripelLesen(O2, R.P2);
      if (Eben) PunktEbene(R.P2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaGerade: {
      EbenePFLesen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      GeradeLesen(O2, R.A2, R.U2);
      if (Eben) GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaEbeneNF: {
      EbenePFLesen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbeneNFLesen(O2, R.N2, R.D2);
      if (Eben) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbenePF * 4 + oaEbenePF: {
      EbenePFLesen(O1, R.A1, R.U1, R.U2);
      const bool Eben1 = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbenePFLesen(O2, R.A2, R.U1, R.U2);
      const bool Eben2 = EbeneAbleiten(R.U1, R.U2, R.A2, R.N2, R.D2);
      if (Eben1 && Eben2) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbeneNF * 4 + oaPunkt:
      EbeneNFLesen(O1, R.N1, R.D1);
      TripelLesen(O2, R.P2);
      PunktEbene(R.P2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaGerade:
      EbeneNFLesen(O1, R.N1, R.D1);
      GeradeLesen(O2, R.A2, R.U2);
      GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaEbeneNF:
      EbeneNFLesen(O1, R.N1, R.D1);
      EbeneNFLesen(O2, R.N2, R.D2);
      EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    case oaEbeneNF * 4 + oaEbenePF:
      EbeneNFLesen(O1, R.N1, R.D1);
      EbenePFLesen(O2, R.A2, R.U1, R.U2);
      if (EbeneAbleiten(R.U1, R.U2, R.A2, R.N2, R.D2)) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
  }
}

}  // namespace

void Berechnen(TFensterSicht& Form) {
  Fenster = &Form;
  TRechenstand& R = Rechenstand;
  const std::string Eingabe1 = Form.EingabeText1();
  const std::string Eingabe2 = Form.EingabeText2();
  R.Text1 = LeerzeichenEntfernen(NachWindows1252(Eingabe1));
  R.Text2 = LeerzeichenEntfernen(NachWindows1252(Eingabe2));
  Form.InfoSichtbar(false);
  Form.AusgabeSichtbar(true);
  Form.FehlerZeigen("");
  const TObjekt O1 = ObjektLesen(Eingabe1, R.Text1), O2 = ObjektLesen(Eingabe2, R.Text2);
  ArtErkennen(O1, R.Art1);
  ArtErkennen(O2, R.Art2);
  Form.AusgabeFett();
  const std::string Name1 = ObjektNamen[R.Art1], Name2 = ObjektNamen[R.Art2];
  Form.ZeileAnhaengen(Name1 + " " + Eingabe1 + " *** " + Name2 + " " + Eingabe2);
  Form.ArtenSichtbar(true);
  Form.ArtenZeigen(Name1, Name2);
  FallAusfuehren(O1, O2);
  Form.ZeileAnhaengen(std::string(73, '_'));
  Form.ZeileAnhaengen(" ");
}
