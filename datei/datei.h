#pragma once
// Writing a whole file at once, for everything the program saves.

#include <QByteArray>
#include <QString>

namespace zentavo::datei {

// Writes the bytes through a temporary file that replaces the old one only
// when everything was written; where the folder allows no new file, a file
// there that may be written is written in place. False when the file
// cannot be written.
bool DateiSchreiben(const QString& Name, const QByteArray& Bytes);

}  // namespace zentavo::datei
