/*
 * Carries out the option entries of the main window's menu and a handful of its commands. A toggle
 * flips a global setting in Einstellungen and its check mark together; the settings are written
 * out only when the main window closes, unless Uninstall_Click has switched that off.
 * zeige_Einstellungen goes the other way and sets the check marks from the stored values. verbinde
 * ties the handlers to their entries, the three minimise entries by index and the others by name.
 */
#include "app/mainwindow/fenster/optionen.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fensterflags.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/mainwindow/fenster/display_setup.h"
#include "app/mainwindow/fenster/hauptmenue.h"
#include "app/mainwindow/fenster/infofenster.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/markierung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/colordialog.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>

namespace Optionen {

namespace ES = Einstellungen;
using forms::CR;
using forms::MsgBox;

namespace {

// The setting is the source and the mark follows it. Qt toggles a checkable action by itself
// before it emits triggered, so the mark is set from the new value rather than flipped, and the
// two cannot drift apart.
void Umschalten(QAction* eintrag, bool& einstellung) {
    einstellung = !einstellung;
    eintrag->setChecked(einstellung);
}

// einstellung refers to the global setting itself: it supplies the colour the dialog opens with
// and takes the chosen one.
void waehle_Farbe(Soravel& f, std::int32_t& einstellung) {
    // A cancelled dialog keeps the colour; the next marking uses a new one.
    if (const auto farbe = forms::ColorDialog(&f, einstellung)) einstellung = *farbe;
}

} // namespace

// Index runs from 1 to 3. Soravel::Groesse_geaendert reads the value: 2 and 3 show the tray icon
// while the window is minimised, and 2 also takes the window off the taskbar.
void Fenster_minimieren_Click(Soravel& f, int Index) {
    ES::Einstellung_Fenster_minimieren = static_cast<std::uint8_t>(Index);
    // Exactly one entry ends up checked: with Index 2 the marks become off, on, off.
    for (int i = 1; i <= 3; ++i) f.Fenster_minimieren[static_cast<std::size_t>(i)]->setChecked(i == Index);
}

void Systray_always_Click(Soravel& f) {
    Umschalten(f.Systray_always, ES::Einstellung_System_Tray_Symbol_immer_sichtbar);
    // Switched off, the icon goes at once; in the minimise modes 2 and 3 Groesse_geaendert shows
    // it again when the window is next minimised. Without a system tray it stays hidden either
    // way.
    f.SysTray->setVisible(ES::Einstellung_System_Tray_Symbol_immer_sichtbar && f.Tray_verfuegbar());
}

void Mousemove_markierung_Click(Soravel& f) {
    Umschalten(f.Mousemove_markierung, ES::Einstellung_Objekt_markierung_aktiv);
    // Number 0 is the window itself, so this counts as the pointer leaving the control that is
    // marked at the moment.
    if (!ES::Einstellung_Objekt_markierung_aktiv) Markierung::Mousemove_Effekt(f, 0);
}

void Position_merken_Click(Soravel& f) { Umschalten(f.Position_merken, ES::Einstellung_Position_merken); }

void Papierkorb_loeschen_Click(Soravel& f) {
    Umschalten(f.Papierkorb_löschen, ES::Einstellung_loeschen_in_den_Papierkorb);
}

void Menue_Liste2_animiert_Click(Soravel& f) {
    Umschalten(f.Menü_Liste2_animiert, ES::Einstellung_Alben_Liste_animiert);
}

void markierte_Farbe_Click(Soravel& f) { waehle_Farbe(f, ES::Einstellung_Markierte_Farbe); }

void markierte_Listen_Farbe_Click(Soravel& f) { waehle_Farbe(f, ES::Einstellung_Markierte_Listen_Farbe); }

// After a Yes, deletes the registry key and then stops the saving at closing, which would
// otherwise write the settings back. A key that does not exist counts as deleted. When the
// deletion fails, the function returns before the flag is cleared, and the settings are saved as
// usual.
void Uninstall_Click(Soravel& /*f*/) {
    const QString Frage = QStringLiteral("Mit dieser Funktion werden die gemerkten Einstellungen der Soravel ") +
                          QStringLiteral("in der Registry gelöscht und beim beenden nicht neu gespeichert. ") +
                          QStringLiteral("Zum kompletten Deinstallieren müssen Sie danach nur noch die Exe-Datei "
                                         "löschen.") +
                          CR + CR + QStringLiteral("Wollen sie fortfahren?");
    if (MsgBox(Frage, forms::vbYesNo | forms::vbQuestion, QStringLiteral("Uninstall")) != forms::vbYes) return;
    const QString Schluessel = ES::Registry_Basis();
    // A key that stays would be found again at the next start: the user has to know.
    if (ES::Schluessel_existiert(Schluessel) && !ES::loesche_Registry_Schluessel(Schluessel)) {
        MsgBox(QStringLiteral("Die Einstellungen konnten nicht aus der Registry gelöscht werden."),
               forms::vbInformation, QStringLiteral("Uninstall"));
        return;
    }
    ES::Einstellungen_speichern = false;
}

void Menue_Display_Setup_Click(Soravel& f) {
    f.setEnabled(false);
    MsgBox(QStringLiteral("Dieser Menü-Punkt ist in Planung und soll es dieser Software ermöglichen als "
                          "Stand-Alone-MP3-Player mit LCD-Display und Steuerungstasten zu arbeiten."),
           forms::vbInformation, QStringLiteral("Display-Einstellungen"));
    Display_Setup::zeige(f);
}

void zeige_Info(Soravel& f) { Infofenster::zeige(f); }

// The list is text kept by hand: nothing here ties it to the code that reads the command line, so
// a new parameter has to be added here too. The example RAM joins RA and M: random autoplay,
// started minimised.
void zeige_Parameter(Soravel& /*f*/) {
    QString text = QStringLiteral("Das Programm Soravel kann mit folgenden Paramtern aufgerufen werden:") + CR + CR;
    for (const char* zeile :
         {"M: Das Programm startet minimiert.", "Z: Das Programm startet zentriert.",
          "I: Ignoriert beim laden der ersten Datenbank die Meldung, das sie bereits geöffnet ist.",
          "RA: Das Programm startet im Random-Autoplay-Modus.",
          "KSx: Nach dem laden der Datenbank wird das Kategorie-Schema mit der Nummer x ausgewählt."})
        text += QString::fromUtf8(zeile) + CR;
    text += CR + QStringLiteral("Die Parameter müssen ohne Leerzeichen anneinander gereiht werden. Zum Beispiel:") +
            CR + CR + QStringLiteral("Soravel RAM");
    MsgBox(text, forms::vbInformation, QStringLiteral("Kommandozeilen-Parameter"));
}

// Song numbers start at 1 and serve directly as indices into Lieder. Category 1 is the one whose
// check box reads "Alle". When no song belongs to it, an empty list is passed on.
void zeige_Kategorie_Alle(Soravel& f) {
    std::vector<std::int32_t> lieder;
    for (std::int32_t i = 1; i <= Datenbank::Anzahl_Lieder; ++i)
        if (Datenbank::Lieder[static_cast<std::size_t>(i)].Kategorie == 1) lieder.push_back(i);
    Liederliste::zeige_Lieder(f, lieder);
}

// close() leads through closeEvent, so the questions about saving are asked and the user can still
// stay.
void MP_Beenden(Soravel& f) { f.close(); }

// setChecked does not emit triggered, the signal the minimise entries are connected to, so showing
// their marks runs no click handler. A stored minimise value outside 1 to 3 leaves all three
// unchecked.
void zeige_Einstellungen(Soravel& f) {
    for (int i = 1; i <= 3; ++i)
        f.Fenster_minimieren[static_cast<std::size_t>(i)]->setChecked(i == ES::Einstellung_Fenster_minimieren);
    f.Systray_always->setChecked(ES::Einstellung_System_Tray_Symbol_immer_sichtbar);
    f.Mousemove_markierung->setChecked(ES::Einstellung_Objekt_markierung_aktiv);
    f.Position_merken->setChecked(ES::Einstellung_Position_merken);
    f.Papierkorb_löschen->setChecked(ES::Einstellung_loeschen_in_den_Papierkorb);
    f.Menü_Liste2_animiert->setChecked(ES::Einstellung_Alben_Liste_animiert);
}

void verbinde(Soravel& f) {
    Soravel* p = &f;
    // Each lambda holds its own copy of i. With the window as context object, Qt drops the
    // connections when the window is destroyed.
    for (int i = 1; i <= 3; ++i)
        QObject::connect(f.Fenster_minimieren[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { Fenster_minimieren_Click(*p, i); });
    // The table holds plain function pointers, so a lambda in it must not capture anything;
    // zentrieren needs one because zentrieren_Click is a member function. The names go to
    // Hauptmenue::verbinde as UTF-8 text, umlauts included.
    const std::pair<const char*, void (*)(Soravel&)> Befehle[] = {
        {"Systray_always", Systray_always_Click},
        {"Mousemove_markierung", Mousemove_markierung_Click},
        {"Position_merken", Position_merken_Click},
        {"Papierkorb_löschen", Papierkorb_loeschen_Click},
        {"Menü_Liste2_animiert", Menue_Liste2_animiert_Click},
        {"markierte_Farbe", markierte_Farbe_Click},
        {"markierte_Listen_Farbe", markierte_Listen_Farbe_Click},
        {"Uninstall", Uninstall_Click},
        {"Menü_Display_Setup", Menue_Display_Setup_Click},
        {"zentrieren", [](Soravel& s) { s.zentrieren_Click(); }},
        {"zeige_Info", zeige_Info},
        {"zeige_Parameter", zeige_Parameter},
        {"zeige_Kategorie_Alle", zeige_Kategorie_Alle},
        {"MP_Beenden", MP_Beenden},
    };
    for (const auto& [name, tue] : Befehle) Hauptmenue::verbinde(f, name, tue);
}

} // namespace Optionen
