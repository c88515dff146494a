// The intake of new songs: 500 encoder-made song files (bench/kodierte_lieder.h, the kinds in turn,
// each file with a tag of its own) taken into a nearly full database folder on the disk (4500 songs
// whose duplicate index the intake builds and uses; copy, tag read, entry), measured in turn within each
// iteration with its floor: a plain copy of the same files into a folder of the same file system
// and the same 4500 files, the tag of every file read with the intake's reader, and one syncfs,
// which is what taking them in durably must at least do. The program ends with the median ratio of
// the repetitions (run with --benchmark_repetitions=5). Beside it, one lookup of the duplicate test
// over 5000 songs and the building of its index.
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/mp3_tag.h"
#include "app/maintenance/lieder_kopieren.h"
#include "bench/kodierte_lieder.h"
#include "bench/ordner.h"
#include "bench/verhaeltnis.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"
#include "tests/support/mp3_dateien.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int Anzahl = 500;
constexpr int Vorhanden = Datenbank::Max_Lieder - Anzahl;
constexpr double Ziel = 1.3;

// The source files on the disk, written once, beside the two folders the copies go to.
struct Quellen {
    std::unique_ptr<QTemporaryDir> ordner = bench_ordner::auf_Platte();
    std::vector<Lieder_Kopieren::Eintrag> eintraege;
    qint64 Bytes = 0;

    Quellen() {
        std::vector<QByteArray> arten;
        for (const bench_kodiert::Kodierung& k : bench_kodiert::Kodierungen()) {
            const QByteArray mp3 = bench_kodiert::kodiere(k, ordner->filePath(QString::fromLatin1(k.Name) + ".mp3"));
            if (!mp3.isEmpty()) arten.push_back(mp3);
        }
        // Without mpv, generated frames stand in for the encoder's.
        if (arten.empty()) arten.push_back(testhilfen::stille_Rahmen(300));
        QDir().mkpath(ordner->filePath(QStringLiteral("quelle")));
        for (int i = 1; i <= Anzahl; ++i) {
            testhilfen::ID3v1 tag;
            tag.Artist = "Artist " + QByteArray::number(i % 37);
            tag.Titel = "Lied " + QByteArray::number(i);
            const QString pfad = ordner->filePath(QStringLiteral("quelle/%1.mp3").arg(i));
            QFile f(pfad);
            f.open(QIODevice::WriteOnly);
            Bytes += f.write(arten[static_cast<std::size_t>(i) % arten.size()] + testhilfen::ID3v1_Tag(tag));
            eintraege.push_back({pfad, 1});
        }
        bench_ordner::synchronisiere(ordner->path());
    }
    QString Ziel(int n) const { return ordner->filePath(QStringLiteral("ziel%1/").arg(n)); }
};

Quellen& quellen() {
    static Quellen q;
    return q;
}

// Both target folders hold the files of the songs 1..Vorhanden and nothing more, and nothing of
// the last round is left to write. The songs' files are older than every new file: the duplicate
// test finds none of them.
void leere_Ziele() {
    static bool angelegt = false;
    const QDateTime frueher(QDate(2020, 1, 1), QTime(12, 0));
    for (int n : {1, 2}) {
        const QString ziel = quellen().Ziel(n);
        if (!angelegt) {
            QDir().mkpath(ziel);
            for (int nr = 1; nr <= Vorhanden; ++nr) {
                QFile f(ziel + Lied_Dienste::Lied_Dateiname(nr));
                f.open(QIODevice::WriteOnly);
                f.setFileTime(frueher.addSecs(nr), QFileDevice::FileModificationTime);
            }
        }
        for (int nr = Vorhanden + 1; nr <= Datenbank::Max_Lieder; ++nr)
            QFile::remove(ziel + Lied_Dienste::Lied_Dateiname(nr));
    }
    angelegt = true;
    bench_ordner::synchronisiere(quellen().Ziel(1));
}

double Sekunden_seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The sizes of the songs of the database (kilobytes): a band around those of the new files, the
// lowest and the number of sizes in it. Each new file's size is shared by dozens of songs whose
// files the duplicate test looks at (a real collection, spread over thousands of sizes, shares
// fewer).
std::pair<std::int32_t, std::int32_t> Groessenband() {
    static const std::pair<std::int32_t, std::int32_t> band = [] {
        std::int32_t kleinste = Datenbank::Max_Lieder * 1000, groesste = 0;
        for (const auto& e : quellen().eintraege) {
            const std::int32_t kb = rt::CLng(static_cast<double>(QFileInfo(e.Quelle).size()) / 1024.0);
            kleinste = std::min(kleinste, kb);
            groesste = std::max(groesste, kb);
        }
        return std::pair{kleinste - 20, groesste - kleinste + 41};
    }();
    return band;
}

// The intake as "Ok" runs it up to the entry of the songs; eintrag gets the time of the entry.
double Aufnahme(double& eintrag) {
    Datenbank::reset();
    Datenbank::setze_Standard_Kategorien(true);
    Datenbank::DB_Verzeichnis = quellen().Ziel(1);
    const auto [unten, breite] = Groessenband();
    for (int nr = 1; nr <= Vorhanden; ++nr) Datenbank::Lieder[nr].Dateigröße = unten + nr % breite;
    Datenbank::Anzahl_Lieder = Vorhanden;
    const auto t = std::chrono::steady_clock::now();
    const auto genommen = Lieder_Kopieren::kopiere_Lieder(quellen().eintraege, false, nullptr);
    const auto e = std::chrono::steady_clock::now();
    for (const std::uint8_t k : genommen.Kategorien) Lied_Eintrag::haenge_an(k);
    eintrag += Sekunden_seit(e);
    return Sekunden_seit(t);
}

// The floor: the same files copied plainly as the next songs, the tag of each read as the
// intake must, then one syncfs.
double Boden() {
    const std::filesystem::path ziel = quellen().Ziel(2).toStdString();
    const auto t = std::chrono::steady_clock::now();
    int n = Vorhanden;
    for (const auto& e : quellen().eintraege) {
        std::filesystem::copy_file(e.Quelle.toStdString(), ziel / Lied_Dienste::Lied_Dateiname(++n).toStdString());
        benchmark::DoNotOptimize(MP3_Tag::lese_Tag_und_Header(e.Quelle));
    }
    bench_ordner::synchronisiere(quellen().Ziel(2));
    return Sekunden_seit(t);
}

void BM_Aufnahme_500_Lieder(benchmark::State& state) {
    quellen();
    double aufnahme = 0, eintrag = 0, boden = 0;
    bool zuerst_Aufnahme = true;
    for (auto _ : state) {
        state.PauseTiming();
        leere_Ziele();
        state.ResumeTiming();
        // Each goes first in every other round, so that neither always finds the disk busier.
        if (zuerst_Aufnahme) aufnahme += Aufnahme(eintrag);
        boden += Boden();
        if (!zuerst_Aufnahme) aufnahme += Aufnahme(eintrag);
        zuerst_Aufnahme = !zuerst_Aufnahme;
        if (Datenbank::Anzahl_Lieder != Datenbank::Max_Lieder) state.SkipWithError("not every song was taken");
    }
    const auto runden = static_cast<double>(state.iterations());
    state.counters["intake_ms"] = aufnahme * 1e3 / runden;
    state.counters["entry_ms"] = eintrag * 1e3 / runden;
    state.counters["floor_ms"] = boden * 1e3 / runden;
    state.counters["intake/floor"] = aufnahme / boden;
    state.counters["MB"] = static_cast<double>(quellen().Bytes) / 1e6;
    state.counters["songs_a_size"] = static_cast<double>(Vorhanden) / Groessenband().second;
}
BENCHMARK(BM_Aufnahme_500_Lieder)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

// 5000 songs, sizes repeating every 100 songs and times every 2500: each lookup of a song's size
// and time finds it and one more. The first lookup of a size looks at its songs' files.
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
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr)
        zeiten[nr] = *rt::modificationTime(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr));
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

// Building the index itself ("Sammle Informationen...") over 5000 songs, whose files it looks at
// only when their size is looked up.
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

int main(int argc, char** argv) {
    return bench_verhaeltnis::laufen(
        argc, argv,
        {{"BM_Aufnahme_500_Lieder", "a plain copy of the same files and one syncfs", Ziel, "intake/floor"}});
}
