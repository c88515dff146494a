/*
 * Doubles each ampersand, so "R&B" becomes "R&&B" and shows as "R&B".
 */
#include "platform/forms/caption.h"

namespace forms {

QString literalCaption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

} // namespace forms
