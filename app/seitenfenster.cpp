#include "app/seitenfenster.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHBoxLayout>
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
#include "datei/datei.h"
#include "weg/darstellung.h"

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::weg;
using namespace zentavo::datei;

namespace {

const QString Leer = QStringLiteral(
    "<p>Noch keine Berechnung.</p>"
    "<p>Geben Sie im Hauptfenster zwei Objekte ein und klicken Sie auf &bdquo;Berechnen&ldquo;: "
    "Hier steht dann der Lösungsweg.</p>");

[[noreturn]] void NichtErstellt(const QString& Datei) {
  throw EDateiFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Datei).toStdString());
}

QPushButton* Knopf(const QString& Text, QWidget* Eltern, QLayout* Reihe) {
  auto* Neu = new QPushButton(Text, Eltern);
  Reihe->addWidget(Neu);
  return Neu;
}

}  // namespace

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
  Spalte->addWidget(Teiler, 1);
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
  Klartext = Text;
}

void TSeitenfenster::KopierenClick() {
  auto* Daten = new QMimeData;
  Daten->setHtml(Weg->toHtml());
  Daten->setText(Klartext.isEmpty() ? Weg->toPlainText() : Klartext);
  QApplication::clipboard()->setMimeData(Daten);
}

void TSeitenfenster::DruckenClick() {
  Ausfuehren(this, Dialoge, [this] {
    std::unique_ptr<QPrinter> Drucker = StandardDrucker();
    if (!WegAusgeben(*Drucker, Weg->toHtml(), Bildmaler())) throw EDruckerFehler("E/A-Fehler 101");
  });
}

void TSeitenfenster::PdfClick() {
  Ausfuehren(this, Dialoge, [this] {
    if (!Dialoge.Ausfuehren(this, PdfDialog)) return;
    // Drawn into memory first: the file is replaced only by a complete
    // document.
    QBuffer Puffer;
    Puffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter Pdf(&Puffer);
      Pdf.setResolution(300);
      Pdf.setTitle(QStringLiteral("Lösungsweg"));
      Pdf.setCreator(QStringLiteral("Zentavo"));
      Pdf.setPageSize(QPageSize(QPageSize::A4));
      Pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
      if (!WegAusgeben(Pdf, Weg->toHtml(), Bildmaler())) NichtErstellt(PdfDialog.FileName);
    }
    if (!DateiSchreiben(PdfDialog.FileName, Puffer.data())) NichtErstellt(PdfDialog.FileName);
  });
}

void TSeitenfenster::BildSpeichernClick() {
  Ausfuehren(this, Dialoge, [this] {
    if (!Dialoge.Ausfuehren(this, BildDialog)) return;
    if (!Bild->Speichern(BildDialog.FileName)) NichtErstellt(BildDialog.FileName);
  });
}

void TSeitenfenster::BildKopierenClick() {
  QApplication::clipboard()->setImage(Bild->Bild(Bild->size()));
}

TBildMaler TSeitenfenster::Bildmaler() const {
  return [this](QPainter& Maler, const QRectF& Ziel) { Bild->Zeichnen(Maler, Ziel); };
}

}  // namespace zentavo::app
