/*
 * Builds the about box at fixed pixel positions and opens it over the main window. The constructor
 * creates, names and places the widgets; zeige then calls oeffne of the base class, which does the
 * disabling and showing. The "Ok" button only closes the window, and closeEvent of the base class
 * hands control back.
 */
#include "app/mainwindow/fenster/infofenster.h"

#include "app/core/dateiformat.h"
#include "app/core/fenster/splash.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/windows_tools.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Windows_Tools::Pixel_zu_Twips_X;
using Windows_Tools::Twips_zu_Pixel_X;

Infofenster::Infofenster(Soravel& hauptfenster) : Kindfenster(hauptfenster) {
    setObjectName(QStringLiteral("Infofenster"));
    setWindowTitle(QStringLiteral("Info"));
    const auto neu = [this](auto* w, const char* name) {
        w->setParent(this);
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    PIcon = neu(new QLabel, "PIcon");
    PIcon->setPixmap(Splash::Programmsymbol(48));
    PName_Label = neu(new QLabel, "PName_Label");
    Version_Label = neu(new QLabel, "Version_Label");
    Geschrieben = neu(new QLabel(QStringLiteral("Verwaltet große Sammlungen von MP3-Dateien.")), "Geschrieben");
    Copyright = neu(new QLabel(QStringLiteral("Copyright © das Soravel-Team. Alle Rechte vorbehalten.")), "Copyright");
    Label3 = neu(new QLabel(Dateiformat::Kontaktadresse()), "Label3");
    Ok = neu(new QPushButton(QStringLiteral("Ok")), "Ok");

    QFont gross = PName_Label->font();
    gross.setPointSize(14);
    gross.setBold(true);
    PName_Label->setFont(gross);

    // The design in pixels; the title keeps the icon's margin on both sides.
    resize(400, 190);
    PIcon->setGeometry(12, 12, 48, 48);
    PName_Label->setText(Dateiformat::Programmtitel());
    // The title's place is worked out in twips and turned back into pixels. With the icon at 12
    // and 48 wide, it starts at 2 * 12 + 48 = 72 and gets 400 - 72 - 12 = 316 pixels, if the
    // conversions lose nothing.
    const std::int32_t icon_links = Pixel_zu_Twips_X(PIcon->x());
    const std::int32_t links = 2 * icon_links + Pixel_zu_Twips_X(PIcon->width());
    const std::int32_t breite = Pixel_zu_Twips_X(width()) - links - icon_links;
    PName_Label->setGeometry(Twips_zu_Pixel_X(links), 12, Twips_zu_Pixel_X(breite), 26);
    Version_Label->setText(Dateiformat::Programmversion);
    Version_Label->setGeometry(PName_Label->x(), 40, PName_Label->width(), 20);
    Geschrieben->setGeometry(12, 72, width() - 24, 20);
    Copyright->setGeometry(12, 96, width() - 24, 20);
    Label3->setGeometry(12, 120, width() - 24, 20);
    Ok->setGeometry(width() - 96, 152, 84, 26);
    connect(Ok, &QPushButton::clicked, this, &QWidget::close);
    setze_Standardknopf(this, Ok);
}

Infofenster* Infofenster::zeige(Soravel& hauptfenster) {
    // The base class sets WA_DeleteOnClose, so nobody has to free the window, and the returned
    // pointer is dangling once it has closed.
    auto* fenster = new Infofenster(hauptfenster);
    fenster->oeffne();
    return fenster;
}
