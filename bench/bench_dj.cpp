// The DJ console: opening it (the window complete, with its 51 keys and four players) against the
// fake player and against mpv, beside the same open with the player program missing (the console
// and its keys without a player), a keystroke in its search box with 5000 songs (the pool built,
// sorted and shown anew), and one tick of its clock with four mpv players, two of them
// playing. Beside the tick, its floor: the round trips the tick needs, one pipelined request of
// the five properties of a player status to each of the four instances, on connections of their
// own. The same for the older DJ frame's mixer: one tick with its two mpv players playing,
// beside the four round trips it needs (a status request and a volume to each player). The last
// lines of the output are the ratios. Run it with --benchmark_repetitions=5 on a busy machine.

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/dj/fenster/dj_modus.h"
#include "app/dj/fenster/djmodus.h"
#include "app/dj/fenster/mixer.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "bench/spieler_bench.h"
#include "platform/com/creation.h"
#include "platform/player/mpvconnection.h"
#include "platform/player/mpvplayer.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

// What the core asks of the main window while the console starts its players: the program's own
// player is not part of what is measured, so no poll step looks for it, and no song is selected.
class Ohne_Hauptfenster final : public WA::Hooks, public Lied_Dienste::Hooks {
public:
    Ohne_Hauptfenster() {
        WA::setze_Hooks(this);
        Lied_Dienste::setze_Hooks(this);
    }
    ~Ohne_Hauptfenster() override {
        Lied_Dienste::setze_Hooks(nullptr);
        WA::setze_Hooks(nullptr);
    }
    Ohne_Hauptfenster(const Ohne_Hauptfenster&) = delete;
    Ohne_Hauptfenster& operator=(const Ohne_Hauptfenster&) = delete;

    void Timer_Timer() override {}
    void WinAmp_Vol_Change() override {}
    void Schnellsuche_fokussieren() override {}
    std::int32_t ausgewaehltes_Lied() override { return 0; }
    void zeige_Anzahl(std::int32_t) override {}
};

// A database of four songs with four categories, and the main window.
struct Umgebung {
    QTemporaryDir ordner;
    Soravel f;
    forms::ScriptedMessageBoxes boxen;
    Ohne_Hauptfenster hooks;

    explicit Umgebung(const QString& programm_ordner) {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = ordner.path() + QLatin1Char('/');
        Datenbank::Anzahl_Lieder = 4;
        Datenbank::Anzahl_Kategorien = 4;
        for (int nr = 1; nr <= 4; ++nr) {
            Datenbank::Lieder[std::size_t(nr)].Artist = QStringLiteral("Artist %1").arg(nr);
            Datenbank::Lieder[std::size_t(nr)].Titel = QStringLiteral("Titel %1").arg(nr);
            Datenbank::Kategorie_Name[std::size_t(nr)] = QStringLiteral("Kategorie %1").arg(nr);
            spieler_bench::schreibe_Lied(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr));
        }
        ES::WinAmp_Verzeichnis = programm_ordner;
        f.Timer->stop();
        f.show();
    }
};

// Opens and closes the console; the time is the opening's, up to the shown window. Without the
// player program the open shows its message, which the scripted boxes answer. The players come up
// in the background: before the close, outside the time, the open waits until they have, so that
// every open starts four players and none is ended before it ran.
void oeffne(benchmark::State& state, Umgebung& u) {
    using Uhr = std::chrono::steady_clock;
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        auto dj = std::make_unique<DJModus>(u.f);
        const bool geladen = dj->laden();
        dj->show();
        QCoreApplication::processEvents();
        const Uhr::time_point t1 = Uhr::now();
        if (!geladen) state.SkipWithError("the console did not load");
        const Uhr::time_point ende = t1 + std::chrono::minutes(1);
        const auto startet = [&] {
            for (int i = 1; i <= 4; ++i)
                if (WA::Winamp_startet(dj->Zustand().Player_Fenster(i))) return true;
            return false;
        };
        while (startet() && Uhr::now() < ende) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (startet()) state.SkipWithError("the players did not come up");
        dj->close();
        dj.reset();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_Oeffnen_Fake(benchmark::State& state) {
    player::FakePlayer fake;
    QTemporaryDir programm;
    QFile(programm.path() + QStringLiteral("/mpv")).open(QIODevice::WriteOnly);
    Umgebung u(programm.path() + QLatin1Char('/'));
    oeffne(state, u);
}

// A keystroke in the search box of a console over 5000 songs: every song matches both texts, so
// that the whole pool is filtered, sorted and shown each time.
void BM_Schnellsuche_5000(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    player::FakePlayer fake;
    QTemporaryDir programm;
    QFile(programm.path() + QStringLiteral("/mpv")).open(QIODevice::WriteOnly);
    Umgebung u(programm.path() + QLatin1Char('/'));
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    for (int nr = 1; nr <= Datenbank::Max_Lieder; ++nr) {
        Datenbank::Lied& lied = Datenbank::Lieder[std::size_t(nr)];
        // Artists in an order other than the numbers', so that the sort has work to do.
        lied.Artist = QStringLiteral("Künstler %1").arg((nr * 7919) % 5003);
        lied.Titel = QStringLiteral("Titel eines Liedes %1").arg(nr);
        lied.Kategorie = static_cast<std::uint8_t>(1 + nr % 4);
    }
    auto dj = std::make_unique<DJModus>(u.f);
    if (!dj->laden()) state.SkipWithError("the console did not load");
    dj->show();
    QCoreApplication::processEvents();
    bool kurz = false;
    for (auto _ : state) {
        kurz = !kurz;
        const Uhr::time_point t0 = Uhr::now();
        dj->Schnellsuche->setText(kurz ? QStringLiteral("l") : QStringLiteral("li"));
        QCoreApplication::processEvents();
        const Uhr::time_point t1 = Uhr::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    if (dj->Liste[0]->count() != Datenbank::Max_Lieder) state.SkipWithError("the pool did not hold every song");
    dj->close();
}

QString mpv_Ordner() {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    return programm.isEmpty() ? QString() : programm.left(programm.size() - 3);
}

// The floor of the open with mpv: the same open, every player start failing at once because the
// player program is not in its folder.
void BM_Oeffnen_ohne_Player(benchmark::State& state) {
    player::MpvPlayer mpv{{QStringLiteral("--ao=null")}};
    player::Player* vorher = player::setPlayer(&mpv);
    {
        QTemporaryDir leer;
        Umgebung u(leer.path() + QLatin1Char('/'));
        oeffne(state, u);
    }
    player::setPlayer(vorher);
}

void BM_Oeffnen_mpv(benchmark::State& state) {
    if (mpv_Ordner().isEmpty()) {
        state.SkipWithError("mpv is not installed");
        for (auto _ : state) {
        }
        return;
    }
    player::MpvPlayer mpv{{QStringLiteral("--ao=null")}};
    player::Player* vorher = player::setPlayer(&mpv);
    {
        Umgebung u(mpv_Ordner());
        oeffne(state, u);
    }
    player::setPlayer(vorher);
}

// A connection of its own to each DJ player instance: the runtime folder (see main) holds their
// sockets.
std::vector<std::unique_ptr<player::MpvConnection>> Verbindungen();

// The DJ modes' players come up, and the instances they replaced end, in the background: waits
// until the players answer with their songs and a connection of its own reaches each of them
// (at most a minute). Empty when they did not.
std::vector<std::unique_ptr<player::MpvConnection>> Verbindungen_wenn_da(const std::vector<WA::WindowHandle>& fenster) {
    using Uhr = std::chrono::steady_clock;
    const Uhr::time_point ende = Uhr::now() + std::chrono::minutes(1);
    while (Uhr::now() < ende) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        bool da = true;
        for (const WA::WindowHandle f : fenster) da = da && !WA::Winamp_startet(f) && WA::Winamp_Laenge(f) > 0;
        if (!da) continue;
        auto verbindungen = Verbindungen();
        if (verbindungen.size() == fenster.size()) return verbindungen;
    }
    return {};
}

std::vector<std::unique_ptr<player::MpvConnection>> Verbindungen() {
    std::vector<std::unique_ptr<player::MpvConnection>> verbindungen;
    QDirIterator sockets(qEnvironmentVariable("XDG_RUNTIME_DIR"), {QStringLiteral("SoravelWA*.sock")}, QDir::System,
                         QDirIterator::Subdirectories);
    while (sockets.hasNext()) {
        auto v = std::make_unique<player::MpvConnection>();
        if (v->connectTo(sockets.next())) verbindungen.push_back(std::move(v));
    }
    return verbindungen;
}

// The console with four mpv players, songs 1 and 2 playing, 3 and 4 paused; a connection of its
// own to each instance.
struct Konsole_mit_mpv {
    player::MpvPlayer mpv{{QStringLiteral("--ao=null")}};
    player::Player* vorher = player::setPlayer(&mpv);
    std::unique_ptr<Umgebung> umgebung;
    std::unique_ptr<DJModus> dj;
    std::vector<std::unique_ptr<player::MpvConnection>> verbindungen;

    explicit Konsole_mit_mpv(const QString& programm_ordner) {
        umgebung = std::make_unique<Umgebung>(programm_ordner);
        dj = std::make_unique<DJModus>(umgebung->f);
        if (!dj->laden()) return;
        dj->Timer->stop();
        DJModus_Zustand& z = dj->Zustand();
        for (int i = 1; i <= 4; ++i) z.Lied_laden(i, i);
        z.Player_Play_Pause(1, true);
        z.Player_Play_Pause(2, true);
        verbindungen =
            Verbindungen_wenn_da({z.Player_Fenster(1), z.Player_Fenster(2), z.Player_Fenster(3), z.Player_Fenster(4)});
    }
    ~Konsole_mit_mpv() {
        verbindungen.clear();
        if (dj) dj->close();
        dj.reset();
        umgebung.reset();
        player::setPlayer(vorher);
    }
    Konsole_mit_mpv(const Konsole_mit_mpv&) = delete;
    Konsole_mit_mpv& operator=(const Konsole_mit_mpv&) = delete;

    bool spielen() const {
        return WA::Winamp_Status(dj->Zustand().Player_Fenster(1)) == 1 &&
               WA::Winamp_Status(dj->Zustand().Player_Fenster(2)) == 1;
    }
};

// The tick beside its floor, one after the other in every iteration: the time is the tick's;
// "Boden_us" is the floor's time and "Tick/Boden" the ratio of the two.
void BM_Takt_mpv(benchmark::State& state) {
    if (mpv_Ordner().isEmpty()) {
        state.SkipWithError("mpv is not installed");
        for (auto _ : state) {
        }
        return;
    }
    Konsole_mit_mpv k(mpv_Ordner());
    if (k.verbindungen.size() != 4 || !k.spielen()) {
        state.SkipWithError("the four players did not start");
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<QJsonArray> fragen = spieler_bench::Statusfragen();
    spieler_bench::miss_gegen_Boden(
        state,
        [&] {
            bool beantwortet = true;
            for (const auto& v : k.verbindungen) beantwortet = v->request(fragen, 250)[3].has_value() && beantwortet;
            return beantwortet;
        },
        [&] { k.dj->Zustand().Timer_Timer(); });
    if (!k.spielen()) state.SkipWithError("the songs did not play throughout");
}

// The older DJ frame with its two mpv players, songs 1 and 2 playing; a connection of its own to
// each instance.
struct Rahmen_mit_mpv {
    player::MpvPlayer mpv{{QStringLiteral("--ao=null")}};
    player::Player* vorher = player::setPlayer(&mpv);
    std::unique_ptr<Umgebung> umgebung;
    std::unique_ptr<DJ_Modus> dj;
    std::vector<std::unique_ptr<player::MpvConnection>> verbindungen;

    explicit Rahmen_mit_mpv(const QString& programm_ordner) {
        umgebung = std::make_unique<Umgebung>(programm_ordner);
        dj = std::make_unique<DJ_Modus>(umgebung->f);
        if (!dj->starte_WinAmp1(QString()) || !dj->starte_WinAmp2(QString())) return;
        dj->Kinder_laden();
        dj->Mixer_Fenster->Timer->stop();
        Mixer_Zustand& m = dj->Mixer_Daten();
        for (int i = 1; i <= 2; ++i) {
            m.Starte_Lied_Nr(i, i);
            m.Play_Pause_Click(i);
        }
        verbindungen = Verbindungen_wenn_da({dj->hWnd_WinAmp1(), dj->hWnd_WinAmp2()});
    }
    ~Rahmen_mit_mpv() {
        verbindungen.clear();
        if (dj) dj->close();
        dj.reset();
        umgebung.reset();
        player::setPlayer(vorher);
    }
    Rahmen_mit_mpv(const Rahmen_mit_mpv&) = delete;
    Rahmen_mit_mpv& operator=(const Rahmen_mit_mpv&) = delete;

    bool spielen() const {
        return WA::Winamp_Status(dj->hWnd_WinAmp1()) == 1 && WA::Winamp_Status(dj->hWnd_WinAmp2()) == 1;
    }
};

// The mixer's tick beside its floor: per player the status request and the volume.
void BM_Mixer_Takt_mpv(benchmark::State& state) {
    if (mpv_Ordner().isEmpty()) {
        state.SkipWithError("mpv is not installed");
        for (auto _ : state) {
        }
        return;
    }
    Rahmen_mit_mpv r(mpv_Ordner());
    if (r.verbindungen.size() != 2 || !r.spielen()) {
        state.SkipWithError("the two players did not start");
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<QJsonArray> fragen = spieler_bench::Statusfragen();
    const QJsonArray lautstaerke{QStringLiteral("set_property"), QStringLiteral("volume"), 75};
    spieler_bench::miss_gegen_Boden(
        state,
        [&] {
            bool beantwortet = true;
            for (const auto& v : r.verbindungen) {
                beantwortet = v->request(fragen, 250)[3].has_value() && beantwortet;
                beantwortet = v->request(lautstaerke, 250).has_value() && beantwortet;
            }
            return beantwortet;
        },
        [&] { r.dj->Mixer_Daten().Timer_Timer(); });
    if (!r.spielen()) state.SkipWithError("the songs did not play throughout");
}

BENCHMARK(BM_Oeffnen_Fake)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Oeffnen_ohne_Player)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Oeffnen_mpv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Schnellsuche_5000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Takt_mpv)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_Mixer_Takt_mpv)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    // A tick needs one round trip per player: its length, position and state share one answer.
    // The mixer's tick needs two round trips per player: its status and its volume. The console
    // opens without waiting for its players, which catch up in the background.
    return spieler_bench::laufen(argc, argv,
                                 {{"BM_Oeffnen_mpv", "BM_Oeffnen_ohne_Player", 3.0},
                                  {"BM_Takt_mpv", "4 requests of the 5 properties", 1.5, "Tick/Boden"},
                                  {"BM_Mixer_Takt_mpv", "2 status requests and 2 volumes", 1.5, "Tick/Boden"}},
                                 [] {
                                     // The console makes its keys from the button library, registered as an installer
                                     // does it.
                                     QString warum;
                                     if (com::registerServer(QStringLiteral(BEVELIO_OCX), false, &warum) != com::S_OK)
                                         qFatal("%s", qUtf8Printable(warum));
                                 });
}
