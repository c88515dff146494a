#include "app/dj/fenster/dj_titel.h"

#include "app/core/fenster/benannt.h"
#include "app/dj/dj_titel_zustand.h"
#include "app/dj/fenster/mixer.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

namespace {

int Pixel(std::int32_t twips) { return twips / forms::TwipsPerPixelX; }
std::int32_t Twips(int pixel) { return pixel * forms::TwipsPerPixelX; }

} // namespace

DJ_Titel::DJ_Titel(int i, DJ_Titel_Zustand& zustand, Mixer_Zustand& mixer, QWidget* eltern)
    : DJ_Kind(eltern), i_(i), zustand_(zustand), mixer_(mixer) {
    setObjectName(QStringLiteral("DJ_Titel%1").arg(i));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    setFont(schrift);
    Artist = benannt(new QLabel(this), "Artist");
    Titel = benannt(new QLabel(this), "Titel");
    WinAmp_Position = benannt(new QSlider(Qt::Horizontal, this), "WinAmp_Position");
    WinAmp_Position->setRange(0, 1);
    for (QLabel* l : {Artist, Titel}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(Artist), static_cast<QWidget*>(Titel), static_cast<QWidget*>(WinAmp_Position)}) {
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }
    resize(360, 60);
}

void DJ_Titel::Titel_zeigen(const QString& artist, const QString& titel) {
    Artist->setText(artist);
    Titel->setText(titel);
}

void DJ_Titel::Position_zeigen(std::int32_t maximum, std::int32_t wert) {
    const QSignalBlocker still(WinAmp_Position);
    WinAmp_Position->setMaximum(maximum);
    if (wert >= 0) WinAmp_Position->setValue(wert);
}

std::int32_t DJ_Titel::Mindesthoehe() const {
    QFont schrift = font();
    schrift.setPointSize(DJ_Titel_Zustand::Kleinste_Schrift);
    return DJ_Titel_Zustand::Mindesthoehe(Twips(WinAmp_Position->sizeHint().height()),
                                          Twips(QFontMetrics(schrift).height()));
}

void DJ_Titel::resizeEvent(QResizeEvent* ereignis) {
    DJ_Kind::resizeEvent(ereignis);
    const int regler = WinAmp_Position->sizeHint().height();
    const DJ_Titel_Zustand::Layout l = DJ_Titel_Zustand::Layout_von(Twips(width()), Twips(height()), Twips(regler));
    Artist->setGeometry(0, 0, Pixel(l.Breite), Pixel(l.Artist_Hoehe));
    Titel->setGeometry(0, Pixel(l.Titel_Oben), Pixel(l.Breite), Pixel(l.Titel_Hoehe));
    WinAmp_Position->setGeometry(0, Pixel(l.Regler_Oben), Pixel(l.Breite), regler);
    // As large as the labels allow, measured in the font as it is realised.
    QFont schrift = font();
    const int groesse = DJ_Titel_Zustand::Schriftgroesse(l.Breite, l.Artist_Hoehe, [&schrift](int g) {
        schrift.setPointSize(g);
        const QFontMetrics m(schrift);
        return DJ_Titel_Zustand::Muster{Twips(m.horizontalAdvance(QString(30, QLatin1Char('A')))), Twips(m.height())};
    });
    schrift.setPointSize(groesse);
    setFont(schrift);
    Artist->setFont(schrift);
    Titel->setFont(schrift);
}

bool DJ_Titel::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == WinAmp_Position) {
        const auto* maus =
            ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonRelease
                ? static_cast<QMouseEvent*>(ereignis)
                : nullptr;
        if (maus && ereignis->type() == QEvent::MouseButtonPress) zustand_.MouseDown();
        if (maus && ereignis->type() == QEvent::MouseButtonRelease)
            zustand_.MouseUp(static_cast<std::int32_t>(maus->position().x()), WinAmp_Position->width(),
                             WinAmp_Position->maximum());
    }
    if (Mixer::Ablage(mixer_, i_, ereignis, this)) return true;
    return DJ_Kind::eventFilter(objekt, ereignis);
}
