// The statistics over a database of 5000 songs: the view "Einsortiert" (the dates of 5000 real
// song files, the counts and the chart of a year) beside plain stat() calls on the same files,
// and the play-count view with the most played songs first.
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/statistics/anzahl_gehoert.h"
#include "app/statistics/einsortiert.h"
#include "platform/runtime/clock.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <utime.h>

namespace {

// 5000 empty song files dated over three years, made once.
class Ordner {
public:
    Ordner() {
        pfad_ = dir_.path() + QLatin1Char('/');
        const std::int64_t jetzt = rt::Now().toQDateTime().toSecsSinceEpoch();
        for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
            const QByteArray name = QFile::encodeName(pfad_ + Lied_Dienste::Lied_Dateiname(nr));
            QFile datei(QString::fromUtf8(name));
            datei.open(QIODevice::WriteOnly);
            datei.close();
            const struct utimbuf zeit {
                static_cast<time_t>(jetzt - (nr * 7919LL) % (3 * 365 * 86400LL)),
                    static_cast<time_t>(jetzt - (nr * 7919LL) % (3 * 365 * 86400LL))
            };
            ::utime(name.constData(), &zeit);
            namen_.push_back(name);
        }
    }
    const QString& pfad() const { return pfad_; }
    const std::vector<QByteArray>& namen() const { return namen_; }

private:
    QTemporaryDir dir_;
    QString pfad_;
    std::vector<QByteArray> namen_;
};

Ordner& ordner() {
    static Ordner o;
    return o;
}

void BM_stat_5000(benchmark::State& state) {
    const Ordner& o = ordner();
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (const QByteArray& name : o.namen()) {
            struct stat info {};
            if (::stat(name.constData(), &info) == 0) summe += info.st_mtime;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_stat_5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Einsortiert_5000(benchmark::State& state) {
    const Ordner& o = ordner();
    Einsortiert::Spalten spalten;
    for (int m = 1; m <= 12; ++m) spalten[static_cast<std::size_t>(m)] = {44 + (m - 1) * 36, 36};
    const rt::DateTime heute = rt::Now();
    for (auto _ : state) {
        const Einsortiert::Dateidaten daten = Einsortiert::lese_Dateidaten(o.pfad(), Datenbank::Max_Lieder);
        benchmark::DoNotOptimize(
            Einsortiert::berechne(daten.Daten, Datenbank::Max_Lieder, heute.Year(), 250, spalten, heute));
    }
}
BENCHMARK(BM_Einsortiert_5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Anzahl_gehoert_5000(benchmark::State& state) {
    std::vector<Datenbank::Lied> lieder(Datenbank::Max_Lieder + 1);
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
        Datenbank::Lied& l = lieder[static_cast<std::size_t>(nr)];
        l.Artist = QStringLiteral("Künstler Nummer %1").arg(nr % 800);
        l.Titel = QStringLiteral("Ein Lied mit dem Titel Nr. %1").arg(nr);
        l.Anzahl = (nr * 7919) % 120;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Anzahl_gehoert::baue(Anzahl_gehoert::meistgespielte_zuerst, 0, lieder, Datenbank::Max_Lieder));
}
BENCHMARK(BM_Anzahl_gehoert_5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
