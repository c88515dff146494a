/*
 * Prepares the settings, the database folder and the song table in that order, and takes them down
 * again. The constructor leaves fenster null.
 */
#include "bench/programm_bench.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "bench/fenster_bench.h"

#include <QDir>

namespace fenster_bench {

Programm::Programm(const QString& name)
    : ordner(QDir::tempPath() + QStringLiteral("/bench-") + name + QStringLiteral("-XXXXXX")) {
    // The settings first: reading them forgets the database folder.
    Einstellungen::lese_Einstellungen(Start::Fenstervorgaben(f));
    Datenbank::DB_Verzeichnis = ordner.path() + QStringLiteral("/Lieder/");
    QDir().mkpath(Datenbank::DB_Verzeichnis);
    fuelle_Datenbank();
}

Programm::~Programm() {
    // Destroyed by hand, because members are destroyed only after this body, when the song table
    // is already reset.
    fenster.reset();
    Datenbank::reset();
}

QString Programm::Datei(const char* name) const { return ordner.path() + QLatin1Char('/') + QLatin1String(name); }

} // namespace fenster_bench
