#pragma once
// Numbers as their terms spell them, for comparing a reading with the
// text a test writes by hand.

#include <string>

#include "input/zahlbau.h"

// Each term Faktor√Wurzel/Nenner√Nennerwurzel with its sign, an empty part
// left out, a term of empty parts "1": "-3", "1√3/2", "1/2+5"; a number of
// no term is empty.
inline std::string Zahltext(const zentavo::input::TZahlbau& Zahl) {
  std::string Text;
  for (const zentavo::input::TZahlterm& t : Zahl.Terme) {
    Text += t.Negativ ? "-" : Text.empty() ? "" : "+";
    Text += t.Faktor.empty() && t.Wurzel.empty() ? "1" : t.Faktor + (t.Wurzel.empty() ? "" : "√" + t.Wurzel);
    if (!t.Nenner.empty() || !t.Nennerwurzel.empty())
      Text += "/" + t.Nenner + (t.Nennerwurzel.empty() ? "" : "√" + t.Nennerwurzel);
  }
  return Text;
}

// "4|0|0"; a triple without numbers is empty.
inline std::string Tripeltext(const zentavo::input::TZahlbauTripel& T) {
  if (T[0].Terme.empty() && T[1].Terme.empty() && T[2].Terme.empty()) return "";
  return Zahltext(T[0]) + "|" + Zahltext(T[1]) + "|" + Zahltext(T[2]);
}
