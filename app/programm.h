#pragma once

#include "app/albums/fenster/alben_verwaltung.h"
#include "app/collections/fenster/dbadd_kategorien.h"
#include "app/collections/fenster/kategorie_bearbeiten.h"
#include "app/core/fenster/fortschritts_fenster.h"
#include "app/dj/fenster/dj_modus.h"
#include "app/dj/fenster/djmodus.h"
#include "app/exchange/fenster/kategorie_vergleich.h"
#include "app/exchange/fenster/la_ignorieren.h"
#include "app/exchange/fenster/live_abgleich.h"
#include "app/exchange/fenster/vergleichsergebnis.h"
#include "app/maintenance/fenster/aufloesen.h"
#include "app/maintenance/fenster/aufnahme_fenster.h"
#include "app/maintenance/fenster/backup_portionen.h"
#include "app/maintenance/fenster/datei_ausgabe.h"
#include "app/mainwindow/fenster/anbindungen.h"
#include "app/mainwindow/fenster/menueeintraege.h"
#include "app/playlist/fenster/playlist.h"
#include "app/statistics/fenster/statistik.h"
#include "platform/forms/qt/qt_dialogs.h"
#include "platform/shell/qt/qt_shell.h"

#include <QAction>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

// What the program needs of the desktop, installed while it lives: the German texts of the
// toolkit's own dialogs, the message and input boxes, the file, folder and colour dialogs, the
// questions of the file operations, the opener of documents and the progress window. The
// application object must exist first.
class Programmumgebung {
public:
    Programmumgebung();
    ~Programmumgebung();
    Programmumgebung(const Programmumgebung&) = delete;
    Programmumgebung& operator=(const Programmumgebung&) = delete;

private:
    QTranslator qtTexte_;
    forms::QtMessageBoxes msgBoxes_;
    forms::QtInputBoxes inputBoxes_;
    forms::QtFolderDialogs folderDialogs_;
    forms::QtFileDialogs fileDialogs_;
    forms::QtColorDialogs colorDialogs_;
    shell::QtFileOperationDialogs fileOperationDialogs_;
    shell::QtDocumentOpener documentOpener_;
    Fortschritts_Dienst fortschritt_;
};

// A window that is made the first time one of its entries in the main window is chosen (see
// menueeintraege.h), so that the start makes only what the user sees. Made, the window connects
// itself to its entries; the choice that made it came before that, so its handler is run here.
template <class W> class Bei_Bedarf {
public:
    // How the window is made; by default from the main window alone.
    using Bau = std::function<std::unique_ptr<W>()>;

    explicit Bei_Bedarf(Soravel& hauptfenster)
        : Bei_Bedarf(hauptfenster, [&hauptfenster] { return std::make_unique<W>(hauptfenster); }) {}
    Bei_Bedarf(Soravel& hauptfenster, Bau bau) : f_(hauptfenster), bau_(std::move(bau)) {
        for (const Menueeintrag<W>& e : W::Eintraege(f_))
            if (e.Eintrag)
                verbindungen_.push_back(QObject::connect(e.Eintrag, &QAction::triggered, [this, h = e.Handler] {
                    if (!w_) h(fenster());
                }));
    }
    ~Bei_Bedarf() { trenne(); }
    Bei_Bedarf(const Bei_Bedarf&) = delete;
    Bei_Bedarf& operator=(const Bei_Bedarf&) = delete;

    W& fenster() {
        if (!w_) {
            trenne();
            w_ = bau_();
        }
        return *w_;
    }

private:
    void trenne() {
        for (const QMetaObject::Connection& v : verbindungen_) QObject::disconnect(v);
        verbindungen_.clear();
    }

    Soravel& f_;
    Bau bau_;
    std::unique_ptr<W> w_;
    std::vector<QMetaObject::Connection> verbindungen_;
};

// The windows that come after the main window, made for it at start (Start::Main) or on first use,
// and living as long as it does.
class Programmfenster final : public Fensteranbindungen {
public:
    explicit Programmfenster(Soravel& fenster);
    ~Programmfenster() override;

    // What Start::Main is given to make them.
    static std::unique_ptr<Fensteranbindungen> bauen(Soravel& fenster);

    // The category assignment of songs that come from another database.
    DBadd_Kategorien& Kategorien_Zuordnung() { return zuordnung_; }
    // The intake window of new songs.
    neue_Lieder_Liste& Neue_Lieder() { return aufnahme_.Neue_Lieder(); }
    // The playlist window.
    Playlist& Playlistfenster() { return playlist_; }
    // The album manager.
    Alben_Verwaltung& Albenverwaltung() { return alben_.fenster(); }
    // The comparison windows.
    Vergleichsergebnis& Vergleich() { return vergleich_.fenster(); }
    Live_abgleich& Live_Abgleich() { return live_.fenster(); }
    LA_Ignorieren& Ignorieren_Liste() { return ignorieren_.fenster(); }
    Kategorie_vergleich& Kategorien_Vergleich() { return kategorien_vergleich_.fenster(); }
    // The statistics, the text export and the dissolving of the database.
    Statistik& Statistikfenster() { return statistik_.fenster(); }
    Datei_ausgabe& Ausgabe() { return ausgabe_.fenster(); }
    auflösen& Aufloesen() { return aufloesen_.fenster(); }
    // The DJ console's opener.
    DJModus_Aufruf& DJ_Konsole() { return dj_; }

private:
    Kategorie_bearbeiten editor_;
    DBadd_Kategorien zuordnung_;
    Aufnahme_Fenster aufnahme_;
    Bei_Bedarf<Backup_Portionen> backup_;
    Playlist playlist_;
    Bei_Bedarf<Alben_Verwaltung> alben_;
    Bei_Bedarf<Vergleichsergebnis> vergleich_;
    Bei_Bedarf<LA_Ignorieren> ignorieren_;
    Bei_Bedarf<Live_abgleich> live_;
    Bei_Bedarf<Kategorie_vergleich> kategorien_vergleich_;
    Bei_Bedarf<Statistik> statistik_;
    Bei_Bedarf<Datei_ausgabe> ausgabe_;
    Bei_Bedarf<auflösen> aufloesen_;
    DJModus_Aufruf dj_;
    DJ_Modus_Aufruf dj_alt_;
};
