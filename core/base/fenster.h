#pragma once
// The window as the calculation command sees it: the only way the command,
// the readers and the evaluators reach the user interface. The Qt window,
// the headless calculator and the tests each implement it.

#include <string>

namespace zentavo::base {

class TFensterSicht {
public:
  virtual ~TFensterSicht() = default;

  // The input texts exactly as typed, UTF-8.
  virtual std::string EingabeText1() const = 0;
  virtual std::string EingabeText2() const = 0;

  // Appends one line (UTF-8) to the results log.
  virtual void ZeileAnhaengen(const std::string& Zeile) = 0;
  // Text of the red error label; empty clears it.
  virtual void FehlerZeigen(const std::string& Text) = 0;
  // Visibility and texts of the two kind labels.
  virtual void ArtenSichtbar(bool Sichtbar) = 0;
  virtual void ArtenZeigen(const std::string& Art1, const std::string& Art2) = 0;
  // Visibility of the info panel and of the output area.
  virtual void InfoSichtbar(bool Sichtbar) = 0;
  virtual void AusgabeSichtbar(bool Sichtbar) = 0;
  // Sets the results log's font to bold.
  virtual void AusgabeFett() = 0;
};

// The window the running command writes to; set by Berechnen.
extern TFensterSicht* Fenster;

}  // namespace zentavo::base
