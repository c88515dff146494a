/*
 * Lets the user pick songs from a list of candidates and hands the picked ones on to be entered in
 * the database. auswahl_ holds the candidates and the choice; the two list widgets only mirror it,
 * so each handler changes auswahl_ first, then its list, then the sums. Candidates count from 1
 * and list rows from 0, and row i of the right list stands for auswahl_.Gewaehlt()[i]. The window
 * object is reused: activate fills and shows it, and Ok, Abbruch and the close box end in
 * entladen, which empties it for the next filling.
 */
#include "app/maintenance/fenster/neue_lieder_liste.h"

#include "app/collections/fenster/dbadd_kategorien.h"
#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fenster/mp3_tag_aendern.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An ampersand in text makes the next letter the button's shortcut, as in "an&hören" and
// "anh&ören", which keeps the two play buttons apart. Without tipp the tooltip text is empty.
QPushButton* Knopf(const char* text, const char* name, const char* tipp = nullptr) {
    return benannt(new QPushButton(QString::fromUtf8(text)), name, tipp ? QString::fromUtf8(tipp) : QString());
}

} // namespace

// Builds the controls, arranges them and connects them. The window has no Qt parent, so its
// creator must destroy it; the controls become its children through the layouts.
// f_.Kontextmenü_Fenster must exist before this runs, because its entries are connected here, and
// both references must outlive the window.
neue_Lieder_Liste::neue_Lieder_Liste(Soravel& hauptfenster, DBadd_Kategorien& zuordnung)
    : QWidget(nullptr, Qt::Window), f_(hauptfenster), zuordnung_(zuordnung) {
    setObjectName(QStringLiteral("neue_Lieder_Liste"));
    setWindowTitle(QStringLiteral("Lieder hinzufügen"));

    gefundene_Lieder = benannt(new QListWidget, "gefundene_Lieder");
    gefundene_Lieder->setToolTip(QStringLiteral("Die Lieder, die hinzugefügt werden können"));
    Lieder_hinzufügen = benannt(new QListWidget, "Lieder_hinzufügen");
    Lieder_hinzufügen->setToolTip(QStringLiteral("Die Lieder, die hinzugefügt werden sollen"));

    // Below each list its count and its size in MB.
    const auto Summenzeile = [this](int i) {
        // i is 1 for the found songs and 2 for the chosen ones; slot 0 of these arrays stays null
        // and must not be touched.
        auto* zeile = new QHBoxLayout;
        Anz_Label[i] = benannt(new QLabel(QStringLiteral("Anzahl:")), Soravel::Feldname("Anz_Label", i));
        Liste_Anzahl[i] = benannt(new QLabel, Soravel::Feldname("Liste_Anzahl", i));
        Liste_Anzahl[i]->setToolTip(QStringLiteral("Die Anzahl der in der Liste angezeigten Lieder"));
        Gr_Label[i] = benannt(new QLabel(QStringLiteral("Größe:")), Soravel::Feldname("Gr_Label", i));
        Liste_Größe[i] = benannt(new QLabel, Soravel::Feldname("Liste_Größe", i));
        Liste_Größe[i]->setToolTip(QStringLiteral("Die Dateigöße der in der Liste angezeigten Lieder (in MB)"));
        zeile->addWidget(Anz_Label[i]);
        zeile->addWidget(Liste_Anzahl[i]);
        zeile->addStretch();
        zeile->addWidget(Gr_Label[i]);
        zeile->addWidget(Liste_Größe[i]);
        return zeile;
    };
    const auto Rahmen = [](const char* titel, QListWidget* liste, QLayout* summen) {
        auto* rahmen = new QGroupBox(QString::fromUtf8(titel));
        auto* spalte = new QVBoxLayout(rahmen);
        spalte->addWidget(liste);
        spalte->addLayout(summen);
        return rahmen;
    };

    add_alle = Knopf("&alle hinzufügen", "add_alle", "fügt alle Lieder hinzu");
    add_dieses = Knopf("&dieses hinzufügen", "add_dieses", "fügt das gewählte Lid hinzu");
    del_alle = Knopf("&keine hinzufügen", "del_alle", "löscht die Liste der Lieder, die hinzugefügt werden sollen");
    del_dieses = Knopf("nicht hinzufügen", "del_dieses");
    abspielen[1] = Knopf("an&hören", "abspielen(1)", "startet das oben gewählte Lied mit WinAmp.");
    abspielen[2] = Knopf("anh&ören", "abspielen(2)", "startet das oben gewählte Lied mit WinAmp.");
    Tag_ändern = Knopf("Tag &ändern", "Tag_ändern", "Ändert den MP3-Tag des aktuell ausgewählten Liedes.");
    MP3_Tags_lesen = Knopf("MP3-&Tags lesen", "MP3_Tags_lesen", "Liest den Namen und Artist der Lieder ein");
    // Both radio buttons end up in the same group box, so Qt lets only one of them be checked at a
    // time.
    add_Option[1] = benannt(new QRadioButton(QStringLiteral("&kopieren")), "add_Option(1)");
    add_Option[1]->setToolTip(QStringLiteral("Die neuen Lieder werden von der Quelle kopiert"));
    add_Option[2] = benannt(new QRadioButton(QStringLiteral("&bewegen")), "add_Option(2)");
    add_Option[2]->setToolTip(QStringLiteral("Die neuen Lieder werden von der Quelle bewegt"));
    Album_erstellen = benannt(new QCheckBox(QStringLiteral("Album erstellen")), "Album_erstellen");
    Playlist_erstellen = benannt(new QCheckBox(QStringLiteral("Playlist erstellen")), "Playlist_erstellen");
    Ok = Knopf("Ok", "Ok");
    Abbruch = Knopf("Abbruch", "Abbruch");

    auto* optionen = new QGroupBox;
    auto* optionen_Spalte = new QVBoxLayout(optionen);
    optionen_Spalte->addWidget(add_Option[1]);
    optionen_Spalte->addWidget(add_Option[2]);

    // The buttons that move songs between the lists stand between them.
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(add_alle);
    mitte->addWidget(add_dieses);
    mitte->addSpacing(12);
    mitte->addWidget(del_dieses);
    mitte->addWidget(del_alle);
    mitte->addStretch();

    auto* unten_links = new QHBoxLayout;
    unten_links->addWidget(abspielen[1]);
    unten_links->addWidget(Tag_ändern);
    unten_links->addWidget(MP3_Tags_lesen);
    unten_links->addStretch();
    auto* unten_rechts = new QHBoxLayout;
    unten_rechts->addWidget(abspielen[2]);
    unten_rechts->addStretch();

    auto* schluss = new QHBoxLayout;
    schluss->addWidget(optionen);
    auto* kaestchen = new QVBoxLayout;
    kaestchen->addWidget(Album_erstellen);
    kaestchen->addWidget(Playlist_erstellen);
    schluss->addLayout(kaestchen);
    schluss->addStretch();
    schluss->addWidget(Ok);
    schluss->addWidget(Abbruch);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Rahmen("gefundene Lieder:", gefundene_Lieder, Summenzeile(1)), 0, 0);
    raster->addLayout(mitte, 0, 1);
    raster->addWidget(Rahmen("davon folgende hinzufügen:", Lieder_hinzufügen, Summenzeile(2)), 0, 2);
    raster->addLayout(unten_links, 1, 0);
    raster->addLayout(unten_rechts, 1, 2);
    raster->addLayout(schluss, 2, 0, 1, 3);
    // Both lists share the spare width equally, while the column of buttons between them keeps the
    // width it needs.
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    resize(760, 480);

    connect(add_alle, &QPushButton::clicked, this, [this] { add_alle_Click(); });
    connect(add_dieses, &QPushButton::clicked, this, [this] { add_dieses_Click(); });
    connect(del_alle, &QPushButton::clicked, this, [this] { del_alle_Click(); });
    connect(del_dieses, &QPushButton::clicked, this, [this] { del_dieses_Click(); });
    connect(abspielen[1], &QPushButton::clicked, this, [this] { abspielen_Click(1); });
    connect(abspielen[2], &QPushButton::clicked, this, [this] { abspielen_Click(2); });
    connect(Tag_ändern, &QPushButton::clicked, this, [this] { Tag_ändern_Click(); });
    connect(MP3_Tags_lesen, &QPushButton::clicked, this, [this] { MP3_Tags_lesen_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
    connect(gefundene_Lieder, &QListWidget::itemDoubleClicked, this, [this] { abspielen_Click(1); });
    connect(Lieder_hinzufügen, &QListWidget::itemDoubleClicked, this, [this] { abspielen_Click(2); });

    // The right button, released over a list, pops up its menu of the popup-menu window.
    const auto Menue_bei_Rechtsklick = [this](QListWidget* liste, std::int16_t menue) {
        // The mouse events of a list widget arrive at its viewport, so a filter on the list itself
        // would not see this release.
        new Ereignisfilter(liste->viewport(), [this, menue](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
                return false;
            Kontextmenü::zeige_Kontextmenue(f_.Kontextmenü_Fenster.get(), menue);
            // True ends the handling here, so the list does not get the release as well.
            return true;
        });
    };
    Menue_bei_Rechtsklick(gefundene_Lieder, 5);
    Menue_bei_Rechtsklick(Lieder_hinzufügen, 6);
    // The entries of those menus run the operations of their captions here.
    const auto Eintrag = [this](const char* name, void (neue_Lieder_Liste::*tue)()) {
        // An entry that is not found is skipped silently; the button for the same operation still
        // works.
        if (QAction* a = f_.Kontextmenü_Fenster->Eintrag(name))
            connect(a, &QAction::triggered, this, [this, tue] { (this->*tue)(); });
    };
    Eintrag("NL1_hinzufügen", &neue_Lieder_Liste::add_dieses_Click);
    Eintrag("NL1_alle_hinzufügen", &neue_Lieder_Liste::add_alle_Click);
    Eintrag("NL1_Tags_lesen", &neue_Lieder_Liste::MP3_Tags_lesen_Click);
    Eintrag("NL2_löschen", &neue_Lieder_Liste::del_dieses_Click);
    Eintrag("NL2_lösche_alle", &neue_Lieder_Liste::del_alle_Click);
    setze_Standardknopf(this, Ok);
}

neue_Lieder_Liste::~neue_Lieder_Liste() = default;

void neue_Lieder_Liste::Reset() { auswahl_.Reset(); }

bool neue_Lieder_Liste::add_Lied(const QString& pfad, std::uint8_t kategorie) {
    return auswahl_.add_Lied(pfad, kategorie);
}

void neue_Lieder_Liste::add_MP3_Tag(const QString& text) { auswahl_.add_MP3_Tag(text); }

void neue_Lieder_Liste::add_MP3_Größe(std::int64_t kilobytes) { auswahl_.add_MP3_Groesse(kilobytes); }

// Starts one round with the candidates added so far. With none it reports that and goes through
// entladen(true), so the window is not shown and the main window stays usable. Otherwise the main
// window is disabled until entladen(true) runs or, for songs of a database, the category
// assignment has taken over.
void neue_Lieder_Liste::activate(Neue_Lieder::Quelle art, bool Tags_lesen) {
    auswahl_.aktiviere(art, Tags_lesen);
    if (auswahl_.Anzahl() == 0) {
        forms::MsgBox(QStringLiteral("Es wurden keine Lieder zum hinzufügen gefunden!"), forms::vbInformation,
                      QStringLiteral("Fehler"));
        entladen(true);
        return;
    }
    f_.setEnabled(false);
    gefundene_Lieder->clear();
    // Candidate 1 lands in row 0. The handlers turn a row back into a candidate with row + 1, so
    // this list must hold every candidate in order and must not be sorted.
    for (int k = 1; k <= auswahl_.Anzahl(); ++k) gefundene_Lieder->addItem(auswahl_.Kandidat(k).Text);
    // Songs that come from a database can only be copied. Checking "kopieren" afterwards also
    // clears a "bewegen" left over from an earlier round, which Ok_Click would otherwise read
    // although the button is disabled.
    add_Option[2]->setEnabled(art != Neue_Lieder::Quelle::Datenbank);
    add_Option[1]->setChecked(true);
    // The user starts with all songs chosen and takes away what is not wanted; this also fills the
    // right list and the sums.
    add_alle_Click();
    zeige_vorne(this);
}

// The right list is rebuilt from Gewaehlt() rather than from the left list, so that its rows match
// the positions there.
void neue_Lieder_Liste::add_alle_Click() {
    auswahl_.alle();
    Lieder_hinzufügen->clear();
    for (const int k : auswahl_.Gewaehlt()) Lieder_hinzufügen->addItem(auswahl_.Kandidat(k).Text);
    zeige_Summen();
}

// Takes the selected row, for example row 3 as candidate 4. If auswahl_ refuses it as already
// chosen, the right list stays as it is; otherwise the song is added as its last row.
void neue_Lieder_Liste::add_dieses_Click() {
    const int zeile = gefundene_Lieder->currentRow();
    if (zeile < 0) return;
    const int k = zeile + 1;
    if (!auswahl_.dieses(k)) {
        forms::MsgBox(QStringLiteral("Dieses Lied wird schon hinzugefügt!"), forms::vbInformation,
                      QStringLiteral("Lied hinzufügen"));
        return;
    }
    Lieder_hinzufügen->addItem(auswahl_.Kandidat(k).Text);
    zeige_Summen();
}

void neue_Lieder_Liste::del_alle_Click() {
    auswahl_.keine();
    Lieder_hinzufügen->clear();
    zeige_Summen();
}

void neue_Lieder_Liste::del_dieses_Click() {
    const int zeile = Lieder_hinzufügen->currentRow();
    if (zeile < 0) return;
    // entferne takes the position among the chosen songs, which is the row, and not a candidate
    // number. Its answer is the row to select next, or negative for none.
    const int danach = auswahl_.entferne(zeile);
    // takeItem passes ownership of the item to the caller, so it must be deleted here. The next
    // selection is set only afterwards and thus counts in the shortened list.
    delete Lieder_hinzufügen->takeItem(zeile);
    if (danach >= 0) Lieder_hinzufügen->setCurrentRow(danach);
    zeige_Summen();
}

// The left list is rebuilt and loses its selection; the right one only gets new texts, so its rows
// and its selection stay.
void neue_Lieder_Liste::MP3_Tags_lesen_Click() {
    auswahl_.Tags_lesen();
    gefundene_Lieder->clear();
    for (int k = 1; k <= auswahl_.Anzahl(); ++k) gefundene_Lieder->addItem(auswahl_.Kandidat(k).Text);
    aktualisiere_Texte();
    zeige_Summen();
}

// Index 1 plays the selection of the left list, 2 that of the right. In the right list the row
// leads through Gewaehlt(): with 4, 7, 9 chosen, row 2 plays candidate 9. Without a selection
// currentRow is -1, k stays 0 and nothing is played.
void neue_Lieder_Liste::abspielen_Click(int index) {
    int k = 0;
    if (index == 1) {
        k = gefundene_Lieder->currentRow() + 1;
    } else {
        const int zeile = Lieder_hinzufügen->currentRow();
        if (zeile >= 0 && zeile < static_cast<int>(auswahl_.Gewaehlt().size()))
            k = auswahl_.Gewaehlt()[static_cast<std::size_t>(zeile)];
    }
    if (k < 1 || k > auswahl_.Anzahl()) return;
    WinAmp_Steuerung::starte_WinAmp_mit_Datei(auswahl_.Kandidat(k).Datei);
}

void neue_Lieder_Liste::Tag_ändern_Click() {
    const int zeile = gefundene_Lieder->currentRow();
    if (zeile < 0) return;
    const int k = zeile + 1;
    const QString pfad = auswahl_.Kandidat(k).Datei;
    QString artist;
    QString titel;
    // The dialog starts with the tag as the file has it now. Its call needs the leading :: because
    // the button member of the same name hides the function.
    Lied_Dienste::lese_MP3_Tag(pfad, titel, artist);
    ::Tag_ändern(this, pfad, artist, titel);
    // The candidate is refreshed whether or not the user changed something, and its new text then
    // goes to both lists, since the song may stand in the right one too.
    auswahl_.lese_Tag(k);
    gefundene_Lieder->item(zeile)->setText(auswahl_.Kandidat(k).Text);
    aktualisiere_Texte();
    zeige_Summen();
}

// Rewrites the right list in place after texts have changed. With candidates 2 and 5 chosen, row 0
// gets the text of 2 and row 1 that of 5. The loop stops at the shorter of list and choice.
void neue_Lieder_Liste::aktualisiere_Texte() {
    const std::vector<int>& gewaehlt = auswahl_.Gewaehlt();
    for (int i = 0; i < Lieder_hinzufügen->count() && i < static_cast<int>(gewaehlt.size()); ++i)
        Lieder_hinzufügen->item(i)->setText(auswahl_.Kandidat(gewaehlt[static_cast<std::size_t>(i)]).Text);
}

// The count of the chosen songs comes from the right list itself, so callers must have updated
// that list before they call this.
void neue_Lieder_Liste::zeige_Summen() {
    Liste_Anzahl[1]->setText(QString::number(auswahl_.Anzahl()));
    Liste_Anzahl[2]->setText(QString::number(Lieder_hinzufügen->count()));
    Liste_Größe[1]->setText(Neue_Lieder::Auswahl::MB_Text(auswahl_.Summe_alle()));
    const double gewaehlt = auswahl_.Summe_gewaehlt();
    // A sum below 1 is shown as dashes and needs no check of the free space.
    if (gewaehlt < 1) {
        Liste_Größe[2]->setText(QStringLiteral("---"));
        return;
    }
    // Drawn in dark red when the chosen songs do not fit on the database's drive.
    QPalette farben = Liste_Größe[2]->palette();
    // The normal colour is borrowed from the left label, which is never recoloured here, so the
    // text leaves the red again once the choice fits.
    farben.setColor(QPalette::WindowText, auswahl_.Platz_reicht()
                                              ? Liste_Größe[1]->palette().color(QPalette::WindowText)
                                              : QColor(128, 0, 0));
    Liste_Größe[2]->setPalette(farben);
    Liste_Größe[2]->setText(Neue_Lieder::Auswahl::MB_Text(gewaehlt));
}

// Carries out the choice. The window is disabled first, which blocks a second Ok and makes
// closeEvent refuse to close; entladen enables it again on each path. A cancelled take-over ends
// at once, songs of a database go on to the category assignment, and songs from files are entered
// here.
void neue_Lieder_Liste::Ok_Click() {
    setEnabled(false);
    const bool bewegen = add_Option[2]->isChecked();
    Neue_Lieder::Uebernahme u =
        Neue_Lieder::uebernehme(auswahl_, bewegen, Album_erstellen->isChecked(), Playlist_erstellen->isChecked(), &f_);
    if (u.abgebrochen) {
        entladen(true);
        return;
    }
    if (auswahl_.Art() == Neue_Lieder::Quelle::Datenbank) {
        // The category assignment enters the songs; the main window stays disabled until it has.
        QStringList alte_Namen;
        // Category names count from 1 in the source array but from 0 in alte_Namen, so category 1
        // becomes entry 0. The limit keeps the loop within Max_Kategorien.
        for (int i = 1; i <= std::min<int>(DB_Hinzufuegen::Kat_Anzahl_Hinzufuegen, Datenbank::Max_Kategorien); ++i)
            alte_Namen << DB_Hinzufuegen::Kat_Namen_Hinzufuegen[static_cast<std::size_t>(i)];
        // This empties auswahl_, so whatever the assignment needs must already be in u or
        // alte_Namen. Afterwards u is handed over and must not be read again.
        entladen(false);
        zuordnung_.Init(alte_Namen, std::move(u.Kategorien), u.Album, std::move(u.Playlist), std::move(u.laeuft));
        return;
    }
    // One chooser serves the whole call below. The callback holds it by reference, so it must live
    // until trage_Lieder_ein returns; a category that wählen leaves unset is returned as 0.
    Kategorie_Wahl wahl(this);
    Neue_Lieder::trage_Lieder_ein(u, bewegen,
                                  [&wahl](const QString& titel, const QString& artist, const QString& pfad) {
                                      std::uint8_t kategorie = 0;
                                      wahl.wählen(titel, artist, pfad, kategorie);
                                      return kategorie;
                                  });
    // The playlist is closed only after the songs have been entered.
    Neue_Lieder::schliesse_Playlist(u);
    Lied_Eintrag::Backup_Warnung();
    entladen(true);
}

void neue_Lieder_Liste::Abbruch_Click() { entladen(true); }

void neue_Lieder_Liste::closeEvent(QCloseEvent* event) {
    // While Ok takes the songs, the window stays.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    // The close box has to take the same way as Abbruch; a mere hiding would leave the main window
    // disabled.
    entladen(true);
}

// Ends a round and makes the window ready for the next. With false the main window stays disabled,
// and the caller must see to it that it is enabled later.
void neue_Lieder_Liste::entladen(bool Hauptfenster_freigeben) {
    // Read before Reset, which clears the state of this round.
    const bool Dateien = auswahl_.Art() == Neue_Lieder::Quelle::Dateien;
    hide();
    setEnabled(true);
    gefundene_Lieder->clear();
    Lieder_hinzufügen->clear();
    auswahl_.Reset();
    if (!Hauptfenster_freigeben) return;
    f_.setEnabled(true);
    // Qt gives no focus to a disabled widget, so this must follow the enabling of the main window.
    if (Dateien) f_.Schnellsuche->setFocus();
}
