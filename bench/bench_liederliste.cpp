// Rebuilding the main window's song list of a 5000-song database (filter, sort, fill the list and
// lay it out): after a category click and after a search keystroke, when the songs' texts did not
// change, and after a change of the sort mode. Beside each, in the same run, its floor: the least
// any program must do for the job when the texts did not change, with the order of all songs, their
// entries and row texts made beforehand: pick the songs that pass (category and search) in that
// order, fill the list with their rows and lay it out. Argument 1: realistic texts, 0: plain texts.
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "app/mainwindow/listenaufbau.h"
#include "bench/fenster_bench.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {

// The search text of a keystroke: one letter that most songs contain.
const QString Suchtext = QStringLiteral("e");

struct Fenster {
    Soravel f;
    explicit Fenster(bool realistisch) {
        fenster_bench::fuelle_Datenbank(realistisch);
        Einstellungen::lese_Einstellungen(Start::Fenstervorgaben(f));
        Liederliste::aktualisiere_Kategorie_List(f, false);
        f.setEnabled(true);
        f.show();
        QApplication::processEvents();
    }
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    void suche(const QString& text) {
        const QSignalBlocker still(f.Schnellsuche);
        f.Schnellsuche->setText(text);
    }
    void baue_neu() {
        Liederliste::aktualisiere_Liste(f);
        // The layout of the rows, as the next paint would do it.
        f.Liste->doItemsLayout();
        benchmark::DoNotOptimize(f.Liste->count());
    }
};

// The floor: the songs that pass the categories and the search (all songs for an empty text) in
// the German order of sort mode 2, their entries and row texts made beforehand.
void messe_Boden(benchmark::State& state, const QString& suche) {
    Fenster w(state.range(0) != 0);
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    std::vector<QCollatorSortKey> schluessel;
    QStringList eintraege;
    QStringList texte;
    for (int i = 1; i <= Datenbank::Anzahl_Lieder; ++i) {
        const Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
        eintraege << Listenaufbau::Schluessel(l, 2);
        schluessel.push_back(collator.sortKey(eintraege.back() + Werkzeuge::fuehrende_Nullen(i, 8)));
        texte << Listenaufbau::Zeilentext(l, 2);
    }
    std::vector<int> folge(schluessel.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(), [&](int a, int b) {
        return schluessel[static_cast<std::size_t>(a)].compare(schluessel[static_cast<std::size_t>(b)]) < 0;
    });
    Listenaufbau::Auswahl auswahl{};
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k)
        auswahl[static_cast<std::size_t>(k)] = w.f.zeige_Kategorie[static_cast<std::size_t>(k)]->isChecked();
    QStringList zeilen;
    for (auto _ : state) {
        const QString gross = Werkzeuge::Grossbuchstaben(suche);
        zeilen.clear();
        for (const int j : folge) {
            if (!Listenaufbau::gezeigt(auswahl, Datenbank::Lieder[static_cast<std::size_t>(j) + 1])) continue;
            if (!gross.isEmpty() && !eintraege[j].contains(gross)) continue;
            zeilen << texte[j];
        }
        {
            const QSignalBlocker still(w.f.Liste);
            w.f.Liste->clear();
            w.f.Liste->addItems(zeilen);
        }
        w.f.Liste->doItemsLayout();
    }
    state.counters["rows"] = static_cast<double>(zeilen.size());
}

void BM_Boden(benchmark::State& state) { messe_Boden(state, QString()); }
void BM_Boden_Suche(benchmark::State& state) { messe_Boden(state, Suchtext); }

// A click on a category: the same songs, the filter asked again.
void BM_nach_Kategorie_Klick(benchmark::State& state) {
    Fenster w(state.range(0) != 0);
    for (auto _ : state) w.baue_neu();
    state.counters["rows"] = w.f.Liste->count();
}

void BM_nach_Suchtaste(benchmark::State& state) {
    Fenster w(state.range(0) != 0);
    w.suche(Suchtext);
    for (auto _ : state) w.baue_neu();
    state.counters["rows"] = w.f.Liste->count();
}

// The sort mode changes back and forth: every entry is made anew.
void BM_nach_Sortiermodus(benchmark::State& state) {
    Fenster w(state.range(0) != 0);
    int modus = 2;
    for (auto _ : state) {
        modus = 3 - modus;
        w.f.Listendaten.setze_Sortiermodus(modus);
        w.baue_neu();
    }
    state.counters["rows"] = w.f.Liste->count();
}

BENCHMARK(BM_Boden)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_nach_Kategorie_Klick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Boden_Suche)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_nach_Suchtaste)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_nach_Sortiermodus)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The rebuilds after a click or a keystroke meet their goal against the floor; a new sort mode
// makes every entry anew and is shown beside the same floor.
const bool verglichen = [] {
    for (const char* a : {"/1", "/0"}) {
        fenster_bench::vergleiche({std::string("BM_nach_Kategorie_Klick") + a, std::string("BM_Boden") + a, 1.3});
        fenster_bench::vergleiche({std::string("BM_nach_Suchtaste") + a, std::string("BM_Boden_Suche") + a, 1.3});
        fenster_bench::vergleiche({std::string("BM_nach_Sortiermodus") + a, std::string("BM_Boden") + a, 0});
    }
    return true;
}();

} // namespace
