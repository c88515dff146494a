#include "app/core/lied_loeschen.h"

#include "app/core/abr_datei.h"
#include "app/core/alben.h"
#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fensterflags.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"

#include <QFile>
#include <QThread>

namespace Lied_loeschen {

using namespace forms;

namespace {

constexpr char16_t CR = u'\r';

QString Pfad(std::int32_t n) { return Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n); }

void pausiere(int ms) {
    if (warte) {
        warte(ms);
    } else {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

void Fehler(const QString& text) { MsgBox(text, vbInformation, QStringLiteral("Fehler")); }

// A move by the shell's file operation, so that the user sees its progress and questions.
bool verschiebe(const QString& von, const QString& nach) {
    CSHFileOp op;
    op.ParentWnd = Besitzer;
    op.AddSourceFile(von);
    op.AddDestFile(nach);
    return op.MoveFiles();
}

} // namespace

bool lösche_Lied_Datei(std::int32_t n) {
    // The player lets go of the file when it is stopped.
    if (WinAmp_Steuerung::WinAmp_vorhanden_Flag) {
        WinAmp_Steuerung::Winamp_Kommando(40047, WinAmp_Steuerung::WinAmp_hWnd);
        pausiere(1000);
    }
    const QString datei = Pfad(n);
    if (!Einstellungen::Einstellung_loeschen_in_den_Papierkorb) return QFile::remove(datei) || !QFile::exists(datei);

    // In the trash, the song is found by its readable name.
    const QString lesbar = Datenbank::DB_Verzeichnis + Lied_Dienste::Export_Dateiname(n);
    if (!verschiebe(datei, lesbar)) {
        Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
        return false;
    }
    if (QFile::exists(datei)) pausiere(1000);
    if (QFile::exists(datei) || !QFile::exists(lesbar)) return false;
    CSHFileOp loeschen;
    loeschen.ParentWnd = Besitzer;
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
        return true;
    }
    if (!QFile::exists(Pfad(letzter))) {
        Fehler(QStringLiteral("Beim Umbennen ist ein Fehler aufgetreten!"));
        return false;
    }
    const bool umbenannt = Einstellungen::Einstellung_loeschen_in_den_Papierkorb
                               ? verschiebe(Pfad(letzter), Pfad(n))
                               : rt::renameNoReplace(Pfad(letzter), Pfad(n));
    if (!umbenannt) {
        Fehler(QStringLiteral("Es wurden Lücken in der Datenbank gefunden!") + CR + CR +
               QStringLiteral("Benutzen sie den Menüpunkt Lieer/Wartung/Fehlersuche/Lücken suchen/auffüllen"));
        return false;
    }
    Albendaten::ersetze_Lied_Nr_in_Alben(n, 0);
    Albendaten::ersetze_Lied_Nr_in_Alben(letzter, n);
    if (Fensterflags::Alben_Verwaltung_geladen && Alben_Verwaltung_aktualisieren) Alben_Verwaltung_aktualisieren();
    ABR_Datei::schreibe_ABR_Datei(letzter, n);
    Datenbank::Lieder[n] = Datenbank::Lieder[letzter];
    --Datenbank::Anzahl_Lieder;
    return true;
}

} // namespace Lied_loeschen
