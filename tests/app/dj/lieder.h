#pragma once

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace dj_test {

struct Lied {
    const char* artist;
    const char* titel;
    int kategorie;
};

// The songs of the database, numbered from 1 in that order.
inline void Lieder(std::initializer_list<Lied> lieder) {
    std::int32_t nr = 0;
    for (const Lied& l : lieder) {
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(++nr)];
        lied.Artist = QString::fromUtf8(l.artist);
        lied.Titel = QString::fromUtf8(l.titel);
        lied.Kategorie = static_cast<std::uint8_t>(l.kategorie);
    }
    Datenbank::Anzahl_Lieder = nr;
}

// Songs 1..anzahl ("Artist n", "Titel n") as short silent files in the folder, which becomes the
// database's folder and the player program's (an empty file "mpv" stands for the program).
inline void Lieder_im_Ordner(const testhilfen::Temp_Ordner& ordner, int anzahl) {
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mpv")), "");
    Einstellungen::WinAmp_Verzeichnis = ordner.pfad();
    Datenbank::DB_Verzeichnis = ordner.pfad();
    for (int nr = 1; nr <= anzahl; ++nr) {
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        lied.Artist = QStringLiteral("Artist %1").arg(nr);
        lied.Titel = QStringLiteral("Titel %1").arg(nr);
        testhilfen::schreibe_Bytes(ordner.pfad() + Lied_Dienste::Lied_Dateiname(nr), testhilfen::stille_Rahmen(4));
    }
    Datenbank::Anzahl_Lieder = anzahl;
}

} // namespace dj_test
