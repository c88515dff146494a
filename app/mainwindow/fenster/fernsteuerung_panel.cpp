/*
 * Polls the player and steers it from the main window. Each tick stores the player's window handle
 * and, if there is one, its state in WinAmp_Steuerung; the button and slider handlers read these
 * values, so they act on what the last tick saw. Presses that need a release go through
 * Panelzustand, which also decides what a tick changes on the position slider. The menu toggles
 * flip a setting and copy it to the check marks. verbinde must run once, after controls and menu
 * exist: a second run would connect the toggles twice, and each click would undo itself.
 */
#include "app/mainwindow/fenster/fernsteuerung_panel.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/windows_tools_fenster.h"
#include "app/core/fernsteuerung.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/autoplay.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fernsteuerung_zustand.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/player/player.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <optional>

namespace Fernsteuerung_Panel {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;
namespace WT = Windows_Tools;

namespace {

// With NOSIZE and NOMOVE set, the four zeros passed for place and size are ignored, so the player
// keeps its rectangle while it is hidden or shown.
constexpr std::int32_t Verstecken = WT::SWP_NOSIZE | WT::SWP_NOMOVE | WT::SWP_HIDEWINDOW;
constexpr std::int32_t Zeigen = WT::SWP_NOSIZE | WT::SWP_NOMOVE | WT::SWP_SHOWWINDOW;

// Ends the tick it began, however the tick is left.
class Tick_Klammer {
public:
    explicit Tick_Klammer(Fernsteuerung_Zustand& z) : z_(z) {}
    ~Tick_Klammer() { z_.Tick_beenden(); }
    // A copy would end the same tick a second time.
    Tick_Klammer(const Tick_Klammer&) = delete;
    Tick_Klammer& operator=(const Tick_Klammer&) = delete;

private:
    Fernsteuerung_Zustand& z_;
};

// Callers check first that a player was found. The flag keeps the following ticks from hiding the
// window again.
void verstecke_Spieler() {
    WT::setze_Fenster(WA::WinAmp_hWnd, WT::HWND_NOTOPMOST, 0, 0, 0, 0, Verstecken);
    WA::WinAmp_versteckt = true;
}

// The panel's open rectangle: from the song start button's corner to the far corner of the spot
// that opens it.
QRect offen(const Soravel& f) {
    // geometry() is relative to the parent widget, so the result fits WinAmp_Frame only while the
    // button, the spot and the frame share one parent. It is worked out anew on each call and so
    // follows a changed layout.
    return QRect(f.Lied_starten->geometry().topLeft(), f.WinAmp_Show->geometry().bottomRight());
}

} // namespace

void Timer_Timer(Soravel& f) {
    // The tick's queries of state, position and length share one answer of the player, as long
    // as nothing else goes to it in between.
    const player::QueryScope abfragen;
    // The handle is looked up on every tick because the player can be closed or restarted at any
    // time; 0 means that none was found. In that case the state below is not refreshed, so its
    // readers must test WinAmp_vorhanden_Flag as well.
    WA::WinAmp_hWnd = WA::suche_Fenster(QStringLiteral("Soravel"));
    WA::WinAmp_vorhanden_Flag = WA::WinAmp_hWnd != 0;
    if (WA::WinAmp_vorhanden_Flag) {
        WA::WinAmp_Zustand = WA::Winamp_Status(WA::WinAmp_hWnd);
        Abbruch_Aufzeichnung::Takt(WA::WinAmp_hWnd, WA::WinAmp_Zustand);
        if (ES::Einstellung_WinAmp_verstecken && !WA::WinAmp_versteckt) verstecke_Spieler();
    }
    // A song started by autoplay runs a tick of its own; autoplay must not act again inside it.
    if (!f.Panelzustand.Tick_beginnen()) return;
    // Created only after Tick_beginnen has agreed: a refused inner tick returns above and so
    // cannot end the outer one.
    const Tick_Klammer klammer(f.Panelzustand);

    // Stands before the check of the panel, so autoplay gets its turn with the panel closed or
    // without a player too.
    if (f.Autoplay->isChecked()) Autoplay::Autoplay_Schritt(f);

    if (f.WinAmp_Frame->isHidden() || !WA::WinAmp_vorhanden_Flag) return;
    const std::int32_t position = WA::Winamp_Position(WA::WinAmp_hWnd);
    const std::int32_t laenge = WA::Winamp_Laenge(WA::WinAmp_hWnd);
    const QString zeit = Fernsteuerung::Zeit_Text(position, laenge, ES::Einstellung_WinAmp_Zeit_vorwaerts);
    // An empty answer leaves the text on the label as it is.
    if (const auto anzeige = Fernsteuerung::Anzeige(WA::WinAmp_Zustand, zeit)) f.WinAmp_Zeit->setText(*anzeige);
    const Fernsteuerung_Zustand::Takt takt = f.Panelzustand.Tick(position, laenge);
    // The maximum goes first because a slider limits its value to its range: with an old maximum
    // of 180, a new value of 200 would stop at 180. Outside a drag, setValue does not raise
    // sliderMoved and so does not send the player a jump.
    if (takt.Maximum) f.WinAmp_Position->setMaximum(*takt.Maximum);
    if (takt.Wert) f.WinAmp_Position->setValue(*takt.Wert);
    // Commands go out after the queries above, so they do not break up the shared answer those
    // queries use.
    for (const std::int32_t kommando : takt.Kommandos) WA::Winamp_Kommando(kommando, WA::WinAmp_hWnd);
}

// The player gets the value converted by Spieler_Lautstaerke, while the setting keeps the slider's
// own scale. The setting is stored without a player too.
void WinAmp_Vol_Change(Soravel& f) {
    if (WA::WinAmp_vorhanden_Flag) {
        std::int32_t lautstaerke = Fernsteuerung::Spieler_Lautstaerke(f.WinAmp_Vol->value());
        WA::Winamp_Lautstaerke(WA::WinAmp_hWnd, lautstaerke);
    }
    ES::Einstellung_WinAmp_Lautstaerke = f.WinAmp_Vol->value();
}

// Play is left out in state 1, as seen by the last tick. Pause and stop below are sent whatever
// the state.
void WinAmp_Play_Click(Soravel& /*f*/) {
    if (WA::WinAmp_vorhanden_Flag && WA::WinAmp_Zustand != 1) WA::Winamp_Kommando(player::CommandPlay, WA::WinAmp_hWnd);
}

void Winamp_Pause_Click(Soravel& /*f*/) {
    if (WA::WinAmp_vorhanden_Flag) WA::Winamp_Kommando(player::CommandPause, WA::WinAmp_hWnd);
}

void WinAmp_Stop_Click(Soravel& /*f*/) {
    if (WA::WinAmp_vorhanden_Flag) WA::Winamp_Kommando(player::CommandStop, WA::WinAmp_hWnd);
}

void WinAmp_zurueck_MouseDown(Soravel& f) { f.Panelzustand.zurueck_MouseDown(); }

void WinAmp_zurueck_MouseUp(Soravel& f) {
    // The release is reported to Panelzustand first. With the two conditions swapped, a missing
    // player would skip that call and the press would stay without its release.
    if (f.Panelzustand.zurueck_MouseUp() && WA::WinAmp_vorhanden_Flag) WA::Winamp_springe_zu(WA::WinAmp_hWnd, 0);
}

void WinAmp_vor_MouseDown(Soravel& f) { f.Panelzustand.vor_MouseDown(); }

void WinAmp_vor_MouseUp(Soravel& f) {
    // Panelzustand decides at the release whether the press counts as a request for the next
    // random song. The player flag is not asked here.
    if (f.Panelzustand.vor_MouseUp()) Autoplay::Zufallslied_starten_Click(f);
}

void WinAmp_Position_MouseDown(Soravel& f) { f.Panelzustand.Position_MouseDown(); }

void WinAmp_Position_Scroll(Soravel& f) {
    // The slider counts in seconds and the jump is given in milliseconds: 95 becomes 95000.
    if (WA::WinAmp_vorhanden_Flag) WA::Winamp_springe_zu(WA::WinAmp_hWnd, f.WinAmp_Position->value() * 1000);
}

void WinAmp_Position_MouseUp(Soravel& f, int x) {
    // The pixel position, the width and the maximum let Panelzustand work out a target on the
    // slider's scale, hence the factor of 1000 again below. An empty result means that this
    // release asks for no jump.
    const std::optional<std::int32_t> ziel =
        f.Panelzustand.Position_MouseUp(x, f.WinAmp_Position->width(), f.WinAmp_Position->maximum());
    if (ziel && WA::WinAmp_vorhanden_Flag) WA::Winamp_springe_zu(WA::WinAmp_hWnd, *ziel * 1000);
}

void WinAmp_Zeit_Click(Soravel& /*f*/) {
    // Only the setting flips; the label follows at the next tick that updates the panel.
    ES::Einstellung_WinAmp_Zeit_vorwaerts = !ES::Einstellung_WinAmp_Zeit_vorwaerts;
}

void Menue_WinAmp_Fernsteuerung_Click(Soravel& f) {
    ES::Einstellung_WinAmp_Fernsteuerung = !ES::Einstellung_WinAmp_Fernsteuerung;
    // A checkable item has already toggled its own mark before triggered arrives. Setting it from
    // the setting again keeps the two from drifting apart.
    f.Menü_WinAmp_Fernsteuerung->setChecked(ES::Einstellung_WinAmp_Fernsteuerung);
    f.WinAmp_Show->setVisible(ES::Einstellung_WinAmp_Fernsteuerung);
}

void Menue_WinAmp_Fernsteuerung_animiert_Click(Soravel& f) {
    ES::Einstellung_WinAmp_Fernsteuerung_animiert = !ES::Einstellung_WinAmp_Fernsteuerung_animiert;
    f.Menü_WinAmp_Fernsteuerung_animiert->setChecked(ES::Einstellung_WinAmp_Fernsteuerung_animiert);
    // An animated closing leaves the frame shrunk towards the spot that opens it. This restores
    // the full rectangle without making a hidden panel visible.
    if (!ES::Einstellung_WinAmp_Fernsteuerung_animiert) f.WinAmp_Frame->setGeometry(offen(f));
}

void WinAmp_FS_Lautstaerke_Click(Soravel& f) {
    ES::Einstellung_WinAmp_Fernsteuerung_Lautstaerke = !ES::Einstellung_WinAmp_Fernsteuerung_Lautstaerke;
    f.WinAmp_FS_Lautstärke->setChecked(ES::Einstellung_WinAmp_Fernsteuerung_Lautstaerke);
}

void Winamp_Mini_verstecken_Click(Soravel& f) {
    ES::Einstellung_WinAmp_verstecken_wenn_DB_minimiert = !ES::Einstellung_WinAmp_verstecken_wenn_DB_minimiert;
    f.Winamp_Mini_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken_wenn_DB_minimiert);
}

void Menue_WinAmp_verstecken_Click(Soravel& f) {
    ES::Einstellung_WinAmp_verstecken = !ES::Einstellung_WinAmp_verstecken;
    f.Menü_WinAmp_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken);
    // The window's context menu has its own item for the same setting, so both marks are set.
    f.Kontextmenü_Fenster->WinAmp_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken);
    // Without a player only the setting changes; the tick that finds one does the hiding.
    if (!WA::WinAmp_vorhanden_Flag) return;
    if (ES::Einstellung_WinAmp_verstecken && !WA::WinAmp_versteckt) {
        verstecke_Spieler();
    } else if (!ES::Einstellung_WinAmp_verstecken && WA::WinAmp_versteckt) {
        WT::setze_Fenster(WA::WinAmp_hWnd, WT::HWND_NOTOPMOST, 0, 0, 0, 0, Zeigen);
        WA::WinAmp_versteckt = false;
    }
}

void Menue_WinAmp_Beenden_Click(Soravel& f, int Index) {
    ES::Einstellung_WinAmp_beenden = Index;
    // The four items exclude each other only through this loop. Clicking the item already checked
    // would clear its mark; the loop sets it again. Slot 0 is left out, as the items are numbered
    // 1 to 4.
    for (int i = 1; i <= 4; ++i) f.Menü_WinAmp_Beenden[static_cast<std::size_t>(i)]->setChecked(i == Index);
}

void WinAmp_Verzeichnis_waehlen_Click(Soravel& f) {
    const QString ordner = Verzeichniswahl::waehle_Verzeichnis(&f, QStringLiteral("Verzeichnis von WinAmp:"));
    // A cancelled chooser keeps the folder the player was found in so far.
    if (ordner.isEmpty()) return;
    // Stored before the check, which takes no argument. The folder stays set even if the message
    // appears.
    ES::WinAmp_Verzeichnis = Werkzeuge::Pfad_mit_Backslash(ordner);
    if (!WA::WinAmp_vorhanden())
        forms::MsgBox(QStringLiteral("In diesem Verzeichnis wurde kein WinAmp gefunden!"), forms::vbInformation,
                      QStringLiteral("Fehler"));
}

void Zeit_Anzahl_Click(Soravel& /*f*/) {
    const QString antwort =
        forms::InputBox(QStringLiteral("Dieser Wert (in Sekunden) gibt an, wie lange ein Lied"
                                       " mindestens gespielt werden muß, damit der"
                                       " Anzahl-Wert erhöht wird:"),
                        QStringLiteral("Zeit zum Anzahl erhöhen"), QString::number(ES::Anzahl_Zeit));
    // An answer that gives no usable number of seconds keeps the old value.
    if (const auto sekunden = Fernsteuerung::Anzahl_Zeit_aus_Antwort(antwort)) ES::Anzahl_Zeit = *sekunden;
}

void zeige_Fernsteuerung(Soravel& f, bool animiert) {
    const QRect ziel = offen(f);
    if (animiert) {
        const QRect zu = f.WinAmp_Show->geometry();
        f.WinAmp_Frame->setGeometry(zu);
        f.WinAmp_Frame->show();
        f.WinAmp_Frame->raise();
        // The lower right corner stays fixed while the upper left one travels in twentieths. With
        // the spot at x = 400 and the button at x = 200, dx is 10: step 1 stands at 400, step 2 at
        // 390 and step 20 at 210. The setGeometry after the loop covers the last 10. Each step is
        // rounded from the whole distance, so rounding errors do not add up.
        const float dx = static_cast<float>(zu.left() - ziel.left()) / 20.0F;
        const float dy = static_cast<float>(zu.top() - ziel.top()) / 20.0F;
        for (int i = 1; i <= 20; ++i) {
            const QPoint ecke(zu.left() - static_cast<int>(std::nearbyint(dx * static_cast<float>(i - 1))),
                              zu.top() - static_cast<int>(std::nearbyint(dy * static_cast<float>(i - 1))));
            f.WinAmp_Frame->setGeometry(QRect(ecke, zu.bottomRight()));
            // Lets the frame be painted between steps. Other waiting events, such as clicks and
            // timers, are handled here as well, so handlers can run in the middle of the opening.
            QApplication::processEvents();
        }
    }
    f.WinAmp_Frame->setGeometry(ziel);
    f.WinAmp_Frame->show();
    f.WinAmp_Frame->raise();
}

void verstecke_Fernsteuerung(Soravel& f, bool animiert) {
    if (animiert) {
        const QRect zu = f.WinAmp_Show->geometry();
        const QPoint start = f.Lied_starten->geometry().topLeft();
        // The opening in reverse: with the button at x = 200 and the spot at x = 400, the corner
        // goes from 200 to 390 in steps of 10, and hide() replaces the last step.
        const float dx = static_cast<float>(zu.left() - start.x()) / 20.0F;
        const float dy = static_cast<float>(zu.top() - start.y()) / 20.0F;
        for (int i = 1; i <= 20; ++i) {
            const QPoint ecke(start.x() + static_cast<int>(std::nearbyint(dx * static_cast<float>(i - 1))),
                              start.y() + static_cast<int>(std::nearbyint(dy * static_cast<float>(i - 1))));
            f.WinAmp_Frame->setGeometry(QRect(ecke, zu.bottomRight()));
            // The shrinking frame uncovers these buttons. repaint() draws them at once, without
            // handling other events as the opening does.
            for (QWidget* w : {static_cast<QWidget*>(f.Lied_starten), static_cast<QWidget*>(f.Lied_kopieren),
                               static_cast<QWidget*>(f.Lied_löschen), static_cast<QWidget*>(f.Zufallslied_starten),
                               static_cast<QWidget*>(f.Zufalls_Playlist), static_cast<QWidget*>(f.add_to_Playlist)})
                w->repaint();
        }
    }
    f.WinAmp_Frame->hide();
}

// setChecked raises toggled but not triggered, and verbinde listens to triggered, so filling in
// the marks does not flip the settings. Only marks are set here; the player and the panel stay as
// they are.
void zeige_Einstellungen(Soravel& f) {
    f.Menü_WinAmp_Fernsteuerung->setChecked(ES::Einstellung_WinAmp_Fernsteuerung);
    f.Menü_WinAmp_Fernsteuerung_animiert->setChecked(ES::Einstellung_WinAmp_Fernsteuerung_animiert);
    f.WinAmp_FS_Lautstärke->setChecked(ES::Einstellung_WinAmp_Fernsteuerung_Lautstaerke);
    f.Menü_WinAmp_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken);
    f.Kontextmenü_Fenster->WinAmp_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken);
    f.Winamp_Mini_verstecken->setChecked(ES::Einstellung_WinAmp_verstecken_wenn_DB_minimiert);
    for (int i = 1; i <= 4; ++i)
        f.Menü_WinAmp_Beenden[static_cast<std::size_t>(i)]->setChecked(i == ES::Einstellung_WinAmp_beenden);
}

void verbinde(Soravel& f) {
    // As the context object of the connections, the window ends them when it is destroyed.
    Soravel* p = &f;
    QObject::connect(f.WinAmp_Play, &QPushButton::clicked, p, [p] { WinAmp_Play_Click(*p); });
    QObject::connect(f.Winamp_Pause, &QPushButton::clicked, p, [p] { Winamp_Pause_Click(*p); });
    QObject::connect(f.WinAmp_Stop, &QPushButton::clicked, p, [p] { WinAmp_Stop_Click(*p); });
    QObject::connect(f.WinAmp_zurück, &QPushButton::pressed, p, [p] { WinAmp_zurueck_MouseDown(*p); });
    QObject::connect(f.WinAmp_zurück, &QPushButton::released, p, [p] { WinAmp_zurueck_MouseUp(*p); });
    QObject::connect(f.WinAmp_vor, &QPushButton::pressed, p, [p] { WinAmp_vor_MouseDown(*p); });
    QObject::connect(f.WinAmp_vor, &QPushButton::released, p, [p] { WinAmp_vor_MouseUp(*p); });
    // sliderMoved covers dragging the thumb; the filter below adds the press and the release, with
    // the pixel position that a click beside the thumb needs.
    QObject::connect(f.WinAmp_Position, &QSlider::sliderMoved, p, [p] { WinAmp_Position_Scroll(*p); });
    new Ereignisfilter(f.WinAmp_Position, [p](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress) {
            WinAmp_Position_MouseDown(*p);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            WinAmp_Position_MouseUp(*p, static_cast<int>(static_cast<QMouseEvent*>(e)->position().x()));
        }
        // False passes the event on, so the slider still handles its own dragging.
        return false;
    });
    // valueChanged also comes when code sets the slider to another value, so that sends the volume
    // to the player too.
    QObject::connect(f.WinAmp_Vol, &QSlider::valueChanged, p, [p] { WinAmp_Vol_Change(*p); });
    // The time display reacts to the release of any mouse button, since only the event type is
    // tested.
    new Ereignisfilter(f.WinAmp_Zeit, [p](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) WinAmp_Zeit_Click(*p);
        return false;
    });
    QObject::connect(f.Menü_WinAmp_Fernsteuerung, &QAction::triggered, p,
                     [p] { Menue_WinAmp_Fernsteuerung_Click(*p); });
    QObject::connect(f.Menü_WinAmp_Fernsteuerung_animiert, &QAction::triggered, p,
                     [p] { Menue_WinAmp_Fernsteuerung_animiert_Click(*p); });
    QObject::connect(f.WinAmp_FS_Lautstärke, &QAction::triggered, p, [p] { WinAmp_FS_Lautstaerke_Click(*p); });
    QObject::connect(f.Winamp_Mini_verstecken, &QAction::triggered, p, [p] { Winamp_Mini_verstecken_Click(*p); });
    QObject::connect(f.Menü_WinAmp_verstecken, &QAction::triggered, p, [p] { Menue_WinAmp_verstecken_Click(*p); });
    // i is captured by value, so each item keeps its own number from 1 to 4.
    for (int i = 1; i <= 4; ++i)
        QObject::connect(f.Menü_WinAmp_Beenden[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { Menue_WinAmp_Beenden_Click(*p, i); });
    QObject::connect(f.WinAmp_Verzeichnis_wählen, &QAction::triggered, p,
                     [p] { WinAmp_Verzeichnis_waehlen_Click(*p); });
    QObject::connect(f.Zeit_Anzahl, &QAction::triggered, p, [p] { Zeit_Anzahl_Click(*p); });
}

} // namespace Fernsteuerung_Panel
