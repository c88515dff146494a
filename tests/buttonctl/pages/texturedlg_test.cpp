/*
 * Drives the texture page over the fixture's two controls, with prepared answers in place of the
 * colour, file and address dialogs. The page fills from the first control; mode, intensity,
 * percentage and mix colour are then written to both, while a texture chosen by file goes to the
 * first one alone. Downloads end on a later turn of the event loop, so those tests wait for a
 * visible effect of the failure. A failed texture download empties the texture on both controls,
 * which is why b is often given a local file as a marker.
 */
#include "seiten_umgebung.h"

#include "buttonctl/pages/shapedlg.h"
#include "buttonctl/pages/texturedlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST_F(SeitenTest, AFrameOffersOnlyNoTextureAndWholeButton) {
    struct Case {
        std::int16_t style;
        QStringList modes;
    };
    const Case cases[] = {
        {0, {"0 - No texture", "1 - Whole button", "2 - Outside button", "3 - Inside button"}},
        {3, {"0 - No texture", "1 - Whole button"}},
    };
    for (const Case& c : cases) {
        // Set before the page opens, because the list of modes is checked as filled for the style
        // found then.
        setBoth(vorlo::DISPID_STYLE, c.style);
        auto dlg = open<CTextureDlg>();
        auto* mode = itemAs<QComboBox>(dlg.get(), 336);
        QStringList shown;
        // The whole list is compared, order included, since the index in the list is the mode that
        // is stored.
        for (int i = 0; i < mode->count(); ++i) shown << mode->itemText(i);
        EXPECT_EQ(shown, c.modes) << "style " << c.style;
    }
}

TEST_F(SeitenTest, TheTexturePageFillsFromTheFirstControlAndWritesToBoth) {
    // Only a is prepared, so the values checked below show which control the page reads.
    a->SetProperty(vorlo::DISPID_TEXTUREMODE, std::int16_t(2));
    a->SetProperty(vorlo::DISPID_TEXTURELIGHTINTENSITY, std::int16_t(70));
    a->SetProperty(vorlo::DISPID_TEXTURECOLORMIXPERC, std::int16_t(30));
    a->SetProperty(vorlo::DISPID_TEXTURECOLORMIX, std::int32_t(0x00336699));
    // Cleared after the properties are set, so that only opening the page could mark the controls.
    a->setModifiedFlag(false);
    b->setModifiedFlag(false);
    auto dlg = open<CTextureDlg>();
    EXPECT_FALSE(a->isModified() || b->isModified()) << "filling the page writes nothing";
    EXPECT_EQ(itemAs<QComboBox>(dlg.get(), 336)->currentIndex(), 2);
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 337)->text(), "70");
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 341)->text(), "30");
    EXPECT_EQ(dlg->MixColor(), 0x00336699u);
    // Red is the lowest byte of the stored value: 0x00336699 is red 0x99, green 0x66, blue 0x33.
    EXPECT_TRUE(coloursInside(item(dlg.get(), 265), 2).contains(qRgb(0x99, 0x66, 0x33)));

    itemAs<QComboBox>(dlg.get(), 336)->setCurrentIndex(3);
    itemAs<QLineEdit>(dlg.get(), 337)->setText("45");
    itemAs<QLineEdit>(dlg.get(), 341)->setText("100");
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(i4(*c, vorlo::DISPID_TEXTUREMODE), 3);
        EXPECT_EQ(i4(*c, vorlo::DISPID_TEXTURELIGHTINTENSITY), 45);
        EXPECT_EQ(i4(*c, vorlo::DISPID_TEXTURECOLORMIXPERC), 100);
    }
    // A percentage beyond the range (typed past the edit's check) is refused.
    itemAs<QLineEdit>(dlg.get(), 341)->setText("101");
    EXPECT_EQ(i4(*b, vorlo::DISPID_TEXTURECOLORMIXPERC), 100);

    // The answer must be in place before the click, which asks for it at once.
    colours.answer(0x000000FF);
    itemAs<QPushButton>(dlg.get(), 304)->click();
    ASSERT_EQ(colours.asked.size(), 1);
    // The click before the answer is stored must hand over the old colour, not the new one.
    EXPECT_EQ(colours.asked[0].initial, 0x00336699) << "the dialog opens with the mix colour";
    EXPECT_EQ(i4(*b, vorlo::DISPID_TEXTURECOLORMIX), 0x000000FF);
    colours.answer(std::nullopt);
    itemAs<QPushButton>(dlg.get(), 304)->click();
    EXPECT_EQ(i4(*a, vorlo::DISPID_TEXTURECOLORMIX), 0x000000FF) << "Cancel changes nothing";
}

TEST_F(SeitenTest, UndefineShowsTheCrossedSwatchAndStoresMinusOne) {
    setBoth(vorlo::DISPID_TEXTURECOLORMIX, std::int32_t(0x0000FF00));
    auto dlg = open<CTextureDlg>();
    QWidget* swatch = item(dlg.get(), 265);
    // One single colour inside the swatch: a defined colour is drawn without a cross.
    EXPECT_EQ(coloursInside(swatch, 2), QSet<QRgb>{qRgb(0, 255, 0)});
    itemAs<QPushButton>(dlg.get(), 305)->click();
    EXPECT_EQ(i4(*a, vorlo::DISPID_TEXTURECOLORMIX), -1);
    EXPECT_EQ(i4(*b, vorlo::DISPID_TEXTURECOLORMIX), -1);
    // The stored value is -1, yet the green of before is still the fill that the cross is looked
    // for on.
    EXPECT_TRUE(crossed(swatch, qRgb(0, 255, 0)));
}

TEST_F(SeitenTest, ATextureByFileIsCheckedAndGoesToTheFirstControl) {
    const QString good = mediaFiles.image("wood.png", "png", qRgb(200, 120, 40), {16, 12});
    // The extension decides before the file is read.
    const QString gif = mediaFiles.path("anim.GIF");
    // The extension is allowed, so this file passes the first check and fails on its content. That
    // gives the second of the two messages.
    const QString broken = mediaFiles.bytes("broken.jpg", "not a picture");
    auto dlg = open<CTextureDlg>();
    QWidget* preview = item(dlg.get(), 246);
    // Taken before any choice; the check near the end expects a single colour, an empty preview.
    const int previewBefore = coloursInside(preview, 4).size();
    auto browse = [&](const QString& path) {
        files.answer(path);
        itemAs<QPushButton>(dlg.get(), 5385)->click();
    };

    browse(gif);
    browse(broken);
    EXPECT_EQ(messages(), (std::vector<QString>{"Invalid extension for texture file (only BMP, JPG and PNG allowed).",
                                                "Invalid picture file"}));
    EXPECT_EQ(text(*a, vorlo::DISPID_TEXTURE), "");

    browse(good);
    // Still the two messages of the refused files: the good one adds none.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(text(*a, vorlo::DISPID_TEXTURE), good);
    EXPECT_EQ(text(*b, vorlo::DISPID_TEXTURE), "") << "a texture by file goes to the first control only";
    // One question for each browse, the refused files included.
    ASSERT_EQ(files.asked.size(), 3u);
    EXPECT_EQ(files.asked[0].title, "Select picture file");
    EXPECT_TRUE(files.asked[0].filter.startsWith("Texture files (*.bmp, *.png, *.jpg)"));
    EXPECT_TRUE(coloursInside(preview, 4).contains(qRgb(200, 120, 40))) << "the preview shows the texture";
    EXPECT_EQ(previewBefore, 1);

    // The page wrote to a alone, so b gets the texture directly. Otherwise its empty value after
    // the click would prove nothing.
    b->SetProperty(vorlo::DISPID_TEXTURE, good);
    itemAs<QPushButton>(dlg.get(), 5388)->click();
    EXPECT_EQ(text(*a, vorlo::DISPID_TEXTURE), "");
    EXPECT_EQ(text(*b, vorlo::DISPID_TEXTURE), "");
    EXPECT_EQ(coloursInside(preview, 4).size(), 1);
}

TEST_F(SeitenTest, ATextureByAddressThatFailsIsEmptiedOnEveryControlAndOtherSlotsAreNotIts) {
    const QString local = mediaFiles.image("local.bmp", "bmp", qRgb(0, 0, 255), {16, 12});
    a->SetProperty(vorlo::DISPID_ENABLEINTERNETLOADATDT, true);
    auto dlg = open<CTextureDlg>();
    QString shown;
    b->SetProperty(vorlo::DISPID_TEXTURE, local);
    // Another picture slot of the first control, which must survive the failure of the texture.
    a->SetProperty(vorlo::DISPID_PICTURECUSTOM, local);
    answerInternet(dlg.get(), QStringLiteral("https://host.invalid/wood.png"), true, &shown);
    EXPECT_EQ(shown, "http://");
    // A secure address is never fetched: its download fails on a later turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(*b, vorlo::DISPID_TEXTURE).isEmpty(); }, 20000));
    EXPECT_EQ(text(*a, vorlo::DISPID_TEXTURE), "");
    EXPECT_EQ(text(*a, vorlo::DISPID_PICTURECUSTOM), local);

    // The failed download of the mask is not the page's: the texture stays.
    a->SetProperty(vorlo::DISPID_ENABLEINTERNETLOADATDT, false);
    answerInternet(dlg.get(), QStringLiteral("http://host.invalid/wood.png"));
    ASSERT_EQ(text(*a, vorlo::DISPID_TEXTURE), "http://host.invalid/wood.png");
    // The mask's failure must change nothing on the texture, so the message it brings is the only
    // sign to wait for.
    const qsizetype before = boxes.shown.size();
    // Slot 3 is the mask; the texture is slot 4.
    a->SetPictureFromNet(3, QStringLiteral("https://host.invalid/m.png"), {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > before; }, 20000));
    EXPECT_EQ(text(*a, vorlo::DISPID_TEXTURE), "http://host.invalid/wood.png");
}

TEST_F(SeitenTest, TwoPagesWaitingOnOneControlBothHearOfTheirDownloads) {
    const QString local = mediaFiles.image("local.bmp", "bmp", qRgb(0, 0, 255), {16, 12});
    setBoth(vorlo::DISPID_SHAPE, std::int16_t(5));
    auto shape = open<CShapeDlg>();
    auto texture = open<CTextureDlg>();
    // In design mode the addresses are kept, not fetched: both pages wait on the first control.
    for (QWidget* dlg : {static_cast<QWidget*>(shape.get()), static_cast<QWidget*>(texture.get())}) {
        answerInternet(dlg, QStringLiteral("http://host.invalid/x.png"));
    }
    // Markers on the second control: each page empties its own property there when its download
    // fails. If one page's wait replaced the other's, one of the two files would remain.
    b->SetProperty(vorlo::DISPID_PICTURECUSTOM, local);
    b->SetProperty(vorlo::DISPID_TEXTURE, local);
    // A secure address is never fetched: both downloads fail on a later turn.
    a->SetPictureFromNet(3, QStringLiteral("https://host.invalid/mask.png"), {}, {});
    a->SetPictureFromNet(4, QStringLiteral("https://host.invalid/wood.png"), {}, {});
    // Both must be empty within the same wait, in whichever order the failures come; the message
    // names the one left over.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return text(*b, vorlo::DISPID_PICTURECUSTOM).isEmpty() && text(*b, vorlo::DISPID_TEXTURE).isEmpty(); },
        20000))
        << "mask " << text(*b, vorlo::DISPID_PICTURECUSTOM).toStdString() << ", texture "
        << text(*b, vorlo::DISPID_TEXTURE).toStdString();
}
