#include "command/berechnen.h"

#include "base/rechenstand.h"
#include "base/zeichensatz.h"
#include "geometry/auswertung.h"
#include "input/erkennung.h"
#include "input/leser.h"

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

// Reads both objects and calls the evaluator of their pair of kinds.
void FallAusfuehren() {
  TRechenstand& R = Rechenstand;
  switch (R.Art1 * 4 + R.Art2) {
    case oaPunkt * 4 + oaPunkt:
      TripelLesen(R.Text1, R.P1);
      TripelLesen(R.Text2, R.P2);
      PunktPunkt(R.P1, R.P2);
      break;
    case oaPunkt * 4 + oaGerade:
      TripelLesen(R.Text1, R.P1);
      GeradeLesen(R.Text2, R.A1, R.U1);
      PunktGerade(R.P1, R.A1, R.U1);
      break;
    case oaPunkt * 4 + oaEbeneNF:
      TripelLesen(R.Text1, R.P1);
      EbeneNFLesen(R.Text2, R.N1, R.D1);
      PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaPunkt * 4 + oaEbenePF:
      TripelLesen(R.Text1, R.P1);
      EbenePFLesen(R.Text2, R.A1, R.U1, R.U2);
      if (EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1)) PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaPunkt:
      GeradeLesen(R.Text1, R.A1, R.U1);
      TripelLesen(R.Text2, R.P2);
      PunktGerade(R.P2, R.A1, R.U1);
      break;
    case oaGerade * 4 + oaGerade:
      GeradeLesen(R.Text1, R.A1, R.U1);
      GeradeLesen(R.Text2, R.A2, R.U2);
      GeradeGerade(R.A1, R.U1, R.A2, R.U2);
      break;
    case oaGerade * 4 + oaEbeneNF:
      GeradeLesen(R.Text1, R.A1, R.U1);
      EbeneNFLesen(R.Text2, R.N1, R.D1);
      GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaEbenePF:
      GeradeLesen(R.Text1, R.A1, R.U1);
      EbenePFLesen(R.Text2, R.A2, R.U2, R.U3);
      if (EbeneAbleiten(R.U2, R.U3, R.A2, R.N1, R.D1)) GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaEbenePF * 4 + oaPunkt: {
      EbenePFLesen(R.Text1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      TripelLesen(R.Text2, R.P2);
      if (Eben) PunktEbene(R.P2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaGerade: {
      EbenePFLesen(R.Text1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      GeradeLesen(R.Text2, R.A2, R.U2);
      if (Eben) GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaEbeneNF: {
      EbenePFLesen(R.Text1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbeneNFLesen(R.Text2, R.N2, R.D2);
      if (Eben) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbenePF * 4 + oaEbenePF: {
      EbenePFLesen(R.Text1, R.A1, R.U1, R.U2);
      const bool Eben1 = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbenePFLesen(R.Text2, R.A2, R.U1, R.U2);
      const bool Eben2 = EbeneAbleiten(R.U1, R.U2, R.A2, R.N2, R.D2);
      if (Eben1 && Eben2) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbeneNF * 4 + oaPunkt:
      EbeneNFLesen(R.Text1, R.N1, R.D1);
      TripelLesen(R.Text2, R.P2);
      PunktEbene(R.P2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaGerade:
      EbeneNFLesen(R.Text1, R.N1, R.D1);
      GeradeLesen(R.Text2, R.A2, R.U2);
      GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaEbeneNF:
      EbeneNFLesen(R.Text1, R.N1, R.D1);
      EbeneNFLesen(R.Text2, R.N2, R.D2);
      EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    case oaEbeneNF * 4 + oaEbenePF:
      EbeneNFLesen(R.Text1, R.N1, R.D1);
      EbenePFLesen(R.Text2, R.A2, R.U1, R.U2);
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
  ObjektArtErkennen(R.Text1, R.Art1);
  ObjektArtErkennen(R.Text2, R.Art2);
  Form.AusgabeFett();
  const std::string Name1 = ObjektNamen[R.Art1], Name2 = ObjektNamen[R.Art2];
  Form.ZeileAnhaengen(Name1 + " " + Eingabe1 + " *** " + Name2 + " " + Eingabe2);
  Form.ArtenSichtbar(true);
  Form.ArtenZeigen(Name1, Name2);
  FallAusfuehren();
  Form.ZeileAnhaengen(std::string(73, '_'));
  Form.ZeileAnhaengen(" ");
}
