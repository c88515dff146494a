/*
 * Packs a list's tag and a song number into one custom MIME entry, as UTF-8 text with a line feed
 * between them, and takes that text apart again when something is dropped.
 */
#include "app/core/lied_ziehen.h"

#include <QMimeData>

namespace Lied_Ziehen {

namespace {

const QString Format = QStringLiteral("application/x-soravel-lied");

} // namespace

QMimeData* Daten(const QString& tag, std::int32_t nr) {
    auto* daten = new QMimeData;
    daten->setData(Format, (tag + QLatin1Char('\n') + QString::number(nr)).toUtf8());
    return daten;
}

std::optional<Lied> lies(const QMimeData* daten) {
    if (!daten || !daten->hasFormat(Format)) return std::nullopt;
    const QString text = QString::fromUtf8(daten->data(Format));
    // Splitting at the last line feed keeps a tag that contains one whole.
    const qsizetype trenner = text.lastIndexOf(QLatin1Char('\n'));
    if (trenner < 0) return std::nullopt;
    bool zahl = false;
    const std::int32_t nr = text.mid(trenner + 1).toInt(&zahl);
    if (!zahl) return std::nullopt;
    return Lied{text.left(trenner), nr};
}

} // namespace Lied_Ziehen
