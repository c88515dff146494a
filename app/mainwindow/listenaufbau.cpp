/*
 * Computes what the main window's list displays from the tables in Datenbank and Albendaten: sort
 * keys, filter, row texts, totals, album rows and category schemes. The functions keep no state of
 * their own. Numbers of songs, albums, categories and schemes count from 1, while list rows count
 * from 0. Schema_Kategorien reads back what speichere_Schema writes, so both must agree on the
 * table's layout.
 */
#include "app/mainwindow/listenaufbau.h"

#include "app/core/alben.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/sortedlist.h"

#include <QStringBuilder>

namespace Listenaufbau {

namespace {

// A number outside the category table gives an empty name.
QString Kategorie(int k) {
    return k >= 1 && k <= Datenbank::Max_Kategorien ? Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]
                                                    : QString();
}

} // namespace

// For the title "Help" by "Abba", mode 1 gives "HELPABBA" and mode 2 "ABBAHELP"; another mode
// gives an empty key.
QString Schluessel(const Datenbank::Lied& lied, int Sortiermodus) {
    if (Sortiermodus != 1 && Sortiermodus != 2) return {};
    const QString& vorn = Sortiermodus == 1 ? lied.Titel : lied.Artist;
    const QString& hinten = Sortiermodus == 1 ? lied.Artist : lied.Titel;
    // Room for the number that the sort entry appends.
    QString schluessel;
    schluessel.reserve(vorn.size() + hinten.size() + Schluessel_Reserve);
    schluessel.append(vorn).append(hinten);
    return Werkzeuge::Grossbuchstaben(std::move(schluessel));
}

bool gezeigt(const Auswahl& auswahl, const Datenbank::Lied& lied) {
    const int k = lied.Kategorie;
    // The range test must stand before the array access, since a song may carry a category without
    // a box.
    return auswahl[1] || (k >= 1 && k <= Datenbank::Max_Kategorien && auswahl[static_cast<std::size_t>(k)]);
}

QString Zeilentext(const Datenbank::Lied& lied, int Sortiermodus) {
    switch (Sortiermodus) {
    case 1: return Artist_Titel(lied);
    case 2: return lied.Artist % QStringLiteral(" - ") % lied.Titel;
    default: return {};
    }
}

QString Artist_Titel(const Datenbank::Lied& lied) {
    return lied.Titel % QStringLiteral(" (") % lied.Artist % QLatin1Char(')');
}

// 1:02:03 gives 3600 + 120 + 3 = 3723; the date part is not read.
std::int32_t Sekunden(const rt::DateTime& Dauer) { return Dauer.Hour() * 3600 + Dauer.Minute() * 60 + Dauer.Second(); }

// Leaves Anzahl alone; the caller sets the number of rows.
void Summen::addiere(const Datenbank::Lied& lied) {
    kB += lied.Dateigröße;
    Sekunden += Listenaufbau::Sekunden(lied.Dauer);
}

// The division drops the remainder: 2047 kB shows as 1.
QString Summen::Groesse_Text() const { return QString::number(kB / 1024); }

QString Summen::Dauer_Text() const {
    // The 64-bit sum is capped before the cast, so a huge total stays at the largest 32-bit value
    // instead of turning negative.
    return Lied_Dienste::Zeit_Text(static_cast<std::int32_t>(std::min<std::int64_t>(Sekunden, INT32_MAX)));
}

std::vector<std::int32_t> Albenliste(forms::SortedList& Sortier_Liste) {
    if (!Albendaten::Alben_geladen) {
        // Emptied as well, so that no entries of an earlier list remain in the shared work list.
        Sortier_Liste.clear();
        return {};
    }
    return Albendaten::sortierte_Alben(Sortier_Liste, QString());
}

QString Albumtitelzeile(std::int32_t a, std::int32_t t) {
    const Albendaten::Album_Titel& titel = Albendaten::Alben_Titel(0, a, t);
    // On an album by "Queen", a title by "Queen" shows its title alone, one by "Bowie" shows
    // "Bowie - " before it. The separator needs both parts.
    QString text = titel.Interpret != Albendaten::Alben(0, a).Interpret ? titel.Interpret : QString();
    if (!text.isEmpty() && !titel.Titel.isEmpty()) text += QStringLiteral(" - ");
    return text + titel.Titel;
}

// With 3 rows, Up from row 0 leads to -1 (no selection) and from there to row 2; Down from row 2
// leads straight to row 0, as it does from -1. An empty list leaves the row unchanged.
int Zeile_nach_Pfeil(int zeile, int anzahl, bool hoch) {
    if (anzahl <= 0) return zeile;
    if (hoch) return zeile < 0 ? anzahl - 1 : zeile - 1;
    return zeile < anzahl - 1 ? zeile + 1 : 0;
}

std::vector<int> Schema_Kategorien(int s) {
    std::vector<int> boxen;
    if (s < 1 || s > Datenbank::Max_Schemas) return boxen;
    // The stored count is limited to the table's size before it serves as a loop bound.
    const int n =
        std::min<int>(Datenbank::Schema_Anzahl[static_cast<std::size_t>(s)], Datenbank::Max_Schema_Kategorien);
    for (int j = 1; j <= n; ++j) {
        // Numbers of deleted categories (and 0) name no box and are skipped.
        const int k = Datenbank::Schema_Kategorie[static_cast<std::size_t>(j)][static_cast<std::size_t>(s)];
        if (k >= 1 && k <= Datenbank::Anzahl_Kategorien && k <= Datenbank::Max_Kategorien) boxen.push_back(k);
    }
    return boxen;
}

// The first table index is the place within the scheme, the second the scheme. Ticked boxes 2 and
// 5 are stored at places 1 and 2 with a count of 2; older entries behind the count remain, but
// Schema_Kategorien stops before them.
void speichere_Schema(int s, const Auswahl& auswahl) {
    if (s < 1 || s > Datenbank::Max_Schemas) return;
    int n = 0;
    const int letzte = std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien);
    for (int k = 1; k <= letzte; ++k) {
        if (!auswahl[static_cast<std::size_t>(k)]) continue;
        ++n;
        Datenbank::Schema_Kategorie[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)] =
            static_cast<std::uint8_t>(k);
    }
    Datenbank::Schema_Anzahl[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(n);
}

// Mask 5 has bits 0 and 2 set and ticks boxes 1 and 3. Bits beyond the existing categories are
// ignored.
std::vector<int> Startkategorien(std::int32_t maske) {
    std::vector<int> boxen;
    const int letzte = std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien);
    for (int k = 1; k <= letzte; ++k)
        if (static_cast<std::uint32_t>(maske) & (std::uint32_t{1} << (k - 1))) boxen.push_back(k);
    return boxen;
}

// Joined with + instead of arg(), so that a "%1" within a title or artist stays as it is.
QString Kategorie_Frage(const Datenbank::Lied& lied, int neu) {
    const QChar q(u'"');
    return QStringLiteral("Wollen sie die Kategorie des Liedes ") + q + lied.Titel + q + QStringLiteral(" von ") + q +
           lied.Artist + q + QStringLiteral(" wirklich von ") + q + Kategorie(lied.Kategorie) + q +
           QStringLiteral(" auf ") + q + Kategorie(neu) + q + QStringLiteral(" ändern?");
}

} // namespace Listenaufbau
