/*
 * Builds the main window's menu bar and lets other modules attach functions to its items. The
 * helpers at the top create a menu or an item and give it an object name; one builder per
 * top-level menu uses them and stores most of the results in fields of Soravel. What an item does
 * is not decided here: modules connect either through those fields or by name through verbinde.
 * lege_an therefore has to run before anything connects to an item or sets a check mark.
 */
#include "app/mainwindow/fenster/hauptmenue.h"

#include "app/mainwindow/fenster/soravel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Hauptmenue {
namespace {

// A negative index means a single item, whose name is used as it stands. 0 is a real index, as the
// first entry of Anz_Kat_Schemas needs it. The names hold umlauts, so they are read as UTF-8;
// verbinde decodes its search name the same way, or the two would not match.
QString Name(const char* name, int index = -1) {
    return index < 0 ? QString::fromUtf8(name) : Soravel::Feldname(name, index);
}

// For a top-level menu. addMenu makes the new menu a child of the bar, which owns it from then on
// and through which verbinde reaches its items.
QMenu* Menue(QMenuBar* leiste, const QString& text, const char* name) {
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(Name(name));
    return m;
}

// The same for a submenu, which becomes a child of the menu above it and opens from an entry
// there.
QMenu* Menue(QMenu* oben, const QString& text, const char* name) {
    QMenu* m = oben->addMenu(text);
    m->setObjectName(Name(name));
    return m;
}

// The menu owns the action, so the pointers kept in Soravel must not be deleted separately. The &
// in a text marks the letter that picks the item by keyboard: "Datenbank erstelle&n" answers to N.
QAction* Befehl(QMenu* m, const QString& text, const char* name, int index = -1) {
    QAction* a = m->addAction(text);
    a->setObjectName(Name(name, index));
    return a;
}

// An item that shows a setting by its check mark.
QAction* Schalter(QMenu* m, const QString& text, const char* name, int index = -1) {
    QAction* a = Befehl(m, text, name, index);
    // From now on a click toggles the mark by itself, before triggered is raised. New items start
    // unchecked until the stored setting is written into them.
    a->setCheckable(true);
    return a;
}

// Fills feld from slot erster on, one item per text, and uses the same number for the slot and the
// object name. With erster 1 and three texts, slots 1 to 3 are filled and slot 0 is left alone. N
// must be at least erster plus the number of texts, as the index is not checked. The items are not
// grouped: a handler that wants a single choice has to clear the other marks itself, as
// Menue_WinAmp_Beenden_Click does.
template <std::size_t N>
void Schalterfeld(std::array<QAction*, N>& feld, QMenu* m, const char* name, int erster,
                  std::initializer_list<const char*> texte) {
    int i = erster;
    for (const char* text : texte) {
        feld[static_cast<std::size_t>(i)] = Schalter(m, QString::fromUtf8(text), name, i);
        ++i;
    }
}

void Datei(Soravel& f) {
    // Items appear in the order of the calls, here and in the other builders, so moving a line
    // moves the entry on screen.
    QMenu* m = f.OMP_Datei = Menue(f.menuBar(), QStringLiteral("&Datei"), "OMP_Datei");
    f.Datenbank_neu = Befehl(m, QStringLiteral("Datenbank erstelle&n"), "Datenbank_neu");
    f.öffne_Datenbank = Befehl(m, QStringLiteral("Datenbank ö&ffnen..."), "öffne_Datenbank");
    f.Menü_schreibe_Datenbank = Befehl(m, QStringLiteral("Datenbank &speichern"), "Menü_schreibe_Datenbank");
    m->addSeparator();
    // The submenu is stored before its first item is created, because the calls below use the
    // field as their parent.
    f.OMP_Datenbank_vergleichen =
        Menue(m, QStringLiteral("Datenbank &vergleichen/abgleichen..."), "OMP_Datenbank_vergleichen");
    f.Vergleichsdatei_erstellen =
        Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("Datenbank-Vergleichsdatei &erstellen"),
               "Vergleichsdatei_erstellen");
    f.Datenbank_vergleichen =
        Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("Datenbank &vergleichen"), "Datenbank_vergleichen");
    f.Menü_Live_abgleich =
        Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("&Live abgleich mit Datenbank"), "Menü_Live_abgleich");
    f.Kategorie_abgleich =
        Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("&Kategorien vergleichen"), "Kategorie_abgleich");
    f.OMP_Datenbank_vergleichen->addSeparator();
    f.zeige_Ignorieren_Liste = Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("Live abgleich &Ignorieren-Liste"),
                                      "zeige_Ignorieren_Liste");
    f.Anforderungs_Datenbank_erstellen =
        Befehl(f.OMP_Datenbank_vergleichen, QStringLiteral("&Anforderungs-Datenbank erstellen"),
               "Anforderungs_Datenbank_erstellen");
    // Backup commands hang one level deeper, while the next entry made with m stands in the file
    // menu again.
    f.OMP_Backup = Menue(m, QStringLiteral("&Backup..."), "OMP_Backup");
    f.Menü_Backup_Portionen =
        Befehl(f.OMP_Backup, QStringLiteral("&Portionsdatei(en) erstellen"), "Menü_Backup_Portionen");
    f.Menü_Backup_anlegen = Befehl(f.OMP_Backup, QStringLiteral("&Backup-Datenbank erstellen"), "Menü_Backup_anlegen");
    f.Backup_Verzeichnis_erstellen =
        Befehl(f.OMP_Backup, QStringLiteral("Backup-&Verzeichnis erstellen"), "Backup_Verzeichnis_erstellen");
    f.Backup_Verzeichnis_erweitern =
        Befehl(f.OMP_Backup, QStringLiteral("Backup-Verzeichnis &erweitern"), "Backup_Verzeichnis_erweitern");
    f.Datenbank_auflösen = Befehl(m, QStringLiteral("Datenbank &auflösen"), "Datenbank_auflösen");
    m->addSeparator();
    f.MP_Beenden = Befehl(m, QStringLiteral("Be&enden"), "MP_Beenden");
}

void Bearbeiten(Soravel& f) {
    // The menu goes into the field and into the short local name at once; the field is for the
    // rest of the program, the local one for the calls below.
    QMenu* m = f.OMP_Bearbeiten = Menue(f.menuBar(), QStringLiteral("&Bearbeiten"), "OMP_Bearbeiten");
    f.zeige_Alben_Verwaltung = Befehl(m, QStringLiteral("&Alben-Verwaltung..."), "zeige_Alben_Verwaltung");
    f.Alben_Verwaltung_zentrieren =
        Befehl(m, QStringLiteral("Alben-&Verwaltung zentrieren"), "Alben_Verwaltung_zentrieren");
    f.zentrieren = Befehl(m, QStringLiteral("Datenbank &zentrieren"), "zentrieren");
}

void Lieder(Soravel& f) {
    QMenu* m = f.OMP_Lieder = Menue(f.menuBar(), QStringLiteral("&Lieder"), "OMP_Lieder");
    f.UMP_hinzufügen = Menue(m, QStringLiteral("&hinzufügen..."), "UMP_hinzufügen");
    f.Lieder_hinzufügen_Playlist =
        Befehl(f.UMP_hinzufügen, QStringLiteral("von &Playlist..."), "Lieder_hinzufügen_Playlist");
    f.Lieder_hinzufügen_Verzeichnis =
        Befehl(f.UMP_hinzufügen, QStringLiteral("von &Verzeichnis..."), "Lieder_hinzufügen_Verzeichnis");
    f.add_Datenbank = Befehl(f.UMP_hinzufügen, QStringLiteral("von &Datenbank"), "add_Datenbank");
    // Items from here to "Lieder_ab_Datum" are not kept in fields: the object name is the only
    // handle to them. Renaming one here means renaming it in the verbinde call that looks for it
    // as well.
    Befehl(m, QStringLiteral("aktuelles &kopieren..."), "Menü_Lied_kopieren");
    Befehl(m, QStringLiteral("aktuelles lösch&en"), "Menü_Lied_löschen");
    Befehl(m, QStringLiteral("aktuelle Anzahl &zurücksetzen"), "Menü_Lied_Anzahl");
    Befehl(m, QStringLiteral("aktuelles &Info"), "Menü_Lied_Info");
    Befehl(m, QStringLiteral("aktuelle Kate&gorie..."), "Menü_Lied_Kategorie");
    Befehl(m, QStringLiteral("aktuelles austaus&chen..."), "Menü_Lied_tauschen");
    Befehl(m, QStringLiteral("Name/Größe/Zeit &neu einlesen"), "aktuellen_Namen_einlesen");
    Befehl(m, QStringLiteral("aktueller Artist und Titel in Zwischenablage"), "Artist_Titel_Clipboard");
    // This submenu is kept in a field, but its entries again only have their names. They stand one
    // level deeper and are still found, since the search goes through all levels.
    QMenu* alle = f.UMP_alle_Lieder = Menue(m, QStringLiteral("alle in der &Liste..."), "UMP_alle_Lieder");
    Befehl(alle, QStringLiteral("&löschen"), "alle_Lieder_löschen");
    Befehl(alle, QStringLiteral("Namen/Größen/Zeiten &neu einlesen"), "Liste_einlesen");
    Befehl(alle, QStringLiteral("Kategorie &ändern"), "Lieder_Kategorie_ändern");
    Befehl(alle, QStringLiteral("&Anzahl Reset"), "Lieder_Anzahl");
    Befehl(alle, QStringLiteral("&Durchschnitts-Anzahl"), "Durchschnitts_Anzahl");
    Befehl(alle, QStringLiteral("An&zahl ändern"), "alle_Anzahl_ändern");
    Befehl(alle, QStringLiteral("zum aktuellen &Album hinzufügen"), "Lieder_add_to_Album");
    Befehl(alle, QStringLiteral("Liedernamen in &Datei ausgeben"), "ASCII_Datei");
    Befehl(alle, QStringLiteral("&kopieren..."), "Lieder_kopieren");
    Befehl(m, QStringLiteral("alle Namen/Größen/Zeiten &neu einlesen"), "Lieder_Namen_einlesen");
    m->addSeparator();
    // Doppelte_Anzeigen::verbinde looks for these four names and for "Lieder_ab_Datum" below.
    Befehl(m, QStringLiteral("doppelte (Artist &und Titel) anzeigen"), "doppelte_Namen_anzeigen");
    Befehl(m, QStringLiteral("doppelte &Artisten anzeigen"), "doppelte_Artisten");
    Befehl(m, QStringLiteral("doppelte &Titel anzeigen"), "doppelte_Titel");
    Befehl(m, QStringLiteral("&doppelte (Datum und Größe) anzeigen"), "doppelte_anzeigen");
    Befehl(m, QStringLiteral("ab &Datum..."), "Lieder_ab_Datum");
    m->addSeparator();
    // From here on the items are stored in fields again.
    f.Statistik_anzeigen = Befehl(m, QStringLiteral("&Statistik"), "Statistik_anzeigen");
    f.UMP_Wartung = Menue(m, QStringLiteral("&Wartung/Fehlersuche"), "UMP_Wartung");
    f.zeige_Kategorie_Alle =
        Befehl(f.UMP_Wartung, QStringLiteral("zeige falsche &Kategorien (Alle)"), "zeige_Kategorie_Alle");
    f.Lücken_füllen = Befehl(f.UMP_Wartung, QStringLiteral("&Lücken suchen/auffüllen"), "Lücken_füllen");
    f.Check_DB = Befehl(f.UMP_Wartung, QStringLiteral("Namen/Größen/Zeiten mit MP3's &vergleichen"), "Check_DB");
}

// All entries here are created as plain commands without a check mark, the two for the DJ mode
// included.
void Abspielen(Soravel& f) {
    QMenu* m = f.OMP_Abspielen = Menue(f.menuBar(), QStringLiteral("Abs&pielen"), "OMP_Abspielen");
    f.Menü_add_to_Playlist = Befehl(m, QStringLiteral("zur &Playlist hinzufügen"), "Menü_add_to_Playlist");
    f.Lieder_add_to_Playlist = Befehl(m, QStringLiteral("alle zur &Playlist hinzufügen"), "Lieder_add_to_Playlist");
    f.zeige_Playlist = Befehl(m, QStringLiteral("eigene WinAmp &Playlist..."), "zeige_Playlist");
    f.zentriere_Playlist = Befehl(m, QStringLiteral("Playliste &zentrieren"), "zentriere_Playlist");
    f.Menü_starte_Album = Befehl(m, QStringLiteral("Album &spielen..."), "Menü_starte_Album");
    m->addSeparator();
    f.zeige_Zeit_null = Befehl(m, QStringLiteral("zeige mit &Zeit 00:00"), "zeige_Zeit_null");
    m->addSeparator();
    f.starte_DJ_Modus = Befehl(m, QStringLiteral("&DJ-Modus"), "starte_DJ_Modus");
    f.starte_DJ_Modus_alt = Befehl(m, QStringLiteral("DJ-Modus (Alt)"), "starte_DJ_Modus_alt");
    m->addSeparator();
    f.zeige_Random_Liste = Befehl(m, QStringLiteral("&Heute gespielten..."), "zeige_Random_Liste");
}

// Gets the options menu as its parent, like the three builders after it. Where the submenu stands
// among its neighbours depends on the order of the calls in Optionen.
void Listen_Einstellungen(Soravel& f, QMenu* optionen) {
    QMenu* m = f.UMP_Listen_Einstellungen =
        Menue(optionen, QStringLiteral("&Listen-Einstellungen"), "UMP_Listen_Einstellungen");
    f.UMP_Doppelklick = Menue(m, QStringLiteral("Listen-&Doppelklick..."), "UMP_Doppelklick");
    // The position of a text decides its number: 1 starts the song, 2 puts it into the playlist, 3
    // does both. A new text in the middle would shift the numbers after it.
    Schalterfeld(f.DblClk, f.UMP_Doppelklick, "DblClk", 1,
                 {"Lied mit WinAmp &starten", "Lied in &Playliste aufnehemen", "&beides"});
    f.UMP_Listensuche = Menue(m, QStringLiteral("&Listen-Suche"), "UMP_Listensuche");
    // Here the number matches the text: item 2 updates from 2 letters on, item 4 from 4 letters,
    // and item 1 on every change.
    Schalterfeld(f.Liste_aktualisieren, f.UMP_Listensuche, "Liste_aktualisieren", 1,
                 {"immer &aktualisieren", "ab &2 Buchstaben aktualisieren", "ab &3 Buchstaben aktualisieren",
                  "ab &4 Buchstaben aktualisieren"});
    // Independent switches, each with its own field, unlike the numbered choices above.
    f.Listensuche_unvisible = Schalter(m, QStringLiteral("Beim suchen &ausblenden"), "Listensuche_unvisible");
    f.Menü_Liste2_animiert = Schalter(m, QStringLiteral("&Alben-Titel-Liste animieren"), "Menü_Liste2_animiert");
}

void Kategorie_Optionen(Soravel& f, QMenu* optionen) {
    QMenu* m = f.UMP_Kategorie_Optionen = Menue(optionen, QStringLiteral("&Kategorien..."), "UMP_Kategorie_Optionen");
    f.UMP_Katrechts = Menue(m, QStringLiteral("&Rechtsklick..."), "UMP_Katrechts");
    // Two numbered choices, in slots 1 and 2.
    Schalterfeld(f.Katrechts, f.UMP_Katrechts, "Katrechts", 1,
                 {"Nur diese Kategorie &wählen", "aktuellem &Lied zuweisen"});
    f.UMP_Schemas = Menue(m, QStringLiteral("Anzahl &Schemas..."), "UMP_Schemas");
    // The index is the number of schemas, so this field uses slot 0 too and needs ten slots in
    // all. The first two entries are written out because their wording differs from the rest.
    f.Anz_Kat_Schemas[0] = Schalter(f.UMP_Schemas, QStringLiteral("&keine Schemas"), "Anz_Kat_Schemas", 0);
    f.Anz_Kat_Schemas[1] = Schalter(f.UMP_Schemas, QStringLiteral("&1 Schema"), "Anz_Kat_Schemas", 1);
    // arg puts the number in place of %1: i = 2 gives "&2 Schemas", with the digit as the key that
    // picks the item.
    for (int i = 2; i <= 9; ++i)
        f.Anz_Kat_Schemas[static_cast<std::size_t>(i)] =
            Schalter(f.UMP_Schemas, QStringLiteral("&%1 Schemas").arg(i), "Anz_Kat_Schemas", i);
    f.Kat_Schema_zuweisen = Befehl(m, QStringLiteral("Kategorie-Schema &zuweisen"), "Kat_Schema_zuweisen");
    f.Kat_Schema_Kurzbeschreibung =
        Befehl(m, QStringLiteral("Kategorie-Schema-&Kurzbeschreibung"), "Kat_Schema_Kurzbeschreibung");
    // The two entries above open something to do, these two only hold a yes or no, hence the check
    // marks.
    f.Kategorien_merken = Schalter(m, QStringLiteral("Kategorien beim beenden &merken"), "Kategorien_merken");
    f.Kat_wechsel_bestätigen = Schalter(m, QStringLiteral("Kategorie w&echsel bestätigen"), "Kat_wechsel_bestätigen");
}

void Allgemeines(Soravel& f, QMenu* optionen) {
    QMenu* m = f.UMP_Allgemeines = Menue(optionen, QStringLiteral("&Allgemeines..."), "UMP_Allgemeines");
    f.UMP_Lieder_Namen = Menue(m, QStringLiteral("Lieder &Namen/Größe..."), "UMP_Lieder_Namen");
    // Slot 1 stands for reading at every start, slot 2 for reading from the file.
    Schalterfeld(f.LN_lesen, f.UMP_Lieder_Namen, "LN_lesen", 1,
                 {"bei jedem &Start neu einlesen", "beim Start von &Datei lesen"});
    f.UMP_Fenster_minimieren = Menue(m, QStringLiteral("Fenster &minimieren..."), "UMP_Fenster_minimieren");
    Schalterfeld(f.Fenster_minimieren, f.UMP_Fenster_minimieren, "Fenster_minimieren", 1,
                 {"nur in die &Taskleiste", "nur in den &System-Tray", "in &beide"});
    // The three entries above are alternatives. The switch below the line is independent of them
    // and is connected in Fernsteuerung_Panel.
    f.UMP_Fenster_minimieren->addSeparator();
    f.Winamp_Mini_verstecken =
        Schalter(f.UMP_Fenster_minimieren, QStringLiteral("WinAmp &verstecken"), "Winamp_Mini_verstecken");
    f.UMP_Farben = Menue(m, QStringLiteral("&Farben..."), "UMP_Farben");
    // The four colour entries are commands rather than switches, so they carry no mark.
    f.Kategorie_Farbe = Befehl(f.UMP_Farben, QStringLiteral("hervorgehobene &Kategorie..."), "Kategorie_Farbe");
    f.automatische_Kategorie_Farbe =
        Befehl(f.UMP_Farben, QStringLiteral("&automatische Kategorien..."), "automatische_Kategorie_Farbe");
    f.markierte_Farbe = Befehl(f.UMP_Farben, QStringLiteral("&markierte Farbe..."), "markierte_Farbe");
    f.markierte_Listen_Farbe =
        Befehl(f.UMP_Farben, QStringLiteral("markierte &Listen-Farbe"), "markierte_Listen_Farbe");
    // These three switches and the one for the recycle bin at the end are created unchecked,
    // whatever the settings say.
    f.Systray_always = Schalter(m, QStringLiteral("System-&Tray Symbol immer sichtbar"), "Systray_always");
    f.Mousemove_markierung = Schalter(m, QStringLiteral("&Objekt unter der Maus markieren"), "Mousemove_markierung");
    f.Position_merken = Schalter(m, QStringLiteral("&Position beim beenden merken"), "Position_merken");
    m->addSeparator();
    f.Random_Prozent = Befehl(m, QStringLiteral("&Random-Einstellungen"), "Random_Prozent");
    // Connected in Fernsteuerung_Panel::verbinde, although it stands outside the player's submenu.
    f.Zeit_Anzahl = Befehl(m, QStringLiteral("&Zeit zum erhöhen der Anzahl"), "Zeit_Anzahl");
    f.Papierkorb_löschen = Schalter(m, QStringLiteral("Lieder &löschen in den Papierkorb"), "Papierkorb_löschen");
}

// Fernsteuerung_Panel::verbinde connects the items of this submenu through their fields, and
// zeige_Einstellungen there sets their marks. A field left unfilled here would hand those
// functions no valid action.
void WinAmp(Soravel& f, QMenu* optionen) {
    QMenu* m = f.UMP_WinAmp = Menue(optionen, QStringLiteral("&Winamp..."), "UMP_WinAmp");
    f.WinAmp_Verzeichnis_wählen = Befehl(m, QStringLiteral("&Verzeichnis..."), "WinAmp_Verzeichnis_wählen");
    f.Menü_WinAmp_Fernsteuerung = Schalter(m, QStringLiteral("&Fernsteuerung"), "Menü_WinAmp_Fernsteuerung");
    f.Menü_WinAmp_Fernsteuerung_animiert =
        Schalter(m, QStringLiteral("Fernsteuerung &animiert auf und zu"), "Menü_WinAmp_Fernsteuerung_animiert");
    f.WinAmp_FS_Lautstärke =
        Schalter(m, QStringLiteral("Fernsteuerung-&Lautstärke bei WinAmp-Start setzen"), "WinAmp_FS_Lautstärke");
    f.Menü_WinAmp_verstecken = Schalter(m, QStringLiteral("verstec&ken"), "Menü_WinAmp_verstecken");
    f.UMP_WinAmp_beenden = Menue(m, QStringLiteral("Be&enden..."), "UMP_WinAmp_beenden");
    // The number of the clicked entry is stored as the setting: 1 never, 2 always, 3 when stopped,
    // 4 when paused or stopped. A changed order would give stored values another meaning, and the
    // loops in Fernsteuerung_Panel count on exactly 1 to 4.
    Schalterfeld(f.Menü_WinAmp_Beenden, f.UMP_WinAmp_beenden, "Menü_WinAmp_Beenden", 1,
                 {"&Nie", "&Immer", "Nur wenn ge&stoppt", "Nur wenn &Pause oder gestoppt"});
}

void Optionen(Soravel& f) {
    QMenu* m = f.OMP_Optionen = Menue(f.menuBar(), QStringLiteral("&Optionen"), "OMP_Optionen");
    // The submenus are added first and so stand above the plain entries that follow.
    Listen_Einstellungen(f, m);
    Kategorie_Optionen(f, m);
    Allgemeines(f, m);
    WinAmp(f, m);
    f.Backup_Warnung_ändern = Befehl(m, QStringLiteral("nächste &Backup-Warnung"), "Backup_Warnung_ändern");
    f.Menü_Display_Setup = Befehl(m, QStringLiteral("&Display/Tasten-Einstellungen..."), "Menü_Display_Setup");
    m->addSeparator();
    f.Uninstall = Befehl(m, QStringLiteral("&Uninstall"), "Uninstall");
}

void Hilfe(Soravel& f) {
    // The help menu shows only a question mark, which is also its access key.
    QMenu* m = f.OMP_Hilfe = Menue(f.menuBar(), QStringLiteral("&?"), "OMP_Hilfe");
    f.zeige_Info = Befehl(m, QStringLiteral("&Info"), "zeige_Info");
    f.zeige_Parameter = Befehl(m, QStringLiteral("Kommandozeilen-Parameter"), "zeige_Parameter");
}

} // namespace

// The order of the calls is the order of the menus from left to right. To be called once per
// window: a second call would add all menus again and point the fields to the new items, while the
// names would then exist twice.
void lege_an(Soravel& f) {
    Datei(f);
    Bearbeiten(f);
    Lieder(f);
    Abspielen(f);
    Optionen(f);
    Hilfe(f);
}

// Connects tue to the item with this object name. If no item has the name, nothing is connected
// and nothing is reported, so a misspelt name shows only as a menu entry without effect. Each call
// adds a connection: two calls for one name run both functions. tue is a plain function pointer,
// so a lambda passed here cannot capture anything; it gets the window as its argument instead.
void verbinde(Soravel& f, const char* name, void (*tue)(Soravel&)) {
    Soravel* p = &f;
    // Items of submenus are found too: each menu is a child of the one above it.
    if (auto* a = f.menuBar()->findChild<QAction*>(QString::fromUtf8(name)))
        QObject::connect(a, &QAction::triggered, p, [p, tue] { tue(*p); });
}

} // namespace Hauptmenue
