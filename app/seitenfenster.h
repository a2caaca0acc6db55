#pragma once
// The side window behind "Extras": the solution path of the last
// calculation in textbook typography. It stays open beside the main window
// and follows every "Berechnen"; the path can be copied, printed on the
// default printer and saved as PDF.

#include <QWidget>
#include <string>
#include <vector>

#include "app/dialoge.h"

class QPushButton;
class QSplitter;
class QTextBrowser;

class TSeitenfenster : public QWidget {
  Q_OBJECT

public:
  TSeitenfenster(TDialoge& Dialoge, QWidget* Eltern);

  QSplitter* Teiler;
  QTextBrowser* Weg;
  QPushButton* Kopieren1;
  QPushButton* Drucken1;
  QPushButton* Pdf1;
  TDateiDialog PdfDialog{TDateiDialog::dSpeichern, {}, QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")};

  // Shows the path of a calculation: the texts as typed and the lines it
  // wrote to the log.
  void Zeigen(const std::string& Text1, const std::string& Text2, const std::vector<std::string>& Zeilen);
  // The path to show: HTML for the display, print and PDF; plain text
  // beside it on the clipboard.
  void WegZeigen(const QString& Html, const QString& Text);

  void KopierenClick();
  void DruckenClick();
  void PdfClick();

private:
  TDialoge& Dialoge;
  QString Klartext;
};
