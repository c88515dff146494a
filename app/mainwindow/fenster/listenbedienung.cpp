/*
 * Reacts to what the user does in the song list, the album titles, the quick search, the tabs and
 * the option menus. Selecting a row leads through currentRowChanged to Liste_Click and on to
 * zeige_Liedinfo, whether mouse, arrow key or program moved it. Search, sorting and tab changes
 * all end in Liederliste::aktualisiere_Liste, which must run after the new state is set. The
 * option handlers store a value in Einstellungen and let zeige_Einstellungen redraw the check
 * marks from it. verbinde makes all the connections and needs the finished controls.
 */
#include "app/mainwindow/fenster/listenbedienung.h"

#include "app/core/lied_ziehen.h"
#include <QDrag>

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fensterflags.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/listenaufbau.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace Listenbedienung {

namespace ES = Einstellungen;

namespace {

// Empties the details and puts titel in place of the song title. The reset button and the category
// box are disabled because there is no record for them to act on; zeige_Liedinfo enables them
// again.
void leere_Liedinfo(Soravel& f, const QString& titel) {
    f.Titel->setText(titel);
    f.Artist->clear();
    f.Anzahl->clear();
    f.Lied_Größe->clear();
    f.Lied_Zeit->clear();
    f.Reset_Anzahl->setEnabled(false);
    f.Lied_Kategorie->setEnabled(false);
}

void zurueck_zu_Liedern(Soravel& f) {
    // Without the blocker, setCurrentIndex would emit currentChanged and Datenbank_Modus_Click
    // would run a second time inside itself, rebuilding the list twice.
    const QSignalBlocker still(f.Datenbank_Modus);
    f.Datenbank_Modus->setCurrentIndex(0);
}

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool ist_Enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// Drags the selected song to the windows that take songs (the playlist, the album manager).
void ziehe_Lied(Soravel& f) {
    const std::int32_t nr = Liederliste::gewaehltes_Lied(f);
    if (nr < 1) return;
    // Not deleted here: Qt disposes of a QDrag itself, and the QDrag takes over the data given to
    // it. The call to exec returns only when the drag has ended.
    auto* ziehen = new QDrag(f.Liste);
    ziehen->setMimeData(Lied_Ziehen::Daten(Lied_Ziehen::Hauptliste(), nr));
    ziehen->exec(Qt::CopyAction);
}

} // namespace

void zeige_Liedinfo(Soravel& f, std::int32_t nr) {
    // Numbers outside the table are ignored before it is indexed, and the details keep what they
    // showed.
    if (nr < 1 || nr > Datenbank::Max_Lieder) return;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    // The labels show their text as plain text: an "&" stands as it is, no access key is made.
    f.Titel->setText(lied.Titel);
    f.Artist->setText(lied.Artist);
    f.Anzahl->setText(QString::number(lied.Anzahl));
    {
        // The song's category is selected without a question: the handler would find it unchanged
        // and only colour the boxes.
        const QSignalBlocker still(f.Lied_Kategorie);
        // Categories count from 1, entries of the box from 0: category 3 selects index 2. Category
        // 0, or one beyond the entries, gives -1, which leaves the box without a choice.
        f.Lied_Kategorie->setCurrentIndex(
            lied.Kategorie >= 1 && lied.Kategorie <= f.Lied_Kategorie->count() ? lied.Kategorie - 1 : -1);
    }
    // Called directly because the blocked signal above did not reach the handler that would
    // otherwise colour the boxes.
    Kategorien::faerbe_Kategorien(f);
    f.Lied_Größe->setText(QString::number(lied.Dateigröße));
    f.Lied_Zeit->setText(Werkzeuge::Minuten_Sekunden_Text(lied.Dauer));
    f.Reset_Anzahl->setEnabled(true);
    f.Lied_Kategorie->setEnabled(true);
}

// The same row number means a song or an album depending on the tab. A current row of -1, as after
// clearing the list, changes nothing in the details.
void Liste_Click(Soravel& f) {
    const int zeile = f.Liste->currentRow();
    if (zeile < 0) return;
    if (f.Datenbank_Modus->currentIndex() == 0) {
        zeige_Liedinfo(f, f.Listendaten.Nummer(zeile));
    } else if (f.Datenbank_Modus->currentIndex() == 1 && Albendaten::Alben_geladen) {
        Liederliste::zeige_Albumtitel(f, f.Listendaten.Nummer(zeile));
    }
}

// Setting 1 starts the song, 2 adds it to the playlist, 3 does both with the adding first. Any
// other value leaves the double click without effect. Enter in the list comes here too.
void Liste_DblClick(Soravel& f) {
    switch (ES::Einstellung_Liste_Doppelklick) {
    case 1: Lied_Start::Lied_starten_Click(f); break;
    case 2: Lied_Start::add_to_Playlist_Click(f); break;
    case 3:
        Lied_Start::add_to_Playlist_Click(f);
        Lied_Start::Lied_starten_Click(f);
        break;
    default: break;
    }
}

void Liste2_Click(Soravel& f) {
    const std::int32_t nr = Liederliste::Album_Lied_Nr(f);
    // 0 means the database has no song for the title, so a notice replaces the details of the song
    // shown before.
    if (nr >= 1) {
        zeige_Liedinfo(f, nr);
    } else {
        leere_Liedinfo(f, QStringLiteral(">>> nicht in Datenbank <<<"));
    }
}

// With a setting of 3, "ab" leaves the list as it stands and "abc" rebuilds it. The empty text is
// let through regardless of the setting, since otherwise clearing the box would not bring back the
// full list.
void Schnellsuche_Change(Soravel& f) {
    const qsizetype laenge = f.Schnellsuche->text().size();
    if (laenge == 0 || laenge >= ES::Einstellung_Listensuche_Anzahl_Buchstaben) Liederliste::aktualisiere_Liste(f);
}

// Moves the selection while the focus stays in the search box, so the user can go on typing.
// Setting the row emits currentRowChanged, which also brings up the details.
void Schnellsuche_Pfeil(Soravel& f, bool hoch) {
    const int anzahl = f.Liste->count();
    if (anzahl == 0) return;
    const int neu = Listenaufbau::Zeile_nach_Pfeil(f.Liste->currentRow(), anzahl, hoch);
    // A negative result means that no row is to be selected. The current row and the marking are
    // separate in Qt, so both are cleared.
    if (neu < 0) {
        f.Liste->setCurrentRow(-1);
        f.Liste->clearSelection();
    } else {
        f.Liste->setCurrentRow(neu);
    }
}

void sortieren_Click(Soravel& f, int Index) {
    f.Listendaten.setze_Sortiermodus(Index);
    Liederliste::aktualisiere_Liste(f);
}

void Datenbank_Modus_Click(Soravel& f) {
    if (f.Datenbank_Modus->currentIndex() == 1) {
        // With the manager open, or without albums to show, the list stays with the songs.
        if (Fensterflags::Alben_Verwaltung_geladen || !Albendaten::gelesen_oder_gemeldet(QStringLiteral("Alben")))
            zurueck_zu_Liedern(f);
    }
    Liederliste::aktualisiere_Liste(f);
}

// Index is 1 to 3, as bound in verbinde, so it fits the small type. Redrawing the marks also
// restores the mark of an item that was clicked while already chosen, which Qt would otherwise be
// free to toggle off.
void DblClk_Click(Soravel& f, int Index) {
    ES::Einstellung_Liste_Doppelklick = static_cast<std::uint8_t>(Index);
    zeige_Einstellungen(f);
}

void Liste_aktualisieren_Click(Soravel& f, int Index) {
    ES::Einstellung_Listensuche_Anzahl_Buchstaben = static_cast<std::uint8_t>(Index);
    zeige_Einstellungen(f);
}

void Listensuche_unvisible_Click(Soravel& f) {
    // The menu item says the opposite of the setting, which is why its mark is set from the
    // negated value in zeige_Einstellungen.
    ES::Einstellung_bei_Listensuche_sichtbar = !ES::Einstellung_bei_Listensuche_sichtbar;
    zeige_Einstellungen(f);
}

void LN_lesen_Click(Soravel& f, int Index) {
    // Item 1 turns the setting on, item 2 turns it off.
    ES::Einstellung_Lieder_Namen_lesen = Index == 1;
    zeige_Einstellungen(f);
}

// Sets each mark from the stored values, so exactly one item of a group is marked, or none when
// the value lies outside the group. setChecked does not emit triggered, so no handler runs from
// here. The arrays are used from index 1.
void zeige_Einstellungen(Soravel& f) {
    for (int i = 1; i <= 3; ++i)
        f.DblClk[static_cast<std::size_t>(i)]->setChecked(i == ES::Einstellung_Liste_Doppelklick);
    for (int i = 1; i <= 4; ++i)
        f.Liste_aktualisieren[static_cast<std::size_t>(i)]->setChecked(i ==
                                                                       ES::Einstellung_Listensuche_Anzahl_Buchstaben);
    f.Listensuche_unvisible->setChecked(!ES::Einstellung_bei_Listensuche_sichtbar);
    f.LN_lesen[1]->setChecked(ES::Einstellung_Lieder_Namen_lesen);
    f.LN_lesen[2]->setChecked(!ES::Einstellung_Lieder_Namen_lesen);
}

void verbinde(Soravel& f) {
    Soravel* p = &f;
    // Every change of the selection shows the details, also one made by the program.
    QObject::connect(f.Liste, &QListWidget::currentRowChanged, p, [p] { Liste_Click(*p); });
    QObject::connect(f.Liste, &QListWidget::itemDoubleClicked, p, [p] { Liste_DblClick(*p); });
    new Ereignisfilter(f.Liste, [p](QEvent* e) {
        // The cast is valid only after the type test, which the && guarantees by its order.
        if (e->type() == QEvent::KeyPress && ist_Enter(static_cast<QKeyEvent*>(e))) {
            Liste_DblClick(*p);
            return true;
        }
        return false;
    });
    // The filter sits on the viewport because Qt delivers the mouse events of a scrolling list
    // there and not to the list widget.
    new Ereignisfilter(f.Liste->viewport(), [p](QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            // On the album tab the press sets no flag, so an album row starts no drag and opens no
            // song menu.
            if (p->Datenbank_Modus->currentIndex() != 0) return false;
            const auto* m = static_cast<QMouseEvent*>(e);
            // Set for the left button only. The press itself goes on to the list, which selects
            // the row; ziehe_Lied reads that selection at the first move.
            p->Liste_Maus_gedrueckt = m->button() == Qt::LeftButton;
            if (m->button() != Qt::RightButton) return false;
            // The right button keeps the selected row, so that the menu acts on the selected song.
            Kontextmenü::zeige_Kontextmenue(p->Kontextmenü_Fenster.get(), 2);
            return true;
        }
        case QEvent::MouseMove:
            // The marking under the mouse comes with the hover effect of the list.
            if (p->Liste_Maus_gedrueckt &&
                (ES::Einstellung_Playlist_Status || Fensterflags::Alben_Verwaltung_geladen)) {
                // Cleared before the drag: exec handles events while it runs, and a flag still set
                // would let another move start a second drag.
                p->Liste_Maus_gedrueckt = false;
                ziehe_Lied(*p);
            }
            return false;
        case QEvent::MouseButtonRelease: p->Liste_Maus_gedrueckt = false; return false;
        default: return false;
        }
    });
    QObject::connect(f.Liste2, &QListWidget::currentRowChanged, p, [p] { Liste2_Click(*p); });

    QObject::connect(f.Schnellsuche, &QLineEdit::textChanged, p, [p] { Schnellsuche_Change(*p); });
    new Ereignisfilter(f.Schnellsuche, [p](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up: Schnellsuche_Pfeil(*p, true); return true;
        case Qt::Key_Down: Schnellsuche_Pfeil(*p, false); return true;
        // Clearing emits textChanged, and Schnellsuche_Change then rebuilds the list for the empty
        // text.
        case Qt::Key_Escape: p->Schnellsuche->clear(); return true;
        default:
            if (ist_Enter(k)) {
                Lied_Start::Lied_starten_Click(*p);
                return true;
            }
            return false;
        }
    });

    // Switching between the two options emits toggled twice, off for one button and on for the
    // other. Only the one switched on acts, so the list is sorted and rebuilt once.
    for (int i = 1; i <= 2; ++i)
        QObject::connect(f.sortieren[static_cast<std::size_t>(i)], &QRadioButton::toggled, p, [p, i](bool an) {
            if (an) sortieren_Click(*p, i);
        });
    QObject::connect(f.Datenbank_Modus, &QTabBar::currentChanged, p, [p] { Datenbank_Modus_Click(*p); });

    for (int i = 1; i <= 3; ++i)
        QObject::connect(f.DblClk[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { DblClk_Click(*p, i); });
    for (int i = 1; i <= 4; ++i)
        QObject::connect(f.Liste_aktualisieren[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { Liste_aktualisieren_Click(*p, i); });
    QObject::connect(f.Listensuche_unvisible, &QAction::triggered, p, [p] { Listensuche_unvisible_Click(*p); });
    for (int i = 1; i <= 2; ++i)
        QObject::connect(f.LN_lesen[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { LN_lesen_Click(*p, i); });
}

} // namespace Listenbedienung
