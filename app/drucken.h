#pragma once
// A text channel to the system's default printer: text is written line by
// line from the top of the page in a fixed-pitch font, a full page starts
// the next one, and a line wider than the page goes on in the next printed
// line. Opening starts the document, closing sends it to the printer.
//
// Every operation ends with the channel's error test: a failure throws
// EDruckerFehler with the German message for it.

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;

namespace zentavo::app {

struct TDruckKanal {
  std::unique_ptr<QPrinter> Drucker;
  QPainter Maler;
  // Text written since the last line end.
  QString Zeile;
  // Top edge of the next printed line, in device pixels from the top of
  // the printable area.
  qreal Oben = 0;

  TDruckKanal();
  // A channel given up before it was closed (its command ended with an
  // error) still ends its document, so the next print is not refused.
  ~TDruckKanal();
};

void DruckerOeffnen(TDruckKanal& Kanal);
void DruckerSchreiben(TDruckKanal& Kanal, const QString& Text);
void DruckerZeileSchreiben(TDruckKanal& Kanal, const QString& Text = {});
void DruckerSchliessen(TDruckKanal& Kanal);

// The system's default printer, set up as this program prints (15 mm
// margins, high resolution), for documents drawn page by page. Throws
// EDruckerFehler where none is chosen.
std::unique_ptr<QPrinter> StandardDrucker();

}  // namespace zentavo::app
