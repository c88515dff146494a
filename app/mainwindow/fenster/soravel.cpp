/*
 * Builds, lays out and runs the main window, from the creation of its controls to the end of the
 * program. The constructor first creates the controls, then lade gives them sizes and start
 * values, and only then do the helper modules connect to them. Layout is reckoned in twips and
 * converted to pixels on the way to Qt, with many positions read back from controls already
 * placed. Changes of the window state pass through Groesse_geaendert to the playlist window, the
 * tray icon and the player's window. Closing runs through closeEvent and frage_beim_Schliessen,
 * where the user can still stay, and ends in entlade, which does its work once.
 */
#include "app/mainwindow/fenster/soravel.h"

#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/mainwindow/fenster/playlistfenster.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/datum_eingeben.h"
#include "app/core/fenster/splash.h"
#include "app/core/fenster/windows_tools_fenster.h"
#include "app/core/lied_eintrag.h"
#include "app/core/liedaenderung.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/autoplay.h"
#include "app/mainwindow/fenster/doppelte_anzeigen.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/hauptmenue.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_dateioperationen.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"
#include "app/mainwindow/fenster/listenbedienung.h"
#include "app/mainwindow/fenster/markierung.h"
#include "app/mainwindow/fenster/optionen.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

using Windows_Tools::Pixel_zu_Twips_X;
using Windows_Tools::Pixel_zu_Twips_Y;
using Windows_Tools::Twips_zu_Pixel_X;
using Windows_Tools::Twips_zu_Pixel_Y;
namespace WA = WinAmp_Steuerung;
namespace ES = Einstellungen;

namespace {

// The client area of the window's design, in twips.
constexpr std::int32_t Design_Breite = 9270;
// Without the menu bar: lade adds its height, because the geometry of a QMainWindow includes the
// bar.
constexpr std::int32_t Design_Hoehe = 7440;

// One pixel in twips, horizontally and vertically.
std::int32_t px_X() { return Pixel_zu_Twips_X(1); }
std::int32_t px_Y() { return Pixel_zu_Twips_Y(1); }

} // namespace

// --- Twips ----------------------------------------------------------------------------------

void Soravel::setze_Twips(QWidget* w, std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe) {
    // The four values are converted one by one, and Qt keeps whole pixels only. At 96 dpi a pixel
    // is 15 twips: a row of 345 twips is exactly 23 pixels and reads back unchanged, while 100
    // twips cannot. For a child control the position is relative to its parent.
    w->setGeometry(Twips_zu_Pixel_X(links), Twips_zu_Pixel_Y(oben), Twips_zu_Pixel_X(breite), Twips_zu_Pixel_Y(hoehe));
}
// These four read the widget's real pixels back into twips. A neighbour computed from them joins
// the control as it really stands, not as it was asked for.
std::int32_t Soravel::Links(const QWidget* w) { return Pixel_zu_Twips_X(w->x()); }
std::int32_t Soravel::Oben(const QWidget* w) { return Pixel_zu_Twips_Y(w->y()); }
std::int32_t Soravel::Breite(const QWidget* w) { return Pixel_zu_Twips_X(w->width()); }
std::int32_t Soravel::Hoehe(const QWidget* w) { return Pixel_zu_Twips_Y(w->height()); }

// --- Loading --------------------------------------------------------------------------------

Soravel::Soravel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Soravel"));
    setWindowTitle(Dateiformat::Programmtitel());
    // Has to come first: lade and the modules below work on the controls through the member
    // pointers that are set here.
    lege_Steuerelemente_an();
    lade();
    // The modules connect only after lade, so start values such as the volume of 75 are in place
    // before their handlers can react to a change.
    Kategorien::verbinde(*this);
    Listenbedienung::verbinde(*this);
    Fernsteuerung_Panel::verbinde(*this);
    Lied_Start::verbinde(*this);
    Autoplay::verbinde(*this);
    Markierung::verbinde(*this);
    Liedfelder_Bearbeiten::verbinde(*this);
    Lied_Dateioperationen::verbinde(*this);
    Doppelte_Anzeigen::verbinde(*this);
    Optionen::verbinde(*this);
    Listenfolger_ = Liederliste::folge_den_Tabellen(*this);
}

// Covers a window that is destroyed without having been closed; after a normal close entlade has
// already run and returns at once.
Soravel::~Soravel() { entlade(); }

void Soravel::lege_Steuerelemente_an() {
    Hauptmenue::lege_an(*this);

    auto* flaeche = benannt(new QWidget(this), QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);
    // The parent owns the control from here on and deletes it with itself. The generic parameter
    // keeps the concrete type, so the result fits the typed member it is assigned to.
    const auto neu = [flaeche](auto* w, const char* name) {
        w->setParent(flaeche);
        return benannt(w, QString::fromUtf8(name));
    };

    Datenbank_Label = neu(new QLabel(QStringLiteral("Datenbank:")), "Datenbank_Label");
    Datenbank = neu(new QComboBox, "Datenbank");
    Datenbank->setToolTip(QStringLiteral("Die aktuelle Datenbenk bzw. die zu letzt geöffneten Datenbanken"));
    öffne_Datenbank_Button = neu(new QPushButton(QStringLiteral("...")), "öffne_Datenbank_Button");
    öffne_Datenbank_Button->setToolTip(QStringLiteral("Öffnet eine andere Datenbank"));

    Datenbank_Modus = neu(new QTabBar, "Datenbank_Modus");
    Datenbank_Modus->addTab(QStringLiteral("Lieder"));
    Datenbank_Modus->addTab(QStringLiteral("Alben"));
    Datenbank_Modus->setExpanding(false);
    Liste = neu(new QListWidget, "Liste");
    // Qt may then take one row's size for all rows instead of measuring each, which matters for
    // long lists. It requires that all rows have the same height.
    Liste->setUniformItemSizes(true);
    // A label in spite of its name: the narrow strip to the right of the song list.
    zweite_Liste = neu(new QLabel, "zweite_Liste");
    Liste2 = neu(new QListWidget, "Liste2");

    Anz_Label = neu(new QLabel(QStringLiteral("Anzahl:")), "Anz_Label");
    Liste_Anzahl = neu(new QLabel(QStringLiteral("0")), "Liste_Anzahl");
    Größe_Label = neu(new QLabel(QStringLiteral("Größe:")), "Größe_Label");
    Liste_Größe = neu(new QLabel(QStringLiteral("0 MB")), "Liste_Größe");
    Dauer_Label = neu(new QLabel(QStringLiteral("Dauer:")), "Dauer_Label");
    Liste_Dauer = neu(new QLabel(QStringLiteral("00:00")), "Liste_Dauer");
    Lied_starten = neu(new QPushButton(QStringLiteral("&starten")), "Lied_starten");
    Lied_starten->setToolTip(QStringLiteral("Startet WinAmp mit dem in der Liste gewählte Lied"));
    Lied_kopieren = neu(new QPushButton(QStringLiteral("kop&ieren")), "Lied_kopieren");
    Lied_löschen = neu(new QPushButton(QStringLiteral("lös&chen")), "Lied_löschen");
    Zufallslied_starten = neu(new QPushButton(QStringLiteral("&Random")), "Zufallslied_starten");
    Zufallslied_starten->setToolTip(QStringLiteral("Startet WinAmp mit einem Zufallslied aus der Liste"));
    Zufalls_Playlist = neu(new QPushButton(QStringLiteral("Random-Liste")), "Zufalls_Playlist");
    Zufalls_Playlist->setToolTip(
        QStringLiteral("Erstellt und startet für WinAmp eine Playliste mit zufälligen Titeln aus der Liste"));
    add_to_Playlist = neu(new QPushButton(QStringLiteral("--> Playlist")), "add_to_Playlist");
    add_to_Playlist->setToolTip(QStringLiteral("fügt das gewählte Lied zur WinAmp-Playlist"));
    WinAmp_Show = neu(new QLabel(QStringLiteral("WinAmp")), "WinAmp_Show");
    WinAmp_Show->setAlignment(Qt::AlignCenter);
    WinAmp_Show->setFrameShape(QFrame::Panel);
    const QString Autoplay_Tipp = QStringLiteral(
        "Sobald WinAmp ein Lied zu Ende gespielt hat, wird ein neues zufälliges aus der Liste gestartet.");
    Autoplay = neu(new QCheckBox(QStringLiteral("&Autoplay")), "Autoplay");
    Autoplay->setToolTip(Autoplay_Tipp);
    Autoplay_Random = neu(new QCheckBox(QStringLiteral("Rando&m")), "Autoplay_Random");
    Autoplay_Random->setToolTip(Autoplay_Tipp);
    auto_Kat_Wechsel = neu(new QCheckBox(QStringLiteral("automatisch Kategorie &wechseln")), "auto_Kat_Wechsel");
    auto_Kat_Wechsel->setToolTip(
        QStringLiteral("Wechselt nach einer bestimmten Anzahl gespielter Lieder automatisch die Kategorie"));
    auto_Kat_Wechsel_Setup = neu(new QPushButton(QStringLiteral("...")), "auto_Kat_Wechsel_Setup");
    auto_Kat_Wechsel_Setup->setToolTip(
        QStringLiteral("Stellt die Anzahl der Lieder ein, nachdem die Kategorie gewechselt werden soll."));

    edit_Kategorien = neu(new QPushButton(QStringLiteral("&Kategorien bearbeiten...")), "edit_Kategorien");

    // Qt stacks a later sibling above the earlier ones. The panel is created after the song
    // buttons, so it lies over them when shown; created before them, it would be hidden behind.
    WinAmp_Frame = neu(new QFrame, "WinAmp_Frame");
    // Like neu, but with the panel as parent: these controls are positioned relative to the panel
    // and show, hide and move together with it.
    const auto im_Rahmen = [this](auto* w, const char* name) {
        w->setParent(WinAmp_Frame);
        return benannt(w, QString::fromUtf8(name));
    };
    WinAmp_Rahmen = im_Rahmen(new QFrame, "WinAmp_Rahmen");
    WinAmp_Rahmen->setFrameShape(QFrame::Box);
    WinAmp_Position = im_Rahmen(new QSlider(Qt::Horizontal), "WinAmp_Position");
    WinAmp_zurück = im_Rahmen(new QPushButton(QStringLiteral("◀◀")), "WinAmp_zurück");
    WinAmp_Stop = im_Rahmen(new QPushButton(QStringLiteral("■")), "WinAmp_Stop");
    Winamp_Pause = im_Rahmen(new QPushButton(QStringLiteral("||")), "Winamp_Pause");
    WinAmp_Play = im_Rahmen(new QPushButton(QStringLiteral("▶")), "WinAmp_Play");
    WinAmp_vor = im_Rahmen(new QPushButton(QStringLiteral("▶▶")), "WinAmp_vor");
    WinAmp_Vol_Label = im_Rahmen(new QLabel(QStringLiteral("Vol.:")), "WinAmp_Vol_Label");
    WinAmp_Vol = im_Rahmen(new QSlider(Qt::Horizontal), "WinAmp_Vol");
    WinAmp_Vol->setRange(0, 100);
    WinAmp_Zeit = im_Rahmen(new QLabel(QStringLiteral("00:00")), "WinAmp_Zeit");
    WinAmp_Zeit->setAlignment(Qt::AlignCenter);
    // The panel covers the song buttons it slides over.
    WinAmp_Frame->setAutoFillBackground(true);
    WinAmp_Frame->hide();

    Frame1 = neu(new QGroupBox(QStringLiteral("Lied:")), "Frame1");
    Frame2 = neu(new QGroupBox(QStringLiteral("Suche:")), "Frame2");
    Frame3 = neu(new QGroupBox(QStringLiteral("Kategorien:")), "Frame3");
    Frame4 = neu(new QGroupBox(QStringLiteral("Sortieren nach:")), "Frame4");
    static const char* const Beschriftungen[] = {
        "Titel:", "Artist:", "Anzahl:", "Größe:", "Zeit:", "Kategorie:", "Schema:", "Text:"};
    // The members count from 1, the captions from 0. Labels 1 to 6 belong to the song frame; label
    // 7 takes "Schema:" and goes to the category frame, label 8 takes "Text:" and goes to the
    // search frame.
    for (int i = 1; i <= 8; ++i) {
        Label[i] = benannt(new QLabel(QString::fromUtf8(Beschriftungen[i - 1])), Feldname("Label", i));
        Label[i]->setParent(i <= 6 ? Frame1 : i == 7 ? Frame3 : Frame2);
    }
    const auto im = [](QWidget* eltern, auto* w, const char* name) {
        w->setParent(eltern);
        return benannt(w, QString::fromUtf8(name));
    };
    Titel = im(Frame1, new QLabel, "Titel");
    Artist = im(Frame1, new QLabel, "Artist");
    // Song texts are plain text: an "&" shows as it is and a "<" starts no markup.
    Titel->setTextFormat(Qt::PlainText);
    Artist->setTextFormat(Qt::PlainText);
    Anzahl = im(Frame1, new QLabel, "Anzahl");
    Lied_Größe = im(Frame1, new QLabel, "Lied_Größe");
    Lied_Zeit = im(Frame1, new QLabel, "Lied_Zeit");
    Lied_Zeit->setToolTip(QStringLiteral("Die Länge des Liedes (Minuten:Sekunden)"));
    Reset_Anzahl = im(Frame1, new QPushButton(QStringLiteral("R&ücksetzen")), "Reset_Anzahl");
    Lied_Kategorie = im(Frame1, new QComboBox, "Lied_Kategorie");
    Reset_Anzahl->setEnabled(false);
    Lied_Kategorie->setEnabled(false);
    Schnellsuche = im(Frame2, new QLineEdit, "Schnellsuche");
    Schnellsuche->setToolTip(QStringLiteral("Lieder in der Liste enthalten diesen Text"));
    // All twenty boxes exist from the start, and only the first has a fixed caption. Slot 0 is
    // left out, so the index equals the category number.
    for (int k = 1; k <= 20; ++k) {
        zeige_Kategorie[k] =
            benannt(new QCheckBox(k == 1 ? QStringLiteral("Alle") : QString()), Feldname("zeige_Kategorie", k));
        zeige_Kategorie[k]->setParent(Frame3);
        // The explicit hiding is needed: Qt shows children along with their parent unless they
        // were hidden by a call of their own.
        zeige_Kategorie[k]->setVisible(false);
    }
    for (int s = 1; s <= 9; ++s) {
        Kategorie_Schema[s] = benannt(new QPushButton(QString::number(s)), Feldname("Kategorie_Schema", s));
        Kategorie_Schema[s]->setParent(Frame3);
    }
    sortieren[1] = benannt(new QRadioButton(QStringLiteral("Titel")), Feldname("sortieren", 1));
    sortieren[2] = benannt(new QRadioButton(QStringLiteral("Artist")), Feldname("sortieren", 2));
    // Radio buttons with the same parent form one exclusive group in Qt, so checking one clears
    // the other. Both need Frame4 as parent for that.
    sortieren[1]->setParent(Frame4);
    sortieren[2]->setParent(Frame4);
    sortieren[2]->setChecked(true); // as the list's sort mode starts

    Timer = benannt(new QTimer(this), QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });
    SysTray = benannt(new QSystemTrayIcon(this), QStringLiteral("SysTray"));
    // A tray icon needs a picture to be seen, so the style's play symbol stands in when the window
    // has no icon.
    SysTray->setIcon(windowIcon().isNull() ? QApplication::style()->standardIcon(QStyle::SP_MediaPlay) : windowIcon());
}

// Brings the new controls into their start state. The order counts: Label_Hoehe has to be known
// before ordne_an, which uses it as the height of many controls. At the end the window is off the
// screen, disabled, and polling.
void Soravel::lade() {
    // 1. Out of sight until the start-up sequence places the window.
    const QRect bildschirm = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    // The window's top left corner goes to the far corner of the primary screen, for instance to
    // pixel 1920, 1080 on a screen of 1920 × 1080. Without a screen the rectangle is empty and the
    // position becomes 0, 0.
    setze_Twips(this, Pixel_zu_Twips_X(bildschirm.width()), Pixel_zu_Twips_Y(bildschirm.height()), Design_Breite,
                Design_Hoehe + Pixel_zu_Twips_Y(menuBar()->sizeHint().height()));
    // 2. The window of the popup menus; the other companion windows are loaded on first use.
    Kontextmenü_Fenster = std::make_unique<Kontextmenüs>(*this);
    // 3. The caption labels take the height of the category combo box.
    Label_Hoehe = Pixel_zu_Twips_Y(Lied_Kategorie->sizeHint().height());
    setzte_Label_Höhe();
    // 4. The relative layout.
    ordne_an();
    // 5. The stored volume follows when the settings are applied.
    WinAmp_Vol->setValue(75);
    // 6. The poll timer.
    Timer->setInterval(500);
    // Two ticks a second, each handed on to Fernsteuerung_Panel. frage_beim_Schliessen stops the
    // timer before it deals with the player.
    Timer->start();
    // 7. The window's own state.
    Markierungszustand.setze_Normale_Farbe(palette().color(QPalette::Window).rgb() & 0xFFFFFFu);
    SysTray->setToolTip(Dateiformat::Programmtitel());
    // 8. Enabled again when the first database is loaded.
    setEnabled(false);
}

// Changes heights only and keeps the widths. Label_Hoehe must be set before; it comes from the
// combo box's size hint, so a larger font makes the captions taller as well.
void Soravel::setzte_Label_Höhe() {
    for (int i = 1; i <= 8; ++i) Label[i]->resize(Label[i]->width(), Twips_zu_Pixel_Y(Label_Hoehe));
    öffne_Datenbank_Button->resize(öffne_Datenbank_Button->width(), Twips_zu_Pixel_Y(Label_Hoehe));
}

// Works in two passes: first the fixed design values, then the positions that depend on a
// neighbour. The tops given as 0 in the first pass are filled in by the second. A control has to
// be placed before another one reads its position, so the calls cannot be reordered freely.
void Soravel::ordne_an() {
    const std::int32_t Zeile = 345; // height of a row under the list
    // The design positions, from which the relations below are computed.
    setze_Twips(Datenbank_Label, 120, 90, 1080, Label_Hoehe);
    setze_Twips(Datenbank, 1200, 60, 4080, Label_Hoehe);
    setze_Twips(öffne_Datenbank_Button, 5310, 60, 330, Label_Hoehe);
    setze_Twips(Datenbank_Modus, 120, 480, 5520, 330);
    setze_Twips(Liste, 120, 0, 5280, 3840);
    setze_Twips(Anz_Label, 120, 0, 840, Zeile);
    setze_Twips(Größe_Label, 120, 0, 840, Zeile);
    setze_Twips(Dauer_Label, 120, 0, 840, Zeile);
    setze_Twips(Liste_Anzahl, 960, 0, 1200, Zeile);
    setze_Twips(Liste_Größe, 960, 0, 1200, Zeile);
    setze_Twips(Liste_Dauer, 960, 0, 1200, Zeile);
    setze_Twips(Lied_starten, 2220, 0, 1020, Zeile);
    setze_Twips(Lied_kopieren, 3270, 0, 1020, Zeile);
    setze_Twips(Lied_löschen, 4320, 0, 1020, Zeile);
    setze_Twips(Zufallslied_starten, 2220, 0, 1545, Zeile);
    setze_Twips(Zufalls_Playlist, 3795, 0, 1545, Zeile);
    setze_Twips(add_to_Playlist, 2220, 0, 2070, Zeile);
    // The panel is a whole number of pixels per button wide (5 × 41 px), so its five buttons fit.
    setze_Twips(WinAmp_Show, 4320, 0, 975, Zeile);
    setze_Twips(Autoplay, 120, 0, 1500, Zeile);
    setze_Twips(Autoplay_Random, 1680, 0, 1200, Zeile);
    setze_Twips(auto_Kat_Wechsel, 120, 0, 3420, Zeile);
    setze_Twips(auto_Kat_Wechsel_Setup, 3600, 0, 330, Zeile);
    setze_Twips(edit_Kategorien, 120, 0, 2400, Zeile);
    setze_Twips(WinAmp_Frame, 2220, 0, 3075, Zeile * 3);

    // The list starts directly under the tab strip.
    Liste->move(Liste->x(), Datenbank_Modus->y() + Datenbank_Modus->height());
    // The narrow label right of the list reaches the tab strip's right edge.
    const auto platziere = [](QWidget* w, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h) {
        setze_Twips(w, x, y, b, h);
    };
    // Placed twice because the width depends on the left edge. With 15 twips to the pixel, the
    // list ends at 120 + 5280 = 5400 and the strip starts at 5415; the tab strip ends at 120 +
    // 5520 = 5640, which leaves a width of 225.
    platziere(zweite_Liste, Links(Liste) + Breite(Liste) + px_X(), Oben(Liste), 0, Hoehe(Liste));
    platziere(zweite_Liste, Links(zweite_Liste), Oben(Liste),
              Links(Datenbank_Modus) + Breite(Datenbank_Modus) - Links(zweite_Liste), Hoehe(Liste));
    // The album title list slides in from there over the song list.
    platziere(Liste2, Links(zweite_Liste), Oben(Liste), 0, Hoehe(Liste));
    // The list waits hidden and with width 0 at the strip's left edge until the album titles are
    // to be shown.
    Liste2->hide();

    // First row under the list.
    const auto oben_auf = [](QWidget* w, std::int32_t oben) { setze_Twips(w, Links(w), oben, Breite(w), Hoehe(w)); };
    // Keeps the left edge and the width and sets the top and the height; oben_auf leaves the
    // height alone too.
    const auto Zeile_auf = [](QWidget* w, std::int32_t oben, std::int32_t hoehe) {
        setze_Twips(w, Links(w), oben, Breite(w), hoehe);
    };
    oben_auf(Anz_Label, Oben(Liste) + Hoehe(Liste));
    oben_auf(Liste_Anzahl, Oben(Anz_Label));
    for (QWidget* w : {static_cast<QWidget*>(Lied_starten), static_cast<QWidget*>(Lied_kopieren),
                       static_cast<QWidget*>(Lied_löschen)})
        Zeile_auf(w, Oben(Anz_Label), Hoehe(Anz_Label));

    // The player panel spans the first three rows.
    Zeile_auf(WinAmp_Frame, Oben(Anz_Label), 3 * Hoehe(Anz_Label));
    // Read back from the placed panel, so the parts inside are divided from its real size. Their
    // positions count from the panel's own corner, not from the window's.
    const std::int32_t Fb = Breite(WinAmp_Frame);
    const std::int32_t Fh = Hoehe(WinAmp_Frame);
    platziere(WinAmp_Rahmen, 0, 0, Fb, Fh);
    // One pixel is left free at the top, the left and the right, so that the line of WinAmp_Rahmen
    // stays in view around the slider.
    platziere(WinAmp_Position, px_X(), px_Y(), Fb - 2 * px_X(), Fh / 3);
    // With 15 twips to the pixel: 3075 / 5 = 615 twips or 41 pixels for a button, and 1035 / 3 =
    // 345 twips for each of the three rows.
    const std::int32_t Kb = Fb / 5;
    const std::int32_t Kh = Fh / 3;
    platziere(WinAmp_zurück, 0, Fh / 3, Kb, Kh);
    // Each button starts where the one before it ends, giving the left edges 0, 615, 1230, 1845
    // and 2460 without gaps. The order in the list below is therefore the order on the screen.
    QWidget* vorher = WinAmp_zurück;
    for (QWidget* w : {static_cast<QWidget*>(WinAmp_Stop), static_cast<QWidget*>(Winamp_Pause),
                       static_cast<QWidget*>(WinAmp_Play), static_cast<QWidget*>(WinAmp_vor)}) {
        platziere(w, Links(vorher) + Breite(vorher), Fh / 3, Kb, Kh);
        vorher = w;
    }
    const std::int32_t Label_oben = Oben(WinAmp_zurück) + Hoehe(WinAmp_zurück);
    platziere(WinAmp_Vol_Label, px_X(), Label_oben, 600, Hoehe(WinAmp_zurück) - px_Y());
    // The volume slider fills the room up to the left edge of the play button: from 600 to 1845, a
    // width of 1245 twips.
    platziere(WinAmp_Vol, Breite(WinAmp_Vol_Label), Label_oben, Links(WinAmp_Play) - Breite(WinAmp_Vol_Label),
              Hoehe(WinAmp_Vol_Label));
    // The time stands below the last two buttons. Its width of 2 × 615 - 15 = 1215 twips ends one
    // pixel before the panel's edge at 3075, clear of the frame line.
    platziere(WinAmp_Zeit, Links(WinAmp_Play), Label_oben, 2 * Breite(WinAmp_zurück) - px_X(), Hoehe(WinAmp_Vol_Label));

    // Second row.
    oben_auf(Größe_Label, Oben(Anz_Label) + Hoehe(Anz_Label));
    oben_auf(Liste_Größe, Oben(Größe_Label));
    Zeile_auf(Zufallslied_starten, Oben(Größe_Label), Hoehe(Größe_Label));
    Zeile_auf(Zufalls_Playlist, Oben(Größe_Label), Hoehe(Größe_Label));
    // Third row.
    Zeile_auf(add_to_Playlist, Oben(Größe_Label) + Hoehe(Größe_Label), Hoehe(Anz_Label));
    Zeile_auf(WinAmp_Show, Oben(add_to_Playlist), Hoehe(Anz_Label));
    oben_auf(Dauer_Label, Oben(add_to_Playlist));
    oben_auf(Liste_Dauer, Oben(add_to_Playlist));
    // Fourth and fifth rows.
    Zeile_auf(Autoplay, Oben(add_to_Playlist) + Hoehe(add_to_Playlist), Hoehe(Anz_Label));
    Zeile_auf(Autoplay_Random, Oben(Autoplay), Hoehe(Anz_Label));
    Zeile_auf(auto_Kat_Wechsel, Oben(Autoplay) + Hoehe(Autoplay), Hoehe(Anz_Label));
    Zeile_auf(auto_Kat_Wechsel_Setup, Oben(auto_Kat_Wechsel), Hoehe(Anz_Label));
    // Sixth row.
    Zeile_auf(edit_Kategorien, Oben(auto_Kat_Wechsel) + Hoehe(auto_Kat_Wechsel) + px_Y() * 4, Hoehe(Anz_Label));

    // Runs before the scheme buttons are placed, since it shifts them by the change in Frame3's
    // width. The fixed positions set afterwards undo that first shift and are the base for later
    // calls.
    ordne_rechte_Spalte_an();
    setze_Twips(Label[7], 120, 3000, 840, Label_Hoehe);
    // The ninth button starts at 960 + 8 × 255 = 3000 and ends at 3240, 90 twips before the right
    // edge of a frame that is 3330 wide.
    for (int s = 1; s <= 9; ++s) setze_Twips(Kategorie_Schema[s], 960 + (s - 1) * 255, 3000, 240, Label_Hoehe);
}

void Soravel::ordne_rechte_Spalte_an() {
    // The column right of the list: song details, quick search, categories, sorting. The category
    // boxes stand in two columns of ten; each is as wide as its widest name needs.
    const std::int32_t rechts = 5820;
    // Counts the boxes that are not hidden themselves. isVisible would not do, because it is false
    // for each child while the window is still unseen. Captions and visibility of the boxes must
    // be up to date before the call.
    int Kategorie_Breite = 0;
    for (int k = 1; k <= 20; ++k)
        if (!zeige_Kategorie[k]->isHidden())
            Kategorie_Breite = std::max(Kategorie_Breite, zeige_Kategorie[k]->sizeHint().width());
    // The design leaves 9270 - 5820 - 120 = 3330 twips for the column, so a box is at least 3330 /
    // 2 - 180 = 1485 wide, and 2 × (1485 + 180) gives 3330 again. A name that needs 2250 twips
    // widens the column to 2 × (2250 + 180) = 4860.
    const std::int32_t Box_Breite =
        std::max(Pixel_zu_Twips_X(Kategorie_Breite), (Design_Breite - rechts - 120) / 2 - 180);
    const std::int32_t spalte = std::max(Design_Breite - rechts - 120, 2 * (Box_Breite + 180));
    // Has to be read before Frame3 gets its new width; the scheme buttons are moved by the
    // difference further down.
    const int Frame3_vorher = Frame3->width();
    setze_Twips(Frame1, rechts, 60, spalte, 2340);
    const std::int32_t Lb = 960;
    for (int i = 1; i <= 6; ++i) setze_Twips(Label[i], 120, 240 + (i - 1) * 330, Lb, Label_Hoehe);
    QWidget* Werte[] = {Titel, Artist, Anzahl, Lied_Größe, Lied_Zeit};
    // The values start beside their captions at 120 + 960 = 1080 and end 120 twips before the
    // frame's edge: in a column of 3330 they are 2130 wide and reach 3210.
    for (int i = 0; i < 5; ++i) setze_Twips(Werte[i], 120 + Lb, 240 + i * 330, spalte - Lb - 240, Label_Hoehe);
    setze_Twips(Lied_Kategorie, 120 + Lb, 240 + 5 * 330, spalte - Lb - 240, Label_Hoehe);
    // Stands in the third row, over the right end of the play count's field, and ends on the same
    // edge as the values. Being created after Anzahl, it lies above it.
    setze_Twips(Reset_Anzahl, spalte - 1200, 240 + 2 * 330, 1080, Label_Hoehe);
    setze_Twips(Frame2, rechts, 2460, spalte, 660);
    setze_Twips(Label[8], 120, 240, Lb, Label_Hoehe);
    setze_Twips(Schnellsuche, 120 + Lb, 240, spalte - Lb - 240, Label_Hoehe);
    setze_Twips(Frame3, rechts, 3180, spalte, 3420);
    // Boxes 1 to 10 fill the left column and 11 to 20 the right one. Box 13 has column 12 / 10 = 1
    // and row 12 % 10 = 2, so in a column of 3330 it stands at 120 + 1665 = 1785 and 240 + 540 =
    // 780.
    for (int k = 1; k <= 20; ++k)
        setze_Twips(zeige_Kategorie[k], 120 + ((k - 1) / 10) * (spalte / 2), 240 + ((k - 1) % 10) * 270, Box_Breite,
                    270);
    // The scheme buttons stand against the frame's right edge and move with it.
    for (int s = 1; s <= 9; ++s)
        Kategorie_Schema[s]->move(Kategorie_Schema[s]->x() + Frame3->width() - Frame3_vorher, Kategorie_Schema[s]->y());
    setze_Twips(Frame4, rechts, 6660, spalte, 660);
    setze_Twips(sortieren[1], 120, 270, 1200, 300);
    setze_Twips(sortieren[2], 1440, 270, 1200, 300);
    // The window's width follows the column, with a margin of 120: a column of 4860 gives 5820 +
    // 4860 + 120 = 10800 twips. The height stays as it is.
    resize(Twips_zu_Pixel_X(rechts + spalte + 120), height());
}

// --- Placing --------------------------------------------------------------------------------

QString Soravel::Feldname(const char* name, int index) {
    // Builds the object name of a control that belongs to a numbered group: "Label" with 3 becomes
    // "Label(3)".
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

void Soravel::zentriere(QWidget* fenster) {
    // Takes the size of the primary screen only and reckons from the point 0, 0. The frame counts
    // as part of the window: 800 pixels wide on a screen of 1920, it goes to (1920 - 800) / 2 =
    // 560.
    const QRect b = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    fenster->move((b.width() - fenster->frameGeometry().width()) / 2,
                  (b.height() - fenster->frameGeometry().height()) / 2);
}

void Soravel::zentrieren_Click() { zentriere(this); }

bool Soravel::Tray_verfuegbar() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

// --- The poll timer -------------------------------------------------------------------------

void Soravel::Timer_Timer() { Fernsteuerung_Panel::Timer_Timer(*this); }

// --- Resizing -------------------------------------------------------------------------------

void Soravel::changeEvent(QEvent* event) {
    // The base class sees each change first. Only minimising, maximising and restoring go further;
    // other changes, such as a new font or style, end here.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Groesse_geaendert();
}

// Works from the state the window has already taken. WinAmp_versteckt remembers that the player's
// window is hidden, so it is hidden once and brought back once, however many state changes follow
// each other.
void Soravel::Groesse_geaendert() {
    // Without a playlist window there is none to follow the main window.
    Playlistfenster* const playlist = Playlist_Fenster;
    const bool minimiert = isMinimized();
    if (playlist) playlist->Fensterzustand(windowState());
    // With the option set, the icon shows in any state; in the modes 2 and 3 it comes with
    // minimising and goes with restoring. In other modes it is left as it is.
    if (ES::Einstellung_System_Tray_Symbol_immer_sichtbar) {
        SysTray->setVisible(Tray_verfuegbar());
    } else if (ES::Einstellung_Fenster_minimieren == 2 || ES::Einstellung_Fenster_minimieren == 3) {
        SysTray->setVisible(Tray_verfuegbar() && minimiert);
    }
    // Only to the tray: the window leaves the taskbar. Without a tray it stays in the taskbar,
    // or it could never be brought back.
    if (ES::Einstellung_Fenster_minimieren == 2 && minimiert && Tray_verfuegbar()) {
        // The delay of 0 lets Qt finish the current state change before the window is hidden from
        // the event loop. With this as context the call is dropped if the window is gone by then.
        QTimer::singleShot(0, this, [this] { hide(); });
        if (playlist) playlist->verstecken();
    }
    if (minimiert && WA::WinAmp_vorhanden_Flag && ES::Einstellung_WinAmp_verstecken_wenn_DB_minimiert &&
        !WA::WinAmp_versteckt) {
        // The flags for no move and no size make the four zeros meaningless: the player's window
        // keeps its place and only its visibility and its stacking change.
        Windows_Tools::setze_Fenster(WA::WinAmp_hWnd, Windows_Tools::HWND_NOTOPMOST, 0, 0, 0, 0,
                                     Windows_Tools::SWP_NOMOVE | Windows_Tools::SWP_NOSIZE |
                                         Windows_Tools::SWP_HIDEWINDOW);
        WA::WinAmp_versteckt = true;
    }
    // Only the normal state brings the player back; going from minimised straight to maximised
    // does not. It also stays hidden while the option that hides it in general is set.
    if (!minimiert && !isMaximized() && WA::WinAmp_vorhanden_Flag && WA::WinAmp_versteckt &&
        !ES::Einstellung_WinAmp_verstecken) {
        Windows_Tools::setze_Fenster(WA::WinAmp_hWnd, Windows_Tools::HWND_TOP, 0, 0, 0, 0,
                                     Windows_Tools::SWP_NOMOVE | Windows_Tools::SWP_NOSIZE |
                                         Windows_Tools::SWP_SHOWWINDOW);
        WA::WinAmp_versteckt = false;
    }
}

// --- Closing --------------------------------------------------------------------------------

void Soravel::erzwungen_schliessen() {
    // An open that asks its questions is let finish first (they are answered with No once the
    // session ends); the tables it may replace are saved only after it.
    if (Datenbank::oeffnen_laeuft() || Lied_Eintrag::Aufnahme_laeuft()) {
        // Tries again every 10 ms instead of waiting in a loop, so the event loop stays free and
        // the running work can come to its end.
        QTimer::singleShot(10, this, [this] { erzwungen_schliessen(); });
        return;
    }
    // A QCloseEvent has no room for the wish, so it travels to closeEvent in this member.
    erzwungen_ = true;
    close();
}

void Soravel::closeEvent(QCloseEvent* event) {
    // Taken over and cleared before any of the early returns, so that a close that is turned down
    // does not make the next, ordinary one a forced close.
    const bool erzwungen = erzwungen_;
    erzwungen_ = false;
    // Once the window has been given up, a further close event, such as one caused by the
    // program's end, is accepted without asking or saving again.
    if (beendet_) {
        event->accept();
        return;
    }
    // While an open asks its questions, the window cannot close: the open decides first which
    // tables there are to save. Nor while an intake puts its songs into the tables.
    if (Datenbank::oeffnen_laeuft() || Lied_Eintrag::Aufnahme_laeuft()) {
        event->ignore();
        return;
    }
    if (!frage_beim_Schliessen(erzwungen)) {
        event->ignore();
        return;
    }
    // Set only after all questions are answered, and before the steps that may bring another close
    // event. From here on the window cannot be kept.
    beendet_ = true;
    Datenbank::verlasse_Datenbank();
    event->accept();
    entlade();
    // Ends the event loop explicitly, even if some other window is still open.
    QCoreApplication::quit();
}

// Returns false when the user wants to stay. All answers that can lead there come before the timer
// is stopped, so a window that is kept goes on polling as before. From the timer on, the steps run
// through and the result is true.
bool Soravel::frage_beim_Schliessen(bool erzwungen) {
    using namespace forms;
    // 1. Save the database.
    // Before the first database is loaded (the chooser of the start may still wait) there is
    // nothing to save and nothing to ask.
    if (Datenbank::Datenbank_speichern && Datenbank::Tabellen_geladen() &&
        !Datenbank::speichere_Datenbank(!erzwungen)) {
        const QString Meldung = QStringLiteral(
            "Wollen sie das Prorgamm wirklich beenden, ohne das die alten Informationen gespeichert wurden?");
        // A No keeps the window in an ordinary close. In a forced one both answers end in closing,
        // Yes by way of the steps below.
        if (MsgBox(Meldung, vbYesNo | vbQuestion, QStringLiteral("Programm beenden")) != vbYes) {
            if (!erzwungen) return false;
            // A forced close ends at once, without the steps below.
            return true;
        }
    }
    // The playlist window closes before anything else stops: it may ask to save its list, and the
    // user may keep it, and the main window with it.
    if (Playlist_Fenster && !Playlist_Fenster->schliessen_mit_Hauptfenster(erzwungen)) return false;
    // 2. The timer and the tray icon.
    Timer->stop();
    SysTray->hide();
    // Handles the events already waiting, with the timer stopped, before the player is dealt with.
    QCoreApplication::processEvents();
    // 3. The player. Its song stops with the program in any case (the player ends with it).
    if (WA::WinAmp_vorhanden_Flag) {
        Abbruch_Aufzeichnung::verliert(WA::WinAmp_hWnd);
        // A player that is still hidden gets its window back first, whatever the rule below
        // decides about it.
        if (WA::WinAmp_versteckt)
            Windows_Tools::setze_Fenster(WA::WinAmp_hWnd, Windows_Tools::HWND_TOP, 0, 0, 0, 0,
                                         Windows_Tools::SWP_NOMOVE | Windows_Tools::SWP_NOSIZE |
                                             Windows_Tools::SWP_SHOWWINDOW);
        const bool gestoppt = WA::WinAmp_Zustand == 3;
        const bool pausiert = WA::WinAmp_Zustand == 2;
        const std::int32_t regel = ES::Einstellung_WinAmp_beenden;
        // Rule 2 sends the message in any state, rule 3 only in state 3, rule 4 in state 2 or 3,
        // and other values never. A paused player, state 2, is therefore left alone under rule 3
        // but gets the message under rule 4.
        if (regel == 2 || (regel == 3 && gestoppt) || (regel == 4 && (gestoppt || pausiert)))
            Windows_Tools::sende_Nachricht(WA::WinAmp_hWnd);
    }
    // 4. The position of a window in its normal state.
    if (!isMinimized() && !isMaximized() && isVisible()) {
        // A minimised, maximised or hidden window has no normal position to remember; then the
        // values stored earlier stay.
        ES::Einstellung_PositionX = Pixel_zu_Twips_X(x());
        ES::Einstellung_PositionY = Pixel_zu_Twips_Y(y());
    }
    // 5. The category filter as a bit mask.
    std::int32_t maske = 0;
    // Category i sets bit i - 1: with boxes 1 and 3 checked the mask is 1 + 4 = 5. The limit of 20
    // is the number of check boxes and keeps the index inside them, however many categories the
    // database has.
    for (int i = 1; i <= std::min<int>(Datenbank::Anzahl_Kategorien, 20); ++i)
        if (zeige_Kategorie[i]->isChecked()) maske |= std::int32_t{1} << (i - 1);
    // So far only in memory. After a successful Uninstall_Click the saving flag is off, and
    // neither this nor the position is written.
    ES::Einstellung_Kategorien = maske;
    // 6. The playlist window (closed above) opens again at the next start.
    // 7. The settings.
    if (ES::Einstellungen_speichern) ES::schreibe_Einstellungen();
    return true;
}

void Soravel::entlade() {
    // closeEvent and the destructor both come here. The flag is set before anything is closed, so
    // a second call, even one made from within the steps below, does nothing.
    if (entladen_) return;
    entladen_ = true;
    // The companion windows that are not built have nothing to close.
    if (Alben_Fenster) Alben_Fenster->schliessen(true);
    Splash::entladen();
    if (Vergleich_Fenster) Vergleich_Fenster->schliessen();
    if (Abgleich_Fenster) Abgleich_Fenster->schliessen();
    Datum_eingeben::beenden();
}
