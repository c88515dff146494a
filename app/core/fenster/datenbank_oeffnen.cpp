/*
 * Supplies the inherited folder window with its captions and the remembered databases, then hands
 * the waiting to the base class.
 */
#include "app/core/fenster/datenbank_oeffnen.h"

#include "app/core/einstellungen.h"

#include <algorithm>

Datenbank_öffnen::Datenbank_öffnen(QWidget* hauptfenster)
    : Verzeichnis_Auswahl(hauptfenster, {QStringLiteral("Datenbank_öffnen"), QStringLiteral("Datenbank wählen"),
                                         QStringLiteral("zuletzt geöffnete Datenbanken:"),
                                         QStringLiteral("Verzeichnis der Soravel:"), false}) {}

QString Datenbank_öffnen::Dialog(QWidget* hauptfenster) {
    if (schon_offen()) return {};
    QStringList eintraege;
    // The entries count from 1: a count of 3 reads indexes 1, 2 and 3, and a larger count stops at
    // Max_Liste.
    const int anzahl = std::min<int>(Einstellungen::geoeffnete_Datenbanken_Anzahl, Einstellungen::Max_Liste);
    for (int i = 1; i <= anzahl; ++i) eintraege << Einstellungen::geoeffnete_Datenbanken[i];
    return warte(new Datenbank_öffnen(hauptfenster), eintraege);
}
