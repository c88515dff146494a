/*
 * Keeps one untyped pointer per window interface in a table indexed by Fenster, so that the main
 * window can reach windows that install themselves. pruefe ends the program when an expected entry
 * is empty, and the destructor of Fensteranbindungen clears the table.
 */
#include "app/mainwindow/fenster/anbindungen.h"

#include <QtGlobal>

namespace Anbindungen {

namespace {

constexpr std::size_t Anzahl = alle.size();
std::array<void*, Anzahl> tabelle{};

// The names of the interfaces, in the order of Fenster.
constexpr std::array<const char*, Anzahl> Namen = {
    "DJ_alt_Anbindung",
};

std::size_t Index(Fenster fenster) { return static_cast<std::size_t>(fenster); }

} // namespace

QString Name(Fenster fenster) { return QString::fromLatin1(Namen[Index(fenster)]); }
bool installiert(Fenster fenster) { return eintrag(fenster) != nullptr; }

QStringList fehlende(std::span<const Fenster> fenster) {
    QStringList namen;
    for (const Fenster f : fenster)
        if (!installiert(f)) namen << Name(f);
    return namen;
}

void* eintrag(Fenster fenster) { return tabelle[Index(fenster)]; }
void setze_eintrag(Fenster fenster, void* anbindung) { tabelle[Index(fenster)] = anbindung; }
// The table does not own what it points to: clearing forgets the entries and deletes nothing.
void entferne_alle() { tabelle.fill(nullptr); }

} // namespace Anbindungen

// Collects the missing names first, so that one message lists them all.
void Fensteranbindungen::pruefe() {
    const QStringList fehlend = Anbindungen::fehlende(Anbindungen::gebaute);
    if (!fehlend.isEmpty()) qFatal("Fenster ohne Anbindung: %s", qUtf8Printable(fehlend.join(QStringLiteral(", "))));
}

Fensteranbindungen::~Fensteranbindungen() { Anbindungen::entferne_alle(); }
