// The start of the program with a database of 5000 songs: from the process start until the main
// window is ready, next to a bare Qt program that shows one empty window, started the same way
// (the floor: build/bench/leeres_fenster).
//
// "Ready" is the moment the program's event loop first waits for the user with its main window
// shown: the database is read, the list is filled and the window painted. Each measurement starts
// a child process (this benchmark again, running the program's own start, or the bare program)
// and watches its event loop from outside the program; the program itself does nothing for the
// measurement.
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"
#include "bench/bereit.h"
#include "bench/liedtexte.h"
#include "bench/verhaeltnis.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

bool gezeigt(const char* fenstername) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(fenstername)) return true;
    return false;
}

int starte_Programm(int argc, char** argv) {
    QApplication app(argc, argv);
    const Programmumgebung umgebung;
    // Ready: the database is read and the main window shown.
    bench_bereit::melde_bereit_sobald_wartend([] { return Datenbank::DB_geladen && gezeigt("Soravel"); });
    return Start::Main({}, Programmfenster::bauen);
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

    // Starts the program (or the bare one) and answers the seconds until it was ready.
    double einmal(bool leer) {
        QProcess p;
        p.setProcessEnvironment(env);
        const qint64 start = bench_bereit::monoton_ns();
        if (leer)
            p.start(QStringLiteral(LEERES_FENSTER));
        else
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--Programm")});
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
    for (auto _ : state) state.SetIterationTime(u.einmal(true));
}

// The program's start, and in every iteration the bare window's start just before it, so that
// both meet the machine in the same state: the time is the program's, "Start/leer" the ratio of
// the two sums.
void messe_Start(benchmark::State& state, int lieder) {
    Umgebung u(lieder);
    double leer = 0;
    double programm = 0;
    for (auto _ : state) {
        leer += u.einmal(true);
        const double t = u.einmal(false);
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
    // Child processes are watched by the application object.
    QCoreApplication app(argc, argv);
    return bench_verhaeltnis::laufen(
        argc, argv,
        {{"BM_Start_Soravel_5000_Lieder", "the bare Qt program, in turn", 3.0, "Start/leer"},
         {"BM_Start_Soravel_ohne_Lieder", "the bare Qt program, in turn", 0, "Start/leer"}});
}
