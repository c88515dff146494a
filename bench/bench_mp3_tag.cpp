// Tag and playing time of 1000 song files, next to a plain read of the same bytes (the limit):
// opening the file, its length, the first 5047 bytes, the last 128 bytes, closing.
#include "app/core/mp3_tag.h"
#include "tests/support/mp3_dateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Anzahl_Dateien = 1000;

// 1000 files of 4 MB with frames at the start and a tag at the end; the middle stays a hole, and
// a memory file system keeps the disk out of the times.
struct Dateien {
    Dateien() {
        const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dir = std::make_unique<QTemporaryDir>(basis + QStringLiteral("/soravel-bench-XXXXXX"));
        testhilfen::ID3v1 tag;
        tag.Titel = "Ein Lied mit einem Titel";
        tag.Artist = "Ein K\xFCnstler";
        for (int i = 1; i <= Anzahl_Dateien; ++i) {
            const QString pfad = dir->path() + QStringLiteral("/%1.MP3").arg(i, 8, 10, QLatin1Char('0'));
            testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(13), 4'000'000 + i, testhilfen::ID3v1_Tag(tag));
            Pfade.push_back(pfad);
            Namen.push_back(QFile::encodeName(pfad));
        }
    }
    std::unique_ptr<QTemporaryDir> dir;
    std::vector<QString> Pfade;
    std::vector<QByteArray> Namen;
};

Dateien& dateien() {
    static Dateien d;
    return d;
}

void BM_Nur_Lesen(benchmark::State& state) {
    const auto& namen = dateien().Namen;
    unsigned char kopf[5047], ende[128];
    for (auto _ : state) {
        for (const QByteArray& name : namen) {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            ::fstat(fd, &st);
            benchmark::DoNotOptimize(::pread(fd, kopf, sizeof(kopf), 0));
            benchmark::DoNotOptimize(::pread(fd, ende, sizeof(ende), st.st_size - 128));
            ::close(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * Anzahl_Dateien);
}
BENCHMARK(BM_Nur_Lesen)->Unit(benchmark::kMillisecond);

// Runs the reading on every file, which must find tag and playing time.
template <typename Lesen> void lies_alle(benchmark::State& state, Lesen lesen) {
    const auto& pfade = dateien().Pfade;
    for (auto _ : state) {
        for (const QString& pfad : pfade) {
            MP3_Tag::MP3_Dateiname = pfad;
            if (!lesen()) state.SkipWithError("unreadable");
        }
    }
    state.SetItemsProcessed(state.iterations() * Anzahl_Dateien);
}

// What reading the songs of a database does for each song.
void BM_Tag_und_Header(benchmark::State& state) {
    lies_alle(state, [] {
        const MP3_Tag::Ergebnis e = MP3_Tag::lese_Tag_und_Header();
        return e.Tag && e.Header;
    });
}
BENCHMARK(BM_Tag_und_Header)->Unit(benchmark::kMillisecond);

// The two readers one after the other: two openings of each file.
void BM_Tag_dann_Header(benchmark::State& state) {
    lies_alle(state, [] { return MP3_Tag::lese_ID3_Tag() && MP3_Tag::lese_MP3_Header(); });
}
BENCHMARK(BM_Tag_dann_Header)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
