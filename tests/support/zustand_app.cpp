// The program's globals that every test of its folders must leave as it found them: the settings,
// the song, album and ignore tables and the song records themselves, the backup directory, the lists
// of an intake from another database, the player's and the song services' state, the window flags,
// the command line, the followers of the songs' notice and the progress display. Linked into each test program of app/,
// they register with the check of the common main.

#include "tests/support/programmzustand.h"
#include "tests/support/zustandswaechter.h"

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/fensterflags.h"
#include "app/core/fortschritt.h"
#include "app/core/ignorieren.h"
#include "app/core/kommandozeile.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/winamp_steuerung.h"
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

// The player state of the program's own instance and the text its messages are built in.
struct Playerzustand {
    QString Meldung = WinAmp_Steuerung::Meldung;
    player::WindowHandle hWnd = WinAmp_Steuerung::WinAmp_hWnd;
    bool vorhanden = WinAmp_Steuerung::WinAmp_vorhanden_Flag;
    std::int32_t Zustand = WinAmp_Steuerung::WinAmp_Zustand;
    bool versteckt = WinAmp_Steuerung::WinAmp_versteckt;
    bool operator==(const Playerzustand&) const = default;
    void setze() const {
        WinAmp_Steuerung::Meldung = Meldung;
        WinAmp_Steuerung::WinAmp_hWnd = hWnd;
        WinAmp_Steuerung::WinAmp_vorhanden_Flag = vorhanden;
        WinAmp_Steuerung::WinAmp_Zustand = Zustand;
        WinAmp_Steuerung::WinAmp_versteckt = versteckt;
    }
};

// The songs started so far.
struct Gestartete {
    std::int32_t letztes = Lied_Dienste::letztes_gestartetes_Lied;
    rt::DateTime Startzeit = Lied_Dienste::Startzeit_letztes_Lied;
    std::array<std::int32_t, Lied_Dienste::Max_gestartete_Lieder + 1> Lieder = Lied_Dienste::Gestartete_Lieder;
    std::int32_t Anzahl = Lied_Dienste::Anzahl_gestartete_Lieder;
    bool operator==(const Gestartete&) const = default;
    void setze() const {
        Lied_Dienste::letztes_gestartetes_Lied = letztes;
        Lied_Dienste::Startzeit_letztes_Lied = Startzeit;
        Lied_Dienste::Gestartete_Lieder = Lieder;
        Lied_Dienste::Anzahl_gestartete_Lieder = Anzahl;
    }
};

// The state of a group of globals, noted as one value of its type (whose constructor reads
// them) and put back by its setze().
template <class Stand> std::unique_ptr<Zustandsteil> Gruppe(const char* name) {
    return Wert<Stand>(
        QString::fromUtf8(name), [] { return Stand(); }, [](const Stand& s) { s.setze(); });
}

// A single global, compared with == and put back by assignment.
template <class T> std::unique_ptr<Zustandsteil> Global(const char* name, T& global) {
    return Wert<T>(
        QString::fromUtf8(name), [&global] { return global; }, [&global](const T& w) { global = w; });
}

const Zustandsteil_anmelden teile[] = {
    Zustandsteil_anmelden(std::make_unique<Einstellungsteil>()),
    Zustandsteil_anmelden(Tabelle("song table", Liedtabelle, Datenbank::reset)),
    Zustandsteil_anmelden(Tabelle("album table", Albentabelle, Albendaten::reset)),
    Zustandsteil_anmelden(Tabelle("ignore table", Ignorierliste, Ignorieren::reset)),
    Zustandsteil_anmelden(Tabelle("backup directory", Backupverzeichnis, Backup::reset)),
    Zustandsteil_anmelden(Tabelle("intake lists", Aufnahmelisten, leere_Aufnahmelisten)),
    // Every record, also those past the count: a test that changed one and lowered the count
    // again has still left it for the next.
    Zustandsteil_anmelden(Global("song records", Datenbank::Lieder)),
    Zustandsteil_anmelden(Gruppe<Playerzustand>("player state")),
    Zustandsteil_anmelden(Gruppe<Gestartete>("started songs")),
    Zustandsteil_anmelden(Global("window flag Splash_geladen", Fensterflags::Splash_geladen)),
    Zustandsteil_anmelden(Global("window flag Alben_Verwaltung_geladen", Fensterflags::Alben_Verwaltung_geladen)),
    Zustandsteil_anmelden(Global("command line", Kommandozeile::Text)),
    Zustandsteil_anmelden(Global("followers of the songs' notice", Liedaenderung::Folger_Liste)),
    Zustandsteil_anmelden(Wert<Fortschrittsanzeige*>(
        QStringLiteral("progress display"), [] { return &Fortschritt(); },
        [](Fortschrittsanzeige* const& a) { setze_Fortschrittsanzeige(a); })),
};

} // namespace
} // namespace testhilfen
