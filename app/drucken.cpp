/*
 * Prints text on the default printer through a channel that is opened, written to and closed in
 * that order. The inner functions return a TDruckFehler, and the public ones pass it to Pruefen,
 * which throws for anything but dfKeiner. Text collects in Kanal.Zeile until a line end or the
 * closing, is then cut to the page width and drawn piece by piece, with Oben moving down the page.
 * AuftragOffen is shared by all channels and admits one open job.
 */
#include "app/drucken.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "base/fehler.h"

namespace zentavo::app {
using namespace zentavo::base;

namespace {

// The channel's failures, each with the text the user is shown.
enum TDruckFehler { dfKeiner, dfKeinDrucker, dfImGang, dfSchreibfehler, dfNichtOffen };

// One print job of this program at a time, as the printer is one.
bool AuftragOffen = false;

void Pruefen(TDruckFehler Fehler) {
  switch (Fehler) {
    case dfKeiner:
      return;
    case dfKeinDrucker:
      throw EDruckerFehler("Zur Zeit ist kein Standard-Drucker gewählt");
    case dfImGang:
      throw EDruckerFehler("Das Drucken ist im Gang");
    case dfSchreibfehler:
      throw EDruckerFehler("E/A-Fehler 101");
    case dfNichtOffen:
      throw EDruckerFehler("E/A-Fehler 103");
  }
}

// The painter is active from begin to end, so it serves as the channel's open state.
bool IstOffen(const TDruckKanal& Kanal) {
  return Kanal.Maler.isActive();
}

bool DruckerMeldetFehler(const TDruckKanal& Kanal) {
  return Kanal.Drucker->printerState() == QPrinter::Error;
}

// 9 point fixed pitch between 15 mm margins holds a 20-blank indent plus
// the 73-character separator line on A4 and Letter.
QFont Druckschrift() {
  QFont Schrift(QStringLiteral("Monospace"));
  // Where no family of that name exists, the hint steers Qt to another fixed-pitch font.
  Schrift.setStyleHint(QFont::TypeWriter);
  Schrift.setPointSizeF(9);
  return Schrift;
}

// The pieces of a line that each fit the page width; at least one
// character per piece, so a page narrower than one character still ends.
QStringList Stuecke(const QString& Zeile, const QFontMetricsF& Masse, qreal Breite) {
  QStringList Ergebnis;
  qsizetype Anfang = 0;
  qreal Bisher = 0;
  for (qsizetype i = 0; i < Zeile.size();) {
    // A surrogate pair is measured and moved as one character, so no cut falls inside it.
    const qsizetype Laenge = Zeile[i].isHighSurrogate() && i + 1 < Zeile.size() ? 2 : 1;
    const qreal Zeichen = Masse.horizontalAdvance(Zeile.mid(i, Laenge));
    // With a width of 100 and characters 30 wide, the fourth would reach 120: the first three
    // become a piece and the fourth starts the next.
    if (Bisher + Zeichen > Breite && i > Anfang) {
      Ergebnis.append(Zeile.mid(Anfang, i - Anfang));
      Anfang = i;
      Bisher = 0;
    }
    Bisher += Zeichen;
    i += Laenge;
  }
  // An empty line yields one empty piece, so it still takes up its height on the page.
  Ergebnis.append(Zeile.mid(Anfang));
  return Ergebnis;
}

TDruckFehler StueckDrucken(TDruckKanal& Kanal, const QString& Stueck, const QFontMetricsF& Masse) {
  // A line that ends exactly at the bottom still fits. At the top of a page no break is made, or a
  // page lower than one line would only lead to another empty one.
  if (Kanal.Oben > 0 && Kanal.Oben + Masse.height() > Kanal.Drucker->height()) {
    if (!Kanal.Drucker->newPage()) return dfSchreibfehler;
    Kanal.Oben = 0;
  }
  // drawText wants the baseline, which lies one ascent below the line's top edge.
  Kanal.Maler.drawText(QPointF(0, Kanal.Oben + Masse.ascent()), Stueck);
  Kanal.Oben += Masse.lineSpacing();
  return DruckerMeldetFehler(Kanal) ? dfSchreibfehler : dfKeiner;
}

TDruckFehler ZeileDrucken(TDruckKanal& Kanal) {
  // Measured for the printer, whose resolution makes the same 9 points far more pixels than on the
  // screen.
  const QFontMetricsF Masse(Kanal.Maler.font(), Kanal.Drucker.get());
  for (const QString& Stueck : Stuecke(Kanal.Zeile, Masse, Kanal.Drucker->width()))
    if (TDruckFehler Fehler = StueckDrucken(Kanal, Stueck, Masse); Fehler != dfKeiner) return Fehler;
  Kanal.Zeile.clear();
  return dfKeiner;
}

// The default printer as this program prints; none where none is chosen.
std::unique_ptr<QPrinter> NeuerDrucker() {
  const QPrinterInfo Standard = QPrinterInfo::defaultPrinter();
  if (Standard.isNull()) return nullptr;
  auto Drucker = std::make_unique<QPrinter>(Standard, QPrinter::HighResolution);
  Drucker->setDocName(QStringLiteral("Zentavo"));
  Drucker->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  return Drucker;
}

TDruckFehler Beginnen(TDruckKanal& Kanal) {
  if (AuftragOffen) return dfImGang;
  // Replaces any earlier printer, so the painter must not be active on it; DruckerOeffnen sees to
  // that.
  Kanal.Drucker = NeuerDrucker();
  if (!Kanal.Drucker) return dfKeinDrucker;
  if (!Kanal.Maler.begin(Kanal.Drucker.get())) return dfSchreibfehler;
  // Must follow begin, which resets the painter's font.
  Kanal.Maler.setFont(Druckschrift());
  Kanal.Oben = 0;
  Kanal.Zeile.clear();
  // Set last, so a failed start does not block the next attempt.
  AuftragOffen = true;
  return dfKeiner;
}

TDruckFehler Beenden(TDruckKanal& Kanal) {
  if (!IstOffen(Kanal)) return dfNichtOffen;
  // Cleared before anything below can fail, so a later job can start whatever comes of this one.
  AuftragOffen = false;
  // Prints text still waiting for its line end. The result is kept rather than returned at once,
  // because the painter must be ended even after a failure.
  const bool Rest = !Kanal.Zeile.isEmpty() && ZeileDrucken(Kanal) != dfKeiner;
  const bool Gesendet = Kanal.Maler.end();
  return Rest || !Gesendet || DruckerMeldetFehler(Kanal) ? dfSchreibfehler : dfKeiner;
}

}  // namespace

TDruckKanal::TDruckKanal() = default;

// Drops the result of Beenden instead of using DruckerSchliessen, as an exception leaving a
// destructor would end the program.
TDruckKanal::~TDruckKanal() {
  if (IstOffen(*this)) Beenden(*this);
}

std::unique_ptr<QPrinter> StandardDrucker() {
  std::unique_ptr<QPrinter> Drucker = NeuerDrucker();
  // Throws here, so the caller never receives a null pointer.
  if (!Drucker) Pruefen(dfKeinDrucker);
  return Drucker;
}

void DruckerOeffnen(TDruckKanal& Kanal) {
  Pruefen(IstOffen(Kanal) ? dfImGang : Beginnen(Kanal));
}

void DruckerSchreiben(TDruckKanal& Kanal, const QString& Text) {
  if (!IstOffen(Kanal)) return Pruefen(dfNichtOffen);
  // Only collects: "a" written here and "b" by DruckerZeileSchreiben come out as one line "ab".
  Kanal.Zeile += Text;
}

void DruckerZeileSchreiben(TDruckKanal& Kanal, const QString& Text) {
  if (!IstOffen(Kanal)) return Pruefen(dfNichtOffen);
  Kanal.Zeile += Text;
  Pruefen(ZeileDrucken(Kanal));
}

void DruckerSchliessen(TDruckKanal& Kanal) {
  // Closing a channel that is not open, a second time for instance, throws as well.
  Pruefen(Beenden(Kanal));
}

}  // namespace zentavo::app
