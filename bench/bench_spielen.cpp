// One tick of the main window's poll timer with one player and the panel open: against the fake
// player (the window's own work) and against mpv (with the round trips to the player).

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "platform/player/fakeplayer.h"
#include "platform/player/mpvplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

// A silent MP3 of about a minute: frames of 128 kbit/s at 44100 Hz with empty side information.
void schreibe_Lied(const QString& pfad) {
    QByteArray rahmen(417, '\0');
    rahmen[0] = static_cast<char>(0xFF);
    rahmen[1] = static_cast<char>(0xFB);
    rahmen[2] = static_cast<char>(0x90);
    rahmen[3] = static_cast<char>(0x64);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return;
    for (int i = 0; i < 2300; ++i) datei.write(rahmen);
}

class Bindung final : public WA::Hooks {
public:
    explicit Bindung(Soravel& f) : f_(f) {}
    void Timer_Timer() override { f_.Timer_Timer(); }

private:
    Soravel& f_;
};

void messe_Tick(benchmark::State& state, const QString& programm_ordner) {
    QTemporaryDir ordner;
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.path() + QLatin1Char('/');
    Datenbank::Anzahl_Lieder = 1;
    schreibe_Lied(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(1));
    ES::WinAmp_Verzeichnis = programm_ordner;
    Soravel f;
    f.Timer->stop();
    Bindung bindung(f);
    WA::setze_Hooks(&bindung);
    f.WinAmp_Frame->show();
    Lied_Dienste::starte_Lied(1);
    if (!WA::WinAmp_vorhanden_Flag) state.SkipWithError("the player did not start");
    for (auto _ : state) f.Timer_Timer();
    player::player().sendMessage(WA::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
    WA::setze_Hooks(nullptr);
    WA::reset();
    Lied_Dienste::reset();
}

void BM_Tick_Fake(benchmark::State& state) {
    player::FakePlayer fake;
    QTemporaryDir programm;
    QFile(programm.path() + QStringLiteral("/mpv")).open(QIODevice::WriteOnly);
    messe_Tick(state, programm.path() + QLatin1Char('/'));
}

void BM_Tick_mpv(benchmark::State& state) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (programm.isEmpty()) {
        state.SkipWithError("mpv is not installed");
        for (auto _ : state) {
        }
        return;
    }
    player::MpvPlayer mpv({QStringLiteral("--ao=null")});
    player::Player* vorher = player::setPlayer(&mpv);
    messe_Tick(state, programm.left(programm.size() - 3));
    player::setPlayer(vorher);
}

BENCHMARK(BM_Tick_Fake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_mpv)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    qputenv("XDG_DATA_HOME", konfiguration.path().toUtf8());
    QApplication app(argc, argv);
    {
        // The settings' defaults of the main window, as the start computes them.
        Soravel fenster;
        Start::Fenstervorgaben vorgaben(fenster);
        ES::setze_Hooks(&vorgaben);
        ES::lese_Einstellungen();
        ES::setze_Hooks(nullptr);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
