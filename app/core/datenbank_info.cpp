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
#include <limits>

namespace Datenbank_Info {
namespace {

struct Summen {
    std::int32_t Lieder = 0;
    int Kategorien = 0;
    std::int64_t Kilobytes = 0;
    std::int32_t Sekunden = 0;
};

constexpr std::int64_t Long_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Long_max = std::numeric_limits<std::int32_t>::max();

// Reads the file after its two header lines, within the bounds of the song tables. False when
// the file ends early or holds something else than the layout.
bool lese_Summen(rt::LineReader& datei, Summen& s) {
    s.Kategorien = static_cast<int>(datei.readInteger(0, Datenbank::Max_Kategorien));
    for (int i = 0; i < s.Kategorien; ++i) datei.readLine();
    datei.readInteger(0, Datenbank::Max_Schemas); // the number of schemes offered
    for (int schema = 1; schema <= Datenbank::Max_Schemas; ++schema) {
        const auto kategorien = datei.readInteger(0, Datenbank::Max_Schema_Kategorien);
        datei.readLine(); // its name
        for (std::int64_t j = 0; j < kategorien; ++j) datei.readInteger(0, 255);
    }
    datei.readInteger(Long_min, Long_max); // the backup warning threshold
    s.Lieder = static_cast<std::int32_t>(std::max<std::int64_t>(datei.readInteger(Long_min, Datenbank::Max_Lieder), 0));
    for (std::int32_t i = 0; i < s.Lieder && !datei.failed(); ++i) {
        datei.readInteger(Long_min, Long_max); // play count
        datei.readLine();                      // artist
        s.Kilobytes += datei.readInteger(Long_min, Long_max);
        datei.readInteger(0, 255); // category
        datei.readLine();          // title
        // A playing time is a time of day: at most 5000 × 86399 seconds in all.
        const rt::DateTime dauer = Dateiformat::lese_Zeit(datei);
        s.Sekunden += dauer.Hour() * 3600 + dauer.Minute() * 60 + dauer.Second();
    }
    return !datei.failed();
}

} // namespace

std::optional<QString> Informationen(const QString& verzeichnis) {
    const QString ordner = Werkzeuge::Pfad_mit_Backslash(verzeichnis);
    if (!Werkzeuge::Verzeichnis_existiert(ordner)) return QStringLiteral("Kein Zugriff auf die gewählte Datenbank!");
    const QString pfad = Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Dateiname(QStringLiteral("MDB")));
    if (pfad.isEmpty()) return QStringLiteral("In diesem Verzeichnis ist keine Datenbank vorhanden!");

    rt::LineReader datei;
    Summen s;
    bool gelesen = datei.open(pfad);
    if (gelesen) {
        const QString titel = datei.readField();
        const QString version = datei.readField();
        if (!datei.failed() && (titel != Dateiformat::Programmtitel() || version != Dateiformat::Programmversion))
            return QStringLiteral("Es können keine Informationen gelesen werden (evtl. lte Version).");
        gelesen = lese_Summen(datei, s);
    }
    if (!gelesen) {
        forms::MsgBox(QStringLiteral("Es ist ein Fehler beim lesen der Datenbank-Informationen aufgetreten!"),
                      forms::vbInformation, QStringLiteral("Datenbank-Informationen lesen"));
        return std::nullopt;
    }
    return QStringLiteral("Anzahl Lieder: ") + QString::number(s.Lieder) + QStringLiteral("; Anzahl Kategorien: ") +
           QString::number(s.Kategorien) + QStringLiteral("; Größe: ") +
           QString::number(static_cast<std::int64_t>(std::floor(static_cast<double>(s.Kilobytes) / 1024.0))) +
           QStringLiteral(" MB") + QStringLiteral("; Dauer: ") + Lied_Dienste::Zeit_Text(s.Sekunden);
}

} // namespace Datenbank_Info
