#include "app/logdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <string>

#include "base/fehler.h"
#include "base/fenstertexte.h"
#include "datei/datei.h"

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::datei;

namespace {

// The messages name the file as the system writes its paths.
std::string NativerName(const QString& Name) {
  return QDir::toNativeSeparators(Name).toStdString();
}

[[noreturn]] void NichtErstellt(const QString& Name) {
  throw EDateiFehler(DateiNichtErstellt(NativerName(Name)));
}

[[noreturn]] void NichtGeoeffnet(const QString& Name) {
  throw EDateiFehler(DateiNichtGeoeffnet(NativerName(Name)));
}

base::TLogInhalt Inhalt(const TLogText& Log) {
  base::TLogInhalt Ergebnis{{}, Log.OhneSchlussumbruch};
  Ergebnis.Zeilen.reserve(Log.Zeilen.size());
  for (const QString& Zeile : Log.Zeilen) Ergebnis.Zeilen.push_back(Zeile.toStdString());
  return Ergebnis;
}

TLogText Text(const base::TLogInhalt& Inhalt) {
  // Not QString::fromStdString: it takes a byte order mark at the start of
  // a line off, and here it is text.
  QStringDecoder Utf8(QStringDecoder::Utf8,
                      QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  TLogText Log{{}, Inhalt.OhneSchlussumbruch};
  Log.Zeilen.reserve(static_cast<qsizetype>(Inhalt.Zeilen.size()));
  for (const std::string& Zeile : Inhalt.Zeilen) Log.Zeilen.append(QString(Utf8(QByteArrayView(Zeile))));
  return Log;
}

}  // namespace

QByteArray LogdateiBytes(const TLogText& Log) {
  return QByteArray::fromStdString(base::LogdateiBytes(Inhalt(Log)));
}

TLogText LogdateiText(const QByteArray& Bytes) {
  return Text(base::LogdateiText(Bytes.toStdString()));
}

void LogdateiSpeichern(const QString& Name, const TLogText& Log) {
  if (!DateiSchreiben(Name, LogdateiBytes(Log))) NichtErstellt(Name);
}

TLogText LogdateiLaden(const QString& Name) {
  QFile Datei(Name);
  // Regular files only, links to them included: opening a named pipe waits
  // for a writer, and a device need not end.
  if (!QFileInfo(Name).isFile() || !Datei.open(QIODevice::ReadOnly)) NichtGeoeffnet(Name);
  // Reading one byte past the limit tells a file that is too large apart
  // from one that just fits, also for files that report no size (those
  // under /proc).
  const QByteArray Bytes = Datei.read(GroessteLogdatei + 1);
  if (Datei.error() != QFileDevice::NoError) NichtGeoeffnet(Name);
  return Text(base::LogdateiLesen(Bytes.toStdString()));
}

QString MitZtvEndung(const QString& Name) {
  if (QFileInfo(Name).fileName().contains(u'.')) return Name;
  return Name + QStringLiteral(".ZTV");
}

}  // namespace zentavo::app
