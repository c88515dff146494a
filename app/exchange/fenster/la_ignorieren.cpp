/*
 * Runs the list as a blocking dialog: anzeigen disables the owner, fills the rows and stays inside
 * warten_->exec until Ok, Escape, the close box or schliessen ends the wait, and only then hides
 * the window and enables the owner again. besitzer_ is set for just that time and tells schliessen
 * whose showing is running. Rows and entries of Ignorieren run in the same order, so a deletion
 * has to change both.
 */
#include "app/exchange/fenster/la_ignorieren.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/ignorieren.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/dialogwait.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

LA_Ignorieren::LA_Ignorieren(Soravel& hauptfenster)
    : QWidget(nullptr, Qt::Dialog),
      Liste(benannt(new QListWidget, "Liste",
                    QStringLiteral("Diese Lieder werden beim Live abgleich bei abweichung ignoriert."))),
      löschen(benannt(new QPushButton(QStringLiteral("aus Liste löschen")), "löschen",
                      QStringLiteral("Das gewählte Lied wird aus der Liste entfernt."))),
      Ok(benannt(new QPushButton(QStringLiteral("Ok")), "Ok")), f_(hauptfenster),
      // The close box ends the wait as Ok does.
      warten_(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)) {
    warten_->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("LA_Ignorieren"));
    setWindowTitle(QStringLiteral("Ignorieren-Liste"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(löschen);
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Liste, 1);
    spalte->addLayout(knoepfe);
    resize(420, 360);

    connect(löschen, &QPushButton::clicked, this, [this] { löschen_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    verbinde(*this, Eintraege(f_));
    setze_Standardknopf(this, Ok);
}

Menueeintraege<LA_Ignorieren> LA_Ignorieren::Eintraege(Soravel& f) {
    return {{f.zeige_Ignorieren_Liste, [](LA_Ignorieren& w) { w.anzeigen(w.f_); }}};
}

LA_Ignorieren::~LA_Ignorieren() = default;

void LA_Ignorieren::anzeigen(QWidget& besitzer) {
    // Open already: it comes to the front, and the wait that runs returns when it closes.
    if (warten_->waiting()) {
        zeige_vorne(this);
        return;
    }
    besitzer_ = &besitzer;
    besitzer.setEnabled(false);
    // The list is loaded at each showing, and gelesen decides both what the rows show and whether
    // löschen can be used.
    const bool gelesen = Ignorieren::lade_Ignorieren_Liste();
    Liste->clear();
    if (gelesen) {
        // Entries count from 1 and rows from 0, so entry 1 stands in row 0. The smaller of the two
        // limits keeps the index within Max_Eintraege.
        for (std::int32_t i = 1; i <= std::min(Ignorieren::Ignorieren_Anzahl, Ignorieren::Max_Eintraege); ++i) {
            const Ignorieren::Eintrag& e = Ignorieren::Ignorieren_Liste[static_cast<std::size_t>(i)];
            Liste->addItem(e.Artist + QStringLiteral(" - ") + e.Titel);
        }
    } else {
        // Not an empty list: the user must not take it for one. The line is no entry and cannot
        // be chosen.
        auto* hinweis = new QListWidgetItem(QStringLiteral("Die Ignorieren-Liste konnte nicht gelesen werden."));
        hinweis->setFlags(Qt::NoItemFlags);
        Liste->addItem(hinweis);
    }
    löschen->setEnabled(gelesen);
    zeige_vorne(this);
    warten_->exec();
    hide();
    Liste->clear();
    // besitzer_ is emptied before the owner wakes up. The QPointer is null if the owner was
    // destroyed during the wait, and then nothing is touched.
    if (const QPointer<QWidget> opener = std::exchange(besitzer_, nullptr)) {
        opener->setEnabled(true);
        opener->activateWindow();
        opener->setFocus();
    }
}

void LA_Ignorieren::schliessen(const QWidget& besitzer) {
    if (warten_->waiting() && besitzer_ == &besitzer) warten_->finish();
}

void LA_Ignorieren::löschen_Click() {
    const int zeile = Liste->currentRow();
    // Row 2 is entry 3. If entferne returns false the row stays, so view and list keep the same
    // numbering.
    if (zeile < 0 || zeile >= Liste->count() || !Ignorieren::entferne(zeile + 1)) return;
    delete Liste->takeItem(zeile);
    // With no row current, a second click on löschen ends at the check above instead of taking the
    // neighbouring song.
    Liste->setCurrentRow(-1);
    Liste->clearSelection();
}

void LA_Ignorieren::Ok_Click() { warten_->finish(); }

void LA_Ignorieren::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Ok_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
