/*
 * Builds the side window and carries out its buttons. Zeigen turns a calculation into HTML for the
 * browser, plain text for the clipboard and a picture, and these stay until the next call.
 * Copying, printing and the PDF start from the HTML the browser holds at that moment, not from the
 * calculation. Printing and PDF share WegAusgeben and differ in the device handed to it. Those two
 * and saving the picture run inside Ausfuehren and report failure by throwing.
 */
#include "app/seitenfenster.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/bildfeld.h"
#include "app/drucken.h"
#include "app/wegausgabe.h"
#include "base/fehler.h"
#include "base/fenstertexte.h"
#include "datei/datei.h"
#include "weg/darstellung.h"

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::weg;
using namespace zentavo::datei;
using namespace zentavo::zeichnung;

namespace {

// Shown until the first WegZeigen. Klartext is still empty then, so KopierenClick takes its plain
// text from the browser.
const QString Leer = QStringLiteral(
    "<p>Noch keine Berechnung.</p>"
    "<p>Geben Sie im Hauptfenster zwei Objekte ein und klicken Sie auf &bdquo;Berechnen&ldquo;: "
    "Hier steht dann der Lösungsweg.</p>");

// Reports a failed write as an exception, so a caller's remaining steps are skipped.
[[noreturn]] void NichtErstellt(const QString& Datei) {
  throw EDateiFehler(DateiNichtErstellt(Datei.toStdString()));
}

// Buttons line up in the order of the calls, since each is appended to Reihe. Eltern owns the
// button and deletes it.
QPushButton* Knopf(const QString& Text, QWidget* Eltern, QLayout* Reihe) {
  auto* Neu = new QPushButton(Text, Eltern);
  Reihe->addWidget(Neu);
  return Neu;
}

}  // namespace

// Qt::Window gives the widget a window of its own although it has a parent, which still deletes
// it. Dialoge is kept by reference and must outlive this window.
TSeitenfenster::TSeitenfenster(TDialoge& Dialoge, QWidget* Eltern) : QWidget(Eltern, Qt::Window), Dialoge(Dialoge) {
  setWindowTitle(QStringLiteral("Lösungsweg"));
  resize(640, 760);
  auto* Spalte = new QVBoxLayout(this);
  Teiler = new QSplitter(Qt::Vertical, this);
  Bild = new TBildfeld(Teiler);
  Weg = new QTextBrowser(Teiler);
  Weg->setHtml(Leer);
  Teiler->addWidget(Bild);
  Teiler->addWidget(Weg);
  // The stretch of 1 gives the splitter the spare height when the window grows; the rows below
  // keep theirs.
  Spalte->addWidget(Teiler, 1);
  auto* Wahl = new QHBoxLayout;
  Koordinatenwege1 = new QCheckBox(QStringLiteral("Koordinatenwege"), this);
  Kaestchen1 = new QCheckBox(QStringLiteral("Kästchen"), this);
  Massstab1 = new QCheckBox(QStringLiteral("Speichern mit 1 LE = 1 cm"), this);
  Massstab1->setToolTip(QStringLiteral("Das Bild in Heftgröße: x2 und x3 mit 1 cm je LE, x1 mit ½√2 cm"));
  Dpi1 = new QComboBox(this);
  // The number goes in as item data beside its label, so BildSpeichernClick reads 300 rather than
  // parsing "300 dpi". The first entry, 96, is selected at the start.
  for (int Dpi : {96, 150, 300, 600}) Dpi1->addItem(QStringLiteral("%1 dpi").arg(Dpi), Dpi);
  Dpi1->setToolTip(QStringLiteral("Auflösung beim Speichern als PNG"));
  for (QWidget* w : std::initializer_list<QWidget*>{Koordinatenwege1, Kaestchen1, Massstab1}) Wahl->addWidget(w);
  Wahl->addStretch(1);
  Wahl->addWidget(new QLabel(QStringLiteral("PNG:"), this));
  Wahl->addWidget(Dpi1);
  Spalte->addLayout(Wahl);
  // These two boxes change the displayed picture at once. Massstab1 and Dpi1 have no connection:
  // they are read when the picture is saved.
  connect(Koordinatenwege1, &QCheckBox::toggled, this, [this](bool An) { Bild->KoordinatenwegeZeigen(An); });
  connect(Kaestchen1, &QCheckBox::toggled, this, [this](bool An) { Bild->KaestchenZeigen(An); });
  auto* Reihe = new QHBoxLayout;
  Kopieren1 = Knopf(QStringLiteral("Kopieren"), this, Reihe);
  Drucken1 = Knopf(QStringLiteral("Drucken"), this, Reihe);
  Pdf1 = Knopf(QStringLiteral("Als PDF speichern…"), this, Reihe);
  Reihe->addStretch(1);
  BildSpeichern1 = Knopf(QStringLiteral("Bild speichern…"), this, Reihe);
  BildKopieren1 = Knopf(QStringLiteral("Bild kopieren"), this, Reihe);
  Spalte->addLayout(Reihe);
  connect(Kopieren1, &QPushButton::clicked, this, [this] { KopierenClick(); });
  connect(Drucken1, &QPushButton::clicked, this, [this] { DruckenClick(); });
  connect(Pdf1, &QPushButton::clicked, this, [this] { PdfClick(); });
  connect(BildSpeichern1, &QPushButton::clicked, this, [this] { BildSpeichernClick(); });
  connect(BildKopieren1, &QPushButton::clicked, this, [this] { BildKopierenClick(); });
}

void TSeitenfenster::Zeigen(const TAnalyse& Analyse, const TWeg& Weg) {
  QStringList Klar;
  for (const std::string& Zeile : WegZeilen(Weg)) Klar.append(QString::fromStdString(Zeile));
  WegZeigen(QString::fromStdString(WegHtml(Weg)), Klar.join(u'\n'));
  Bild->AnalyseZeigen(Analyse);
}

void TSeitenfenster::WegZeigen(const QString& Html, const QString& Text) {
  Weg->setHtml(Html);
  // Set together with the HTML, so that both clipboard formats describe the same path.
  Klartext = Text;
}

void TSeitenfenster::KopierenClick() {
  auto* Daten = new QMimeData;
  Daten->setHtml(Weg->toHtml());
  Daten->setText(Klartext.isEmpty() ? Weg->toPlainText() : Klartext);
  // The clipboard takes ownership of Daten, so it must not be deleted here.
  QApplication::clipboard()->setMimeData(Daten);
}

void TSeitenfenster::DruckenClick() {
  Ausfuehren(this, Dialoge, [this] {
    std::unique_ptr<QPrinter> Drucker = StandardDrucker();
    // WegAusgeben returns false when the printer cannot be drawn on or refuses a page; the
    // exception also leaves the lambda.
    if (!WegAusgeben(*Drucker, Weg->toHtml(), Bildmaler())) throw EDruckerFehler("E/A-Fehler 101");
  });
}

void TSeitenfenster::PdfClick() {
  Ausfuehren(this, Dialoge, [this] {
    // A cancelled dialog ends the action before anything is drawn or written.
    if (!Dialoge.Ausfuehren(this, PdfDialog)) return;
    // Drawn into memory first: the file is replaced only by a complete
    // document.
    QBuffer Puffer;
    Puffer.open(QIODevice::WriteOnly);
    {
      // The inner block destroys the writer before Puffer is read below, so nothing can write to
      // the buffer after that.
      QPdfWriter Pdf(&Puffer);
      Pdf.setResolution(300);
      Pdf.setTitle(QStringLiteral("Lösungsweg"));
      Pdf.setCreator(QStringLiteral("Zentavo"));
      Pdf.setPageSize(QPageSize(QPageSize::A4));
      // A4 less 15 mm on each side leaves 180 by 267 mm, at 300 dpi about 2126 by 3153 dots for
      // WegAusgeben to lay out.
      Pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
      if (!WegAusgeben(Pdf, Weg->toHtml(), Bildmaler())) NichtErstellt(PdfDialog.FileName);
    }
    if (!DateiSchreiben(PdfDialog.FileName, Puffer.data())) NichtErstellt(PdfDialog.FileName);
  });
}

void TSeitenfenster::BildSpeichernClick() {
  Ausfuehren(this, Dialoge, [this] {
    if (!Dialoge.Ausfuehren(this, BildDialog)) return;
    const TBildwahl Wahl{Massstab1->isChecked(), Kaestchen1->isChecked(), Dpi1->currentData().toInt()};
    // Asked before saving: a non-empty answer is the message to throw, and Speichern is then not
    // reached.
    const std::string Problem = Bildproblem(Bild->Szene(), Bild->Ansicht(), Wahl, Bild->size());
    if (!Problem.empty()) throw EDateiFehler(Problem);
    if (!Bild->Speichern(BildDialog.FileName, Wahl)) NichtErstellt(BildDialog.FileName);
  });
}

void TSeitenfenster::BildKopierenClick() {
  // Uses the picture's current size on screen; the resolution and scale chosen for saving play no
  // part.
  QApplication::clipboard()->setImage(Bild->Bild(Bild->size()));
}

TBildMaler TSeitenfenster::Bildmaler() const {
  // The lambda holds this window's pointer and draws the picture as it is when called, so it must
  // not outlive the window.
  return [this](QPainter& Maler, const QRectF& Ziel) { Bild->Zeichnen(Maler, Ziel); };
}

}  // namespace zentavo::app
