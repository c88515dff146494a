/*
 * Changes artist and title of an MP3 file through the dialog opened by Tag_ändern and compares the
 * file's bytes and the caller's strings afterwards. Tag_ändern waits until the dialog ends, so
 * im_Dialog queues the user's steps before the call. The calling window is disabled meanwhile and
 * enabled again on return. Both strings go in as the shown texts and come out changed only if Ok
 * wrote a tag.
 */
#include "app/core/fenster/mp3_tag_aendern.h"

#include "tests/support/modaler_dialog.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using testhilfen::lies_Bytes;

namespace {

class Tag_aendern_Test : public ::testing::Test {
protected:
    // Writes silent frames followed by a tag whose texts match the members artist and titel, so
    // that the dialog and the file start out alike.
    QString Datei_mit_Tag() {
        const QString pfad = ordner.datei(QStringLiteral("00000001.MP3"));
        EXPECT_TRUE(testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(4), 4000,
                                             testhilfen::ID3v1_Tag({"Alter Titel", "Alter Artist", {}, {}, {}, 0})));
        return pfad;
    }
    // Runs schritt with the shown dialog, from inside its wait.
    void im_Dialog(std::function<void(MP3_Tag_ändern*)> schritt) {
        // schritt is copied into the lambda, because im_Dialog has returned before the timer
        // fires. What the step itself captures by reference is still alive, as it runs inside
        // Tag_ändern.
        QTimer::singleShot(0, [this, schritt] {
            auto* dialog = dynamic_cast<MP3_Tag_ändern*>(testhilfen::Fenster_namens(QStringLiteral("MP3_Tag_ändern")));
            ASSERT_NE(dialog, nullptr);
            Aufrufer_gesperrt = !aufrufer.isEnabled();
            schritt(dialog);
        });
    }

    testhilfen::Temp_Ordner ordner;
    QWidget aufrufer;
    bool Aufrufer_gesperrt = false;
    QString artist = QStringLiteral("Alter Artist");
    QString titel = QStringLiteral("Alter Titel");
};

} // namespace

TEST_F(Tag_aendern_Test, OkWritesBothTextsCutToTheTagFields) {
    const QString pfad = Datei_mit_Tag();
    aufrufer.show();
    im_Dialog([&](MP3_Tag_ändern* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("MP3-Tag ändern"));
        EXPECT_EQ(dialog->Datei->text(), pfad);
        EXPECT_EQ(dialog->Artist->text(), QStringLiteral("Alter Artist"));
        EXPECT_TRUE(dialog->isEnabled());
        dialog->Artist->clear();
        // 31 characters are typed; the box takes 30, the width of the tag field, and drops the X.
        QTest::keyClicks(dialog->Artist, QStringLiteral("123456789012345678901234567890X"));
        EXPECT_EQ(dialog->Artist->text(), QStringLiteral("123456789012345678901234567890"));
        dialog->Titel->setText(QStringLiteral("Neuer Titel"));
        // The close box does nothing: the dialog ends only by its buttons.
        testhilfen::schliesse_durch_Rahmen(dialog);
        EXPECT_TRUE(dialog->isVisible());
        // Enter in a text box presses Ok, the window's default button.
        QTest::keyClick(dialog->Titel, Qt::Key_Return);
    });
    Tag_ändern(&aufrufer, pfad, artist, titel);
    EXPECT_TRUE(Aufrufer_gesperrt);
    EXPECT_TRUE(aufrufer.isEnabled());
    EXPECT_EQ(artist, QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(titel, QStringLiteral("Neuer Titel"));
    // An ID3v1 tag is the last 128 bytes of the file: a mark of 3 bytes, then 30 for the title and
    // 30 for the artist. The shorter title is filled up with spaces, here 11 characters and 19
    // blanks.
    const QByteArray tag = lies_Bytes(pfad).right(128);
    EXPECT_EQ(tag.mid(3, 30), QByteArray("Neuer Titel").leftJustified(30, ' '));
    EXPECT_EQ(tag.mid(33, 30), QByteArray("123456789012345678901234567890"));
    EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("MP3_Tag_ändern")), nullptr);
}

TEST_F(Tag_aendern_Test, NothingIsWrittenWithoutATagOrWithoutOk) {
    struct Fall {
        const char* name;
        bool mit_Tag;
        bool ok;
    };
    for (const Fall f : {Fall{"Ok on a file without a tag", false, true}, Fall{"Abbruch", true, false}}) {
        SCOPED_TRACE(f.name);
        const QString pfad = f.mit_Tag ? Datei_mit_Tag() : ordner.datei(QStringLiteral("ohne.MP3"));
        if (!f.mit_Tag) {
            ASSERT_TRUE(testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(4), 4000));
        }
        const QByteArray vorher = lies_Bytes(pfad);
        im_Dialog([&](MP3_Tag_ändern* dialog) {
            dialog->Artist->setText(QStringLiteral("Neu"));
            (f.ok ? dialog->Ok : dialog->Abbruch)->click();
        });
        Tag_ändern(&aufrufer, pfad, artist, titel);
        EXPECT_EQ(lies_Bytes(pfad), vorher);
        EXPECT_EQ(artist, QStringLiteral("Alter Artist"));
        EXPECT_TRUE(aufrufer.isEnabled());
    }
}

TEST_F(Tag_aendern_Test, AMissingFileShowsNothing) {
    bool gezeigt = false;
    QTimer::singleShot(0, [&] { gezeigt = testhilfen::Fenster_namens(QStringLiteral("MP3_Tag_ändern")) != nullptr; });
    Tag_ändern(&aufrufer, ordner.datei(QStringLiteral("fehlt.MP3")), artist, titel);
    // Tag_ändern returns without waiting here, so the queued check may not have run yet. It must
    // run now: otherwise gezeigt would be false for want of a look, and the timer would later
    // write to a dead local.
    QCoreApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_TRUE(aufrufer.isEnabled());
    EXPECT_EQ(titel, QStringLiteral("Alter Titel"));
}
