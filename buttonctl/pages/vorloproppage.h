#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/factory.h"
#include "platform/com/propertypage.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CVorloCtrl;

// A property page that walks the controls behind its objects. An object made by this library is
// the control itself; any other is asked for the control through its GetControlPtr (member 50).
// An object that yields no control is passed over.
class COlePropertyPageEnh : public com::PropertyPage {
public:
    void setObjects(std::vector<com::Ptr<com::Dispatch>> objects) override;
    const std::vector<com::Ptr<com::Dispatch>>& Objects() const { return m_objects; }

    // The control behind object 0, or null.
    CVorloCtrl* GetControl() const;
    // The iteration over the controls: from the first one, then on until null.
    CVorloCtrl* GetFirstControl();
    CVorloCtrl* GetNextControl();
    // The control behind one object, or null.
    static CVorloCtrl* ControlOf(com::Dispatch* object);

protected:
    // The objects changed: the page reads them again.
    virtual void OnObjectsChanged() {}

private:
    std::vector<com::Ptr<com::Dispatch>> m_objects;
    size_t m_cursor = 0;
};

// The general page: the style of the selected buttons, the properties dialog and a refresh. In the
// property frame its OK button reads "Close" and Cancel and Apply are hidden: every change is
// written at once.
class CVorloPropPage final : public COlePropertyPageEnh {
public:
    // A page keeps the library loaded while it lives.
    CVorloPropPage();
    QString title() const override;
    QWidget* createWindow(QWidget* frame) override;
    void* QueryInterface(const com::Guid& iid) override;

    // The selected style (the radio group's value), -1 before it was read.
    int Style() const { return m_nStyle; }
    // The page's window while it exists.
    QWidget* Window() const { return m_window; }

    // The handlers of the items.
    void OnStyleClicked(int style);
    // "Edit properties...": the tabbed properties dialog, modal, owned by the page's window.
    void OnEditProperties();
    void OnRefresh();
    void OnHelp();
    void OnHidden();

protected:
    void OnObjectsChanged() override;

private:
    ~CVorloPropPage() override;
    // Reads the style of the first control and shows it.
    void ReadStyle();

    int m_nStyle = -1;
    QPointer<QWidget> m_window;
};
