/*
 * Asks for a date through three text fields and turns their text back into a date. Datum fills the
 * fields, waits in a nested exec until Ok or the close box ends it, and reads them through
 * Datum_aus_Feldern. While the user types, begrenztes_Feld corrects day and month; the year is
 * limited only on reading. One shared window serves every call.
 */
#include "app/core/fenster/datum_eingeben.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "platform/forms/dialogwait.h"
#include "platform/runtime/val.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// Becomes null by itself when the window is destroyed, which Datum and beenden rely on.
QPointer<Datum_eingeben> Dialog;

} // namespace

// With a limit of 31, "45" gives "31" and "0" gives "1". Text within the range comes back
// untouched, so "12.5" stays and is rounded only when the date is built.
QString begrenztes_Feld(const QString& text, int hoechstens) {
    const double wert = rt::Val(text);
    if (wert < 1) return QStringLiteral("1");
    if (wert > hoechstens) return QString::number(hoechstens);
    return text;
}

rt::DateTime Datum_aus_Feldern(const QString& Tag, const QString& Monat, const QString& Jahr) {
    // DateSerial reads the years 0..99 as 1930..2029; a year typed in four digits stays as it is,
    // and one outside the calendar is kept at its edge.
    const int jahr = std::clamp<int>(rt::CInt(rt::Val(Jahr)), 100, 9999);
    rt::DateTime datum;
    // When no date can be formed from the three numbers, the result is 1 January of the limited
    // year.
    if (!rt::DateTime::DateSerial(jahr, rt::CInt(rt::Val(Monat)), rt::CInt(rt::Val(Tag)), datum))
        rt::DateTime::DateSerial(jahr, 1, 1, datum);
    return datum;
}

Datum_eingeben::Datum_eingeben()
    : QWidget(nullptr, Qt::Dialog), Label1(benannt(new QLabel(QStringLiteral("Tag:"), this), "Label1")),
      DTag(benannt(new QLineEdit(this), "DTag")), Label2(benannt(new QLabel(QStringLiteral("Monat:"), this), "Label2")),
      DMonat(benannt(new QLineEdit(this), "DMonat")),
      Label3(benannt(new QLabel(QStringLiteral("Jahr:"), this), "Label3")),
      DJahr(benannt(new QLineEdit(this), "DJahr")), Ok(benannt(new QPushButton(QStringLiteral("Ok"), this), "Ok")),
      // The close box answers as Ok does: the caller gets the date the fields hold.
      warten(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)) {
    warten->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("Datum_eingeben"));
    setWindowTitle(QStringLiteral("Datum eingeben"));
    DTag->setToolTip(QStringLiteral("Der Tag des Datums"));
    DMonat->setToolTip(QStringLiteral("Der Monat des Datums"));
    DJahr->setToolTip(QStringLiteral("Das Jahr des Datums"));
    auto* raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(DTag, 0, 1);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(DMonat, 1, 1);
    raster->addWidget(Label3, 2, 0);
    raster->addWidget(DJahr, 2, 1);
    raster->addWidget(Ok, 3, 0, 1, 2);
    setze_Standardknopf(this, Ok);
    // Setting the corrected text emits textChanged again. That second pass ends the chain, because
    // a limit is returned unchanged: "45" becomes "31", and "31" equals itself.
    const auto begrenze = [](QLineEdit* feld, int hoechstens) {
        QObject::connect(feld, &QLineEdit::textChanged, feld, [feld, hoechstens](const QString& text) {
            const QString begrenzt = begrenztes_Feld(text, hoechstens);
            if (begrenzt != text) feld->setText(begrenzt);
        });
    };
    begrenze(DTag, 31);
    begrenze(DMonat, 12);
    connect(Ok, &QPushButton::clicked, this, [this] { warten->finish(); });
}

Datum_eingeben::~Datum_eingeben() = default;

Datum_eingeben* Datum_eingeben::geladen() { return Dialog.data(); }

rt::DateTime Datum_eingeben::Datum(rt::DateTime Vorgabe) {
    if (!Dialog) Dialog = new Datum_eingeben;
    Datum_eingeben* d = Dialog;
    d->DTag->setText(QString::number(Vorgabe.Day()));
    d->DMonat->setText(QString::number(Vorgabe.Month()));
    d->DJahr->setText(QString::number(Vorgabe.Year()));
    d->show();
    d->raise();
    // Events keep running during the wait, so beenden may delete the window meanwhile. Afterwards
    // d may dangle; test Dialog before using d.
    const auto ergebnis = d->warten->exec();
    // The program ending while the dialog waits: the date given stays.
    if (!Dialog || ergebnis == forms::DialogWait::Outcome::Shutdown) return Vorgabe;
    d->hide();
    return Datum_aus_Feldern(d->DTag->text(), d->DMonat->text(), d->DJahr->text());
}

void Datum_eingeben::beenden() {
    // Deleting clears the pointer too, so a later Datum builds a new window.
    if (Dialog) delete Dialog.data();
}
