/*
 * Reads what the files of the songs tell and starts songs and albums in the player. starte_Lied
 * ties the shared state together: it settles the play count of the song before, then writes the
 * last song, the history and letzte_Erhoehung for the new one, which the next start reads again.
 * An album takes another path: its songs go into the fixed playlist, and neither play counts nor
 * history change here. setze_Hooks has to come before the first song start, and reset clears the
 * whole playing state at once.
 */
#include "app/core/lied_dienste.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "app/core/alben.h"
#include "app/core/einstellungen.h"
#include "app/core/liedaenderung.h"
#include "app/core/m3u.h"
#include "app/core/mp3_tag.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace Lied_Dienste {

std::int32_t letztes_gestartetes_Lied = 0;
rt::DateTime Startzeit_letztes_Lied;
std::array<std::int32_t, Max_gestartete_Lieder + 1> Gestartete_Lieder{};
std::int32_t Anzahl_gestartete_Lieder = 0;

namespace {

Hooks* aktuelle_Hooks = nullptr;

Hooks& hooks() {
    if (!aktuelle_Hooks) qFatal("Lied_Dienste: das Hauptfenster ist nicht angebunden");
    return *aktuelle_Hooks;
}

// The record that starte_Lied raised last, as it left it. The play count is taken back only
// from that record: after another database was opened, song number n is another song.
struct Erhoehung {
    QString Ordner;
    QString Titel;
    QString Artist;
    // The count after the raise. If it has been changed since by other means, the comparison fails
    // and nothing is taken back.
    std::int32_t Anzahl = 0;
};
Erhoehung letzte_Erhoehung;

QString Lied_Pfad(std::int32_t nr) { return Datenbank::DB_Verzeichnis + Lied_Dateiname(nr); }

// Halves go to the even number: 1536 bytes (1.5) and 2560 bytes (2.5) both give 2, and 512 bytes
// give 0.
std::int32_t Kilobytes(std::int64_t bytes) { return rt::CLng(static_cast<double>(bytes) / 1024.0); }

rt::DateTime Spielzeit(const std::optional<MP3_Tag::Spielzeit>& zeit) {
    return zeit ? rt::DateTime::TimeSerial(0, zeit->Minuten, zeit->Sekunden) : rt::DateTime::TimeSerial(0, 0, 0);
}

void setze_Tagtexte(const std::optional<MP3_Tag::Tag>& tag, QString& titel, QString& artist) {
    if (tag) {
        titel = tag->Titel;
        artist = tag->Artist;
    } else {
        artist = QStringLiteral("---");
        titel = QStringLiteral("kein Tag/Datei nicht gefunden");
    }
}

// The range is tested before the table is read, because the table may now be shorter than when nr
// was started. Folder, title, artist and count must then all agree.
bool ist_noch_das_erhoehte_Lied(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Anzahl_Lieder) return false;
    const Datenbank::Lied& lied = Datenbank::Lieder[nr];
    return letzte_Erhoehung.Ordner == Datenbank::DB_Verzeichnis && letzte_Erhoehung.Titel == lied.Titel &&
           letzte_Erhoehung.Artist == lied.Artist && letzte_Erhoehung.Anzahl == lied.Anzahl;
}

} // namespace

void setze_Hooks(Hooks* h) { aktuelle_Hooks = h; }

QString Lied_Dateiname(std::int32_t nr) { return Werkzeuge::fuehrende_Nullen(nr, 8) + QStringLiteral(".MP3"); }

QString Export_Dateiname(std::int32_t nr) {
    const Datenbank::Lied& lied = Datenbank::Lieder[nr];
    return Werkzeuge::gueltiger_Dateiname(lied.Artist + QStringLiteral(" - ") + lied.Titel) + QStringLiteral(".MP3");
}

std::int32_t Lied_Dateigroesse(std::int32_t nr) { return Kilobytes(Werkzeuge::Datei_Laenge(Lied_Pfad(nr))); }

rt::DateTime Lied_Spielzeit(std::int32_t nr) { return Spielzeit(MP3_Tag::lese_MP3_Header(Lied_Pfad(nr))); }

void lese_MP3_Tag(const QString& pfad, QString& titel, QString& artist) {
    setze_Tagtexte(MP3_Tag::lese_ID3_Tag(pfad), titel, artist);
}

// Sets title, artist, size and playing time only; play count and category keep the values the
// caller's record had.
void lese_Lied_aus_Datei(std::int32_t nr, Datenbank::Lied& lied) {
    const MP3_Tag::Ergebnis e = MP3_Tag::lese_Tag_und_Header(Lied_Pfad(nr));
    setze_Tagtexte(e.Tag, lied.Titel, lied.Artist);
    lied.Dateigröße = Kilobytes(e.Laenge);
    lied.Dauer = Spielzeit(e.Spielzeit);
}

// The result is 0, 1 or 2. Sizes are compared in whole kilobytes, so files that differ by a few
// bytes can still earn the second point.
int vergleiche_Lieder(const Datenbank::Lied& a, const Datenbank::Lied& b, rt::DateTime datum_a, rt::DateTime datum_b) {
    int punkte = 0;
    if (a.Titel == b.Titel && a.Artist == b.Artist) ++punkte;
    if (datum_a == datum_b && a.Dateigröße == b.Dateigröße) ++punkte;
    return punkte;
}

QString Zeit_Text(std::int32_t sekunden) {
    if (sekunden <= 24 * 3600) {
        // Rounded to minutes before the hours are split off, so that a carry reaches the hours:
        // 3599 seconds become 60 minutes and "01:00", not "00:60". Exactly 86400 seconds still
        // give "24:00".
        const std::int32_t m = rt::CLng(sekunden / 60.0);
        const auto h = static_cast<std::int32_t>(std::floor(m / 60.0));
        return Werkzeuge::fuehrende_Nullen(h, 2) + QLatin1Char(':') + Werkzeuge::fuehrende_Nullen(m - 60 * h, 2);
    }
    // The integer division cuts off the started hour: 86401 seconds give "24h", 93599 give "25h".
    return QString::number(sekunden / 3600) + QLatin1Char('h');
}

QString Playlist_Datei() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Soravel/Soravel-Playlist.M3U"));
}

void starte_Lied(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Max_Lieder) return;
    // Has to stay ahead of all changes below, so that a failed start leaves counts and history as
    // they were.
    if (!WinAmp_Steuerung::starte_WinAmp_mit_Datei(Lied_Pfad(nr))) return;

    // A song that was followed by another one within "Anzahl-Zeit" seconds was not really
    // listened to: its play count goes back. Full date-times keep this right across midnight.
    const rt::DateTime jetzt = rt::Now();
    // With Anzahl_Zeit = 30 and a start at 12:00:00, a new start at 12:00:20 takes the count back,
    // since 12:00:00 is later than 11:59:50; after exactly 30 seconds it stays. This must run
    // before the last song and letzte_Erhoehung are overwritten. The same song started again
    // within the time is lowered here and raised below, so its count stays equal.
    if (letztes_gestartetes_Lied > 0 && ist_noch_das_erhoehte_Lied(letztes_gestartetes_Lied) &&
        Startzeit_letztes_Lied.seconds() > jetzt.seconds() - Einstellungen::Anzahl_Zeit)
        --Datenbank::Lieder[letztes_gestartetes_Lied].Anzahl;
    letztes_gestartetes_Lied = nr;
    Startzeit_letztes_Lied = jetzt;

    // Entry 0 is unused. When all 100 entries are taken, entries 2 to 100 move to 1 to 99, the
    // oldest drops out, and the new song goes to entry 100 because the number of entries no longer
    // grows.
    if (Anzahl_gestartete_Lieder < Max_gestartete_Lieder)
        ++Anzahl_gestartete_Lieder;
    else
        std::copy(Gestartete_Lieder.begin() + 2, Gestartete_Lieder.end(), Gestartete_Lieder.begin() + 1);
    Gestartete_Lieder[Anzahl_gestartete_Lieder] = nr;

    Datenbank::Lied& lied = Datenbank::Lieder[nr];
    ++lied.Anzahl;
    // Taken after the raise, as ist_noch_das_erhoehte_Lied compares it with the count the table
    // then holds.
    letzte_Erhoehung = {Datenbank::DB_Verzeichnis, lied.Titel, lied.Artist, lied.Anzahl};
    Abbruch_Aufzeichnung::gestartet(nr);
    if (hooks().ausgewaehltes_Lied() == nr) hooks().zeige_Anzahl(lied.Anzahl);
    Liedaenderung::melden(Liedaenderung::Art::Werte);
}

bool schreibe_Playlist(const std::vector<std::int32_t>& lieder, const QString& titel) {
    const QString pfad = Playlist_Datei();
    // The folder is created when it is not there yet; if that fails, writing is not tried and the
    // same message appears.
    if (!QDir().mkpath(QFileInfo(pfad).path()) || !M3U::schreibe(pfad, lieder)) {
        forms::MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Playlist aufgetreten!"),
                      forms::vbInformation, titel);
        return false;
    }
    return true;
}

void starte_Album(std::int32_t album) {
    if (album <= 0) return;
    const QString titel = QStringLiteral("Album starten");

    std::vector<std::int32_t> lieder;
    for (int t = 1; t <= Albendaten::Titelzahl(0, album); ++t) {
        // A title whose song number is 0 is left out; the others keep the album's order.
        if (const std::int32_t nr = Albendaten::Lied_von(album, t)) lieder.push_back(nr);
    }
    // Comes before the test for an empty list, so the fixed playlist is rewritten even when the
    // album has no songs, and a write error is reported first.
    if (!schreibe_Playlist(lieder, titel)) return;
    if (lieder.empty()) {
        forms::MsgBox(QStringLiteral("In der Datenbank sind keine Lieder dieses Albums vorhanden!"),
                      forms::vbInformation, titel);
        return;
    }
    WinAmp_Steuerung::starte_Playlist_Datei(Playlist_Datei());
}

void reset() {
    letztes_gestartetes_Lied = 0;
    Startzeit_letztes_Lied = {};
    Gestartete_Lieder.fill(0);
    Anzahl_gestartete_Lieder = 0;
    letzte_Erhoehung = {};
    Abbruch_Aufzeichnung::reset();
}

} // namespace Lied_Dienste
