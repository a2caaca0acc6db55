#include "command/berechnen.h"

#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "geometry/logtexte.h"
#include "input/erkennung.h"
#include "input/leser.h"

namespace zentavo::command {
using namespace zentavo::base;
using namespace zentavo::input;
using namespace zentavo::geometry;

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

using TAblage = TFormziel<TVektor, double>;

// The state's places of object 1 or 2 of the given kind: a point's P1 or
// P2, else the support point A1 or A2; a line's direction U1 or U2, a
// plane's two directions U1, U2 or U2, U3 (a plane derives its normal
// before the second object is stored, so object 2 may take U2 over); the
// normal and constant N1, D1 or N2, D2.
TAblage AblageVon(int Nummer, TObjektArt Art) {
  TRechenstand& R = Rechenstand;
  if (Nummer == 1) return {Art == oaPunkt ? R.P1 : R.A1, R.U1, R.U2, R.N1, R.D1};
  return {Art == oaPunkt ? R.P2 : R.A2, R.U2, R.U3, R.N2, R.D2};
}

// Converts an object into its places; a plane in parametric form derives
// its normal right after. False for a plane whose directions span none.
bool ObjektSpeichern(const TObjektbau& O, const TAblage& Ort) {
  ObjektAblegen(O, Ort);
  return O.Art != oaEbenePF || EbeneAbleiten(Ort.U, Ort.V, Ort.P, Ort.N, Ort.D);
}

bool IstEbene(TObjektArt Art) {
  return Art == oaEbenePF || Art == oaEbeneNF;
}

// Converts both objects in the order typed and calls the evaluator of
// their pair of kinds, the point first, then the line, then the plane;
// nothing is evaluated beside a plane that spans none.
void FallAusfuehren(const TObjektbau& O1, const TObjektbau& O2) {
  const TAblage Ort1 = AblageVon(1, O1.Art), Ort2 = AblageVon(2, O2.Art);
  const bool Eben1 = ObjektSpeichern(O1, Ort1);
  const bool Eben2 = ObjektSpeichern(O2, Ort2);
  if (!Eben1 || !Eben2) return;
  // The object of the lower kind (point < line < plane) and the other.
  const bool Getauscht = O2.Art < O1.Art && !(IstEbene(O1.Art) && IstEbene(O2.Art));
  const TAblage& a = Getauscht ? Ort2 : Ort1;
  const TAblage& b = Getauscht ? Ort1 : Ort2;
  const TObjektArt Erste = Getauscht ? O2.Art : O1.Art, Zweite = Getauscht ? O1.Art : O2.Art;
  if (Erste == oaPunkt && Zweite == oaPunkt)
    PunktPunkt(a.P, b.P);
  else if (Erste == oaPunkt && Zweite == oaGerade)
    PunktGerade(a.P, b.P, b.U);
  else if (Erste == oaPunkt)
    PunktEbene(a.P, b.N, b.D);
  else if (Zweite == oaGerade)
    GeradeGerade(a.P, a.U, b.P, b.U);
  else if (Erste == oaGerade)
    GeradeEbene(a.P, a.U, b.N, b.D);
  else
    EbeneEbene(a.N, b.N, a.D, b.D);
}

}  // namespace

bool Berechnen(TFensterSicht& Form, TRechnung& Rechnung) {
  Fenster = &Form;
  TRechenstand& R = Rechenstand;
  R.Fall = nullptr;
  R.Urteil.reset();
  R.Werte = {};
  // What the evaluator reports goes to the record however the command
  // ends, a fault included.
  struct TBericht {
    TRechnung& Rechnung;
    ~TBericht() {
      Rechnung.Fall = Rechenstand.Fall;
      Rechnung.Urteil = Rechenstand.Urteil;
      Rechnung.Werte = Rechenstand.Werte;
    }
  } Bericht{Rechnung};
  // Reading converts no number: every report and fault of the conversion
  // comes after the header, where the case converts its objects.
  TPaarLesung& L = Rechnung.Lesung;
  PaarLesen(Form.EingabeText1(), Form.EingabeText2(), L);
  R.Text1 = L.Text8[0];
  R.Text2 = L.Text8[1];
  R.Art1 = L.Objekt[0].Art;
  R.Art2 = L.Objekt[1].Art;
  // A text not understood is not calculated with what the existing
  // notation would make of it: the user reads where and why instead.
  if (const std::string Meldung = Ablehnungsmeldung(L); !Meldung.empty()) {
    Form.ArtenSichtbar(false);
    Form.FehlerZeigen(Meldung);
    return false;
  }
  // A pair with a figure or a sphere has no case of the evaluators: its
  // block comes from the analysis (figur/analyseblock.h).
  if (MitFigurOderKugel(L)) return true;
  Form.InfoSichtbar(false);
  Form.AusgabeSichtbar(true);
  Form.FehlerZeigen("");
  Form.AusgabeFett();
  const std::string Name1 = ObjektNamen[R.Art1], Name2 = ObjektNamen[R.Art2];
  Form.ZeileAnhaengen(Name1 + " " + L.Eingabe[0] + " *** " + Name2 + " " + L.Eingabe[1]);
  Form.ArtenSichtbar(true);
  Form.ArtenZeigen(Name1, Name2);
  FallAusfuehren(L.Objekt[0], L.Objekt[1]);
  return true;
}

void BlockAbschliessen(TFensterSicht& Form) {
  Form.ZeileAnhaengen(Trennlinie);
  Form.ZeileAnhaengen(Blockschluss);
}

}  // namespace zentavo::command
