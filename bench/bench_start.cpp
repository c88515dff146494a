// The start of the program with a database of 5000 songs: from the process start until the main
// window is ready, next to a bare Qt window started the same way (the limit).
//
// "Ready" is the moment the program's event loop first waits for the user with its main window
// shown: the database is read, the list is filled and the window painted. Each measurement starts
// this benchmark again as a child process that runs the program's own start (or shows the bare
// window) and watches its event loop from outside the program; the program itself does nothing
// for the measurement.
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"
#include "bench/liedtexte.h"
#include "bench/verhaeltnis.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string_view>
#include <unistd.h>

namespace {

qint64 monoton_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool gezeigt(const char* fenstername) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(fenstername)) return true;
    return false;
}

// In the child: the first time the event loop waits once the start is done, the moment goes to the
// standard output and the process ends at once, writing nothing.
void melde_bereit_sobald_wartend(std::function<bool()> fertig) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [fertig = std::move(fertig)] {
                         if (!fertig()) return;
                         std::printf("%lld\n", static_cast<long long>(monoton_ns()));
                         std::fflush(stdout);
                         ::_exit(0);
                     });
}

int starte_Programm(int argc, char** argv) {
    QApplication app(argc, argv);
    const Programmumgebung umgebung;
    // Ready: the database is read and the main window shown.
    melde_bereit_sobald_wartend([] { return Datenbank::DB_geladen && gezeigt("Soravel"); });
    return Start::Main({}, Programmfenster::bauen);
}

int starte_leeres_Fenster(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("leer"));
    fenster.resize(618, 496);
    fenster.show();
    melde_bereit_sobald_wartend([] { return gezeigt("leer"); });
    return QApplication::exec();
}

struct Umgebung {
    QTemporaryDir dir;
    QString db;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    explicit Umgebung(int lieder) {
        const QString p = dir.path() + QLatin1Char('/');
        db = p + QStringLiteral("db/");
        for (const char* n : {"db", "config/Soravel", "data", "runtime"}) QDir().mkpath(p + QString::fromLatin1(n));
        QFile::setPermissions(p + QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db;
        Datenbank::setze_Standard_Kategorien(true);
        for (int i = 1; i <= lieder; ++i) {
            Datenbank::Lied& l = Datenbank::Lieder[i];
            l.Artist = bench_liedtexte::Artist(i, true);
            l.Titel = bench_liedtexte::Titel(i, true);
            l.Dateigröße = 3000 + i;
            l.Kategorie = static_cast<std::uint8_t>(i % 6 + 1);
        }
        Datenbank::Anzahl_Lieder = lieder;
        if (!Datenbank::speichere_Datenbank(false)) qFatal("the database of the measurement cannot be written");
        QFile reg(p + QStringLiteral("config/Soravel/registry.reg"));
        reg.open(QIODevice::WriteOnly);
        reg.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                  "ffnete Datenbanken\\Anzahl]\n@=\"1\"\n\n[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                  "ffnete Datenbanken\\Nr. 1]\n@=\"" +
                  db.toUtf8() + "\"\n");
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), p + QStringLiteral("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), p + QStringLiteral("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), p + QStringLiteral("runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    // Starts the child and answers the seconds until it was ready.
    double einmal(const char* art) {
        QProcess p;
        p.setProcessEnvironment(env);
        const qint64 start = monoton_ns();
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(art)});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            qFatal("the measured start did not become ready: %s", p.readAllStandardError().constData());
        const qint64 bereit_ns = p.readAllStandardOutput().trimmed().toLongLong();
        // The child ended without closing the database: its lock file goes, as a close removes it.
        QFile::remove(db + Dateiformat::Dateiname(QStringLiteral("DBG")));
        return static_cast<double>(bereit_ns - start) / 1e9;
    }
};

void BM_Start_leeres_Qt_Fenster(benchmark::State& state) {
    Umgebung u(0);
    for (auto _ : state) state.SetIterationTime(u.einmal("--leeres-Fenster"));
}

// The program's start, and in every iteration the bare window's start just before it, so that
// both meet the machine in the same state: the time is the program's, "Start/leer" the ratio of
// the two sums.
void messe_Start(benchmark::State& state, int lieder) {
    Umgebung u(lieder);
    double leer = 0;
    double programm = 0;
    for (auto _ : state) {
        leer += u.einmal("--leeres-Fenster");
        const double t = u.einmal("--Programm");
        programm += t;
        state.SetIterationTime(t);
    }
    state.counters["Start/leer"] = programm / leer;
}

void BM_Start_Soravel_5000_Lieder(benchmark::State& state) { messe_Start(state, Datenbank::Max_Lieder); }
// What the songs cost: the same start with an empty database.
void BM_Start_Soravel_ohne_Lieder(benchmark::State& state) { messe_Start(state, 0); }

BENCHMARK(BM_Start_leeres_Qt_Fenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Start_Soravel_5000_Lieder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Start_Soravel_ohne_Lieder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--Programm") return starte_Programm(1, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--leeres-Fenster") return starte_leeres_Fenster(1, argv);
    // Child processes are watched by the application object.
    QCoreApplication app(argc, argv);
    return bench_verhaeltnis::laufen(argc, argv,
                                     {{"BM_Start_Soravel_5000_Lieder", "the bare window, in turn", 3.0, "Start/leer"},
                                      {"BM_Start_Soravel_ohne_Lieder", "the bare window, in turn", 0, "Start/leer"}});
}
