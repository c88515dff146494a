/*
 * Reads the song database of another folder into temporary tables and keeps a short list of its
 * songs. lese fills that list together with the namespace's variables for folder and categories;
 * the user's choice then goes into Kat_Wahl_Hinzufuegen, and gewaehlte filters the list by it.
 * lese_Tabellen_von does the reading without touching those variables.
 */
#include "app/maintenance/db_hinzufuegen.h"

#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/linefile.h"

#include <memory>

namespace DB_Hinzufuegen {

QString Quell_Verzeichnis_Hinzufuegen;
std::uint8_t Kat_Anzahl_Hinzufuegen = 0;
std::array<QString, Datenbank::Max_Kategorien + 1> Kat_Namen_Hinzufuegen;
std::array<bool, Datenbank::Max_Kategorien + 1> Kat_Wahl_Hinzufuegen{};

namespace {

const QString Titel = QStringLiteral("Datenbank hinzufügen");

// Answers false so that lese can report and leave in one statement.
bool beschaedigt(const QString& pfad) {
    const QString Meldung =
        beschaedigt_Meldung(pfad) + forms::CR + forms::CR + QStringLiteral("Es wurden keine Lieder hinzugefügt.");
    forms::MsgBox(Meldung, forms::vbInformation, Titel);
    return false;
}

} // namespace

bool Fremde_Datenbank::lese(const QString& ordner) {
    const QString quelle = Werkzeuge::Pfad_mit_Backslash(ordner);
    // No folder is no database, not the working folder.
    const QString pfad =
        quelle.isEmpty() ? QString() : Werkzeuge::vorhandene_Datei(quelle, QStringLiteral("MP3_Info.MDB"));
    if (pfad.isEmpty()) {
        forms::MsgBox(QStringLiteral("An dieser Stelle wurde keine Datenbank gefunden!"), forms::vbInformation, Titel);
        return false;
    }
    // The tables of 5000 songs go on the heap, apart from the tables of the open database.
    const auto t = std::make_unique<Datenbank::Tabellen>();
    const Lesen gelesen = lese_Tabellen_von(pfad, *t);
    // The check has already told the user why, so no second message follows.
    if (gelesen == Lesen::abgelehnt) return false;
    // Songs need a category to fall back to.
    if (gelesen == Lesen::beschaedigt || (t->Anzahl_Lieder > 0 && t->Anzahl_Kategorien == 0)) return beschaedigt(pfad);

    std::vector<Fremdes_Lied> lieder;
    lieder.reserve(static_cast<std::size_t>(t->Anzahl_Lieder));
    for (std::int32_t i = 1; i <= t->Anzahl_Lieder; ++i) {
        const Datenbank::Lied& lied = t->Lieder[static_cast<std::size_t>(i)];
        // With 5 categories, a song marked 0 or 9 is put into category 1.
        const bool Kategorie_gueltig = lied.Kategorie >= 1 && lied.Kategorie <= t->Anzahl_Kategorien;
        lieder.push_back({i, lied.Artist, lied.Titel, lied.Dateigröße,
                          Kategorie_gueltig ? lied.Kategorie : static_cast<std::uint8_t>(1)});
    }
    // Nothing below can end in a refusal, so list, folder and categories change together or not at
    // all.
    lieder_ = std::move(lieder);
    Quell_Verzeichnis_Hinzufuegen = quelle;
    Kat_Anzahl_Hinzufuegen = t->Anzahl_Kategorien;
    Kat_Namen_Hinzufuegen = t->Kategorie_Name;
    return true;
}

// Reads the choice at the time of the call, so it must have been stored before. Without entry 1,
// songs of category 1 stay out, because that entry means all songs.
std::vector<Fremdes_Lied> Fremde_Datenbank::gewaehlte() const {
    std::vector<Fremdes_Lied> gewaehlt;
    for (const Fremdes_Lied& lied : lieder_)
        if (Kat_Wahl_Hinzufuegen[1] ||
            (lied.Kategorie <= Datenbank::Max_Kategorien && Kat_Wahl_Hinzufuegen[lied.Kategorie]))
            gewaehlt.push_back(lied);
    return gewaehlt;
}

Lesen lese_Tabellen_von(const QString& pfad, Datenbank::Tabellen& t) {
    rt::LineReader datei;
    // The check also opens datei, from which the tables are then read, so it has to come first.
    if (!Datenbank::pruefe_Dateiversion_nur_lesen(pfad, datei)) return Lesen::abgelehnt;
    const bool gelesen = Datenbank::lese_Tabellen(datei, t, false);
    datei.close();
    return gelesen ? Lesen::gelesen : Lesen::beschaedigt;
}

QString beschaedigt_Meldung(const QString& pfad) {
    return QStringLiteral("Die Datenbank-Datei ") + Werkzeuge::in_Anfuehrungszeichen(pfad) +
           QStringLiteral(" ist beschädigt oder unvollständig und konnte nicht gelesen werden!");
}

} // namespace DB_Hinzufuegen
