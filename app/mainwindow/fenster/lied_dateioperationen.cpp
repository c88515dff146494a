/*
 * Carries out the song commands of the main window: copying one song or all listed ones, deleting,
 * replacing, showing the facts and choosing a category. The commands for a single song get its
 * number from Menue_Lied, where 0 means that nothing usable is selected, ask their questions in
 * dialogs and then hand the work to CSHFileOp, Lied_loeschen or Liederfelder. The song table in
 * Datenbank is the state they share. verbinde ties the handlers to buttons and menu entries and
 * needs the window's buttons to exist already.
 */
#include "app/mainwindow/fenster/lied_dateioperationen.h"

#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/liederfelder.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/hauptmenue.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace Lied_Dateioperationen {

namespace {

// There is no range check here: n has to have passed gueltig, as the numbers from Menue_Lied have.
Datenbank::Lied& Lied(std::int32_t n) { return Datenbank::Lieder[static_cast<std::size_t>(n)]; }

// Song numbers count from 1, which leaves 0 free to mean "no song". With 500 songs, 1 and 500 are
// valid, 0 and 501 are not.
bool gueltig(std::int32_t n) { return n >= 1 && n <= Datenbank::Anzahl_Lieder; }

QString Pfad(std::int32_t n) { return Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n); }

// A category outside 1 to Anzahl_Kategorien gives an empty name instead of an index beyond the
// names in use, so a song with category 0 shows a blank there.
QString Kategorie_Name(std::int32_t n) {
    const std::uint8_t k = Lied(n).Kategorie;
    return k >= 1 && k <= Datenbank::Anzahl_Kategorien ? Datenbank::Kategorie_Name[k] : QString();
}

// The song of the menu items: the selected row of the list on either tab. On the album tab the
// row is an album, so its selected title's song is meant.
std::int32_t Menue_Lied(const Soravel& f) {
    // Any number outside the table becomes 0, so the handlers need just one test before they index
    // the table.
    const std::int32_t n = Liederliste::gewaehltes_Lied(f);
    return gueltig(n) ? n : 0;
}

} // namespace

// The message box appears at most once per failed song, and the result tells the caller how it
// went. Both callers here ignore it, so in a copy of many songs a failure does not end the run.
bool kopiere_Lied(Soravel& f, std::int32_t n, const QString& ziel) {
    CSHFileOp kopie;
    kopie.ParentWnd = &f;
    kopie.AddSourceFile(Pfad(n));
    kopie.AddDestFile(ziel);
    if (kopie.CopyFiles()) return true;
    // The file operation may have told the user already (a missing file); once is enough.
    if (!kopie.Fehler_gezeigt())
        forms::MsgBox(QStringLiteral("Ein Fehler ist beim kopieren aufgetreten!"), forms::vbInformation,
                      QStringLiteral("Fehler"));
    return false;
}

void Lied_kopieren_Click(Soravel& f) {
    const std::int32_t n = Menue_Lied(f);
    if (n != 0) {
        forms::FileDialogRequest anfrage;
        anfrage.save = true;
        anfrage.owner = &f;
        anfrage.fileName = Lied_Dienste::Export_Dateiname(n);
        anfrage.filter = QStringLiteral("MP3-Datei (*.MP3)|*.MP3| Alle Dateien (*.*) |*.*");
        anfrage.flags = forms::OFN_FILEMUSTEXIST;
        const std::optional<QString> ziel = forms::FileDialog(anfrage);
        // Cancelling gives no value or an empty path, and then nothing is copied. The same goes
        // for an answer that is exactly the proposed file name, since that would be the proposal
        // handed back unchanged.
        if (ziel && !ziel->isEmpty() && *ziel != anfrage.fileName) kopiere_Lied(f, n, *ziel);
    }
    // Reached on every path, also without a song or after a cancelled dialog, so the user can go
    // on typing in the search field.
    f.Schnellsuche->setFocus();
}

void Lied_loeschen_Click(Soravel& f) {
    const std::int32_t n = Menue_Lied(f);
    // The test for 0 has to stand first: the question reads the song's title and artist, and &&
    // keeps that from happening without a song.
    if (n != 0 &&
        forms::MsgBox(QStringLiteral("Wollen sie das Lied ") + Werkzeuge::in_Anfuehrungszeichen(Lied(n).Titel) +
                          QStringLiteral(" von ") + Werkzeuge::in_Anfuehrungszeichen(Lied(n).Artist) +
                          QStringLiteral(" wirklich löschen?"),
                      forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lied löschen")) == forms::vbYes) {
        Lied_loeschen::schliesse_Lücke(n);
        // An empty list has no row 0 to select, for example after its last song was deleted.
        if (f.Liste->count() > 0) f.Liste->setCurrentRow(0);
    }
    f.Schnellsuche->setFocus();
}

void Lieder_kopieren_Click(Soravel& f) {
    // The numbers are taken once, before any dialog opens. The question, the progress and the loop
    // all work on this fixed set, whatever the list shows meanwhile.
    const std::vector<std::int32_t> lieder = Liedfelder_Bearbeiten::gelistete_Lieder(f);
    // Every way out of the function goes through this, so the focus returns to the search field
    // after a refusal or a cancelled folder choice too.
    const auto fertig = [&f] { f.Schnellsuche->setFocus(); };
    if (lieder.empty()) return fertig();
    const std::int64_t anzahl = static_cast<std::int64_t>(lieder.size());
    // A single listed song is copied without the question; it is asked from two songs on.
    if (anzahl > 1 &&
        forms::MsgBox(QStringLiteral("Wollen sie wirklich alle %1 Lieder in der Liste kopieren?").arg(anzahl),
                      forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lieder kopieren")) != forms::vbYes)
        return fertig();
    QString ordner = Verzeichniswahl::waehle_Verzeichnis(&f, QStringLiteral("Zielverzeichnis für die Kopien:"));
    if (ordner.isEmpty()) return fertig();
    // The file name is appended to the folder directly, so the separator has to be there: without
    // it, D:\Musik and a.mp3 would join to D:\Musika.mp3.
    ordner = Werkzeuge::Pfad_mit_Backslash(ordner);
    Fortschrittsanzeige& fortschritt = Fortschritt();
    fortschritt.setze_Beschreibung(QStringLiteral("Lieder kopieren..."));
    // The total comes first, the number done second: for 4 songs the calls are (4, 0), then (4, 1)
    // up to (4, 4).
    fortschritt.anzeigen(Werkzeuge::Prozent(anzahl, 0));
    for (std::int64_t i = 1; i <= anzahl; ++i) {
        const std::int32_t n = lieder[static_cast<std::size_t>(i - 1)];
        kopiere_Lied(f, n, ordner + Lied_Dienste::Export_Dateiname(n));
        fortschritt.anzeigen(Werkzeuge::Prozent(anzahl, i));
    }
    fortschritt.anzeigen(100);
    fertig();
}

void Menue_Lied_Info_Click(Soravel& f) {
    const std::int32_t n = Menue_Lied(f);
    if (n == 0) return;
    // The facts come from the song table, the file itself is not opened. The size shown is
    // therefore the stored one.
    const Datenbank::Lied& l = Lied(n);
    forms::MsgBox(QStringLiteral("Titel: ") + l.Titel + QStringLiteral("\rArtist: ") + l.Artist +
                      QStringLiteral("\rKategorie: ") + Kategorie_Name(n) + QStringLiteral("\rAnzahl: ") +
                      QString::number(l.Anzahl) + QStringLiteral("\rDateigröße: ") + QString::number(l.Dateigröße) +
                      QStringLiteral(" kBytes\rDateiname: ") + Pfad(n),
                  forms::vbInformation, QStringLiteral("Lied-Info"));
}

void Menue_Lied_Kategorie_Click(Soravel& f) {
    const std::int32_t n = Menue_Lied(f);
    if (n != 0) {
        Kategorie_Wahl wahl(&f);
        wahl.aktualisiere_Liste();
        // 0 is no category number, so a variable that still holds 0 after the dialog tells that
        // nothing was chosen.
        std::uint8_t kategorie = 0;
        wahl.wählen(Lied(n).Titel, Lied(n).Artist, Pfad(n), kategorie);
        // Closed without a choice: the song keeps its category.
        if (kategorie != 0) Liederfelder::setze_Kategorie(n, kategorie);
    }
    f.Schnellsuche->setFocus();
}

// Goes through three dialogs: the confirmation, a notice of what to choose next, and the file
// dialog. Nothing is changed before Lied_austauschen, which is reached only with a Yes and a
// chosen file.
void Menue_Lied_tauschen_Click(Soravel& f) {
    const std::int32_t n = Menue_Lied(f);
    if (n == 0) return;
    const QString titel = QStringLiteral("Lied austauschen");
    if (forms::MsgBox(QStringLiteral("Wollen sie das Lied ") + Werkzeuge::in_Anfuehrungszeichen(Lied(n).Titel) +
                          QStringLiteral(" von ") + Werkzeuge::in_Anfuehrungszeichen(Lied(n).Artist) +
                          QStringLiteral(" wirklich austauschen?\r\rDies ist nur sinnvoll, wenn die MP3-Datei defekt "
                                         "ist, oder durch eine andere Version ausgetauscht werden soll!"),
                      forms::vbYesNo | forms::vbQuestion, titel) != forms::vbYes)
        return;
    forms::MsgBox(QStringLiteral("Wählen sie bitte, durch welche MP3-Datei das gewählte Lied getauscht werden soll."),
                  forms::vbInformation, titel);
    forms::FileDialogRequest anfrage;
    anfrage.owner = &f;
    anfrage.filter = QStringLiteral("MP3-Dateien (*.MP3)|*.MP3| Alle Dateien (*.*) |*.*");
    anfrage.flags = forms::OFN_FILEMUSTEXIST;
    const std::optional<QString> datei = forms::FileDialog(anfrage);
    if (datei && !datei->isEmpty()) Lied_loeschen::Lied_austauschen(*datei, n);
}

// The window is not needed; the parameter gives the function the same form as the other handlers
// passed to Hauptmenue::verbinde.
void Lücken_füllen_Click(Soravel&) { Lied_loeschen::fülle_Lücken(); }

void verbinde(Soravel& f) {
    // The lambdas hold a copy of this pointer. The window is also the context of the button
    // connections, so Qt cuts them when it is destroyed and they cannot run on a dead window.
    Soravel* p = &f;
    QObject::connect(f.Lied_kopieren, &QPushButton::clicked, p, [p] { Lied_kopieren_Click(*p); });
    QObject::connect(f.Lied_löschen, &QPushButton::clicked, p, [p] { Lied_loeschen_Click(*p); });
    // Menu entries are named by text here, so the compiler does not notice when an entry is
    // renamed; the strings have to be changed along with it.
    Hauptmenue::verbinde(f, "Menü_Lied_kopieren", Lied_kopieren_Click);
    Hauptmenue::verbinde(f, "Menü_Lied_löschen", Lied_loeschen_Click);
    Hauptmenue::verbinde(f, "Menü_Lied_Anzahl", Liedfelder_Bearbeiten::Reset_Anzahl_Click);
    Hauptmenue::verbinde(f, "Menü_Lied_Info", Menue_Lied_Info_Click);
    Hauptmenue::verbinde(f, "Menü_Lied_Kategorie", Menue_Lied_Kategorie_Click);
    Hauptmenue::verbinde(f, "Menü_Lied_tauschen", Menue_Lied_tauschen_Click);
    Hauptmenue::verbinde(f, "Lieder_kopieren", Lieder_kopieren_Click);
    Hauptmenue::verbinde(f, "Lücken_füllen", Lücken_füllen_Click);
}

} // namespace Lied_Dateioperationen
