/*
 * Keeps the DJ console's three song lists as vectors of song numbers and turns them into rows for
 * the Anzeige. Search and category changes rebuild the pool in listen_[0] from the song table,
 * while drops, list files and albums fill the queue in listen_[1] or list 3 in listen_[2]. Drawing
 * list 3 also sorts its entries and refills Einträge_Liste3_, so a change to that list must be
 * followed by a redraw before its rows are looked up. Players take a number from nächstes_Lied,
 * which removes nothing: that is left to Lied_gespielt.
 */
#include "app/dj/dj_listen.h"

#include "app/core/alben.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fensterflags.h"
#include "app/core/m3u.h"
#include "app/core/werkzeuge.h"
#include "app/dj/quicksort.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/val.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

using forms::CR;

namespace {

const QString Listen_Tag = QStringLiteral("Soravel - DJ-Modus Liste");
const QString Filter = QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*");
// What a list's width leaves for the rows' text, in twips.
constexpr std::int32_t Rand = 120;

// Reads the song table without a range check, so nr must be a valid song number.
QString Artist_Titel(std::int32_t nr) {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    return lied.Artist + QStringLiteral(" - ") + lied.Titel;
}

// Each character by itself in capitals, so that the text keeps its length ("ß" stays one).
QString zeichenweise_gross(const QString& text) {
    QString gross = text;
    for (QChar& c : gross) c = c.toUpper();
    return gross;
}

// Numbers start at 1, so the 0 that the lookups return for "no song" fails here as well.
bool gültiges_Lied(std::int32_t nr) { return nr >= 1 && nr <= Datenbank::Anzahl_Lieder; }

} // namespace

const QString DJ_Listen::Zufallszeile = QStringLiteral(">>> Random <<<");

DJ_Listen::DJ_Listen(Anzeige& anzeige, QString titel) : anzeige_(anzeige), titel_(std::move(titel)) {}

void DJ_Listen::laden() {
    Listen_Mode_Click(1);
    Kategorie_Click(1, true);
    Liste2_anzeigen();
    Liste3_anzeigen();
}

std::vector<std::int32_t> DJ_Listen::Nummern(int k) const {
    std::vector<std::int32_t> nummern;
    nummern.reserve(Liste(k).size());
    for (const OLong& e : Liste(k)) nummern.push_back(e.Nr);
    return nummern;
}

// Neither checks nr nor redraws: the caller passes a valid song number, since drawing indexes the
// song table with it, and calls the drawing method of the list afterwards.
void DJ_Listen::anhängen(int k, std::int32_t nr) { listen_[kx(k)].push_back(OLong{nr}); }

// --- Drawing ---

void DJ_Listen::Pool_aufbauen() {
    std::vector<OLong>& pool = listen_[0];
    pool.clear();
    QStringList zeilen;
    const std::int32_t n = Datenbank::Anzahl_Lieder;
    if (n >= 1) {
        // Blanks around the search text do not count, and a text of blanks alone filters nothing.
        const QString q = Werkzeuge::Grossbuchstaben(Suche_.trimmed());
        const bool alle = Kategorie(1);
        for (std::int32_t nr = 1; nr <= n; ++nr) {
            const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
            // With box 1 clear, a song of category 5 needs box 5 ticked. A category outside 1..20
            // has no box, so its songs show only while box 1 is ticked.
            if (!alle && !Kategorie(lied.Kategorie)) continue;
            // Artist and title are joined without a gap, so a match may run across the join:
            // "ABBA" and "Arrival" give "ABBAARRIVAL", which contains "BAARR".
            if (!q.isEmpty() && !Werkzeuge::Grossbuchstaben((lied.Artist + lied.Titel).trimmed()).contains(q)) continue;
            pool.push_back(OLong{nr});
        }
        // The sort field counts from 1 and the pool from 0, hence k + 1 below. Each number goes
        // along as the companion of its text, so that row k and entry k still mean the same song
        // after sorting.
        Quicksort::Sortierfeld feld;
        Quicksort::Sortierfeld_anlegen(feld, static_cast<std::int32_t>(pool.size()));
        for (std::size_t k = 0; k < pool.size(); ++k) {
            feld.Schlüssel[k + 1] = Artist_Titel(pool[k].Nr);
            feld.Begleiter[k + 1] = pool[k].Nr;
        }
        Quicksort::Sortieren(feld);
        zeilen.reserve(static_cast<qsizetype>(pool.size()));
        for (std::size_t k = 0; k < pool.size(); ++k) {
            pool[k].Nr = feld.Begleiter[k + 1];
            zeilen.append(std::move(feld.Schlüssel[k + 1]));
        }
    }
    anzeige_.Liste_zeigen(1, zeilen);
}

// Tries one dash more at a time. With w 500, a text of 200 and dashes of 50, breite(6) is 500 and
// no longer below w, so the result is 6. A text already as wide as w, or a w of 0 or less, gives
// 0.
std::int32_t DJ_Listen::Striche_bis(std::int32_t w, const std::function<std::int32_t(std::int32_t n)>& breite) {
    std::int32_t n = 0;
    while (n < w && breite(n) < w) ++n;
    return n;
}

std::int32_t DJ_Listen::Striche_passend(int k, std::int32_t w, const QString& text) const {
    // One dash fewer than the line that reaches w.
    const std::int32_t n =
        Striche_bis(w, [&](std::int32_t d) { return anzeige_.Textbreite(k, QString(d, QLatin1Char('-')) + text); });
    // From 6 dashes that reach w, 5 are left, which stay below it. The lower bound keeps a text
    // that is too wide from asking for -1 dashes.
    return std::max(0, n - 1);
}

void DJ_Listen::Liste2_anzeigen() {
    QStringList zeilen;
    for (const OLong& e : listen_[1]) zeilen.append(Artist_Titel(e.Nr));
    const std::int32_t d = Striche_passend(2, anzeige_.Listenbreite(2) - Rand, Zufallszeile);
    // The dashes that fit beside the text are shared between its two sides: 6 become 3 before and
    // 3 after.
    const QString striche(rt::CLng(d / 2.0), QLatin1Char('-'));
    zeilen.append(striche + Zufallszeile + striche);
    anzeige_.Liste_zeigen(2, zeilen);
}

QString DJ_Listen::Trennzeile(int c) const {
    // A number without a category in the table gets an empty name, and its separator is then made
    // of dashes alone.
    const QString name = c >= 1 && c <= Datenbank::Max_Kategorien && c <= Datenbank::Anzahl_Kategorien
                             ? Datenbank::Kategorie_Name[static_cast<std::size_t>(c)]
                             : QString();
    const std::int32_t d = Striche_passend(3, anzeige_.Listenbreite(3) - Rand, name);
    return QString(d, QLatin1Char('-')) + name;
}

void DJ_Listen::Liste3_anzeigen() {
    QStringList zeilen;
    std::vector<std::int32_t>& einträge = Einträge_Liste3_;
    einträge.clear();
    std::vector<OLong>& liste = listen_[2];
    // An empty list still shows one row, the separator of category 1; the 0 recorded for it says
    // that no entry stands there.
    if (liste.empty()) {
        zeilen.append(Trennzeile(1));
        einträge.push_back(0);
        anzeige_.Liste_zeigen(3, zeilen);
        return;
    }
    // Sorted by category (two digits first), then by artist and title; the list takes that order.
    Quicksort::Sortierfeld feld;
    Quicksort::Sortierfeld_anlegen(feld, static_cast<std::int32_t>(liste.size()));
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const std::int32_t nr = liste[k].Nr;
        // Two digits, whatever number a damaged record holds.
        const int c = std::min<int>(Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie, 99);
        // A song of category 7 gets a key like "07ABBA - Waterloo". The leading zero makes 7 sort
        // before 10, and the loop below cuts the key apart again into category and row text.
        feld.Schlüssel[k + 1] = Werkzeuge::fuehrende_Nullen(c, 2) + Artist_Titel(nr);
        feld.Begleiter[k + 1] = nr;
    }
    Quicksort::Sortieren(feld);
    // Starts outside the categories, so that the first song gets a separator above it too.
    int vorige = -1;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        // The sorted order is written back into the list itself: the order in which songs were
        // added is lost, and saving list 3 writes them as shown.
        liste[k].Nr = feld.Begleiter[k + 1];
        const QString& schlüssel = feld.Schlüssel[k + 1];
        const int c = schlüssel.left(2).toInt();
        if (c != vorige) {
            zeilen.append(Trennzeile(c));
            einträge.push_back(0);
            vorige = c;
        }
        zeilen.append(schlüssel.mid(2));
        // Entries count from 1, which leaves 0 free for separators. Two songs of category 2 and
        // one of category 5 give the rows 0, 1, 2, 0, 3.
        einträge.push_back(static_cast<std::int32_t>(k + 1));
    }
    anzeige_.Liste_zeigen(3, zeilen);
}

void DJ_Listen::anzeigen(int k) {
    if (k == 2) Liste2_anzeigen();
    if (k == 3) Liste3_anzeigen();
}

std::int32_t DJ_Listen::Listeneintrag_Liste3(int r) const {
    if (r < 0 || static_cast<std::size_t>(r) >= Einträge_Liste3_.size()) return 0;
    const std::int32_t p = Einträge_Liste3_[static_cast<std::size_t>(r)];
    // The map dates from the last drawing; comparing with the present size keeps callers from
    // indexing past the end of a list that has shrunk since.
    return p >= 1 && static_cast<std::size_t>(p) <= listen_[2].size() ? p : 0;
}

// --- Songs for the players ---

std::int32_t DJ_Listen::Zufallslied() const {
    const std::vector<OLong>& pool = listen_[0];
    if (pool.empty()) return 0;
    const std::int32_t p = Werkzeuge::Zufallszahl(1, static_cast<std::int32_t>(pool.size()));
    // The draw is for a place in the pool, not a song number; the clamp holds it inside the pool
    // whatever the random function returns.
    return pool[static_cast<std::size_t>(std::clamp<std::int32_t>(p, 1, std::int32_t(pool.size())) - 1)].Nr;
}

// The queue keeps its head here. With an empty queue each call draws again, so a caller must hold
// on to the number it got.
std::int32_t DJ_Listen::nächstes_Lied() const {
    if (!listen_[1].empty()) return listen_[1].front().Nr;
    return Zufallslied();
}

// The pool is left alone, so a random draw can bring the same song again.
void DJ_Listen::Lied_gespielt(std::int32_t nr) {
    if (nr < 1) return;
    for (int k = 2; k <= 3; ++k) {
        std::vector<OLong>& liste = listen_[kx(k)];
        if (liste.empty()) continue;
        std::erase_if(liste, [nr](const OLong& e) { return e.Nr == nr; });
        anzeigen(k);
    }
}

// --- Drags ---

int DJ_Listen::Listennummer(const QString& tag) {
    // The length test rejects an ending such as " 12", which would otherwise pass by its last
    // digit, and makes the access to the character after the prefix valid.
    if (tag.size() != Listen_Tag.size() + 2 || !tag.startsWith(Listen_Tag) ||
        tag[Listen_Tag.size()] != QLatin1Char(' '))
        return 0;
    const char16_t z = tag.back().unicode();
    return z >= u'1' && z <= u'3' ? z - u'0' : 0;
}

std::int32_t DJ_Listen::Lied_aus_Ziehquelle(const QString& tag, int r) const {
    const int k = Listennummer(tag);
    // Must come before kx(k), which would turn list 0 into a huge index.
    if (k == 0 || r < 0) return 0;
    const std::vector<OLong>& liste = listen_[kx(k)];
    switch (k) {
    case 1: return static_cast<std::size_t>(r) < liste.size() ? liste[static_cast<std::size_t>(r)].Nr : 0;
    case 2:
        if (static_cast<std::size_t>(r) < liste.size()) return liste[static_cast<std::size_t>(r)].Nr;
        // The random row, the only row after the songs.
        return static_cast<std::size_t>(r) == liste.size() ? Zufallslied() : 0;
    default:
        if (const std::int32_t p = Listeneintrag_Liste3(r)) return liste[static_cast<std::size_t>(p - 1)].Nr;
        return 0;
    }
}

void DJ_Listen::Listen_Mode_ablegen(int k, const QString& tag, std::int32_t nr) {
    // The source list keeps its entry and duplicates are not looked for, so a song can stand in a
    // list several times.
    if ((k != 2 && k != 3) || Listennummer(tag) == 0 || !gültiges_Lied(nr)) return;
    anhängen(k, nr);
    anzeigen(k);
}

// --- The controls ---

void DJ_Listen::Schnellsuche_Change(const QString& text) {
    Suche_ = text;
    Pool_aufbauen();
}

void DJ_Listen::Schnellsuche_Esc() {
    if (!Suche_.isEmpty()) anzeige_.Suche_zeigen(QString());
    Schnellsuche_Change(QString());
}

void DJ_Listen::Kategorie_Click(int c, bool angekreuzt) {
    // Clicks that arrive while boxes are being set are dropped; if the window reports a box set by
    // Kategorie_zeigen as a click, it neither alters the boxes again nor starts another rebuild.
    if (Kategorie_Sperre || c < 1 || c > Kategorien_Anzahl) return;
    {
        const QScopedValueRollback sperre(Kategorie_Sperre, true);
        Kategorie_[std::size_t(c)] = angekreuzt;
        for (int b = 1; b <= Kategorien_Anzahl; ++b) {
            // Box 1 stands for all: clearing it ticks every other box, ticking it clears them; any
            // other box clears box 1.
            bool& an = Kategorie_[std::size_t(b)];
            // Ticking box 5 while box 1 is set leaves 5 ticked, 1 clear and the rest as they were.
            // Clearing the last ticked box other than box 1 leaves none, and the pool becomes
            // empty.
            if (c == 1 && b != 1) an = !angekreuzt;
            if (c != 1 && b == 1) an = false;
            anzeige_.Kategorie_zeigen(b, an);
        }
    }
    Pool_aufbauen();
}

void DJ_Listen::Kategorie_Schema_Click() {
    const int n = std::min<int>(Datenbank::Schemas_Anzahl, Datenbank::Max_Schemas);
    if (n == 0) return;
    QStringList namen;
    for (int s = 1; s <= n; ++s) namen.append(Datenbank::Schema_Name[static_cast<std::size_t>(s)]);
    anzeige_.Schemas_zeigen(namen);
}

void DJ_Listen::Kat_Schemas_Click(int r) {
    const int n = std::min<int>(Datenbank::Schemas_Anzahl, Datenbank::Max_Schemas);
    if (r >= 0 && r < n) {
        {
            const QScopedValueRollback sperre(Kategorie_Sperre, true);
            // Box 1 is cleared with the rest and comes back only if the scheme itself lists
            // category 1.
            Kategorie_.fill(false);
            const auto s = static_cast<std::size_t>(r + 1);
            const int m = std::min<int>(Datenbank::Schema_Anzahl[s], Datenbank::Max_Schema_Kategorien);
            for (int j = 1; j <= m; ++j) {
                // The first index is the place within the scheme, the second the scheme, both from
                // 1. A category without a box is skipped.
                const int c = Datenbank::Schema_Kategorie[static_cast<std::size_t>(j)][s];
                if (c >= 1 && c <= Kategorien_Anzahl) Kategorie_[static_cast<std::size_t>(c)] = true;
            }
            for (int b = 1; b <= Kategorien_Anzahl; ++b) anzeige_.Kategorie_zeigen(b, Kategorie_[std::size_t(b)]);
        }
        Pool_aufbauen();
    }
    // Stands outside the test, so the scheme list is hidden even when no valid row was chosen.
    anzeige_.Schemas_zeigen({});
}

void DJ_Listen::Listen_Mode_Click(int k) {
    // Other numbers are ignored, which keeps Listen_Modus_ within 1..3 for its use as a list
    // index.
    if (k < 1 || k > Listen_Anzahl) return;
    Listen_Modus_ = k;
    anzeige_.Listen_Modus_zeigen(k);
}

std::array<bool, 5> DJ_Listen::Tasten_sichtbar(int k) {
    if (k == 2) return {true, true, true, true, true};
    // Place 0 is key 1. The two move keys are missing because list 3 is sorted at every drawing,
    // which would undo a move.
    if (k == 3) return {true, false, false, true, true};
    return {};
}

std::optional<int> DJ_Listen::Listen_Taste_Click(int index, int r) {
    const int k = Listen_Modus_;
    if (k != 2 && k != 3) return std::nullopt;
    std::vector<OLong>& liste = listen_[kx(k)];
    const auto anzahl = static_cast<std::int32_t>(liste.size());
    switch (index) {
    case 1: {
        // No row (-1), a separator and the random row all give a place outside 1..anzahl, so only
        // songs can be deleted.
        const std::int32_t p = k == 2 ? r + 1 : Listeneintrag_Liste3(r);
        if (p < 1 || p > anzahl) return std::nullopt;
        liste.erase(liste.begin() + (p - 1));
        anzeigen(k);
        return std::nullopt;
    }
    case 2:
    case 3: {
        const std::int32_t p = r + 1;
        const bool hoch = index == 2;
        // Moving up needs a song above and moving down a song below, so the last song cannot pass
        // the random row.
        if (k != 2 || (hoch ? p < 2 || p > anzahl : p < 1 || p >= anzahl)) return std::nullopt;
        const std::int32_t q = hoch ? p - 1 : p + 1;
        // Key 2 on row 2 gives p = 3 and q = 2: entries 3 and 2 exchange their numbers, and row 1
        // is returned for the selection.
        std::swap(liste[std::size_t(p - 1)].Nr, liste[std::size_t(q - 1)].Nr);
        Liste2_anzeigen();
        // The moved song stays selected.
        return q - 1;
    }
    case 4: Listen_Taste_speichern(); return std::nullopt;
    default: return std::nullopt;
    }
}

// --- List files and albums ---

QString DJ_Listen::Dateiwahl(bool speichern) const {
    forms::FileDialogRequest anfrage;
    anfrage.save = speichern;
    anfrage.owner = besitzer_;
    anfrage.filter = Filter;
    // Saving may name a new file; the list asks itself before it replaces one.
    anfrage.flags = speichern ? 0 : forms::OFN_FILEMUSTEXIST;
    // When the dialog yields no value the path is empty, which the callers take as "nothing
    // chosen".
    return forms::askUnlessShuttingDown([&] { return forms::FileDialog(anfrage); }).value_or(QString());
}

void DJ_Listen::Listen_Taste_speichern() {
    if (Liste(Listen_Modus_).empty()) {
        forms::MsgBox(QStringLiteral("Keine Lieder zum speichern da!"), forms::vbInformation, titel_);
        return;
    }
    const QString pfad = Dateiwahl(true);
    if (!pfad.isEmpty()) Liste_speichern(Listen_Modus_, pfad);
}

bool DJ_Listen::Liste_speichern(int k, const QString& pfad) {
    // A new file skips the question. For an existing one, "No" is the default button and only
    // "Yes" goes on to write.
    if (Werkzeuge::Datei_existiert(pfad) &&
        forms::MsgBox(QStringLiteral("Die Datei ") + Werkzeuge::in_Anfuehrungszeichen(pfad) +
                          QStringLiteral(" existiert bereits. Soll sie überschrieben werden?"),
                      forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2, titel_) != forms::vbYes)
        return false;
    if (M3U::schreibe(pfad, Nummern(k))) return true;
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Liste aufgetreten!"), forms::vbInformation,
                  titel_);
    return false;
}

bool DJ_Listen::Liste_laden(int k, bool ersetzen, const QString& pfad) {
    // The whole file is read before the list changes.
    const std::optional<QByteArray> inhalt = M3U::lies_Datei(pfad);
    if (!inhalt) {
        forms::MsgBox(
            Dateiformat::mit_Datei(QStringLiteral("Es ist ein Fehler beim laden der Liste aufgetreten!"), pfad),
            forms::vbInformation, titel_);
        return false;
    }
    // Only the song files of the database folder open now: its path, eight digits and ".MP3".
    const QString ordner = zeichenweise_gross(Datenbank::DB_Verzeichnis);
    // The 12 are eight digits and ".MP3". For the folder "C:/MUSIK/" the length is 21, and
    // "C:/MUSIK/00000042.MP3" gives song 42. The folder must end in "/", because the comparison
    // below includes the slash.
    const qsizetype laenge = ordner.size() + 12;
    std::vector<OLong> gelesen;
    for (const QString& roh : M3U::Zeilen(*inhalt)) {
        const QString zeile = zeichenweise_gross(roh.trimmed());
        if (zeile.size() != laenge) continue;
        const qsizetype schnitt = zeile.lastIndexOf(QLatin1Char('/')) + 1;
        if (QStringView(zeile).left(schnitt) != ordner) continue;
        const QStringView name = QStringView(zeile).mid(schnitt);
        if (!name.endsWith(QLatin1String(".MP3"))) continue;
        const QStringView ziffern = name.left(8);
        // toInt alone would also accept a sign, as in "+0000042". Eight plain digits always fit
        // into 32 bits.
        if (!std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) continue;
        const std::int32_t nr = ziffern.toInt();
        if (gültiges_Lied(nr)) gelesen.push_back(OLong{nr});
    }
    std::vector<OLong>& liste = listen_[kx(k)];
    // Replacing empties the list even if no line of the file named a song of this database.
    if (ersetzen) liste.clear();
    liste.insert(liste.end(), gelesen.begin(), gelesen.end());
    anzeigen(k);
    return true;
}

void DJ_Listen::Album_in_Liste(int k, bool ersetzen, std::int32_t a) {
    if (a < 1) return;
    std::vector<OLong>& liste = listen_[kx(k)];
    if (ersetzen) liste.clear();
    // Titles count from 1. One without a valid song number is left out, so fewer songs than this
    // count may join.
    const int n = Albendaten::Titelzahl(0, a);
    for (int t = 1; t <= n; ++t)
        if (const std::int32_t nr = Albendaten::Lied_von(a, t); gültiges_Lied(nr)) liste.push_back(OLong{nr});
    anzeigen(k);
}

bool DJ_Listen::ersetzen_fragen() const {
    if (Liste(Listen_Modus_).empty()) return true;
    // True means replace, and only "No" leads there; any other answer keeps the present songs and
    // adds the new ones.
    return forms::MsgBox(QStringLiteral("Achtung!") + CR + CR +
                             QStringLiteral("Es befinden sich noch Lieder in der Liste. Sollen die Lieder der zu "
                                            "ladenden Liste dazugefügt (Ja) werden, oder sollen die Liste gelöscht "
                                            "werden und dann geladen werden (Nein)?"),
                         forms::vbYesNo | forms::vbQuestion, titel_) == forms::vbNo;
}

void DJ_Listen::Liste_laden_Playlist() {
    // Only the queue and list 3 take songs from files: the pool is the database's.
    const int k = Listen_Modus_;
    if (k != 2 && k != 3) return;
    // k was taken before the dialogs open, so the songs go to the list that was asked about even
    // if another one is shown meanwhile.
    const bool ersetzen = ersetzen_fragen();
    const QString pfad = Dateiwahl(false);
    if (!pfad.isEmpty() && Werkzeuge::Datei_existiert(pfad)) Liste_laden(k, ersetzen, pfad);
}

bool DJ_Listen::Alben_bereit() const {
    // These cases are refused without a message and before the album file is read.
    if (Fensterflags::Alben_Verwaltung_geladen || (Listen_Modus_ != 2 && Listen_Modus_ != 3)) return false;
    return Albendaten::gelesen_oder_gemeldet(QStringLiteral("Alben"));
}
