#include "app/logdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <string>

#include "base/fehler.h"
#include "datei/datei.h"

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::datei;

namespace {

[[noreturn]] void DateiFehler(const char* Muster, const QString& Name) {
  throw EDateiFehler(QString::fromUtf8(Muster).arg(QDir::toNativeSeparators(Name)).toStdString());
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
  if (!DateiSchreiben(Name, LogdateiBytes(Log))) DateiFehler("Datei %1 kann nicht erstellt werden", Name);
}

TLogText LogdateiLaden(const QString& Name) {
  QFile Datei(Name);
  // Regular files only, links to them included: opening a named pipe waits
  // for a writer, and a device need not end.
  if (!QFileInfo(Name).isFile() || !Datei.open(QIODevice::ReadOnly))
    DateiFehler("Datei %1 kann nicht geöffnet werden", Name);
  // Reading one byte past the limit tells a file that is too large apart
  // from one that just fits, also for files that report no size (those
  // under /proc).
  const QByteArray Bytes = Datei.read(GroessteLogdatei + 1);
  if (Datei.error() != QFileDevice::NoError) DateiFehler("Datei %1 kann nicht geöffnet werden", Name);
  return Text(base::LogdateiLesen(Bytes.toStdString()));
}

QString MitZtvEndung(const QString& Name) {
  if (QFileInfo(Name).fileName().contains(u'.')) return Name;
  return Name + QStringLiteral(".ZTV");
}

}  // namespace zentavo::app
