// Reading and writing a database of 5000 songs with names as users have them (bench/liedtexte.h),
// next to the floor for reading: the file's bytes read, split into lines, each text line decoded by
// one table lookup per byte and each number line parsed into a table of the same records. The open
// runs in a folder on a memory file system and in one on the disk, where the lock file it writes
// meets the disk. The last lines of the output are the ratios of the reading alone and of the whole
// open to that floor (medians; run with --benchmark_repetitions=5 or more and
// --benchmark_enable_random_interleaving=true on a busy machine).
#include "app/core/datenbank.h"
#include "bench/liedtexte.h"
#include "bench/ordner.h"
#include "bench/verhaeltnis.h"
#include "platform/runtime/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<QTemporaryDir> ordner(bool im_Speicher) {
    return im_Speicher ? bench_ordner::im_Speicher() : bench_ordner::auf_Platte();
}

void fuelle_Tabellen() {
    using namespace Datenbank;
    setze_Standard_Kategorien(true);
    Kategorie_Name[4] = QStringLiteral("Metal/Punk – härter");
    Kategorie_Name[5] = QStringLiteral("Sonstiges & Übriges");
    for (int i = 1; i <= Max_Lieder; ++i) {
        Lied& l = Lieder[i];
        l.Anzahl = i % 97;
        // Realistic texts; €, ’, “, ”, „ and – are the bytes 0x80..0x9F of the file.
        l.Artist = bench_liedtexte::Artist(i, true);
        l.Titel = bench_liedtexte::Titel(i, true);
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

// The floor: the file's bytes split at its line ends, text lines decoded by one table lookup per
// byte, numbers parsed by from_chars, into the same records as the database's.
class Boden {
public:
    explicit Boden(const QByteArray& bytes) : p_(bytes.constData()), ende_(p_ + bytes.size()) {}

    std::string_view zeile() {
        const auto* lf = static_cast<const char*>(std::memchr(p_, '\n', static_cast<std::size_t>(ende_ - p_)));
        const char* zeilenende = lf ? lf : ende_;
        std::string_view z(p_, static_cast<std::size_t>(zeilenende - p_));
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        p_ = lf ? lf + 1 : ende_;
        return z;
    }
    QString text() {
        const std::string_view z = zeile();
        return cp1252::decode(z.data(), static_cast<qsizetype>(z.size()));
    }
    template <typename T> T zahl() {
        std::string_view z = zeile();
        if (!z.empty() && z.front() == ' ') z.remove_prefix(1);
        T wert{};
        if (std::from_chars(z.data(), z.data() + z.size(), wert).ec != std::errc()) gut_ = false;
        return wert;
    }
    bool gut() const { return gut_; }

private:
    const char* p_;
    const char* ende_;
    bool gut_ = true;
};

bool boden_lesen(const QString& pfad, Datenbank::Tabellen& t) {
    const QByteArray bytes = lies(pfad);
    Boden b(bytes);
    benchmark::DoNotOptimize(b.text());
    benchmark::DoNotOptimize(b.text());
    t.Anzahl_Kategorien = b.zahl<std::uint8_t>();
    for (int i = 1; i <= t.Anzahl_Kategorien && i <= Datenbank::Max_Kategorien; ++i) t.Kategorie_Name[i] = b.text();
    t.Schemas_Anzahl = b.zahl<std::uint8_t>();
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
        t.Schema_Anzahl[s] = b.zahl<std::uint8_t>();
        t.Schema_Name[s] = b.text();
        for (int j = 1; j <= t.Schema_Anzahl[s] && j <= Datenbank::Max_Schema_Kategorien; ++j)
            t.Schema_Kategorie[j][s] = b.zahl<std::uint8_t>();
    }
    t.Backup_Warnung_MB = b.zahl<std::int32_t>();
    t.Anzahl_Lieder = std::clamp(b.zahl<std::int32_t>(), 0, Datenbank::Max_Lieder);
    for (int i = 1; i <= t.Anzahl_Lieder; ++i) {
        Datenbank::Lied& l = t.Lieder[i];
        l.Anzahl = b.zahl<std::int32_t>();
        l.Artist = b.text();
        l.Dateigröße = b.zahl<std::int32_t>();
        l.Kategorie = b.zahl<std::uint8_t>();
        l.Titel = b.text();
        const int stunde = b.zahl<int>(), minute = b.zahl<int>(), sekunde = b.zahl<int>();
        l.Dauer = rt::DateTime::TimeSerial(stunde, minute, sekunde);
    }
    return b.gut();
}

void BM_Boden_Lesen(benchmark::State& state) {
    auto dir = ordner(true);
    vorbereiten(*dir);
    const QString pfad = dir->path() + QStringLiteral("/MP3_Info.MDB");
    for (auto _ : state) {
        // A fresh table each time, as the open reads into one.
        Datenbank::Tabellen t;
        if (!boden_lesen(pfad, t) || t.Anzahl_Lieder != Datenbank::Max_Lieder) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(pfad).size());
}

void oeffnen(benchmark::State& state, bool im_Speicher) {
    auto dir = ordner(im_Speicher);
    vorbereiten(*dir);
    for (auto _ : state) {
        if (!Datenbank::oeffne_Datenbank() || Datenbank::Anzahl_Lieder != Datenbank::Max_Lieder)
            state.SkipWithError("read failed");
    }
}

void BM_oeffne_Datenbank(benchmark::State& state) { oeffnen(state, true); }
void BM_oeffne_Datenbank_Platte(benchmark::State& state) { oeffnen(state, false); }

// The reading alone, without the lock file and the search for the file that the open does
// around it: the header check and the tables.
void BM_lese_Tabellen(benchmark::State& state) {
    auto dir = ordner(true);
    vorbereiten(*dir);
    const QString pfad = dir->path() + QStringLiteral("/MP3_Info.MDB");
    for (auto _ : state) {
        rt::LineReader datei;
        Datenbank::Tabellen t;
        if (!Datenbank::pruefe_Dateiversion(pfad, datei) || !Datenbank::lese_Tabellen(datei, t, true) ||
            t.Anzahl_Lieder != Datenbank::Max_Lieder)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(t);
    }
}

void BM_speichere_Datenbank(benchmark::State& state) {
    auto dir = ordner(state.range(0) != 0);
    vorbereiten(*dir);
    for (auto _ : state) {
        if (!Datenbank::speichere_Datenbank(false)) state.SkipWithError("write failed");
    }
    state.SetLabel(state.range(0) != 0 ? "memory file system" : "disk, synced");
}

} // namespace

BENCHMARK(BM_Boden_Lesen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_oeffne_Datenbank)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_oeffne_Datenbank_Platte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lese_Tabellen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_speichere_Datenbank)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench_verhaeltnis::laufen(argc, argv,
                                     {{"BM_lese_Tabellen", "BM_Boden_Lesen", 0},
                                      {"BM_oeffne_Datenbank", "BM_Boden_Lesen", 1.5},
                                      {"BM_oeffne_Datenbank_Platte", "BM_Boden_Lesen", 1.5}});
}
