/*
 * Asks which categories of another database shall be taken and waits for the answer. The caller
 * gets a plain yes or no, while the choice itself is handed on by the state object when Ok is
 * pressed. That object holds the rules for the ticks: clicks are reported to it, and the boxes are
 * then redrawn from it. The category count and names must be in DB_Hinzufuegen before the wait
 * begins.
 */
#include "app/maintenance/fenster/db_add_start_kategorien.h"

#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/caption.h"
#include "platform/forms/dialogwait.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The boxes stand in two columns of ten.
constexpr int Zeilen = 10;

QPushButton* Knopf(const char* name, const QString& text, const QString& tipp, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::fromUtf8(name));
    knopf->setToolTip(tipp);
    return knopf;
}

} // namespace

// The boxes are created once for the largest number of categories; each run then only sets their
// captions and shows or hides them.
DB_add_start_Kategorien::DB_add_start_Kategorien(QWidget* parent)
    : QWidget(parent, Qt::Dialog), Rahmen(new QGroupBox(QStringLiteral("Kategorien:"), this)),
      Ok(Knopf("Ok", QStringLiteral("Ok"),
               QStringLiteral("Alle Lieder mit dieser Kategorie zur aktuellen Datenbank hinzufügen"), this)),
      Abbruch(
          Knopf("Abbruch", QStringLiteral("Abbruch"), QStringLiteral("Das hinzufügen der Datenbank abbrechen"), this)),
      // The close box ends the wait as Abbruch does.
      warten_(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)) {
    warten_->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("DB_add_start_Kategorien"));
    setWindowTitle(QStringLiteral("Kategorien hinzufügen"));

    auto* raster = new QGridLayout(Rahmen);
    for (int i = 1; i <= DB_add_start_Zustand::Max_Boxen; ++i) {
        auto* box = new QCheckBox(Rahmen);
        box->setObjectName(Soravel::Feldname("zeige_Kategorie", i));
        box->setToolTip(QStringLiteral("Die Kategorien, von denen Lieder aus der gewählten  in die aktuelle Datenbank "
                                       "eingefügt wrerden sollen."));
        // Fills downwards first: box 10 gets row 9, column 0, and box 11 gets row 0, column 1.
        raster->addWidget(box, (i - 1) % Zeilen, (i - 1) / Zeilen);
        zeige_Kategorie[static_cast<std::size_t>(i)] = box;
        // This signal also comes when the program changes a tick, which is why the redraw has to
        // block it.
        connect(box, &QCheckBox::toggled, this, [this, i] { zeige_Kategorie_Click(i); });
        // A check box reacts to the left button only, so the right button is picked up from the
        // raw mouse events.
        new Ereignisfilter(box, [this, i, box](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease) {
                const auto* m = static_cast<QMouseEvent*>(e);
                // Released over the box: not after the pointer left it.
                if (box->rect().contains(m->position().toPoint())) zeige_Kategorie_MouseUp(i, m->button());
            }
            return false;
        });
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Rahmen);
    spalte->addLayout(knoepfe);
    setze_Standardknopf(this, Ok);

    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
}

DB_add_start_Kategorien::~DB_add_start_Kategorien() = default;

// Returns true when the user gave up, not when a choice was made. The main window is disabled
// during the wait and enabled afterwards in either case, so a caller that needs it disabled must
// do that again.
bool DB_add_start_Kategorien::wählen(QWidget* hauptfenster) {
    if (hauptfenster) hauptfenster->setEnabled(false);
    zustand_.beginne(DB_Hinzufuegen::Kat_Anzahl_Hinzufuegen);
    for (int i = 1; i <= DB_add_start_Zustand::Max_Boxen; ++i) {
        QCheckBox* box = zeige_Kategorie[static_cast<std::size_t>(i)];
        if (zustand_.sichtbar(i))
            box->setText(forms::literalCaption(DB_Hinzufuegen::Kat_Namen_Hinzufuegen[static_cast<std::size_t>(i)]));
        box->setVisible(zustand_.sichtbar(i));
    }
    zeige_Haken();
    // The object is reused, so the mark of an earlier cancelled run has to be cleared before
    // waiting.
    abgebrochen_ = false;
    // The number of visible boxes differs between databases, so the window is fitted to them
    // before it shows.
    adjustSize();
    zeige_vorne(this);
    Ok->setFocus();
    // Blocks until a button or the close box ends the wait. Ok and Abbruch both finish it
    // normally, so the separate flag tells them apart; the close box shows in the outcome instead.
    const bool fertig = warten_->exec() == forms::DialogWait::Outcome::Finished;
    hide();
    if (hauptfenster) hauptfenster->setEnabled(true);
    return abgebrochen_ || !fertig;
}

void DB_add_start_Kategorien::zeige_Kategorie_Click(int Index) {
    if (Index < 1 || Index > DB_add_start_Zustand::Max_Boxen) return;
    // The box has already changed when this runs. The rules get the new tick and may decide
    // otherwise, and the redraw brings the boxes in line with them.
    zustand_.Klick(Index, zeige_Kategorie[static_cast<std::size_t>(Index)]->isChecked());
    zeige_Haken();
}

// The right button selects through a rule of its own instead of toggling the one box.
void DB_add_start_Kategorien::zeige_Kategorie_MouseUp(int Index, Qt::MouseButton Button) {
    if (Button != Qt::RightButton) return;
    zustand_.nur(Index);
    zeige_Haken();
}

void DB_add_start_Kategorien::Ok_Click() {
    // Must come before the wait is finished, because the caller goes on to read the chosen songs
    // as soon as the wait returns. Abbruch leaves this step out, so its ticks are never handed on.
    zustand_.uebernehmen();
    warten_->finish();
}

void DB_add_start_Kategorien::Abbruch_Click() {
    abgebrochen_ = true;
    warten_->finish();
}

// An unblocked change here would report a click to the rules and start this redraw again from
// within itself. The block lasts for one box at a time and ends with each pass of the loop.
void DB_add_start_Kategorien::zeige_Haken() {
    for (int i = 1; i <= DB_add_start_Zustand::Max_Boxen; ++i) {
        QCheckBox* box = zeige_Kategorie[static_cast<std::size_t>(i)];
        // The boxes follow the rules; their own handlers must not run for that.
        const QSignalBlocker still(box);
        box->setChecked(zustand_.an(i));
    }
}
