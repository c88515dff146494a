#pragma once

#include "platform/runtime/datetime.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class DialogWait;
}

// The small dialog that asks for one calendar date as day, month and year. It is loaded on first
// use, hidden after every answer and unloaded only by beenden. (No Q_OBJECT: see mp3_tag_aendern.h.)
class Datum_eingeben final : public QWidget {
public:
    // Shows the dialog filled with the given date and answers the date entered. A close by the
    // close box counts as Ok.
    static rt::DateTime Datum(rt::DateTime Vorgabe);
    // Unloads the dialog; the main window calls it when it unloads.
    static void beenden();
    // The loaded dialog, or nullptr.
    static Datum_eingeben* geladen();

    QLabel* Label1;
    QLineEdit* DTag;
    QLabel* Label2;
    QLineEdit* DMonat;
    QLabel* Label3;
    QLineEdit* DJahr;
    QPushButton* Ok;

private:
    Datum_eingeben();
    ~Datum_eingeben() override;

    forms::DialogWait* warten;
};

// The date the three fields give: each rounded to a 16-bit number, a day or month beyond its
// range carried over as the calendar does; the year is kept within 100..9999.
rt::DateTime Datum_aus_Feldern(const QString& Tag, const QString& Monat, const QString& Jahr);
// The limits of the day and month fields: a text whose value lies outside 1..hoechstens (or that
// is no number) is replaced by the nearest limit; nothing otherwise.
QString begrenztes_Feld(const QString& text, int hoechstens);
