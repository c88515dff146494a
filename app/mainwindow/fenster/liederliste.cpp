/*
 * Fills the main window's list with songs or albums and keeps the totals, the title list and the
 * category controls in step with it. aktualisiere_Liste chooses the view by the tab; Listendaten
 * then works out the numbers, and the rows are written into the widget from there. Row i of the
 * widget and entry i of Listendaten must belong together, because the functions that tell the
 * selected song or album translate rows through it. Listenfolger repeats the work when the tables
 * change.
 */
#include "app/mainwindow/fenster/liederliste.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/listenbedienung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/listenaufbau.h"
#include "app/mainwindow/listenmodell.h"
#include "platform/forms/caption.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace Liederliste {

namespace ES = Einstellungen;

namespace {

// The cap keeps loops over the categories within the boxes, which are used up to Max_Kategorien.
int Anzahl_Kategorien() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

// Clearing the widget changes its current row. Its signals are held back, as a handler running at
// that point would meet rows and Listendaten that do not match.
void leere_Listen(Soravel& f) {
    const QSignalBlocker still(f.Liste);
    f.Liste->clear();
    f.Listendaten.leeren();
}

void setze_Summen(Soravel& f, const Listenaufbau::Summen& s) {
    f.Liste_Anzahl->setText(s.Anzahl_Text());
    f.Liste_Größe->setText(s.Groesse_Text());
    f.Liste_Dauer->setText(s.Dauer_Text());
}

class Listenfolger final : public Liedaenderung::Folger {
public:
    explicit Listenfolger(Soravel& f) : f_(f) {}
    // The list is built anew for songs that came, went or changed their names, and the selected
    // song, when it is still listed, shows its fields as they are now. A change of play counts or
    // categories leaves the rows (and the album titles) as they are and shows the selected song's
    // values.
    void Lieder_geaendert(Liedaenderung::Art art) override {
        if (art == Liedaenderung::Art::Bestand) {
            aktualisiere_Liste(f_);
            // Has to follow the rebuild, which empties the fields of the selected song.
            Listenbedienung::Liste_Click(f_);
        } else if (const std::int32_t n = gewaehltes_Lied(f_); n >= 1 && n <= Datenbank::Anzahl_Lieder) {
            Listenbedienung::zeige_Liedinfo(f_, n);
        }
    }

private:
    Soravel& f_;
    // Declared after f_, so the window reference is set before this object is handed over, and on
    // destruction anmeldung_ goes first.
    Liedaenderung::Anmeldung anmeldung_{*this};
};

} // namespace

// Any other tab index, such as -1 for no tab, leaves the list as it is.
void aktualisiere_Liste(Soravel& f) {
    switch (f.Datenbank_Modus->currentIndex()) {
    case 0: zeige_Liederliste(f); break;
    case 1: zeige_Albenliste(f); break;
    default: break;
    }
}

// The caller owns the object. It keeps a reference to the window and must not outlive it.
std::unique_ptr<Liedaenderung::Folger> folge_den_Tabellen(Soravel& f) { return std::make_unique<Listenfolger>(f); }

void zeige_Liederliste(Soravel& f) {
    // The song's number is remembered, not its row, and before Listendaten is refilled, because
    // the same song may move: if song 42 stood in row 7 and the new filter puts it in row 3, row 3
    // gets selected.
    const int vorher = f.Liste->currentRow();
    const std::int32_t gemerkt = f.Liste->count() > 0 && vorher >= 0 ? f.Listendaten.Nummer(vorher) : 0;

    Listenaufbau::Auswahl auswahl{};
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k)
        auswahl[static_cast<std::size_t>(k)] = f.zeige_Kategorie[static_cast<std::size_t>(k)]->isChecked();
    {
        const QSignalBlocker still(f.Liste);
        f.Liste->clear();
    }
    f.Listendaten.fuelle_Lieder(auswahl, f.Schnellsuche->text());
    if (f.Listendaten.Anzahl() == 0) {
        // The widget is already cleared here, so only the totals need resetting.
        setze_Summen(f, {});
    } else {
        erstelle_Liste(f);
        const int zeile = gemerkt > 0 ? f.Listendaten.Zeile(gemerkt) : -1;
        if (zeile >= 0) {
            // The last row first, so that the list scrolls to show the row near its top.
            f.Liste->setCurrentRow(f.Liste->count() - 1);
            f.Liste->setCurrentRow(zeile);
            f.Liste->scrollToItem(f.Liste->currentItem(), QAbstractItemView::PositionAtTop);
        }
    }

    // Emptied after the selection is restored, so anything a selection handler has shown is wiped
    // again. Whoever wants the song's fields back has to ask for them afterwards.
    f.Titel->clear();
    f.Artist->clear();
    f.Anzahl->clear();
    f.Lied_Größe->clear();
    f.Lied_Zeit->clear();
    f.Reset_Anzahl->setEnabled(false);
    f.Lied_Kategorie->setEnabled(false);
    // Takes the ordinary text colour from a label, so that the category boxes follow the window's
    // palette, and removes any colouring left from the previous song.
    const QColor neutral = f.Label[1]->palette().color(QPalette::WindowText);
    for (int k = 1; k <= Anzahl_Kategorien(); ++k) Kategorien::setze_Textfarbe(f, k, neutral);
}

// Neither the category boxes nor the search text filter these songs. The numbers must be in
// Listendaten before erstelle_Liste runs, and the next aktualisiere_Liste replaces them.
void zeige_Lieder(Soravel& f, const std::vector<std::int32_t>& lieder) {
    f.Liste->clear();
    f.Listendaten.Sortier_Liste().clear();
    f.Listendaten.setze(lieder);
    erstelle_Liste(f);
}

void erstelle_Liste(Soravel& f) {
    // The setting decides whether the list stays visible while it is filled; at the end it is
    // shown in either case.
    f.Liste->setVisible(ES::Einstellung_bei_Listensuche_sichtbar);
    const Listenmodell::Zeilen zeilen = f.Listendaten.Liederzeilen();
    {
        const QSignalBlocker still(f.Liste);
        f.Liste->clear();
        f.Liste->addItems(zeilen.Texte);
    }
    setze_Summen(f, zeilen.Summen);
    f.Liste->setVisible(true);
}

void zeige_Albenliste(Soravel& f) {
    leere_Listen(f);
    // The work list is emptied and filled here; it keeps the sort entries afterwards.
    f.Listendaten.fuelle_Alben();
    {
        const QSignalBlocker still(f.Liste);
        f.Liste->addItems(f.Listendaten.Albenzeilen());
    }
    // Without a current row there is no album whose titles could be shown, so the title list is
    // emptied and the count reads "---".
    if (f.Liste->currentRow() >= 0) {
        zeige_Albumtitel(f, f.Listendaten.Nummer(f.Liste->currentRow()));
    } else {
        f.Liste2->clear();
        f.Liste_Anzahl->setText(QStringLiteral("---"));
        f.Liste_Größe->clear();
        f.Liste_Dauer->clear();
    }
}

void zeige_Albumtitel(Soravel& f, std::int32_t album) {
    f.Liste2->clear();
    if (album < 1 || album > Albendaten::Max_Alben) return;
    Listenaufbau::Summen summen;
    const int titel = Albendaten::Titelzahl(0, album);
    for (int t = 1; t <= titel; ++t) {
        f.Liste2->addItem(Listenaufbau::Albumtitelzeile(album, t));
        // A title without a song has number 0: it keeps its row but adds nothing to the totals.
        if (const std::int32_t nr = Albendaten::Lied_von(album, t))
            summen.addiere(Datenbank::Lieder[static_cast<std::size_t>(nr)]);
    }
    // The count is that of the rows, not of the songs found: an album of 12 titles with 10 songs
    // shows 12, next to the size and time of 10.
    summen.Anzahl = f.Liste2->count();
    setze_Summen(f, summen);
}

void aktualisiere_Kategorie_List(Soravel& f, bool Startkategorien) {
    // Switched off while the boxes and entries change and on again before the list is built, once,
    // at the end.
    f.Kategorienzustand.setze_Klick_aktiv(false);
    {
        // Refilling selects a row of the combo box; that is no choice of the user.
        const QSignalBlocker still(f.Lied_Kategorie);
        f.Lied_Kategorie->clear();
        for (int k = 1; k <= Datenbank::Max_Kategorien; ++k) {
            QCheckBox* box = f.zeige_Kategorie[static_cast<std::size_t>(k)];
            QAction* eintrag = f.Kontextmenü_Fenster->KM_Kategorie[static_cast<std::size_t>(k)];
            // With 5 categories, the boxes and entries from 6 on are hidden. With none at all,
            // menu entry 1 still stays visible, while its box does not.
            if (k > Anzahl_Kategorien()) {
                box->setVisible(false);
                eintrag->setVisible(k == 1);
                continue;
            }
            const QString& name = Datenbank::Kategorie_Name[static_cast<std::size_t>(k)];
            // Qt reads an ampersand in the text of a check box or menu entry as a shortcut mark,
            // but not in a combo box. That is why the combo box gets the bare name.
            box->setText(forms::literalCaption(name));
            box->setVisible(true);
            // Added in ascending order from category 1, so row k - 1 of the combo box holds
            // category k.
            f.Lied_Kategorie->addItem(name);
            eintrag->setText(forms::literalCaption(name));
            eintrag->setVisible(true);
            eintrag->setChecked(false);
        }
    }
    // The boxes take the room their names need.
    f.ordne_rechte_Spalte_an();
    // Comes after the loop, which has unchecked the entries in use.
    f.Kontextmenü_Fenster->KM_Kategorie[1]->setChecked(true);
    f.zeige_Kategorie[1]->setChecked(true);
    f.Kategorienzustand.setze_Klick_aktiv(true);
    if (Startkategorien) {
        setzte_Startkategorien(f);
    } else {
        aktualisiere_Liste(f);
    }
}

void setzte_Startkategorien(Soravel& f) {
    // Without remembered categories the boxes stay on "Alle", and the list is built all the same:
    // a database must not open to an empty list.
    if (!ES::Einstellung_Kategorien_merken) {
        aktualisiere_Liste(f);
        return;
    }
    f.Kategorienzustand.setze_Klick_aktiv(false);
    // Every box is set, not just the remembered ones: with 2 and 5 remembered out of 6, boxes 1,
    // 3, 4 and 6 are set to unchecked.
    const std::vector<int> boxen = Listenaufbau::Startkategorien(ES::Einstellung_Kategorien);
    // In ascending order, as the boxes' own rule clears "Alle" for every later box.
    for (int k = 1; k <= Anzahl_Kategorien(); ++k)
        f.zeige_Kategorie[static_cast<std::size_t>(k)]->setChecked(std::find(boxen.begin(), boxen.end(), k) !=
                                                                   boxen.end());
    f.Kategorienzustand.setze_Klick_aktiv(true);
    aktualisiere_Liste(f);
}

std::int32_t Lied_Nr(const Soravel& f, int zeile) { return f.Listendaten.Nummer(zeile); }

std::int32_t Album_Nr(const Soravel& f) {
    // The tab goes along because the same row means a song on one tab and an album on the other; a
    // row of -1 means that none is selected.
    return f.Listendaten.Album_Nr(f.Datenbank_Modus->currentIndex(), f.Liste->currentRow());
}

std::int32_t Album_Lied_Nr(const Soravel& f) {
    return f.Listendaten.Album_Lied_Nr(f.Datenbank_Modus->currentIndex(), f.Liste->currentRow(),
                                       f.Liste2->currentRow());
}

std::int32_t gewaehltes_Lied(const Soravel& f) {
    return f.Listendaten.gewaehltes_Lied(f.Datenbank_Modus->currentIndex(), f.Liste->currentRow(),
                                         f.Liste2->currentRow());
}

QString zeige_Artist_Titel(std::int32_t nr) {
    // The limit is Max_Lieder, not the number of songs present, so the test only keeps the index
    // within the table.
    if (nr < 1 || nr > Datenbank::Max_Lieder) return {};
    return Listenaufbau::Artist_Titel(Datenbank::Lieder[static_cast<std::size_t>(nr)]);
}

} // namespace Liederliste
