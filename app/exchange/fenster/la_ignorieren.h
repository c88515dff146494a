#pragma once

#include "app/mainwindow/fenster/menueeintraege.h"
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QListWidget;
class QPushButton;
class Soravel;

namespace forms {
class DialogWait;
}

// "Ignorieren-Liste": the ignore list of the live reconciliation, from which the user takes songs
// off. It connects itself to the main window's entry "Live abgleich &Ignorieren-Liste". Removals
// change the list in memory; the next save of the database writes it.
// (No Q_OBJECT: the meta-object compiler does not take the umlaut of löschen.)
class LA_Ignorieren final : public QWidget {
public:
    explicit LA_Ignorieren(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<LA_Ignorieren> Eintraege(Soravel& hauptfenster);
    ~LA_Ignorieren() override;

    // Shows the list while besitzer is disabled, and returns when the user has closed it (Ok or
    // the close box or Escape) or the program ends. A list that cannot be read is said so in the
    // list, and nothing can be deleted from it.
    void anzeigen(QWidget& besitzer);
    // Closes the list when it is open for besitzer, as its Ok does (its owner is going).
    void schliessen(const QWidget& besitzer);

    // Controls.
    QListWidget* Liste;
    QPushButton* löschen;
    QPushButton* Ok;

    // Handlers.
    void löschen_Click();
    void Ok_Click();

protected:
    // Escape closes the list as Ok does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Soravel& f_;
    forms::DialogWait* warten_;
    QPointer<QWidget> besitzer_;
};
