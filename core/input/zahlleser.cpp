#include <algorithm>

#include "input/leser.h"
#include "input/zerlegung.h"

namespace zentavo::input {

void BisherigeZahlSetzen(std::string_view Zahltext, TLogregel Regel, TZahlbau& Zahl) {
  const auto w = std::find(Zahltext.begin(), Zahltext.end(), 'w');
  const bool MitWurzel = w != Zahltext.end();
  // The term is overwritten in place, so that a record used again keeps
  // its storage.
  Zahl.Regel = Regel;
  Zahl.Terme.resize(1);
  TZahlterm& Term = Zahl.Terme[0];
  Text& Ziel = MitWurzel ? Term.Wurzel : Term.Faktor;
  Ziel.assign(Zahltext.begin(), w);
  if (MitWurzel) Ziel.append(w + 1, Zahltext.end());
  if (Ziel.empty()) Ziel = KeineZahl;
  (MitWurzel ? Term.Faktor : Term.Wurzel).clear();
  Term.Nenner.clear();
  Term.Nennerwurzel.clear();
  Term.Negativ = false;
}

void Negieren(TZahlbauTripel& T) {
  for (TZahlbau& Zahl : T)
    for (TZahlterm& Term : Zahl.Terme) Term.Negativ = !Term.Negativ;
}

void TripelZerlegen(std::string_view s, TZahlbauTripel& T, Stelle Ab) {
  // Only the one character before the "(" can negate the triple.
  const Stelle k = ZeichenSuchen(Ab, '(', s);
  const bool Negiert = k > Ab && ZeichenIst(s, k - 1, '-');
  // Each number runs up to its delimiter, which is used up with it; a
  // missing delimiter leaves an empty number and uses up nothing.
  Stelle p = k > 0 ? k + 1 : Ab;
  for (int i = 0; i < 3; ++i) {
    const Stelle q = ZeichenSuchen(p, i < 2 ? ',' : ')', s);
    BisherigeZahlSetzen(q > 0 ? Ausschnitt(s, p, q - p) : std::string_view(), lrTripelzahl, T[i]);
    if (q > 0) p = q + 1;
  }
  if (Negiert) Negieren(T);
}

void ZahlLesen(Text& s, Stelle p, Stelle q, double& Zahl) {
  TZahlbau Zerlegt;
  BisherigeZahlSetzen(Ausschnitt(s, p, q - p), lrTripelzahl, Zerlegt);
  Entfernen(s, p, q - p + 1);
  Zahl = ZahlAblegen(Zerlegt);
}

void TripelLesen(Text s, TVektor& V) {
  TObjektbau Objekt;
  BisherigeSchreibweiseZerlegen(s, oaPunkt, Objekt);
  TVektor U, W, N;
  double D;
  ObjektAblegen(Objekt, {V, U, W, N, D});
}

}  // namespace zentavo::input
