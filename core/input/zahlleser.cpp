#include <cmath>

#include "base/arithmetik.h"
#include "base/fenster.h"
#include "input/leser.h"

void UmwandlungsFehlerMelden(bool ArtenVerbergen) {
  if (ArtenVerbergen) Fenster->ArtenSichtbar(false);
  Fenster->FehlerZeigen("Fehler beim Umwandeln!");
}

void ZahlLesen(Text& s, Stelle p, Stelle q, double& Zahl) {
  Text Zahltext = Kopie(s, p, q - p);
  const Stelle w = Position('w', Zahltext);
  if (w > 0) Entfernen(Zahltext, w, 1);
  Erweitert Wert;
  if (ZahlUmwandeln(Zahltext, Wert)) {
    Zahl = Ablegen(Wert);
  } else {
    Zahl = 0;
    UmwandlungsFehlerMelden(true);
  }
  // A root loses the sign: "-w2" is the root of 2.
  if (w > 0) Zahl = Ablegen(Wurzel(std::fabs(static_cast<Erweitert>(Zahl))));
  Entfernen(s, p, q - p + 1);
}

void TripelLesen(Text s, TVektor& V) {
  const Stelle k = Position('(', s);
  const bool Negiert = ZeichenIst(s, k - 1, '-');
  Entfernen(s, 1, k);
  ZahlLesen(s, 1, Position(',', s), V.x);
  ZahlLesen(s, 1, Position(',', s), V.y);
  ZahlLesen(s, 1, Position(')', s), V.z);
  if (Negiert) Negieren(V);
}

void Negieren(TVektor& V) {
  V.x = -V.x;
  V.y = -V.y;
  V.z = -V.z;
}
