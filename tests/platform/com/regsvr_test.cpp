/*
 * Runs the regsvr program as a child process on a probe library and checks its exit code, both
 * output streams and the registry it leaves behind. One helper starts the program and collects the
 * result, another looks up the probe's class key. The test's own registry object has to exist
 * before the first run, because the child and the lookup both work on it. Within the first test
 * the runs build on each other, so their order matters.
 */
#include "platform/registry/registry.h"
#include "tests/platform/com/probe_ids.h"
#include "tests/support/testhilfen.h"

#include <QProcess>

#include <gtest/gtest.h>

using registry::Root;

namespace {

const QString kProbe = QStringLiteral(PROBE_LIBRARY);

// exitCode stays -1 when the process crashes, so a crash never matches an expected 0, 1 or 2.
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Runs regsvr with the arguments; it finds the registry file of the test by XDG_CONFIG_HOME.
Result regsvr(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(REGSVR_PROGRAM), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    Result r;
    if (p.exitStatus() == QProcess::NormalExit) r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

bool probeRegistered() {
    return registry::keyExists(Root::ClassesRoot,
                               QStringLiteral("CLSID\\%1\\InprocServer32").arg(QLatin1String(probe::kClsid)));
}

} // namespace

TEST(Regsvr, RegistersAndUnregistersALibraryAndSaysHowItWent) {
    testhilfen::Eigene_Registry registry;

    Result r = regsvr({kProbe});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(kProbe)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("0x00000000"))) << r.out.toStdString();
    EXPECT_TRUE(probeRegistered());
    EXPECT_TRUE(registry::keyExists(Root::ClassesRoot, QString::fromLatin1(probe::kProgId)));

    // Options are taken with a slash or a dash, and the U in either case; the next run uses "-u".
    r = regsvr({QStringLiteral("/U"), QStringLiteral("/s"), kProbe});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out + r.err, QString()) << "silent";
    EXPECT_FALSE(probeRegistered());

    r = regsvr({QStringLiteral("-u"), kProbe});
    EXPECT_EQ(r.exitCode, 1) << "nothing left to unregister";
    EXPECT_TRUE(r.err.contains(QStringLiteral("0x80040200"))) << r.err.toStdString();

    // The folder object is a temporary that dies at the end of this statement; the runs below need
    // only the path.
    const QString missing = testhilfen::Temp_Ordner().datei(QStringLiteral("fehlt.ocx"));
    r = regsvr({missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("0x800401F8"))) << r.err.toStdString();
    // The silent option drops the message, but the exit code still reports the failure.
    r = regsvr({QStringLiteral("-s"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QString());
}

TEST(Regsvr, AWrongCommandLineIsAUsageError) {
    testhilfen::Eigene_Registry registry;
    // In turn: no arguments, an option without a library, an unknown option, two libraries.
    const QStringList wrong[] = {
        {},
        {QStringLiteral("/u")},
        {QStringLiteral("/x"), kProbe},
        {kProbe, kProbe},
    };
    for (const QStringList& args : wrong) {
        const Result r = regsvr(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Aufruf:"))) << r.err.toStdString();
    }
    // Two of the wrong lines name the real library, so this shows that nothing was registered
    // before the refusal.
    EXPECT_FALSE(probeRegistered());
}
