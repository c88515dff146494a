/*
 * Runs the container program as a child process and judges it from outside, by its exit code, its
 * printed lines and the images it saves. Each test hands its commands over as single lines or as a
 * script file in a temporary folder, and axhost() returns the finished run as a Lauf. Pictures are
 * read only after the child has ended, and colours are mostly compared by rough hue, so that
 * shading does not matter. The download test also serves the child from this process, which is why
 * waiting for the child must keep the event loop here running.
 */
#include "tests/buttonctl/control/loopback_server.h"
#include "tests/support/testhilfen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// axhost() fills this by position, so the order of the fields matters. Look at crashed first:
// after a crash the exit code means nothing.
struct Lauf {
    bool crashed = true;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the container with the library as the build registered it.
Lauf axhost(const QStringList& arguments) {
    QProcess p;
    // The environment set below replaces the inherited one as a whole, so it starts as a copy and
    // keeps what the child needs to run, such as its search paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Configuration is looked up in the build's folder instead of the user's own, so the result
    // does not depend on what is registered on the machine.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(REGISTRIERUNG));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(AXHOST), arguments);
    // The events of this process go on meanwhile: a server of the test answers the container.
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        // After 60 seconds the child counts as hanging. Waiting once more after the kill lets
        // QProcess collect its end, so that the status read below is final; a killed child is
        // reported as crashed.
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::CrashExit, p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Axhost, ScriptSetsColoursByNumberAndPrintsTheClickOfAPress) {
    testhilfen::Temp_Ordner ordner;
    const QString bild = ordner.datei(QStringLiteral("form.png"));
    const QString skript = ordner.datei(QStringLiteral("skript.txt"));
    // Colours carry red in the lowest byte: &HFF is read back as 255 and must show as a red face
    // in the screenshot.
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
    // The limits leave room for shading on the face, while the flat form colour in the corner is
    // compared exactly.
    EXPECT_EQ(QColor(form.pixel(70, 30)).red() > 150 && QColor(form.pixel(70, 30)).green() < 80, true)
        << qPrintable(QColor(form.pixel(70, 30)).name());
    EXPECT_EQ(QColor(form.pixel(2, 2)), QColor(212, 208, 200));
}

// A download pulls the network library into the container with the control library; freeing the
// control library at the end must leave the container able to end well, whatever became of the
// download.
TEST(Axhost, AContainerEndsWellAfterADownloadWhenItFreesTheLibrary) {
    LoopbackServer server;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    image.save(&bmp, "BMP");
    server.Serve(QStringLiteral("/bild.bmp"), 200, bmp.data());
    // Listening without a port number lets the system pick a free one. Closing the server again
    // leaves a port where nothing listens, so a connection to it is refused at once instead of
    // running into a timeout.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 refusing = closed.serverPort();
    closed.close();

    struct Fall {
        const char* was;
        QString adresse;
    };
    const Fall faelle[] = {
        {"file address", QStringLiteral("file:///x/pic.bmp")},
        {"refused address", QStringLiteral("http://127.0.0.1:%1/x.bmp").arg(refusing)},
        {"download that arrives", server.Url(QStringLiteral("/bild.bmp"))},
    };
    for (const Fall& f : faelle) {
        // The second line keeps the container running after the call, so that a download can get
        // under way or end before the library is freed.
        const Lauf l = axhost({QStringLiteral("--line"),
                               QStringLiteral("call SetPictureFromNet 0 \"%1\" \"\" \"\"").arg(f.adresse),
                               QStringLiteral("--line"), QStringLiteral("wait 300")});
        // The library is freed at the very end, when the expected lines may already be printed; a
        // crash there shows in the exit status and not in the output.
        EXPECT_FALSE(l.crashed) << f.was;
        EXPECT_EQ(l.exitCode, 0) << f.was << l.err.toStdString();
        // The call answers 1 for the refused address too, so this shows that the call was made,
        // not that a picture arrived.
        EXPECT_TRUE(l.out.contains(QStringLiteral("Vorlo1.SetPictureFromNet -> 1"))) << f.was << l.out.toStdString();
    }
    // Without this, the third case could pass although its download never reached the server.
    EXPECT_GE(server.requests, 1);
}

TEST(Axhost, DesignModeFiresNoClick) {
    const Lauf l = axhost({QStringLiteral("--design"), QStringLiteral("--line"), QStringLiteral("click Vorlo1")});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();
    // The search leaves out the control's name, so a click event from whichever control fails the
    // test. The same script line does print one outside design mode, as the first test shows.
    EXPECT_FALSE(l.out.contains(QStringLiteral("Click()"))) << l.out.toStdString();
}

TEST(Axhost, AnUnknownTypeNameIsReportedWithItsName) {
    const Lauf l = axhost({QStringLiteral("--control"), QStringLiteral("Keine.Bibliothek")});
    EXPECT_EQ(l.exitCode, 1);
    EXPECT_TRUE(l.err.contains(QStringLiteral("Keine.Bibliothek"))) << l.err.toStdString();
}

TEST(Axhost, ThePropertiesOfAControlOpenAsADialogThatTheScriptWorksAndCloses) {
    testhilfen::Temp_Ordner ordner;
    const QString bild = ordner.datei(QStringLiteral("dialog.png"));
    const QString skript = ordner.datei(QStringLiteral("skript.txt"));
    testhilfen::schreibe_Bytes(skript, "properties Vorlo1\n"
                                       "dialog click 385\n"
                                       "dialog screenshot " +
                                           bild.toUtf8() +
                                           "\n"
                                           "dialog close\n"
                                           "dialog close\n");
    const Lauf l = axhost({QStringLiteral("--design"), QStringLiteral("--script"), skript});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();
    // The screenshot must exist and load as an image; what it shows is not compared.
    EXPECT_TRUE(QFileInfo::exists(bild));
    EXPECT_FALSE(QImage(bild).isNull());
}

// What a face shows at a point, by its hue.
std::string look(const QImage& form, int x, int y) {
    const QColor c(form.pixel(x, y));
    const int r = c.red(), g = c.green(), b = c.blue();
    if (b > r + 40 && b > g) return "blue";
    if (r > 100 && g > 100 && b < std::min(r, g) - 40) return "yellow";
    if (r > g + 60 && r > b + 60) return "red";
    // Grey means nearly equal channels at whatever brightness, so black and white count too; (212,
    // 208, 200) differs by 4 and 8 and passes.
    if (std::abs(r - g) < 20 && std::abs(g - b) < 20) return "grey";
    // A colour that fits no hue comes back as its hex name, so a failed comparison shows what was
    // really there.
    return c.name().toStdString();
}

// The pages of several tabs have Browse, Internet and Clear keys of the same numbers: a script
// reaches the keys of the page on the selected tab.
TEST(Axhost, TheDialogsLinesActOnTheItemsOfTheSelectedTab) {
    testhilfen::Temp_Ordner ordner;
    const QString bild = ordner.datei(QStringLiteral("bild.bmp"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(bild, "BMP"));
    const QString skript = ordner.datei(QStringLiteral("skript.txt"));
    // One arg() call fills all three %1 with the same path. Both clicks go to number 5388, and
    // only the tab index set before each tells which page's key is meant.
    testhilfen::schreibe_Bytes(skript, QStringLiteral("put Picture \"%1\"\n"
                                                      "put Texture \"%1\"\n"
                                                      "put PictureCustom \"%1\"\n"
                                                      "properties Vorlo1\n"
                                                      "dialog click 385\n"
                                                      "# Pictures and Animations, then Textures\n"
                                                      "dialog set 389 currentIndex 3\n"
                                                      "dialog click 5388\n"
                                                      "dialog set 389 currentIndex 4\n"
                                                      "dialog click 5388\n"
                                                      "dialog close\n"
                                                      "dialog close\n"
                                                      "get Picture\n"
                                                      "get Texture\n"
                                                      "get PictureCustom\n")
                                           .arg(bild)
                                           .toUtf8());
    const Lauf l = axhost({QStringLiteral("--design"), QStringLiteral("--script"), skript});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();
    // The line break right after the equals sign is the proof that the property is empty; a path
    // left there would stand between them.
    EXPECT_TRUE(l.out.contains(QStringLiteral("Vorlo1.Picture = \n"))) << l.out.toStdString();
    EXPECT_TRUE(l.out.contains(QStringLiteral("Vorlo1.Texture = \n"))) << l.out.toStdString();
    EXPECT_TRUE(l.out.contains(QStringLiteral("Vorlo1.PictureCustom = ") + bild)) << "the shape page's mask stays";
}

TEST(Axhost, AFormOfButtonsAnswersThePointerAndTheKeysAsAUserSeesIt) {
    testhilfen::Temp_Ordner ordner;
    const QString skript = ordner.datei(QStringLiteral("skript.txt"));
    // Gives the path of a screenshot from its short name, both for the script that writes it and
    // for the checks that load it, so the two cannot drift apart.
    auto bild = [&](const char* name) { return ordner.datei(QString::fromLatin1(name) + QStringLiteral(".png")); };
    // Each screenshot freezes the state reached so far, so the order of the lines is part of the
    // test. "pressed" must fall between press and release, and the pointer leaves Start before
    // "checked", where Start is expected in its normal blue again.
    const QByteArray zeilen = "call Start.EnableAcceleratorForVB\n"
                              "screenshot " +
                              bild("normal").toUtf8() +
                              "\n"
                              "hover Start\n"
                              "screenshot " +
                              bild("hover").toUtf8() +
                              "\n"
                              "press Start\n"
                              "screenshot " +
                              bild("pressed").toUtf8() +
                              "\n"
                              "release Start\n"
                              "leave Start\n"
                              "click Pruefen\n"
                              "click Eins\n"
                              "screenshot " +
                              bild("checked").toUtf8() +
                              "\n"
                              "click Zwei\n"
                              "key Pruefen Space\n"
                              "key Start Enter\n"
                              "key Start Alt+S\n"
                              "screenshot " +
                              bild("keys").toUtf8() + "\n";
    testhilfen::schreibe_Bytes(skript, zeilen);
    const Lauf l = axhost({QStringLiteral("--size"), QStringLiteral("280x160"), QStringLiteral("--form"),
                           QStringLiteral(KNOEPFE), QStringLiteral("--script"), skript});
    ASSERT_EQ(l.exitCode, 0) << l.err.toStdString();

    // Sample points away from the light spot and the texts.
    struct Stelle {
        const char* name;
        int x, y;
    };
    // These points belong to the 280x160 form asked for above and to the layout in the form file;
    // moving a button there means moving its point here.
    const Stelle start{"Start", 120, 45}, pruefen{"Pruefen", 250, 45}, eins{"Eins", 120, 95}, zwei{"Zwei", 250, 95},
        aus{"Aus", 120, 145};
    struct Fall {
        const char* bild;
        Stelle stelle;
        const char* erwartet;
    };
    // Pruefen toggles: one click turns it red in "checked", and the Space key turns it back to
    // blue in "keys". Eins and Zwei exclude each other: clicking Zwei makes it red and returns
    // Eins to blue. Aus stays grey in both pictures where it is sampled.
    const Fall faelle[] = {
        {"normal", start, "blue"}, {"normal", pruefen, "blue"}, {"normal", aus, "grey"},     {"hover", start, "yellow"},
        {"pressed", start, "red"}, {"checked", start, "blue"},  {"checked", pruefen, "red"}, {"checked", eins, "red"},
        {"checked", zwei, "blue"}, {"keys", pruefen, "blue"},   {"keys", eins, "blue"},      {"keys", zwei, "red"},
        {"keys", aus, "grey"},
    };
    for (const Fall& f : faelle) {
        const QImage form(bild(f.bild));
        // A null image has no pixels to sample, so a missing screenshot ends the test here, with
        // its name.
        ASSERT_FALSE(form.isNull()) << f.bild;
        EXPECT_EQ(look(form, f.stelle.x, f.stelle.y), f.erwartet) << f.bild << " " << f.stelle.name;
    }

    // Enter, Space and the caption's Alt key click; MouseIn and MouseOut frame the hover.
    const QString& out = l.out;
    EXPECT_TRUE(out.contains(QStringLiteral("event Start MouseIn()"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("event Start MouseOut()"))) << out.toStdString();
    // Three clicks on Start: the press with its release, Enter, and Alt+S. Pruefen gets two, from
    // the click line and from Space. Exact counts also catch a key that clicks twice.
    EXPECT_EQ(out.count(QStringLiteral("event Start Click()")), 3) << out.toStdString();
    EXPECT_EQ(out.count(QStringLiteral("event Pruefen Click()")), 2) << out.toStdString();
    // 32 is the code of the Space key: the control reports the key itself as well as the click
    // that it causes.
    EXPECT_TRUE(out.contains(QStringLiteral("event Pruefen KeyDown(32, 0)"))) << out.toStdString();
}

} // namespace
