#include "input/zerlegung.h"

#include "base/zaehler.h"
#include "base/zeichensatz.h"
#include "input/erkennung.h"
#include "input/schulschrift.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

void Leeren(TZahlbau& Zahl) {
  Zahl.Terme.clear();
  Zahl.Regel = lrSchulzahl;
}

void Leeren(TZahlbauTripel& T) {
  for (TZahlbau& Zahl : T) Leeren(Zahl);
}

}  // namespace

void BisherigeSchreibweiseZerlegen(const Text& Text8, TObjektArt Art, TObjektbau& Objekt) {
  Objekt.Art = Art;
  switch (Art) {
    case oaPunkt:
      Objekt.Form = sfPunkt;
      TripelZerlegen(Text8, Objekt.T[0]);
      Leeren(Objekt.T[1]);
      Leeren(Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaGerade:
      Objekt.Form = sfGerade;
      GeradeZerlegen(Text8, Objekt.T[0], Objekt.T[1]);
      Leeren(Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaEbenePF:
      Objekt.Form = sfParameterform;
      EbenePFZerlegen(Text8, Objekt.T[0], Objekt.T[1], Objekt.T[2]);
      Leeren(Objekt.Konstante);
      break;
    case oaEbeneNF:
      Objekt.Form = sfNormalenform;
      EbeneNFZerlegen(Text8, Objekt.T[0], Objekt.Konstante);
      Leeren(Objekt.T[1]);
      Leeren(Objekt.T[2]);
      break;
  }
}

bool ObjektZerlegen(const std::string& Utf8, const Text& Text8, TObjektbau& Objekt) {
  Zaehlen(Zaehler.Lesungen);
  if (SchulschriftLesen(Utf8, Objekt)) return true;
  TObjektArt Art;
  ObjektArtErkennen(Text8, Art);
  BisherigeSchreibweiseZerlegen(Text8, Art, Objekt);
  Objekt.Parameter = ParameterImText(Text8);
  return false;
}

bool ObjektZerlegen(const std::string& Utf8, TObjektbau& Objekt) {
  return ObjektZerlegen(Utf8, LeerzeichenEntfernen(NachWindows1252(Utf8)), Objekt);
}

void PaarLesen(const std::string& Eingabe1, const std::string& Eingabe2, TPaarLesung& Lesung) {
  Lesung.Eingabe[0] = Eingabe1;
  Lesung.Eingabe[1] = Eingabe2;
  for (int i = 0; i < 2; ++i) {
    Lesung.Text8[i] = LeerzeichenEntfernen(NachWindows1252(Lesung.Eingabe[i]));
    ObjektZerlegen(Lesung.Eingabe[i], Lesung.Text8[i], Lesung.Objekt[i]);
  }
}

}  // namespace zentavo::input
