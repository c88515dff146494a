// One tick of the main window's poll timer with one player and the panel open: against the fake
// player (the window's own work) and against mpv (with the round trips to the player). Beside the
// tick with mpv, against the same running instance, its floor: one pipelined request of the five
// properties that a player status is made of, on a connection of its own. The last line of the
// output is the ratio of the two. Run it with --benchmark_repetitions=5 on a busy machine.

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "bench/spieler_bench.h"
#include "platform/player/instance.h"
#include "platform/player/mpvconnection.h"
#include "platform/player/mpvplayer.h"
#include "tests/support/doubles/fakeplayer.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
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

// The player start runs the window's tick; the rest of what the core asks of the main window
// plays no part in the measured step.
class Bindung final : public WA::Hooks, public Lied_Dienste::Hooks {
public:
    explicit Bindung(Soravel& f) : f_(f) {}
    void Timer_Timer() override { f_.Timer_Timer(); }
    void WinAmp_Vol_Change() override {}
    void Schnellsuche_fokussieren() override {}
    std::int32_t ausgewaehltes_Lied() override { return 0; }
    void zeige_Anzahl(std::int32_t) override {}

private:
    Soravel& f_;
};

// A main window with the panel open whose player plays song 1 of a database of one song.
class Spielendes_Fenster {
public:
    explicit Spielendes_Fenster(const QString& programm_ordner) {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = ordner_.path() + QLatin1Char('/');
        Datenbank::Anzahl_Lieder = 1;
        spieler_bench::schreibe_Lied(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(1));
        ES::WinAmp_Verzeichnis = programm_ordner;
        f.Timer->stop();
        WA::setze_Hooks(&bindung_);
        Lied_Dienste::setze_Hooks(&bindung_);
        f.WinAmp_Frame->show();
        Lied_Dienste::starte_Lied(1);
    }
    ~Spielendes_Fenster() {
        player::player().sendMessage(WA::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
        Lied_Dienste::setze_Hooks(nullptr);
        WA::setze_Hooks(nullptr);
        // Its player is gone with it.
        WA::WinAmp_hWnd = 0;
        WA::WinAmp_vorhanden_Flag = false;
        WA::WinAmp_Zustand = 0;
        Lied_Dienste::reset();
    }
    Spielendes_Fenster(const Spielendes_Fenster&) = delete;
    Spielendes_Fenster& operator=(const Spielendes_Fenster&) = delete;

    bool spielt() const { return WA::WinAmp_vorhanden_Flag && WA::WinAmp_Zustand == 1; }

    Soravel f;

private:
    QTemporaryDir ordner_;
    Bindung bindung_{f};
};

// The sockets in the benchmark's runtime folder (see main), where every instance makes its own.
QStringList Sockets() {
    QStringList sockets;
    QDirIterator it(qEnvironmentVariable("XDG_RUNTIME_DIR"), {QStringLiteral("*.sock")}, QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) sockets << it.next();
    return sockets;
}

// The program's player in mpv, playing in a main window of its own, and a connection of its own to
// that instance. Every run of the benchmark (the runs that find the number of iterations, the
// repetitions) makes its own, so that it relies on nothing another benchmark's run left behind or
// took away.
struct Mpv {
    player::MpvPlayer mpv{{QStringLiteral("--ao=null")}};
    player::Player* vorher = player::setPlayer(&mpv);
    std::unique_ptr<Spielendes_Fenster> fenster;
    player::MpvConnection verbindung;

    explicit Mpv(const QString& programm) {
        const QStringList alte = Sockets();
        fenster = std::make_unique<Spielendes_Fenster>(programm.left(programm.size() - 3));
        // The instance may take a while on a busy machine to make its socket and to play its song
        // (until then it knows no position): the measurement starts once it plays, waiting as long
        // as the program waits for a new player.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(player::StartTimeoutMs);
        while (!spielt() && std::chrono::steady_clock::now() < bis) {
            for (const QString& socket : Sockets())
                if (!verbindung.isOpen() && !alte.contains(socket)) verbindung.connectTo(socket);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The instance answers its position on the connection of its own.
    bool spielt() {
        return verbindung.isOpen() && verbindung.request(spieler_bench::Statusfragen(), 250)[3].has_value();
    }
    ~Mpv() {
        verbindung.close();
        fenster.reset();
        player::setPlayer(vorher);
    }
    Mpv(const Mpv&) = delete;
    Mpv& operator=(const Mpv&) = delete;
};

void BM_Tick_Fake(benchmark::State& state) {
    player::FakePlayer fake;
    QTemporaryDir programm;
    QFile(programm.path() + QStringLiteral("/mpv")).open(QIODevice::WriteOnly);
    Spielendes_Fenster w(programm.path() + QLatin1Char('/'));
    if (!w.spielt()) state.SkipWithError("the player did not start");
    for (auto _ : state) w.f.Timer_Timer();
}

// The tick with mpv beside its floor, one after the other in every iteration, so that both meet
// the machine in the same state: the time is the tick's; "Boden_us" is the floor's time and
// "Tick/Boden" the ratio of the two.
void BM_Tick_mpv(benchmark::State& state) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    std::unique_ptr<Mpv> m;
    if (!programm.isEmpty()) m = std::make_unique<Mpv>(programm);
    const char* fehler = !m                        ? "mpv is not installed"
                         : !m->fenster->spielt()   ? "the player did not start"
                         : !m->verbindung.isOpen() ? "the player's socket was not found"
                         : !m->spielt()            ? "the player did not play its song"
                                                   : nullptr;
    if (fehler) {
        state.SkipWithError(fehler);
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<QJsonArray> fragen = spieler_bench::Statusfragen();
    spieler_bench::miss_gegen_Boden(
        state, [&] { return m->verbindung.request(fragen, 250)[3].has_value(); }, [&] { m->fenster->f.Timer_Timer(); });
    if (!m->fenster->spielt()) state.SkipWithError("the song did not play throughout");
}

BENCHMARK(BM_Tick_Fake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_mpv)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return spieler_bench::laufen(argc, argv, {{"BM_Tick_mpv", "one request of the 5 properties", 1.5, "Tick/Boden"}});
}
