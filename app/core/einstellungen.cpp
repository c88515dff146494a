#include "app/core/einstellungen.h"

#include "app/core/datenbank.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/val.h"

#include <variant>

namespace Einstellungen {

namespace {

registry::Root Wurzel = registry::Root::CurrentUser;
QString Basis = QStringLiteral("Software\\Soravel");

Hooks* aktuelle_Hooks = nullptr;

QString Schluessel_von(const QString& name) { return Basis + QLatin1Char('\\') + name; }

// The colours of the 16-colour palette and mixed colours, as the windows store them: red in
// the low byte.
constexpr std::int32_t RGB(int rot, int gruen, int blau) { return rot | (gruen << 8) | (blau << 16); }
constexpr std::int32_t Palette_Hellgelb = RGB(255, 255, 0); // colour 14
constexpr std::int32_t Palette_Gruen = RGB(0, 128, 0);      // colour 2

struct Byte {
    std::uint8_t* ziel;
    std::uint8_t standard;
};
struct Long {
    std::int32_t* ziel;
    std::int32_t standard;
};
struct Bool {
    bool* ziel;
    bool standard;
};
struct Text {
    QString* ziel;
    const char* standard;
};
// A position whose default a window computes (Hooks); it is read and written as a 32-bit number.
struct Position {
    std::int32_t* ziel;
};
using Art = std::variant<Byte, Long, Bool, Text, Position>;

struct Eintrag {
    const char* name; // UTF-8
    Art art;
};

// Every setting after the two recent lists, in reading and writing order.
const Eintrag Tabelle[] = {
    {"Anzahl-Zeit", Long{&Anzahl_Zeit, 10}},
    {"Lieder-Namen lesen", Bool{&Einstellung_Lieder_Namen_lesen, false}},
    {"Liste-Doppelklick", Byte{&Einstellung_Liste_Doppelklick, 1}},
    {"bei_Listensuche_sichtbar", Bool{&Einstellung_bei_Listensuche_sichtbar, true}},
    {"Listensuche_Anzahl_Buchstaben", Byte{&Einstellung_Listensuche_Anzahl_Buchstaben, 1}},
    {"löschen in den Papierkorb", Bool{&Einstellung_loeschen_in_den_Papierkorb, true}},
    {"Alben-Liste animiert", Bool{&Einstellung_Alben_Liste_animiert, true}},
    {"WinAmp", Text{&WinAmp_Verzeichnis, "/usr/bin/"}},
    {"WinAmp Lautstärke", Long{&Einstellung_WinAmp_Lautstaerke, 75}},
    {"WinAmp Zeit vorwärts", Bool{&Einstellung_WinAmp_Zeit_vorwaerts, true}},
    {"WinAmp Fernsteuerung", Bool{&Einstellung_WinAmp_Fernsteuerung, true}},
    {"WinAmp Fernsteuerung animiert", Bool{&Einstellung_WinAmp_Fernsteuerung_animiert, true}},
    {"WinAmp Fernsteuerung Lautstärke", Bool{&Einstellung_WinAmp_Fernsteuerung_Lautstaerke, false}},
    {"WinAmp verstecken", Bool{&Einstellung_WinAmp_verstecken, false}},
    {"WinAmp verstecken wenn DB minimiert", Bool{&Einstellung_WinAmp_verstecken_wenn_DB_minimiert, true}},
    {"WinAmp beenden", Long{&Einstellung_WinAmp_beenden, 4}},
    {"PositionX", Position{&Einstellung_PositionX}},
    {"PositionY", Position{&Einstellung_PositionY}},
    {"Kategorien merken", Bool{&Einstellung_Kategorien_merken, false}},
    {"Kategorien", Long{&Einstellung_Kategorien, 1}},
    {"Random-Einstellung", Byte{&Einstellung_Random_Einstellung, 25}},
    {"Kategorie-Rechtsklick", Byte{&Einstellung_Kategorie_Rechtsklick, 1}},
    {"Kategorie wechsel bestätigen", Bool{&Einstellung_Kategorie_wechsel_bestaetigen, true}},
    {"Kategorie-Farbe", Long{&Einstellung_Kategorie_Farbe, Palette_Hellgelb}},
    {"automatische Kategorien Farbe", Long{&Einstellung_automatische_Kategorien_Farbe, Palette_Gruen}},
    {"Markierte Farbe", Long{&Einstellung_Markierte_Farbe, RGB(150, 200, 255)}},
    {"Markierte Listen-Farbe", Long{&Einstellung_Markierte_Listen_Farbe, RGB(220, 240, 255)}},
    {"Position merken", Bool{&Einstellung_Position_merken, true}},
    {"automatisch Kategorie Wechseln\\Status", Bool{&Einstellung_automatisch_Kategorie_Wechseln_Status, false}},
    {"automatisch Kategorie Wechseln\\Anzahl Lieder",
     Long{&Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder, 5}},
    {"Random-Autoplay", Bool{&Einstellung_Random_Autoplay, true}},
    {"Fenster minimieren", Byte{&Einstellung_Fenster_minimieren, 2}},
    {"System-Tray-Symbol immer sichtbar", Bool{&Einstellung_System_Tray_Symbol_immer_sichtbar, true}},
    {"Objekt markierung aktiv", Bool{&Einstellung_Objekt_markierung_aktiv, true}},
    {"Alben-Verwaltung\\PositionX", Long{&Einstellung_Alben_Verwaltung_PositionX, 0}},
    {"Alben-Verwaltung\\PositionY", Long{&Einstellung_Alben_Verwaltung_PositionY, 0}},
    {"Playlist\\PositionX", Position{&Einstellung_Playlist_PositionX}},
    {"Playlist\\PositionY", Position{&Einstellung_Playlist_PositionY}},
    {"Playlist\\Breite", Position{&Einstellung_Playlist_Breite}},
    {"Playlist\\Höhe", Position{&Einstellung_Playlist_Hoehe}},
    {"Playlist\\Always on top", Bool{&Einstellung_Playlist_Always_on_top, false}},
    {"Playlist\\autoshow", Byte{&Einstellung_Playlist_autoshow, 3}},
    {"Playlist\\Status", Bool{&Einstellung_Playlist_Status, false}},
    {"Playlist\\Position merken", Bool{&Einstellung_Playlist_Position_merken, true}},
    {"Playlist\\Minimieren", Bool{&Einstellung_Playlist_Minimieren, true}},
    {"Display\\Datenport", Long{&Display_Datenport, 888}},
    {"Display\\Statusport", Long{&Display_Statusport, 889}},
    {"Display\\Controlport", Long{&Display_Controlport, 890}},
    {"Display\\Register-Select", Long{&Display_Register_Select, 1}},
    {"Display\\Enable", Long{&Display_Enable, 2}},
    {"Display\\Taster 1", Long{&Display_Taster_1, 1}},
    {"Display\\Taster 2", Long{&Display_Taster_2, 2}},
    {"Display\\Taster 3", Long{&Display_Taster_3, 3}},
    {"Display\\Taster 1 aktiv", Bool{&Display_Taster_1_aktiv, false}},
    {"Display\\Taster 2 aktiv", Bool{&Display_Taster_2_aktiv, false}},
    {"Display\\Taster 3 aktiv", Bool{&Display_Taster_3_aktiv, false}},
    {"Display\\Anzahl Zeilen", Long{&Display_Anzahl_Zeilen, 4}},
    {"Display\\Anzahl Zeichen", Long{&Display_Anzahl_Zeichen, 20}},
    {"Display\\Adresse Zeile 1", Long{&Display_Adresse_Zeile_1, 0}},
    {"Display\\Adresse Zeile 2", Long{&Display_Adresse_Zeile_2, 40}},
    {"Display\\Adresse Zeile 3", Long{&Display_Adresse_Zeile_3, 20}},
    {"Display\\Adresse Zeile 4", Long{&Display_Adresse_Zeile_4, 60}},
    {"Display\\Befehls-Zeit", Long{&Display_Befehls_Zeit, 40}},
    {"Display\\Anzeige-Zeit", Long{&Display_Anzeige_Zeit, 40}},
    {"Display\\Init 1 aktiv", Bool{&Display_Init_1_aktiv, true}},
    {"Display\\Init 1 Wert", Long{&Display_Init_1_Wert, 48}},
    {"Display\\Init 1 Zeit", Long{&Display_Init_1_Zeit, 80}},
    {"Display\\Init 2 aktiv", Bool{&Display_Init_2_aktiv, true}},
    {"Display\\Init 2 Wert", Long{&Display_Init_2_Wert, 56}},
    {"Display\\Init 2 Zeit", Long{&Display_Init_2_Zeit, 80}},
    {"Display\\Init 3 aktiv", Bool{&Display_Init_3_aktiv, true}},
    {"Display\\Init 3 Wert", Long{&Display_Init_3_Wert, 12}},
    {"Display\\Init 3 Zeit", Long{&Display_Init_3_Zeit, 40}},
    {"Display\\Init 4 aktiv", Bool{&Display_Init_4_aktiv, true}},
    {"Display\\Init 4 Wert", Long{&Display_Init_4_Wert, 6}},
    {"Display\\Init 4 Zeit", Long{&Display_Init_4_Zeit, 40}},
};

template <class... F> struct Besucher : F... { using F::operator()...; };
// Spelled out for compilers that do not deduce it for aggregates yet.
template <class... F> Besucher(F...) -> Besucher<F...>;

void setze_Standard(const Art& art) {
    std::visit(Besucher{[](const Byte& e) { *e.ziel = e.standard; }, [](const Long& e) { *e.ziel = e.standard; },
                        [](const Bool& e) { *e.ziel = e.standard; },
                        [](const Text& e) { *e.ziel = QString::fromUtf8(e.standard); },
                        [](const Position& e) { *e.ziel = 0; }},
               art);
}

void lese(const QString& name, const Art& art) {
    std::visit(Besucher{[&](const Byte& e) { lese_Einstellung_Byte(name, *e.ziel); },
                        [&](const Long& e) { lese_Einstellung_Long(name, *e.ziel); },
                        [&](const Bool& e) { lese_Einstellung_Bool(name, *e.ziel); },
                        [&](const Text& e) { lese_Einstellung(name, *e.ziel); },
                        [&](const Position& e) { lese_Einstellung_Long(name, *e.ziel); }},
               art);
}

void schreibe(const QString& name, const Art& art) {
    std::visit(Besucher{[&](const Byte& e) { schreibe_Einstellung_Byte(name, *e.ziel); },
                        [&](const Long& e) { schreibe_Einstellung_Long(name, *e.ziel); },
                        [&](const Bool& e) { schreibe_Einstellung_Bool(name, *e.ziel); },
                        [&](const Text& e) { schreibe_Einstellung(name, *e.ziel); },
                        [&](const Position& e) { schreibe_Einstellung_Long(name, *e.ziel); }},
               art);
}

// A recent list: its count (at most Max_Liste) and the entries "Nr. 1" to "Nr. <count>".
struct Liste {
    const char* name;
    std::uint8_t* anzahl;
    std::array<QString, Max_Liste + 1>* eintraege;
};
const Liste Listen[] = {
    {"geöffnete Datenbanken", &geoeffnete_Datenbanken_Anzahl, &geoeffnete_Datenbanken},
    {"Verzeichnis hinzufügen", &Verzeichnis_hinzufuegen_Anzahl, &Verzeichnisse_hinzufuegen},
};

QString Anzahl_Name(const Liste& l) { return QString::fromUtf8(l.name) + QStringLiteral("\\Anzahl"); }
QString Eintrag_Name(const Liste& l, int i) {
    return QString::fromUtf8(l.name) + QStringLiteral("\\Nr. ") + QString::number(i);
}

QString Wert_als_Text(const QString& name) {
    QString text;
    lese_Einstellung(name, text);
    return text;
}

} // namespace

void setze_Registry_Basis(registry::Root wurzel, const QString& basis) {
    Wurzel = wurzel;
    Basis = basis;
}

QString Registry_Basis() { return Basis; }

bool Schluessel_existiert(const QString& schluessel) { return registry::keyExists(Wurzel, schluessel); }

bool erstelle_Registry_Schluessel(const QString& schluessel, const QString& /*klasse*/) {
    bool neu = false;
    return registry::createKey(Wurzel, schluessel, &neu) && neu;
}

bool lese_Registry_Wert(const QString& schluessel, const QString& name, QVariant& ergebnis) {
    const auto wert = registry::queryValue(Wurzel, schluessel, name);
    if (!wert) return false;
    if (wert->type == registry::Value::Type::Dword) {
        ergebnis = static_cast<int>(static_cast<std::int32_t>(wert->dword));
    } else {
        ergebnis = wert->text;
    }
    return true;
}

bool schreibe_Registry_Wert(const QString& schluessel, const QString& name, std::int32_t wert) {
    return registry::setDword(Wurzel, schluessel, name, static_cast<std::uint32_t>(wert));
}

bool schreibe_Registry_Wert(const QString& schluessel, const QString& name, const QString& wert) {
    return registry::setString(Wurzel, schluessel, name, wert);
}

bool loesche_Registry_Schluessel(const QString& schluessel) { return registry::deleteKey(Wurzel, schluessel); }

void schreibe_Einstellung(const QString& name, const QString& text) {
    const QString schluessel = Schluessel_von(name);
    if (!Schluessel_existiert(Basis)) erstelle_Registry_Schluessel(Basis);
    if (!Schluessel_existiert(schluessel)) erstelle_Registry_Schluessel(schluessel);
    schreibe_Registry_Wert(schluessel, QString(), text.isEmpty() ? QStringLiteral(" ") : text);
}

void schreibe_Einstellung_Byte(const QString& name, std::uint8_t zahl) {
    schreibe_Einstellung(name, QString::number(zahl));
}

void schreibe_Einstellung_Long(const QString& name, std::int32_t zahl) {
    schreibe_Einstellung(name, QString::number(zahl));
}

void schreibe_Einstellung_Bool(const QString& name, bool wert) {
    schreibe_Einstellung(name, wert ? QStringLiteral("True") : QStringLiteral("False"));
}

void lese_Einstellung(const QString& name, QString& text) {
    const QString schluessel = Schluessel_von(name);
    if (!Schluessel_existiert(Basis) || !Schluessel_existiert(schluessel)) return;
    QVariant wert;
    if (!lese_Registry_Wert(schluessel, QString(), wert)) return;
    QString gelesen = wert.toString();
    gelesen.remove(QChar(0));
    text = gelesen.trimmed();
}

void lese_Einstellung_Byte(const QString& name, std::uint8_t& zahl) {
    const QString text = Wert_als_Text(name);
    if (!text.isEmpty()) zahl = rt::CByte(rt::Val(text));
}

void lese_Einstellung_Long(const QString& name, std::int32_t& zahl) {
    const QString text = Wert_als_Text(name);
    if (!text.isEmpty()) zahl = rt::CLng(rt::Val(text));
}

void lese_Einstellung_Bool(const QString& name, bool& wert) {
    const QString text = Wert_als_Text(name);
    if (!text.isEmpty()) wert = text == QLatin1String("True");
}

void setze_Hooks(Hooks* hooks) { aktuelle_Hooks = hooks; }

void lese_Einstellungen() {
    for (const Liste& l : Listen) {
        *l.anzahl = 0;
        for (QString& e : *l.eintraege) e.clear();
    }
    for (const Eintrag& e : Tabelle) setze_Standard(e.art);
    Datenbank::DB_Verzeichnis.clear();
    if (!aktuelle_Hooks) qFatal("Einstellungen: die Vorgaben der Fenster sind nicht installiert");
    aktuelle_Hooks->zentriere_Hauptfenster();
    aktuelle_Hooks->zentriere_Playlist_Click();

    for (const Liste& l : Listen) {
        lese_Einstellung_Byte(Anzahl_Name(l), *l.anzahl);
        if (*l.anzahl > Max_Liste) *l.anzahl = Max_Liste;
        for (int i = 1; i <= *l.anzahl; ++i) lese_Einstellung(Eintrag_Name(l, i), (*l.eintraege)[i]);
    }
    for (const Eintrag& e : Tabelle) lese(QString::fromUtf8(e.name), e.art);
    // The registry leaves out keys it cannot hold; the next saving loses them for good, so the
    // user is told now.
    if (registry::keysDroppedOnRead())
        forms::MsgBox(QStringLiteral("Die Einstellungsdatei \"") + registry::filePath() +
                          QStringLiteral("\" enthält Schlüssel, die tiefer verschachtelt oder länger sind, als die "
                                         "Registry erlaubt. Sie werden nicht gelesen und beim nächsten Speichern nicht "
                                         "mehr geschrieben."),
                      forms::vbInformation, QStringLiteral("Einstellungen lesen"));
}

void schreibe_Einstellungen() {
    // One rewrite of the registry file for all settings.
    registry::Batch stapel;
    for (const Liste& l : Listen)
        schreibe_Einstellung_Byte(Anzahl_Name(l), std::min<std::uint8_t>(*l.anzahl, Max_Liste));
    for (const Liste& l : Listen)
        for (int i = 1; i <= std::min<int>(*l.anzahl, Max_Liste); ++i)
            schreibe_Einstellung(Eintrag_Name(l, i), (*l.eintraege)[i]);
    for (const Eintrag& e : Tabelle) schreibe(QString::fromUtf8(e.name), e.art);
}

} // namespace Einstellungen
