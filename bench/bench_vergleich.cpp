// Comparing the songs of another database of 5000 songs with an open database of 5000 songs: the
// classification alone with the file dates given, the file dates of 5000 song files read, and
// beside them the floor of reading them: 5000 plain stat calls on the same files.
#include "app/core/datenbank.h"
#include "app/core/doppelte_suche.h"
#include "app/core/lied_dienste.h"
#include "app/exchange/lied_abgleich.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

constexpr int N = Datenbank::Max_Lieder;

struct Paar {
    Paar() {
        for (int i = 1; i <= N; ++i) {
            Datenbank::Lied& l = hier[static_cast<std::size_t>(i)];
            l.Artist = QStringLiteral("Künstler Nummer %1").arg(i % 800);
            l.Titel = QStringLiteral("Ein Lied mit dem Titel Nr. %1").arg(i);
            l.Dateigröße = 3000 + i % 1000;
            daten_hier[static_cast<std::size_t>(i)] = rt::DateTime::fromSeconds(3'900'000'000LL + i * 7);
        }
        // The other database: most songs the same, every tenth renamed, every tenth another file,
        // every tenth new; in another order than here.
        for (int k = 1; k <= N; ++k) {
            const int i = (k * 2003) % N + 1;
            Fremd f{hier[static_cast<std::size_t>(i)].Titel, hier[static_cast<std::size_t>(i)].Artist,
                    hier[static_cast<std::size_t>(i)].Dateigröße, daten_hier[static_cast<std::size_t>(i)]};
            if (k % 10 == 1) f.titel += QStringLiteral(" (Remix)");
            if (k % 10 == 2) f.datum = rt::DateTime::fromSeconds(f.datum->seconds() + 1);
            if (k % 10 == 3) {
                f.titel = QStringLiteral("Neu %1").arg(k);
                f.datum = rt::DateTime::fromSeconds(1);
            }
            dort.push_back(f);
        }
    }
    struct Fremd {
        QString titel;
        QString artist;
        std::int32_t kb;
        std::optional<rt::DateTime> datum;
    };
    std::int32_t klassifiziere(const Lied_Abgleich::Dateidaten& daten) const {
        const Lied_Abgleich::Bestand bestand(hier, N, daten);
        std::int32_t gleich = 0;
        for (const Fremd& f : dort)
            gleich += bestand.finde(f.titel, f.artist, f.kb, f.datum).ergebnis == Lied_Abgleich::Ergebnis::gleich;
        return gleich;
    }

    std::vector<Datenbank::Lied> hier = std::vector<Datenbank::Lied>(N + 1);
    Lied_Abgleich::Dateidaten daten_hier = Lied_Abgleich::Dateidaten(N + 1);
    std::vector<Fremd> dort;
};

void BM_Vergleich_klassifizieren_5000(benchmark::State& state) {
    const Paar p;
    for (auto _ : state) benchmark::DoNotOptimize(p.klassifiziere(p.daten_hier));
    if (p.klassifiziere(p.daten_hier) != N * 7 / 10) state.SkipWithError("wrong classification");
}
BENCHMARK(BM_Vergleich_klassifizieren_5000)->Unit(benchmark::kMillisecond);

// 5000 song files in a folder of their own.
struct Ordner {
    Ordner() {
        pfad = dir.path() + QLatin1Char('/');
        for (int i = 1; i <= N; ++i) {
            QFile f(pfad + Lied_Dienste::Lied_Dateiname(i));
            if (!f.open(QIODevice::WriteOnly)) return;
            f.write("x");
        }
        for (int i = 1; i <= N; ++i) namen.push_back(QFile::encodeName(pfad + Lied_Dienste::Lied_Dateiname(i)));
    }
    QTemporaryDir dir;
    QString pfad;
    std::vector<QByteArray> namen;
};

void BM_Vergleich_mit_Dateidaten_5000(benchmark::State& state) {
    const Paar p;
    const Ordner o;
    for (auto _ : state) {
        const Lied_Abgleich::Dateidaten daten = Doppelte_Suche::lese_Datei_Daten(o.pfad, N, QString());
        benchmark::DoNotOptimize(p.klassifiziere(daten));
    }
}
BENCHMARK(BM_Vergleich_mit_Dateidaten_5000)->Unit(benchmark::kMillisecond);

void BM_Dateidaten_lesen_5000(benchmark::State& state) {
    const Ordner o;
    for (auto _ : state) benchmark::DoNotOptimize(Doppelte_Suche::lese_Datei_Daten(o.pfad, N, QString()));
}
BENCHMARK(BM_Dateidaten_lesen_5000)->Unit(benchmark::kMillisecond);

// The floor: one stat call per file, the paths made beforehand.
void BM_stat_5000(benchmark::State& state) {
    const Ordner o;
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (const QByteArray& name : o.namen) {
            struct stat info {};
            if (::stat(name.constData(), &info) == 0) summe += info.st_mtime;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_stat_5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
