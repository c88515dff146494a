/*
 * Builds the one-line summary of a database folder by reading its song file into a separate set of
 * tables and adding up sizes and playing times. The tests go from the outside in: folder, file,
 * header, tables. An expected obstacle comes back as a text to show in place of the summary, while
 * a failed read is reported in a message box and returns no text.
 */
#include "app/core/datenbank_info.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/linefile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Datenbank_Info {
std::optional<QString> Informationen(const QString& verzeichnis) {
    const QString ordner = Werkzeuge::Pfad_mit_Backslash(verzeichnis);
    if (!Werkzeuge::Verzeichnis_existiert(ordner)) return QStringLiteral("Kein Zugriff auf die gewählte Datenbank!");
    const QString pfad = Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Dateiname(QStringLiteral("MDB")));
    if (pfad.isEmpty()) return QStringLiteral("In diesem Verzeichnis ist keine Datenbank vorhanden!");

    rt::LineReader datei;
    // The tables of the file are read beside the open database, which stays untouched.
    auto t = std::make_unique<Datenbank::Tabellen>();
    bool gelesen = datei.open(pfad);
    if (gelesen) {
        // The two header reads also bring the reader to where lese_Tabellen has to start.
        const QString titel = datei.readField();
        const QString version = datei.readField();
        // A reader that failed has no header to judge, so it does not get the answer about another
        // version.
        if (!datei.failed() && (titel != Dateiformat::Programmtitel() || version != Dateiformat::Programmversion))
            return QStringLiteral("Es können keine Informationen gelesen werden (evtl. lte Version).");
        gelesen = Datenbank::lese_Tabellen(datei, *t, false);
    }
    if (!gelesen) {
        forms::MsgBox(
            Dateiformat::mit_Datei(
                QStringLiteral("Es ist ein Fehler beim lesen der Datenbank-Informationen aufgetreten!"), pfad),
            forms::vbInformation, QStringLiteral("Datenbank-Informationen lesen"));
        return std::nullopt;
    }
    // 64 bits, because the sum of up to 5000 sizes of 32 bits each can exceed 32 bits.
    std::int64_t Kilobytes = 0;
    // A playing time is a time of day: at most 5000 × 86399 seconds in all.
    std::int32_t Sekunden = 0;
    for (std::int32_t i = 1; i <= t->Anzahl_Lieder; ++i) {
        const Datenbank::Lied& lied = t->Lieder[i];
        Kilobytes += lied.Dateigröße;
        Sekunden += lied.Dauer.Hour() * 3600 + lied.Dauer.Minute() * 60 + lied.Dauer.Second();
    }
    // The size is rounded down to whole megabytes: 2047 kilobytes show as 1 MB.
    return QStringLiteral("Anzahl Lieder: ") + QString::number(t->Anzahl_Lieder) +
           QStringLiteral("; Anzahl Kategorien: ") + QString::number(t->Anzahl_Kategorien) +
           QStringLiteral("; Größe: ") +
           QString::number(static_cast<std::int64_t>(std::floor(static_cast<double>(Kilobytes) / 1024.0))) +
           QStringLiteral(" MB") + QStringLiteral("; Dauer: ") + Lied_Dienste::Zeit_Text(Sekunden);
}

} // namespace Datenbank_Info
