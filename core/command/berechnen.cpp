#include "command/berechnen.h"

#include "base/rechenstand.h"
#include "base/zeichensatz.h"
#include "geometry/auswertung.h"
#include "input/erkennung.h"
#include "input/leser.h"
#include "input/zerlegung.h"

namespace {

// The window seen through a copy of the lines it is given, so that the
// solution path gets the pair's block.
class TMitschrift : public TFensterSicht {
public:
  explicit TMitschrift(TFensterSicht& Form) : Form(Form) {}
  std::vector<std::string> Block;

  std::string EingabeText1() const override { return Form.EingabeText1(); }
  std::string EingabeText2() const override { return Form.EingabeText2(); }
  void ZeileAnhaengen(const std::string& Zeile) override {
    Block.push_back(Zeile);
    Form.ZeileAnhaengen(Zeile);
  }
  void FehlerZeigen(const std::string& Text) override { Form.FehlerZeigen(Text); }
  void ArtenSichtbar(bool Sichtbar) override { Form.ArtenSichtbar(Sichtbar); }
  void ArtenZeigen(const std::string& Art1, const std::string& Art2) override { Form.ArtenZeigen(Art1, Art2); }
  void InfoSichtbar(bool Sichtbar) override { Form.InfoSichtbar(Sichtbar); }
  void AusgabeSichtbar(bool Sichtbar) override { Form.AusgabeSichtbar(Sichtbar); }
  void AusgabeFett() override { Form.AusgabeFett(); }

private:
  TFensterSicht& Form;
};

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

// Converts both objects, in the order of the case, and calls the evaluator
// of their pair of kinds.
void FallAusfuehren(const TObjektbau& O1, const TObjektbau& O2) {
  TRechenstand& R = Rechenstand;
  switch (R.Art1 * 4 + R.Art2) {
    case oaPunkt * 4 + oaPunkt:
      PunktAblegen(O1, R.P1);
      PunktAblegen(O2, R.P2);
      PunktPunkt(R.P1, R.P2);
      break;
    case oaPunkt * 4 + oaGerade:
      PunktAblegen(O1, R.P1);
      GeradeAblegen(O2, R.A1, R.U1);
      PunktGerade(R.P1, R.A1, R.U1);
      break;
    case oaPunkt * 4 + oaEbeneNF:
      PunktAblegen(O1, R.P1);
      EbeneNFAblegen(O2, R.N1, R.D1);
      PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaPunkt * 4 + oaEbenePF:
      PunktAblegen(O1, R.P1);
      EbenePFAblegen(O2, R.A1, R.U1, R.U2);
      if (EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1)) PunktEbene(R.P1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaPunkt:
      GeradeAblegen(O1, R.A1, R.U1);
      PunktAblegen(O2, R.P2);
      PunktGerade(R.P2, R.A1, R.U1);
      break;
    case oaGerade * 4 + oaGerade:
      GeradeAblegen(O1, R.A1, R.U1);
      GeradeAblegen(O2, R.A2, R.U2);
      GeradeGerade(R.A1, R.U1, R.A2, R.U2);
      break;
    case oaGerade * 4 + oaEbeneNF:
      GeradeAblegen(O1, R.A1, R.U1);
      EbeneNFAblegen(O2, R.N1, R.D1);
      GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaGerade * 4 + oaEbenePF:
      GeradeAblegen(O1, R.A1, R.U1);
      EbenePFAblegen(O2, R.A2, R.U2, R.U3);
      if (EbeneAbleiten(R.U2, R.U3, R.A2, R.N1, R.D1)) GeradeEbene(R.A1, R.U1, R.N1, R.D1);
      break;
    case oaEbenePF * 4 + oaPunkt: {
      EbenePFAblegen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      PunktAblegen(O2, R.P2);
      if (Eben) PunktEbene(R.P2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaGerade: {
      EbenePFAblegen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      GeradeAblegen(O2, R.A2, R.U2);
      if (Eben) GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    }
    case oaEbenePF * 4 + oaEbeneNF: {
      EbenePFAblegen(O1, R.A1, R.U1, R.U2);
      const bool Eben = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbeneNFAblegen(O2, R.N2, R.D2);
      if (Eben) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbenePF * 4 + oaEbenePF: {
      EbenePFAblegen(O1, R.A1, R.U1, R.U2);
      const bool Eben1 = EbeneAbleiten(R.U1, R.U2, R.A1, R.N1, R.D1);
      EbenePFAblegen(O2, R.A2, R.U1, R.U2);
      const bool Eben2 = EbeneAbleiten(R.U1, R.U2, R.A2, R.N2, R.D2);
      if (Eben1 && Eben2) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    }
    case oaEbeneNF * 4 + oaPunkt:
      EbeneNFAblegen(O1, R.N1, R.D1);
      PunktAblegen(O2, R.P2);
      PunktEbene(R.P2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaGerade:
      EbeneNFAblegen(O1, R.N1, R.D1);
      GeradeAblegen(O2, R.A2, R.U2);
      GeradeEbene(R.A2, R.U2, R.N1, R.D1);
      break;
    case oaEbeneNF * 4 + oaEbeneNF:
      EbeneNFAblegen(O1, R.N1, R.D1);
      EbeneNFAblegen(O2, R.N2, R.D2);
      EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
    case oaEbeneNF * 4 + oaEbenePF:
      EbeneNFAblegen(O1, R.N1, R.D1);
      EbenePFAblegen(O2, R.A2, R.U1, R.U2);
      if (EbeneAbleiten(R.U1, R.U2, R.A2, R.N2, R.D2)) EbeneEbene(R.N1, R.N2, R.D1, R.D2);
      break;
  }
}

}  // namespace

void Berechnen(TFensterSicht& Fensterform) {
  // With the solution path on, every line of the block is copied on its
  // way to the window; off, the window is written to directly, as always.
  const bool MitWeg = Fensterform.LoesungswegImProtokoll();
  TMitschrift Mitschrift(Fensterform);
  TFensterSicht& Form = MitWeg ? static_cast<TFensterSicht&>(Mitschrift) : Fensterform;
  Fenster = &Form;
  // The copy lives only as long as the command runs.
  struct TZurueck {
    TFensterSicht& Form;
    ~TZurueck() { Fenster = &Form; }
  } Zurueck{Fensterform};
  TRechenstand& R = Rechenstand;
  const std::string Eingabe1 = Form.EingabeText1();
  const std::string Eingabe2 = Form.EingabeText2();
  R.Text1 = LeerzeichenEntfernen(NachWindows1252(Eingabe1));
  R.Text2 = LeerzeichenEntfernen(NachWindows1252(Eingabe2));
  Form.InfoSichtbar(false);
  Form.AusgabeSichtbar(true);
  Form.FehlerZeigen("");
  // Finding the numbers converts none: every report and fault of the
  // conversion comes after the header, where the case reads its objects.
  // The records stay from click to click, so that their storage is reused.
  static TObjektbau O1, O2;
  ObjektZerlegen(Eingabe1, R.Text1, O1);
  ObjektZerlegen(Eingabe2, R.Text2, O2);
  R.Art1 = O1.Art;
  R.Art2 = O2.Art;
  Form.AusgabeFett();
  const std::string Name1 = ObjektNamen[R.Art1], Name2 = ObjektNamen[R.Art2];
  Form.ZeileAnhaengen(Name1 + " " + Eingabe1 + " *** " + Name2 + " " + Eingabe2);
  Form.ArtenSichtbar(true);
  Form.ArtenZeigen(Name1, Name2);
  FallAusfuehren(O1, O2);
  if (MitWeg)
    for (const std::string& Zeile : Fensterform.LoesungswegZeilen(Eingabe1, Eingabe2, Mitschrift.Block))
      Fensterform.ZeileAnhaengen(Zeile);
  Form.ZeileAnhaengen(std::string(73, '_'));
  Form.ZeileAnhaengen(" ");
}
