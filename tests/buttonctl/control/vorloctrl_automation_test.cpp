/*
 * Drives the control the way a container does, reading and setting properties and invoking methods
 * by number, then checks the values that come back, the notices the site received and the effect
 * on window and renderer. Tests call create, which loads the defaults, opens the window and
 * empties the recorded events and notices, so that later checks see just what the test caused.
 * Methods go through call, whose argument list is also the way out: results land in the same Args
 * the test passed in. Help links and editing buttons are shared by the process, and the fixture's
 * TearDown puts them back.
 */
#include "vorlo_umgebung.h"

#include "buttonctl/control/vorlo_subobjects.h"
#include "buttonctl/control/vorlofont.h"

#include "platform/com/qt/gdiobjects.h"

#include <QtEndian>

namespace {

// A value for a property row that its rule takes as it is and that differs from the current one.
com::Variant valueFor(CVorloCtrl& c, const VorloRow& row) {
    // Read at the time of the call, so the caller must have set the style first; the value is
    // derived from what the property holds under that style.
    const com::Variant now = c.GetProperty(row.id);
    switch (row.type) {
    case com::VType::Bool: return com::Variant(!now.toBool().value_or(false));
    case com::VType::Color:
        // Two constants are enough to guarantee a change: a current 0x010203 gives 0x030201, and
        // everything else gives 0x010203.
        return com::Variant(static_cast<std::uint32_t>(now.toI4().value_or(0) == 0x010203 ? 0x030201 : 0x010203));
    case com::VType::String:
        // A medium's name that loads nothing is emptied again; an empty one stays.
        return row.kind == com::MemberKind::NotifyMember ? com::Variant(QString()) : com::Variant("abc");
    case com::VType::Font: return com::Variant(c.FontObject(8));
    default: {
        const vorlo::Rule& r = row.extra;
        const std::int16_t current = now.toI2().value_or(0);
        // Without a range the neighbour will do: 0 gives 1.
        if (r.range == vorlo::Range::Any) return com::Variant(std::int16_t(current + 1));
        // With a range the lowest value is taken, or the one above it if the lowest is already
        // set: for 0..5 a current 3 gives 0 and a current 0 gives 1. This needs a range of at
        // least two values.
        return com::Variant(std::int16_t(current == r.lo ? r.lo + 1 : r.lo));
    }
    }
}

// The style a property needs before it takes a value at all.
std::int16_t styleFor(com::DispId id) {
    switch (id) {
    case vorlo::DISPID_FRAMEEFFECT: return STYLE_FRAME;
    case vorlo::DISPID_OPTIONGROUPDELIMITER: return 2;
    case vorlo::DISPID_VALUE: return 1;
    default: return 0;
    }
}

// Walks the control's own member table, so a new settable row is tested without being named here;
// just the total at the end has to follow. A row needing a particular style must be added to
// styleFor.
TEST_F(VorloTest, EverySetterStoresItsValueReportsItsNumberAndMarksTheControlModified) {
    create(false);
    int rows = 0;
    for (const VorloRow& row : CVorloCtrl::Members()) {
        if (!row.put) continue;
        ++rows;
        SCOPED_TRACE(row.name);
        // Each row starts from the defaults again, so a value left by the row before can't decide
        // whether this one is accepted.
        ctrl->initNew();
        ctrl->SetProperty(vorlo::DISPID_STYLE, styleFor(row.id));
        const com::Variant value = valueFor(*ctrl, row);
        // Cleared after the preparation, since setting the style can itself leave a notice and the
        // modified flag; otherwise the checks below could pass without the set under test doing
        // anything.
        site.changed.clear();
        ctrl->setModifiedFlag(false);

        ASSERT_EQ(ctrl->SetProperty(row.id, value), com::S_OK);

        const com::Variant back = ctrl->GetProperty(row.id);
        // Fonts are compared by what the object holds, not by object identity. The value set was
        // the object of position 8, so TextFont(8) is the expected font.
        if (row.type == com::VType::Font)
            EXPECT_EQ(CFontObject::FontOf(*com::query<com::Dispatch>(back.toObject().get())), ctrl->TextFont(8));
        else if (row.type == com::VType::Color)
            EXPECT_EQ(back.toI4(), value.toI4());
        else if (row.type == com::VType::Bool)
            EXPECT_EQ(back.toBool(), value.toBool());
        else if (row.type == com::VType::String)
            EXPECT_EQ(back.toString(), value.toString());
        else
            EXPECT_EQ(back.toI2(), value.toI2());

        // A row marked unreported must stay wholly silent towards the site, yet it still has to
        // mark the control modified below.
        if (row.extra.unreported) {
            EXPECT_TRUE(site.changed.empty());
        } else {
            // Zero means the property is reported under its own number; another value names the
            // number the container hears instead.
            const com::DispId reported = row.extra.reported ? row.extra.reported : row.id;
            // Contains and not equality, because a set may bring notices for other properties
            // along with its own.
            EXPECT_THAT(site.changed, ::testing::Contains(reported));
        }
        EXPECT_TRUE(ctrl->isModified());
    }
    // The total keeps the loop from passing on an empty or shortened table. Adding or removing a
    // settable property means changing this number.
    EXPECT_EQ(rows, 80) << "every property but the read-only ones";
    // The chosen values satisfy each row's rule, so no set may lead to a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

// Keeps three refusals apart: a known property without a setter, a number that names no member,
// and a value that can't be converted to the property's type.
TEST_F(VorloTest, ReadOnlyPropertiesAndUnknownNumbersRefuseASet) {
    create();
    com::Args args{com::Variant(std::int32_t(1))};
    EXPECT_EQ(ctrl->invoke(vorlo::DISPID_HWND, com::Invoke::Put, args, nullptr), com::CTL_E_SETNOTSUPPORTED);
    args = {com::Variant()};
    EXPECT_EQ(ctrl->invoke(vorlo::DISPID_TEXTURESURFACE, com::Invoke::Put, args, nullptr), com::CTL_E_SETNOTSUPPORTED);
    args = {com::Variant(std::int32_t(1))};
    EXPECT_EQ(ctrl->invoke(999, com::Invoke::Put, args, nullptr), com::DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(ctrl->SetProperty(vorlo::DISPID_SHAPE, "round"), com::DISP_E_TYPEMISMATCH);
}

// Takes the arguments by reference because a method writes its out parameters into them; a caller
// that needs the old values must copy them first. The result may be left out when it is of no
// interest.
com::HRESULT call(CVorloCtrl& c, com::DispId id, com::Args& args, com::Variant* result = nullptr) {
    return c.invoke(id, com::Invoke::Method, args, result);
}

TEST_F(VorloTest, TextsByPositionKeepTheirSettingsInRangeAndPositionsOutsideDoNothing) {
    create();
    // The order is position, text, two colours, two offsets, effect and factor. 120, 9 and 6 are
    // out of range on purpose: each is replaced by itself, while the valid -5 beside them stands
    // and the call still succeeds.
    com::Args set{std::int16_t(3),   "Rechts",         RGB(1, 2, 3),    0xFFFFFFFFu,
                  std::int16_t(120), std::int16_t(-5), std::int16_t(9), std::int16_t(6)};
    ASSERT_EQ(call(*ctrl, 49, set), com::S_OK);
    // The text comes back as the result and has no place in this list, so the indexes are one
    // lower than in the set: the first offset is set[4] but get[3].
    com::Args get{std::int16_t(3), {}, {}, {}, {}, {}, {}};
    com::Variant text;
    ASSERT_EQ(call(*ctrl, 53, get, &text), com::S_OK);
    EXPECT_EQ(text.toString(), QStringLiteral("Rechts"));
    EXPECT_EQ(get[1].toI4(), std::int32_t(RGB(1, 2, 3)));
    // 0xFFFFFFFF read as a signed 32-bit number.
    EXPECT_EQ(get[2].toI4(), -1);
    EXPECT_EQ(get[3].toI2(), 0) << "an offset outside -99..99 becomes 0";
    EXPECT_EQ(get[4].toI2(), -5);
    EXPECT_EQ(get[5].toI2(), 0) << "an effect outside 0..7 becomes none";
    EXPECT_EQ(get[6].toI2(), 1) << "a factor outside 0..5 becomes 1";

    // Position 9 names no text: an empty text, and the caller's variables stay as they were.
    com::Args outside{std::int16_t(9), std::int32_t(77), std::int32_t(78), std::int16_t(1),
                      std::int16_t(2), std::int16_t(3),  std::int16_t(4)};
    // The call works on the list itself, so a copy is needed to show that nothing in it was
    // touched.
    const com::Args before = outside;
    ASSERT_EQ(call(*ctrl, 53, outside, &text), com::S_OK);
    EXPECT_EQ(text.toString(), QString());
    EXPECT_EQ(outside, before);

    // Position 0 is the caption, reported as the stock property.
    site.changed.clear();
    com::Args caption{std::int16_t(0), "Los"};
    call(*ctrl, 72, caption);
    EXPECT_EQ(ctrl->GetCaption(), QStringLiteral("Los"));
    EXPECT_THAT(site.changed, ::testing::Contains(vorlo::DISPID_CAPTION));
}

TEST_F(VorloTest, TheTextSettingAndSurfaceRecordsTravelAsBytesOfTheirLayout) {
    create();
    // Three 32-bit colours at 0, 4 and 8 are followed by five 16-bit numbers from 12 to 20. These
    // take 22 bytes; the last two of the 24 stay zero. Writing each field as little endian keeps
    // the test independent of the machine's byte order.
    QByteArray record(24, '\0');
    qToLittleEndian<std::int32_t>(RGB(10, 20, 30), record.data());
    qToLittleEndian<std::int32_t>(RGB(40, 50, 60), record.data() + 4);
    qToLittleEndian<std::int32_t>(RGB(70, 80, 90), record.data() + 8);
    qToLittleEndian<std::int16_t>(5, record.data() + 12);
    qToLittleEndian<std::int16_t>(-300, record.data() + 14);
    qToLittleEndian<std::int16_t>(4, record.data() + 16);
    qToLittleEndian<std::int16_t>(3, record.data() + 18);
    qToLittleEndian<std::int16_t>(2, record.data() + 20);
    // The mouse-over colour is kept (bit 0x02).
    com::Args set{std::int16_t(1), record, std::int16_t(0x02)};
    ASSERT_EQ(call(*ctrl, 101, set), com::S_OK);
    com::Args get{std::int16_t(1), {}};
    ASSERT_EQ(call(*ctrl, 102, get), com::S_OK);
    const QByteArray back = get[1].toBytes().value_or(QByteArray());
    ASSERT_EQ(back.size(), 24);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(back.constData()), std::int32_t(RGB(10, 20, 30)));
    // The 40, 50, 60 in the record never arrived; -1 is what this position held before the call.
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(back.constData() + 4), -1) << "kept";
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(back.constData() + 8), std::int32_t(RGB(70, 80, 90)));
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(back.constData() + 12), 5);
    // The -300 written there lies outside -99..99, so the record obeys the same offset rule as the
    // single arguments.
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(back.constData() + 14), 0);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(back.constData() + 16), 4);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(back.constData() + 18), 3);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(back.constData() + 20), 0) << "the angle is not applied";

    // A record too short for its layout changes nothing.
    com::Args shortRecord{std::int16_t(1), QByteArray(10, '\x7f'), std::int16_t(0)};
    // The 0x7f filling would show in the colours if even the first fields of the short record were
    // taken. Ten bytes would cover two of them.
    call(*ctrl, 101, shortRecord);
    com::Args again{std::int16_t(1), {}};
    call(*ctrl, 102, again);
    EXPECT_EQ(again[1].toBytes(), back);

    // A surface record has 8 bytes: a 32-bit colour, then two 16-bit numbers at 4 and 6. Element 5
    // is the one whose colour also shows as the pressed back colour property.
    QByteArray surface(8, '\0');
    qToLittleEndian<std::int32_t>(RGB(200, 100, 0), surface.data());
    qToLittleEndian<std::int16_t>(2, surface.data() + 4);
    qToLittleEndian<std::int16_t>(0, surface.data() + 6);
    com::Args setSurface{std::int16_t(5), surface};
    call(*ctrl, 103, setSurface);
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLORPRESSED), RGB(200, 100, 0));
    com::Args getSurface{std::int16_t(5), {}};
    call(*ctrl, 104, getSurface);
    EXPECT_EQ(getSurface[1].toBytes(), surface);
    // The 5 is a marker of another type than the bytes a valid element returns, so any write would
    // be noticed. Element 6 is the first one past the end.
    com::Args noSurface{std::int16_t(6), std::int32_t(5)};
    call(*ctrl, 104, noSurface);
    EXPECT_EQ(noSurface[1].toI4(), 5) << "an element outside 0..5 leaves the out argument alone";
}

// Method 125 looks up a text by property number and value, with -1 in place of a property for
// message texts. A pair without an entry gives an empty text and still succeeds. These lookups run
// before create, so they need neither loaded defaults nor a window.
TEST_F(VorloTest, TheHelperStringsAndTheBrowserListsNameTheValues) {
    struct Case {
        std::int16_t dispid, value;
        const char* text;
    };
    const Case cases[] = {{11, 5, "Custom"},
                          {10001, 0, "Radiant classic"},
                          {10000, 7, "Floating Halo"},
                          {14, 12, "Shaped aqua look"},
                          {11, 6, ""},
                          {37, 3, ""},
                          {24, 1, ""},
                          {-1, 1504, "Property value out of bounds: it will be reset to default."},
                          {-1, 4242, ""}};
    for (const Case& c : cases) {
        com::Args args{c.dispid, c.value};
        com::Variant text;
        ASSERT_EQ(call(*ctrl, 125, args, &text), com::S_OK);
        EXPECT_EQ(text.toString(), QString::fromUtf8(c.text)) << c.dispid << " " << c.value;
    }

    const auto shapes = ctrl->predefinedStrings(vorlo::DISPID_SHAPE);
    ASSERT_EQ(shapes.size(), 6u);
    // The list offered for choosing puts the number before the name, whereas displayString further
    // down gives the name alone.
    EXPECT_EQ(shapes[5].text, QStringLiteral("5 - Custom"));
    EXPECT_EQ(ctrl->predefinedValue(vorlo::DISPID_SHAPE, 5), com::Variant(std::int16_t(5)));
    EXPECT_EQ(ctrl->predefinedValue(vorlo::DISPID_BUTTONRAISEFACTOR, 3), com::Variant(std::int16_t(3)));
    EXPECT_TRUE(ctrl->predefinedStrings(vorlo::DISPID_CAPTION).empty());

    create();
    ctrl->SetProperty(vorlo::DISPID_STYLE, 6);
    EXPECT_EQ(ctrl->displayString(vorlo::DISPID_STYLE), QStringLiteral("Enhanced Standard Radio Button"));
    // No value at all, as opposed to an empty text, says that the control has no display text of
    // its own for this property.
    EXPECT_EQ(ctrl->displayString(vorlo::DISPID_CAPTION), std::nullopt);
    EXPECT_EQ(ctrl->displayString(vorlo::DISPID_CORNERFACTOR), std::nullopt) << "offered by number, shown as one";
    EXPECT_EQ(ctrl->propertyPage(vorlo::DISPID_HIGHLIGHTCOLOR), com::CLSID_StockColorPage);
    EXPECT_EQ(ctrl->propertyPage(vorlo::DISPID_FONTTEXTCAPTION), com::CLSID_StockFontPage);
    // Not every colour goes to the stock page: the back colour is edited on the control's own
    // page.
    EXPECT_EQ(ctrl->propertyPage(vorlo::DISPID_BACKCOLOR), CLSID_VorloPropPage);
}

TEST_F(VorloTest, AFontObjectChangesTheControlsFontAsItsProperty) {
    create();
    // Property 17 is the font of text position 2, which is why TextFont(2) is read below.
    com::Ptr<com::Dispatch> font = com::query<com::Dispatch>(ctrl->GetProperty(17).toObject().get());
    ASSERT_TRUE(font);
    ASSERT_EQ(com::putProperty(*font, CFontObject::SIZE, com::Variant(20.0)), com::S_OK);
    EXPECT_EQ(ctrl->TextFont(2).pointSizeF(), 20.0);
    // Compared as a whole list: one change to the font object gives exactly one notice, under the
    // number of the property it came from.
    EXPECT_EQ(site.changed, std::vector<com::DispId>{17});

    // Another position takes the font of that object; none gives the default font.
    ctrl->SetProperty(vorlo::DISPID_FONTTEXTCAPTION, font);
    EXPECT_EQ(ctrl->TextFont(0).pointSizeF(), 20.0);
    ctrl->SetProperty(vorlo::DISPID_FONTTEXTCAPTION, com::Variant());
    EXPECT_EQ(ctrl->TextFont(0), CVorloCtrl::DefaultFont());

    // A font object that outlives its control answers nothing more.
    ctrl->destroyWindow();
    // Replacing the pointer releases the old control while font still holds its object. A new
    // control has to take its place, because TearDown calls into ctrl without checking it.
    ctrl = com::make<CVorloCtrl>();
    com::Args none;
    com::Variant v;
    EXPECT_EQ(font->invoke(CFontObject::SIZE, com::Invoke::Get, none, &v), com::E_UNEXPECTED);
}

TEST_F(VorloTest, TheBackPictureTakesOverItsHandleInEveryStyle) {
    create();
    // Counted before the first bitmap exists. Creating one raises the count by one, so being back
    // at this number after the call proves that the method deleted the handle it was given.
    const std::size_t before = com::gdi::ObjectCount();
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    com::Args push{com::gdi::CreateBitmap(image)};
    call(*ctrl, 130, push);
    EXPECT_EQ(com::gdi::ObjectCount(), before) << "a push button deletes the handle without using it";
    EXPECT_FALSE(ctrl->Renderer().BackPicture().IsValid());

    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    com::Args check{com::gdi::CreateBitmap(image)};
    call(*ctrl, 130, check);
    EXPECT_EQ(com::gdi::ObjectCount(), before);
    // The handle is gone by now, so the renderer must hold the picture independently of it.
    EXPECT_EQ(ctrl->Renderer().BackPicture().Width(), 20);
    // check[0] still carries the value of the deleted handle. Passing it also clears the picture
    // set before, rather than leaving the old one in place.
    com::Args stale{check[0]};
    call(*ctrl, 130, stale);
    EXPECT_FALSE(ctrl->Renderer().BackPicture().IsValid()) << "a handle deleted once names nothing";
}

TEST_F(VorloTest, ACustomShapeFromAHandleResizesTheWindowOnlyForTheCustomShape) {
    create(true, {0, 0, 100, 40});
    QImage mask(30, 24, QImage::Format_RGB32);
    mask.fill(Qt::white);
    const com::Handle h = com::gdi::CreateBitmap(mask);
    com::Args args{std::int16_t(3), h};
    com::Variant done;
    call(*ctrl, 54, args, &done);
    // The mask is accepted and stored under any shape, so success here says nothing about the
    // window's size.
    EXPECT_EQ(done.toI4(), 1);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURECUSTOM), QStringLiteral("Bmp"));
    EXPECT_EQ(ctrl->window()->size(), QSize(100, 40));
    EXPECT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 0);

    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_CUSTOM);
    // Switching the shape may already resize the window and fire the event; clearing here leaves
    // just what the next call causes.
    events.clear();
    args = {std::int16_t(3), h};
    call(*ctrl, 54, args, &done);
    // The window takes the size of the mask, from 100 by 40 down to 30 by 24.
    EXPECT_EQ(ctrl->window()->size(), QSize(30, 24));
    EXPECT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 1);
    // Deleting succeeds only while the handle exists, so this line both checks that the control
    // left it alone and frees it. Method 130 differs: it takes its handle over.
    EXPECT_TRUE(com::gdi::DeleteObject(h)) << "the caller keeps its handle";

    args = {std::int16_t(0), com::Handle{}};
    call(*ctrl, 54, args, &done);
    EXPECT_EQ(done.toI4(), 0);
}

// Methods 55 for pictures and 58 for sounds take a slot, the bytes and a size, and answer 1 or 0.
// The size must fit the bytes and the content must be of the slot's kind.
TEST_F(VorloTest, MediaFromMemoryTakeTheirBytesOnlyWhenTheyAreWhatTheSlotHolds) {
    create();
    CDIB dib;
    ASSERT_TRUE(dib.CreateEmpty(8, 8, 24, RGB(0, 0, 255)));
    const QByteArray packed = dib.Packed();
    com::Args picture{std::int16_t(1), packed, std::int32_t(packed.size())};
    com::Variant done;
    call(*ctrl, 55, picture, &done);
    EXPECT_EQ(done.toI4(), 1);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), QStringLiteral("Bmp"));
    com::Args tooLong{std::int16_t(0), packed, std::int32_t(packed.size() + 100)};
    call(*ctrl, 55, tooLong, &done);
    EXPECT_EQ(done.toI4(), 0) << "a size beyond the bytes given reads nothing";

    // 18 is the exact length of the text, so the size is in order and the refusal can come only
    // from the content.
    com::Args noWave{std::int16_t(0), QByteArray("not a sound at all"), std::int32_t(18)};
    call(*ctrl, 58, noWave, &done);
    EXPECT_EQ(done.toI4(), 0);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDDOWN), QString());
}

TEST_F(VorloTest, ResettingThePropertiesGivesAPlainButtonButKeepsAntialiasing) {
    create();
    ctrl->SetProperty(vorlo::DISPID_USEANTIALIAS, false);
    // This style brings a built-in picture with it, so the reset has something to remove besides
    // plain values.
    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    ctrl->SetProperty(vorlo::DISPID_CAPTION, "Text");
    ctrl->SetProperty(vorlo::DISPID_BACKCOLOR, RGB(1, 2, 3));
    com::Args none;
    call(*ctrl, 126, none);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_STYLE), 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SURFACE), SURFACE_HARD);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QString()) << "the built-in check box picture went with the style";
    EXPECT_EQ(ctrl->GetCaption(), QString());
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLOR), 0xC0C0C0u);
    EXPECT_FALSE(flag(*ctrl, vorlo::DISPID_USEANTIALIAS));
}

} // namespace

namespace {

TEST_F(VorloTest, SubObjectsChangeTheControlWithoutReportingAndStayTheSameObjects) {
    create();
    // create empties the notices and events but not the modified flag, so it has to be cleared
    // here for the check below to mean anything.
    ctrl->setModifiedFlag(false);
    const com::Ptr<com::Unknown> surface = ctrl->GetProperty(vorlo::DISPID_COLORSURFACENORMAL).toObject();
    const com::Ptr<com::Dispatch> back = com::query<com::Dispatch>(surface.get());
    ASSERT_TRUE(back);
    // Writing member 1 of the surface object goes straight through to the control's back colour
    // property.
    ASSERT_EQ(com::putProperty(*back, 1, RGB(9, 8, 7)), com::S_OK);
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLOR), RGB(9, 8, 7));

    const com::Ptr<com::Dispatch> caption =
        com::query<com::Dispatch>(ctrl->GetProperty(vorlo::DISPID_TEXTDESCRCAPTION).toObject().get());
    ASSERT_EQ(com::putProperty(*caption, CTextDescriptor::TEXT, "Hallo"), com::S_OK);
    EXPECT_EQ(ctrl->GetCaption(), QStringLiteral("Hallo"));
    EXPECT_TRUE(site.changed.empty());
    EXPECT_TRUE(ctrl->isModified()) << "what changed must reach the container's next save";

    // After the properties are set anew the same descriptor shows the new text.
    com::Args none;
    // The reset and the new caption go past the descriptor. That it shows the new text proves it
    // reads from the control and keeps no copy.
    call(*ctrl, 126, none);
    ctrl->SetProperty(vorlo::DISPID_CAPTION, "Neu");
    com::Variant shown;
    ASSERT_EQ(caption->invoke(CTextDescriptor::TEXT, com::Invoke::Get, none, &shown), com::S_OK);
    EXPECT_EQ(shown.toString(), QStringLiteral("Neu"));
    // Asking again must hand out the very same object, so a container may hold on to it.
    EXPECT_EQ(ctrl->GetProperty(vorlo::DISPID_TEXTDESCRCAPTION).toObject(), com::Ptr<com::Unknown>(caption));

    // The texture's file goes through the control's loading; a mode out of range is refused.
    const com::Ptr<com::Dispatch> texture =
        com::query<com::Dispatch>(ctrl->GetProperty(vorlo::DISPID_TEXTURESURFACE).toObject().get());
    com::putProperty(*texture, 2, std::int16_t(9));
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_TEXTUREMODE), TEXTURE_WHOLE);
}

} // namespace

namespace {

TEST_F(VorloTest, ThePagesSettingsAreKeptPerControlAndForTheProcess) {
    create();
    // This second control gets neither site nor window; the settings work without them. It shows
    // which ones belong to a single control and which to all.
    com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
    // The top byte 0x80 marks a colour given by system index, here 15. It must be turned into a
    // real colour before it is stored or handed out, while the plain RGB beside it passes
    // unchanged.
    com::Args editing{0x8000000Fu, RGB(1, 2, 3), std::int32_t(5), std::int32_t(6)};
    call(*ctrl, 86, editing);
    EXPECT_EQ(ctrl->EditingTextColor(), RGB(212, 208, 200)) << "a system colour is translated";
    EXPECT_EQ(ctrl->EditingBackColor(), RGB(1, 2, 3));
    com::Args dir{std::int16_t(2), "/klaenge"}, outside{std::int16_t(4), "/nirgends"};
    call(*ctrl, 107, dir);
    call(*ctrl, 107, outside);
    EXPECT_EQ(ctrl->TemplateBinDir(2), QStringLiteral("/klaenge"));
    EXPECT_EQ(other->TemplateBinDir(2), QString()) << "each control has its own";

    // Help links and the editing buttons belong to every control of the process.
    com::Args link{std::int16_t(7), "https://hilfe.example/ressourcen"}, noPage{std::int16_t(10), "x"};
    call(*ctrl, 93, link);
    call(*ctrl, 93, noPage);
    EXPECT_EQ(CVorloCtrl::HelpLink(7), QStringLiteral("https://hilfe.example/ressourcen"));
    EXPECT_EQ(CVorloCtrl::HelpLink(10), QString());
    // The first number says which settings are meant, the second gives their new state. The value
    // 2 leaves bit 0 out, so its 0 has no effect; 1 includes it, so the same 0 hides the buttons.
    com::Args keep{std::int16_t(2), std::int16_t(0)}, hide{std::int16_t(1), std::int16_t(0)};
    call(*other, 94, keep);
    EXPECT_TRUE(CVorloCtrl::EditingButtonsShown()) << "without bit 0 nothing changes";
    // Set through one control and read without any, which shows that the setting is shared.
    call(*other, 94, hide);
    EXPECT_FALSE(CVorloCtrl::EditingButtonsShown());
    // These settings outlive the controls that made them, so a reset is the way back to shown
    // buttons and empty links.
    CVorloCtrl::ResetSharedSettings();
    EXPECT_TRUE(CVorloCtrl::EditingButtonsShown());
    EXPECT_EQ(CVorloCtrl::HelpLink(7), QString());
}

} // namespace
