#include "tests/support/testhilfen.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Lauf {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the container with the library as the build registered it.
Lauf axhost(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(REGISTRIERUNG));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(AXHOST), arguments);
    if (!p.waitForFinished(60000)) p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Axhost, ScriptSetsColoursByNumberAndPrintsTheClickOfAPress) {
    testhilfen::Temp_Ordner ordner;
    const QString bild = ordner.datei(QStringLiteral("form.png"));
    const QString skript = ordner.datei(QStringLiteral("skript.txt"));
    testhilfen::schreibe_Bytes(skript, "# the container colour, the face and its mouse-over colour\n"
                                       "put 29 &H8000000F\n"
                                       "put 45 &HFF\n"
                                       "put 81 &HFF00\n"
                                       "get 45\n"
                                       "click Vorlo1\n");
    const Lauf l = axhost({QStringLiteral("--script"), skript, QStringLiteral("--screenshot"), bild});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();
    EXPECT_TRUE(l.out.contains(QStringLiteral("Vorlo1.45 = 255"))) << l.out.toStdString();
    EXPECT_TRUE(l.out.contains(QStringLiteral("event Vorlo1 MouseDown(1, 0, 59, 19)"))) << l.out.toStdString();
    EXPECT_TRUE(l.out.contains(QStringLiteral("event Vorlo1 Click()"))) << l.out.toStdString();

    // The face is red where the button is, the form keeps its colour around it.
    const QImage form(bild);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(QColor(form.pixel(70, 30)).red() > 150 && QColor(form.pixel(70, 30)).green() < 80, true)
        << qPrintable(QColor(form.pixel(70, 30)).name());
    EXPECT_EQ(QColor(form.pixel(2, 2)), QColor(212, 208, 200));
}

TEST(Axhost, DesignModeFiresNoClick) {
    const Lauf l = axhost({QStringLiteral("--design"), QStringLiteral("--line"), QStringLiteral("click Vorlo1")});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();
    EXPECT_FALSE(l.out.contains(QStringLiteral("Click()"))) << l.out.toStdString();
}

TEST(Axhost, AnUnknownTypeNameIsReportedWithItsName) {
    const Lauf l = axhost({QStringLiteral("--control"), QStringLiteral("Keine.Bibliothek")});
    EXPECT_EQ(l.exitCode, 1);
    EXPECT_TRUE(l.err.contains(QStringLiteral("Keine.Bibliothek"))) << l.err.toStdString();
}

} // namespace
