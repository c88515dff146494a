#pragma once

#include <QAction>
#include <QObject>

#include <functional>
#include <vector>

// The entries of the main window (menu entries, popup entries) that reach a later window, each
// with what it does in that window. A window names them once, in a static function
// Eintraege(Soravel&); its constructor connects them, and so does the holder that makes the
// window on its first use (Bei_Bedarf in app/programm.h). Entries that are missing (nullptr) are
// passed over.
template <class W> struct Menueeintrag {
    QAction* Eintrag;
    std::function<void(W&)> Handler;
};

template <class W> using Menueeintraege = std::vector<Menueeintrag<W>>;

// Connects the entries to the window: each choice runs its handler on it.
template <class W> void verbinde(W& fenster, const Menueeintraege<W>& eintraege) {
    for (const Menueeintrag<W>& e : eintraege)
        if (e.Eintrag)
            QObject::connect(e.Eintrag, &QAction::triggered, &fenster, [&fenster, h = e.Handler] { h(fenster); });
}
