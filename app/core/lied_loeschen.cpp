#include "app/core/lied_loeschen.h"

#include "app/core/abr_datei.h"
#include "app/core/alben.h"
#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/mp3_tag.h"
#include "app/core/umnummerierung.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace Lied_loeschen {

using namespace forms;

namespace {

using forms::CR;

Hooks* aktuelle_Hooks = nullptr;

Hooks& hooks() {
    if (!aktuelle_Hooks) qFatal("Lied_loeschen: das Hauptfenster ist nicht angebunden");
    return *aktuelle_Hooks;
}

QString Pfad(std::int32_t n) { return Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n); }

void Fehler(const QString& text) { MsgBox(text, vbInformation, QStringLiteral("Fehler")); }

// A move by the shell's file operation, so that the user sees its progress and questions.
bool verschiebe(const QString& von, const QString& nach) {
    CSHFileOp op;
    op.ParentWnd = hooks().Besitzer();
    op.AddSourceFile(von);
    op.AddDestFile(nach);
    return op.MoveFiles();
}

} // namespace

void setze_Hooks(Hooks* h) { aktuelle_Hooks = h; }

bool lösche_Lied_Datei(std::int32_t n) {
    // The player lets go of the file when it is stopped.
    if (WinAmp_Steuerung::WinAmp_vorhanden_Flag) {
        WinAmp_Steuerung::Winamp_Kommando(40047, WinAmp_Steuerung::WinAmp_hWnd);
        rt::Sleep(1000);
    }
    const QString datei = Pfad(n);
    if (!Einstellungen::Einstellung_loeschen_in_den_Papierkorb) return QFile::remove(datei) || !QFile::exists(datei);

    // In the trash, the song is found by its readable name.
    const QString lesbar = Datenbank::DB_Verzeichnis + Lied_Dienste::Export_Dateiname(n);
    if (!verschiebe(datei, lesbar)) {
        Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
        return false;
    }
    if (QFile::exists(datei)) rt::Sleep(1000);
    if (QFile::exists(datei) || !QFile::exists(lesbar)) return false;
    CSHFileOp loeschen;
    loeschen.ParentWnd = hooks().Besitzer();
    loeschen.AllowUndo = true;
    loeschen.AddSourceFile(lesbar);
    if (loeschen.DeleteFiles() && !QFile::exists(lesbar)) return true;
    // The song keeps its file: it goes back under its number.
    if (QFile::exists(lesbar)) rt::renameNoReplace(lesbar, datei);
    Fehler(QStringLiteral("Beim Löschen ist ein Fehler aufgetreten!"));
    return false;
}

bool schliesse_Lücke(std::int32_t n) {
    const std::int32_t letzter = Datenbank::Anzahl_Lieder;
    if (n < 1 || n > letzter) return false;
    if (!lösche_Lied_Datei(n) || QFile::exists(Pfad(n))) return false;
    if (n == letzter) {
        Albendaten::ersetze_Lied_Nr_in_Alben(n, 0);
        ABR_Datei::schreibe_ABR_Datei(n, 0);
        --Datenbank::Anzahl_Lieder;
        Liedaenderung::melden();
        return true;
    }
    if (!QFile::exists(Pfad(letzter))) {
        Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
        return false;
    }
    // Until the tables are saved, the database on the disk names the last song by its old number:
    // the rename is recorded first, so that the next open can undo it after a kill.
    const bool umbenannt =
        Umnummerierung::beginne({{Lied_Dienste::Lied_Dateiname(letzter), Lied_Dienste::Lied_Dateiname(n)}}) &&
        (Einstellungen::Einstellung_loeschen_in_den_Papierkorb ? verschiebe(Pfad(letzter), Pfad(n))
                                                               : rt::renameNoReplace(Pfad(letzter), Pfad(n)));
    if (!umbenannt) {
        Fehler(QStringLiteral("Es wurden Lücken in der Datenbank gefunden!") + CR + CR +
               QStringLiteral("Benutzen sie den Menüpunkt Lieer/Wartung/Fehlersuche/Lücken suchen/auffüllen"));
        return false;
    }
    uebernimm_Nummer(letzter, n);
    --Datenbank::Anzahl_Lieder;
    Liedaenderung::melden();
    return true;
}

void uebernimm_Nummer(std::int32_t letzter, std::int32_t n) {
    Albendaten::ersetze_Lied_Nr_in_Alben(n, 0);
    Albendaten::ersetze_Lied_Nr_in_Alben(letzter, n);
    ABR_Datei::schreibe_ABR_Datei(letzter, n);
    Datenbank::Lieder[n] = Datenbank::Lieder[letzter];
}

namespace {

// One step of closing the gaps, worked out before any file moves: the last song leaves the table
// (nach 0), or it moves into the gap nach with that many renames of files (the file a leaving song
// left in the gap waits aside first).
struct Schritt {
    std::int32_t letzter = 0;
    std::int32_t nach = 0;
    std::size_t Umbenennungen = 0;
};

// Closes the gaps of the table, where geht(nr, vorher) tells whether the song now at number nr
// (which had the number vorher before) leaves: those at the end just go, and the last song moves
// into every other gap. With ersetzen, the file that a leaving song left in its gap waits under its
// temporary name until the save. The renames are recorded on the disk before the first of them
// (Umnummerierung), so that a kill at any step leaves every record's file holding its song.
std::int32_t schliesse(const std::function<bool(std::int32_t nr, std::int32_t vorher)>& geht, bool ersetzen,
                       const QString& Beschreibung) {
    const std::int32_t vorher = Datenbank::Anzahl_Lieder;
    const auto Platz = [](std::int32_t nr) { return static_cast<std::size_t>(nr); };
    const std::size_t groesse = Platz(std::max(vorher, 0)) + 1;

    // The steps, on the numbers alone. wo[i]: whose song (by its number before) holds i then.
    std::vector<std::int32_t> wo(groesse);
    for (std::size_t n = 1; n < groesse; ++n) wo[n] = static_cast<std::int32_t>(n);
    std::vector<bool> gefuellt(groesse, false);
    const auto fehlt = [&](std::int32_t nr) { return !gefuellt[Platz(nr)] && geht(nr, wo[Platz(nr)]); };
    std::vector<Schritt> schritte;
    std::vector<Umnummerierung::Umbenennung> plan;
    std::int32_t anzahl = vorher;
    // Songs at the end that go just go; the count shrinks while the last is one.
    const auto kuerze = [&] {
        while (anzahl > 0 && fehlt(anzahl)) schritte.push_back({anzahl--, 0, 0});
    };
    kuerze();
    for (std::int32_t i = 1; i < anzahl; ++i) {
        if (!fehlt(i)) continue;
        Schritt s{anzahl, i, 1};
        if (ersetzen && QFileInfo::exists(Pfad(i))) {
            plan.push_back({Lied_Dienste::Lied_Dateiname(i), Umnummerierung::Wartename(i)});
            ++s.Umbenennungen;
        }
        plan.push_back({Lied_Dienste::Lied_Dateiname(anzahl), Lied_Dienste::Lied_Dateiname(i)});
        schritte.push_back(s);
        wo[Platz(i)] = wo[Platz(anzahl)];
        gefuellt[Platz(i)] = true;
        --anzahl;
        kuerze();
    }
    if (!plan.empty() && !Umnummerierung::beginne(plan)) {
        Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
        return 0;
    }

    // For each song as it was: its number afterwards, 0 when it left.
    std::vector<std::int32_t> neu(groesse);
    for (std::size_t n = 1; n < groesse; ++n) neu[n] = wo[n] = static_cast<std::int32_t>(n);
    std::int32_t Luecken = 0;
    std::size_t erledigt = 0;
    Arbeitsfortschritt arbeit(Beschreibung, static_cast<std::int64_t>(schritte.size()));
    for (std::size_t k = 0; k < schritte.size(); ++k) {
        // At the end of the session no further step begins: the gaps left stay for another time,
        // as after a failed rename, and the tables name the renames done.
        if (k > 0 && !arbeit.weiter(static_cast<std::int64_t>(k))) break;
        const Schritt& s = schritte[k];
        if (s.nach == 0) {
            Albendaten::ersetze_Lied_Nr_in_Alben(s.letzter, 0);
            neu[Platz(wo[Platz(s.letzter)])] = 0;
        } else {
            const std::size_t anfang = erledigt;
            while (erledigt < anfang + s.Umbenennungen && Umnummerierung::benenne_um(plan[erledigt])) ++erledigt;
            if (erledigt < anfang + s.Umbenennungen) {
                // The step is taken back whole, and the gaps left stay for another time. The tables
                // name only the renames done, which is what the next open relies on.
                if (erledigt > anfang)
                    rt::renameNoReplace(Datenbank::DB_Verzeichnis + plan[anfang].nach,
                                        Datenbank::DB_Verzeichnis + plan[anfang].von);
                Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
                break;
            }
            Albendaten::ersetze_Lied_Nr_in_Alben(s.nach, 0);
            Albendaten::ersetze_Lied_Nr_in_Alben(s.letzter, s.nach);
            Datenbank::Lieder[Platz(s.nach)] = Datenbank::Lieder[Platz(s.letzter)];
            neu[Platz(wo[Platz(s.nach)])] = 0;
            neu[Platz(wo[Platz(s.letzter)])] = s.nach;
            wo[Platz(s.nach)] = wo[Platz(s.letzter)];
        }
        --Datenbank::Anzahl_Lieder;
        ++Luecken;
    }
    // The aborted-listening records follow in one rewrite of their file.
    if (Luecken > 0) ABR_Datei::nummeriere_um(neu);
    return Luecken;
}

// The songs that went, once the table tells of them.
std::int32_t gemeldet(std::int32_t gegangen) {
    if (gegangen > 0) Liedaenderung::melden();
    return gegangen;
}

} // namespace

std::int32_t schliesse_Lücken() {
    return gemeldet(schliesse([](std::int32_t nr, std::int32_t) { return !Werkzeuge::Datei_existiert(Pfad(nr)); },
                              false, QStringLiteral("Lücken suchen/auffüllen...")));
}

std::int32_t schliesse_Lücken(const std::vector<bool>& gehen, const QString& Beschreibung) {
    return gemeldet(schliesse(
        [&](std::int32_t, std::int32_t vorher) {
            return vorher >= 0 && static_cast<std::size_t>(vorher) < gehen.size() && gehen[vorher];
        },
        true, Beschreibung));
}

bool speichere_nach_Luecken() {
    // The numbers and the files agree again: the tables are saved at once, so that an end of the
    // program before its own save cannot leave records that name other songs' files.
    return Datenbank::speichere_offene_Datenbank();
}

std::int32_t fülle_Lücken() {
    const QString Titel = QStringLiteral("Lücken suchen/auffüllen");
    if (Datenbank::Anzahl_Lieder < 1) {
        MsgBox(QStringLiteral("Es sind noch keine Lieder in der Datenbank!"), vbInformation, Titel);
        return -1;
    }
    const QString frage =
        QStringLiteral("Achtung: Eine Lücke in der Datenbank ist ein schwerer Fehler!") + CR + CR +
        QStringLiteral("Es existiert zwar noch der Eintag in der Datenbank, aber die MP3-Datei fehlt. ") +
        QStringLiteral(
            "Wenn sie jetzt die Lücken füllen gehen die Informationen über die fehlenden Lieder verloren. ") +
        QStringLiteral("Wenn sie wissen möchten, ob es Lücken gibt, und wenn ja bei welchen Liedern wählen sie den "
                       "Menüpunkt ") +
        QStringLiteral("Namen/Größe mit MP3's vergleichen aus dem Untermenü Wartung/Fehlersuche.") + CR + CR +
        QStringLiteral("Wollen sie jetzt nach Lücken suchen und diese füllen?");
    if (MsgBox(frage, vbYesNo | vbQuestion, Titel) != vbYes) return -1;

    const std::int32_t Luecken = schliesse_Lücken();
    if (Luecken > 0) speichere_nach_Luecken();
    MsgBox(Luecken > 0 ? QStringLiteral("Es wurden ") + QString::number(Luecken) +
                             QStringLiteral(" Lücken gefunden und wieder aufgefüllt.")
                       : QStringLiteral("Es wurden keine Lücken in der Datenbank gefunden."),
           vbInformation, Titel);
    return Luecken;
}

namespace {

QString Zeitstempel(const QString& pfad) { return Werkzeuge::Datum_Zeit_lang(Werkzeuge::Datei_Zeit(pfad)); }

} // namespace

bool Lied_austauschen(const QString& datei, std::int32_t n) {
    const QString Titel = QStringLiteral("Lied austauschen");
    if (datei.isEmpty() || n < 1 || n > Datenbank::Anzahl_Lieder) return false;
    const int vorher =
        MsgBox(QStringLiteral("Wenn sie das Lied jetzt austauschen, wird die alte Version gelöscht.") + CR + CR +
                   QStringLiteral("Wollen sie die alte Version vorher noch irgendwohin kopieren?"),
               vbYesNoCancel | vbQuestion, Titel);
    if (vorher == vbCancel) return false;
    if (vorher == vbYes) hooks().Lied_kopieren();

    const Datenbank::Lied& alt = Datenbank::Lieder[n];
    QString neuer_Titel;
    QString neuer_Artist;
    Lied_Dienste::lese_MP3_Tag(datei, neuer_Titel, neuer_Artist);
    const MP3_Tag::Spielzeit zeit = MP3_Tag::lese_MP3_Header(datei).value_or(MP3_Tag::Spielzeit{});
    const rt::DateTime neue_Dauer = rt::DateTime::TimeSerial(0, zeit.Minuten, zeit.Sekunden);
    const QString frage =
        QStringLiteral("Wollen sie folgendes Lied:") + CR + CR + QStringLiteral("Titel: ") + alt.Titel + CR +
        QStringLiteral("Artist: ") + alt.Artist + CR + QStringLiteral("Kategorie: ") + Datenbank::Kategorie_von(alt) +
        CR + QStringLiteral("Dateigröße: ") + QString::number(alt.Dateigröße) + QStringLiteral(" kBytes") + CR +
        QStringLiteral("Dauer: ") + alt.Dauer.format(rt::DateFormat::ShortTime) + CR + QStringLiteral("Datum/Zeit: ") +
        Zeitstempel(Pfad(n)) + CR + CR + QStringLiteral("durch folgendes Lied:") + CR + CR + QStringLiteral("Titel: ") +
        neuer_Titel + CR + QStringLiteral("Artist: ") + neuer_Artist + CR + QStringLiteral("Dateiname: ") + datei + CR +
        QStringLiteral("Dateigröße: ") +
        QString::number(std::max<std::int64_t>(Werkzeuge::Datei_Laenge(datei), 0) / 1024) + QStringLiteral(" kBytes") +
        CR + QStringLiteral("Dauer: ") + neue_Dauer.format(rt::DateFormat::ShortTime) + CR +
        QStringLiteral("Datum/Zeit: ") + Zeitstempel(datei) + CR + CR + QStringLiteral("austauschen?");
    if (MsgBox(frage, vbYesNo | vbQuestion, QStringLiteral("Lied austuaschen")) != vbYes) return false;

    // The new file comes in beside the old one first; only when it is there does the old one go.
    const QString neu = Pfad(n) + QStringLiteral(".neu");
    QFile::remove(neu);
    CSHFileOp kopieren;
    kopieren.ParentWnd = hooks().Besitzer();
    kopieren.AddSourceFile(datei);
    kopieren.AddDestFile(neu);
    bool gelungen = kopieren.CopyFiles() && QFile::exists(neu);
    if (gelungen) gelungen = lösche_Lied_Datei(n) && rt::renameNoReplace(neu, Pfad(n));
    QFile::remove(neu);
    if (!gelungen) {
        MsgBox(QStringLiteral("Beim austauschen ist ein Fehler aufgetreten!"), vbInformation, Titel);
        return false;
    }
    Datenbank::Lied& lied = Datenbank::Lieder[n];
    Lied_Dienste::lese_MP3_Tag(Pfad(n), lied.Titel, lied.Artist);
    lied.Dateigröße = Lied_Dienste::Lied_Dateigroesse(n);
    lied.Dauer = Lied_Dienste::Lied_Spielzeit(n);
    Liedaenderung::melden();
    return true;
}

} // namespace Lied_loeschen
