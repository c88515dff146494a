// Tag and playing time of song files beside a plain read of the same bytes (the floor): opening the
// file, its length, the first 5047 bytes (fewer for a shorter file), the last 128 bytes, closing.
// Each kind of file is copied to 1000 files in a memory file system, so that every reading is warm
// and the disk stays out of the times. The kinds: generated silent frames, and real encoder-made
// MP3 files (made with mpv at start) with the encoder's own ID3 version 2 tag, with a Xing header,
// with titles in an ID3 version 2 tag, and with a version 2 tag too long for the first frame to lie
// in the searched bytes; the bench appends an ID3 version 1 tag with German typographic text to
// each. The floor and the reader run alternately in one benchmark; the reader's part keeps title
// and artist of each file, as the song table does. At the end one line per kind gives the median
// ratio of the repetitions (run with --benchmark_repetitions=5; the times of a single file are the
// counters floor_us and reader_us).
#include "app/core/mp3_tag.h"
#include "bench/kodierte_lieder.h"
#include "bench/verhaeltnis.h"
#include "platform/runtime/cp1252.h"
#include "tests/support/mp3_dateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int Anzahl_Dateien = 1000;
constexpr double Ziel = 1.25;
// A fixed number of passes over the files, so that every run of a benchmark is a repetition (no
// runs that only estimate the count) and adds its ratio to the summary.
constexpr int Durchgaenge = 20;

// What the reader reads of a file: the bytes where it looks for the first frame, and the tag.
constexpr std::int64_t Kopfbereich = 5047;
constexpr std::int64_t Taglaenge = 128;

QByteArray ID3v1_mit_Text() {
    testhilfen::ID3v1 tag;
    tag.Titel = cp1252::encode(u"Über „Straßen“ – 5 €");
    tag.Artist = cp1252::encode(u"Die Ärzte’s Söhne");
    tag.Album = cp1252::encode(u"Größte Hits – Live");
    tag.Jahr = "1998";
    tag.Kommentar = cp1252::encode(u"“Zugabe” in München");
    tag.Genre = 17;
    return testhilfen::ID3v1_Tag(tag);
}

// One kind of file: its 1000 copies, and what the reader finds in each.
struct Art {
    std::string Name;
    std::vector<QString> Pfade;
    std::vector<QByteArray> Namen; // the paths encoded for open()
    MP3_Tag::Ergebnis Erwartet;
};

struct Dateien {
    std::unique_ptr<QTemporaryDir> dir;
    std::vector<std::unique_ptr<Art>> Arten;

    Dateien() {
        const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dir = std::make_unique<QTemporaryDir>(basis + QStringLiteral("/soravel-bench-XXXXXX"));
        const QByteArray tag = ID3v1_mit_Text();

        // 4 MB with frames at the start and the tag at the end; the middle stays a hole.
        lege_an("erzeugt", testhilfen::stille_Rahmen(13), 4'000'000, tag);

        // A kind that mpv cannot make is left out.
        for (const bench_kodiert::Kodierung& k : bench_kodiert::Kodierungen()) {
            const QByteArray mp3 = bench_kodiert::kodiere(k, dir->filePath(QString::fromLatin1(k.Name) + ".mp3"));
            if (!mp3.isEmpty()) lege_an(k.Name, mp3, mp3.size() + tag.size(), tag);
        }
    }

    void lege_an(const char* name, const QByteArray& anfang, std::int64_t laenge, const QByteArray& ende) {
        auto art = std::make_unique<Art>();
        art->Name = name;
        const QString ordner = dir->filePath(QString::fromLatin1(name));
        QDir().mkpath(ordner);
        for (int i = 1; i <= Anzahl_Dateien; ++i) {
            const QString pfad = ordner + QStringLiteral("/%1.MP3").arg(i, 8, 10, QLatin1Char('0'));
            testhilfen::schreibe_MP3(pfad, anfang, laenge, ende);
            art->Pfade.push_back(pfad);
            art->Namen.push_back(QFile::encodeName(pfad));
        }
        art->Erwartet = MP3_Tag::lese_Tag_und_Header(art->Pfade.front());
        std::printf("%-12s %7lld bytes: tag %s, ", name, static_cast<long long>(laenge),
                    art->Erwartet.Tag ? "found" : "missing");
        if (art->Erwartet.Spielzeit)
            std::printf("playing time %d:%02d\n", art->Erwartet.Spielzeit->Minuten, art->Erwartet.Spielzeit->Sekunden);
        else
            std::printf("no playing time\n");
        Arten.push_back(std::move(art));
    }
};

Dateien& dateien() {
    static Dateien d;
    return d;
}

// The floor: exactly the system calls the reader cannot do without.
void lies_Bytes(const QByteArray& name) {
    static unsigned char kopf[Kopfbereich], ende[Taglaenge];
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    benchmark::DoNotOptimize(::pread(fd, kopf, static_cast<std::size_t>(std::min(st.st_size, Kopfbereich)), 0));
    if (st.st_size >= Taglaenge) benchmark::DoNotOptimize(::pread(fd, ende, Taglaenge, st.st_size - Taglaenge));
    ::close(fd);
}

double Sekunden_seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// What reading the songs of a database does for each song, beside the floor, on the same files.
void BM_Tag_und_Header(benchmark::State& state, Art* art) {
    double boden = 0, leser = 0;
    std::vector<std::pair<QString, QString>> lieder(art->Pfade.size());
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        for (const QByteArray& name : art->Namen) lies_Bytes(name);
        boden += Sekunden_seit(t);

        t = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < art->Pfade.size(); ++i) {
            const MP3_Tag::Ergebnis e = MP3_Tag::lese_Tag_und_Header(art->Pfade[i]);
            if (e.Tag != art->Erwartet.Tag || e.Spielzeit != art->Erwartet.Spielzeit ||
                e.Laenge != art->Erwartet.Laenge)
                state.SkipWithError("the reader found something else");
            // The song keeps title and artist, as the song table does.
            if (e.Tag) lieder[i] = {e.Tag->Titel, e.Tag->Artist};
        }
        leser += Sekunden_seit(t);
    }
    const double dateien = static_cast<double>(state.iterations()) * Anzahl_Dateien;
    state.counters["floor_us"] = boden * 1e6 / dateien;
    state.counters["reader_us"] = leser * 1e6 / dateien;
    state.counters["reader/floor"] = leser / boden;
}

// The two readers one after the other: two openings of each file.
void BM_Tag_dann_Header(benchmark::State& state, Art* art) {
    for (auto _ : state) {
        for (const QString& pfad : art->Pfade) {
            if (!MP3_Tag::lese_ID3_Tag(pfad) || !MP3_Tag::lese_MP3_Header(pfad)) state.SkipWithError("unreadable");
        }
    }
    state.SetItemsProcessed(state.iterations() * Anzahl_Dateien);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<bench_verhaeltnis::Paar> paare;
    for (const auto& art : dateien().Arten) {
        const std::string name = "BM_Tag_und_Header/" + art->Name;
        benchmark::RegisterBenchmark(name.c_str(), BM_Tag_und_Header, art.get())
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Durchgaenge);
        paare.push_back({name, "the plain reads of the same bytes", Ziel, "reader/floor"});
    }
    benchmark::RegisterBenchmark("BM_Tag_dann_Header/erzeugt", BM_Tag_dann_Header, dateien().Arten.front().get())
        ->Unit(benchmark::kMillisecond);
    return bench_verhaeltnis::laufen(argc, argv, paare);
}
