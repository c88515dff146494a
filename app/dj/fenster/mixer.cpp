/*
 * Builds the window of a two-sided mixer and ties its controls to a Mixer_Zustand, which holds the
 * values. User actions go to that state through signal connections and, for the clickable labels,
 * through the event filter; a timer started in the constructor feeds it clock ticks. The way back
 * is zeigen, which copies the state into the controls with the signals of faders and boxes
 * blocked, so that showing a value does not count as input. Control arrays count from 0 while the
 * state counts sides from 1, hence the k and i pairs.
 */
#include "app/dj/fenster/mixer.h"

#include "app/core/fenster/benannt.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/fenster/tastenbilder.h"
#include "app/dj/mixer_zustand.h"
#include "app/dj/wunschliste_zustand.h"
#include "app/mainwindow/fenster/liedablage.h"
#include "platform/forms/qt/qt_dialogs.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Edge length in pixels of the square picture keys; centring a key and placing its neighbour both
// depend on it.
constexpr int Taste = 24;
const QString Namen[2] = {QStringLiteral("1"), QStringLiteral("2")};

// The index counts from 0 but the name from 1: basis "Zeit%1" with i = 1 gives "Zeit2". fromUtf8
// keeps the umlauts in names such as "Lautstärke%1".
QString Name(const char* basis, int i) { return QString::fromUtf8(basis).arg(Namen[i]); }

QScrollBar* Schieber(QWidget* eltern, const QString& name, Qt::Orientation richtung, int min, int max, int seite = 1) {
    auto* s = benannt(new QScrollBar(richtung, eltern), name);
    s->setRange(min, max);
    s->setPageStep(seite);
    return s;
}

// Without the blocker, setValue would emit valueChanged and the constructor's connections would
// hand the shown value back to the state as if the user had moved the fader.
void setze(QScrollBar* s, int wert) {
    const QSignalBlocker still(s);
    s->setValue(wert);
}

void setze(QCheckBox* box, bool an) {
    const QSignalBlocker still(box);
    box->setChecked(an);
}

// A child label normally lets its parent show through, so the palette colour appears only once
// autoFillBackground is on.
void Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The keys' pictures, dark on the window.
QPixmap Bild_von(Bild bild) { return QPixmap::fromImage(Tastenbild(bild, Qt::transparent, QColor(30, 30, 30))); }

// A plain label has no clicked signal, so a field that is to act as a key also needs the mixer's
// event filter installed on it.
QLabel* Bildfeld(QWidget* eltern, const QString& name, const QPixmap& bild) {
    auto* l = benannt(new QLabel(eltern), name);
    l->setPixmap(bild);
    l->setFixedSize(Taste, Taste);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    return l;
}

QColor Farbe(std::uint32_t rgb) { return forms::colorOf(static_cast<std::int32_t>(rgb)); }

// Integer division drops the remainder: at 15 twips to the pixel, 100 twips become 6 pixels.
int Pixel(std::int32_t twips) { return twips / forms::TwipsPerPixelX; }

} // namespace

// The state is kept by reference and used by every connection and timer tick, so it must outlive
// the mixer.
Mixer::Mixer(Mixer_Zustand& zustand, QWidget* eltern) : DJ_Kind(eltern), zustand_(zustand) {
    setObjectName(QStringLiteral("Mixer"));
    setFixedSize(290, 350);
    for (int k = 0; k < 2; ++k) {
        const int links = k == 0 ? 8 : 222;
        Anzeige_Lautstärke[k] = benannt(new QLabel(this), Name("Anzeige_Lautstärke%1", k));
        Anzeige_Lautstärke[k]->setGeometry(links, 6, 50, 16);
        Anzeige_Lautstärke[k]->setAlignment(Qt::AlignCenter);
        Lautstärke[k] = Schieber(this, Name("Lautstärke%1", k), Qt::Vertical, 0, Mixer_Zustand::Lautstaerke_Max, 16);
        // The offset of 16 centres the 18 pixel fader under the 50 pixel percentage label: (50 -
        // 18) / 2 = 16. The 58 pixel time label below starts 4 pixels further left for the same
        // reason.
        Lautstärke[k]->setGeometry(links + 16, 56, 18, 150);
        Zeit[k] = benannt(new QLabel(this), Name("Zeit%1", k));
        Zeit[k]->setGeometry(links - 4, 210, 58, 16);
        Zeit[k]->setAlignment(Qt::AlignCenter);
        Autofade[k] = benannt(new QCheckBox(QStringLiteral("Autofade"), this), Name("Autofade%1", k));
        Autofade[k]->setGeometry(70, 56 + 44 * k, 150, 18);
        // This maximum is only a starting value; zeigen replaces it with the one the state gives
        // for the side.
        Autofade_Scroll[k] = Schieber(this, Name("Autofade%1_Scroll", k), Qt::Horizontal, 0, 32767);
        Autofade_Scroll[k]->setGeometry(70, 76 + 44 * k, 84, 16);
        Autofade_Zeit[k] = benannt(new QLabel(this), Name("Autofade%1_Zeit", k));
        Autofade_Zeit[k]->setGeometry(160, 76 + 44 * k, 60, 16);
    }
    Source_Play = Bildfeld(this, QStringLiteral("Source_Play"), Bild_von(Bild::Play));
    Source_Pause = Bildfeld(this, QStringLiteral("Source_Pause"), Bild_von(Bild::Pause));
    // The two source labels stay hidden and serve as picture stores, from which zeigen copies the
    // pixmap for each play key.
    Source_Play->hide();
    Source_Pause->hide();
    for (int k = 0; k < 2; ++k) {
        Play_Pause[k] = Bildfeld(this, Name("WinAmp%1_Play_Pause", k), Source_Pause->pixmap());
        Random[k] = Bildfeld(this, Name("WinAmp%1_Random", k), Bild_von(Bild::Random));
        // The key centred on its percentage, the random key right beside it.
        const QRect l = Anzeige_Lautstärke[k]->geometry();
        // For the first side this gives x = 8 + (50 - 24) / 2 = 21, so the random key starts at
        // 45; for the second side they are 235 and 259.
        Play_Pause[k]->move(l.left() + (l.width() - Taste) / 2, 26);
        Random[k]->setGeometry(Play_Pause[k]->x() + Taste, Play_Pause[k]->y(), Taste, Taste);
        // Qt sends drag events only to widgets that accept drops; the filter installed next passes
        // them on to Ablage.
        Play_Pause[k]->setAcceptDrops(true);
        Play_Pause[k]->installEventFilter(this);
        Random[k]->installEventFilter(this);
    }
    Lautstärke_Link = benannt(new QCheckBox(this), "Lautstärke_Link");
    Lautstärke_Link->setGeometry(112, 146, 18, 18);
    Label_Link = benannt(new QLabel(QStringLiteral("Link"), this), "Label_Link");
    Label_Link->setGeometry(132, 146, 40, 18);
    Autofade_speed =
        Schieber(this, QStringLiteral("Autofade_speed"), Qt::Horizontal, 0, Mixer_Zustand::Autofade_speed_Max, 10);
    Autofade_speed->setGeometry(70, 170, 110, 16);
    Autofade_speed_Label = benannt(new QLabel(this), "Autofade_speed_Label");
    Autofade_speed_Label->setGeometry(186, 170, 34, 16);
    Random_after_Autofade =
        benannt(new QCheckBox(QStringLiteral("Random nach Autofade"), this), "Random_after_Autofade");
    Random_after_Autofade->setGeometry(62, 190, 170, 18);
    Crossfade_Mitte = benannt(new QLabel(QStringLiteral("Center"), this), "Crossfade_Mitte");
    Crossfade_Mitte->setGeometry(120, 216, 50, 18);
    Crossfade_Mitte->setAlignment(Qt::AlignCenter);
    Crossfade_Mitte->installEventFilter(this);
    Crossfade = Schieber(this, QStringLiteral("Crossfade"), Qt::Horizontal, 0, Mixer_Zustand::Crossfade_Max, 10);
    Crossfade->setGeometry(8, 238, 274, 17);
    POF_Warnung_Rot = benannt(new QLabel(this), "POF_Warnung_Rot");
    POF_Warnung_Grün = benannt(new QLabel(this), "POF_Warnung_Grün");
    Hintergrund(POF_Warnung_Rot, QColor(255, 0, 0));
    Hintergrund(POF_Warnung_Grün, QColor(0, 255, 0));
    POF_Warnung_Rot->hide();
    POF_Warnung_Grün->hide();
    Fade_anderes_Lied = benannt(new QPushButton(QStringLiteral("Fade -->"), this), "Fade_anderes_Lied");
    Fade_anderes_Lied->setGeometry(Pixel(Mixer_Zustand::Fade_Links_zu_2), 266, 70, 24);
    Fade_anderes_Lied->hide();
    Play_on_fade = benannt(new QCheckBox(QStringLiteral("Play on fade"), this), "Play_on_fade");
    Play_on_fade->setGeometry(8, 296, 100, 18);
    POF_Punkt =
        Schieber(this, QStringLiteral("POF_Punkt"), Qt::Horizontal, Mixer_Zustand::POF_Min, Mixer_Zustand::POF_Max);
    POF_Punkt->setGeometry(112, 297, 170, 16);
    Neue_Lieder_starten = benannt(new QPushButton(QStringLiteral("Starte neue..."), this), "Neue_Lieder_starten");
    Neue_Lieder_starten->setGeometry(8, 320, 274, 24);

    // Connected after the controls have their ranges, because setRange can move a value and emit
    // valueChanged, which must not reach the state during construction. The lambdas copy i, as the
    // loop variable is gone when they run.
    for (int k = 0; k < 2; ++k) {
        const int i = k + 1;
        connect(Lautstärke[k], &QScrollBar::valueChanged, this,
                [this, i](int v) { zustand_.Lautstaerke_Scroll(i, v); });
        // The boxes use clicked, which setChecked does not emit, so only a user's action arrives
        // here.
        connect(Autofade[k], &QCheckBox::clicked, this, [this, i](bool an) { zustand_.Autofade_Click(i, an); });
        connect(Autofade_Scroll[k], &QScrollBar::valueChanged, this,
                [this, i](int v) { zustand_.Autofade_Scroll_Change(i, v); });
    }
    connect(Lautstärke_Link, &QCheckBox::clicked, this, [this](bool an) { zustand_.Lautstaerke_Link_Click(an); });
    connect(Crossfade, &QScrollBar::valueChanged, this, [this](int v) { zustand_.Crossfade_Change(v); });
    connect(Autofade_speed, &QScrollBar::valueChanged, this, [this](int v) { zustand_.Autofade_speed_Change(v); });
    connect(Random_after_Autofade, &QCheckBox::clicked, this,
            [this](bool an) { zustand_.Random_after_Autofade_Click(an); });
    connect(Play_on_fade, &QCheckBox::clicked, this, [this](bool an) { zustand_.Play_on_fade_Click(an); });
    connect(POF_Punkt, &QScrollBar::valueChanged, this, [this](int v) { zustand_.POF_Punkt_Change(v); });
    connect(Fade_anderes_Lied, &QPushButton::clicked, this, [this] { zustand_.Fade_anderes_Lied_Click(); });
    connect(Neue_Lieder_starten, &QPushButton::clicked, this, [this] { zustand_.Neue_Lieder_starten_Click(); });

    // The clock runs from the load.
    Timer = benannt(new QTimer(this), "Timer");
    Timer->setInterval(Mixer_Zustand::Takt_ms);
    connect(Timer, &QTimer::timeout, this, [this] { zustand_.Timer_Timer(); });
    Timer->start();
}

// Works on its arguments alone and touches no member of the mixer. Only songs tagged as coming
// from the DJ list or the wish list are accepted; a drop hands the song's tag and number to side
// i, which is 1 or 2.
bool Mixer::Ablage(Mixer_Zustand& mixer, int i, QEvent* ereignis, QObject* kontext) {
    return Liedablage::Ereignis(
        ereignis, kontext,
        [](const QString& tag) { return tag == DJ_Liste_Zustand::Tag || tag == Wunschliste_Zustand::Tag; },
        [&mixer, i](const Lied_Ziehen::Lied& lied) { mixer.Lied_ablegen(i, lied.Tag, lied.Nr); });
}

// The reverse of Pixel: the state's positions along the crossfader are in twips, so the width is
// given in the same unit.
std::int32_t Mixer::Crossfade_Breite() const { return Crossfade->width() * forms::TwipsPerPixelX; }

void Mixer::zeigen() {
    const Mixer_Zustand& z = zustand_;
    // The mixer's own background, needed to take the white off a random key again.
    const QColor grund = palette().color(QPalette::Window);
    for (int k = 0; k < 2; ++k) {
        const int i = k + 1;
        setze(Lautstärke[k], z.Lautstaerke(i));
        Anzeige_Lautstärke[k]->setText(z.Anzeige_Lautstaerke(i));
        setze(Autofade[k], z.Autofade(i));
        {
            // The maximum must come before the value, since setValue clamps to the current range:
            // going from maximum 100 to 200 with value 150, the other order would leave 100. One
            // blocker covers both calls, because lowering the maximum can change the value too.
            const QSignalBlocker still(Autofade_Scroll[k]);
            Autofade_Scroll[k]->setMaximum(z.Autofade_Scroll_Max(i));
            Autofade_Scroll[k]->setValue(z.Autofade_Scroll(i));
        }
        Autofade_Scroll[k]->setEnabled(z.Autofade_Scroll_aktiv(i));
        Autofade_Zeit[k]->setText(z.Autofade_Zeit(i));
        Zeit[k]->setText(z.Zeit(i));
        Play_Pause[k]->setPixmap(z.spielt(i) ? Source_Play->pixmap() : Source_Pause->pixmap());
        Random[k]->setVisible(z.Random_sichtbar(i));
        Hintergrund(Random[k], z.Random_weiss(i) ? QColor(Qt::white) : grund);
    }
    setze(Lautstärke_Link, z.Lautstaerke_Link());
    setze(Crossfade, z.Crossfade());
    Crossfade_Mitte->setText(z.Mitte_Text());
    Hintergrund(Crossfade_Mitte, Farbe(z.Mitte_Farbe()));
    Fade_anderes_Lied->setText(z.Fade_Text());
    // Only x follows the state; y stays as the constructor set it.
    Fade_anderes_Lied->move(Pixel(z.Fade_Links()), Fade_anderes_Lied->y());
    Fade_anderes_Lied->setVisible(z.Fade_sichtbar());
    Fade_anderes_Lied->setEnabled(z.Fade_sichtbar());
    setze(Autofade_speed, z.Autofade_speed());
    Autofade_speed_Label->setText(z.Autofade_speed_Label());
    setze(Random_after_Autofade, z.Random_after_Autofade());
    setze(Play_on_fade, z.Play_on_fade());
    Play_on_fade->setEnabled(z.Play_on_fade_aktiv());
    setze(POF_Punkt, z.POF_Punkt());
    POF_Punkt->setEnabled(z.POF_Punkt_aktiv());
    // The stripes lie under the crossfader, counted from its left edge.
    const int unten = Crossfade->geometry().bottom() + 1;
    const Mixer_Zustand::Streifen rot = z.Rot_Streifen();
    const Mixer_Zustand::Streifen grün = z.Gruen_Streifen();
    // The crossfader starts at y 238 and is 17 high, so unten is 255 and the 9 pixel stripes end
    // at 263, just above the fade key at 266.
    POF_Warnung_Rot->setGeometry(Crossfade->x() + Pixel(rot.Links), unten, Pixel(rot.Breite), 9);
    POF_Warnung_Grün->setGeometry(Crossfade->x() + Pixel(grün.Links), unten, Pixel(grün.Breite), 9);
    POF_Warnung_Rot->setVisible(z.Streifen_sichtbar());
    POF_Warnung_Grün->setVisible(z.Streifen_sichtbar());
}

// Handles the labels that act as keys. A click counts on release, whichever mouse button it was,
// and returning true keeps the event from the label itself.
bool Mixer::eventFilter(QObject* objekt, QEvent* ereignis) {
    for (int k = 0; k < 2; ++k) {
        const int i = k + 1;
        if (objekt == Play_Pause[k]) {
            if (ereignis->type() == QEvent::MouseButtonRelease) {
                zustand_.Play_Pause_Click(i);
                return true;
            }
            // Everything but a release on a play key goes through the drop handling, whose result
            // decides whether the label still sees the event.
            return Mixer::Ablage(zustand_, i, ereignis, this);
        }
        if (objekt == Random[k] && ereignis->type() == QEvent::MouseButtonRelease) {
            zustand_.Random_Click(i);
            return true;
        }
    }
    if (objekt == Crossfade_Mitte && ereignis->type() == QEvent::MouseButtonRelease) {
        zustand_.Crossfade_Mitte_Click();
        return true;
    }
    // Events not claimed above, such as a press on a random key, are left to the base class.
    return DJ_Kind::eventFilter(objekt, ereignis);
}
