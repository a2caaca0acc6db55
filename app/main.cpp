// Zentavo: the window.

#include <QApplication>
#include <QIcon>

#include "app/form1.h"

int main(int argc, char* argv[]) {
  QApplication Anwendung(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zentavo-32.png")));
  TForm1 Fenster;
  Fenster.show();
  return QApplication::exec();
}
