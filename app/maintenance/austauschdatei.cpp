/*
 * Checks what the exchange files have in common before a caller uses their contents. pruefe_Kopf
 * consumes the header from the caller's reader, which then stands at the first line after it;
 * Nummer tests a line that the caller has read.
 */
#include "app/maintenance/austauschdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "platform/forms/msgbox.h"

namespace Austauschdatei {

bool pruefe_Kopf(rt::LineReader& datei, const Art& art) {
    const auto abgelehnt = [&](const QString& text) {
        forms::MsgBox(text, forms::vbInformation, art.Titel);
        return false;
    };
    // Line 1 is read as an input field, as the writer of the request file may quote it.
    const QString titel = datei.readField();
    if (datei.failed()) return false;
    if (titel != Dateiformat::Programmtitel()) return abgelehnt(art.fremd_Meldung);
    const QString version = datei.readLine();
    if (datei.failed()) return false;
    if (version != Dateiformat::Programmversion) return abgelehnt(art.Version_Meldung);
    const QString kennung = datei.readLine();
    if (datei.failed()) return false;
    if (kennung != art.Kennung) return abgelehnt(art.keine_Meldung);
    return true;
}

bool Nummer(const QString& zeile, std::int32_t& nummer) {
    const QString text = zeile.trimmed();
    // Nine digits at most, leading zeros included, keep toInt in range: 999999999 still fits 32
    // bits, while ten digits could overflow.
    if (text.isEmpty() || text.size() > 9) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    const std::int32_t n = text.toInt();
    if (n < 1 || n > Datenbank::Anzahl_Lieder || n > Datenbank::Max_Lieder) return false;
    // Set only after every test, so a refused line leaves the caller's value alone.
    nummer = n;
    return true;
}

} // namespace Austauschdatei
