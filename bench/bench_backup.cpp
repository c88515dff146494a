// Planning a backup of 5000 songs (about 4000 to 9000 kB each) in portions of 650 MB and writing its
// portion files into a folder on the disk, as the window's Ok does while the user waits, measured in
// turn within each iteration with the copy of the bytes themselves: the same files (same names,
// same bytes, computed beforehand) written plainly, then one syncfs. The program ends with the
// median wait beyond that copy (run with --benchmark_repetitions=5); beside it, the planning alone.
#include "app/core/datenbank.h"
#include "app/maintenance/backup_plan.h"
#include "app/maintenance/portionsdatei.h"
#include "bench/ordner.h"
#include "bench/verhaeltnis.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString Name = QStringLiteral("MP3-BACKUP vom 04-Dez-04");
const QString Groesse = QStringLiteral("650");

// The most the window may keep the user waiting beyond the copy of the bytes, in milliseconds.
constexpr double Ziel_ms = 100;

struct Bestand {
    std::unique_ptr<QTemporaryDir> ordner = bench_ordner::auf_Platte();

    Bestand() {
        Datenbank::reset();
        Datenbank::setze_Standard_Kategorien(true);
        const char* artists[] = {"Abba", "Beatles", "Cher", "Depeche Mode", "Eurythmics", "Falco", "Genesis", "Heino"};
        for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
            lied.Artist = QString::fromUtf8(artists[(nr * 7) % 8]) + QStringLiteral(" %1").arg(nr % 97);
            lied.Titel = QStringLiteral("Lied %1").arg((nr * 7919) % 5003);
            lied.Kategorie = static_cast<std::uint8_t>(1 + (nr * 13) % 6);
            lied.Dateigröße = 4000 + (nr * 2654435761u) % 5001;
        }
        Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    }
    // The folders of the two writers, on one file system.
    QString Pfad(int n) const { return ordner->filePath(QStringLiteral("%1/").arg(n)); }
};

Bestand& bestand() {
    static Bestand b;
    return b;
}

double Sekunden_seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Ok's work once the user named the folder and the files.
double Portionen_schreiben(int& dateien) {
    const auto t = std::chrono::steady_clock::now();
    Backup_Plan plan;
    plan.alle_Lieder();
    dateien = plan.schreibe_Portionsdateien(bestand().Pfad(1), Name, Backup_Plan::Grenze(Groesse));
    return Sekunden_seit(t);
}

// The copy of the bytes: the same files written plainly, then one syncfs.
double Bytes_schreiben(const std::vector<std::pair<QString, QByteArray>>& dateien) {
    const auto t = std::chrono::steady_clock::now();
    for (const auto& [pfad, bytes] : dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 0;
    }
    bench_ordner::synchronisiere(bestand().Pfad(2));
    return Sekunden_seit(t);
}

void BM_Backup_Portionsdateien_5000(benchmark::State& state) {
    for (int n : {1, 2}) QDir().mkpath(bestand().Pfad(n));
    Backup_Plan plan;
    plan.alle_Lieder();
    const auto portionen = Backup_Plan::Portionen(plan.Reihenfolge(), Backup_Plan::Grenze(Groesse));
    std::vector<std::pair<QString, QByteArray>> bytes;
    for (std::size_t n = 1; n <= portionen.size(); ++n)
        bytes.emplace_back(Portionsdatei::Pfad(bestand().Pfad(2), Name, static_cast<int>(n)),
                           Portionsdatei::Inhalt(portionen[n - 1]));
    double job = 0, boden = 0;
    int dateien = 0;
    bool zuerst_Job = true;
    for (auto _ : state) {
        state.PauseTiming();
        bench_ordner::synchronisiere(bestand().Pfad(1));
        state.ResumeTiming();
        // Each goes first in every other round, so that neither always finds the disk busier.
        if (zuerst_Job) job += Portionen_schreiben(dateien);
        const double b = Bytes_schreiben(bytes);
        if (b <= 0) state.SkipWithError("not written");
        boden += b;
        if (!zuerst_Job) job += Portionen_schreiben(dateien);
        zuerst_Job = !zuerst_Job;
        if (dateien != static_cast<int>(bytes.size())) state.SkipWithError("not written");
    }
    const auto runden = static_cast<double>(state.iterations());
    state.counters["Ok_ms"] = job * 1e3 / runden;
    state.counters["copy_ms"] = boden * 1e3 / runden;
    state.counters["wait_beyond_copy_ms"] = (job - boden) * 1e3 / runden;
    state.counters["Ok/copy"] = job / boden;
    state.counters["Dateien"] = dateien;
}
BENCHMARK(BM_Backup_Portionsdateien_5000)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Planning alone: the order of 5000 songs and the cut.
void BM_Backup_planen_5000(benchmark::State& state) {
    bestand();
    for (auto _ : state) {
        Backup_Plan plan;
        plan.alle_Lieder();
        auto portionen = Backup_Plan::Portionen(plan.Reihenfolge(), Backup_Plan::Grenze(Groesse));
        benchmark::DoNotOptimize(portionen);
    }
}
BENCHMARK(BM_Backup_planen_5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_verhaeltnis::laufen(
        argc, argv,
        {{"BM_Backup_Portionsdateien_5000", "the same bytes written plainly and one syncfs", 0, "Ok/copy"},
         {"BM_Backup_Portionsdateien_5000", "ms the window waits beyond that copy", Ziel_ms, "wait_beyond_copy_ms"}});
}
