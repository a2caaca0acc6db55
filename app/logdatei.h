#pragma once
// The results-log file as the window reads and writes it: the bytes are
// the core's (base/logdatei.h), the file and the window's text types are
// added here.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/logdatei.h"

namespace zentavo::app {

// The log as its file holds it. A log built by appending ends every line
// with a break; a log loaded from a file whose last line has none keeps
// that, so saving it again gives the same bytes.
struct TLogText {
  QStringList Zeilen;
  bool OhneSchlussumbruch = false;
};

using base::GroessteLogdatei;

// The file's bytes for a log, and the log for a file's bytes, as
// base::LogdateiBytes and base::LogdateiText make them.
QByteArray LogdateiBytes(const TLogText& Log);
TLogText LogdateiText(const QByteArray& Bytes);

// Writes the log to the file through a temporary file that replaces the
// old one only when everything was written; where the folder allows no
// new file, over the old file itself (DateiSchreiben). Throws EDateiFehler.
void LogdateiSpeichern(const QString& Name, const TLogText& Log);
// Reads the whole file. Throws EDateiFehler, also for anything but a
// regular file or a link to one, or EFehler for a file larger than
// GroessteLogdatei.
TLogText LogdateiLaden(const QString& Name);

// The name a log is saved under: ".ZTV" appended when the file's own name
// holds no ".", whatever the folders are called.
QString MitZtvEndung(const QString& Name);

}  // namespace zentavo::app
