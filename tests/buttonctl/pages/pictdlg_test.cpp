#include "seiten_umgebung.h"

#include "buttonctl/pages/pictdlg.h"

#include "tests/platform/media/medien_dateien.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimerEvent>

namespace {

using namespace vorlo;

struct PicturePage : SeitenTest {
    // A PNG of one colour, its left-top pixel of another.
    QString picture(const QString& name, QSize size = {24, 16}, QRgb fill = qRgb(40, 120, 200),
                    QRgb leftTop = qRgb(40, 120, 200)) {
        // The two colours are equal by default. A test that must tell the left-top pixel from the
        // body of the picture passes a different leftTop.
        return mediaFiles.image(name, "png", fill, size, leftTop);
    }
    // An AVI of three 40 x 30 frames in black, red and green, scale / rate seconds each.
    QString animation(const QString& name, std::uint32_t rate, std::uint32_t scale) {
        // Rate 10 with scale 1 gives frames of a tenth of a second, rate 1 with scale 3 gives
        // frames of three seconds.
        return mediaFiles.bytes(name, medien::aviOfFrames(3, 40, 30, rate, scale));
    }

    static void click(QWidget* dlg, int id) { itemAs<QAbstractButton>(dlg, id)->click(); }
    // The colour in the middle of an item as it is drawn.
    static QColor middle(QWidget* dlg, int id) { return QColor(centreColour(item(dlg, id))); }
    // The timers the page runs: (id, period).
    static QList<QAbstractEventDispatcher::TimerInfo> timers(QObject* page) {
        // Just the timers registered for this object are listed, so an empty list means that the
        // page itself runs none.
        return QAbstractEventDispatcher::instance()->registeredTimers(page);
    }
    // sendEvent runs the page's handler before it returns, so the next frame can be checked at
    // once without waiting for the real period.
    static void tick(QObject* page, int timerId) {
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(page, &event);
    }
};

TEST_F(PicturePage, TheStyleDecidesTheItemsOffered) {
    struct Case {
        int style;
        std::vector<int> hidden, shown;
    };
    const Case cases[] = {
        {0, {448}, {330, 331, 332, 333, 426, 274, 275, 423, 424}},
        {4, {331, 332, 333}, {330, 448, 426, 274, 275, 423, 424}},
        {5, {331, 426, 274, 275, 423, 424, 448}, {330, 332, 333, 252, 260}},
        {6, {331, 426, 274, 275, 423, 424, 448}, {330, 332, 333, 252, 260}},
    };
    for (const Case& c : cases) {
        // The style goes in through the general page's handler, and a new picture page is opened
        // for each case, so nothing hidden for one style can carry over to the next.
        page->OnStyleClicked(c.style);
        auto dlg = open<CPictDlg>();
        for (int id : c.hidden) EXPECT_TRUE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        for (int id : c.shown) EXPECT_FALSE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        // 330 is in the shown list of each case and must also be the one selected on opening;
        // later tests count on that when they act without choosing an item.
        EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 330)->isChecked());
    }
}

TEST_F(PicturePage, ThePageShowsTheFirstControlsSettings) {
    a->SetProperty(DISPID_PICTUREPOSITION, std::int16_t(7));
    a->SetProperty(DISPID_PICTUREXOFFSET, std::int16_t(-12));
    a->SetProperty(DISPID_PICTUREYOFFSET, std::int16_t(33));
    a->SetProperty(DISPID_PICTURETRANSPMODE, std::int16_t(0));
    a->SetProperty(DISPID_PICTURETRANSPCOLOR, RGB(255, 0, 0));
    a->SetProperty(DISPID_MOVEPICTUREONPRESS, false);
    a->SetProperty(DISPID_PICTUREKEEPRATIO, true);
    // The flags are cleared after the set-up, so a flag found set below can only come from opening
    // the page.
    a->setModifiedFlag(false);
    b->setModifiedFlag(false);
    auto dlg = open<CPictDlg>();
    EXPECT_FALSE(a->isModified() || b->isModified()) << "filling the page writes nothing";
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 259)->isChecked());
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 267)->text(), "-12");
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 268)->text(), "33");
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 234)->isChecked());
    EXPECT_FALSE(itemAs<QCheckBox>(dlg.get(), 274)->isChecked());
    EXPECT_TRUE(itemAs<QCheckBox>(dlg.get(), 275)->isChecked());
    EXPECT_EQ(middle(dlg.get(), 265), QColor(255, 0, 0));

    EXPECT_EQ(dlg->LeftTopColor(), -1) << "no picture yet";

    // After a template load the page reads the control again, its picture included.
    a->SetProperty(DISPID_PICTUREPOSITION, std::int16_t(10));
    a->SetProperty(DISPID_PICTURETRANSPMODE, std::int16_t(1));
    // The body is (9, 9, 9) and the left-top pixel (0, 90, 0), so the swatch 266 shows which of
    // the two the page picked up.
    a->SetProperty(DISPID_PICTURE, picture("vorlage.png", {24, 16}, qRgb(9, 9, 9), qRgb(0, 90, 0)));
    // The open page still holds the earlier values, and this call has to replace them: position 7
    // becomes 10, which moves the check from 259 to 424, and mode 0 becomes 1, which moves it from
    // 234 to 235.
    dlg->LoadFromControl();
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 424)->isChecked());
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 235)->isChecked());
    EXPECT_EQ(middle(dlg.get(), 266), QColor(0, 90, 0));
}

TEST_F(PicturePage, EveryChangeReachesBothControls) {
    // The starting values are the opposite of what the clicks on 274 and 275 must leave behind, so
    // a click that did nothing would be noticed.
    setBoth(DISPID_MOVEPICTUREONPRESS, true);
    setBoth(DISPID_PICTUREKEEPRATIO, false);
    auto dlg = open<CPictDlg>();
    struct Case {
        int item;
        com::DispId dispid;
        int value;
    };
    // Positions 1 and 5 sit on items 253 and 257, which is 252 plus the position, but 9 and 10 sit
    // on 423 and 424. One offset therefore does not cover the whole range.
    const Case clicks[] = {
        {257, DISPID_PICTUREPOSITION, 5},  {253, DISPID_PICTUREPOSITION, 1},   {423, DISPID_PICTUREPOSITION, 9},
        {424, DISPID_PICTUREPOSITION, 10}, {234, DISPID_PICTURETRANSPMODE, 0}, {235, DISPID_PICTURETRANSPMODE, 1},
    };
    for (const Case& c : clicks) {
        click(dlg.get(), c.item);
        EXPECT_EQ(i2(*a, c.dispid), c.value) << c.item;
        EXPECT_EQ(i2(*b, c.dispid), c.value) << c.item;
    }
    // Case holds an int, so the expected bool is stored as 0 or 1 and turned back by the
    // comparison with 0.
    const Case checks[] = {{274, DISPID_MOVEPICTUREONPRESS, false}, {275, DISPID_PICTUREKEEPRATIO, true}};
    for (const Case& c : checks) {
        click(dlg.get(), c.item);
        EXPECT_EQ(a->GetProperty(c.dispid).toBool(), c.value != 0) << c.item;
        EXPECT_EQ(b->GetProperty(c.dispid).toBool(), c.value != 0) << c.item;
    }
    const Case offsets[] = {{267, DISPID_PICTUREXOFFSET, -99}, {268, DISPID_PICTUREYOFFSET, 42}};
    for (const Case& c : offsets) {
        // Setting the text is enough for the page to write: no focus change or button comes
        // between this line and the check.
        itemAs<QLineEdit>(dlg.get(), c.item)->setText(QString::number(c.value));
        EXPECT_EQ(i2(*a, c.dispid), c.value) << c.item;
        EXPECT_EQ(i2(*b, c.dispid), c.value) << c.item;
    }
    // A text that is no number of the range yet writes nothing.
    for (const char* partial : {"", "-", "100"}) {
        // The 42 written by the loop above has to survive each of these texts. -99 was accepted
        // there, while 100 is already outside the range.
        itemAs<QLineEdit>(dlg.get(), 268)->setText(QString::fromUtf8(partial));
        EXPECT_EQ(i2(*b, DISPID_PICTUREYOFFSET), 42) << partial;
    }

    // The transparent colour: Cancel keeps it, OK sets it everywhere and the swatch shows it.
    const int before = i4(*a, DISPID_PICTURETRANSPCOLOR);
    // The answer is put in place before the click because the question is asked during it; nullopt
    // stands for Cancel.
    colours.answer(std::nullopt);
    click(dlg.get(), 339);
    EXPECT_EQ(b->GetProperty(DISPID_PICTURETRANSPCOLOR).toI4(), before);
    colours.answer(std::int32_t(RGB(0, 200, 0)));
    click(dlg.get(), 339);
    // Both clicks must have asked. The second question still starts from the colour read before
    // the first one, which shows that the cancelled round stored nothing. The assertion also
    // guards the index used next.
    ASSERT_EQ(colours.asked.size(), 2);
    EXPECT_EQ(colours.asked[1].initial, before);
    EXPECT_EQ(a->GetProperty(DISPID_PICTURETRANSPCOLOR).toI4(), std::int32_t(RGB(0, 200, 0)));
    EXPECT_EQ(b->GetProperty(DISPID_PICTURETRANSPCOLOR).toI4(), std::int32_t(RGB(0, 200, 0)));
    EXPECT_EQ(middle(dlg.get(), 265), QColor(0, 200, 0));
}

TEST_F(PicturePage, SizeToContentGivesThePictureStyleItsPictureSize) {
    page->OnStyleClicked(4);
    // Position 0 is set first so that the 1 found below is the work of the click.
    setBoth(DISPID_PICTUREPOSITION, std::int16_t(0));
    a->SetProperty(DISPID_PICTURE, picture("gross.png", {36, 22}));
    auto dlg = open<CPictDlg>();
    // One click has two effects: the window of a takes the 36 x 22 of its picture, and the
    // position of both controls becomes 1, which the page reflects by checking 253.
    click(dlg.get(), 448);
    EXPECT_EQ(a->window()->size(), QSize(36, 22));
    EXPECT_EQ(i2(*a, DISPID_PICTUREPOSITION), 1) << "the picture then sits left top";
    EXPECT_EQ(i2(*b, DISPID_PICTUREPOSITION), 1);
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 253)->isChecked());
}

TEST_F(PicturePage, APictureByFileIsTriedFirstAndGoesToTheFirstControl) {
    const QString good = picture("gut.png", {24, 16}, qRgb(40, 120, 200), qRgb(250, 10, 10));
    const QString avi = animation("film.avi", 10, 1);
    const QString gif = mediaFiles.gif("bild.gif");
    // Both broken files have an extension the page accepts, so it is their content that gets them
    // refused, with another message than a wrong extension gives.
    const QString brokenPng = mediaFiles.bytes("kaputt.png", "not a picture");
    const QString brokenAvi = mediaFiles.bytes("kaputt.avi", "GIF89a instead of a film");
    setBoth(DISPID_PICTURE, QString());
    setBoth(DISPID_PICTUREDISABLED, QString());
    auto dlg = open<CPictDlg>();

    struct Case {
        int item;
        QString path;
        const char* message;
    };
    // The name ends in JPEG but the message says jpeg, so the extension is put in lower case
    // before it is shown. The last two rows refuse avi and gif for 333, although the same avi is
    // accepted for 330 at the end of the test.
    const Case refused[] = {
        {330, mediaFiles.path("foto.JPEG"), "The file jpeg has an invalid extension."},
        {330, mediaFiles.path("liesmich.txt"), "The file txt has an invalid extension."},
        {330, brokenPng, "Invalid picture file"},
        {330, brokenAvi, "Invalid picture file"},
        // The control has no disabled animation.
        {333, avi, "The file avi has an invalid extension."},
        {333, gif, "The file gif has an invalid extension."},
    };
    for (const Case& c : refused) {
        boxes.shown.clear();
        // The item is selected before the file is asked for, since the selection decides both the
        // rules for the extension and the property that is written.
        click(dlg.get(), c.item);
        files.answer(c.path);
        click(dlg.get(), 5385);
        // The list was emptied at the start of the round, so exactly one message belongs to this
        // file. Stopping here also keeps the next line from reading an empty list.
        ASSERT_EQ(boxes.shown.size(), 1) << c.path.toStdString();
        EXPECT_EQ(boxes.shown[0].text, c.message);
        for (CVorloCtrl* control : {a.get(), b.get()}) {
            EXPECT_EQ(text(*control, DISPID_PICTURE), "") << c.path.toStdString();
            EXPECT_EQ(text(*control, DISPID_PICTUREDISABLED), "") << c.path.toStdString();
        }
    }
    ASSERT_FALSE(files.asked.isEmpty());
    EXPECT_EQ(files.asked[0].title, "Select picture file");
    EXPECT_TRUE(files.asked[0].filter.startsWith("All Graphics files |*.bmp;*.png;*.jpg;*.gif;*.tif;*.avi"));

    boxes.shown.clear();
    click(dlg.get(), 333);
    files.answer(good);
    click(dlg.get(), 5385);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(text(*a, DISPID_PICTUREDISABLED), good);
    EXPECT_EQ(text(*b, DISPID_PICTUREDISABLED), "") << "a picture by file goes to the first control only";
    EXPECT_EQ(middle(dlg.get(), 246), QColor(40, 120, 200)) << "the preview shows it";
    // The body of the file is (40, 120, 200) and its corner (250, 10, 10), so the value must come
    // from the corner, while the preview above showed the body.
    EXPECT_EQ(dlg->LeftTopColor(), std::int32_t(RGB(250, 10, 10)));
    EXPECT_EQ(middle(dlg.get(), 266), QColor(250, 10, 10));

    click(dlg.get(), 330);
    files.answer(avi);
    click(dlg.get(), 5385);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(text(*a, DISPID_PICTURE), avi);
    // The stored path alone would not prove much; the control must also have loaded the animation
    // into slot 0.
    EXPECT_TRUE(a->Animation(0).IsLoaded());
}

TEST_F(PicturePage, ThePreviewAnimationLoopsAtItsOwnPace) {
    // Frames of 3 and of 7 seconds: no real tick comes in between.
    setBoth(DISPID_PICTURE, animation("langsam.avi", 1, 3));
    setBoth(DISPID_PICTUREMOUSEOVER, animation("traege.avi", 1, 7));
    setBoth(DISPID_PICTUREPRESSED, picture("still.png", {24, 16}, qRgb(0, 0, 200), qRgb(0, 0, 200)));
    ASSERT_EQ(a->Animation(0).FrameCount(), 3);
    auto dlg = open<CPictDlg>();

    auto running = timers(dlg.get());
    ASSERT_EQ(running.size(), 1);
    // Scale 3 over rate 1 makes 3 seconds, hence 3000 milliseconds.
    EXPECT_EQ(running[0].interval, 3000);
    EXPECT_EQ(middle(dlg.get(), 246), QColor(0, 0, 0)) << "the first frame before the first tick";
    EXPECT_EQ(middle(dlg.get(), 266), QColor(0, 0, 0)) << "the left-top pixel of the first frame";
    const QColor black(0, 0, 0), red(255, 0, 0), green(0, 255, 0);
    // The first tick still shows frame 0, so five ticks give frames 0, 1, 2, 0, 1. That is enough
    // to go past the last of the three frames and see the loop start again.
    for (const QColor& expected : {black, red, green, black, red}) {
        tick(dlg.get(), running[0].timerId);
        EXPECT_EQ(middle(dlg.get(), 246), expected);
    }

    // Another item, another animation and its pace; a still picture stops the timer.
    click(dlg.get(), 331);
    // The timer list is read again because the period has changed, to 7 / 1 seconds or 7000 ms,
    // and the id may have changed with it. Exactly one timer means that the earlier one is gone.
    running = timers(dlg.get());
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0].interval, 7000);
    // Two ticks are needed for red: the first one shows the black frame 0 again, as above.
    tick(dlg.get(), running[0].timerId);
    tick(dlg.get(), running[0].timerId);
    EXPECT_EQ(middle(dlg.get(), 246), red);
    click(dlg.get(), 332);
    EXPECT_TRUE(timers(dlg.get()).isEmpty());
    EXPECT_EQ(middle(dlg.get(), 246), QColor(0, 0, 200));

    // An animation that goes while it plays stops the preview instead of showing a lost frame.
    click(dlg.get(), 331);
    running = timers(dlg.get());
    ASSERT_EQ(running.size(), 1);
    b->SetProperty(DISPID_PICTUREMOUSEOVER, QString());
    a->SetProperty(DISPID_PICTUREMOUSEOVER, QString());
    // The id was saved before the animation was taken away, so this tick reaches the page as a
    // late one would. The page must then have no timer and no frame left.
    tick(dlg.get(), running[0].timerId);
    EXPECT_TRUE(timers(dlg.get()).isEmpty());
    EXPECT_EQ(dlg->PreviewFrame(), nullptr);
}

TEST_F(PicturePage, ClearEmptiesOnlyTheSelectedItem) {
    const QString normal = picture("normal.png"), pressed = picture("gedrueckt.png");
    setBoth(DISPID_PICTURE, normal);
    setBoth(DISPID_PICTUREPRESSED, pressed);
    auto dlg = open<CPictDlg>();
    // The page opens with 330 selected. Without this click the clear would apply to the normal
    // picture, which the loop below expects untouched.
    click(dlg.get(), 332);
    click(dlg.get(), 5388);
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(text(*c, DISPID_PICTUREPRESSED), "");
        EXPECT_EQ(text(*c, DISPID_PICTURE), normal);
        // The path may not be the only thing left: the control must still hold an image as well.
        EXPECT_NE(c->GetPictureImage(), nullptr);
    }
    // With the selected item emptied the page is back in the state it has without a picture: no
    // preview and -1 for the left-top colour.
    EXPECT_EQ(dlg->PreviewPicture(), nullptr);
    EXPECT_EQ(dlg->LeftTopColor(), -1);
}

TEST_F(PicturePage, AnAddressGoesToEveryControlAndAFailedDownloadEmptiesItsOwnItem) {
    const QString normal = picture("normal.png"), disabled = picture("grau.png");
    setBoth(DISPID_PICTURE, normal);
    setBoth(DISPID_PICTUREDISABLED, disabled);
    a->SetProperty(DISPID_ENABLEINTERNETLOADATDT, true);
    auto dlg = open<CPictDlg>();

    // The secure address is never fetched: the download fails on a later turn.
    const QString address = QStringLiteral("https://host.invalid/gedrueckt.png");
    click(dlg.get(), 332);
    answerInternet(dlg.get(), address);
    // This is read before the event loop runs again, so the address is still there; the failure
    // that removes it comes later.
    EXPECT_EQ(text(*b, DISPID_PICTUREPRESSED), address) << "every control takes the address";
    // The wait keeps events running until the failure has emptied the text, for at most 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(*a, DISPID_PICTUREPRESSED).isEmpty(); }, 20000));
    EXPECT_EQ(text(*b, DISPID_PICTUREPRESSED), "");
    EXPECT_EQ(text(*a, DISPID_PICTURE), normal);
    EXPECT_EQ(text(*b, DISPID_PICTUREDISABLED), disabled);

    // The custom shape's download is none of the page's; the page keeps listening and knows the
    // disabled picture by its slot.
    setBoth(DISPID_PICTUREPRESSED, normal);
    // This failure must leave the controls' texts alone, so there is no text to wait for. The
    // message box it brings up is counted instead.
    qsizetype shown = boxes.shown.size();
    a->SetPictureFromNet(3, QStringLiteral("https://host.invalid/maske.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > shown; }, 20000));
    // Whatever is still queued for the page is delivered now. Otherwise a wrong write could come
    // after the checks and go unnoticed.
    QCoreApplication::sendPostedEvents();
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(text(*c, DISPID_PICTUREPRESSED), normal);
        EXPECT_EQ(text(*c, DISPID_PICTUREDISABLED), disabled);
    }
    // Slot 5 stands for item 3, the disabled picture. The download was started on a alone, yet the
    // page empties the item in b too, and the pressed picture stays.
    a->SetPictureFromNet(5, QStringLiteral("https://host.invalid/grau.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(*b, DISPID_PICTUREDISABLED).isEmpty(); }, 20000));
    EXPECT_EQ(text(*a, DISPID_PICTUREDISABLED), "");
    EXPECT_EQ(text(*a, DISPID_PICTUREPRESSED), normal);

    // A page that went away is told nothing.
    dlg.reset();
    shown = boxes.shown.size();
    // The page is destroyed by now, so a has to finish this download with no one listening. The
    // message box again marks the moment of failure.
    a->SetPictureFromNet(1, QStringLiteral("https://host.invalid/p.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > shown; }, 20000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(text(*b, DISPID_PICTUREPRESSED), normal);
}

TEST_F(PicturePage, TheInternetDialogOpensWithTheItemsAddressOrAPrefix) {
    const QString address = QStringLiteral("http://host.invalid/maus.png");
    setBoth(DISPID_PICTUREMOUSEOVER, address);
    auto dlg = open<CPictDlg>();
    QString offered;
    // The false makes the helper leave the dialog by Cancel, and offered receives the text the
    // dialog opened with. 330 is still selected and has been given no address, so that is the bare
    // prefix.
    answerInternet(dlg.get(), QStringLiteral("http://host.invalid/anders.png"), false, &offered);
    EXPECT_EQ(offered, "http://");
    click(dlg.get(), 331);
    answerInternet(dlg.get(), QStringLiteral("http://host.invalid/anders.png"), false, &offered);
    EXPECT_EQ(offered, address);
    EXPECT_EQ(text(*b, DISPID_PICTUREMOUSEOVER), address) << "Cancel changes nothing";
}

TEST(PicturePageRules, ADownloadNamesItsItemBySlot) {
    struct Case {
        DownloadKind kind;
        int slot;
        int item;
    };
    // Picture slots 0 to 2 keep their number and 5 becomes item 3, while 3 and 4 give -1 because
    // they belong to no item of the page. The kind counts as well: slot 1 is item 1 for a picture
    // but -1 for a sound.
    const Case cases[] = {
        {DownloadKind::Picture, 0, 0},  {DownloadKind::Picture, 1, 1},  {DownloadKind::Picture, 2, 2},
        {DownloadKind::Picture, 3, -1}, {DownloadKind::Picture, 4, -1}, {DownloadKind::Picture, 5, 3},
        {DownloadKind::Anim, 0, 0},     {DownloadKind::Anim, 2, 2},     {DownloadKind::Anim, 3, -1},
        {DownloadKind::Sound, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictpage::ItemOfDownload(c.kind, c.slot), c.item) << int(c.kind) << " slot " << c.slot;
}

} // namespace
