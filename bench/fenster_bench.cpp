/*
 * Collects pairs of a job and its floor, then runs the benchmarks with them. Static initialisers
 * hand their pairs to vergleiche before main starts; main prepares the environment, creates the
 * application and passes the collected pairs on. The song table that fuelle_Datenbank fills is
 * global state.
 */
#include "bench/fenster_bench.h"

#include "app/core/datenbank.h"
#include "bench/liedtexte.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace fenster_bench {

namespace {

// A local static is built on the first call, so registering works whatever order the source files
// are initialised in.
std::vector<bench_verhaeltnis::Paar>& Paare() {
    static std::vector<bench_verhaeltnis::Paar> paare;
    return paare;
}

} // namespace

bool vergleiche(bench_verhaeltnis::Paar paar) {
    Paare().push_back(std::move(paar));
    return true;
}

void fuelle_Datenbank(bool realistisch) {
    // Saved before reset() and set again after it, so the caller's folder survives.
    const QString ordner = Datenbank::DB_Verzeichnis;
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner;
    Datenbank::setze_Standard_Kategorien(true);
    for (int i = 1; i <= Datenbank::Max_Lieder; ++i) {
        Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
        l.Artist = bench_liedtexte::Artist(i, realistisch);
        l.Titel = bench_liedtexte::Titel(i, realistisch);
        l.Dateigröße = 3000 + i;
        // Runs from 1 to 6: song 5 gets 6, song 6 gets 1.
        l.Kategorie = static_cast<std::uint8_t>(i % 6 + 1);
        l.Dauer = rt::DateTime::TimeSerial(0, i % 7, i % 60);
    }
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
}

} // namespace fenster_bench

int main(int argc, char** argv) {
    // A platform already set in the environment wins; Qt reads the variable when the application
    // is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings are the defaults, not those of the user's registry, and the files the program
    // keeps for the user go into a folder of this run.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguration.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(konfiguration.path()));
    QApplication app(argc, argv);
    return bench_verhaeltnis::laufen(argc, argv, fenster_bench::Paare());
}
