// The program's globals that every test of its folders must leave as it found them: the settings,
// the song, album and ignore tables, the backup directory and the lists of an intake from another
// database. Linked into each test program of app/, they register with the check of the common main.

#include "tests/support/programmzustand.h"
#include "tests/support/zustandswaechter.h"

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "app/maintenance/db_hinzufuegen.h"

#include <QStringList>

#include <optional>

namespace testhilfen {
namespace {

class Einstellungsteil final : public Zustandsteil {
public:
    void merke() override { stand_.emplace(); }
    QStringList Abweichungen() const override { return stand_->Abweichungen(Einstellungen_Stand()); }
    void stelle_her() override { stand_->setze(); }

private:
    std::optional<Einstellungen_Stand> stand_;
};

// A table compared by a short text of its counts, flags and folder (cheap enough for every test),
// and emptied by its module's reset.
std::unique_ptr<Zustandsteil> Tabelle(const char* name, QString (*text)(), void (*reset)()) {
    return Wert<QString>(QString::fromUtf8(name), text, [reset](const QString&) { reset(); });
}

template <class Feld> QString verbunden(const Feld& feld) {
    QStringList teile;
    for (const auto& wert : feld) teile << QVariant::fromValue(wert).toString();
    return teile.join(QLatin1Char('|'));
}

QString Liedtabelle() {
    using namespace Datenbank;
    return QStringList{QString::number(Anzahl_Lieder),
                       QString::number(Anzahl_Kategorien),
                       QString::number(Schemas_Anzahl),
                       verbunden(Kategorie_Name),
                       DB_Verzeichnis,
                       QString::number(DB_geladen),
                       QString::number(Datenbank_speichern),
                       QString::number(Tabellen_geladen()),
                       QString::number(nur_Temp_konvertiert)}
        .join(QLatin1Char(';'));
}

QString Albentabelle() {
    using namespace Albendaten;
    return QStringList{QString::number(Anzahl_Alben[0]), QString::number(Anzahl_Alben[1]),
                       QString::number(Alben_geladen), QString::number(Alben_geändert)}
        .join(QLatin1Char(';'));
}

QString Ignorierliste() {
    using namespace Ignorieren;
    return QStringList{QString::number(Ignorieren_Anzahl), QString::number(Ignorieren_geladen),
                       QString::number(Ignorieren_geändert)}
        .join(QLatin1Char(';'));
}

QString Backupverzeichnis() { return QString::number(Backup::Backup_Verzeichnis_Anzahl); }

QString Aufnahmelisten() {
    using namespace DB_Hinzufuegen;
    return QStringList{Quell_Verzeichnis_Hinzufuegen, QString::number(Kat_Anzahl_Hinzufuegen),
                       verbunden(Kat_Namen_Hinzufuegen), verbunden(Kat_Wahl_Hinzufuegen)}
        .join(QLatin1Char(';'));
}

const Zustandsteil_anmelden teile[] = {
    Zustandsteil_anmelden(std::make_unique<Einstellungsteil>()),
    Zustandsteil_anmelden(Tabelle("song table", Liedtabelle, Datenbank::reset)),
    Zustandsteil_anmelden(Tabelle("album table", Albentabelle, Albendaten::reset)),
    Zustandsteil_anmelden(Tabelle("ignore table", Ignorierliste, Ignorieren::reset)),
    Zustandsteil_anmelden(Tabelle("backup directory", Backupverzeichnis, Backup::reset)),
    Zustandsteil_anmelden(Tabelle("intake lists", Aufnahmelisten, DB_Hinzufuegen::reset)),
};

} // namespace
} // namespace testhilfen
