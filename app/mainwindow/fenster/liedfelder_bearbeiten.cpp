/*
 * Turns menu commands, double clicks on the detail labels and the reset button into changes of
 * song records. The single-song handlers get their number from gewaehltes_Lied and change no
 * record when it is 0. The list handlers work on a copy of the listed numbers from
 * gelistete_Lieder, and those that need a yes get it through bestaetigt. The handlers ask, check
 * and pass numbers on, while Liederfelder and Datenbank do the writing. verbinde ties it all to
 * the window and dereferences its controls, so they must exist before it runs.
 */
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"

#include "app/mainwindow/fenster/albenfenster.h"

#include "app/core/datenbank.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fensterflags.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/liedaenderung.h"
#include "app/core/liederfelder.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/hauptmenue.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace Liedfelder_Bearbeiten {

namespace {

// Longest title or artist, in QString characters, that Text_DblClick passes on. The message there
// spells out the 30 in its text, so both have to change together.
constexpr int Max_Textlaenge = 30;

// Gives the record itself, not a copy, and does not check n. Callers pass numbers that went
// through gueltig or come from gelistete_Lieder.
Datenbank::Lied& Lied(std::int32_t n) { return Datenbank::Lieder[static_cast<std::size_t>(n)]; }

// Song numbers run from 1 to Anzahl_Lieder inclusive, so 0 is free to mean "no song".
bool gueltig(std::int32_t n) { return n >= 1 && n <= Datenbank::Anzahl_Lieder; }

// The song the single-song edits act on; 0 for none.
std::int32_t gewaehltes_Lied(const Soravel& f) {
    // The namespace has to be written out: the bare name would find this function and call it
    // without end.
    const std::int32_t n = Liederliste::gewaehltes_Lied(f);
    // A number beyond the database also becomes 0, so the callers need just one test before they
    // index the records.
    return gueltig(n) ? n : 0;
}

// Anything but the Yes button counts as a No.
bool ja(const QString& text, const QString& titel) {
    return forms::MsgBox(text, forms::vbYesNo | forms::vbQuestion, titel) == forms::vbYes;
}

void Suche_fokussieren(Soravel& f) { f.Schnellsuche->setFocus(); }

// The question before a list operation, asked only when more than one song is listed; a No
// gives the focus back to the quick search.
bool bestaetigt(Soravel& f, std::size_t anzahl, const QString& frage, const QString& titel) {
    // The number is put into the question only when it is asked: for 12 songs "%1" becomes "12",
    // for one song the function answers true at once.
    if (anzahl <= 1 || ja(frage.arg(anzahl), titel)) return true;
    Suche_fokussieren(f);
    return false;
}

// Lets the user pick a category in a window filled afresh for each call. The result starts at 0
// and is filled through the reference handed to wählen, so 0 tells the caller that nothing was
// chosen. Titel, artist and pfad are handed to the window to describe what the choice is for.
std::uint8_t waehle_Kategorie(Soravel& f, const QString& titel, const QString& artist, const QString& pfad) {
    Kategorie_Wahl wahl(&f);
    wahl.aktualisiere_Liste();
    std::uint8_t kategorie = 0;
    wahl.wählen(titel, artist, pfad, kategorie);
    return kategorie;
}

} // namespace

// Copies the numbers out of the list before an operation starts. The changes may cause the list to
// be rebuilt, and a loop over the rows themselves would then run over moved or vanished rows.
std::vector<std::int32_t> gelistete_Lieder(const Soravel& f) {
    std::vector<std::int32_t> lieder;
    // The album tab lists albums, not songs: the list operations have nothing to act on there.
    if (f.Datenbank_Modus->currentIndex() != 0) return lieder;
    for (int i = 0; i < f.Liste->count(); ++i) {
        const std::int32_t n = Liederliste::Lied_Nr(f, i);
        // Rows without a usable number are left out, so the result can be shorter than the list
        // and each number in it can index the records.
        if (gueltig(n)) lieder.push_back(n);
    }
    return lieder;
}

// Asks twice on purpose: first whether to change the count at all, then for the new value, with
// the present count filled in. The song is fixed at the start, so both questions and the write
// concern the same number n.
void Anzahl_DblClick(Soravel& f) {
    const std::int32_t n = gewaehltes_Lied(f);
    if (n == 0) return;
    const QString wen = Werkzeuge::in_Anfuehrungszeichen(Lied(n).Titel) + QStringLiteral(" von ") +
                        Werkzeuge::in_Anfuehrungszeichen(Lied(n).Artist);
    if (!ja(QStringLiteral("Wollen sie wirklich die Anzahl des Liedes ") + wen + QStringLiteral(" ändern?"),
            QStringLiteral("Anzahl ändern")))
        return;
    const QString antwort =
        forms::InputBox(QStringLiteral("Geben sie die neue Anzahl für das Lied ") + wen + QStringLiteral(" ein:"),
                        QStringLiteral("Anzahl ändern"), QString::number(Lied(n).Anzahl));
    // An empty answer ends the edit before it is turned into a number, so the stored count stays.
    if (antwort.isEmpty()) return;
    Liederfelder::setze_Anzahl(n, Liederfelder::Anzahl_aus_Antwort(antwort));
}

// One handler serves both labels, with Artist choosing the field, the wording and the preset text.
// The answer is shortened before it is stored, so the record never receives more than
// Max_Textlaenge characters from here.
void Text_DblClick(Soravel& f, bool Artist) {
    const std::int32_t n = gewaehltes_Lied(f);
    if (n == 0) return;
    const QString wen = Werkzeuge::in_Anfuehrungszeichen(Lied(n).Titel) + QStringLiteral(" von ") +
                        Werkzeuge::in_Anfuehrungszeichen(Lied(n).Artist);
    const QString feld = Artist ? QStringLiteral("Artist") : QStringLiteral("Titel");
    // The record's text, not the label's: a label doubles every "&" for display.
    QString antwort = forms::InputBox(
        QStringLiteral("Wie soll der neue ") + feld + QStringLiteral(" des Liedes ") + wen + QStringLiteral(" lauten?"),
        Artist ? QStringLiteral("Lied-Artist ändern") : QStringLiteral("Lied-Titel ändern"),
        Artist ? Lied(n).Artist : Lied(n).Titel);
    if (antwort.isEmpty()) return;
    // An answer of 34 characters loses its last 4, while one of exactly 30 passes unchanged and
    // without a message. The message shows the text already shortened, as it will be stored.
    if (antwort.size() > Max_Textlaenge) {
        antwort.truncate(Max_Textlaenge);
        forms::MsgBox(QStringLiteral("Der ") + feld +
                          QStringLiteral(" darf nicht mehr als 30 Zeichen haben. Er wurde gekürzt:\r\r") + antwort,
                      forms::vbInformation, feld + QStringLiteral(" ändern"));
    }
    Liederfelder::setze_Tag_Text(n, Artist, antwort);
}

// Works without a question, unlike the double click on the count. The label is set directly, so
// the 0 is visible before the record is written.
void Reset_Anzahl_Click(Soravel& f) {
    const std::int32_t n = gewaehltes_Lied(f);
    f.Anzahl->setText(QStringLiteral("0"));
    if (n != 0) Liederfelder::setze_Anzahl(n, 0);
}

void aktuellen_Namen_einlesen_Click(Soravel& f) {
    const std::int32_t n = gewaehltes_Lied(f);
    if (n != 0) Liederfelder::lies_neu(n);
}

// Copies "Artist - Titel" as plain text. On the song tab a selection is not needed when the list
// holds a single row, as after a narrow search: that row's song is taken then.
void Artist_Titel_Clipboard_Click(Soravel& f) {
    std::int32_t n = gewaehltes_Lied(f);
    if (n == 0 && f.Datenbank_Modus->currentIndex() == 0 && f.Liste->count() == 1) n = Liederliste::Lied_Nr(f, 0);
    // Checked again because the number from the single row comes straight from the list and has
    // not passed gewaehltes_Lied.
    if (!gueltig(n)) return;
    QApplication::clipboard()->setText(Lied(n).Artist + QStringLiteral(" - ") + Lied(n).Titel);
}

// The order matters: numbers are collected, the user agrees, the player stops, and only then are
// the songs deleted. Windows refuses to delete a file that another program holds open without
// sharing it for deletion.
void alle_Lieder_loeschen_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (lieder.empty()) return;
    if (!bestaetigt(f, lieder.size(), QStringLiteral("Wollen sie wirklich die %1 Lieder in der Liste löschen?"),
                    QStringLiteral("Lieder löschen")))
        return;
    // Without a player there is nothing to stop, and the wait is skipped as well.
    if (WinAmp_Steuerung::WinAmp_vorhanden_Flag) {
        Fernsteuerung_Panel::WinAmp_Stop_Click(f);
        // The player lets go of the files it held.
        rt::Sleep(1000);
    }
    Liederfelder::loesche_Lieder(lieder);
    Suche_fokussieren(f);
}

void Liste_einlesen_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (lieder.empty()) return;
    if (!bestaetigt(f, lieder.size(),
                    QStringLiteral("Wollen sie wirklich bei allen %1 Liedern in der Liste die Daten neu "
                                   "einlesen?"),
                    QStringLiteral("Name/Größe einlesen")))
        return;
    {
        // Each song is read anew whole; at the end of the session those not yet read stay as they were.
        // The songs read are told once, at the end.
        const Liedaenderung::Sammlung einmal;
        // Signed and 64 bits wide, so that it compares with the loop counter without a change of
        // sign.
        const auto gesamt = static_cast<std::int64_t>(lieder.size());
        Arbeitsfortschritt arbeit(QStringLiteral("Lieder-Namen, -Größen und -Zeiten neu einlesen..."), gesamt);
        // Counts from 1 because the progress display is told how many songs are done: i = 1 reads
        // lieder[0], and i = gesamt reads the last one.
        for (std::int64_t i = 1; i <= gesamt; ++i) {
            Liederfelder::lies_neu(lieder[static_cast<std::size_t>(i - 1)]);
            // Asked after the reading, so a stop takes effect between two songs and never leaves
            // one half read.
            if (!arbeit.weiter(i)) break;
        }
    }
    // The block above has ended here, so the progress display and the collecting of notices are
    // over before the focus moves.
    Suche_fokussieren(f);
}

// Gives the listed songs one common category or asks for each song in turn. Both ways run through
// the same loop, which differs only in where k comes from.
void Lieder_Kategorie_aendern_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (lieder.empty()) return;
    const QString titel = QStringLiteral("Kategorie ändern");
    if (!bestaetigt(f, lieder.size(),
                    QStringLiteral("Wollen sie wirklich bei allen %1 Liedern in der Liste die Kategorie ändern?"),
                    titel))
        return;
    // The songs are told once, when each has its category.
    const Liedaenderung::Sammlung einmal;
    // 0 stands for "no common category". It stays 0 after a No, and also when the window for the
    // common choice closes without one; the loop then asks song by song.
    std::uint8_t gemeinsam = 0;
    if (ja(QStringLiteral("Sollen alle Lieder die gleiche Kategorie bekommen?"), titel))
        gemeinsam = waehle_Kategorie(f, QStringLiteral("alle Lieder in der Liste"), QString(), QString());
    for (const std::int32_t n : lieder) {
        std::uint8_t k = gemeinsam;
        // With gemeinsam = 4 no window opens and each song gets 4. With 0 a list of three songs
        // opens three windows, each naming its song and the path of its file.
        if (k == 0)
            k = waehle_Kategorie(f, Lied(n).Titel, Lied(n).Artist,
                                 Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
        // A window closed without a choice keeps the song's category.
        if (k != 0) Liederfelder::setze_Kategorie(n, k);
    }
    Suche_fokussieren(f);
}

void Lieder_Anzahl_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (lieder.empty()) return;
    if (!bestaetigt(f, lieder.size(),
                    QStringLiteral("Wollen sie wirklich bei allen %1 Liedern in der Liste die Anzahl auf "
                                   "Null setzten?"),
                    QStringLiteral("Anzahl Reset")))
        return;
    // Takes the same way as a typed answer in alle_Anzahl_aendern_Click: "0" has no sign, so it is
    // a fixed value and not a change by zero.
    Liederfelder::aendere_Anzahlen(lieder, QStringLiteral("0"));
    Suche_fokussieren(f);
}

// Only reads the songs. An empty list gets no message, since there is no average to tell, but the
// focus still returns to the search.
void Durchschnitts_Anzahl_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (!lieder.empty())
        forms::MsgBox(QStringLiteral("Die %1 Lieder wurden im Durchschnitt ").arg(lieder.size()) +
                          Liederfelder::Durchschnitt_Text(lieder) + QStringLiteral(" mal gehört."),
                      forms::vbInformation, QStringLiteral("Durchschnitts-Anzahl"));
    Suche_fokussieren(f);
}

// The long question takes the place of bestaetigt, since the input box can itself be cancelled. By
// the rules it states, a count of 7 becomes 5 with the answer "5", 12 with "+5" and 4 with "-3".
void alle_Anzahl_aendern_Click(Soravel& f) {
    const std::vector<std::int32_t> lieder = gelistete_Lieder(f);
    if (lieder.empty()) return;
    const QString frage =
        QStringList{
            QStringLiteral("Die Anzahl, wie oft ein Lied gehört wurde sollte nicht geändert werden!"),
            QStringLiteral("Sie dient der Statistik und als Grundlage für die Zufalls-Funktion der Datenbank."),
            QStringLiteral("Falls sie die Anzahl der Lieder in der Liste nicht ändern wollen, drücken sie jetzt auf "
                           "Abbrechen!"),
            QStringLiteral("Die Anzahl kann auf zwei Arten geändert werden:"),
            QStringLiteral("1. auf einen festen Wert setzten:"),
            QStringLiteral("Hierbei wird die Anzahl bei jedem Lied auf einen festen Wert gesetzt, zum Beispiel 5."),
            QStringLiteral("2. Um einen Wert ändern:"),
            QStringLiteral(
                "Wenn sie vor Ihre Eingabe ein Vorzeichen (+ oder -) setzen, wird die Anzahl jedes Liedes um "
                "den Wert nach dem Vorzeichen geändert."),
            QStringLiteral("Wie soll die Anzahl der Lieder in der Liste geändert werden?")}
            .join(QStringLiteral("\r\r"));
    // The preset "+0" is a change by nothing, so confirming it untouched does not set the counts
    // to a fixed value.
    const QString antwort = forms::InputBox(frage, QStringLiteral("Anzahl ändern"), QStringLiteral("+0"));
    // The result decides about the message: success is reported only when aendere_Anzahlen answers
    // true.
    if (Liederfelder::aendere_Anzahlen(lieder, antwort))
        forms::MsgBox(QStringLiteral("Die Anzahl der %1 Lieder wurde geändert.").arg(lieder.size()),
                      forms::vbInformation, QStringLiteral("Anzahl ändern"));
    Suche_fokussieren(f);
}

void Lieder_add_to_Album_Click(Soravel& f) {
    // The pointer is tested along with the flag because the next line dereferences it. The window
    // gathers the songs itself, so no numbers are passed.
    if (Fensterflags::Alben_Verwaltung_geladen && f.Alben_Fenster && f.Liste->count() > 0) {
        f.Alben_Fenster->alle_aus_Datenbank_hinzufügen();
        return;
    }
    forms::MsgBox(QStringLiteral("Aktivieren sie bitte erst die Alben-Verwaltung und wählen sie das Album aus!"),
                  forms::vbInformation, QStringLiteral("zum Album hinzufügen"));
}

void Lieder_Namen_einlesen_Click(Soravel& f) {
    if (ja(QStringLiteral("Wollen sie wirklich bei allen Liedern die Daten neu einlesen?"),
           QStringLiteral("Lieder-Daten einlesen"))) {
        // Remembers the position, not the song, since reading anew can rebuild the list and lose
        // the selection. It is restored only if the row still exists: position 5 is dropped when
        // just 4 rows remain.
        const int zeile = f.Liste->currentRow();
        Datenbank::Lieder_neu_einlesen();
        if (zeile >= 0 && zeile < f.Liste->count()) f.Liste->setCurrentRow(zeile);
    }
    Suche_fokussieren(f);
}

// Connects the menu entries by name, the reset button by its signal and the three labels by event
// filters. The strings must match the names Hauptmenue::verbinde looks for, umlauts included.
void verbinde(Soravel& f) {
    Soravel* p = &f;
    const auto an = [&f](const char* name, void (*tue)(Soravel&)) { Hauptmenue::verbinde(f, name, tue); };
    an("aktuellen_Namen_einlesen", aktuellen_Namen_einlesen_Click);
    an("Artist_Titel_Clipboard", Artist_Titel_Clipboard_Click);
    an("alle_Lieder_löschen", alle_Lieder_loeschen_Click);
    an("Liste_einlesen", Liste_einlesen_Click);
    an("Lieder_Kategorie_ändern", Lieder_Kategorie_aendern_Click);
    an("Lieder_Anzahl", Lieder_Anzahl_Click);
    an("Durchschnitts_Anzahl", Durchschnitts_Anzahl_Click);
    an("alle_Anzahl_ändern", alle_Anzahl_aendern_Click);
    an("Lieder_add_to_Album", Lieder_add_to_Album_Click);
    an("Lieder_Namen_einlesen", Lieder_Namen_einlesen_Click);
    QObject::connect(f.Reset_Anzahl, &QPushButton::clicked, p, [p] { Reset_Anzahl_Click(*p); });
    // QLabel has no signal for a double click, so the event itself is watched. The handler returns
    // false even after acting on it.
    const auto doppelklick = [p](QLabel* label, void (*tue)(Soravel&)) {
        new Ereignisfilter(label, [p, tue](QEvent* e) {
            if (e->type() == QEvent::MouseButtonDblClick) tue(*p);
            return false;
        });
    };
    doppelklick(f.Anzahl, Anzahl_DblClick);
    // The helper takes a plain function with one parameter. These lambdas capture nothing, so they
    // convert to one, and they fix the second argument of Text_DblClick.
    doppelklick(f.Artist, [](Soravel& s) { Text_DblClick(s, true); });
    doppelklick(f.Titel, [](Soravel& s) { Text_DblClick(s, false); });
}

} // namespace Liedfelder_Bearbeiten
