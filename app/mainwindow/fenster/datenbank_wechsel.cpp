#include "app/mainwindow/fenster/datenbank_wechsel.h"

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/splash.h"
#include "app/core/ignorieren.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/core/zugriffsdatei.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSystemTrayIcon>

namespace Datenbank_Wechsel {

using namespace forms;
namespace ES = Einstellungen;

namespace {

using forms::CR;

QString mit_Schraegstrich(const QString& pfad) {
    return pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
}

// Saves the current database before another one takes its place; false when it could not be
// saved and the user does not want to go on without it.
bool speichere_vorher(const QString& frage, const QString& Titel) {
    if (!Datenbank::Datenbank_speichern || Datenbank::speichere_Datenbank(true)) return true;
    return MsgBox(frage, vbYesNo | vbQuestion, Titel) == vbYes;
}

// The albums, the ignore list and the backup directory belong to the folder they were read
// from: another database starts without them and reads its own when it needs them.
void vergiss_Alben_und_Ignorieren() {
    Albendaten::reset();
    Ignorieren::reset();
    Backup::reset();
}

// Another database failed to take the place of the one left for it: that one stays open, and its
// lock file, which leaving it took away, is written again.
void behalte_Sperre() {
    if (Datenbank::Datenbank_speichern && Datenbank::Tabellen_geladen() && !Datenbank::DB_Verzeichnis.isEmpty())
        Zugriffsdatei::schreibe_Zugriffsdatei();
}

// The windows that show the open database's albums or comparisons close before another database
// takes its place; those that are not built have nothing to close.
void schliesse_Fenster_der_Datenbank(Soravel& fenster) {
    if (fenster.Alben_Fenster) fenster.Alben_Fenster->schliessen(false);
    if (fenster.Vergleich_Fenster) fenster.Vergleich_Fenster->schliessen();
    if (fenster.Abgleich_Fenster) fenster.Abgleich_Fenster->schliessen();
}

} // namespace

void öffne_Datenbank_Click(Soravel& fenster) { öffne_Datenbank_Dialog(fenster, Datenbank_öffnen::Dialog(&fenster)); }

void öffne_Datenbank_Dialog(Soravel& fenster, const QString& pfad) {
    if (!speichere_vorher(QStringLiteral("Wollen sie wirklich eine neue Datenbank öffnen, ohne das die alten "
                                         "Informationen gespeichert wurden?"),
                          QStringLiteral("Datenbank öffnen")))
        return;
    // Cancelled: the database stays open, with its lock file.
    if (pfad.isEmpty()) return;
    schliesse_Fenster_der_Datenbank(fenster);

    const QString alt = Datenbank::DB_Verzeichnis;
    const bool speichern_vorher = Datenbank::Datenbank_speichern;
    // Left before the other opens: reopening this very folder must not find its own lock.
    Datenbank::verlasse_Datenbank();
    Datenbank::DB_Verzeichnis = mit_Schraegstrich(pfad);
    if (Datenbank::oeffne_Datenbank()) {
        vergiss_Alben_und_Ignorieren();
        Datenbank_geladen(fenster, false);
        return;
    }
    // The old database stays open: it is saved again at the end, and it is locked again.
    Datenbank::DB_Verzeichnis = alt;
    Datenbank::Datenbank_speichern = speichern_vorher;
    behalte_Sperre();
}

void Datenbank_Click(Soravel& fenster, int index) {
    const int nr = index + 1;
    if (nr >= 1 && nr <= ES::geoeffnete_Datenbanken_Anzahl) {
        const QString gewaehlt = ES::geoeffnete_Datenbanken[nr];
        if (gewaehlt != Datenbank::DB_Verzeichnis) {
            if (Werkzeuge::Verzeichnis_existiert(gewaehlt)) {
                öffne_Datenbank_Dialog(fenster, gewaehlt);
            } else {
                MsgBox(
                    QStringLiteral("Die gewählte Datenbank existiert nicht mehr, oder ist momentan nicht verfügbar."),
                    vbInformation, QStringLiteral("Datenbank öffnen"));
            }
        }
    }
    if (fenster.Datenbank->count() > 0) fenster.Datenbank->setCurrentIndex(0);
}

void Datenbank_neu_Click(Soravel& fenster) { Datenbank_erstellen(fenster, true, true); }

bool Datenbank_erstellen(Soravel& fenster, bool Kategorien_fragen, bool Kategorien_uebernehmen) {
    const QString Titel = QStringLiteral("Datenbank erstellen");
    if (!speichere_vorher(QStringLiteral("Wollen sie wirklich eine neue Datenbank erstellen, ohne das die alten "
                                         "Informationen gespeichert wurden?"),
                          Titel))
        return false;
    MsgBox(QStringLiteral("Geben sie bitte das Ober-Verzeichnis an, in dem die neue Datenbank erstellt werden soll."),
           vbInformation, Titel);
    const QString oben =
        Verzeichniswahl::waehle_Verzeichnis(&fenster, QStringLiteral("Verzeichnis der neuen Soravel:"));
    if (oben.isEmpty()) return false;
    const QString name = InputBox(QStringLiteral("Bitte geben sie den Namen der neuen Datenbank an."), Titel);
    if (name.isEmpty()) return false;
    const QString ordner = mit_Schraegstrich(oben) + name;
    // One level only: the parent must exist, the folder must not.
    if (name.contains(QLatin1Char('/')) || !QDir(mit_Schraegstrich(oben)).mkdir(name)) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim anlegen der Datenbank aufgetreten!") + CR + CR +
                   QStringLiteral("Eventuell existiert das Verzeichnis") + CR + ordner + CR +
                   QStringLiteral("bereits."),
               vbInformation, Dateiformat::Programmtitel());
        return false;
    }
    schliesse_Fenster_der_Datenbank(fenster);
    bool uebernehmen = Kategorien_uebernehmen;
    if (Kategorien_fragen)
        uebernehmen =
            MsgBox(QStringLiteral("Wollen sie die Kategorien aus der aktuellen Datenbank in die neue übernehmen?"),
                   vbYesNo | vbQuestion, Titel) == vbYes;
    // The folder changes only after the last question: until then the tables stay the old
    // database's, in its folder, and that database stays open and locked.
    Datenbank::verlasse_Datenbank();
    Datenbank::DB_Verzeichnis = mit_Schraegstrich(ordner);
    Datenbank::setze_Standard_Kategorien(!uebernehmen);
    // A new database has no albums, no ignore list and no backup directory yet: the first two
    // count as read, and empty.
    vergiss_Alben_und_Ignorieren();
    Albendaten::neue_Datenbank();
    Ignorieren::neue_Datenbank();
    Datenbank::Datenbank_speichern = true;
    Datenbank_geladen(fenster, false);
    return true;
}

void Datenbank_geladen(Soravel& fenster, bool Startkategorien) {
    Splash::entladen();
    fenster.SysTray->setVisible(ES::Einstellung_System_Tray_Symbol_immer_sichtbar && fenster.Tray_verfuegbar());
    Kategorien::Anz_Kat_Schemas_Click(fenster, Datenbank::Schemas_Anzahl);
    merke_geöffnete_Datenbank(fenster);
    Liederliste::aktualisiere_Kategorie_List(fenster, Startkategorien);
    fenster.sortieren[2]->setChecked(true);
    fenster.Schnellsuche->clear();
    fenster.setEnabled(true);
    if (fenster.Schnellsuche->isVisible() && fenster.Schnellsuche->isEnabled()) fenster.Schnellsuche->setFocus();
}

void merke_geöffnete_Datenbank(Soravel& fenster) {
    auto& liste = ES::geoeffnete_Datenbanken;
    int anzahl = std::min<int>(ES::geoeffnete_Datenbanken_Anzahl, ES::Max_Liste);
    int treffer = 0;
    for (int i = 1; i <= anzahl && treffer == 0; ++i)
        if (liste[i] == Datenbank::DB_Verzeichnis) treffer = i;
    if (treffer > 0) {
        // The hit moves to the top, the others keep their order.
        const QString oben = liste[treffer];
        for (int i = treffer; i > 1; --i) liste[i] = liste[i - 1];
        liste[1] = oben;
    } else {
        if (anzahl < ES::Max_Liste) ++anzahl;
        for (int i = anzahl; i > 1; --i) liste[i] = liste[i - 1];
        liste[1] = Datenbank::DB_Verzeichnis;
    }
    ES::geoeffnete_Datenbanken_Anzahl = static_cast<std::uint8_t>(anzahl);

    const QSignalBlocker still(fenster.Datenbank);
    fenster.Datenbank->clear();
    for (int i = 1; i <= anzahl; ++i) fenster.Datenbank->addItem(liste[i]);
    if (anzahl > 0) fenster.Datenbank->setCurrentIndex(0);
}

void Menü_schreibe_Datenbank_Click(Soravel&) {
    const QString Titel = QStringLiteral("Datenbank speichern");
    if (!Datenbank::Datenbank_speichern) {
        MsgBox(QStringLiteral(" Die Datenbank kann nicht gespeichert werden. Eventuell ist keine geöffnet?"),
               vbInformation, Titel);
        return;
    }
    MsgBox(QStringLiteral("Dieses Programm speichert die Änderungen an der Datenbank automatisch, ") +
               QStringLiteral("wenn eine neue geöffnet wird, oder wenn das Programm beendet wird.") + CR + CR +
               QStringLiteral("Aus diesem Grund ist es normalerweise nicht nötig die Änderungen mit diesem Menüpunkt "
                              "zu speichern."),
           vbInformation, Titel);
    if (!Datenbank::speichere_Datenbank(true))
        MsgBox(QStringLiteral("Es ist ein Fehler beim speichern aufgetreten!"), vbInformation, Titel);
}

void verbinde(Soravel& fenster) {
    Soravel* f = &fenster;
    QObject::connect(fenster.öffne_Datenbank, &QAction::triggered, f, [f] { öffne_Datenbank_Click(*f); });
    QObject::connect(fenster.öffne_Datenbank_Button, &QPushButton::clicked, f, [f] { öffne_Datenbank_Click(*f); });
    QObject::connect(fenster.Datenbank_neu, &QAction::triggered, f, [f] { Datenbank_neu_Click(*f); });
    QObject::connect(fenster.Menü_schreibe_Datenbank, &QAction::triggered, f,
                     [f] { Menü_schreibe_Datenbank_Click(*f); });
    // Only a choice of the user opens a database, never the refill of the list.
    QObject::connect(fenster.Datenbank, &QComboBox::activated, f, [f](int index) { Datenbank_Click(*f, index); });
}

} // namespace Datenbank_Wechsel
