/*
 * Turns typed text into numbers and times that fit the album records, by reading the leading
 * number and then limiting it.
 */
#include "app/albums/album_eingabe.h"

#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"
#include "platform/runtime/val.h"

#include <algorithm>

namespace Album_Eingabe {

namespace {

// The leading number of a part of the time, whole and within 0..32767.
int Zeitzahl(QStringView text) { return std::max<int>(rt::CInt(rt::Val(text)), 0); }

} // namespace

std::int32_t Jahr(const QString& text) { return rt::CLng(rt::Val(text)); }

std::int32_t Lied_Nr(const QString& text) {
    return std::clamp<std::int32_t>(rt::CLng(rt::Val(text)), 0, Datenbank::Max_Lieder);
}

rt::DateTime Zeit(const QString& text) {
    const qsizetype p = text.indexOf(QLatin1Char(':'));
    // Without a colon the minutes go in unchecked, so 75 keeps its hour.
    if (p < 0) return rt::DateTime::TimeSerial(0, Zeitzahl(text), 0);
    int minuten = Zeitzahl(QStringView(text).left(p));
    int sekunden = Zeitzahl(QStringView(text).mid(p + 1));
    minuten += sekunden / 60;
    sekunden %= 60;
    // Tested after the carry: "59:75" becomes 60:15 and so ends as 0:15.
    if (minuten >= 60) minuten = 0;
    return rt::DateTime::TimeSerial(0, minuten, sekunden);
}

QString Zeit_Text(rt::DateTime zeit) { return Werkzeuge::Minuten_Sekunden_Text(zeit); }

} // namespace Album_Eingabe
