#include "app/form1.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <clocale>
#include <limits>

#include "base/fenstertexte.h"
#include "command/berechnen.h"

namespace zentavo::app {
using namespace zentavo::command;
using namespace zentavo::weg;

namespace {

// Sizes are pixels, as the layout is; the first family that the machine
// has wins, the others are metric twins or close relatives.
QFont Schrift(const QStringList& Familien, int Pixel, QFont::StyleHint Art) {
  QFont Ergebnis;
  Ergebnis.setFamilies(Familien);
  Ergebnis.setStyleHint(Art);
  Ergebnis.setPixelSize(Pixel);
  return Ergebnis;
}

QFont Fensterschrift() {
  return Schrift({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                 11, QFont::SansSerif);
}

QFont Serifenschrift(int Pixel) {
  return Schrift(
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}, Pixel,
      QFont::Serif);
}

QLineEdit* Eingabefeld(QWidget* Flaeche, const QRect& Rahmen) {
  auto* Feld = new QLineEdit(Flaeche);
  Feld->setGeometry(Rahmen);
  Feld->setToolTip(QStringLiteral("Punkt, Gerade oder Ebene eingeben!"));
  // Qt would cut a pasted text at 32767 characters; nothing typed is lost.
  Feld->setMaxLength(std::numeric_limits<int>::max());
  return Feld;
}

QLabel* Beschriftung(QWidget* Flaeche, int Links, int Oben, const QString& Text) {
  auto* Label = new QLabel(Text, Flaeche);
  Label->move(Links, Oben);
  Label->adjustSize();
  return Label;
}

void Faerben(QWidget* Element, QPalette::ColorRole Rolle, const QColor& Farbe) {
  QPalette Palette = Element->palette();
  Palette.setColor(Rolle, Farbe);
  Element->setPalette(Palette);
}

QString AusUtf8(const std::string& Text) {
  return QString::fromStdString(Text);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<TDialoge> Dialoge) : Dialoge(std::move(Dialoge)) {
  setWindowTitle(QStringLiteral("Zentavo"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(Fensterschrift());
  KomponentenAnlegen();
  MenueAnlegen();
  Seitenfenster = new TSeitenfenster(*this->Dialoge, this);
  // The client area below the menu bar keeps its size; the user cannot
  // resize the window.
  setFixedSize(536, 376 + MainMenu1->sizeHint().height());
}

TForm1::~TForm1() {
  if (Fenster == this) Fenster = nullptr;
}

void TForm1::KomponentenAnlegen() {
  auto* Flaeche = new QWidget(this);
  Flaeche->setFixedSize(536, 376);
  setCentralWidget(Flaeche);

  // Created bottom to top: later siblings lie above earlier ones, so the
  // info panel covers the button and the output area covers the panel.
  Button1 = new QPushButton(QStringLiteral("Berechnen"), Flaeche);
  Button1->setGeometry(188, 120, 161, 49);
  Button1->setToolTip(QStringLiteral("Trau' Dich!"));
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Edit1 = Eingabefeld(Flaeche, QRect(72, 40, 161, 21));
  Edit2 = Eingabefeld(Flaeche, QRect(328, 40, 177, 21));

  Label1 = Beschriftung(Flaeche, 24, 48, QStringLiteral("Objekt 1:"));
  Label2 = Beschriftung(Flaeche, 280, 48, QStringLiteral("Objekt 2:"));

  L_Fehler = new QLabel(Flaeche);
  L_Fehler->setGeometry(130, 80, 277, 19);
  L_Fehler->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  L_Fehler->setFont(Serifenschrift(16));
  Faerben(L_Fehler, QPalette::WindowText, Qt::red);

  Label3 = new QLabel(QStringLiteral("Standardaufgaben der Zentavo"), Flaeche);
  Label3->setFont(Serifenschrift(19));
  Faerben(Label3, QPalette::WindowText, Qt::black);
  Label3->move(112, 8);
  Label3->adjustSize();

  Memo1 = new QPlainTextEdit(Flaeche);
  Memo1->setGeometry(142, 112, 253, 193);
  // One pixel below the window font: at 11 pixels the separator lines and
  // the longest examples wrap in Liberation Sans, and the last lines fall
  // below the panel, which has no scroll bar. At 10 each line fits the
  // width (the separator with a fraction of a pixel to spare) and all 13
  // the height.
  QFont Infoschrift = Memo1->font();
  Infoschrift.setPixelSize(10);
  Memo1->setFont(Infoschrift);
  Memo1->setPlainText(AusUtf8(Infotext()));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Faerben(Memo1, QPalette::Base, QColor(0, 255, 255));
  Memo1->viewport()->installEventFilter(this);
  Memo1->hide();

  Memo2 = new QPlainTextEdit(Flaeche);
  Memo2->setGeometry(0, 192, 537, 185);
  Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->hide();

  L_Objekt1 = Beschriftung(Flaeche, 72, 64, {});
  L_Objekt2 = Beschriftung(Flaeche, 328, 64, {});

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Button1);
  setTabOrder(Button1, Memo1);
  setTabOrder(Memo1, Memo2);
}

void TForm1::MenueAnlegen() {
  MainMenu1 = menuBar();
  Datei1 = MainMenu1->addMenu(QStringLiteral("Datei"));
  Oeffnen1 = Datei1->addAction(QStringLiteral("Öffnen"), this, [this] { Oeffnen1Click(); });
  Speichern1 = Datei1->addAction(QStringLiteral("Speichern"), this, [this] { Speichern1Click(); });
  Drucken1 = Datei1->addAction(QStringLiteral("Drucken"), this, [this] { Drucken1Click(); });
  Beenden1 = Datei1->addAction(QStringLiteral("Beenden"), this, [this] { Beenden1Click(); });
  Info1 = MainMenu1->addAction(QStringLiteral("Info"), this, [this] { Info1Click(); });
  Extras1 = MainMenu1->addMenu(QStringLiteral("Extras"));
  Schulschreibweise1 =
      Extras1->addAction(QStringLiteral("Schulschreibweise…"), this, [this] { Schulschreibweise1Click(); });
  Extras1->addSeparator();
  Loesungsweg1 = Extras1->addAction(QStringLiteral("Lösungsweg…"), this, [this] { Loesungsweg1Click(); });
  // Nothing is kept between runs: the path stays out of the log until asked for.
  LoesungswegProtokoll1 = Extras1->addAction(QStringLiteral("Lösungsweg ins Protokoll"));
  LoesungswegProtokoll1->setCheckable(true);
  LoesungswegProtokoll1->setChecked(false);
}

void TForm1::Ausfuehren(const std::function<void()>& Handler) {
  app::Ausfuehren(this, *Dialoge, Handler);
}

void TForm1::Button1Click() {
  Ausfuehren([this] { klick::Klicken(*this, Letzte, LoesungswegProtokoll1->isChecked()); });
  if (Letzte.Gerechnet && Seitenfenster->isVisible()) LetzteZeigen();
}

void TForm1::LetzteZeigen() {
  const TWeg& Weg = LetzterWeg();
  Seitenfenster->Zeigen(*Letzte.Analyse, Weg);
}

const TWeg& TForm1::LetzterWeg() {
  return klick::LetzterWeg(Letzte);
}

void TForm1::FormActivate() {
  Edit1->setFocus();
  // Qt sets the C library's locale from the environment; numbers are read
  // and written with a full stop whatever the user's region says.
  std::setlocale(LC_NUMERIC, "C");
}

void TForm1::Beenden1Click() {
  close();
}

void TForm1::Schulschreibweise1Click() {
  Dialoge->Nachricht(this, AusUtf8(HilfeSchulschreibweise));
}

void TForm1::Loesungsweg1Click() {
  if (!Letzte.Zeilen.empty()) LetzteZeigen();
  Seitenfenster->show();
  Seitenfenster->raise();
  Seitenfenster->activateWindow();
}

void TForm1::Info1Click() {
  Memo1->show();
  Memo2->hide();
}

void TForm1::Memo1Click() {
  Memo1->hide();
}

bool TForm1::event(QEvent* Ereignis) {
  if (Ereignis->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(Ereignis);
}

bool TForm1::eventFilter(QObject* Objekt, QEvent* Ereignis) {
  if (Objekt == Memo1->viewport() && Ereignis->type() == QEvent::MouseButtonRelease) Memo1Click();
  return QMainWindow::eventFilter(Objekt, Ereignis);
}

std::string TForm1::EingabeText1() const {
  return Edit1->text().toStdString();
}
std::string TForm1::EingabeText2() const {
  return Edit2->text().toStdString();
}

void TForm1::ZeileAnhaengen(const std::string& Zeile) {
  // A log whose text does not end with a line break (a file loaded without
  // one) keeps it that way: the new line joins with a break before it.
  QTextDocument* Dokument = Memo2->document();
  const bool MitUmbruch = Dokument->lastBlock().text().isEmpty();
  QTextCursor Ende(Dokument);
  Ende.movePosition(QTextCursor::End);
  const QString Text = AusUtf8(Zeile);
  Ende.insertText(MitUmbruch ? Text + u'\n' : u'\n' + Text);
  Memo2->verticalScrollBar()->setValue(Memo2->verticalScrollBar()->maximum());
}

void TForm1::FehlerZeigen(const std::string& Text) {
  // The label's place fits the calculation's short texts. A message about
  // a text not understood is longer: it takes the width of the window
  // between the fields and the button, wrapped in a smaller type; the kind
  // labels there are hidden then.
  const QString Meldung = AusUtf8(Text);
  const bool Lang = QFontMetrics(Serifenschrift(16)).horizontalAdvance(Meldung) > 277;
  L_Fehler->setGeometry(Lang ? QRect(8, 63, 520, 56) : QRect(130, 80, 277, 19));
  L_Fehler->setFont(Serifenschrift(Lang ? 13 : 16));
  L_Fehler->setWordWrap(Lang);
  L_Fehler->setText(Meldung);
}

void TForm1::ArtenSichtbar(bool Sichtbar) {
  L_Objekt1->setVisible(Sichtbar);
  L_Objekt2->setVisible(Sichtbar);
}

void TForm1::ArtenZeigen(const std::string& Art1, const std::string& Art2) {
  L_Objekt1->setText(AusUtf8(Art1));
  L_Objekt1->adjustSize();
  L_Objekt2->setText(AusUtf8(Art2));
  L_Objekt2->adjustSize();
}

void TForm1::InfoSichtbar(bool Sichtbar) {
  Memo1->setVisible(Sichtbar);
}
void TForm1::AusgabeSichtbar(bool Sichtbar) {
  Memo2->setVisible(Sichtbar);
}

void TForm1::AusgabeFett() {
  QFont Fett = Memo2->font();
  Fett.setBold(true);
  Memo2->setFont(Fett);
}

}  // namespace zentavo::app
