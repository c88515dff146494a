#include "app/core/fenster/kontextmenue.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace Kontextmenü {
namespace {

QMenu* Untermenue(const QList<QAction*>& Eintraege, int Position) {
    if (Position < 1 || Position > Eintraege.size()) return nullptr;
    return Eintraege[Position - 1]->menu();
}

QMenuBar* Menueleiste(QWidget* Fenster) {
    // menuBar() of a main window would make one; menuWidget() only tells.
    if (auto* haupt = qobject_cast<QMainWindow*>(Fenster)) return qobject_cast<QMenuBar*>(haupt->menuWidget());
    return Fenster->findChild<QMenuBar*>();
}

} // namespace

std::int16_t zeige_Kontextmenue(QWidget* Fenster, std::int16_t m1, std::int16_t m2, std::int16_t m3, std::int16_t m4) {
    QMenuBar* Leiste = Fenster ? Menueleiste(Fenster) : nullptr;
    if (!Leiste) return 0;
    QMenu* Menue = Untermenue(Leiste->actions(), m1);
    for (const std::int16_t m : {m2, m3, m4})
        if (Menue && m > 0) Menue = Untermenue(Menue->actions(), m);
    if (!Menue) return 0;
    // The chosen entry triggers its action, so the window's own handlers run.
    Menue->exec(QCursor::pos());
    return 1;
}

} // namespace Kontextmenü
