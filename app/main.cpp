// Zentavo: the window.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/form1.h"

using namespace zentavo::app;

int main(int argc, char* argv[]) {
  QApplication Anwendung(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zentavo-32.png")));
  // The window speaks German; so do Qt's own dialogs and buttons, where
  // their translation is installed.
  QTranslator Deutsch;
  if (Deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&Deutsch);
  TForm1 Fenster;
  Fenster.show();
  return QApplication::exec();
}
