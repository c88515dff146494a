// Planning a backup of 5000 songs (about 4000 to 9000 kB each) in portions of 650 MB: the order
// of the songs, the cut into portions and writing the portion files, beside writing the same files
// (same names, same bytes, computed beforehand) in one go through the safe writer, which is what
// any way of making them must at least do.
#include "app/core/datenbank.h"
#include "app/maintenance/backup_plan.h"
#include "app/maintenance/portionsdatei.h"
#include "platform/runtime/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

const QString Name = QStringLiteral("MP3-BACKUP vom 04-Dez-04");
const QString Groesse = QStringLiteral("650");

struct Bestand {
    QTemporaryDir ordner{QDir::tempPath() + QStringLiteral("/bench-backup-XXXXXX")};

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
    QString Pfad() const { return ordner.path() + QLatin1Char('/'); }
};

Bestand& bestand() {
    static Bestand b;
    return b;
}

void BM_Backup_planen_und_schreiben_5000(benchmark::State& state) {
    const QString ziel = bestand().Pfad();
    int dateien = 0;
    for (auto _ : state) {
        Backup_Plan plan;
        plan.alle_Lieder();
        dateien = plan.schreibe_Portionsdateien(ziel, Name, Backup_Plan::Grenze(Groesse));
        if (dateien == 0) state.SkipWithError("not written");
    }
    state.counters["Dateien"] = dateien;
}
BENCHMARK(BM_Backup_planen_und_schreiben_5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The limit: the same files written in one go.
void BM_Backup_nur_schreiben_5000(benchmark::State& state) {
    Backup_Plan plan;
    plan.alle_Lieder();
    const auto portionen = Backup_Plan::Portionen(plan.Reihenfolge(), Backup_Plan::Grenze(Groesse));
    std::vector<std::pair<QString, QByteArray>> dateien;
    for (std::size_t n = 1; n <= portionen.size(); ++n)
        dateien.emplace_back(Portionsdatei::Pfad(bestand().Pfad(), Name, static_cast<int>(n)),
                             Portionsdatei::Inhalt(portionen[n - 1]));
    for (auto _ : state)
        for (const auto& [pfad, bytes] : dateien)
            if (!rt::writeFileSafely(pfad, bytes)) state.SkipWithError("not written");
    state.counters["Dateien"] = static_cast<double>(dateien.size());
}
BENCHMARK(BM_Backup_nur_schreiben_5000)->Unit(benchmark::kMillisecond)->UseRealTime();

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

BENCHMARK_MAIN();
