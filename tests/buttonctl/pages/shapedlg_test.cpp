/*
 * Checks the page dialog for shape, surface and effects against two button controls that are
 * edited together. A test sets properties on the controls or a style on the general page, opens
 * the dialog, changes an item and reads the result back from the controls. Which items are enabled
 * follows from shape and surface, and which are hidden follows from the style. List, number and
 * check box values reach both controls, while a mask chosen by file or address goes to the first
 * control only, yet a failed mask download empties the mask on both. The last test needs no dialog
 * and measures how a picture is fitted into an area.
 */
#include "seiten_umgebung.h"

#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/shapedlg.h"
#include "buttonctl/render/dib.h"

#include "tests/support/schriften.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>

namespace {

// A black and white 8 x 8 mask file.
QString monoMaskIn(const MediaFiles& files) {
    // The file name is fixed, so a second call within a test writes the same file again and
    // returns the same path.
    QImage mask(8, 8, QImage::Format_Mono);
    mask.fill(1);
    const QString path = files.path(QStringLiteral("local.bmp"));
    EXPECT_TRUE(mask.save(path));
    return path;
}

// The colours the preview shows inside its frame.
QSet<QRgb> previewColours(QWidget* preview) { return coloursInside(preview, 4); }

} // namespace

TEST_F(SeitenTest, TheShapeDecidesTheCustomShapeItemsAndThePreview) {
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(0));
    // Cleared after the shape is set, so that a flag found later can only come from opening the
    // page.
    a->setModifiedFlag(false);
    b->setModifiedFlag(false);
    auto dlg = open<CShapeDlg>();
    EXPECT_FALSE(a->isModified() || b->isModified()) << "filling the page writes nothing";
    auto* shape = itemAs<QComboBox>(dlg.get(), 201);
    // The position in the list is the property's value: choosing position 5, "5 - Custom", writes
    // 5.
    ASSERT_EQ(shape->count(), 6);
    EXPECT_EQ(shape->itemText(5), "5 - Custom");
    const int customItems[] = {277, 275, 5385, 5387, 5388};

    // A single colour inside the frame means that nothing stands out from the background; a drawn
    // mask adds at least one more.
    EXPECT_EQ(previewColours(item(dlg.get(), 246)).size(), 1) << "no mask while the shape is not the custom one";
    shape->setCurrentIndex(5);
    EXPECT_EQ(i2(*a, vorlo::DISPID_SHAPE), 5);
    EXPECT_EQ(i2(*b, vorlo::DISPID_SHAPE), 5);
    for (int id : customItems) EXPECT_TRUE(item(dlg.get(), id)->isEnabled()) << id;
    EXPECT_TRUE(dlg->CustomShapeEnabled());
    EXPECT_GT(previewColours(item(dlg.get(), 246)).size(), 1) << "the first control's mask is drawn";

    // Shape 3 is neither custom nor rounded, so the custom items and the corner factor 378 are
    // both off. Shape 1 below brings the corner factor back.
    shape->setCurrentIndex(3);
    EXPECT_EQ(i2(*b, vorlo::DISPID_SHAPE), 3);
    for (int id : customItems) EXPECT_FALSE(item(dlg.get(), id)->isEnabled()) << id;
    EXPECT_EQ(previewColours(item(dlg.get(), 246)).size(), 1);
    EXPECT_FALSE(item(dlg.get(), 378)->isEnabled()) << "the corner factor belongs to rounded shapes";
    shape->setCurrentIndex(1);
    EXPECT_TRUE(item(dlg.get(), 378)->isEnabled());
    EXPECT_TRUE(item(dlg.get(), 393)->isEnabled());
}

// The custom shape's title and check box are written in grey while they do not apply, as disabled
// texts are, and in the page's text colour once they do.
TEST_F(SeitenTest, TheCustomShapeTextsAreGreyWhileTheShapeIsAnother) {
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(0));
    auto dlg = open<CShapeDlg>();
    dlg->show();
    // The darkest colour of an item's picture: the colour its text is written in.
    auto darkest = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        // Starts at white, so that any darker pixel replaces it. The smoothed edges of letters lie
        // between text and background colour, so the darkest pixel carries the full text colour.
        QRgb dark = 0xFFFFFF;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < qGray(dark)) dark = image.pixel(x, y) & 0xFFFFFF;
        return dark;
    };
    for (int id : {277, 275}) EXPECT_EQ(darkest(item(dlg.get(), id)), 0x808080u) << id;
    itemAs<QComboBox>(dlg.get(), 201)->setCurrentIndex(5);
    for (int id : {277, 275}) EXPECT_EQ(darkest(item(dlg.get(), id)), 0x000000u) << id;
}

TEST_F(SeitenTest, TheSurfaceDecidesFlatPillowAndSpotlightItems) {
    struct Case {
        int surface;
        bool flatPillow, spotlight;
    };
    // Surface 3 enables item 211 alone, 5 and 9 the spotlight items, 10 and 0 neither. One dialog
    // stays open through all cases, so the items are seen being switched off again as well: 211 on
    // the step from 3 to 5, the spotlight items on the step from 9 to 10.
    const Case cases[] = {{3, true, false}, {5, false, true}, {9, false, true}, {10, false, false}, {0, false, false}};
    auto dlg = open<CShapeDlg>();
    for (const Case& c : cases) {
        itemAs<QComboBox>(dlg.get(), 202)->setCurrentIndex(c.surface);
        EXPECT_EQ(i2(*a, vorlo::DISPID_SURFACE), c.surface);
        EXPECT_EQ(i2(*b, vorlo::DISPID_SURFACE), c.surface);
        EXPECT_EQ(item(dlg.get(), 211)->isEnabled(), c.flatPillow) << c.surface;
        for (int id : {438, 440, 441, 444, 445, 442, 447})
            EXPECT_EQ(item(dlg.get(), id)->isEnabled(), c.spotlight) << c.surface << " item " << id;
    }
}

TEST_F(SeitenTest, EveryChangeOfTheShapePageReachesBothControls) {
    struct Case {
        int item;
        com::DispId dispid;
        int value;
    };
    // For lists the value is the position to select: position 6 of list 393 has to arrive as
    // orientation 6.
    const Case lists[] = {
        {204, vorlo::DISPID_SPECIALEFFECT, 2}, {208, vorlo::DISPID_SPECIALEFFECTFACTOR, 3},
        {209, vorlo::DISPID_SMOOTHEDGES, 2},   {211, vorlo::DISPID_FLATPILLOWFACTOR, 4},
        {212, vorlo::DISPID_SHADOWMODE, 1},    {393, vorlo::DISPID_ORIENTATION, 6},
    };
    // Numbers are entered as text, and the spotlight fields take negative ones too, here -20 and
    // -100.
    const Case numbers[] = {
        {378, vorlo::DISPID_ROUNDNESS, 40},
        {273, vorlo::DISPID_BUTTONRAISEFACTOR, 7},
        {440, vorlo::DISPID_SPOTLIGHTOFFSETX, -20},
        {441, vorlo::DISPID_SPOTLIGHTOFFSETY, 15},
        {444, vorlo::DISPID_SPOTLIGHTRESIZEWIDTH, 30},
        {445, vorlo::DISPID_SPOTLIGHTRESIZEHEIGHT, -100},
    };
    // Shape 5 keeps the check box 275 enabled, and click() on a disabled button does nothing.
    // setCurrentIndex and setText work on disabled items as well, so the lists and numbers do not
    // depend on the surface.
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto dlg = open<CShapeDlg>();
    for (const Case& c : lists) {
        itemAs<QComboBox>(dlg.get(), c.item)->setCurrentIndex(c.value);
        EXPECT_EQ(i2(*a, c.dispid), c.value) << c.item;
        EXPECT_EQ(i2(*b, c.dispid), c.value) << c.item;
    }
    for (const Case& c : numbers) {
        itemAs<QLineEdit>(dlg.get(), c.item)->setText(QString::number(c.value));
        EXPECT_EQ(i2(*a, c.dispid), c.value) << c.item;
        EXPECT_EQ(i2(*b, c.dispid), c.value) << c.item;
    }
    // A text that is no number of the range yet writes nothing.
    for (const char* partial : {"", "-", "5", "101"}) {
        // setText is not held back by a validator, so the text does land in the field and must not
        // be passed on. 5 lies below the range and 101 above it; 5 may still be the beginning of
        // 50. The 40 written before has to stay.
        itemAs<QLineEdit>(dlg.get(), 378)->setText(QString::fromUtf8(partial));
        EXPECT_EQ(i2(*b, vorlo::DISPID_ROUNDNESS), 40) << partial;
    }
    auto* raised = itemAs<QCheckBox>(dlg.get(), 275);
    // The initial state is read rather than assumed; one click has to invert it on both controls.
    const bool before = raised->isChecked();
    raised->click();
    EXPECT_EQ(a->GetProperty(vorlo::DISPID_BUTTONCUSTOMRAISED).toBool(), !before);
    EXPECT_EQ(b->GetProperty(vorlo::DISPID_BUTTONCUSTOMRAISED).toBool(), !before);
}

// The captions of the lists show whole, and each list, closed or open, shows its widest entry
// whole ("2 - Medium (Medium buttons)" of the special effect factor is wider than the template's
// list), in either font set; the items right of the lists make room and the page asks for it.
TEST_F(SeitenTest, TheListsAndTheirCaptionsAreNotCut) {
    for (const auto satz : {testhilfen::Schriftsatz::DejaVu, testhilfen::Schriftsatz::Liberation}) {
        SCOPED_TRACE(testhilfen::Name(satz).toStdString());
        // Set before the dialog is made, so that the page measures its texts in this font.
        testhilfen::Anwendungsschrift schrift(satz);
        auto dlg = open<CShapeDlg>();
        int captionsRight = 0;
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            // isVisibleTo instead of isVisible: the host window is not shown, so isVisible would
            // be false for every label.
            if (l->isVisibleTo(dlg.get()) && l->text().endsWith(u':')) {
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
                // A caption that wraps also needs the height for all its lines at the width it was
                // given.
                if (l->wordWrap()) {
                    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString() << " wraps";
                }
                // Only captions left of the shape list count towards the edge the lists have to
                // clear; those in the groups on the right would push it too far.
                if (l->x() < item(dlg.get(), 201)->x()) captionsRight = std::max(captionsRight, l->geometry().right());
            }
        }
        // The spotlight groups and the custom shape group on the right.
        const int rightColumn =
            std::min({item(dlg.get(), 438)->x(), item(dlg.get(), 439)->x(), item(dlg.get(), 277)->x()});
        for (const int id : {201, 202, 204, 208, 209, 211, 212, 393}) {
            auto* list = itemAs<QComboBox>(dlg.get(), id);
            int widest = 0;
            for (int i = 0; i < list->count(); ++i)
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
            // The style tells how much of the closed list is left for text once frame and arrow
            // are taken off. The widget's full width would hide a cut entry.
            QStyleOptionComboBox closed;
            closed.initFrom(list);
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &closed, QStyle::SC_ComboBoxEditField, list);
            EXPECT_GE(field.width(), widest) << id << " closed";
            // The popup has to be open while the width of its view is measured.
            list->showPopup();
            EXPECT_GT(list->view()->width(), widest) << id << " open";
            list->hidePopup();
            EXPECT_GT(list->x(), captionsRight) << id;
            EXPECT_LT(list->geometry().right(), rightColumn) << id;
        }
        // right() is the last pixel inside an item: at x 200 and 100 wide it is 299, so "less
        // than" just allows a neighbour that starts at 300.
        for (const int id : {378, 273}) EXPECT_LT(item(dlg.get(), id)->geometry().right(), rightColumn) << id;
        // Nothing reaches beyond the width the page asks for.
        for (QWidget* w : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_LT(w->geometry().right(), dlg->minimumWidth()) << w->objectName().toStdString();
        // The page must also have taken the width it asks for.
        EXPECT_GE(dlg->width(), dlg->minimumWidth());
    }
}

TEST_F(SeitenTest, TheRaiseFactorTakesOneDigit) {
    auto dlg = open<CShapeDlg>();
    auto* raise = itemAs<QLineEdit>(dlg.get(), 273);
    raise->clear();
    // Key presses go through the field's input rules, unlike setText: x is no digit, 5 is taken,
    // and 7 finds the only place filled. That is also why the field is cleared first.
    QTest::keyClicks(raise, QStringLiteral("x57"));
    EXPECT_EQ(raise->text(), "5");
    EXPECT_EQ(i2(*a, vorlo::DISPID_BUTTONRAISEFACTOR), 5);
    EXPECT_EQ(i2(*b, vorlo::DISPID_BUTTONRAISEFACTOR), 5);
}

TEST_F(SeitenTest, AFrameEditsItsFrameEffect) {
    // The style is chosen before the dialog is made, because it decides what list 204 holds and
    // writes: here the frame effect with its three entries.
    page->OnStyleClicked(3);
    // The choice below is never 0, so a write that went to the special effect by mistake would
    // show.
    setBoth(vorlo::DISPID_SPECIALEFFECT, std::int16_t(0));
    auto dlg = open<CShapeDlg>();
    auto* effect = itemAs<QComboBox>(dlg.get(), 204);
    ASSERT_EQ(effect->count(), 3);
    EXPECT_EQ(effect->itemText(0), "0 - Raised");
    // Selecting the current entry again would emit no change, so another one is taken: 1 if the
    // list stands at 2, otherwise 2.
    effect->setCurrentIndex(effect->currentIndex() == 2 ? 1 : 2);
    const int chosen = effect->currentIndex();
    EXPECT_EQ(i2(*a, vorlo::DISPID_FRAMEEFFECT), chosen);
    EXPECT_EQ(i2(*b, vorlo::DISPID_FRAMEEFFECT), chosen);
    EXPECT_EQ(i2(*b, vorlo::DISPID_SPECIALEFFECT), 0);
}

TEST_F(SeitenTest, TheStyleHidesWhatItHasNot) {
    struct Case {
        int style;
        std::vector<int> hidden, shown;
    };
    // Shown for style 4 and hidden for 5 and 6; among them are the shape list 201, the custom
    // shape items and the preview 246.
    const std::vector<int> ownOutline = {201, 418, 393, 392,  209,  422,  378, 379,
                                         421, 277, 275, 5385, 5387, 5388, 366, 246};
    std::vector<int> standard = {202, 417, 211, 273, 271, 278};
    const Case cases[] = {
        {0, {}, {201, 202, 204, 208, 209, 211, 212, 273, 378, 393, 246, 5385}},
        {4, {202, 417, 211, 273, 271, 278}, ownOutline},
        {5, ownOutline, {202, 204, 208, 211, 212, 273}},
        {6, ownOutline, {202, 204, 212}},
    };
    for (const Case& c : cases) {
        page->OnStyleClicked(c.style);
        auto dlg = open<CShapeDlg>();
        // isHidden asks whether the item itself was hidden, which can be told although the host
        // window is not shown.
        for (int id : c.hidden) EXPECT_TRUE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        for (int id : c.shown) EXPECT_FALSE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
    }
}

TEST_F(SeitenTest, AMaskByFileGoesToTheFirstControlOnceItLoads) {
    const QString good = mediaFiles.image("mask.png", "png", qRgb(255, 255, 255), {24, 16}, qRgb(0, 0, 0));
    // The extension is a picture's, so this file is refused for its contents.
    const QString broken = mediaFiles.bytes("broken.png", "not a picture");
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto dlg = open<CShapeDlg>();
    auto browse = [&](const QString& path) {
        // The answer has to be there before the click, which asks for the file at once.
        files.answer(path);
        itemAs<QPushButton>(dlg.get(), 5385)->click();
    };

    // Nothing is created at this path. The message is about the extension, written in lower case,
    // and not about a file that cannot be read.
    browse(mediaFiles.path("photo.JPG"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "The file jpg has an invalid extension.");
    browse(broken);
    // The boxes add up over the test: one for the extension, one for the contents, and still two
    // after the good file.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].text, "Invalid picture file");
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), "");

    browse(good);
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), good);
    EXPECT_EQ(text(*b, vorlo::DISPID_PICTURECUSTOM), "") << "a mask by file goes to the first control only";
    ASSERT_EQ(files.asked.size(), 3);
    EXPECT_EQ(files.asked[0].title, "Select picture file");
    EXPECT_TRUE(files.asked[0].filter.startsWith("Button mask files"));

    itemAs<QPushButton>(dlg.get(), 5388)->click();
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), "");
}

TEST_F(SeitenTest, AMaskByAddressThatFailsIsEmptiedOnEveryControl) {
    const QString local = monoMaskIn(mediaFiles);
    // Only the first control needs leave to download, as it alone is given the address.
    a->SetProperty(vorlo::DISPID_ENABLEINTERNETLOADATDT, true);
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto dlg = open<CShapeDlg>();
    // A secure address is never fetched: it fails on a later turn. An extension that is no
    // picture's fails at once, while the address is being set.
    for (const char* address : {"https://host.invalid/mask.png", "http://host.invalid/mask.txt"}) {
        // Set again in each round, because the failure of the round before emptied it. This
        // control never receives the address, so its mask can only vanish because the page empties
        // it on every control.
        b->SetProperty(vorlo::DISPID_PICTURECUSTOM, local);
        ASSERT_EQ(text(*b, vorlo::DISPID_PICTURECUSTOM), local);
        answerInternet(dlg.get(), QString::fromUtf8(address));
        // The page hears of it on its own turn of the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return text(*b, vorlo::DISPID_PICTURECUSTOM).isEmpty(); }, 20000)) << address;
        EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), "") << address;
    }
}

TEST_F(SeitenTest, TheInternetDialogOpensWithTheMaskAddressOrAPrefix) {
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto dlg = open<CShapeDlg>();
    const QString address = QStringLiteral("http://host.invalid/mask.png");
    QString shown;
    answerInternet(dlg.get(), address, true, &shown);
    EXPECT_EQ(shown, "http://");
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), address) << "in design mode it is kept, not fetched";
    EXPECT_EQ(text(*b, vorlo::DISPID_PICTURECUSTOM), "");
    // The second control has no mask, so the address offered here is the first control's.
    answerInternet(dlg.get(), QStringLiteral("http://other.invalid/x.png"), false, &shown);
    EXPECT_EQ(shown, address);
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), address) << "Cancel changes nothing";
}

TEST_F(SeitenTest, TheShapePageHearsOnlyOfItsMaskAndNothingOnceItIsGone) {
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto dlg = open<CShapeDlg>();
    const QString address = QStringLiteral("http://host.invalid/mask.png");
    answerInternet(dlg.get(), address);
    ASSERT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), address) << "in design mode the address is kept, not fetched";

    // The failed download of another picture is not the page's.
    const qsizetype before = boxes.shown.size();
    // The number of boxes tells when a download has ended: if there were none before, this wait
    // ends at the first box and the one below at the second.
    a->SetPictureFromNet(0, QStringLiteral("https://host.invalid/p.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > before; }, 20000));
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), address);

    // A page that went away is told nothing: the other control keeps its mask.
    const QString local = monoMaskIn(mediaFiles);
    // Gives the second control a mask to lose: a failure still reported to the page would empty
    // it.
    b->SetProperty(vorlo::DISPID_PICTURECUSTOM, local);
    ASSERT_EQ(text(*b, vorlo::DISPID_PICTURECUSTOM), local);
    dlg.reset();
    a->SetPictureFromNet(3, QStringLiteral("https://host.invalid/m.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > before + 1; }, 20000));
    // Delivers whatever is still queued, so that a late notice would take effect before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(text(*b, vorlo::DISPID_PICTURECUSTOM), local);
}

TEST(PicturePreview, APictureFitsItsAreaWithItsAspectRatio) {
    struct Case {
        QSize picture;
        QRect drawn;
    };
    // The area is 50 x 50 at (10, 10).
    const Case cases[] = {
        {{10, 20}, {30, 25, 10, 20}}, // fits: its own size, centred
        {{200, 100}, {10, 22, 50, 25}},
        {{100, 200}, {22, 10, 25, 50}},
    };
    // 10 x 20 fits and is only centred: x = 10 + (50 - 10) / 2 = 30, y = 10 + (50 - 20) / 2 = 25.
    // 200 x 100 is scaled to a quarter, 50 x 25, and y = 10 + 25 / 2 is rounded down to 22. 100 x
    // 200 is the same with the axes exchanged.
    for (const Case& c : cases) {
        QImage white(c.picture, QImage::Format_RGB32);
        white.fill(Qt::white);
        CDIB picture;
        ASSERT_TRUE(picture.CreateFromBitmap(white));
        // Leaves 10 black pixels on each side of the area, so that a picture drawn beyond it would
        // be noticed.
        QImage canvas(70, 70, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        {
            // The painter lives in a block of its own, so that it has finished before the canvas
            // is read.
            QPainter p(&canvas);
            DrawFittedPicture(p, QRect(10, 10, 50, 50), picture);
        }
        // Starts as a null rectangle, which a union ignores, and grows into the smallest one round
        // all pixels that are not black.
        QRect drawn;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != qRgb(0, 0, 0)) drawn |= QRect(x, y, 1, 1);
        EXPECT_EQ(drawn, c.drawn) << c.picture.width() << "x" << c.picture.height();
    }
}
