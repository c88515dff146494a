#include "app/core/abr_datei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "platform/runtime/linefile.h"
#include "platform/runtime/val.h"

#include <functional>

namespace ABR_Datei {

namespace {

// A record after renumbering; none drops it.
using Umschreibung = std::function<std::optional<QString>(const QString& satz)>;

// Writes the file of the folder anew: each record read passes through umschreiben, then the
// record anhang follows when there is one. Without a file, one is made only for an anhang.
// Nothing is written when the file cannot be read to its end.
bool schreibe_neu(const QString& ordner, const Umschreibung& umschreiben, const QString& anhang) {
    Dateiformat::Datendatei ABR(QStringLiteral("ABR"));
    const Dateiformat::Fundort fundort = ABR.finde(ordner);
    // A twin that could not be put back is the only copy of the records: it stays untouched.
    if (fundort.im_Zwilling) return false;

    rt::LineWriter ziel;
    if (fundort.pfad.isEmpty()) {
        if (anhang.isEmpty()) return false;
        ABR.angelegt(ordner);
    } else {
        rt::LineReader quelle;
        if (!quelle.open(fundort.pfad)) return false;
        while (!quelle.atEnd()) {
            // Whole lines: the number is right-aligned with blanks, which an input field would drop.
            const QString satz = quelle.readLine();
            if (quelle.failed()) return false;
            if (const std::optional<QString> neu = umschreiben(satz)) ziel.printLine(*neu);
        }
        quelle.close();
        // The file was read to its end: a twin beside it is older and stale.
        ABR.gelesen(fundort, ordner);
    }
    if (!anhang.isEmpty()) ziel.printLine(anhang);
    return ABR.speichere(ordner, ziel);
}

} // namespace

QString Satz(std::int32_t nr, std::optional<std::int32_t> sekunden) {
    return QString::number(nr).rightJustified(4, QLatin1Char(' ')) + QStringLiteral(": ") +
           (sekunden ? QString::number(*sekunden) : QStringLiteral("voll"));
}

namespace {

// A record read for renumbering: its song number and value; none for one that cannot be read.
struct Gelesen {
    std::int32_t nummer = 0;
    std::optional<std::int32_t> sekunden; // none: "voll"
};

std::optional<Gelesen> lies_Satz(const QString& satz) {
    if (satz.size() < 7) return std::nullopt;
    const std::int32_t nummer = rt::CLng(rt::Val(QStringView(satz).left(4)));
    if (nummer < 1) return std::nullopt;
    const QString wert = satz.mid(6).trimmed();
    if (wert.compare(QLatin1String("VOLL"), Qt::CaseInsensitive) == 0) return Gelesen{nummer, std::nullopt};
    if (const double s = rt::Val(wert); s != 0) return Gelesen{nummer, rt::CLng(s)};
    if (wert == QLatin1String("0")) return Gelesen{nummer, 0};
    return std::nullopt;
}

} // namespace

void schreibe_ABR_Datei(std::int32_t alt, std::int32_t neu) {
    const auto umschreiben = [alt, neu](const QString& satz) -> std::optional<QString> {
        std::optional<Gelesen> g = lies_Satz(satz);
        if (!g || g->nummer == neu) return std::nullopt;
        if (g->nummer == alt) g->nummer = neu;
        if (g->nummer < 1) return std::nullopt; // the song was removed
        return Satz(g->nummer, g->sekunden);
    };
    schreibe_neu(Datenbank::DB_Verzeichnis, umschreiben, QString());
}

void nummeriere_um(const std::vector<std::int32_t>& neu) {
    const auto umschreiben = [&neu](const QString& satz) -> std::optional<QString> {
        std::optional<Gelesen> g = lies_Satz(satz);
        if (!g) return std::nullopt;
        if (static_cast<std::size_t>(g->nummer) < neu.size()) g->nummer = neu[static_cast<std::size_t>(g->nummer)];
        if (g->nummer < 1) return std::nullopt; // the song left
        return Satz(g->nummer, g->sekunden);
    };
    schreibe_neu(Datenbank::DB_Verzeichnis, umschreiben, QString());
}

bool haenge_an(const QString& ordner, std::int32_t nr, std::optional<std::int32_t> sekunden) {
    if (nr < 1 || ordner.isEmpty()) return false;
    return schreibe_neu(
        ordner, [](const QString& satz) { return std::optional<QString>(satz); }, Satz(nr, sekunden));
}

} // namespace ABR_Datei
