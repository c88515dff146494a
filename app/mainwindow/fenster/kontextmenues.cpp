/*
 * Builds the popup menus once, in the constructor, from tables of lines that fuelle turns into
 * actions. The main window's own entries call its operations directly; the rest are only named, so
 * that other windows can find them through Eintrag and connect to them. Entries that stand for a
 * check box change the box and leave their own mark to the box's handler. The object names are
 * thus part of the interface: renaming one breaks whoever looks it up.
 */
#include "app/mainwindow/fenster/kontextmenues.h"

#include "app/mainwindow/fenster/autoplay.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/lied_dateioperationen.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <initializer_list>

namespace {

// One line of a popup menu: an entry whose choice runs tue, a submenu, or a separator (a line
// with neither). The entries of the menus of the playlist window, the category editor, the
// intake window, the album manager and the text export, and the tray's album entry, run nothing here: those
// windows connect their operations to them by name.
struct Zeile {
    // Becomes the object name of the action, separators included, and is the key that Eintrag
    // searches for.
    const char* name;
    const char* text = nullptr;
    // Left empty, the entry is shown but triggers nothing until someone connects to it.
    std::function<void()> tue = {};
    // Wins over text in fuelle; the caption then comes from the submenu's own title.
    QMenu* unter = nullptr;
};

// Appends the lines in the order of the list. Calling it twice for one menu would add the entries
// again, not replace them.
void fuelle(QMenu* menue, std::initializer_list<Zeile> zeilen) {
    for (const Zeile& z : zeilen) {
        QAction* a = nullptr;
        if (z.unter) {
            // addMenu does not take ownership, so the submenu needs a parent of its own. The
            // action it returns gets the same name as the submenu; findChild tells the two apart
            // by type.
            a = menue->addMenu(z.unter);
        } else if (z.text) {
            a = menue->addAction(QString::fromUtf8(z.text));
            // The menu is the context object of the connection, so the connection ends when the
            // menu is destroyed.
            if (z.tue) QObject::connect(a, &QAction::triggered, menue, z.tue);
        } else {
            a = menue->addSeparator();
        }
        a->setObjectName(QString::fromUtf8(z.name));
    }
}

// The action of an entry that runs an operation of the main window.
std::function<void()> an(Soravel* f, void (*tue)(Soravel&)) {
    // Keeps only a pointer to the window, so the window must still exist when the entry is chosen.
    return [f, tue] { tue(*f); };
}

// A check box is toggled by its own value at the moment of the choice, not by the entry's check
// mark: the box's handler then sets the mark, so both always agree afterwards.
void umschalten(QCheckBox* box) { box->setChecked(!box->isChecked()); }

} // namespace

Kontextmenüs::Kontextmenüs(Soravel& hauptfenster) : f_(hauptfenster) {
    setObjectName(QStringLiteral("Kontextmenüs"));
    Soravel* p = &f_;
    // Makes one top-level menu. The bar serves as its owner, and the name makes it findable like
    // the entries.
    const auto Menue = [this](const char* name, const char* text) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(text));
        m->setObjectName(QString::fromUtf8(name));
        // The menus are only popped up, never shown in the bar.
        m->menuAction()->setVisible(false);
        return m;
    };
    OMP_SysTray = Menue("OMP_SysTray", "SysTrayMenü");
    OMP_LiederListe = Menue("OMP_LiederListe", "LiederListeMenü");
    OMP_Playlist = Menue("OMP_Playlist", "PlaylistMenü");
    OMP_Kategorien = Menue("OMP_Kategorien", "KategorienMenü");
    OMP_neueLieder1 = Menue("OMP_neueLieder1", "neueLiederMenü1");
    OMP_neueLieder2 = Menue("OMP_neueLieder2", "neueLiederMenü2");
    OMP_Alben_Verwaltung = Menue("OMP_Alben_Verwaltung", "Alben_Verwaltung");
    DJModus_Playlist_laden = Menue("DJModus_Playlist_laden", "DJModus_Playlist_laden");

    // Both submenus must exist before the tray menu is filled, because its table copies their
    // pointers.
    UMP_Kategorien = new QMenu(QStringLiteral("&Kategorien..."), OMP_SysTray);
    UMP_Kategorien->setObjectName(QStringLiteral("UMP_Kategorien"));
    // Creates entries for 20 categories up front and hides all but the first, so that k stays the
    // index of both entry and box. Element 0 of the array is not set.
    for (int k = 1; k <= 20; ++k) {
        QAction* a = UMP_Kategorien->addAction(k == 1 ? QStringLiteral("Alle") : QString());
        a->setObjectName(Soravel::Feldname("KM_Kategorie", k));
        a->setCheckable(true);
        a->setVisible(k == 1);
        // Qt flips the mark of a checkable entry before it emits triggered. If the mark was off
        // while the box was on, the mark goes on and the box goes off; zeige_Kategorie_Click then
        // copies the box's state and the mark is off again.
        connect(a, &QAction::triggered, this, [p, k] { umschalten(p->zeige_Kategorie[static_cast<std::size_t>(k)]); });
        KM_Kategorie[static_cast<std::size_t>(k)] = a;
    }
    // The scheme entries are wired with the scheme buttons.
    UMP_Kategorie_Schemas = new QMenu(QStringLiteral("Schemas..."), OMP_SysTray);
    UMP_Kategorie_Schemas->setObjectName(QStringLiteral("UMP_Kategorie_Schemas"));
    for (int s = 1; s <= 9; ++s) {
        // A placeholder caption: Kategorien::aktualisiere_Schema_Menue later sets the visibility
        // and, where there is one, the text.
        QAction* a = UMP_Kategorie_Schemas->addAction(QStringLiteral("---"));
        a->setObjectName(Soravel::Feldname("KM_Schema", s));
        a->setVisible(s == 1);
        KM_Schema[static_cast<std::size_t>(s)] = a;
    }

    // The operations are bound here, but each looks at the window's state only when its entry is
    // chosen. Both submenus hang in this menu as ordinary lines.
    fuelle(OMP_SysTray,
           {
               {"zeige_Datenbank", "&Datenbank-Fenster anzeigen", an(p, Start::zeige_Hauptfenster)},
               {"SysTray_Strich1"},
               {"Random", "nächstes/Zufalls-Lied &starten", an(p, Autoplay::Zufallslied_starten_Click)},
               {"Random_Play", "&Random-Autoplay", [p] { umschalten(p->Autoplay); }},
               {"Album_starten", "&Album starten"},
               // Pauses or resumes the program's own player, as the panel's button does.
               {"Winamp_Pause", "Winamp &Pause/Weiter", an(p, Fernsteuerung_Panel::Winamp_Pause_Click)},
               {"WinAmp_verstecken", "WinAmp &verstecken", an(p, Fernsteuerung_Panel::Menue_WinAmp_verstecken_Click)},
               {"SysTray_Strich2"},
               {"UMP_Kategorien", nullptr, {}, UMP_Kategorien},
               {"Systray_Kategorie_Strich1"},
               {"UMP_Kategorie_Schemas", nullptr, {}, UMP_Kategorie_Schemas},
               {"SysTray_Strich3"},
               // Closing the main window ends the program.
               {"Ende", "Be&enden", [p] { p->close(); }},
           });
    // fuelle returns no pointers, so the two entries are looked up after it has run. The names
    // must match the table exactly: findChild gives null for an unknown one, and the lines below
    // use the pointers unchecked.
    Random_Play = OMP_SysTray->findChild<QAction*>(QStringLiteral("Random_Play"));
    WinAmp_verstecken = OMP_SysTray->findChild<QAction*>(QStringLiteral("WinAmp_verstecken"));
    // Without this, setChecked on these entries would have no effect, and they could not show a
    // state.
    Random_Play->setCheckable(true);
    WinAmp_verstecken->setCheckable(true);

    namespace LB = Liedfelder_Bearbeiten;
    namespace LD = Lied_Dateioperationen;
    // The upper block works on the current song, the lower one on all songs of the list. The last
    // entry has no operation here and is reached by its name.
    fuelle(OMP_LiederListe,
           {
               {"Lied_starten", "&starten", an(p, Lied_Start::Lied_starten_Click)},
               {"LiederListe_Strich1"},
               {"akopieren", "aktuelles kopieren", an(p, LD::Lied_kopieren_Click)},
               {"alöschen", "aktuelles löschen", an(p, LD::Lied_loeschen_Click)},
               {"aeinlesen", "aktuelles Name/Größe/Zeit einlesen", an(p, LB::aktuellen_Namen_einlesen_Click)},
               {"aKategorie", "aktuelles Kategorie ändern", an(p, LD::Menue_Lied_Kategorie_Click)},
               {"aAnzahl", "aktuelles Anzahl Reset", an(p, LB::Reset_Anzahl_Click)},
               {"aPlaylist", "aktuelles zur Playlist hinzufügen", an(p, Lied_Start::add_to_Playlist_Click)},
               {"aLied_Info", "aktuelles Info", an(p, LD::Menue_Lied_Info_Click)},
               {"aLied_tauschen", "aktuelles austauschen", an(p, LD::Menue_Lied_tauschen_Click)},
               {"LiederListe_Strich2"},
               {"lkopieren", "alle kopieren", an(p, LD::Lieder_kopieren_Click)},
               {"llöschen", "alle löschen", an(p, LB::alle_Lieder_loeschen_Click)},
               {"leinlesen", "alle Namen/Größen/Zeiten einlesen", an(p, LB::Liste_einlesen_Click)},
               {"lKategorie", "alle Kategorie ändern", an(p, LB::Lieder_Kategorie_aendern_Click)},
               {"lAnzahl", "alle Anzahl Reset", an(p, LB::Lieder_Anzahl_Click)},
               {"lDurchschnitts_Anzahl", "alle Durchschnitts-Anzahl", an(p, LB::Durchschnitts_Anzahl_Click)},
               {"lAnzahl_ändern", "alle Anzahl ändern", an(p, LB::alle_Anzahl_aendern_Click)},
               {"lPlaylist", "alle zur Playlist hinzufügen", an(p, Lied_Start::Lieder_add_to_Playlist_Click)},
               {"lAlbum", "alle zum aktuellen Album hinzufügen", an(p, LB::Lieder_add_to_Album_Click)},
               {"ASCII_Datei", "Liedernamen in Datei ausgeben"},
           });

    // From here on the lines carry just a name and a caption. A line without a caption becomes a
    // separator, so forgetting the caption turns an entry into a line.
    fuelle(OMP_Playlist, {
                             {"Playlist_starten", "Playlist &starten"},
                             {"Palöschen", "aktuelles löschen"},
                             {"Playlist_Strich1"},
                             {"Pllöschen", "alle löschen"},
                         });
    fuelle(OMP_Kategorien, {
                               {"Kat_oben", "Reihenfolge nach &oben"},
                               {"Kat_unten", "Reihenfolge nach &unten"},
                               {"Kategorien_Strich1"},
                               {"Kat_löschen", "&löschen"},
                           });
    fuelle(OMP_neueLieder1, {
                                {"NL1_hinzufügen", "&dieses hinzufügen"},
                                {"NL1_alle_hinzufügen", "&alle hinzufügen"},
                                {"NL1_Tags_lesen", "MP3-&Tags lesen"},
                            });
    fuelle(OMP_neueLieder2, {
                                {"NL2_löschen", "&dieses nicht hinzufügen"},
                                {"NL2_lösche_alle", "&alle nicht hinzufügen"},
                            });
    fuelle(OMP_Alben_Verwaltung, {
                                     {"AV_oben", "Position nach &oben"},
                                     {"AV_Menü_Strich1"},
                                     {"AV_Lied_starten", "Lied &starten"},
                                     {"AV_Lied_löschen", "Lied &löschen"},
                                     {"AV_Menü_Strich2"},
                                     {"AV_unten", "Position nach &unten"},
                                 });
    // Both entries are reached by name only, so a window that uses them has to connect to them
    // itself.
    fuelle(DJModus_Playlist_laden, {
                                       {"DJM_Playlist", "Playlist laden"},
                                       {"DJM_Album", "Album laden"},
                                   });
}

// Searches all levels, so entries of the submenus are found as well. An unknown name gives null.
// Names contain umlauts and are read as UTF-8, so callers must pass them in that encoding.
QAction* Kontextmenüs::Eintrag(const char* name) const { return findChild<QAction*>(QString::fromUtf8(name)); }
