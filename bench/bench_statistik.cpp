// The statistics over a database of 5000 songs: the view "Einsortiert" (the dates of 5000 real
// song files, the counts and the chart of a year) beside its floor, the dates of the same files
// looked up as the view looks them up (by their names relative to the open folder), and the
// play-count view with the most played songs first.
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/statistics/anzahl_gehoert.h"
#include "app/statistics/einsortiert.h"
#include "bench/verhaeltnis.h"
#include "platform/runtime/clock.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
            namen_.push_back(QFile::encodeName(Lied_Dienste::Lied_Dateiname(nr)));
        }
    }
    const QString& pfad() const { return pfad_; }
    // The files' names within the folder.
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

// The floor: the folder opened, the dates of its 5000 files by their names made beforehand.
void BM_stat_5000(benchmark::State& state) {
    const Ordner& o = ordner();
    const QByteArray pfad = QFile::encodeName(o.pfad());
    for (auto _ : state) {
        const int ordner_fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::int64_t summe = 0;
        for (const QByteArray& name : o.namen()) {
            struct stat info {};
            if (::fstatat(ordner_fd, name.constData(), &info, 0) == 0) summe += info.st_mtime;
        }
        ::close(ordner_fd);
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_stat_5000)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
BENCHMARK(BM_Einsortiert_5000)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
BENCHMARK(BM_Anzahl_gehoert_5000)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench_verhaeltnis::laufen(argc, argv, {{"BM_Einsortiert_5000", "BM_stat_5000"}});
}
