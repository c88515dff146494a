// The intake of new songs: 1000 files of 1 MB taken into the database folder (copy, tag read,
// entry) beside a plain copy of the same files on the same file system, once as it is and once
// with each file on the disk before it takes its name, as the intake keeps its copies; and one
// lookup of the duplicate test over 5000 songs.
#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/maintenance/lieder_kopieren.h"
#include "tests/support/mp3_dateien.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Anzahl = 1000;
constexpr qint64 Groesse = 1024 * 1024;

// The source files, written once with real bytes (no holes), beside the folders the copies go to.
struct Quellen {
    QTemporaryDir ordner{QDir::tempPath() + QStringLiteral("/bench-aufnahme-XXXXXX")};
    std::vector<Lieder_Kopieren::Eintrag> eintraege;

    Quellen() {
        testhilfen::ID3v1 tag;
        tag.Artist = "Artist";
        QByteArray inhalt = testhilfen::stille_Rahmen(Groesse / 400 + 1).left(Groesse - 128);
        for (int i = 1; i <= Anzahl; ++i) {
            const QString pfad = ordner.filePath(QStringLiteral("quelle/%1.mp3").arg(i));
            QDir().mkpath(QFileInfo(pfad).absolutePath());
            tag.Titel = "Lied " + QByteArray::number(i);
            QFile f(pfad);
            f.open(QIODevice::WriteOnly);
            inhalt[5000] = static_cast<char>(i);
            f.write(inhalt + testhilfen::ID3v1_Tag(tag));
            eintraege.push_back({pfad, 1});
        }
    }
    QString Ziel() const { return ordner.filePath(QStringLiteral("ziel/")); }
};

Quellen& quellen() {
    static Quellen q;
    return q;
}

void leere_Ziel() {
    QDir(quellen().Ziel()).removeRecursively();
    QDir().mkpath(quellen().Ziel());
}

void BM_Aufnahme_1000_Lieder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        leere_Ziel();
        Datenbank::reset();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::DB_Verzeichnis = quellen().Ziel();
        state.ResumeTiming();
        const auto genommen = Lieder_Kopieren::kopiere_Lieder(quellen().eintraege, false, nullptr);
        for (const std::uint8_t k : genommen) Lied_Eintrag::haenge_an(k);
        if (Datenbank::Anzahl_Lieder != Anzahl) state.SkipWithError("not every song was taken");
    }
}
BENCHMARK(BM_Aufnahme_1000_Lieder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Copies every source file into the emptied target folder as the songs 1, 2, ... with kopiere.
template <class Kopie> void kopiere_alle(benchmark::State& state, Kopie kopiere) {
    for (auto _ : state) {
        state.PauseTiming();
        leere_Ziel();
        const std::filesystem::path ziel = quellen().Ziel().toStdString();
        state.ResumeTiming();
        int n = 0;
        for (const auto& e : quellen().eintraege)
            kopiere(e.Quelle.toStdString(), ziel, ziel / Lied_Dienste::Lied_Dateiname(++n).toStdString());
    }
}

void BM_einfache_Kopie_1000_Dateien(benchmark::State& state) {
    kopiere_alle(state, [](const std::filesystem::path& quelle, const std::filesystem::path& /*ordner*/,
                           const std::filesystem::path& name) { std::filesystem::copy_file(quelle, name); });
}
BENCHMARK(BM_einfache_Kopie_1000_Dateien)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The plain copy made as safe as the intake makes its copies: each file written beside its name,
// on the disk before it takes the name, and the name on the disk before the next file. The limit
// the intake is held to.
void BM_sichere_Kopie_1000_Dateien(benchmark::State& state) {
    kopiere_alle(state, [](const std::filesystem::path& quelle, const std::filesystem::path& ordner,
                           const std::filesystem::path& name) {
        std::filesystem::path neu = name;
        neu += ".neu";
        std::filesystem::copy_file(quelle, neu);
        const int fd = ::open(neu.c_str(), O_WRONLY);
        ::fdatasync(fd);
        ::close(fd);
        std::filesystem::rename(neu, name);
        const int o = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(o);
        ::close(o);
    });
}
BENCHMARK(BM_sichere_Kopie_1000_Dateien)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The shell's copy alone, file by file as the intake calls it: what the intake adds beside it is
// the difference to BM_Aufnahme_1000_Lieder.
void BM_Shell_Kopie_1000_Dateien(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        leere_Ziel();
        state.ResumeTiming();
        CSHFileOp op;
        int n = 0;
        for (const auto& e : quellen().eintraege) {
            op.ClearSourceFiles();
            op.AddSourceFile(e.Quelle);
            op.ClearDestFiles();
            op.AddDestFile(quellen().Ziel() + Lied_Dienste::Lied_Dateiname(++n));
            op.CopyFiles();
        }
    }
}
BENCHMARK(BM_Shell_Kopie_1000_Dateien)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 5000 songs, sizes repeating every 100 songs and times every 2500: each lookup of a song's size
// and time finds it and one more.
void BM_Doppel_Suche_5000(benchmark::State& state) {
    QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/bench-doppel-XXXXXX"));
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.path() + QLatin1Char('/');
    const QDateTime basis(QDate(2024, 3, 1), QTime(12, 0));
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
        QFile f(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr));
        f.open(QIODevice::WriteOnly);
        f.setFileTime(basis.addSecs(nr % 2500), QFileDevice::FileModificationTime);
        Datenbank::Lieder[nr].Dateigröße = 3000 + nr % 100;
    }
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    Lieder_Kopieren::Doppel_Index index;
    index.fuelle(Datenbank::Anzahl_Lieder);
    std::vector<rt::DateTime> zeiten(Datenbank::Max_Lieder + 1);
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) zeiten[nr] = index.Zeit(nr);
    int nr = 0;
    std::size_t gefunden = 0;
    for (auto _ : state) {
        nr = nr % Datenbank::Max_Lieder + 1;
        const auto v = index.Verdaechtige(3000 + nr % 100, zeiten[nr]);
        gefunden += v.size();
        benchmark::DoNotOptimize(v);
    }
    state.counters["Verdaechtige"] =
        benchmark::Counter(static_cast<double>(gefunden), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Doppel_Suche_5000)->Unit(benchmark::kMicrosecond);

// Building the index itself ("Sammle Informationen...") over 5000 song files.
void BM_Doppel_Index_fuellen_5000(benchmark::State& state) {
    QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/bench-doppel-XXXXXX"));
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.path() + QLatin1Char('/');
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
        QFile f(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr));
        f.open(QIODevice::WriteOnly);
    }
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    for (auto _ : state) {
        Lieder_Kopieren::Doppel_Index index;
        index.fuelle(Datenbank::Anzahl_Lieder);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_Doppel_Index_fuellen_5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
