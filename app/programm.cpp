#include "app/programm.h"

#include "app/core/dateiformat.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

Programmumgebung::Programmumgebung() {
    QApplication::setApplicationName(Dateiformat::Programmtitel());
    // The standard dialogs speak German, as the program does.
    if (qtTexte_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte_);
    forms::setMessageBoxService(&msgBoxes_);
    forms::setInputBoxService(&inputBoxes_);
    forms::setFolderDialogService(&folderDialogs_);
    forms::setFileDialogService(&fileDialogs_);
    forms::setColorDialogService(&colorDialogs_);
    shell::setFileOperationDialogs(&fileOperationDialogs_);
    shell::setDocumentOpener(&documentOpener_);
    setze_Fortschrittsanzeige(&fortschritt_);
}

Programmumgebung::~Programmumgebung() {
    setze_Fortschrittsanzeige(nullptr);
    shell::setDocumentOpener(nullptr);
    shell::setFileOperationDialogs(nullptr);
    forms::setColorDialogService(nullptr);
    forms::setFileDialogService(nullptr);
    forms::setFolderDialogService(nullptr);
    forms::setInputBoxService(nullptr);
    forms::setMessageBoxService(nullptr);
    QApplication::removeTranslator(&qtTexte_);
}

Programmfenster::Programmfenster(Soravel& fenster)
    : editor_(fenster), zuordnung_(fenster, editor_), aufnahme_(fenster, zuordnung_), backup_(fenster, aufnahme_),
      playlist_(fenster, aufnahme_.Neue_Lieder()), alben_(fenster),
      // Each made on first use, with the entries and handlers its constructor connects.
      vergleich_(fenster, {{fenster.Vergleichsdatei_erstellen, &Vergleichsergebnis::Vergleichsdatei_erstellen_Click},
                           {fenster.Datenbank_vergleichen, &Vergleichsergebnis::Datenbank_vergleichen_Click},
                           {fenster.Check_DB, &Vergleichsergebnis::Check_DB_Click}}),
      ignorieren_(fenster), live_(fenster, editor_, ignorieren_),
      kategorien_vergleich_(fenster, {{fenster.Kategorie_abgleich, &Kategorie_vergleich::starten}}),
      statistik_(fenster, {{fenster.Statistik_anzeigen, &Statistik::starten}}),
      ausgabe_(fenster, {{fenster.findChild<QAction*>(QStringLiteral("ASCII_Datei")), &Datei_ausgabe::zeigen},
                         {fenster.Kontextmenü_Fenster->findChild<QAction*>(QStringLiteral("ASCII_Datei")),
                          &Datei_ausgabe::zeigen}}),
      aufloesen_(fenster, {{fenster.Datenbank_auflösen, &auflösen::Datenbank_auflösen_Click}}) {}

Programmfenster::~Programmfenster() = default;

std::unique_ptr<Fensteranbindungen> Programmfenster::bauen(Soravel& fenster) {
    return std::make_unique<Programmfenster>(fenster);
}
