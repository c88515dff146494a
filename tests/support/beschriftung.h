#pragma once

#include <QKeySequence>
#include <QString>

namespace testhilfen {

// What a button, box, frame, tab or menu entry shows of its caption: "&&" as "&", while a lone
// "&" marks the access key (the letter after it) and is not shown.
inline QString gezeigt(const QString& beschriftung) {
    QString text;
    for (qsizetype i = 0; i < beschriftung.size(); ++i) {
        if (beschriftung[i] == QLatin1Char('&')) {
            if (++i == beschriftung.size()) break;
        }
        text += beschriftung[i];
    }
    return text;
}

// The access key of a caption ("Alt+L" for "&Lieder"), or "" when it has none.
inline QString Zugriffstaste(const QString& beschriftung) {
    return QKeySequence::mnemonic(beschriftung).toString(QKeySequence::PortableText);
}

} // namespace testhilfen
