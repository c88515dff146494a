#include "app/mainwindow/fenster/anbindungen.h"

#include <QtGlobal>

namespace Anbindungen {

namespace {

struct Tabelle {
    Playlist_Anbindung* Playlist = nullptr;
    Alben_Anbindung* Alben = nullptr;
    Vergleichsergebnis_Anbindung* Vergleichsergebnis = nullptr;
    Live_Abgleich_Anbindung* Live_Abgleich = nullptr;
    DJ_Anbindung* DJ = nullptr;
    DJ_alt_Anbindung* DJ_alt = nullptr;
    Statistik_Anbindung* Statistik = nullptr;
    Kategorie_Editor_Anbindung* Kategorie_Editor = nullptr;
    Neue_Lieder_Anbindung* Neue_Lieder = nullptr;
    Datei_Ausgabe_Anbindung* Datei_Ausgabe = nullptr;
    Ignorieren_Liste_Anbindung* Ignorieren_Liste = nullptr;
    Backup_Warnung_Anbindung* Backup_Warnung = nullptr;
};

Tabelle tabelle;

} // namespace

QString Name(Fenster fenster) {
    switch (fenster) {
    case Fenster::Playlist: return QStringLiteral("Playlist_Anbindung");
    case Fenster::Alben: return QStringLiteral("Alben_Anbindung");
    case Fenster::Vergleichsergebnis: return QStringLiteral("Vergleichsergebnis_Anbindung");
    case Fenster::Live_Abgleich: return QStringLiteral("Live_Abgleich_Anbindung");
    case Fenster::DJ: return QStringLiteral("DJ_Anbindung");
    case Fenster::DJ_alt: return QStringLiteral("DJ_alt_Anbindung");
    case Fenster::Statistik: return QStringLiteral("Statistik_Anbindung");
    case Fenster::Kategorie_Editor: return QStringLiteral("Kategorie_Editor_Anbindung");
    case Fenster::Neue_Lieder: return QStringLiteral("Neue_Lieder_Anbindung");
    case Fenster::Datei_Ausgabe: return QStringLiteral("Datei_Ausgabe_Anbindung");
    case Fenster::Ignorieren_Liste: return QStringLiteral("Ignorieren_Liste_Anbindung");
    case Fenster::Backup_Warnung: return QStringLiteral("Backup_Warnung_Anbindung");
    }
    return {};
}

bool installiert(Fenster fenster) {
    switch (fenster) {
    case Fenster::Playlist: return tabelle.Playlist != nullptr;
    case Fenster::Alben: return tabelle.Alben != nullptr;
    case Fenster::Vergleichsergebnis: return tabelle.Vergleichsergebnis != nullptr;
    case Fenster::Live_Abgleich: return tabelle.Live_Abgleich != nullptr;
    case Fenster::DJ: return tabelle.DJ != nullptr;
    case Fenster::DJ_alt: return tabelle.DJ_alt != nullptr;
    case Fenster::Statistik: return tabelle.Statistik != nullptr;
    case Fenster::Kategorie_Editor: return tabelle.Kategorie_Editor != nullptr;
    case Fenster::Neue_Lieder: return tabelle.Neue_Lieder != nullptr;
    case Fenster::Datei_Ausgabe: return tabelle.Datei_Ausgabe != nullptr;
    case Fenster::Ignorieren_Liste: return tabelle.Ignorieren_Liste != nullptr;
    case Fenster::Backup_Warnung: return tabelle.Backup_Warnung != nullptr;
    }
    return false;
}

QStringList fehlende(std::span<const Fenster> fenster) {
    QStringList namen;
    for (const Fenster f : fenster)
        if (!installiert(f)) namen << Name(f);
    return namen;
}

Playlist_Anbindung* Playlist() { return tabelle.Playlist; }
Alben_Anbindung* Alben() { return tabelle.Alben; }
Vergleichsergebnis_Anbindung* Vergleichsergebnis() { return tabelle.Vergleichsergebnis; }
Live_Abgleich_Anbindung* Live_Abgleich() { return tabelle.Live_Abgleich; }
DJ_Anbindung* DJ() { return tabelle.DJ; }
DJ_alt_Anbindung* DJ_alt() { return tabelle.DJ_alt; }
Statistik_Anbindung* Statistik() { return tabelle.Statistik; }
Kategorie_Editor_Anbindung* Kategorie_Editor() { return tabelle.Kategorie_Editor; }
Neue_Lieder_Anbindung* Neue_Lieder() { return tabelle.Neue_Lieder; }
Datei_Ausgabe_Anbindung* Datei_Ausgabe() { return tabelle.Datei_Ausgabe; }
Ignorieren_Liste_Anbindung* Ignorieren_Liste() { return tabelle.Ignorieren_Liste; }
Backup_Warnung_Anbindung* Backup_Warnung() { return tabelle.Backup_Warnung; }

void setze(Playlist_Anbindung* a) { tabelle.Playlist = a; }
void setze(Alben_Anbindung* a) { tabelle.Alben = a; }
void setze(Vergleichsergebnis_Anbindung* a) { tabelle.Vergleichsergebnis = a; }
void setze(Live_Abgleich_Anbindung* a) { tabelle.Live_Abgleich = a; }
void setze(DJ_Anbindung* a) { tabelle.DJ = a; }
void setze(DJ_alt_Anbindung* a) { tabelle.DJ_alt = a; }
void setze(Statistik_Anbindung* a) { tabelle.Statistik = a; }
void setze(Kategorie_Editor_Anbindung* a) { tabelle.Kategorie_Editor = a; }
void setze(Neue_Lieder_Anbindung* a) { tabelle.Neue_Lieder = a; }
void setze(Datei_Ausgabe_Anbindung* a) { tabelle.Datei_Ausgabe = a; }
void setze(Ignorieren_Liste_Anbindung* a) { tabelle.Ignorieren_Liste = a; }
void setze(Backup_Warnung_Anbindung* a) { tabelle.Backup_Warnung = a; }

void entferne_alle() { tabelle = Tabelle{}; }

} // namespace Anbindungen

Fensteranbindungen::Fensteranbindungen(Soravel& /*fenster*/) {
    // The windows of Anbindungen::gebaute are made and installed here, for the main window.
    const QStringList fehlend = Anbindungen::fehlende(Anbindungen::gebaute);
    if (!fehlend.isEmpty()) qFatal("Fenster ohne Anbindung: %s", qUtf8Printable(fehlend.join(QStringLiteral(", "))));
}

Fensteranbindungen::~Fensteranbindungen() { Anbindungen::entferne_alle(); }
