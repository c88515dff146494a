#include "app/maintenance/fenster/aufnahme_fenster.h"

#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/lied_dienste.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QAction>
#include <QLineEdit>

Aufnahme_Fenster::Aufnahme_Fenster(Soravel& hauptfenster, DBadd_Kategorien& zuordnung)
    : f_(hauptfenster), liste_(hauptfenster, zuordnung), dialog_(&hauptfenster) {
    QObject::connect(f_.add_Datenbank, &QAction::triggered, &liste_, [this] { add_Datenbank_Click(); });
}

Aufnahme_Fenster::~Aufnahme_Fenster() = default;

void Aufnahme_Fenster::Backup_Datenbank_anlegen(const QString&) {}

void Aufnahme_Fenster::add_Datenbank_Click() {
    const QString ordner = Datenbank_öffnen::Dialog(&f_);
    if (ordner.isEmpty()) return;
    // The header, the categories and the songs; a folder without a database, a refused or a
    // damaged file end here with their message.
    DB_Hinzufuegen::Fremde_Datenbank fremd;
    if (!fremd.lese(ordner)) return;
    if (dialog_.wählen(&f_)) {
        f_.Schnellsuche->setFocus();
        return;
    }
    liste_.Reset();
    for (const DB_Hinzufuegen::Fremdes_Lied& lied : fremd.gewaehlte()) {
        liste_.add_MP3_Tag(lied.Artist + QStringLiteral(" - ") + lied.Titel);
        liste_.add_Lied(DB_Hinzufuegen::Quell_Verzeichnis_Hinzufuegen + Lied_Dienste::Lied_Dateiname(lied.Nr),
                        lied.Kategorie);
        liste_.add_MP3_Größe(lied.Dateigröße);
    }
    f_.setEnabled(false);
    liste_.activate(Neue_Lieder::Quelle::Datenbank, false);
}
