/*
 * Drives the page CHyperlinkDlg over the two controls a and b of the shared fixture. The
 * properties are set first, then the page is opened and read or clicked by item number, and the
 * result is read back from the controls. One test follows which items are hidden as the style of a
 * changes, the other how values go from a into the page and from the page into both.
 */
#include "seiten_umgebung.h"

#include "buttonctl/pages/hyperlinkdlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <set>

namespace {

using namespace vorlo;

using OthersPage = SeitenTest;

TEST_F(OthersPage, TheStyleOfTheFirstControlHidesWhatItDoesNotUse) {
    const struct {
        std::int16_t style;
        std::set<int> hidden;
    } rows[] = {
        {1, {353, 416, 427, 291}}, // check box
        {0, {416}},                // push button
        {2, {353, 427, 291}},      // radio button
        {3, {353, 416}},           // frame
        {5, {353, 416, 427, 291}}, // standard check box
        {4, {}},
    };
    // One page, read again for every style: what a style hid comes back with the next one.
    std::unique_ptr<CHyperlinkDlg> dlg;
    for (const auto& row : rows) {
        a->SetProperty(DISPID_STYLE, row.style);
        // b keeps style 0 for each row, so a page that took its style from b would fail wherever
        // the set differs from {416}.
        b->SetProperty(DISPID_STYLE, std::int16_t(0));
        // The first row opens the page and the later ones reload it: 291, hidden for style 1, must
        // be back for style 0.
        if (dlg)
            dlg->LoadFromControl();
        else
            dlg = open<CHyperlinkDlg>();
        // 447 and 386 are in no hidden set, so they must stay visible throughout.
        for (int id : {353, 416, 427, 291, 447, 386})
            EXPECT_EQ(item(dlg.get(), id)->isHidden(), row.hidden.count(id) == 1)
                << "style " << row.style << " item " << id;
    }
}

TEST_F(OthersPage, ThePageShowsTheFirstControlAndWritesEveryControl) {
    setBoth(DISPID_STYLE, std::int16_t(2)); // radio buttons take the delimiter
    a->SetProperty(DISPID_HYPERLINK, "http://example.invalid/a");
    a->SetProperty(DISPID_FOCUSMODE, std::int16_t(2));
    a->SetProperty(DISPID_USEANTIALIAS, true);
    b->SetProperty(DISPID_HYPERLINK, "http://example.invalid/b");
    setBoth(DISPID_CLICKABLE, false);
    a->SetProperty(DISPID_OPTIONGROUPDELIMITER, true);

    auto dlg = open<CHyperlinkDlg>();
    QLineEdit* link = itemAs<QLineEdit>(dlg.get(), 291);
    EXPECT_EQ(link->text(), QStringLiteral("http://example.invalid/a"));
    EXPECT_EQ(link->selectedText(), link->text());
    EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 388)->isChecked());
    EXPECT_FALSE(itemAs<QCheckBox>(dlg.get(), 353)->isChecked());
    EXPECT_TRUE(itemAs<QCheckBox>(dlg.get(), 416)->isChecked());
    EXPECT_TRUE(itemAs<QCheckBox>(dlg.get(), 447)->isChecked());
    // Filling the page wrote nothing.
    EXPECT_EQ(b->GetProperty(DISPID_HYPERLINK).toString(), QStringLiteral("http://example.invalid/b"));

    link->setText(QStringLiteral("http://example.invalid/c"));
    itemAs<QRadioButton>(dlg.get(), 387)->click();
    // Each click turns a box over from the state checked above: 353 goes to true, 416 and 447 go
    // to false.
    itemAs<QCheckBox>(dlg.get(), 353)->click();
    itemAs<QCheckBox>(dlg.get(), 416)->click();
    itemAs<QCheckBox>(dlg.get(), 447)->click();
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(c->GetProperty(DISPID_HYPERLINK).toString(), QStringLiteral("http://example.invalid/c"));
        EXPECT_EQ(c->GetProperty(DISPID_FOCUSMODE).toI2(), std::int16_t(1));
        EXPECT_EQ(c->GetProperty(DISPID_CLICKABLE).toBool(), true);
        EXPECT_EQ(c->GetProperty(DISPID_OPTIONGROUPDELIMITER).toBool(), false);
        EXPECT_EQ(c->GetProperty(DISPID_USEANTIALIAS).toBool(), false);
    }
}

} // namespace
