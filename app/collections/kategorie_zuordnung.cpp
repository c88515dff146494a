/*
 * Maps the categories of another database by name onto those of the open one, then enters its
 * songs under them. init fills a table indexed by old category number, which choices and
 * renumberings change afterwards. uebernehme_Lieder reads that table through Ziel, where 0 leads
 * to a question, and must follow init, which hands over the songs, album and playlist.
 */
#include "app/collections/kategorie_zuordnung.h"

#include "app/collections/kategorien_tabelle.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/liederfelder.h"
#include "platform/forms/msgbox.h"

#include <algorithm>

namespace {

int Anzahl_Kategorien() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

void Fehler() {
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim erstellen der Playlist aufgetreten!"), forms::vbInformation,
                  QStringLiteral("Playlist erstellen"));
}

} // namespace

void Kategorien_Abbildung::init(const QStringList& alte_Namen) {
    // Names beyond Max_Kategorien are dropped, because zuordnung_ has no slot for a higher number.
    alte_Namen_ = alte_Namen.mid(0, Datenbank::Max_Kategorien);
    zuordnung_.fill(0);
    for (int i = 1; i <= Anzahl_alte_Kategorien(); ++i)
        for (int j = 1; j <= Anzahl_Kategorien(); ++j)
            if (Datenbank::Kategorie_Name[static_cast<std::size_t>(j)] == alte_Namen_[i - 1])
                zuordnung_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(j);
}

void Kategorien_Abbildung::Kategorien_umnummeriert(const Kategorien_Tabelle::Umnummerierung& neu) {
    // Each entry is looked up once by its old number, so a swap cannot undo itself. When category
    // 3 of 5 is deleted, an entry 3 becomes 0 and an entry 5 becomes 4.
    for (std::uint8_t& c : zuordnung_)
        if (c >= 1 && c <= Datenbank::Max_Kategorien) c = static_cast<std::uint8_t>(neu[c]);
}

std::uint8_t Kategorien_Abbildung::Zuordnung(int i) const {
    // Ziel passes in song categories as the other database held them, so any byte can arrive; one
    // out of range counts as asking.
    return i >= 1 && i <= Datenbank::Max_Kategorien ? zuordnung_[static_cast<std::size_t>(i)] : 0;
}

void Kategorien_Abbildung::setze_Zuordnung(int i, int eintrag) {
    if (i >= 1 && i <= Anzahl_alte_Kategorien() && eintrag >= 0 && eintrag <= Anzahl_Kategorien())
        zuordnung_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(eintrag);
}

std::uint8_t Kategorien_Abbildung::Ziel(int i) const {
    const std::uint8_t c = Zuordnung(i);
    return c <= Anzahl_Kategorien() ? c : std::uint8_t{0};
}

bool Kategorien_Abbildung::fragt() const {
    for (int i = 1; i <= Anzahl_alte_Kategorien(); ++i)
        if (Ziel(i) == 0) return true;
    return false;
}

QStringList Kategorien_Abbildung::Eintraege() {
    QStringList eintraege{fragen()};
    for (int j = 1; j <= Anzahl_Kategorien(); ++j) eintraege << Datenbank::Kategorie_Name[static_cast<std::size_t>(j)];
    return eintraege;
}

QString Kategorien_Abbildung::Zeile(int i) const {
    if (i < 1 || i > Anzahl_alte_Kategorien()) return {};
    // Asking is entry 0 of the list, so the mapped number is the index itself; value gives an
    // empty string past the end.
    return alte_Namen_[i - 1] + QStringLiteral(" --->") + Eintraege().value(Zuordnung(i));
}

std::uint8_t Kategorien_Abbildung::frage_nach(const Frage& frage, std::int32_t nr) {
    // A copy, so the title and artist given to frage hold even if the table changes while it
    // waits.
    const Datenbank::Lied lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    const QString pfad = Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr);
    return frage(lied.Titel, lied.Artist, pfad);
}

void Kategorie_Zuordnung::init(const QStringList& alte_Namen, std::vector<std::uint8_t> kategorien, std::int32_t album,
                               std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist) {
    Kategorien_Abbildung::init(alte_Namen);
    lieder_ = std::move(kategorien);
    album_ = album;
    playlist_ = std::move(playlist);
}

void Kategorie_Zuordnung::uebernehme_Lieder(const Frage& frage) {
    // Taken out first: a second call (a close while the first one asks) enters nothing.
    const std::vector<std::uint8_t> lieder = std::move(lieder_);
    lieder_.clear();
    const std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist = std::move(playlist_);
    // The songs are told once, when all of them are in the table with their categories.
    const Liedaenderung::Sammlung einmal;
    for (std::size_t k = 0; k < lieder.size(); ++k) {
        // Until the song's category is known it stands in category 1, which every operation of
        // the category editor leaves alone.
        const std::int32_t nr = Lied_Eintrag::haenge_an(1);
        if (nr == 0) {
            Fehler();
            if (playlist) playlist->beenden();
            continue;
        }
        // Read afresh for each song, since categories may have been renumbered during the question
        // for an earlier one.
        std::uint8_t c = Ziel(lieder[k]);
        if (c == 0) c = Kategorien_Tabelle::gueltige_Kategorie([&] { return frage_nach(frage, nr); });
        Liederfelder::setze_Kategorie(nr, c);
        // The title number is the place in the list: if song 2 of 3 cannot be appended, song 3
        // still becomes title 3.
        Lied_Eintrag::verknuepfe_Album_Titel(album_, static_cast<std::int32_t>(k + 1), nr);
        if (playlist) playlist->Zeile(nr);
    }
    if (playlist && !playlist->schliessen()) Fehler();
    if (!lieder.empty()) Lied_Eintrag::Backup_Warnung();
}
