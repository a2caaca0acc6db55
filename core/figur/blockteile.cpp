/*
 * Text pieces and the final window step shared by the figures' and the spheres' blocks. Numbers
 * pass through Zahl, so the equations write them alike. BlockZeigen receives the finished lines
 * and decides between showing them and showing an error.
 */
#include "figur/blockteile.h"

#include "geometry/zahltext.h"

namespace zentavo::figur {
using namespace zentavo::geometry;

std::string Zahl(double x) {
  return Zahltext(x);
}

std::string Punkt(const std::string& Name, const TPunktwert& p) {
  std::string Text = Name + "(";
  TripelAnhaengen({p.Wert[0], p.Wert[1], p.Wert[2]}, Text);
  return Text + ")";
}

std::string Liste(const std::string& Marke, const std::vector<std::string>& Teile) {
  std::string Zeile = Marke + ": ";
  for (std::size_t k = 0; k < Teile.size(); ++k) Zeile += (k == 0 ? "" : ", ") + Teile[k];
  return Zeile;
}

std::string Koordinatenform(const TEbenengleichung& E) {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    const double k = E.Normale.Wert[i];
    // A zero coefficient drops its term, so the sign depends on whether anything is written yet,
    // not on i: normal (0, -1, 2) with constant 4 gives "-x2 + 2x3 = 4".
    if (k == 0) continue;
    const double b = k < 0 ? -k : k;
    s += s.empty() ? (k < 0 ? "-" : "") : (k < 0 ? " - " : " + ");
    if (b != 1) s += Zahl(b);
    s += "x" + std::to_string(i + 1);
  }
  return s + " = " + Zahl(E.Konstante.Wert);
}

bool BlockZeigen(TFensterSicht& Form, const std::string& Fehler, const std::vector<std::string>& Zeilen,
                 const std::string& Art1, const std::string& Art2) {
  // Tested before any output, so a rejected pair leaves the log as it was.
  if (!Fehler.empty()) {
    Form.ArtenSichtbar(false);
    Form.FehlerZeigen(Fehler);
    return false;
  }
  Form.InfoSichtbar(false);
  Form.AusgabeSichtbar(true);
  Form.FehlerZeigen("");
  Form.AusgabeFett();
  for (const std::string& Zeile : Zeilen) Form.ZeileAnhaengen(Zeile);
  Form.ArtenSichtbar(true);
  Form.ArtenZeigen(Art1, Art2);
  return true;
}

}  // namespace zentavo::figur
