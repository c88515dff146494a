/*
 * Keeps the entries as two parallel lists, song numbers and display texts, plus a table counting
 * how often each number occurs. An entry enters through anhaengen and leaves through loesche or
 * leere, which change all three together; verschiebe swaps within both lists. Because anhaengen
 * refuses numbers outside the song table, the other methods use stored numbers as indexes without
 * checking. Each edit clears the saved mark, so speichere and uebernimm set it last.
 */
#include "app/playlist/playlist_liste.h"

#include "app/core/datenbank.h"
#include "platform/forms/sortedlist.h"
#include "platform/runtime/val.h"

#include <QFileInfo>

#include <algorithm>

// One counter for each possible song number, indexed by the number itself; index 0 stays unused.
Playlist_Liste::Playlist_Liste() : vorkommen_(Datenbank::Max_Lieder + 1, 0) {}

QString Playlist_Liste::Anzeigetext(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Max_Lieder) return QString();
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    return lied.Artist + QStringLiteral(" - ") + lied.Titel;
}

int Playlist_Liste::Vorkommen(std::int32_t nr) const {
    return nr >= 1 && nr <= Datenbank::Max_Lieder ? vorkommen_[static_cast<std::size_t>(nr)] : 0;
}

void Playlist_Liste::anhaengen(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Max_Lieder) return;
    nummern_.push_back(nr);
    texte_.append(Anzeigetext(nr));
    ++vorkommen_[static_cast<std::size_t>(nr)];
    gespeichert_ = false;
}

int Playlist_Liste::loesche(int k) {
    if (k < 0 || k >= Anzahl()) return k;
    // The counter needs the number of entry k, so it goes down before the entry is erased.
    --vorkommen_[static_cast<std::size_t>(nummern_[static_cast<std::size_t>(k)])];
    nummern_.erase(nummern_.begin() + k);
    texte_.removeAt(k);
    gespeichert_ = false;
    // Anzahl() is already the new length here. Of three entries, deleting k = 2 gives min(2, 1) =
    // 1; deleting the only entry gives min(0, -1) = -1.
    return std::min(k, Anzahl() - 1);
}

void Playlist_Liste::leere() {
    // Resets just the counters of listed songs, which needs nummern_ still filled; a repeated song
    // is simply set to 0 again.
    for (const std::int32_t nr : nummern_) vorkommen_[static_cast<std::size_t>(nr)] = 0;
    nummern_.clear();
    texte_.clear();
    gespeichert_ = false;
}

int Playlist_Liste::verschiebe(int k, int richtung) {
    if (k < 0 || k >= Anzahl() || richtung == 0) return k;
    const int ziel = richtung < 0 ? k - 1 : k + 1;
    if (ziel < 0 || ziel >= Anzahl()) return k;
    std::swap(nummern_[static_cast<std::size_t>(k)], nummern_[static_cast<std::size_t>(ziel)]);
    texte_.swapItemsAt(k, ziel);
    gespeichert_ = false;
    return ziel;
}

void Playlist_Liste::sortiere() {
    if (leer()) return;
    // The songs go into the sorted list by number, each with its text now: entries whose texts
    // compare equal keep the order in which they went in, so equal texts come in the order of
    // their numbers.
    std::vector<std::int32_t> nach_Nummer = nummern_;
    std::sort(nach_Nummer.begin(), nach_Nummer.end());
    forms::SortedList sortiert;
    for (const std::int32_t nr : nach_Nummer) sortiert.addItem(Anzeigetext(nr));
    std::vector<std::int32_t> neu;
    neu.reserve(nummern_.size());
    // index(i) leads from a sorted place back to the place in nach_Nummer. With songs 5 and 9
    // titled "B" and "A" it gives 1, then 0, so neu becomes 9, 5.
    for (int i = 0; i < sortiert.count(); ++i) neu.push_back(nach_Nummer[static_cast<std::size_t>(sortiert.index(i))]);
    // neu must be complete before the list is emptied. Refilling through anhaengen rebuilds texts
    // and counters and leaves the list unsaved, even if the order did not change.
    leere();
    for (const std::int32_t nr : neu) anhaengen(nr);
}

void Playlist_Liste::aktualisiere() {
    // Numbers and order stay, so the saved mark is left alone.
    for (int i = 0; i < Anzahl(); ++i) texte_[i] = Anzeigetext(Nummer(i));
}

std::int64_t Playlist_Liste::Dateigroesse() const {
    std::int64_t summe = 0;
    for (const std::int32_t nr : nummern_) summe += Datenbank::Lieder[static_cast<std::size_t>(nr)].Dateigröße;
    return summe;
}

QString Playlist_Liste::Groessen_Meldung(std::int64_t kilobytes) {
    // Groups of three digits with "." between them.
    QString zahl = QString::number(kilobytes < 0 ? -kilobytes : kilobytes);
    // Works from the right so that earlier insertions do not shift later ones: 1234567 becomes
    // 1234.567 at i = 4, then 1.234.567 at i = 1. The minus sign is added afterwards and so is
    // never counted as a digit.
    for (qsizetype i = zahl.size() - 3; i > 0; i -= 3) zahl.insert(i, QLatin1Char('.'));
    if (kilobytes < 0) zahl.prepend(QLatin1Char('-'));
    const std::int64_t mb = rt::CLng64(static_cast<double>(kilobytes) / 1024.0);
    return QStringLiteral("Die Lieder in der Liste benötigen ") + zahl + QStringLiteral(" kB (") + QString::number(mb) +
           QStringLiteral(" MB) Speicherplatz.");
}

bool Playlist_Liste::schreibe(const QString& pfad) const { return M3U::schreibe(pfad, nummern_); }

bool Playlist_Liste::speichere(const QString& pfad) {
    if (!schreibe(pfad)) return false;
    gespeichert_ = true;
    return true;
}

std::optional<M3U::Gelesen> Playlist_Liste::lies(const QString& pfad) {
    const std::optional<QByteArray> inhalt = M3U::lies_Datei(pfad);
    if (!inhalt) return std::nullopt;
    return M3U::lies(*inhalt, QFileInfo(pfad).absolutePath(), Datenbank::DB_Verzeichnis, Datenbank::Anzahl_Lieder);
}

int Playlist_Liste::uebernimm(const M3U::Gelesen& gelesen) {
    // Returns before leere, so a file without usable songs does not cost the user the present
    // list.
    if (gelesen.Lieder.empty()) return 0;
    leere();
    for (const std::int32_t nr : gelesen.Lieder) anhaengen(nr);
    // Set after the loop because leere and anhaengen clear the mark. A file of 10 lines that gave
    // 8 entries leaves the list unsaved.
    gespeichert_ = static_cast<std::int64_t>(Anzahl()) == gelesen.Zeilen;
    return static_cast<int>(gelesen.Lieder.size());
}
