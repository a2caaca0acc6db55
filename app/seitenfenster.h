#pragma once
// The side window behind "Extras": the picture of the last calculation
// above its solution path in textbook typography. It stays open beside the
// main window and follows every "Berechnen". The path can be copied,
// printed on the default printer and saved as PDF, both with the picture
// above the path; the picture alone can be saved as PNG or SVG and copied.
// Options for a worksheet, off at every start: each point's path along the
// axes and squares behind the picture; saved at 1 LE = 1 cm and, as PNG,
// at a chosen resolution.

#include <QWidget>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/wegausgabe.h"
#include "weg/weg.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace zentavo::app {
using namespace zentavo::weg;
class TBildfeld;

class TSeitenfenster : public QWidget {
  Q_OBJECT

public:
  TSeitenfenster(TDialoge& Dialoge, QWidget* Eltern);

  QSplitter* Teiler;
  TBildfeld* Bild;
  QTextBrowser* Weg;
  QPushButton* Kopieren1;
  QPushButton* Drucken1;
  QPushButton* Pdf1;
  QPushButton* BildSpeichern1;
  QPushButton* BildKopieren1;
  QCheckBox* Koordinatenwege1;
  QCheckBox* Kaestchen1;
  QCheckBox* Massstab1;
  QComboBox* Dpi1;
  TDateiDialog PdfDialog{TDateiDialog::dSpeichern, {}, QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")};
  TDateiDialog BildDialog{
      TDateiDialog::dSpeichern, {}, QStringLiteral("PNG-Bild (*.png);;SVG-Bild (*.svg)"), QStringLiteral("png")};

  // Shows a calculation: the picture of its analysis, and its path.
  void Zeigen(const TAnalyse& Analyse, const TWeg& Weg);
  // The path to show: HTML for the display, print and PDF; plain text
  // beside it on the clipboard.
  void WegZeigen(const QString& Html, const QString& Text);

  void KopierenClick();
  void DruckenClick();
  void PdfClick();
  void BildSpeichernClick();
  void BildKopierenClick();

private:
  TDialoge& Dialoge;
  // Draws the picture as it is seen into a rectangle of a page.
  TBildMaler Bildmaler() const;
  QString Klartext;
};

}  // namespace zentavo::app
