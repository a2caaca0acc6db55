#include "app/logdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <string>

#include "base/fehler.h"
#include "base/zeichensatz.h"
#include "datei/datei.h"

namespace zentavo::app {
using namespace zentavo::base;
using namespace zentavo::datei;

namespace {

const QByteArray Bytereihenfolge("\xEF\xBB\xBF");

QString Meldung(const char* Muster, const QString& Name) {
  return QString::fromUtf8(Muster).arg(QDir::toNativeSeparators(Name));
}

[[noreturn]] void DateiFehler(const char* Muster, const QString& Name) {
  throw EDateiFehler(Meldung(Muster, Name).toStdString());
}

QString AlsText(const QByteArray& Bytes) {
  const bool MitMarke = Bytes.startsWith(Bytereihenfolge);
  const QByteArray Inhalt = MitMarke ? Bytes.mid(Bytereihenfolge.size()) : Bytes;
  // A second mark right after the first is text and must stay. Stateless:
  // a sequence cut off at the end of the file is an error, not a state
  // kept for more bytes that never come (which would drop it silently).
  QStringDecoder Utf8(QStringDecoder::Utf8,
                      QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  QString Text = Utf8(Inhalt);
  if (!Utf8.hasError()) return Text;
  return QString::fromStdString(AusWindows1252(Bytes.toStdString()));
}

QByteArray AlsBytes(const QString& Text) {
  const QByteArray Ansi = QByteArray::fromStdString(NachWindows1252(Text.toStdString()));
  // Windows-1252 only when reading the bytes back gives the same text: a
  // character the code page lacks, or bytes that happen to form UTF-8,
  // would otherwise change the log.
  if (AlsText(Ansi) == Text) return Ansi;
  // A text that starts with a byte order mark keeps it only behind a
  // second one: the reader takes the first mark off.
  if (Text.startsWith(QChar(0xFEFF))) return Bytereihenfolge + Text.toUtf8();
  return Text.toUtf8();
}

}  // namespace

QByteArray LogdateiBytes(const TLogText& Log) {
  QString Text = Log.Zeilen.join(QStringLiteral("\r\n"));
  if (!Log.Zeilen.isEmpty() && !Log.OhneSchlussumbruch) Text += QStringLiteral("\r\n");
  return AlsBytes(Text);
}

TLogText LogdateiText(const QByteArray& Bytes) {
  const QString Text = AlsText(Bytes);
  TLogText Log;
  qsizetype Anfang = 0;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    if (Text[i] != u'\r' && Text[i] != u'\n') continue;
    Log.Zeilen.append(Text.mid(Anfang, i - Anfang));
    if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    Anfang = i + 1;
  }
  if (Anfang < Text.size()) {
    Log.Zeilen.append(Text.mid(Anfang));
    Log.OhneSchlussumbruch = true;
  }
  return Log;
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
  if (Bytes.size() > GroessteLogdatei) throw EFehler("Text überschreitet Memo-Kapazität");
  return LogdateiText(Bytes);
}

QString MitZtvEndung(const QString& Name) {
  if (QFileInfo(Name).fileName().contains(u'.')) return Name;
  return Name + QStringLiteral(".ZTV");
}

}  // namespace zentavo::app
