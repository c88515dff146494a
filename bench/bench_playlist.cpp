// The playlist window with 5000 songs: adding them all one by one (as "alle zur Playlist
// hinzufügen" does), sorting them, saving them to a playlist file and opening such a file again,
// each through the window's own handlers with scripted dialogs and message boxes.
#include "app/core/datenbank.h"
#include "bench/programm_bench.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The songs in an order that is neither that of their numbers nor that of their texts.
std::int32_t gemischt(int i) { return static_cast<std::int32_t>((i * 2003L) % Datenbank::Max_Lieder + 1); }

struct Fenster : fenster_bench::Programm {
    forms::ScriptedFileDialogs dateiwahl;

    Fenster() : Programm(QStringLiteral("playlist")) {
        fenster = std::make_unique<Programmfenster>(f);
        Playlist().zeigen();
        QApplication::processEvents();
    }

    ::Playlist& Playlist() { return fenster->Playlistfenster(); }

    void leeren() {
        // Yes to the question whether to clear them all.
        if (Playlist().Eintraege().Anzahl() > 1) boxen.answer(forms::vbYes);
        Playlist().alle_löschen_Click();
    }
    void fuellen() {
        for (int i = 0; i < Datenbank::Max_Lieder; ++i) Playlist().add_Lied(gemischt(i), true);
    }
    // The rows laid out, as the next paint would do it.
    void auslegen() { Playlist().Liste->doItemsLayout(); }
    void pruefe(benchmark::State& state, int anzahl) {
        if (Playlist().Liste->count() != anzahl || Playlist().Eintraege().Anzahl() != anzahl)
            state.SkipWithError("the list does not hold the songs");
    }
};

void BM_Playlist_5000_hinzufuegen(benchmark::State& state) {
    Fenster w;
    for (auto _ : state) {
        state.PauseTiming();
        w.leeren();
        state.ResumeTiming();
        w.fuellen();
        w.auslegen();
    }
    w.pruefe(state, Datenbank::Max_Lieder);
    // No song was there twice: nothing was asked while adding.
    for (const forms::ScriptedMessageBoxes::Shown& box : w.boxen.shown)
        if (box.caption == QStringLiteral("Lied hinzufügen")) state.SkipWithError("a question was asked while adding");
}

void BM_Playlist_5000_sortieren(benchmark::State& state) {
    Fenster w;
    for (auto _ : state) {
        state.PauseTiming();
        w.leeren();
        w.fuellen();
        state.ResumeTiming();
        w.Playlist().Playlist_sortieren_Click();
        w.auslegen();
    }
    w.pruefe(state, Datenbank::Max_Lieder);
}

void BM_Playlist_5000_speichern(benchmark::State& state) {
    Fenster w;
    w.fuellen();
    const QString pfad = w.Datei("Liste.M3U");
    for (auto _ : state) {
        w.dateiwahl.answer(pfad);
        if (!w.Playlist().speichern_Click()) state.SkipWithError("the playlist was not saved");
    }
    if (QFile(pfad).size() !=
        static_cast<qint64>(Datenbank::Max_Lieder) * (Datenbank::DB_Verzeichnis.toUtf8().size() + 14))
        state.SkipWithError("the file does not hold the songs");
}

void BM_Playlist_5000_oeffnen(benchmark::State& state) {
    Fenster w;
    w.fuellen();
    const QString pfad = w.Datei("Liste.M3U");
    w.dateiwahl.answer(pfad);
    if (!w.Playlist().speichern_Click()) state.SkipWithError("the playlist was not saved");
    for (auto _ : state) {
        // The list is full when the file is opened: its rows go first.
        w.dateiwahl.answer(pfad);
        w.Playlist().öffnen_Click();
        w.auslegen();
    }
    w.pruefe(state, Datenbank::Max_Lieder);
    if (!w.Playlist().Eintraege().gespeichert()) state.SkipWithError("the opened list counts as unsaved");
}

BENCHMARK(BM_Playlist_5000_hinzufuegen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Playlist_5000_sortieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Playlist_5000_speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Playlist_5000_oeffnen)->Unit(benchmark::kMillisecond);

} // namespace
