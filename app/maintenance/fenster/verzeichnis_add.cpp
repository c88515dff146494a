/*
 * Supplies the captions for the general folder window and fills it with the recently added folders
 * from the settings.
 */
#include "app/maintenance/fenster/verzeichnis_add.h"

#include "app/core/einstellungen.h"

#include <algorithm>

Verzeichnis_add::Verzeichnis_add(QWidget* hauptfenster)
    : Verzeichnis_Auswahl(hauptfenster, {QStringLiteral("Verzeichnis_add"), QStringLiteral("Verzeichnis hinzufügen"),
                                         QStringLiteral("zuletzt hinzugefügte Verzeichnisse:"),
                                         QStringLiteral("Verzeichnis hinzufügen:"), true}) {}

QString Verzeichnis_add::Dialog(QWidget* hauptfenster) {
    // While such a window is open, a further call returns empty at once, just like a cancel.
    if (schon_offen()) return {};
    QStringList eintraege;
    // Entries start at 1; the limit keeps a larger count inside the list.
    const int anzahl = std::min<int>(Einstellungen::Verzeichnis_hinzufuegen_Anzahl, Einstellungen::Max_Liste);
    for (int i = 1; i <= anzahl; ++i) eintraege << Einstellungen::Verzeichnisse_hinzufuegen[i];
    return warte(new Verzeichnis_add(hauptfenster), eintraege);
}
