#pragma once

// Two button controls in design mode on a container window, the general page opened for both, and
// the scripted services the pages ask: message boxes, file and colour dialogs, help and documents.

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/propsubdlg.h"
#include "buttonctl/pages/vorloproppage.h"
#include "buttonctl/render/btnmorpho.h"

#include "platform/com/site.h"
#include "platform/forms/colordialog.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"
#include "platform/shell/help.h"
#include "platform/shell/opendocument.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

struct DesignSite : com::ContainerSite {
    bool userMode() const override { return false; }
    std::uint32_t ambientBackColor() const override { return 0xC0C0C0; }
    void onChanged(com::DispId) override {}
    bool onRequestEdit(com::DispId) override { return true; }
    void onPosRectChange(const QRect&) override {}
    void onControlInfoChanged() override {}
};

// Runs action on the next modal dialog once its event loop runs (the dialog is then the active
// modal widget); the action ends it.
inline void whenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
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
    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (const auto& s : boxes.shown) texts.push_back(s.text);
        return texts;
    }
};
