#include "app/core/dateiformat.h"
#include "app/core/datenbank_dienste.h"
#include "app/core/fortschritts_fenster.h"
#include "app/mainwindow/start.h"
#include "platform/forms/qt_dialogs.h"
#include "platform/shell/qt_shell.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(Dateiformat::Programmtitel());
    // The standard dialogs speak German, as the program does.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    forms::QtMessageBoxes msgBoxes;
    forms::QtInputBoxes inputBoxes;
    forms::QtFolderDialogs folderDialogs;
    forms::QtFileDialogs fileDialogs;
    forms::QtColorDialogs colorDialogs;
    shell::QtFileOperationDialogs fileOperationDialogs;
    shell::QtDocumentOpener documentOpener;
    forms::setMessageBoxService(&msgBoxes);
    forms::setInputBoxService(&inputBoxes);
    forms::setFolderDialogService(&folderDialogs);
    forms::setFileDialogService(&fileDialogs);
    forms::setColorDialogService(&colorDialogs);
    shell::setFileOperationDialogs(&fileOperationDialogs);
    shell::setDocumentOpener(&documentOpener);
    Fortschritts_Dienst fortschritt;
    setze_Fortschrittsanzeige(&fortschritt);

    Datenbank_Dienste dienste;
    Datenbank::setze_Hooks(&dienste);

    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    const int ende = Start::Main(argumente);

    Datenbank::setze_Hooks(nullptr);
    setze_Fortschrittsanzeige(nullptr);
    shell::setDocumentOpener(nullptr);
    shell::setFileOperationDialogs(nullptr);
    forms::setColorDialogService(nullptr);
    forms::setFileDialogService(nullptr);
    forms::setFolderDialogService(nullptr);
    forms::setInputBoxService(nullptr);
    forms::setMessageBoxService(nullptr);
    return ende;
}
