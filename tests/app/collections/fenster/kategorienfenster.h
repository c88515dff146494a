#pragma once

// The main window with songs on disk, the category editor and the category assignment made for it
// as the program makes them, and a script of the user's steps in the windows that wait.

#include "app/collections/fenster/dbadd_kategorien.h"
#include "app/collections/fenster/kategorie_bearbeiten.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "platform/forms/shutdown.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/modaler_dialog.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

namespace kategorien {

// The steps of the user, each taken as soon as its condition holds, also from inside the event
// loop of a window that waits (each check runs from a timer of its own, so a step may open a
// window that waits in turn).
class Ablauf {
public:
    Ablauf& dann(std::function<bool()> bereit, std::function<void()> tue) {
        schritte_.push_back({std::move(bereit), std::move(tue)});
        if (schritte_.size() == 1) plane();
        return *this;
    }
    bool fertig() const { return schritte_.empty(); }

private:
    struct Schritt {
        std::function<bool()> bereit;
        std::function<void()> tue;
    };
    void plane() {
        QTimer::singleShot(2, &ziel_, [this] { pruefe(); });
    }
    void pruefe() {
        if (schritte_.empty()) return;
        if (!schritte_.front().bereit()) {
            plane();
            return;
        }
        const Schritt s = std::move(schritte_.front());
        schritte_.pop_front();
        if (!schritte_.empty()) plane();
        s.tue();
    }

    QObject ziel_;
    std::deque<Schritt> schritte_;
};

// The category choice that is shown and enabled (the one the user can click); nullptr for none.
inline Kategorie_Wahl* offene_Wahl() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wahl = dynamic_cast<Kategorie_Wahl*>(w); wahl && wahl->isVisible() && wahl->isEnabled()) return wahl;
    return nullptr;
}

// A click on row zeile (from 0) of a list.
inline void klicke(QListWidget* liste, int zeile) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
}

inline QStringList Zeilen(const QListWidget* liste) {
    QStringList z;
    for (int i = 0; i < liste->count(); ++i) z << liste->item(i)->text();
    return z;
}

class Kategorienfenster_Test : public spielen::Spielfenster_Test {
protected:
    static QList<int> Kategorien_der_Lieder() {
        QList<int> k;
        for (int nr = 1; nr <= Datenbank::Anzahl_Lieder; ++nr)
            k << Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie;
        return k;
    }

    Kategorie_bearbeiten editor{f};
    DBadd_Kategorien zuordnung{f, editor};
};

} // namespace kategorien
