// Rebuilding the main window's song list of a 5000-song database (filter, sort, fill the list and
// lay it out): after a category click and after a search keystroke, when the songs' texts did not
// change, and after a change of the sort mode. Beside each, in the same run, its floor: the German
// sort of the same entries with their collation keys made beforehand, then the list filled with
// the same ready row texts and laid out. Argument 1: realistic texts, 0: plain texts.
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "app/mainwindow/listenaufbau.h"
#include "bench/fenster_bench.h"

#include <QApplication>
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
    Start::Fenstervorgaben vorgaben{f};
    explicit Fenster(bool realistisch) {
        fenster_bench::fuelle_Datenbank(realistisch);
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

// The floor: the entries the list sorts for the songs that pass the search (all songs for an empty
// text), their collation keys made beforehand, in sort mode 2.
void messe_Boden(benchmark::State& state, const QString& suche) {
    Fenster w(state.range(0) != 0);
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    std::vector<QCollatorSortKey> schluessel;
    QStringList texte;
    const QString gross = Werkzeuge::Grossbuchstaben(suche);
    for (int i = 1; i <= Datenbank::Anzahl_Lieder; ++i) {
        const Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
        const QString eintrag = Listenaufbau::Schluessel(l, 2);
        if (!eintrag.contains(gross)) continue;
        schluessel.push_back(collator.sortKey(eintrag + Werkzeuge::fuehrende_Nullen(i, 8)));
        texte << Listenaufbau::Zeilentext(l, 2);
    }
    std::vector<int> folge(schluessel.size());
    QStringList zeilen;
    for (auto _ : state) {
        std::iota(folge.begin(), folge.end(), 0);
        std::sort(folge.begin(), folge.end(), [&](int a, int b) {
            return schluessel[static_cast<std::size_t>(a)].compare(schluessel[static_cast<std::size_t>(b)]) < 0;
        });
        zeilen.clear();
        zeilen.reserve(static_cast<qsizetype>(folge.size()));
        for (const int j : folge) zeilen << texte[j];
        w.f.Liste->clear();
        w.f.Liste->addItems(zeilen);
        w.f.Liste->doItemsLayout();
    }
    state.counters["rows"] = static_cast<double>(folge.size());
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
