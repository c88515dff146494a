#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>

namespace fremde_db {

struct Lied {
    QString Artist;
    QString Titel;
    std::int32_t kB = 0;
    std::uint8_t Kategorie = 1;
    std::int32_t Anzahl = 0; // play count
};

// The song database file of another database folder with these songs and categories, one scheme,
// every song playing 3:25.
QByteArray Datenbankdatei(const QList<Lied>& lieder,
                          const QStringList& kategorien = {QStringLiteral("Alle"), QStringLiteral("Rock"),
                                                           QStringLiteral("Pop")});

// The number of songs that the song database file "MP3_Info.MDB" of the folder names, read as
// another database is read (nothing of the open one changes); -1 when it cannot be read.
int Liederzahl(const QString& ordner);

} // namespace fremde_db
