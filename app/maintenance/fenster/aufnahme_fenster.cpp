/*
 * Feeds songs into the intake list from four kinds of source: a playlist, a folder, the database
 * of another folder, and the open database itself by way of a number file. A menu handler gets its
 * path from a dialog, empties the shared list, fills it and finally activates it with the kind of
 * source. The two number-file paths meet in one helper that offers the songs first and then
 * creates the new database. The list is one object reused by these paths, so it is reset before it
 * is filled and again where an intake is given up after that.
 */
#include "app/maintenance/fenster/aufnahme_fenster.h"

#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/aufnahme_quellen.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/maintenance/fenster/verzeichnis_add.h"
#include "app/maintenance/portionsdatei.h"
#include "app/mainwindow/fenster/datenbank_wechsel.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QLineEdit>

// The category dialog is a member here and also a Qt child of the main window, so this object has
// to be destroyed before the main window, which would otherwise delete the member itself.
Aufnahme_Fenster::Aufnahme_Fenster(Soravel& hauptfenster, DBadd_Kategorien& zuordnung)
    : f_(hauptfenster), liste_(hauptfenster, zuordnung), dialog_(&hauptfenster) {
    const auto verbinde = [this](QAction* eintrag, void (Aufnahme_Fenster::*tue)()) {
        // This class is no QObject, so the list serves as context: when it is destroyed with this
        // object, Qt drops the connections and no menu entry calls a dead handler.
        QObject::connect(eintrag, &QAction::triggered, &liste_, [this, tue] { (this->*tue)(); });
    };
    verbinde(f_.add_Datenbank, &Aufnahme_Fenster::add_Datenbank_Click);
    verbinde(f_.Lieder_hinzufügen_Playlist, &Aufnahme_Fenster::Lieder_hinzufügen_Playlist_Click);
    verbinde(f_.Lieder_hinzufügen_Verzeichnis, &Aufnahme_Fenster::Lieder_hinzufügen_Verzeichnis_Click);
    verbinde(f_.Anforderungs_Datenbank_erstellen, &Aufnahme_Fenster::Anforderungs_Datenbank_erstellen_Click);
    verbinde(f_.Menü_Backup_anlegen, &Aufnahme_Fenster::Menü_Backup_anlegen_Click);
}

Aufnahme_Fenster::~Aufnahme_Fenster() = default;

// Needed because the playlist and folder handlers reset the list before they ask for a path; a
// cancelled choice must leave no half-begun intake and hand the keyboard back to the quick search.
void Aufnahme_Fenster::abbrechen() {
    liste_.Reset();
    f_.setEnabled(true);
    f_.Schnellsuche->setFocus();
}

namespace {

// Offers song nr of the database in ordner to the intake: its tag text, its file with its
// category, its size.
template <class Lied>
void biete_an(neue_Lieder_Liste& liste, const QString& ordner, std::int32_t nr, const Lied& lied) {
    // A template because the songs come either from the open database or from a foreign one; the
    // type needs just Artist, Titel, Kategorie and Dateigröße. Folder and file name are joined
    // without adding a separator.
    liste.add_MP3_Tag(lied.Artist + QStringLiteral(" - ") + lied.Titel);
    liste.add_Lied(ordner + Lied_Dienste::Lied_Dateiname(nr), lied.Kategorie);
    liste.add_MP3_Größe(lied.Dateigröße);
}

// The open dialog of the main window for a file that must exist; "" when none was chosen.
QString waehle_Datei(Soravel& f, const char* filter) {
    forms::FileDialogRequest anfrage;
    anfrage.owner = &f;
    anfrage.filter = QString::fromUtf8(filter);
    anfrage.flags = forms::OFN_FILEMUSTEXIST;
    return forms::FileDialog(anfrage).value_or(QString());
}

} // namespace

void Aufnahme_Fenster::Lieder_hinzufügen_Playlist_Click() {
    liste_.Reset();
    const QString playlist = waehle_Datei(f_, "WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*");
    if (playlist.isEmpty()) return abbrechen();
    // A refused file ends the loop, but the files taken before it stay in the list and are still
    // shown.
    for (const QString& datei : Aufnahme_Quellen::Playlist_Dateien(playlist))
        if (!liste_.add_Lied(datei)) break;
    liste_.activate(Neue_Lieder::Quelle::Dateien, true);
}

void Aufnahme_Fenster::Lieder_hinzufügen_Verzeichnis_Click() {
    liste_.Reset();
    const QString ordner = Verzeichnis_add::Dialog(&f_);
    if (ordner.isEmpty()) return abbrechen();
    // Remembered only after a real choice, so cancelling the folder window leaves the earlier
    // folder in place.
    Aufnahme_Quellen::merke_Verzeichnis(ordner);
    for (const QString& datei : Aufnahme_Quellen::Verzeichnis_Dateien(ordner))
        if (!liste_.add_Lied(datei)) break;
    liste_.activate(Neue_Lieder::Quelle::Dateien, true);
}

void Aufnahme_Fenster::Anforderungs_Datenbank_erstellen_Click() {
    forms::MsgBox(QStringLiteral("Bitte geben sie an, wo sich die Anforderungsdatei befindet."), forms::vbInformation,
                  QStringLiteral("Anforderungs-Datenbank erstellen"));
    const QString datei = waehle_Datei(f_, "Datenbank-Anforderungsdatei (*.MAD)|*.MAD| Alle Dateien (*.*) |*.*");
    // Unlike the playlist path this can simply return, since the list has not been touched yet.
    if (datei.isEmpty()) return;
    std::vector<std::int32_t> nummern;
    if (!Anforderungsdatei::lies(datei, nummern) || nummern.empty()) return;
    neue_Datenbank_mit(nummern);
}

void Aufnahme_Fenster::Menü_Backup_anlegen_Click() {
    forms::MsgBox(QStringLiteral("Bitte geben sie an, wo sich die Backup-Portionsdatei befindet."),
                  forms::vbInformation, QStringLiteral("Backup-Datenbank erstellen"));
    Backup_Datenbank_anlegen(waehle_Datei(f_, "Backup-Portionsdatei (*.MBP)|*.MBP| Alle Dateien (*.*) |*.*"));
}

// Also called by the backup planning window with its first portion file, hence the checks on the
// path although the menu path uses a dialog. An unreadable file or one without numbers creates no
// database.
void Aufnahme_Fenster::Backup_Datenbank_anlegen(const QString& pfad) {
    if (pfad.isEmpty() || !Werkzeuge::Datei_existiert(pfad)) return;
    std::vector<std::int32_t> nummern;
    if (!Portionsdatei::lies(pfad, nummern) || nummern.empty()) return;
    neue_Datenbank_mit(nummern);
}

// The songs are offered while the old database is still open, because their data and folder are
// read from the Datenbank globals that creating the new one replaces.
void Aufnahme_Fenster::neue_Datenbank_mit(const std::vector<std::int32_t>& nummern) {
    // The songs come from a database with the categories of this one.
    DB_Hinzufuegen::Kat_Anzahl_Hinzufuegen = Datenbank::Anzahl_Kategorien;
    DB_Hinzufuegen::Kat_Namen_Hinzufuegen = Datenbank::Kategorie_Name;
    liste_.Reset();
    for (const std::int32_t nr : nummern)
        biete_an(liste_, Datenbank::DB_Verzeichnis, nr, Datenbank::Lieder[static_cast<std::size_t>(nr)]);
    // The open database is saved first; the new one keeps its categories.
    if (!Datenbank_Wechsel::Datenbank_erstellen(f_, false, true)) {
        // Without a new database the offered songs have no destination, so they must not stay in
        // the list.
        liste_.Reset();
        return;
    }
    // The new database warns about backups only when its user sets a threshold for it.
    Datenbank::Backup_Warnung_MB = 0;
    liste_.activate(Neue_Lieder::Quelle::Datenbank, false);
}

void Aufnahme_Fenster::add_Datenbank_Click() {
    const QString ordner = Datenbank_öffnen::Dialog(&f_);
    if (ordner.isEmpty()) return;
    // The header, the categories and the songs; a folder without a database, a refused or a
    // damaged file end here with their message.
    DB_Hinzufuegen::Fremde_Datenbank fremd;
    if (!fremd.lese(ordner)) return;
    // The dialog returns true when it was cancelled, and it has enabled the main window again by
    // then. The songs are therefore picked after it, from the categories confirmed there.
    if (dialog_.wählen(&f_)) {
        f_.Schnellsuche->setFocus();
        return;
    }
    liste_.Reset();
    for (const DB_Hinzufuegen::Fremdes_Lied& lied : fremd.gewaehlte())
        biete_an(liste_, DB_Hinzufuegen::Quell_Verzeichnis_Hinzufuegen, lied.Nr, lied);
    // The dialog enabled the main window on its way out, so it is disabled again here for the time
    // of the intake.
    f_.setEnabled(false);
    liste_.activate(Neue_Lieder::Quelle::Datenbank, false);
}
