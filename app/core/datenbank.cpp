#include "app/core/datenbank.h"

#include "app/core/alben.h"
#include "app/core/dateiformat.h"
#include "app/core/einstellungen.h"
#include "app/core/fortschritt.h"
#include "app/core/ignorieren.h"
#include "app/core/konverter.h"
#include "app/core/kopfpruefung.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/umnummerierung.h"
#include "app/core/werkzeuge.h"
#include "app/core/zugriffsdatei.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace Datenbank {

Tabellen Inhalt;
QString DB_Verzeichnis;
bool DB_geladen = false;
bool Datenbank_speichern = false;
bool nur_Temp_konvertiert = false;
QString Konvert_Wert;

using namespace forms;
using Dateiformat::Programmtitel;
using Dateiformat::Programmversion;

namespace {

Dateiformat::Datendatei Datenbankdatei(QStringLiteral("MDB"));
using forms::CR;

// Set while an open runs: its questions let events run, and nothing may save the tables then.
bool Oeffnen_laeuft = false;

// The last save of the tables succeeded: leaving the database then takes its lock file away.
bool zuletzt_gespeichert = false;

// The tables an open reads into: those that the open before replaced. Their storage is used again,
// string by string, instead of freeing a whole table and making a new one, which would hand the
// pages back to the system and fault them in again at every open.
Tabellen Vorrat;

class Oeffnen {
public:
    Oeffnen() { Oeffnen_laeuft = true; }
    ~Oeffnen() { Oeffnen_laeuft = false; }
    Oeffnen(const Oeffnen&) = delete;
    Oeffnen& operator=(const Oeffnen&) = delete;
};

// Whether the file after its two header lines is a whole song database, for the offer of the
// twin beside a damaged file.
bool Inhalt_lesbar(rt::LineReader& datei) {
    Tabellen t;
    return lese_Tabellen(datei, t, false);
}

void melde_falsche_Kategorie(const Lied& lied, const QString& Name_Kategorie_1) {
    const QString Meldung = QStringLiteral("Das Lied ") + Werkzeuge::in_Anfuehrungszeichen(lied.Titel) + CR +
                            QStringLiteral("von ") + Werkzeuge::in_Anfuehrungszeichen(lied.Artist) + CR +
                            QStringLiteral("hat einen Fehler bei der eingestellten Kategorie!") + CR + CR +
                            QStringLiteral("Die Kategorie wurde auf ") +
                            Werkzeuge::in_Anfuehrungszeichen(Name_Kategorie_1) + QStringLiteral(" gesetzt.") + CR + CR +
                            QStringLiteral("Bitte überprüfen!");
    MsgBox(Meldung, vbInformation, QStringLiteral("Datenbank laden"));
}

} // namespace

// Lines 3 to 9 of the file, into t. False when the file ends early, holds something else than
// a number where one belongs, or exceeds a bound of the tables.
bool lese_Tabellen(rt::LineReader& datei, Tabellen& t, bool laden) {
    t.Anzahl_Kategorien = static_cast<std::uint8_t>(datei.readInteger(0, Max_Kategorien));
    for (int i = 1; i <= Max_Kategorien; ++i) {
        if (i <= t.Anzahl_Kategorien)
            t.Kategorie_Name[i] = datei.readLine();
        else
            t.Kategorie_Name[i].clear();
    }
    t.Schemas_Anzahl = static_cast<std::uint8_t>(datei.readInteger(0, Max_Schemas));
    for (int s = 1; s <= Max_Schemas; ++s) {
        t.Schema_Anzahl[s] = static_cast<std::uint8_t>(datei.readInteger(0, Max_Schema_Kategorien));
        t.Schema_Name[s] = datei.readLine();
        for (int j = 1; j <= Max_Schema_Kategorien; ++j)
            t.Schema_Kategorie[j][s] =
                j <= t.Schema_Anzahl[s] ? static_cast<std::uint8_t>(datei.readInteger(0, 255)) : std::uint8_t{0};
    }
    t.Backup_Warnung_MB = static_cast<std::int32_t>(
        datei.readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    const auto anzahl =
        static_cast<std::int32_t>(datei.readInteger(std::numeric_limits<std::int32_t>::min(), Max_Lieder));
    if (datei.failed()) return false;
    t.Anzahl_Lieder = std::max(anzahl, 0);
    // The records after the last song are empty, as in a new table.
    for (std::size_t i = static_cast<std::size_t>(t.Anzahl_Lieder) + 1; i < t.Lieder.size(); ++i)
        if (!(t.Lieder[i] == Lied{})) t.Lieder[i] = Lied{};
    Fortschritt_in_Schritten fortschritt(t.Anzahl_Lieder);
    for (std::int32_t i = 1; i <= t.Anzahl_Lieder; ++i) {
        Lied& lied = t.Lieder[i];
        // A record of the table before is overwritten field by field.
        lied.Reserve = 0;
        lied.Anzahl = static_cast<std::int32_t>(
            datei.readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        lied.Artist = datei.readLine();
        lied.Dateigröße = static_cast<std::int32_t>(
            datei.readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        lied.Kategorie = static_cast<std::uint8_t>(datei.readInteger(0, 255));
        lied.Titel = datei.readLine();
        lied.Dauer = Dateiformat::lese_Zeit(datei);
        if (datei.failed()) return false;
        if (!laden) continue;
        if (lied.Kategorie == 0 || lied.Kategorie > t.Anzahl_Kategorien) {
            lied.Kategorie = 1;
            melde_falsche_Kategorie(lied, t.Kategorie_Name[1]);
        }
        fortschritt.nach(i);
    }
    // An empty song table gets no final report.
    if (laden && t.Anzahl_Lieder > 0) Fortschritt().anzeigen(100);
    // Lines after the last song: the count does not say where the songs end.
    return datei.onlyBlankLinesLeft();
}

namespace {

// Artist, title, size and playing time of every song from its file, without a notice: the open of
// a database reads them before anyone shows its songs.
void lies_alle_Lieder() {
    Fortschritt().setze_Beschreibung(QStringLiteral("Lieder-Namen/-Größe/-Zeit neu einlesen..."));
    for (std::int32_t i = 1; i <= Anzahl_Lieder && i <= Max_Lieder; ++i) {
        Lied_Dienste::lese_Lied_aus_Datei(i, Lieder[i]);
        Fortschritt().anzeigen(Werkzeuge::Prozent(Anzahl_Lieder, i));
    }
    Fortschritt().anzeigen(100);
}

// How an old layout that the user agreed to read is converted (klasse: Kopfpruefung::Versionsklasse).
using Konvertierung = bool (*)(const QString& pfad, int klasse, rt::LineReader& datei);

// The file itself is rewritten, or converted into the temporary folder.
bool konvertiere_Datei(const QString& pfad, int klasse, rt::LineReader& datei) {
    QString pfad_konvertiert = pfad;
    if (klasse == 3 && !Konverter::konvertiere_Datenbank_Schemas(pfad_konvertiert, datei)) return false;
    return Konverter::konvertiere_Datenbank_Zeiten(pfad_konvertiert, datei);
}

// A database that is only read is converted in memory. A body that cannot be converted leaves the
// reader failed, so that the reading after the header reports the file as damaged.
bool konvertiere_im_Speicher(const QString& pfad, int klasse, rt::LineReader& datei) {
    Konverter::lese_konvertiert(pfad, klasse, datei);
    return true;
}

bool pruefe_Kopf(const QString& pfad, rt::LineReader& datei, Konvertierung konvertiere) {
    const auto abbrechen = [&](const QString& Meldung) {
        datei.close();
        MsgBox(Meldung, vbInformation, Programmtitel());
        return false;
    };
    const QString Oeffnungsfehler = Dateiformat::mit_Datei(
        QStringLiteral("Es ist ein Fehler beim öffnen der Informationsdatei aufgetreten!"), pfad);
    if (!datei.open(pfad)) return abbrechen(Oeffnungsfehler);
    const QString titel = datei.readField();
    if (datei.failed()) return abbrechen(Oeffnungsfehler);
    if (titel != Programmtitel())
        return abbrechen(Kopfpruefung::fehlerhaft_Meldung(QStringLiteral("Die Informationsdatei ") +
                                                          QStringLiteral("MP3_Info.MDB") +
                                                          QStringLiteral(" ist fehlerhaft!")));
    const QString version = datei.readField();
    if (datei.failed()) return abbrechen(Oeffnungsfehler);
    if (version == Programmversion) return true;

    const QString Meldung = Kopfpruefung::Versionsmeldung(
        QStringLiteral("Die Informationsdatei ist von einer anderen Programmversion."), version);
    const int klasse = Kopfpruefung::Versionsklasse(version);
    const bool zugestimmt = klasse == 0
                                ? Kopfpruefung::frage_unbekannte_Version(Meldung)
                                : Kopfpruefung::frage_alte_Version(
                                      Meldung, QStringLiteral("Soll die Datenbank geöffnet und konvertiert werden?"));
    if (!zugestimmt) {
        datei.close();
        return false;
    }
    // An unknown version and an older revision of the current layout are read as they are.
    if (klasse == 0 || klasse == 1) return true;
    return konvertiere(pfad, klasse, datei);
}

} // namespace

bool pruefe_Dateiversion(const QString& pfad, rt::LineReader& datei) {
    nur_Temp_konvertiert = false;
    return pruefe_Kopf(pfad, datei, konvertiere_Datei);
}

bool pruefe_Dateiversion_nur_lesen(const QString& pfad, rt::LineReader& datei) {
    return pruefe_Kopf(pfad, datei, konvertiere_im_Speicher);
}

bool oeffnen_laeuft() { return Oeffnen_laeuft; }

bool Tabellen_geladen() { return !Datenbankdatei.Ordner().isEmpty(); }

bool oeffne_Datenbank() {
    const Oeffnen laeuft;
    const bool speichern_vorher = Datenbank_speichern;
    // A failed open never lets an earlier database go unsaved; the tables stay with the folder
    // they belong to.
    const auto fehlgeschlagen = [&] {
        Datenbank_speichern = Tabellen_geladen() && speichern_vorher;
        return false;
    };

    if (!Zugriffsdatei::pruefe_Zugriffsdatei()) return false;

    const Dateiformat::Fundort fundort =
        Datenbankdatei.finde_lesbar(DB_Verzeichnis, QString(), Inhalt_lesbar, QStringLiteral("Datenbank laden"));
    if (fundort.abgelehnt) return fehlgeschlagen();
    if (fundort.pfad.isEmpty()) {
        const QString Meldung = QStringLiteral("In folgendem Verzeichnis existiert noch keine Datenbank:") + CR + CR +
                                DB_Verzeichnis + CR + CR + QStringLiteral("Soll dort eine erstellt werden?");
        if (MsgBox(Meldung, vbYesNo | vbQuestion, QStringLiteral("Datenbank erstellen")) != vbYes)
            return fehlgeschlagen();
        setze_Standard_Kategorien(true);
        return true;
    }
    if (fundort.aus_Zwilling) {
        const QString Meldung = QStringLiteral("In folgendem Verzeichnis fehlt die Datei \"MP3_Info.MDB\":") + CR + CR +
                                DB_Verzeichnis + CR + CR +
                                QStringLiteral("Das letzte Speichern der Datenbank wurde nicht beendet. Die "
                                               "Sicherungskopie \"MP3_Bak.MDB\" wird wiederhergestellt und geladen.");
        MsgBox(Meldung, vbInformation, QStringLiteral("Datenbank laden"));
    }
    const QString& pfad = fundort.pfad;
    // Which file is read tells whether renames of song files that a killed run left pending came
    // before or after it.
    const std::optional<Umnummerierung::Kennung> gelesen = Umnummerierung::Kennung_von(pfad);

    rt::LineReader datei;
    if (!pruefe_Dateiversion(pfad, datei)) return fehlgeschlagen();

    Fortschritt().setze_Beschreibung(QStringLiteral("Datenbank laden..."));
    Tabellen& t = Vorrat;
    if (!lese_Tabellen(datei, t, true)) {
        datei.close();
        Fortschritt().anzeigen(100);
        const QString Meldung = QStringLiteral("Die Datenbank-Datei ") +
                                Werkzeuge::in_Anfuehrungszeichen(datei.path()) +
                                QStringLiteral(" ist beschädigt oder unvollständig und konnte nicht gelesen werden!") +
                                CR + CR + QStringLiteral("Die Datenbank wurde nicht geöffnet.");
        MsgBox(Meldung, vbInformation, QStringLiteral("Datenbank laden"));
        return fehlgeschlagen();
    }
    datei.close();
    // The session ended while the open asked or read: its questions were answered for the user,
    // so nothing of it is taken over.
    if (forms::shuttingDown()) return fehlgeschlagen();
    // The table before stays as the store of the next open.
    std::swap(Inhalt, t);
    Datenbankdatei.gelesen(fundort, DB_Verzeichnis);
    zuletzt_gespeichert = false;
    Umnummerierung::beim_Oeffnen(gelesen);

    Zugriffsdatei::schreibe_Zugriffsdatei();
    if (Einstellungen::Einstellung_Lieder_Namen_lesen) lies_alle_Lieder();
    DB_geladen = true;
    return true;
}

bool speichere_Datenbank(bool Fortschritt_zeigen) {
    // The tables go only into the folder they were read from or made for: not before they were
    // loaded, and not while an open of another folder asks its questions.
    if (Oeffnen_laeuft || !Datenbankdatei.gehoert_zu(DB_Verzeichnis)) return false;
    zuletzt_gespeichert = false;
    if (nur_Temp_konvertiert) {
        const QString Meldung = QStringLiteral("Die Datenbank wurde nur in ein Temp-Verzeichnis konvertiert.") + CR +
                                CR + QStringLiteral("Alle Änderungen gehen beim schließen verloren.");
        MsgBox(Meldung, vbInformation, QStringLiteral("Datenbank speichern"));
        QFile::remove(Konvert_Wert);
        nur_Temp_konvertiert = false;
        if (Fortschritt_zeigen) Fortschritt().anzeigen(100);
        return false;
    }

    // The counts never reach beyond the tables, whatever a window left in them.
    const int kategorien = std::min<int>(Anzahl_Kategorien, Max_Kategorien);
    const int schemas = std::min<int>(Schemas_Anzahl, Max_Schemas);
    const std::int32_t lieder = std::clamp<std::int32_t>(Anzahl_Lieder, 0, Max_Lieder);

    rt::LineWriter datei;
    datei.reserve(1024 + static_cast<qsizetype>(lieder) * 96);
    datei.printLine(Programmtitel());
    datei.printLine(Programmversion);
    datei.printNumber(kategorien);
    for (int i = 1; i <= kategorien; ++i) datei.printLine(Kategorie_Name[i]);
    datei.printNumber(schemas);
    for (int s = 1; s <= Max_Schemas; ++s) {
        const int anzahl = std::min<int>(Schema_Anzahl[s], Max_Schema_Kategorien);
        datei.printNumber(anzahl);
        datei.printLine(Schema_Name[s]);
        for (int j = 1; j <= anzahl; ++j) datei.printNumber(Schema_Kategorie[j][s]);
    }
    datei.printNumber(Backup_Warnung_MB);
    datei.printNumber(lieder);
    if (lieder > 0 && Fortschritt_zeigen) {
        Fortschritt().setze_Beschreibung(QStringLiteral("Datenbank speichern..."));
        Fortschritt().anzeigen(Werkzeuge::Prozent(lieder, 0));
    }
    Fortschritt_in_Schritten fortschritt(lieder);
    for (std::int32_t i = 1; i <= lieder; ++i) {
        const Lied& lied = Lieder[i];
        datei.printNumber(lied.Anzahl);
        datei.printLine(lied.Artist);
        datei.printNumber(lied.Dateigröße);
        datei.printNumber(lied.Kategorie);
        datei.printLine(lied.Titel);
        Dateiformat::schreibe_Zeit(datei, lied.Dauer);
        if (Fortschritt_zeigen) fortschritt.nach(i);
    }

    if (!Datenbankdatei.speichere(DB_Verzeichnis, datei)) {
        const QString Meldung =
            QStringLiteral("Es ist ein Fehler beim Schreiben der Datenbank-Informations-Datei aufgetreten!") + CR + CR +
            QStringLiteral("Eventuell ist der Datenträger schreibgeschützt?");
        if (Fortschritt_zeigen) Fortschritt().anzeigen(100);
        MsgBox(Meldung, vbInformation, Programmtitel());
        return false;
    }
    // Renames of song files that waited for this save are final now.
    Umnummerierung::gespeichert();
    // Whoever saved, the database is still open: another program that opens the folder now must
    // be asked about this one. The lock goes only when the database is left.
    Zugriffsdatei::schreibe_Zugriffsdatei();

    bool antwort = true;
    if (Albendaten::Alben_geändert) antwort = Albendaten::schreibe_Alben_Datei();
    if (antwort && Ignorieren::Ignorieren_geändert) antwort = Ignorieren::schreibe_Ignorieren_Liste();
    if (Fortschritt_zeigen) Fortschritt().anzeigen(100);
    zuletzt_gespeichert = antwort;
    return antwort;
}

bool speichere_offene_Datenbank() { return Datenbank_speichern && !nur_Temp_konvertiert && speichere_Datenbank(false); }

void verlasse_Datenbank() {
    if (zuletzt_gespeichert && Datenbankdatei.gehoert_zu(DB_Verzeichnis))
        QFile::remove(DB_Verzeichnis + Dateiformat::Dateiname(QStringLiteral("DBG")));
    zuletzt_gespeichert = false;
}

void setze_Standard_Kategorien(bool mit_Kategorien) {
    // The tables now hold a database of their own, new as it is, made for the folder.
    Datenbankdatei.angelegt(DB_Verzeichnis);
    zuletzt_gespeichert = false;
    if (mit_Kategorien) {
        static const char* const namen[] = {"Alle", "Freestyle", "Hip-Hop/Rap", "Metal/Punk", "Sonstiges", "Techno"};
        Anzahl_Kategorien = 6;
        for (int i = 0; i < 6; ++i) Kategorie_Name[i + 1] = QString::fromUtf8(namen[i]);
    }
    Anzahl_Lieder = 0;
    Schemas_Anzahl = 0;
    for (int s = 1; s <= Max_Schemas; ++s) {
        Schema_Anzahl[s] = 1;
        Schema_Name[s] = QStringLiteral("Schema ") + QString::number(s);
        Schema_Kategorie[1][s] = 1;
    }
}

void Lieder_neu_einlesen() {
    lies_alle_Lieder();
    Liedaenderung::melden();
}

void reset() {
    Inhalt = Tabellen{};
    Vorrat = Tabellen{};
    DB_Verzeichnis.clear();
    DB_geladen = false;
    Datenbank_speichern = false;
    nur_Temp_konvertiert = false;
    Konvert_Wert.clear();
    zuletzt_gespeichert = false;
    Datenbankdatei.vergiss();
}

} // namespace Datenbank
