#include "tests/support/eigener_prozess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>

namespace testhilfen {

namespace {

// Set in the process of its own to the name of the test it runs.
const QString Schalter = QStringLiteral("SORAVEL_TEST_IM_EIGENEN_PROZESS");
// What that process prints once the test body has run there, so that a name the filter does not
// find (and a run of no test) cannot pass.
const QByteArray Gelaufen = "im eigenen Prozess gelaufen: ";

QString Name_des_Tests() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
}

} // namespace

bool im_eigenen_Prozess() { return qEnvironmentVariableIsSet(Schalter.toUtf8().constData()); }

void in_eigenem_Prozess(const std::function<void()>& lauf) {
    const QString name = Name_des_Tests();
    if (qEnvironmentVariable(Schalter.toUtf8().constData()) == name) {
        lauf();
        std::fflush(stderr);
        std::printf("%s%s\n", Gelaufen.constData(), name.toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(Schalter, name);
    // The run of this test alone: no report file, order or repetition of the whole run.
    for (const QString& variable : umgebung.keys())
        if (variable.startsWith(QLatin1String("GTEST_"))) umgebung.remove(variable);
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    ASSERT_TRUE(prozess.waitForStarted(-1)) << prozess.errorString().toStdString();
    // The test may wait for another program (the player) there: no bound but the test's own.
    prozess.waitForFinished(-1);
    const QByteArray ausgabe = prozess.readAll();
    EXPECT_TRUE(prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0 &&
                ausgabe.contains(Gelaufen + name.toUtf8() + '\n'))
        << "in its own process:\n"
        << ausgabe.toStdString();
}

} // namespace testhilfen
