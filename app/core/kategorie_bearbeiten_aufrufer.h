#pragma once

class QWidget;

// What the category editor needs of the window that opens it. The editor sits in a layer above
// most of its openers (the category choice, the category assignment, the live reconciliation, the
// main window's button): each opener implements this, so that the editor neither knows their
// classes nor asks which of them it serves.
class Kategorie_Bearbeiten_Aufrufer {
public:
    virtual ~Kategorie_Bearbeiten_Aufrufer() = default;
    // The opener's window, which the editor disables while it is open for this opener. Once the
    // window has gone, the editor's close passes this opener over.
    virtual QWidget& Aufruferfenster() = 0;
    // The editor has closed for this opener: it shows the categories as they are now and is
    // enabled again.
    virtual void Kategorien_bearbeitet() = 0;
};
