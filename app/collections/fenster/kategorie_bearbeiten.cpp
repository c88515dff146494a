/*
 * Edits the category table of the open database directly: typing, adding, deleting and moving go
 * through Kategorien_Tabelle at once, and the list is a view that is brought up to date from the
 * table. Row n of the list stands for category n + 1, which Auswahl and the handlers rely on.
 * aufrufer_ keeps track of who opened the editor: oeffnen registers an opener, closeEvent signs it
 * off and tells it, and the window stays if it is still needed.
 */
#include "app/collections/fenster/kategorie_bearbeiten.h"

#include "app/collections/kategorien_tabelle.h"
#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fenster/standardknopf.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

// Takes the category number itself, counted from 1, and returns a reference into the live table,
// so a change there shows at the next call.
const QString& Name(int k) { return Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]; }
// Capped, so that loops up to this count never go beyond Max_Kategorien.
int Anzahl() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

} // namespace

Kategorie_bearbeiten::Kategorie_bearbeiten(Soravel& hauptfenster)
    : QWidget(&hauptfenster, Qt::Dialog), Liste(benannt(new QListWidget, QStringLiteral("Liste"))),
      Label1(benannt(new QLabel(QStringLiteral("Name:")), QStringLiteral("Label1"))),
      Kategorie_Name(benannt(new QLineEdit, QStringLiteral("Kategorie_Name"))),
      Label2(benannt(new QLabel(QStringLiteral("Lieder:")), QStringLiteral("Label2"))),
      Anz_Lieder(benannt(new QLabel, QStringLiteral("Anz_Lieder"))),
      add_Kategorie(benannt(new QPushButton(QStringLiteral("&hinzufügen")), QStringLiteral("add_Kategorie"))),
      kill_Kategorie(benannt(new QPushButton(QStringLiteral("&löschen")), QStringLiteral("kill_Kategorie"))),
      Reihenfolge(benannt(new QScrollBar(Qt::Vertical), QStringLiteral("Reihenfolge"))),
      Ok(benannt(new QPushButton(QStringLiteral("Ok")), QStringLiteral("Ok"))), f_(hauptfenster),
      hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("Kategorie_bearbeiten"));
    setWindowTitle(QStringLiteral("Kategorien"));
    // One click on an arrow is one step from 2 to 1 or 3. The handler is connected further down,
    // so setting the 2 here does not run it.
    Reihenfolge->setRange(1, 3);
    Reihenfolge->setSingleStep(1);
    Reihenfolge->setPageStep(1);
    Reihenfolge->setValue(2);
    Reihenfolge->setToolTip(QStringLiteral("Reihenfolge"));
    // Two arrows and the resting place between them, beside the list.
    Reihenfolge->setFixedHeight(4 * Reihenfolge->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    Label1->setBuddy(Kategorie_Name);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Liste, 0, 0, 1, 2);
    raster->addWidget(Reihenfolge, 0, 2, Qt::AlignVCenter);
    raster->addWidget(Label1, 1, 0);
    raster->addWidget(Kategorie_Name, 1, 1, 1, 2);
    raster->addWidget(Label2, 2, 0);
    raster->addWidget(Anz_Lieder, 2, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(add_Kategorie);
    knoepfe->addWidget(kill_Kategorie);
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    raster->addLayout(knoepfe, 3, 0, 1, 3);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(0, 1);

    connect(Liste, &QListWidget::currentRowChanged, this, [this] { Liste_Click(); });
    // textChanged also fires when Liste_Click sets the text. The category then just gets the name
    // it already has, and the background colour is renewed for the newly selected one.
    connect(Kategorie_Name, &QLineEdit::textChanged, this, [this] { Kategorie_Name_Change(); });
    connect(add_Kategorie, &QPushButton::clicked, this, [this] { add_Kategorie_Click(); });
    connect(kill_Kategorie, &QPushButton::clicked, this, [this] { kill_Kategorie_Click(); });
    // Every change of the value runs the handler, also one made by the program or the menu.
    connect(Reihenfolge, &QScrollBar::valueChanged, this, [this] { Reihenfolge_Change(); });
    connect(Ok, &QPushButton::clicked, this, &QWidget::close);
    // The right button pops up the category menu; the selected row stays, so that the menu acts
    // on it.
    new Ereignisfilter(Liste->viewport(), [this](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
            return false;
        Kontextmenü::zeige_Kontextmenue(f_.Kontextmenü_Fenster.get(), 4);
        return true;
    });

    connect(f_.edit_Kategorien, &QPushButton::clicked, this, [this] { oeffnen(hauptfenster_); });
    const Kontextmenüs& popup = *f_.Kontextmenü_Fenster;
    // The menu entries move the scroll bar instead of calling the table, so arrows and menu share
    // Reihenfolge_Change and its return to rest.
    connect(popup.Eintrag("Kat_oben"), &QAction::triggered, this, [this] { Reihenfolge->setValue(1); });
    connect(popup.Eintrag("Kat_unten"), &QAction::triggered, this, [this] { Reihenfolge->setValue(3); });
    connect(popup.Eintrag("Kat_löschen"), &QAction::triggered, this, [this] { kill_Kategorie_Click(); });
    Kategorie_Wahl::setze_Editor(this);
    setze_Standardknopf(this, Ok);
}

Kategorie_bearbeiten::~Kategorie_bearbeiten() {
    // Only its own registration is withdrawn; another editor installed in the meantime stays.
    if (Kategorie_Wahl::Editor() == this) Kategorie_Wahl::setze_Editor(nullptr);
}

QWidget& Kategorie_bearbeiten::Hauptfenster_Aufrufer::Aufruferfenster() { return f_; }

void Kategorie_bearbeiten::Hauptfenster_Aufrufer::Kategorien_bearbeitet() {
    f_.setEnabled(true);
    f_.Schnellsuche->setFocus();
}

void Kategorie_bearbeiten::oeffnen(Kategorie_Bearbeiten_Aufrufer& aufrufer) {
    // Has to be read before oeffnet registers the new opener. An editor that is already open keeps
    // its list and selection.
    const bool geladen = aufrufer_.offen();
    QWidget& fenster = aufrufer.Aufruferfenster();
    fenster.setEnabled(false);
    aufrufer_.oeffnet(aufrufer, &fenster);
    if (!geladen) {
        fuelle_Liste(0);
        Reihenfolge->setValue(2);
    }
    show();
    // A window of a disabled window would be disabled too.
    setEnabled(true);
    raise();
    activateWindow();
}

int Kategorie_bearbeiten::Auswahl() const {
    const int zeile = Liste->currentRow();
    // A row beyond the table's last category counts as no selection, as the list may lag behind
    // the table. With 5 categories, row 4 gives 5 and row 5 gives 0.
    return zeile >= 0 && zeile < Anzahl() ? zeile + 1 : 0;
}

void Kategorie_bearbeiten::fuelle_Liste(int zeile) {
    {
        // Otherwise clear and setCurrentRow would run Liste_Click on a half-filled list, and
        // through the name field even the renaming. It runs once, after the filling.
        const QSignalBlocker still(Liste);
        Liste->clear();
        for (int k = 1; k <= Anzahl(); ++k) Liste->addItem(Name(k));
        if (zeile >= 0 && zeile < Liste->count()) Liste->setCurrentRow(zeile);
    }
    Liste_Click();
}

void Kategorie_bearbeiten::Liste_Click() {
    const int s = Auswahl();
    if (s == 0) return;
    Kategorie_Name->setText(Name(s));
    Anz_Lieder->setText(QString::number(Kategorien_Tabelle::Lieder_in_Kategorie(s)));
}

void Kategorie_bearbeiten::Kategorie_Name_Change() {
    const QString text = Kategorie_Name->text();
    QPalette farben = Kategorie_Name->palette();
    // A name that is too long turns the field yellow but still goes to the table; closeEvent
    // reports it again. The normal colour is borrowed from the list.
    farben.setColor(QPalette::Base,
                    Kategorien_Tabelle::zu_lang(text) ? QColor(255, 255, 0) : Liste->palette().color(QPalette::Base));
    Kategorie_Name->setPalette(farben);
    const int s = Auswahl();
    if (s == 0) {
        // Without a category there is nothing to name, so the text is removed. clear fires
        // textChanged once more, and the test for an empty text ends that second call.
        if (!text.isEmpty()) Kategorie_Name->clear();
        return;
    }
    Kategorien_Tabelle::benenne(s, text);
    // Read back from the table, so the list shows what is stored there and not merely what was
    // typed.
    Liste->item(s - 1)->setText(Name(s));
}

void Kategorie_bearbeiten::add_Kategorie_Click() {
    if (!Kategorien_Tabelle::hinzufuegen()) return;
    // Anzahl() already includes the new category, which is the last one: after 5 categories,
    // Name(6) is appended and row 5 selected. The selection then fills the name field through
    // Liste_Click.
    Liste->addItem(Name(Anzahl()));
    Liste->setCurrentRow(Anzahl() - 1);
    Kategorie_Name->setFocus();
}

void Kategorie_bearbeiten::kill_Kategorie_Click() {
    const int s = Auswahl();
    if (s == 0) return;
    // Handed to loesche, which calls it to learn the new category for the songs of the deleted
    // one. The answer stays 0 if the choice sets nothing.
    const auto frage = [this] {
        // The list shows the table as it is now, also to the editor opened from the choice, while
        // the question waits.
        fuelle_Liste(std::max(Liste->currentRow(), 0));
        // Until Loeschung_endet the deletion is pending, which closeEvent respects through
        // darf_schliessen. The choice can open this same editor again for itself, so both calls
        // must stay paired around it.
        aufrufer_.Loeschung_beginnt();
        Kategorie_Wahl wahl(this);
        std::uint8_t k = 0;
        wahl.wählen(QStringLiteral("neue Kategorie"), QString(), QString(), k);
        aufrufer_.Loeschung_endet();
        return k;
    };
    if (Kategorien_Tabelle::loesche(s, frage) != Kategorien_Tabelle::Loeschung::Geloescht) return;
    // Keeps the position, or takes the new last row. Deleting 3 of 5 gives min(3, 4) - 1 = row 2,
    // the former category 4; deleting 5 of 5 gives row 3.
    fuelle_Liste(std::min(s, Anzahl()) - 1);
}

void Kategorie_bearbeiten::Reihenfolge_Change() {
    const int wert = Reihenfolge->value();
    // Setting the value back to 2 below fires valueChanged again at once; that nested call ends
    // here.
    if (wert == 2) return;
    // Disabled meanwhile: an arrow held down would repeat its step while a refusal is shown.
    Reihenfolge->setEnabled(false);
    const int a = Auswahl();
    // The result is the category's new number, equal to a when nothing moved. Moving category 3 up
    // gives 2: rows 2 and 1 get their new texts and row 1 is selected.
    const int b = Kategorien_Tabelle::verschiebe(a, wert);
    if (b != a) {
        Liste->item(a - 1)->setText(Name(a));
        Liste->item(b - 1)->setText(Name(b));
        Liste->setCurrentRow(b - 1);
    }
    // Back to rest; the value 2 moves nothing.
    Reihenfolge->setValue(2);
    Reihenfolge->setEnabled(true);
}

void Kategorie_bearbeiten::closeEvent(QCloseEvent* event) {
    // A deletion that waits for the category of its songs keeps the editor open for its opener.
    if (!aufrufer_.darf_schliessen()) {
        event->ignore();
        return;
    }
    // Only a notice: the closing goes on and the long names stay in the table.
    if (Kategorien_Tabelle::Namen_zu_lang())
        forms::MsgBox(QStringLiteral("Mindestens ein Kategoriename ist länger als 16 Zeichen!"), forms::vbInformation,
                      QStringLiteral("Hinweis"));
    Liederliste::aktualisiere_Kategorie_List(f_, false);
    // The opener is signed off before it is told, and schluss keeps the pointer needed for telling
    // it. With bleibt_offen the editor is still in use, so the event is ignored and the window
    // remains.
    const Kategorie_Aufrufer::Schluss schluss = aufrufer_.schliesst();
    if (schluss.aufrufer) schluss.aufrufer->Kategorien_bearbeitet();
    if (schluss.bleibt_offen) {
        event->ignore();
        return;
    }
    event->accept();
}
