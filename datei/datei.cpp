#include "datei/datei.h"

#include <QSaveFile>

namespace zentavo::datei {

bool DateiSchreiben(const QString& Name, const QByteArray& Bytes) {
  QSaveFile Datei(Name);
  // In a folder where the user may not create files, the temporary file
  // cannot be made; a file there that the user may write is then written
  // in place rather than not at all.
  Datei.setDirectWriteFallback(true);
  return Datei.open(QIODevice::WriteOnly) && Datei.write(Bytes) == Bytes.size() && Datei.commit();
}

}  // namespace zentavo::datei
