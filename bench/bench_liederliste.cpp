// Rebuilding the main window's song list of a 5000-song database: filter, sort, fill the list
// and lay it out. Beside it, in the same run, its parts: the German sort of 5000 keys alone and
// the filling of the list widget alone, so that the ratios can be read off one output.
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "bench/fenster_bench.h"
#include "platform/forms/sortierliste.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

struct Fenster {
    Soravel f;
    Start::Fenstervorgaben vorgaben{f};
    Fenster() {
        fenster_bench::fuelle_Datenbank();
        Einstellungen::setze_Hooks(&vorgaben);
        Einstellungen::lese_Einstellungen();
        Liederliste::aktualisiere_Kategorie_List(f, false);
        f.setEnabled(true);
        f.show();
        QApplication::processEvents();
    }
    ~Fenster() { Einstellungen::setze_Hooks(nullptr); }
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;
};

void BM_Liste_neu_aufbauen_5000(benchmark::State& state) {
    Fenster w;
    for (auto _ : state) {
        Liederliste::aktualisiere_Liste(w.f);
        // The layout of the rows, as the next paint would do it.
        w.f.Liste->doItemsLayout();
        benchmark::DoNotOptimize(w.f.Liste->count());
    }
    state.SetItemsProcessed(state.iterations() * w.f.Liste->count());
}

void BM_nur_Sortierung_5000(benchmark::State& state) {
    fenster_bench::fuelle_Datenbank();
    QStringList schluessel;
    for (int i = 1; i <= Datenbank::Max_Lieder; ++i) {
        const Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
        schluessel << (l.Artist + l.Titel).toUpper() + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
    }
    forms::SortierListe s;
    for (auto _ : state) {
        s.clear();
        for (const QString& k : schluessel) s.addItem(k);
        benchmark::DoNotOptimize(s.item(0));
    }
}

void BM_nur_Liste_fuellen_5000(benchmark::State& state) {
    Fenster w;
    QStringList texte;
    for (int i = 1; i <= Datenbank::Max_Lieder; ++i)
        texte << Datenbank::Lieder[static_cast<std::size_t>(i)].Artist + QStringLiteral(" - ") +
                     Datenbank::Lieder[static_cast<std::size_t>(i)].Titel;
    for (auto _ : state) {
        w.f.Liste->clear();
        w.f.Liste->addItems(texte);
        w.f.Liste->doItemsLayout();
    }
}

BENCHMARK(BM_nur_Sortierung_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_nur_Liste_fuellen_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Liste_neu_aufbauen_5000)->Unit(benchmark::kMillisecond);

} // namespace
