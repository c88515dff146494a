#include "app/core/abr_datei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "platform/runtime/linefile.h"
#include "platform/runtime/val.h"

namespace ABR_Datei {

void schreibe_ABR_Datei(std::int32_t alt, std::int32_t neu) {
    Dateiformat::Datendatei ABR(QStringLiteral("ABR"));
    const QString& ordner = Datenbank::DB_Verzeichnis;
    const Dateiformat::Fundort fundort = ABR.finde(ordner);
    if (fundort.pfad.isEmpty() || fundort.im_Zwilling) return;

    rt::LineReader quelle;
    if (!quelle.open(fundort.pfad)) return;
    rt::LineWriter ziel;
    while (!quelle.atEnd()) {
        // Whole lines: the number is right-aligned with blanks, which an input field would drop.
        const QString satz = quelle.readLine();
        if (quelle.failed()) return;
        if (satz.size() < 7) continue;
        std::int32_t nummer = rt::CLng(rt::Val(QStringView(satz).left(4)));
        if (nummer < 1 || nummer == neu) continue;
        const QString wert = satz.mid(6).trimmed();
        QString neuer_Wert;
        if (wert.compare(QLatin1String("VOLL"), Qt::CaseInsensitive) == 0) {
            neuer_Wert = QStringLiteral("voll");
        } else if (const double sekunden = rt::Val(wert); sekunden != 0) {
            neuer_Wert = QString::number(rt::CLng(sekunden));
        } else if (wert == QLatin1String("0")) {
            neuer_Wert = QStringLiteral("0");
        } else {
            continue;
        }
        if (nummer == alt) nummer = neu;
        if (nummer < 1) continue; // the song was removed
        ziel.printLine(QString::number(nummer).rightJustified(4, QLatin1Char(' ')) + QStringLiteral(": ") + neuer_Wert);
    }
    quelle.close();
    // The file was read to its end: a twin beside it is older and stale.
    ABR.gelesen(fundort, ordner);
    ABR.speichere(ordner, ziel);
}

} // namespace ABR_Datei
