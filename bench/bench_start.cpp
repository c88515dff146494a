// The start of the program with a database of 5000 songs: from the process start until the main
// window is ready (the program reports that moment itself), next to a bare Qt window started the
// same way (the limit).
#include "app/core/datenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <csignal>
#include <ctime>

namespace {

qint64 monoton_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Umgebung {
    QTemporaryDir dir;
    QString db;
    QString bereit;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    Umgebung() {
        const QString p = dir.path() + QLatin1Char('/');
        db = p + QStringLiteral("db/");
        bereit = p + QStringLiteral("bereit");
        for (const char* n : {"db", "config/Soravel", "data", "runtime"}) QDir().mkpath(p + QString::fromLatin1(n));
        QFile::setPermissions(p + QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db;
        Datenbank::setze_Standard_Kategorien(true);
        for (int i = 1; i <= Datenbank::Max_Lieder; ++i) {
            Datenbank::Lied& l = Datenbank::Lieder[i];
            l.Artist = QStringLiteral("Künstler Nummer %1").arg(i % 800);
            l.Titel = QStringLiteral("Ein Lied mit dem Titel Nr. %1").arg(i);
            l.Dateigröße = 3000 + i;
            l.Kategorie = static_cast<std::uint8_t>(i % 6 + 1);
        }
        Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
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
        env.insert(QStringLiteral("SORAVEL_BEREIT_DATEI"), bereit);
    }

    // Starts the program and answers the seconds until it reported itself ready.
    double einmal(const QString& programm) {
        QFile::remove(bereit);
        QProcess p;
        p.setProcessEnvironment(env);
        const qint64 start = monoton_ns();
        p.start(programm, {});
        p.waitForStarted(20000);
        QElapsedTimer warten;
        warten.start();
        while (!QFile::exists(bereit) && warten.elapsed() < 20000) QThread::usleep(200);
        QThread::msleep(5);
        QFile f(bereit);
        f.open(QIODevice::ReadOnly);
        const qint64 bereit_ns = f.readAll().toLongLong();
        if (p.state() == QProcess::Running) ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        p.waitForFinished(20000);
        return static_cast<double>(bereit_ns - start) / 1e9;
    }
};

void messe(benchmark::State& state, const char* programm) {
    Umgebung u;
    for (auto _ : state) state.SetIterationTime(u.einmal(QString::fromUtf8(programm)));
}

void BM_Start_leeres_Qt_Fenster(benchmark::State& state) { messe(state, BEREIT_FENSTER); }
void BM_Start_Soravel_5000_Lieder(benchmark::State& state) { messe(state, SORAVEL_PROGRAMM); }

BENCHMARK(BM_Start_leeres_Qt_Fenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Start_Soravel_5000_Lieder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// Child processes are watched by the application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
