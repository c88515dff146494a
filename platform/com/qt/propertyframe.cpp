#include "platform/com/qt/propertyframe.h"

#include "platform/com/creation.h"
#include "platform/com/propertypage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace com {

HRESULT showPropertyFrame(QWidget* owner, const QString& caption, const std::vector<Ptr<Dispatch>>& objects,
                          const std::vector<Guid>& pages) {
    if (objects.empty() || pages.empty()) return E_INVALIDARG;
    std::vector<Ptr<PropertyPage>> made;
    for (const Guid& clsid : pages) {
        Ptr<Unknown> object;
        if (const HRESULT r = createInstance(clsid, PropertyPage::iid(), &object); FAILED(r)) return r;
        made.push_back(query<PropertyPage>(object.get()));
        made.back()->setObjects(objects);
    }

    QDialog frame(owner);
    frame.setWindowTitle(QStringLiteral("%1 Properties").arg(caption));
    auto* layout = new QVBoxLayout(&frame);
    // The buttons first: a page may rename or hide them when its window is made.
    auto* buttons = new QDialogButtonBox(&frame);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* apply = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
    ok->setObjectName(QStringLiteral("id_1"));
    cancel->setObjectName(QStringLiteral("id_2"));
    apply->setObjectName(QStringLiteral("id_12321"));
    ok->setDefault(true);
    // The pages of this layer write every change at once: there is nothing to apply.
    apply->setEnabled(false);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &frame, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &frame, &QDialog::reject);
    auto* tabs = new QTabWidget(&frame);
    layout->addWidget(tabs);
    for (const Ptr<PropertyPage>& page : made) {
        QWidget* window = page->createWindow(tabs);
        // A page is laid out by itself: the frame keeps the size it was made with.
        window->setMinimumSize(window->size());
        tabs->addTab(window, page->title());
    }

    layout->addWidget(buttons);
    frame.exec();
    // The pages' windows go with the frame, before the pages themselves.
    delete tabs;
    return S_OK;
}

} // namespace com
