#pragma once

// Two button controls in design mode on a container window, the general page opened for both, and
// the scripted services the pages ask: message boxes, file and colour dialogs, help and documents.

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/propsubdlg.h"
#include "buttonctl/pages/vorloproppage.h"
#include "buttonctl/render/btnmorpho.h"

#include "tests/support/doubles/recordingdocumentopener.h"
#include "tests/support/doubles/recordinghelpviewer.h"
#include "tests/support/doubles/scriptedcolordialogs.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include "tests/buttonctl/control/vorlo_dateien.h"
#include "tests/buttonctl/control/vorlo_umgebung.h"
#include "tests/support/modaler_dialog.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The container's site while the form is designed.
struct DesignSite : FakeSite {
    DesignSite() {
        user = false;
        backColour = 0xC0C0C0;
    }
};

// The colour in the middle of an item as it is drawn, without its alpha.
inline QRgb centreColour(QWidget* w) {
    const QImage image = w->grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}
// The colours an item draws inside a margin.
inline QSet<QRgb> coloursInside(QWidget* w, int margin) {
    const QImage image = w->grab().toImage();
    QSet<QRgb> colours;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x) colours.insert(image.pixel(x, y));
    return colours;
}
// A hollow swatch crossed in black: black where the lines cross, not the fill above them.
inline bool crossed(QWidget* swatch, QRgb fill) {
    const QImage image = swatch->grab().toImage();
    const int x = image.width() / 2, y = image.height() / 2;
    bool black = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) black = black || (image.pixel(x + dx, y + dy) & 0xFFFFFF) == 0;
    return black && (image.pixel(x, 2) & 0xFFFFFF) != (fill & 0xFFFFFF);
}

struct SeitenTest : ::testing::Test {
    DesignSite site;
    QWidget container;
    com::Ptr<CVorloCtrl> a = com::make<CVorloCtrl>();
    com::Ptr<CVorloCtrl> b = com::make<CVorloCtrl>();
    com::Ptr<CVorloPropPage> page = com::make<CVorloPropPage>();
    forms::ScriptedMessageBoxes boxes;
    forms::ScriptedFileDialogs files;
    forms::ScriptedColorDialogs colours;
    shell::RecordingHelpViewer help;
    shell::RecordingDocumentOpener opener;
    // The files a test hands the pages.
    MediaFiles mediaFiles;
    // The window the page dialogs are made in, as the tab control holds them.
    QWidget host;

    void SetUp() override {
        CRenderCache::Clear();
        container.resize(300, 200);
        int y = 10;
        for (CVorloCtrl* c : {a.get(), b.get()}) {
            c->setClientSite(&site);
            c->initNew();
            c->createWindow(&container, QRect(10, y, 100, 40));
            y += 50;
        }
        page->setObjects({com::Ptr<com::Dispatch>(a.get()), com::Ptr<com::Dispatch>(b.get())});
        host.resize(600, 400);
    }
    void TearDown() override {
        for (CVorloCtrl* c : {a.get(), b.get()}) {
            c->destroyWindow();
            c->setClientSite(nullptr);
        }
        CRenderCache::Clear();
        CVorloCtrl::ResetSharedSettings();
    }

    // Both controls take the value.
    void setBoth(com::DispId id, const com::Variant& value) {
        a->SetProperty(id, value);
        b->SetProperty(id, value);
    }
    // A page dialog made as the properties dialog makes it: owned by the general page, its window
    // inside the host.
    template <class Page> std::unique_ptr<Page> open() {
        auto dialog = std::make_unique<Page>();
        dialog->SetOwner(page.get());
        dialog->Create(&host, 300, 160);
        return dialog;
    }
    static QWidget* item(const QWidget* dialog, int id) { return pages::Item(dialog, id); }
    template <class T> static T* itemAs(const QWidget* dialog, int id) {
        T* w = pages::ItemAs<T>(dialog, id);
        EXPECT_NE(w, nullptr) << "item " << id;
        return w;
    }
    std::vector<QString> messages() const { return messagesOf(boxes); }
    // The page's Internet button (5387) of the dialog asks for an address: the answer is the
    // address with OK, or Cancel; offered receives what the address dialog offered.
    static void answerInternet(QWidget* dialog, const QString& address, bool ok = true, QString* offered = nullptr) {
        testhilfen::am_modalen_Dialog([address, ok, offered](QWidget* modal) {
            auto* edit = itemAs<QLineEdit>(modal, 290);
            if (offered) *offered = edit->text();
            edit->setText(address);
            itemAs<QAbstractButton>(modal, ok ? 1 : 2)->click();
        });
        itemAs<QAbstractButton>(dialog, 5387)->click();
    }
};
