#pragma once
// The results-log file: plain text, one log line per text line, CR LF line
// ends, no header. It is written in Windows-1252 so that files stay
// readable by older copies of the program; a log holding a character that
// code page lacks is written as UTF-8 instead of losing the character.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zentavo::app {

// The log as its file holds it. A log built by appending ends every line
// with a break; a log loaded from a file whose last line has none keeps
// that, so saving it again gives the same bytes.
struct TLogText {
  QStringList Zeilen;
  bool OhneSchlussumbruch = false;
};

// Larger files are refused: laying out 16 MiB of log already keeps the
// output area busy for about a second and a half, and the time grows with
// the size.
inline constexpr qint64 GroessteLogdatei = 16 * 1024 * 1024;

// The file's bytes for a log, and the log for a file's bytes. Bytes that
// are valid UTF-8 (with or without byte order mark) read as UTF-8, all
// others as Windows-1252; CR LF, a lone CR and a lone LF each end a line.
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
