/*
 * Searches the songs for special selections and shows each result in the main window's list. Both
 * searches run the same way: collect what the search needs, empty the list, set the progress
 * caption, let Doppelte_Suche return the matching songs, set the progress to 100 and hand them to
 * Liederliste. The menu items are looked up by object name, so verbinde has to run after
 * Hauptmenue::lege_an.
 */
#include "app/mainwindow/fenster/doppelte_anzeigen.h"

#include "app/core/datenbank.h"
#include "app/core/doppelte_suche.h"
#include "app/core/fenster/datum_eingeben.h"
#include "app/core/fortschritt.h"
#include "app/mainwindow/fenster/hauptmenue.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QLocale>
#include <QMenu>

namespace Doppelte_Anzeigen {

namespace {

// Empties the visible list together with the sort list and the data behind it, so that no old row
// outlives its data.
void leere_Listen(Soravel& f) {
    f.Liste->clear();
    f.Listendaten.Sortier_Liste().clear();
    f.Listendaten.leeren();
}

} // namespace

void suche_doppelte(Soravel& f, int art, const QString& text) {
    // The file dates are read first: their reading shows its own progress.
    Doppelte_Suche::Datei_Daten daten;
    if (art == Doppelte_Suche::Datum_und_Groesse)
        daten = Doppelte_Suche::lese_Datei_Daten(Datenbank::Anzahl_Lieder,
                                                 QStringLiteral("Erstellungsdatum der MP3-Dateien einlesen..."));
    leere_Listen(f);
    // text brings its own trailing blank: "Artisten " gives "doppelte Artisten suchen...", while
    // an empty text gives "doppelte suchen...".
    Fortschritt().setze_Beschreibung(QStringLiteral("doppelte ") + text + QStringLiteral("suchen..."));
    const std::vector<std::int32_t> lieder = Doppelte_Suche::suche_doppelte(art, daten);
    Fortschritt().anzeigen(100);
    Liederliste::zeige_Lieder(f, lieder);
}

void zeige_Lieder_ab(Soravel& f, rt::DateTime ab) {
    const rt::DateTime heute = rt::Now();
    // Calendar days count, not hours: yesterday at 23:59 gives 1 and goes on, today gives 0 and a
    // later day a negative number. Both of these return before the list is touched.
    if (ab.date().daysTo(heute.date()) < 1) return;
    bool nur_gewaehlte = false;
    if (!f.zeige_Kategorie[1]->isChecked())
        nur_gewaehlte =
            forms::MsgBox(QStringLiteral("Nur in den aktuell gewählten Kategorien suchen?"),
                          forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lieder ab Datum")) == forms::vbYes;
    leere_Listen(f);
    Fortschritt().setze_Beschreibung(QStringLiteral("Lieder ab Datum ") +
                                     QLocale().toString(ab.date(), QLocale::ShortFormat) +
                                     QStringLiteral(" suchen..."));
    // After a Yes, a category below 1, beyond the last box or without a box counts as not chosen;
    // the range is tested before the array is indexed.
    const auto gewaehlt = [&f, nur_gewaehlte](std::uint8_t k) {
        if (!nur_gewaehlte) return true;
        return k >= 1 && k < f.zeige_Kategorie.size() && f.zeige_Kategorie[k] != nullptr &&
               f.zeige_Kategorie[k]->isChecked();
    };
    const std::vector<std::int32_t> lieder = Doppelte_Suche::Lieder_ab_Datum(ab, heute, gewaehlt);
    Fortschritt().anzeigen(100);
    Liederliste::zeige_Lieder(f, lieder);
}

void Lieder_ab_Datum_Click(Soravel& f) { zeige_Lieder_ab(f, Datum_eingeben::Datum(rt::Now())); }

void verbinde(Soravel& f) {
    // Lambdas without captures turn into the plain function pointer that Hauptmenue::verbinde
    // takes.
    Hauptmenue::verbinde(f, "doppelte_Namen_anzeigen",
                         [](Soravel& s) { suche_doppelte(s, Doppelte_Suche::Artist_und_Titel, QString()); });
    Hauptmenue::verbinde(f, "doppelte_Artisten",
                         [](Soravel& s) { suche_doppelte(s, Doppelte_Suche::Artisten, QStringLiteral("Artisten ")); });
    Hauptmenue::verbinde(f, "doppelte_Titel",
                         [](Soravel& s) { suche_doppelte(s, Doppelte_Suche::Titel, QStringLiteral("Titel ")); });
    Hauptmenue::verbinde(f, "doppelte_anzeigen",
                         [](Soravel& s) { suche_doppelte(s, Doppelte_Suche::Datum_und_Groesse, QString()); });
    Hauptmenue::verbinde(f, "Lieder_ab_Datum", Lieder_ab_Datum_Click);
}

} // namespace Doppelte_Anzeigen
