/*
 * Collects candidate songs, lets a caller choose among them by number, and brings the chosen files
 * into the open database. An Auswahl is filled and activated first; uebernehme then checks the
 * space, copies the files and prepares album and playlist, and passes all of it on in an
 * Uebernahme. For songs from files, trage_Lieder_ein makes the table entries from that, and
 * schliesse_Playlist comes last, when the playlist has its lines. The copied files lie directly
 * above Datenbank::Anzahl_Lieder, so no other song may be entered between the copy and the entry.
 */
#include "app/maintenance/neue_lieder.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/lieder_kopieren.h"
#include "app/maintenance/stapel.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/val.h"

#include <algorithm>
#include <cmath>

namespace Neue_Lieder {

using forms::CR;

namespace {

// Artist - title and size (kilobytes, unrounded) of a candidate from its file.
void lese_Datei(Neue_Lieder::Kandidat& kandidat) {
    QString titel, artist;
    Lied_Dienste::lese_MP3_Tag(kandidat.Datei, titel, artist);
    kandidat.Text = artist + QStringLiteral(" - ") + titel;
    // A negative length counts as 0. The fraction is kept, so 1536 bytes give 1.5; rounding is
    // left to the totals.
    kandidat.Groesse = static_cast<double>(std::max<std::int64_t>(Werkzeuge::Datei_Laenge(kandidat.Datei), 0)) / 1024.0;
}

void melde_Playlist_Fehler() {
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim erstellen der Playlist aufgetreten!"), forms::vbInformation,
                  QStringLiteral("Playlist erstellen"));
}

} // namespace

// The waiting texts and sizes must go together with the candidates: they are matched by position
// alone, and leftovers would be attached to the next candidates added. The source art_ stays until
// aktiviere sets it again.
void Auswahl::Reset() {
    kandidaten_.clear();
    gewaehlt_.clear();
    texte_.clear();
    groessen_.clear();
}

bool Auswahl::add_Lied(const QString& pfad, std::uint8_t kategorie) {
    if (kandidaten_.size() >= static_cast<std::size_t>(Max_Kandidaten)) return false;
    Neue_Lieder::Kandidat kandidat;
    kandidat.Datei = pfad;
    kandidat.Kategorie = kategorie;
    kandidaten_.push_back(std::move(kandidat));
    // A text or size that was given before its candidate waits at the same index and is fetched
    // here.
    uebernimm(kandidaten_.size() - 1);
    return true;
}

// The texts and sizes beyond the table belong to no candidate and are dropped.
void Auswahl::add_MP3_Tag(const QString& text) {
    if (texte_.size() >= static_cast<std::size_t>(Max_Kandidaten)) return;
    texte_.push_back(text);
    uebernimm(texte_.size() - 1);
}

void Auswahl::add_MP3_Groesse(std::int64_t kilobytes) {
    // Texts and sizes are counted apart from the candidates, so the three kinds of calls may come
    // mixed or in blocks. Leaving one out for a song would shift all later ones onto the wrong
    // candidates.
    if (groessen_.size() >= static_cast<std::size_t>(Max_Kandidaten)) return;
    groessen_.push_back(static_cast<double>(kilobytes));
    uebernimm(groessen_.size() - 1);
}

// Candidate i (from 0) takes its text and size once both it and they are given.
void Auswahl::uebernimm(std::size_t i) {
    if (i >= kandidaten_.size()) return;
    if (i < texte_.size()) kandidaten_[i].Text = texte_[i];
    if (i < groessen_.size()) kandidaten_[i].Groesse = groessen_[i];
}

// Belongs after the last add_Lied, because alle sizes the choice to the candidates present now;
// one added later is not chosen. With Tags_lesen the texts and sizes given earlier are overwritten
// in the candidates.
void Auswahl::aktiviere(Quelle art, bool Tags_lesen) {
    art_ = art;
    if (Tags_lesen) {
        for (Neue_Lieder::Kandidat& kandidat : kandidaten_) {
            kandidat.Text = Werkzeuge::Dateiname_aus_Pfad(kandidat.Datei);
            kandidat.Groesse = 0;
        }
    }
    alle();
}

int Auswahl::Anzahl() const { return static_cast<int>(kandidaten_.size()); }

// The checked access throws for any k outside 1..Anzahl(); k = 0 wraps to a huge index and is
// caught as well.
const Neue_Lieder::Kandidat& Auswahl::Kandidat(int k) const { return kandidaten_.at(static_cast<std::size_t>(k - 1)); }

// Replaces the whole choice, so an order built up with dieses is lost: three candidates always
// give 1, 2, 3.
void Auswahl::alle() {
    gewaehlt_.resize(kandidaten_.size());
    for (std::size_t i = 0; i < gewaehlt_.size(); ++i) gewaehlt_[i] = static_cast<int>(i) + 1;
}

bool Auswahl::dieses(int k) {
    if (k < 1 || k > Anzahl()) return false;
    // Keeps the numbers in the choice unique, so that no candidate is copied twice. The list
    // follows the order of choosing and is not sorted, hence the search through all of it.
    if (std::find(gewaehlt_.begin(), gewaehlt_.end(), k) != gewaehlt_.end()) return false;
    gewaehlt_.push_back(k);
    return true;
}

void Auswahl::keine() { gewaehlt_.clear(); }

// From the rows 4, 7, 9 the call with p = 1 leaves 4, 9 and answers 0. Removing row 0 also answers
// 0, which is then the row that moved up.
int Auswahl::entferne(int p) {
    if (p < 0 || p >= static_cast<int>(gewaehlt_.size())) return -1;
    gewaehlt_.erase(gewaehlt_.begin() + p);
    if (gewaehlt_.empty()) return -1;
    return p > 0 ? p - 1 : 0;
}

double Auswahl::Summe_alle() const {
    double summe = 0;
    // Rounding after each step makes the result differ from a sum rounded once: two songs of 10.4
    // give 10 and then 20, not 21.
    for (const Neue_Lieder::Kandidat& kandidat : kandidaten_) summe = std::nearbyint(summe + kandidat.Groesse);
    return summe;
}

double Auswahl::Summe_gewaehlt() const {
    double summe = 0;
    for (const int k : gewaehlt_) summe = std::nearbyint(summe + Kandidat(k).Groesse);
    return summe;
}

// 1536 kilobytes show as 2, 2560 (2.5 megabytes) also as 2, and anything from 1 to 512 as 0.
QString Auswahl::MB_Text(double kilobytes) {
    if (kilobytes < 1) return QStringLiteral("---");
    return QString::number(rt::CLng64(kilobytes / 1024.0));
}

bool Auswahl::Platz_reicht() const {
    // Both sides are kilobytes, and a sum equal to the free space does not fit. Candidates whose
    // size has not been read yet count as 0.
    return Summe_gewaehlt() < static_cast<double>(Werkzeuge::freier_Speicher(Datenbank::DB_Verzeichnis));
}

// Reads every candidate, chosen or not, and replaces its text and size. Each song is read before
// the progress is asked whether to go on, so song k is complete when the loop ends there.
void Auswahl::Tags_lesen() {
    const auto anzahl = static_cast<std::int64_t>(kandidaten_.size());
    Arbeitsfortschritt arbeit(QStringLiteral("MP3-Tag's lesen..."), anzahl);
    for (std::int64_t k = 1; k <= anzahl; ++k) {
        lese_Datei(kandidaten_[static_cast<std::size_t>(k - 1)]);
        // At the end of the session the songs not yet read keep their file names.
        if (!arbeit.weiter(k)) break;
    }
}

void Auswahl::lese_Tag(int k) {
    // A number outside the candidates is ignored here, where Kandidat would throw.
    if (k < 1 || k > Anzahl()) return;
    lese_Datei(kandidaten_[static_cast<std::size_t>(k - 1)]);
}

namespace {

// The space question; true when the user goes on. A folder that is gone has no space to ask about.
bool Platz_bestaetigt(const Auswahl& auswahl) {
    if (!Lied_Eintrag::Ordner_da(QStringLiteral("Lieder hinzufügen"))) return false;
    const double summe = auswahl.Summe_gewaehlt();
    const std::int64_t frei = Werkzeuge::freier_Speicher(Datenbank::DB_Verzeichnis);
    if (summe < static_cast<double>(frei)) return true;
    // Both figures are cut down to whole megabytes for the message only. A sum of 2047 against
    // 2040 free kilobytes therefore asks the question with 1 MB on both sides.
    const auto Lieder_MB = static_cast<std::int64_t>(std::floor(summe / 1024.0));
    const std::int64_t frei_MB = frei / 1024;
    const QString text = QStringLiteral("Die Größe der Lieder (") + QString::number(Lieder_MB) +
                         QStringLiteral(" MB), die sie hinzufügen möchten, ") +
                         QStringLiteral("ist größer als der freie Speicherplatz auf ") +
                         QStringLiteral("dem Ziel-Laufwerk (") + QString::number(frei_MB) + QStringLiteral(" MB).") +
                         CR + CR + QStringLiteral("Wollen sie wirklich fortfahren?");
    return forms::MsgBox(text, forms::vbYesNo, QStringLiteral("Lieder hinzufügen")) == forms::vbYes;
}

// The album of the n new songs: its number, or 0 when none is made.
std::int32_t erstelle_Album(std::size_t n) {
    const int Max_Titel = Albendaten::Max_Titel;
    if (n > static_cast<std::size_t>(Max_Titel)) {
        const QString zahl = QString::number(Max_Titel);
        const QString frage = QStringLiteral("Achtung!") + CR + CR + QStringLiteral("Es sind nur ") + zahl +
                              QStringLiteral(" Lieder pro Album erlaubt.") + CR + CR +
                              QStringLiteral("Wollen Sie ein Album nur mit den ersten ") + zahl +
                              QStringLiteral(" Liedern, die hinzugefügt werden sollen erstellen?");
        if (forms::MsgBox(frage, forms::vbYesNo, QStringLiteral("Album erstellen")) != forms::vbYes) return 0;
    }
    // Albums already in memory are not read again; the file is looked for only when they are not
    // loaded.
    if (!Albendaten::Alben_geladen && !Albendaten::lese_Alben_Datei({})) {
        forms::MsgBox(QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung."),
                      forms::vbInformation, QStringLiteral("Album hinzufügen"));
        return 0;
    }
    // The new number is counted in Anzahl_Alben[0] from here on, before the user has named the
    // album, so giving up below has to take it back.
    const std::int32_t album = Albendaten::neues_Album();
    if (album == 0) return 0;
    const QString titel = QStringLiteral("Album hinzufügen");
    const QString vorgabe = QStringLiteral("Album ") + QString::number(album);
    const auto frage = [&](const QString& text) {
        return forms::askUnlessShuttingDown([&] { return forms::InputBox(text, titel, vorgabe); });
    };
    const QString interpret = frage(QStringLiteral("Wie lautet der Interpret des neuen Albums?"));
    // An empty performer already gives up the album, and the second question is then not asked.
    const QString name =
        interpret.isEmpty() ? QString() : frage(QStringLiteral("Wie lautet der Titel des neuen Albums?"));
    if (name.isEmpty()) {
        // The number is given back.
        --Albendaten::Anzahl_Alben[0];
        return 0;
    }
    Albendaten::Album& a = Albendaten::Alben(0, album);
    a.Interpret = interpret;
    a.Titel = name;
    // Only the count is set here, limited to what the user agreed to above. The titles follow one
    // by one in trage_Lieder_ein, when the songs have their numbers.
    a.Titelzahl = static_cast<std::uint8_t>(std::min<std::size_t>(n, static_cast<std::size_t>(Max_Titel)));
    Albendaten::Alben_geändert = true;
    return album;
}

// A chosen song that was not taken, as the closing message names it: its text and file (the file
// alone while the text is its name), and why.
QString Zeile(const Neue_Lieder::Kandidat& kandidat, const QString& grund) {
    const QString datei = Werkzeuge::in_Anfuehrungszeichen(kandidat.Datei);
    const bool nur_Name = kandidat.Text == Werkzeuge::Dateiname_aus_Pfad(kandidat.Datei);
    return (nur_Name ? datei : kandidat.Text + QStringLiteral(" (") + datei + QLatin1Char(')')) + QStringLiteral(": ") +
           grund;
}

// The playlist file of the new songs, or nullptr when none is made.
std::unique_ptr<Lied_Eintrag::Neue_Playlist> waehle_Playlist(QWidget* besitzer) {
    const QString titel = QStringLiteral("Playlist erstellen");
    forms::MsgBox(QStringLiteral("Bitte geben sie an, wohin die Playlist gespeichert werden soll."),
                  forms::vbInformation, titel);
    forms::FileDialogRequest anfrage;
    anfrage.save = true;
    anfrage.owner = besitzer;
    anfrage.filter = QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*");
    // The playlist may be a new file; one that exists is replaced only after a question.
    anfrage.flags = forms::OFN_OVERWRITEPROMPT;
    const std::optional<QString> pfad = forms::askUnlessShuttingDown([&] { return forms::FileDialog(anfrage); });
    if (!pfad || pfad->isEmpty()) return nullptr;
    // Tested now, so that an unusable path is reported while the user still has the choice in
    // mind, not after all songs are entered. A cancelled dialog ends without a message.
    if (!Lied_Eintrag::Neue_Playlist::anlegbar(*pfad)) {
        melde_Playlist_Fehler();
        return nullptr;
    }
    return std::make_unique<Lied_Eintrag::Neue_Playlist>(*pfad);
}

} // namespace

// Verb and noun change with the number, so none, one and several are worded apart, once for the
// songs taken and once for those left out.
QString Bericht(std::int64_t n, bool bewegt, const QStringList& nicht_genommen) {
    const QString wohin = QStringLiteral(" in die Datenbank ") +
                          (bewegt ? QStringLiteral("bewegt") : QStringLiteral("kopiert")) + QLatin1Char('.');
    QString text = n < 1 ? QStringLiteral("Es wurde kein neues Lied") + wohin
                   : n == 1
                       ? QStringLiteral("Es wurde 1 neues Lied") + wohin
                       : QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" neue Lieder") + wohin;
    if (nicht_genommen.isEmpty()) return text;
    const auto k = nicht_genommen.size();
    return text + CR + CR +
           (k == 1 ? QStringLiteral("1 Lied konnte nicht hinzugefügt werden:")
                   : QString::number(k) + QStringLiteral(" Lieder konnten nicht hinzugefügt werden:")) +
           CR + Werkzeuge::Aufzaehlung(nicht_genommen);
}

Uebernahme uebernehme(const Auswahl& auswahl, bool bewegen, bool Album_erstellen, bool Playlist_erstellen,
                      QWidget* besitzer) {
    Uebernahme u;
    // The result then holds nothing but the mark: no songs, no album, and laeuft stays empty.
    if (!Platz_bestaetigt(auswahl)) {
        u.abgebrochen = true;
        return u;
    }
    // No player is stopped before the copy: one the user started himself is never found here, and
    // the program's own player reads its song through the file it opened, so that a file it plays
    // can be copied, given a second name and removed meanwhile without harm to either.
    u.laeuft = std::make_unique<Lied_Eintrag::Aufnahme>();
    // Noted before the copy, which leaves Anzahl_Lieder as it is: taken song i lies at m0 + i.
    u.m0 = Datenbank::Anzahl_Lieder;
    std::vector<Lieder_Kopieren::Eintrag> eintraege;
    eintraege.reserve(auswahl.Gewaehlt().size());
    // One entry is made per chosen song in the same order, so an entry's index is also its place
    // in Gewaehlt().
    for (const int k : auswahl.Gewaehlt()) {
        const Neue_Lieder::Kandidat& kandidat = auswahl.Kandidat(k);
        eintraege.push_back({kandidat.Datei, kandidat.Kategorie});
    }
    Lieder_Kopieren::Genommen genommen = Lieder_Kopieren::kopiere_Lieder(eintraege, bewegen, besitzer);
    u.Kategorien = std::move(genommen.Kategorien);
    u.Quellen = std::move(genommen.Quellen);
    // Leads back from the entry to the candidate: with 4, 7, 9 chosen, Eintrag = 1 means candidate
    // 7.
    for (const Lieder_Kopieren::Nicht_genommen& n : genommen.nicht_genommen)
        u.nicht_genommen << Zeile(auswahl.Kandidat(auswahl.Gewaehlt().at(n.Eintrag)), n.Grund);
    // Songs from files are left out here because trage_Lieder_ein shows them the same report; they
    // would be told twice.
    if (auswahl.Art() == Quelle::Datenbank && !u.nicht_genommen.isEmpty())
        forms::MsgBox(Bericht(static_cast<std::int64_t>(u.Kategorien.size()), bewegen, u.nicht_genommen),
                      forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
    // Counts the songs taken, not those chosen, since skipped ones leave no gap in the numbers.
    if (Album_erstellen) u.Album = erstelle_Album(u.Kategorien.size());
    if (Playlist_erstellen) u.Playlist = waehle_Playlist(besitzer);
    return u;
}

namespace {

// The sources of the first n moved songs go, once the database on the disk names these songs.
void lasse_Quellen_gehen(const QStringList& quellen, qsizetype n) {
    if (n < 1) return;
    // The save has to come before the removal. If it fails, the database on the disk does not name
    // the copies yet, and the sources must stay.
    if (!Datenbank::speichere_offene_Datenbank()) {
        forms::MsgBox(QStringLiteral("Die Datenbank wurde nicht gespeichert, daher bleiben die neuen Lieder auch an "
                                     "ihrem alten Ort."),
                      forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
        return;
    }
    // Each source handed back is reported as an error of the move; its song stays entered all the
    // same.
    for (const QString& quelle : Stapel::entferne_Quellen(quellen.first(n)))
        Lieder_Kopieren::melde_Uebertragungsfehler(quelle, true);
}

} // namespace

void trage_Lieder_ein(Uebernahme& u, bool bewegt, const Kategorie_Frage& frage) {
    // The songs are told once, when all of them are in the table.
    const Liedaenderung::Sammlung einmal;
    const auto n = static_cast<std::int64_t>(u.Kategorien.size());
    qsizetype eingetragen = 0;
    const QString bericht = Bericht(n, bewegt, u.nicht_genommen);
    // When nothing was taken and nothing is to be named, as after declining every duplicate, no
    // message appears.
    if (n < 1 && !u.nicht_genommen.isEmpty())
        forms::MsgBox(bericht, forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
    if (n >= 1) {
        // Nobody chooses once the session ends: the answer is "none".
        const auto waehle = [&](const QString& titel, const QString& artist, const QString& pfad) -> std::uint8_t {
            return forms::shuttingDown() ? 0 : frage(titel, artist, pfad);
        };
        // 0 means that no common category is set, so the loop asks for each song. That also
        // happens when the common question is answered with 0.
        std::uint8_t fuer_alle = 0;
        if (n == 1) {
            forms::MsgBox(bericht, forms::vbInformation, QStringLiteral("Lied hinzufügen"));
        } else {
            const QString text = bericht + CR + CR + QStringLiteral("Haben alle diese Lieder die gleiche Kategorie?");
            if (forms::MsgBox(text, forms::vbYesNo, QStringLiteral("Lieder hinzufügen")) == forms::vbYes)
                fuer_alle = waehle(QStringLiteral("Alle neuen Lieder"), QString(), QString());
        }
        for (std::int64_t i = 1; i <= n; ++i) {
            // Read anew in each round, because every entry raises the count. With 200 songs
            // before, the first round looks at file 201 and the second at 202.
            const std::int32_t m = Datenbank::Anzahl_Lieder + 1;
            if (m > Datenbank::Max_Lieder) break;
            std::uint8_t kategorie = fuer_alle;
            if (kategorie == 0) {
                const QString pfad = Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(m);
                QString titel, artist;
                // The tag comes from the copy in the database folder, whose number m the entry is
                // about to take.
                Lied_Dienste::lese_MP3_Tag(pfad, titel, artist);
                kategorie = waehle(titel, artist, pfad);
                // A song never stays without a category.
                if (kategorie == 0) kategorie = 1;
            }
            const std::int32_t nr = Lied_Eintrag::haenge_an(kategorie);
            // Going on after a failed entry would give the next song this number, while its file
            // lies one higher; so the loop ends.
            if (nr == 0) break;
            ++eingetragen;
            // i is the place in the album and nr the song number: with 200 songs before, the first
            // pair is 1 and 201.
            Lied_Eintrag::verknuepfe_Album_Titel(u.Album, static_cast<std::int32_t>(i), nr);
            if (u.Playlist) u.Playlist->Zeile(nr);
        }
    }
    // Entries are made in the order of Quellen, so the first ones are those in the table. If 3 of
    // 5 songs were entered, the first 3 sources go and the last 2 stay.
    if (bewegt) lasse_Quellen_gehen(u.Quellen, std::min(eingetragen, u.Quellen.size()));
    // Released only after the save and the removal of the sources, so the intake counts as running
    // during both.
    u.laeuft.reset();
}

// Called after trage_Lieder_ein, which adds the lines. The playlist is let go even when writing
// failed, so a second call does nothing.
void schliesse_Playlist(Uebernahme& u) {
    if (!u.Playlist) return;
    if (!u.Playlist->schliessen()) melde_Playlist_Fehler();
    u.Playlist.reset();
}

} // namespace Neue_Lieder
