/*
 * Keeps two sets of albums in memory and moves them to and from album files. Set 0 belongs to the
 * open database and is edited, searched and saved; set 1 takes a file read for an import. A read
 * fills a local set and swaps it in only when the whole file was good. Albendatei remembers the
 * folder of set 0, so a save needs lese_Alben_Datei or neue_Datenbank first, and reset ends that
 * again.
 */
#include "app/core/alben.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/kopfpruefung.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/sortedlist.h"
#include "platform/runtime/clock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Albendaten {

std::array<std::int32_t, 2> Anzahl_Alben{};
std::array<Satz, 2> Saetze;
bool Alben_geladen = false;
bool Alben_geändert = false;

using namespace forms;

namespace {

// Holds the file ending, the folder the albums belong to and the state of the backup twin. gelesen
// and angelegt set the folder, vergiss clears it, and speichere refuses a folder that does not
// belong.
Dateiformat::Datendatei Albendatei(QStringLiteral("ALB"));
constexpr auto Int32_min = std::numeric_limits<std::int32_t>::min();
constexpr auto Int32_max = std::numeric_limits<std::int32_t>::max();
// The album number closing each entry of the sorted list.
constexpr int Nummernbreite = 4;

Album Ersatz_Album;
Album_Titel Ersatz_Titel;

const Kopfpruefung::Listenart Albenkopf{
    QStringLiteral("Datenbank Alben-Verwaltung"),
    QStringLiteral("Die Alben-Verwaltung-Datei ("),
    QStringLiteral("Die Alben-Verwaltungsdatei ist von einer anderen Programmversion."),
    QStringLiteral("Soll die Alben-Verwaltungsdatei geöffnet und konvertiert werden?"),
    QStringLiteral("Es ist ein Fehler beim öffnen der Alben-Verwaltungsdatei aufgetreten!"),
    0,
};

// Reads the count and the albums after the header, in the field order in which
// schreibe_Alben_Datei writes them; the two must change together. A negative count becomes 0, so
// -3 reads as no albums.
bool lese_Alben(rt::LineReader& datei, std::int32_t& anzahl, Satz& satz) {
    anzahl = std::max<std::int32_t>(static_cast<std::int32_t>(datei.readInteger(Int32_min, Max_Alben)), 0);
    for (int a = 1; a <= anzahl && !datei.failed(); ++a) {
        Album& album = satz.album(a);
        album.Titelzahl = static_cast<std::uint8_t>(datei.readInteger(0, Max_Titel));
        album.Interpret = datei.readLine();
        album.Jahr = static_cast<std::int32_t>(datei.readInteger(Int32_min, Int32_max));
        album.Kennzeichen = Dateiformat::lese_Bool(datei);
        album.Titel = datei.readLine();
        // titel() calls album(a) again, but that entry exists by now, so the vector does not grow
        // and the reference album stays valid.
        for (int t = 1; t <= album.Titelzahl && !datei.failed(); ++t) {
            Album_Titel& titel = satz.titel(a, t);
            titel.Interpret = datei.readLine();
            titel.Dauer = Dateiformat::lese_Zeit(datei);
            titel.verknuepft = Dateiformat::lese_Bool(datei);
            titel.Lied_Nr = static_cast<std::int32_t>(datei.readInteger(Int32_min, Int32_max));
            titel.Titel = datei.readLine();
        }
    }
    // Lines after the last album: the count does not say where the albums end.
    return !datei.failed() && datei.onlyBlankLinesLeft();
}

bool Alben_lesbar(rt::LineReader& datei) {
    std::int32_t anzahl = 0;
    Satz satz;
    return lese_Alben(datei, anzahl, satz);
}

} // namespace

// The vector grows on demand, even for a mere look: nr 7 on an empty set makes seven entries and
// returns the one at index 6. Growth may move the entries, so references to other albums of the
// set must not be held across it.
Album& Satz::album(int nr) {
    if (nr < 1 || nr > Max_Alben) return Ersatz_Album = Album{};
    if (static_cast<int>(alben_.size()) < nr) alben_.resize(static_cast<std::size_t>(nr));
    return alben_[static_cast<std::size_t>(nr - 1)].album;
}

Album_Titel& Satz::titel(int album, int titel) {
    if (album < 1 || album > Max_Alben || titel < 1 || titel > Max_Titel) return Ersatz_Titel = Album_Titel{};
    // Called only for its growth, so that the entry at album - 1 exists before it is indexed.
    this->album(album);
    auto& liste = alben_[static_cast<std::size_t>(album - 1)].titel;
    if (static_cast<int>(liste.size()) < titel) liste.resize(static_cast<std::size_t>(titel));
    return liste[static_cast<std::size_t>(titel - 1)];
}

std::int32_t Anzahl(int satz) { return std::clamp<std::int32_t>(Anzahl_Alben.at(satz == 1 ? 1 : 0), 0, Max_Alben); }

// The range is checked first so that a bad number does not reach the scratch record. The field is
// a byte and could hold 255; the minimum keeps the result at 200, within what titel() accepts.
int Titelzahl(int satz, std::int32_t album) {
    if (album < 1 || album > Max_Alben) return 0;
    return std::min<int>(Alben(satz, album).Titelzahl, Max_Titel);
}

QString Anzeigetext(int satz, std::int32_t album) {
    if (album < 1 || album > Max_Alben) return {};
    const Album& a = Alben(satz, album);
    return a.Interpret + QStringLiteral(" - ") + a.Titel;
}

// Copies the song's data, so later edits of the song do not show in the album by themselves. nr is
// checked against the size of the table, not the count of songs; im_Bestand makes that stricter
// test.
void setze_Lied(std::int32_t album, std::int32_t titel, std::int32_t nr) {
    if (album < 1 || album > Max_Alben || titel < 1 || titel > Max_Titel || nr < 1 || nr > Datenbank::Max_Lieder)
        return;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    Album_Titel& t = Alben_Titel(0, album, titel);
    t.Interpret = lied.Artist;
    t.Titel = lied.Titel;
    t.Dauer = lied.Dauer;
    t.verknuepft = true;
    t.Lied_Nr = nr;
    Alben_geändert = true;
}

bool im_Bestand(const Album_Titel& titel) {
    return titel.verknuepft && titel.Lied_Nr >= 1 && titel.Lied_Nr <= Datenbank::Anzahl_Lieder;
}

std::int32_t Lied_von(std::int32_t album, std::int32_t titel) {
    const Album_Titel& t = Alben_Titel(0, album, titel);
    return im_Bestand(t) ? t.Lied_Nr : 0;
}

bool schreibe_Alben_Datei() {
    const std::int32_t anzahl = Anzahl(0);
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Albenkopf.Kennung);
    datei.printNumber(anzahl);
    for (int a = 1; a <= anzahl; ++a) {
        const Album& album = Alben(0, a);
        const int titelzahl = Titelzahl(0, a);
        // The limited count is written, not the raw field, so that it matches the number of title
        // records that follow; otherwise a reader would take title lines for the next album.
        datei.printNumber(titelzahl);
        datei.printLine(album.Interpret);
        datei.printNumber(album.Jahr);
        Dateiformat::schreibe_Bool(datei, album.Kennzeichen);
        datei.printLine(album.Titel);
        for (int t = 1; t <= titelzahl; ++t) {
            const Album_Titel& titel = Alben_Titel(0, a, t);
            datei.printLine(titel.Interpret);
            Dateiformat::schreibe_Zeit(datei, titel.Dauer);
            Dateiformat::schreibe_Bool(datei, titel.verknuepft);
            datei.printNumber(titel.Lied_Nr);
            datei.printLine(titel.Titel);
        }
    }
    const QString& ordner = Datenbank::DB_Verzeichnis;
    // Also false when the folder is not the one the albums were read from or made for, so the
    // message covers a refusal as well as a failed write.
    if (!Albendatei.speichere(ordner, datei)) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Alben-Verzwaltung aufgetreten!"), vbInformation,
               QStringLiteral("Alben-Verwaltung schreiben"));
        return false;
    }
    return true;
}

bool lese_Alben_Datei(const QString& pfad) {
    const bool eigene = pfad.isEmpty();
    const int nr = eigene ? 0 : 1;
    Dateiformat::Fundort fundort;
    if (eigene) {
        fundort = Albendatei.finde_lesbar(Datenbank::DB_Verzeichnis, Albenkopf.Kennung, Alben_lesbar,
                                          QStringLiteral("Alben-Verwaltung lesen"));
        if (fundort.abgelehnt) return false;
        if (fundort.pfad.isEmpty())
            fundort.pfad = Datenbank::DB_Verzeichnis + Dateiformat::Dateiname(Albendatei.endung());
    } else {
        fundort.pfad = pfad;
    }

    rt::LineReader datei;
    const Kopfpruefung::Kopf kopf = Kopfpruefung::pruefe_Listenkopf(fundort.pfad, datei, Albenkopf);
    if (kopf == Kopfpruefung::Kopf::abgelehnt) return false;

    std::int32_t anzahl = 0;
    Satz satz;
    if (!lese_Alben(datei, anzahl, satz)) {
        datei.close();
        MsgBox(
            Dateiformat::mit_Datei(
                QStringLiteral("Es ist ein Fehler beim lesen der Alben-Verwaltungsdatei aufgetreten!"), fundort.pfad),
            vbInformation, QStringLiteral("Alben-Verwaltung lesen"));
        return false;
    }
    datei.close();
    Anzahl_Alben[nr] = anzahl;
    std::swap(Saetze[nr], satz);
    // The flags speak of the open database's own albums; an import leaves them alone.
    if (eigene) {
        // The user agreed to open a file of another version: marking the albums as changed lets
        // the next save write them in the present format.
        if (kopf == Kopfpruefung::Kopf::nach_Frage) Alben_geändert = true;
        Albendatei.gelesen(fundort, Datenbank::DB_Verzeichnis);
        Alben_geladen = true;
    }
    return true;
}

std::int32_t neues_Album() {
    if (Anzahl_Alben[0] >= Max_Alben) {
        MsgBox(QStringLiteral("Maximal ") + QString::number(Max_Alben) + QStringLiteral(" Alben möglich!"),
               vbInformation, Dateiformat::Programmtitel());
        return 0;
    }
    ++Anzahl_Alben[0];
    initialisiere_Album(Anzahl_Alben[0]);
    return Anzahl_Alben[0];
}

std::int32_t neuer_Album_Titel(std::int32_t album) {
    if (album < 1 || album > Max_Alben) return 0;
    Album& a = Alben(0, album);
    if (a.Titelzahl >= Max_Titel) {
        MsgBox(QStringLiteral("Maximal ") + QString::number(Max_Titel) + QStringLiteral(" pro Album möglich!"),
               vbInformation, Dateiformat::Programmtitel());
        return 0;
    }
    ++a.Titelzahl;
    initialisiere_Album_Titel(album, a.Titelzahl);
    return a.Titelzahl;
}

void initialisiere_Album(std::int32_t album) {
    // A slot of a removed album is used again: every field starts afresh.
    Album& a = Alben(0, album);
    a = Album{};
    a.Jahr = rt::Now().Year();
    a.Titel = QStringLiteral("Album Nr. ") + QString::number(album);
    for (int t = 1; t <= Max_Titel; ++t) initialisiere_Album_Titel(album, t);
}

void initialisiere_Album_Titel(std::int32_t album, std::int32_t titel) {
    Album_Titel& t = Alben_Titel(0, album, titel);
    t = Album_Titel{};
    t.Interpret = Alben(0, album).Interpret;
    t.Titel = QStringLiteral("Lied Nr. ") + QString::number(titel);
}

// The twin alone is enough, because finde_lesbar can put it back under the usual name or read it
// where it lies.
bool Datei_vorhanden() {
    return !Werkzeuge::vorhandene_Datei(Datenbank::DB_Verzeichnis, Dateiformat::Dateiname(Albendatei.endung()))
                .isEmpty() ||
           !Werkzeuge::vorhandene_Datei(Datenbank::DB_Verzeichnis, Dateiformat::Zwillingsname(Albendatei.endung()))
                .isEmpty();
}

bool gelesen_oder_gemeldet(const QString& titel) {
    if (!Datei_vorhanden()) {
        MsgBox(QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung.") + CR + CR +
                   QStringLiteral("Gehen sie zum Menüpunkt Bearbeiten/Alben-Verwaltung um eine anzulegen."),
               vbInformation, titel);
        return false;
    }
    if (!Alben_geladen && !lese_Alben_Datei(QString())) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim lesen der Alben-Verwaltung aufgetreten.") + CR + CR +
                   QStringLiteral("Bitte kontaktieren sie den Autor."),
               vbInformation, titel);
        return false;
    }
    return true;
}

std::vector<std::int32_t> sortierte_Alben(forms::SortedList& Sortier_Liste, const QString& suche) {
    Sortier_Liste.clear();
    const QString Suchtext = Werkzeuge::Grossbuchstaben(suche);
    const std::int32_t anzahl = Anzahl(0);
    for (std::int32_t a = 1; a <= anzahl; ++a) {
        const Album& album = Alben(0, a);
        const QString schluessel = album.Interpret + album.Titel;
        if (!Suchtext.isEmpty() && !Werkzeuge::Grossbuchstaben(schluessel).contains(Suchtext)) continue;
        // The number with leading zeros puts equal names in numeric order and carries the album
        // through the sort: album 12 ends in 0012, which is cut off and read back below. Four
        // digits reach 9999, so Max_Alben must not pass that. The search above ran without the
        // number, so typed digits do not match it.
        Sortier_Liste.addItem(schluessel + Werkzeuge::fuehrende_Nullen(a, Nummernbreite));
    }
    std::vector<std::int32_t> nummern;
    nummern.reserve(static_cast<std::size_t>(Sortier_Liste.count()));
    for (int j = 0; j < Sortier_Liste.count(); ++j)
        nummern.push_back(QStringView(Sortier_Liste.item(j)).right(Nummernbreite).toInt());
    return nummern;
}

// Each call works on the result of the one before: 5 to 6 followed by 6 to 7 carries a title from
// 5 to 7, so a shift upwards has to start with the highest number. Albums not yet loaded are read
// first, since their file still holds the old numbers.
void ersetze_Lied_Nr_in_Alben(std::int32_t alt, std::int32_t neu) {
    if (!Alben_geladen && (!Datei_vorhanden() || !lese_Alben_Datei(QString()))) return;
    for (int a = 1; a <= Anzahl(0); ++a) {
        const int titelzahl = Titelzahl(0, a);
        for (int t = 1; t <= titelzahl; ++t) {
            Album_Titel& titel = Alben_Titel(0, a, t);
            if (titel.verknuepft && titel.Lied_Nr == alt) {
                titel.Lied_Nr = neu;
                // With neu = 0 the link goes, while artist, title and time stay as a song the
                // database does not hold.
                titel.verknuepft = neu >= 1;
                Alben_geändert = true;
            }
        }
    }
}

void neue_Datenbank() {
    reset();
    // Has to follow reset(), which clears it. Set to true, it keeps later calls from trying to
    // read a file that may not exist yet.
    Alben_geladen = true;
    Albendatei.angelegt(Datenbank::DB_Verzeichnis);
}

void reset() {
    Anzahl_Alben = {};
    for (Satz& s : Saetze) s.leeren();
    Alben_geladen = false;
    Alben_geändert = false;
    Albendatei.vergiss();
}

} // namespace Albendaten
