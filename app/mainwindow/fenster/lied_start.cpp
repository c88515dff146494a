/*
 * Plays the selected song, passes songs on to the playlist window, puts that window back to its
 * default place and lists the songs whose stored playing time is zero. The selected number comes
 * from Liederliste, and the handlers that add songs fetch the window through Playlist_gezeigt, so
 * that it is shown, if need be, before the first song arrives. verbinde hooks all this to the
 * buttons and menu entries.
 */
#include "app/mainwindow/fenster/lied_start.h"

#include "app/mainwindow/fenster/playlistfenster.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

namespace Lied_Start {

namespace ES = Einstellungen;

Playlistfenster* Playlist_gezeigt(Soravel& f) {
    Playlistfenster* playlist = f.Playlist_Fenster;
    // With the status set, the window is handed back as it is. The pointer may be null either way,
    // so callers test it.
    if (playlist && !ES::Einstellung_Playlist_Status) playlist->zeigen();
    return playlist;
}

namespace {

// Shows the window whatever Einstellung_Playlist_Status says, unlike Playlist_gezeigt.
void zeige_Playlist(Soravel& f) {
    if (f.Playlist_Fenster) f.Playlist_Fenster->zeigen();
}

} // namespace

void Lied_starten_Click(Soravel& f) {
    const std::int32_t n = Liederliste::gewaehltes_Lied(f);
    if (n >= 1) Lied_Dienste::starte_Lied(n);
}

void add_to_Playlist_Click(Soravel& f) {
    const std::int32_t n = Liederliste::gewaehltes_Lied(f);
    if (n <= 0) return;
    if (Playlistfenster* playlist = Playlist_gezeigt(f)) playlist->add_Lied(n, true);
}

void Lieder_add_to_Playlist_Click(Soravel& f) {
    // Ends before Playlist_gezeigt, which could otherwise bring up the window with nothing to add.
    if (f.Liste->count() < 1) return;
    Playlistfenster* const playlist = Playlist_gezeigt(f);
    if (!playlist) return;
    // A row is not a song number: rows count from 0 and follow the list's order, so Lied_Nr
    // translates each one.
    for (int i = 0; i < f.Liste->count(); ++i) playlist->add_Lied(Liederliste::Lied_Nr(f, i), true);
}

void zentriere_Playlist_Click(Soravel& f) {
    const ES::Fenstervorgaben mitte = Start::Fenstervorgaben(f);
    // The defaults go into the settings first, so they take effect there even when no playlist
    // window exists to be moved.
    ES::Einstellung_Playlist_Breite = mitte.Playlist_Breite;
    ES::Einstellung_Playlist_Hoehe = mitte.Playlist_Hoehe;
    ES::Einstellung_Playlist_PositionX = mitte.Playlist_PositionX;
    ES::Einstellung_Playlist_PositionY = mitte.Playlist_PositionY;
    if (f.Playlist_Fenster)
        f.Playlist_Fenster->platzieren(ES::Einstellung_Playlist_PositionX, ES::Einstellung_Playlist_PositionY,
                                       ES::Einstellung_Playlist_Breite, ES::Einstellung_Playlist_Hoehe);
}

void zeige_Zeit_null_Click(Soravel& f) {
    const rt::DateTime null = rt::DateTime::TimeSerial(0, 0, 0);
    std::vector<std::int32_t> lieder;
    // Searches the whole table, not just the listed songs, and collects the numbers in ascending
    // order. Without a match the list ends up empty.
    for (std::int32_t i = 1; i <= Datenbank::Anzahl_Lieder; ++i)
        if (Datenbank::Lieder[static_cast<std::size_t>(i)].Dauer == null) lieder.push_back(i);
    Liederliste::zeige_Lieder(f, lieder);
}

void verbinde(Soravel& f) {
    Soravel* p = &f;
    QObject::connect(f.Lied_starten, &QPushButton::clicked, p, [p] { Lied_starten_Click(*p); });
    QObject::connect(f.add_to_Playlist, &QPushButton::clicked, p, [p] { add_to_Playlist_Click(*p); });
    new Ereignisfilter(f.add_to_Playlist, [p](QEvent* e) {
        // The event type has to be tested before the cast, as only mouse events may be read as
        // QMouseEvent.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            zeige_Playlist(*p);
        return false;
    });
    QObject::connect(f.Menü_add_to_Playlist, &QAction::triggered, p, [p] { add_to_Playlist_Click(*p); });
    QObject::connect(f.Lieder_add_to_Playlist, &QAction::triggered, p, [p] { Lieder_add_to_Playlist_Click(*p); });
    QObject::connect(f.zeige_Playlist, &QAction::triggered, p, [p] { zeige_Playlist(*p); });
    QObject::connect(f.zentriere_Playlist, &QAction::triggered, p, [p] { zentriere_Playlist_Click(*p); });
    QObject::connect(f.zeige_Zeit_null, &QAction::triggered, p, [p] { zeige_Zeit_null_Click(*p); });
}

} // namespace Lied_Start
