#include "app/programm.h"

#include "app/core/dateiformat.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>

Programmumgebung::Programmumgebung() {
    // What the first window's text and the main menu's bar (an icon, as it is made) need first,
    // the font database and the index of the image format plugins, is set up beside the start.
    // Asking for a PNG reader reads the index and loads no plugin.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    QThreadPool::globalInstance()->start([] {
        QBuffer leer;
        QImageReader(&leer, "png").canRead();
    });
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
    // The setting up beside the start ends before the application object does.
    QThreadPool::globalInstance()->waitForDone();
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
    : editor_(fenster), zuordnung_(fenster, editor_), aufnahme_(fenster, zuordnung_),
      backup_(fenster, [this, &fenster] { return std::make_unique<Backup_Portionen>(fenster, aufnahme_); }),
      playlist_(fenster, aufnahme_.Neue_Lieder()), alben_(fenster), vergleich_(fenster), ignorieren_(fenster),
      live_(fenster,
            [this, &fenster] { return std::make_unique<Live_abgleich>(fenster, editor_, ignorieren_.fenster()); }),
      kategorien_vergleich_(fenster), statistik_(fenster), ausgabe_(fenster), aufloesen_(fenster), dj_(fenster),
      dj_alt_(fenster) {}

Programmfenster::~Programmfenster() = default;

std::unique_ptr<Fensteranbindungen> Programmfenster::bauen(Soravel& fenster) {
    return std::make_unique<Programmfenster>(fenster);
}
