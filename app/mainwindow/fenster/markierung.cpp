/*
 * Marks the control under the mouse and opens or closes the player panel and the album title list
 * to match. The filters set up by verbinde report a control's number to Mousemove_Effekt, which
 * unmarks the old control and then marks the new one through markiere_Objekt. Steuerelement
 * translates numbers into widgets, while Markierung_Zustand remembers what is marked and decides
 * how a number is shown. Those two have to agree on the numbering.
 */
#include "app/mainwindow/fenster/markierung.h"

#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/markierung_zustand.h"
#include "platform/runtime/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include <cmath>
#include <optional>

namespace Markierung {

namespace ES = Einstellungen;

namespace {

using MZ = Markierung_Zustand;

// Read from the settings at each call, so a changed colour is used from the next marking on.
MZ::Farben Farben() {
    return {ES::Einstellung_Markierte_Farbe, ES::Einstellung_Markierte_Listen_Farbe,
            ES::Einstellung_automatische_Kategorien_Farbe};
}

void setze_Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    // Lists, line edits and combo boxes paint their content area with the Base colour, other
    // widgets their background with Window. A plain widget such as a label draws that background
    // only with autoFillBackground on.
    const bool Eingabe = qobject_cast<QListWidget*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    p.setColor(Eingabe ? QPalette::Base : QPalette::Window, farbe);
    w->setAutoFillBackground(!Eingabe);
    w->setPalette(p);
}

void setze_Textfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    // Labels draw their text with WindowText and buttons with ButtonText, so setting both serves
    // either kind.
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    w->setPalette(p);
}

void setze_fett(QWidget* w, bool fett) {
    // Changes a copy of the widget's own font, so size and family stay as they are.
    QFont schrift = w->font();
    schrift.setBold(fett);
    w->setFont(schrift);
}

} // namespace

// The numbers follow the tab order of the window's design. The table's fixed ranges stand as
// given; the single controls between them take the free numbers.
QWidget* Steuerelement(Soravel& f, std::int32_t n) {
    // The arrays are used from index 1, so the offsets are one less than the start of each range:
    // 19 gives Kategorie_Schema[1], 30 gives zeige_Kategorie[3], 63 gives Label[8]. Numbers
    // without a control give a null pointer, which callers have to test.
    const auto i = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    if (n >= 19 && n <= 27) return f.Kategorie_Schema[i(n - 18)];
    if (n >= 28 && n <= 47) return f.zeige_Kategorie[i(n - 27)];
    if (n >= 56 && n <= 63) return f.Label[i(n - 55)];
    switch (n) {
    case 2: return f.öffne_Datenbank_Button;
    case 3: return f.Liste;
    case 4: return f.Lied_starten;
    case 5: return f.Lied_kopieren;
    case 6: return f.Lied_löschen;
    case 7: return f.Zufallslied_starten;
    case 8: return f.Zufalls_Playlist;
    case 9: return f.add_to_Playlist;
    case 10: return f.Autoplay;
    case 11: return f.Autoplay_Random;
    case 12: return f.auto_Kat_Wechsel;
    case 13: return f.auto_Kat_Wechsel_Setup;
    case 14: return f.Schnellsuche;
    case 15: return f.sortieren[1];
    case 16: return f.sortieren[2];
    case 17: return f.Reset_Anzahl;
    case 18: return f.edit_Kategorien;
    case 48: return f.Anz_Label;
    case 49: return f.Liste_Anzahl;
    case 50: return f.Titel;
    case 51: return f.Artist;
    case 52: return f.Anzahl;
    case 53: return f.Lied_Größe;
    case 54: return f.Größe_Label;
    case 55: return f.Liste_Größe;
    case 64: return f.Lied_Zeit;
    case 65: return f.Datenbank;
    case 66: return f.Lied_Kategorie;
    case 67: return f.Dauer_Label;
    case 68: return nullptr;
    case 69: return f.WinAmp_zurück;
    case 70: return f.WinAmp_Stop;
    case 71: return f.Winamp_Pause;
    case 72: return f.WinAmp_Play;
    case 73: return f.WinAmp_vor;
    case 74: return f.WinAmp_Show;
    case 75: return f.WinAmp_Vol_Label;
    case 76: return f.WinAmp_Vol;
    case 77: return f.WinAmp_Zeit;
    case 78: return f.WinAmp_Position;
    case 79: return f.Datenbank_Modus;
    case 80: return f.zweite_Liste;
    case 81: return f.Liste2;
    default: return nullptr;
    }
}

void Mousemove_Effekt(Soravel& f, std::int32_t n) {
    MZ& z = f.Markierungszustand;
    // Move events arrive in quick succession, and a number that is not new ends here before
    // anything is repainted.
    if (!z.neu(n)) return;
    // The old control is released first, so two are never marked at once. loese answers 0 when
    // nothing was marked.
    if (const std::int32_t alt = z.loese()) markiere_Objekt(f, alt, false);
    if (z.markiere(n, ES::Einstellung_Objekt_markierung_aktiv)) markiere_Objekt(f, n, true);
}

// Sets or removes the marking of control n, then adjusts the two parts that slide in. The second
// half depends on n alone and not on an, so a call that removes a marking can open or close them
// too. It also runs for a number without a control.
void markiere_Objekt(Soravel& f, std::int32_t n, bool an) {
    if (QWidget* w = Steuerelement(f, n)) {
        const std::optional<MZ::Farbe> farbe = f.Markierungszustand.Farbe_von(n, an, Farben());
        switch (MZ::Zeichen_von(n)) {
        case MZ::Zeichen::Textfarbe:
            // Text marked in a colour gets the window's normal text colour back, never the background.
            setze_Textfarbe(w, farbe ? QColor(*farbe) : f.Label[1]->palette().color(QPalette::WindowText));
            break;
        case MZ::Zeichen::fett: setze_fett(w, an); break;
        case MZ::Zeichen::keins: break;
        case MZ::Zeichen::nach_Art:
            // The kind of widget decides here: buttons turn bold, sliders get a property, and the
            // rest change their background, provided there is a colour for them.
            if (qobject_cast<QPushButton*>(w)) {
                setze_fett(w, an);
            } else if (qobject_cast<QSlider*>(w)) {
                // A slider shows its marking by the look of a pressed thumb.
                w->setProperty("markiert", an);
            } else if (farbe) {
                setze_Hintergrund(w, QColor(*farbe));
            }
            break;
        }
    }
    const bool Panel = MZ::Panel(n);
    // isHidden tells whether the frame itself was hidden, whatever the state of its parent window.
    // Testing it first keeps the animation from running again while the pointer moves among
    // controls of the same group.
    if (!Panel && !f.WinAmp_Frame->isHidden()) {
        Fernsteuerung_Panel::verstecke_Fernsteuerung(f, ES::Einstellung_WinAmp_Fernsteuerung_animiert);
    } else if (Panel && f.WinAmp_Frame->isHidden()) {
        Fernsteuerung_Panel::zeige_Fernsteuerung(f, ES::Einstellung_WinAmp_Fernsteuerung_animiert);
    }
    const bool Titelliste = MZ::Titelliste(n);
    if (!Titelliste && !f.Liste2->isHidden()) {
        // Closing does not ask for the tab, but opening does: the title list comes up only on the
        // album tab.
        verstecke_Albumtitel_Liste(f, ES::Einstellung_Alben_Liste_animiert);
    } else if (Titelliste && f.Datenbank_Modus->currentIndex() == 1 && f.Liste2->isHidden()) {
        zeige_Albumtitel_Liste(f, ES::Einstellung_Alben_Liste_animiert);
    }
}

// Slides the title list out to the left from the edge at zweite_Liste until it covers about four
// fifths of the song list. R is the fixed right edge, so each step moves the left edge and widens
// the list by the same amount.
void zeige_Albumtitel_Liste(Soravel& f, bool animiert) {
    const int R = f.zweite_Liste->x();
    const int T = f.Liste->x();
    const int H = f.Liste->width();
    QListWidget* l = f.Liste2;
    if (animiert) {
        l->hide();
        l->setGeometry(R, l->y(), 0, l->height());
        // With T = 20 and R = 320 a step is 0.8 * 300 / 15 = 16. The first pass stands at 320 and
        // the fifteenth at 320 - 14 * 16 = 96.
        const double schritt = 0.8 * (R - T) / 15.0;
        l->show();
        l->raise();
        for (int i = 1; i <= 15; ++i) {
            rt::Sleep(10);
            const int links = R - static_cast<int>(std::floor(schritt * (i - 1)));
            l->setGeometry(links, l->y(), R - links, l->height());
            // Drawn at once, because the event loop does not run during this loop and an ordinary
            // update would show nothing until the end.
            l->repaint();
        }
    }
    // Sets the final place with or without animation, so both ways end alike. With T = 20 and H =
    // 300 the left edge is 20 + 60 = 80, the last step on from 96.
    const int links = T + static_cast<int>(std::nearbyint(0.2 * H));
    l->setGeometry(links, l->y(), R - links, l->height());
    l->show();
    l->raise();
}

// The way back: the left edge moves right while the right edge stays at R. With T = 20 and R = 320
// it runs from 20 to 244, and the lines after the loop close the remaining 76.
void verstecke_Albumtitel_Liste(Soravel& f, bool animiert) {
    const int R = f.zweite_Liste->x();
    const int T = f.Liste->x();
    QListWidget* l = f.Liste2;
    if (animiert) {
        l->setGeometry(T, l->y(), f.Liste->width(), l->height());
        l->show();
        const double schritt = 0.8 * (R - T) / 15.0;
        for (int i = 1; i <= 15; ++i) {
            rt::Sleep(10);
            const int links = T + static_cast<int>(std::floor(schritt * (i - 1)));
            l->setGeometry(links, l->y(), R - links, l->height());
            // The shrinking list uncovers part of the song list, which has to be redrawn in each
            // step as well.
            f.Liste->repaint();
            l->repaint();
        }
    }
    // Width 0 at the right edge is also the state in which the animated opening starts.
    l->setGeometry(R, l->y(), 0, l->height());
    l->hide();
}

void verbinde(Soravel& f) {
    Soravel* p = &f;
    for (std::int32_t n = 1; n <= MZ::Nr_letzte; ++n) {
        QWidget* w = Steuerelement(f, n);
        if (!w) continue;
        // n is captured by value, so each filter keeps its own number after the loop has moved on.
        new Ereignisfilter(w, [p, n](QEvent* e) {
            if (e->type() == QEvent::Enter) Mousemove_Effekt(*p, n);
            return false;
        });
    }
    // The window's own background: the pointer left every control.
    if (QWidget* grund = f.centralWidget()) {
        // Without tracking, Qt sends move events only while a button is held down, and leaving a
        // control for the background would go unnoticed.
        grund->setMouseTracking(true);
        new Ereignisfilter(grund, [p](QEvent* e) {
            if (e->type() == QEvent::MouseMove) Mousemove_Effekt(*p, 0);
            return false;
        });
    }
}

} // namespace Markierung
