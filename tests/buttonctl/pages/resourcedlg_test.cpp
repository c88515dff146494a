/*
 * Drives the page dialog that edits a button control's four sounds and its cursor, with two
 * controls selected at once. A radio button picks the item, and the buttons for browse, address,
 * clear, play and stop then act on that item. A test either clicks and reads the property back
 * from both controls, or writes the property directly and calls LoadFromControl so that the page
 * picks it up. Scripted dialogs and a recording sound backend stand in for the user and the sound
 * device, so a dialog's answer has to be ready before the click that asks for it.
 */
#include "seiten_umgebung.h"

#include "buttonctl/pages/resourcedlg.h"

#include "platform/media/sound.h"

#include "tests/platform/media/medien_dateien.h"
#include "tests/platform/media/stille_tonausgabe.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

using namespace vorlo;

// The tests only compare these bytes with what reached the sound backend, so they need not form a
// playable wave.
const QByteArray kWave = "RIFF-klick";

struct ResourcePage : SeitenTest {
    Stille_Ausgabe ausgabe;
    // Initialised from ausgabe, so it has to stay declared after it.
    media::RecordingSoundBackend* sound = ausgabe.backend();

    QString file(const QString& name, const QByteArray& bytes) { return mediaFiles.bytes(name, bytes); }
    QString cursorFile() {
        QImage image(32, 32, QImage::Format_ARGB32);
        // Solid red, so that a preview can be recognised by a single pixel.
        image.fill(Qt::red);
        return file(QStringLiteral("zeiger.cur"), medien::curBytes(image, 1, 2));
    }
    // The property on both controls, when they agree.
    QString both(com::DispId id) {
        // A difference is recorded as a failure without stopping the test. The first control's
        // value is returned, so one comparison by the caller covers both.
        EXPECT_EQ(text(*a, id), text(*b, id)) << "property " << id;
        return text(*a, id);
    }
    static void click(const QWidget* dialog, int id) { itemAs<QAbstractButton>(dialog, id)->click(); }
    std::vector<QByteArray> played() const { return ausgabe.gespielt(); }
    // The image the preview button shows, null for none.
    static QImage preview(const QWidget* dialog) {
        // An empty icon gives a null pixmap and so a null image, which the tests read as no
        // preview.
        return itemAs<QPushButton>(dialog, 227)->icon().pixmap(QSize(32, 32)).toImage();
    }
    static QImage pageImage(int id) {
        QPixmap pm = PageBitmap(id);
        // Light grey becomes transparent, and the picture goes through a 32 x 32 icon just as in
        // preview(), so that the two images can be compared with ==.
        pm.setMask(pm.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0), Qt::MaskInColor));
        return QIcon(pm).pixmap(QSize(32, 32)).toImage();
    }
};

TEST_F(ResourcePage, TheCursorItemDisablesInternetPlayAndStopAndPreviewsTheCursor) {
    auto dlg = open<CResourceDlg>();
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 344)->isChecked());
    auto enabled = [&](int id) { return item(dlg.get(), id)->isEnabled(); };

    click(dlg.get(), 347);
    for (int id : {5387, 5378, 5386}) EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(5385));
    EXPECT_TRUE(preview(dlg.get()).isNull());

    setBoth(DISPID_CURSOR, cursorFile());
    // The property was written past the page, so the page has to be told to read it again.
    dlg->LoadFromControl();
    const QImage shown = preview(dlg.get());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(Qt::red));

    click(dlg.get(), 345);
    for (int id : {5387, 5378, 5386}) EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(ResourcePage, ThePreviewTellsWhetherTheItemsSoundIsSet) {
    const QString wave = file(QStringLiteral("klick.wav"), kWave);
    auto dlg = open<CResourceDlg>();
    const struct {
        int item;
        com::DispId property;
        int set, unset;
    } rows[] = {
        {344, DISPID_SOUNDDOWN, 206, 207},
        {345, DISPID_SOUNDUP, 205, 208},
        {346, DISPID_SOUNDMOUSEOVER, 205, 208},
        {348, DISPID_SOUNDMOUSEOUT, 205, 208},
    };
    // Each row has a property of its own, so its sound is still empty when its turn comes: item
    // 345 shows image 208 first and 205 once the wave is set.
    for (const auto& row : rows) {
        click(dlg.get(), row.item);
        EXPECT_EQ(preview(dlg.get()), pageImage(row.unset)) << row.item;
        setBoth(row.property, wave);
        dlg->LoadFromControl();
        EXPECT_EQ(preview(dlg.get()), pageImage(row.set)) << row.item;
    }
}

TEST_F(ResourcePage, InternetProposesHttpForAnEmptySoundAndWritesTheAddressToEveryControl) {
    auto dlg = open<CResourceDlg>();
    click(dlg.get(), 345);
    QString proposed;
    // Answered with Cancel: the proposed text is recorded, and the sound has to stay empty.
    answerInternet(dlg.get(), QStringLiteral("http://example.invalid/anders.wav"), false, &proposed);
    EXPECT_EQ(proposed, QStringLiteral("http://"));
    EXPECT_EQ(both(DISPID_SOUNDUP), QString());

    const QString address = QStringLiteral("http://example.invalid/klick.wav");
    answerInternet(dlg.get(), address);
    EXPECT_EQ(both(DISPID_SOUNDUP), address);
    EXPECT_EQ(preview(dlg.get()), pageImage(205));

    // The next time the dialog starts from the address; Clear empties the sound everywhere.
    answerInternet(dlg.get(), QStringLiteral("http://example.invalid/anders.wav"), false, &proposed);
    EXPECT_EQ(proposed, address);
    click(dlg.get(), 5388);
    EXPECT_EQ(both(DISPID_SOUNDUP), QString());
    EXPECT_EQ(preview(dlg.get()), pageImage(208));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ResourcePage, BrowseHandsTheFileToEveryControlAndABadCursorFileToNone) {
    const QString wave = file(QStringLiteral("klick.wav"), kWave);
    const QString cursor = cursorFile();
    // The extension is a cursor's but the bytes are not, so it is loading the file that fails.
    const QString bad = file(QStringLiteral("kaputt.cur"), "kein Zeiger");
    auto dlg = open<CResourceDlg>();

    click(dlg.get(), 346);
    files.answer(wave);
    click(dlg.get(), 5385);
    EXPECT_EQ(both(DISPID_SOUNDMOUSEOVER), wave);
    // Fatal on failure, because the next lines index the first entry.
    ASSERT_EQ(files.asked.size(), 1);
    EXPECT_EQ(files.asked[0].title, QStringLiteral("Select sound file"));
    EXPECT_EQ(files.asked[0].filter, QStringLiteral("Sound files (*.wav) |*.wav|All files (*.*)|*.*||"));

    click(dlg.get(), 347);
    files.answer(cursor);
    click(dlg.get(), 5385);
    EXPECT_EQ(both(DISPID_CURSOR), cursor);
    EXPECT_EQ(files.asked[1].title, QStringLiteral("Select cursor file"));
    EXPECT_EQ(files.asked[1].filter, QStringLiteral("Cursor files (*.cur, *.ani) |*.cur;*.ani|All files (*.*)|*.*||"));
    EXPECT_FALSE(preview(dlg.get()).isNull());
    EXPECT_TRUE(messages().empty());

    // A file that makes no cursor replaces the cursor by none, with one message naming it.
    files.answer(bad);
    click(dlg.get(), 5385);
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Error opening file %1").arg(bad)});
    EXPECT_EQ(both(DISPID_CURSOR), QString());
    EXPECT_TRUE(preview(dlg.get()).isNull());

    // Cancelled: nothing changes.
    click(dlg.get(), 5385);
    // No answer was scripted for the last click, which is why it counts as cancelled. The one
    // message is still that of the bad file.
    EXPECT_EQ(both(DISPID_SOUNDMOUSEOVER), wave);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(ResourcePage, PlayRefusesANetSoundAtDesignTimeAndPlaysTheFirstControlsSound) {
    auto dlg = open<CResourceDlg>();
    // Item 344 is checked when the dialog opens, so this is the sound that Play goes for.
    setBoth(DISPID_SOUNDDOWN, "http://example.invalid/a.wav");
    click(dlg.get(), 5378);
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Sound not available at Design Time unless the "
                                                              "EnableInternetLoadAtDT property is set to FALSE.")});
    EXPECT_TRUE(sound->calls().empty());

    // The first control's sound of the item plays; an item without a sound plays nothing.
    a->SetProperty(DISPID_SOUNDDOWN, file(QStringLiteral("a.wav"), kWave));
    // Different bytes tell which control's file was played.
    b->SetProperty(DISPID_SOUNDDOWN, file(QStringLiteral("b.wav"), "RIFF-b"));
    click(dlg.get(), 5378);
    click(dlg.get(), 345);
    click(dlg.get(), 5378);
    // Three clicks on Play, one sound: the refused address and the empty item 345 add nothing.
    EXPECT_EQ(played(), std::vector<QByteArray>{kWave});
    click(dlg.get(), 344);
    click(dlg.get(), 5386);
    ASSERT_FALSE(sound->calls().empty());
    EXPECT_TRUE(sound->calls().back().stop);
}

TEST_F(ResourcePage, AFailedSoundDownloadEmptiesThatSoundOnEveryControl) {
    // A server that takes each connection and closes it at once.
    QTcpServer server;
    // No port is given, so the system picks a free one and the address below asks the server for
    // it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            socket->disconnectFromHost();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    const QString address = QStringLiteral("http://127.0.0.1:%1/weg.wav").arg(server.serverPort());
    const QString kept = file(QStringLiteral("bleibt.wav"), kWave);
    // Allows downloads in design mode; otherwise the address would only be kept and no failure
    // would come.
    setBoth(DISPID_ENABLEINTERNETLOADATDT, true);
    // A second sound that has to survive shows that only the failed one is emptied.
    setBoth(DISPID_SOUNDDOWN, kept);

    auto dlg = open<CResourceDlg>();
    click(dlg.get(), 346);
    answerInternet(dlg.get(), address);
    EXPECT_EQ(both(DISPID_SOUNDMOUSEOVER), address);
    // The failure arrives through the event loop, so the address is still there right after the
    // dialog closes, and the wait has to run the loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(*a, DISPID_SOUNDMOUSEOVER).isEmpty(); }, 10000));
    EXPECT_EQ(both(DISPID_SOUNDMOUSEOVER), QString());
    EXPECT_EQ(both(DISPID_SOUNDDOWN), kept);

    // Once the page is gone, the end of a download the control was told to report reaches no one.
    answerInternet(dlg.get(), address);
    // Counted before the page goes. Two more boxes, one for each control holding the address, mark
    // the end of both downloads; the address then stays, as no page is left to empty it.
    const auto shown = boxes.shown.size();
    dlg.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() >= shown + 2; }, 10000));
    EXPECT_EQ(both(DISPID_SOUNDMOUSEOVER), address);
}

} // namespace
