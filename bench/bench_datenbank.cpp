// Reading and writing a database of 5000 songs, next to a plain read and decode of the same
// bytes (the limit for reading).
#include "app/core/datenbank.h"
#include "platform/runtime/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A folder on a memory file system where there is one, so that the disk does not blur the
// times; the sync of a real disk comes on top.
std::unique_ptr<QTemporaryDir> ordner(bool im_Speicher) {
    const QString basis =
        im_Speicher && QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(basis + QStringLiteral("/soravel-bench-XXXXXX"));
}

void fuelle_Tabellen() {
    using namespace Datenbank;
    setze_Standard_Kategorien(true);
    for (int i = 1; i <= Max_Lieder; ++i) {
        Lied& l = Lieder[i];
        l.Anzahl = i % 97;
        l.Artist = QStringLiteral("Künstler Nummer %1").arg(i % 800);
        l.Titel = QStringLiteral("Ein Lied mit dem Titel Nr. %1, Teil %2").arg(i).arg(i % 7);
        l.Dateigröße = 3000 + i;
        l.Kategorie = static_cast<std::uint8_t>(i % 6 + 1);
        l.Dauer = rt::DateTime::TimeSerial(0, i % 9, i % 60);
    }
    Anzahl_Lieder = Max_Lieder;
}

void vorbereiten(QTemporaryDir& dir) {
    Datenbank::reset();
    // The tables are made for the folder they are saved into.
    Datenbank::DB_Verzeichnis = dir.path() + QLatin1Char('/');
    fuelle_Tabellen();
    Datenbank::speichere_Datenbank(false);
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The whole file read and decoded at once.
void BM_Lesen_und_Dekodieren(benchmark::State& state) {
    auto dir = ordner(true);
    vorbereiten(*dir);
    const QString pfad = dir->path() + QStringLiteral("/MP3_Info.MDB");
    for (auto _ : state) benchmark::DoNotOptimize(cp1252::decode(lies(pfad)));
    state.SetBytesProcessed(state.iterations() * QFileInfo(pfad).size());
}

// The same bytes read and decoded line by line, one text per line.
void BM_Lesen_und_Dekodieren_zeilenweise(benchmark::State& state) {
    auto dir = ordner(true);
    vorbereiten(*dir);
    const QString pfad = dir->path() + QStringLiteral("/MP3_Info.MDB");
    for (auto _ : state) {
        const QByteArray bytes = lies(pfad);
        qsizetype anfang = 0;
        for (qsizetype ende = bytes.indexOf('\n'); ende >= 0; ende = bytes.indexOf('\n', anfang)) {
            const QString zeile = cp1252::decode(bytes.constData() + anfang, ende - anfang - 1);
            benchmark::DoNotOptimize(zeile);
            anfang = ende + 1;
        }
    }
}

void BM_oeffne_Datenbank(benchmark::State& state) {
    auto dir = ordner(true);
    vorbereiten(*dir);
    for (auto _ : state) {
        if (!Datenbank::oeffne_Datenbank() || Datenbank::Anzahl_Lieder != Datenbank::Max_Lieder)
            state.SkipWithError("read failed");
    }
}

void BM_speichere_Datenbank(benchmark::State& state) {
    auto dir = ordner(state.range(0) != 0);
    vorbereiten(*dir);
    for (auto _ : state) {
        if (!Datenbank::speichere_Datenbank(false)) state.SkipWithError("write failed");
    }
    state.SetLabel(state.range(0) != 0 ? "memory file system" : "temporary folder, synced to disk");
}

} // namespace

BENCHMARK(BM_Lesen_und_Dekodieren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesen_und_Dekodieren_zeilenweise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_oeffne_Datenbank)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_speichere_Datenbank)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
