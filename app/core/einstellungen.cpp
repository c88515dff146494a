/*
 * Moves the settings between their globals and the registry. A table pairs each registry name with
 * a variant that holds the address of the global and its default, and std::visit picks the
 * handling for the kind, so defaults, reading and writing all run over the same rows. Every kind
 * is stored as text and passes through lese_Einstellung and schreibe_Einstellung. The recent lists
 * are handled apart from the table, since their number of entries varies. Root and base path are
 * shared state, so a different place must be set before the first setting is read or written.
 */
#include "app/core/einstellungen.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/val.h"

#include <variant>

namespace Einstellungen {

namespace {

// The root applies to every registry access here, the base path only to the single settings:
// functions that take a "schluessel" expect the full path below the root.
registry::Root Wurzel = registry::Root::CurrentUser;
QString Basis = QStringLiteral("Software\\Soravel");

QString Schluessel_von(const QString& name) { return Basis + QLatin1Char('\\') + name; }

// The colours of the 16-colour palette and mixed colours, as the windows store them: red in
// the low byte.
constexpr std::int32_t RGB(int rot, int gruen, int blau) { return rot | (gruen << 8) | (blau << 16); }
// Gives 255 + 255 * 256 = 65535.
constexpr std::int32_t Palette_Hellgelb = RGB(255, 255, 0); // colour 14
constexpr std::int32_t Palette_Gruen = RGB(0, 128, 0);      // colour 2

// The kinds differ in the type of their target, which they point to without owning it. The targets
// are globals and so outlive the table.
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
// The default is UTF-8 and becomes a QString only in setze_Standard.
struct Text {
    QString* ziel;
    const char* standard;
};
// A position whose default depends on the screen (Fenstervorgaben); it is read and written as a
// 32-bit number. Its default in the table is what it holds until the given default replaces it.
struct Position {
    std::int32_t* ziel;
    std::int32_t standard;
};
using Art = std::variant<Byte, Long, Bool, Text, Position>;

// One row of the table: the name below the base path, and the kind with its target and default.
struct Eintrag {
    const char* name; // UTF-8
    Art art;
};

// Every setting after the two recent lists, in reading and writing order: the rows of
// SORAVEL_EINSTELLUNGEN_TABELLE.
#define SORAVEL_EINSTELLUNG_ZEILE(name, global, art, standard) {name, art{&global, standard}},
// A row becomes, for example, {"Anzahl-Zeit", Long{&Anzahl_Zeit, 10}}. A kind that does not match
// the type of its global fails to compile, because the pointer types differ.
const Eintrag Tabelle[] = {SORAVEL_EINSTELLUNGEN_TABELLE(SORAVEL_EINSTELLUNG_ZEILE)};
#undef SORAVEL_EINSTELLUNG_ZEILE

// Joins several lambdas into one object whose call operators overload each other, so that
// std::visit selects by the kind held. A new kind in the variant without a lambda of its own is a
// compile error in each visitor.
template <class... F> struct Besucher : F... { using F::operator()...; };
// Spelled out for compilers that do not deduce it for aggregates yet.
template <class... F> Besucher(F...) -> Besucher<F...>;

void setze_Standard(const Art& art) {
    std::visit(Besucher{[](const Byte& e) { *e.ziel = e.standard; }, [](const Long& e) { *e.ziel = e.standard; },
                        [](const Bool& e) { *e.ziel = e.standard; },
                        [](const Text& e) { *e.ziel = QString::fromUtf8(e.standard); },
                        [](const Position& e) { *e.ziel = e.standard; }},
               art);
}

// The target must already hold its default, because the readers leave it alone when nothing is
// stored.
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
    // The name is UTF-8 and forms the parent key of the count and the entries.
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

// The text starts out empty, so a missing setting and a blank one look the same to the callers,
// which then keep their present value.
QString Wert_als_Text(const QString& name) {
    QString text;
    lese_Einstellung(name, text);
    return text;
}

} // namespace

// Affects later accesses only; values already stored or loaded stay where they are.
void setze_Registry_Basis(registry::Root wurzel, const QString& basis) {
    Wurzel = wurzel;
    Basis = basis;
}

QString Registry_Basis() { return Basis; }

bool Schluessel_existiert(const QString& schluessel) { return registry::keyExists(Wurzel, schluessel); }

// False has two meanings: the key could not be created, or it existed before. Callers that need to
// tell them apart ask Schluessel_existiert.
bool erstelle_Registry_Schluessel(const QString& schluessel, const QString& /*klasse*/) {
    bool neu = false;
    return registry::createKey(Wurzel, schluessel, &neu) && neu;
}

bool lese_Registry_Wert(const QString& schluessel, const QString& name, QVariant& ergebnis) {
    const auto wert = registry::queryValue(Wurzel, schluessel, name);
    if (!wert) return false;
    if (wert->type == registry::Value::Type::Dword) {
        // The bits are taken as a signed number, so 0xFFFFFFFF reads as -1. This undoes the cast
        // with which schreibe_Registry_Wert stores negative numbers.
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
    // The base key is made first, then the key of the setting below it.
    if (!Schluessel_existiert(Basis)) erstelle_Registry_Schluessel(Basis);
    if (!Schluessel_existiert(schluessel)) erstelle_Registry_Schluessel(schluessel);
    // The empty name addresses the key's unnamed value. The blank that stands for an empty text is
    // trimmed away again by lese_Einstellung.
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

// Leaves the text unchanged when the key or its value is missing, which is how defaults survive
// the reading.
void lese_Einstellung(const QString& name, QString& text) {
    const QString schluessel = Schluessel_von(name);
    if (!Schluessel_existiert(Basis) || !Schluessel_existiert(schluessel)) return;
    QVariant wert;
    if (!lese_Registry_Wert(schluessel, QString(), wert)) return;
    // A value stored as a 32-bit number also arrives here as its decimal text, so the numeric
    // readers can use it.
    QString gelesen = wert.toString();
    gelesen.remove(QChar(0));
    // A stored blank becomes an empty text and does replace the default of a text setting, while
    // the readers for numbers and Bool ignore it.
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
    // Case matters and every other non-empty text counts as false, including "true" and "1".
    if (!text.isEmpty()) wert = text == QLatin1String("True");
}

// The order matters: lists and globals first get their defaults, then the places of the windows,
// and the stored values come last and override both. Calling it again discards unsaved changes in
// the globals.
void lese_Einstellungen(const Fenstervorgaben& vorgaben) {
    for (const Liste& l : Listen) {
        *l.anzahl = 0;
        for (QString& e : *l.eintraege) e.clear();
    }
    for (const Eintrag& e : Tabelle) setze_Standard(e.art);
    // Has to follow the loop above, which sets these six to the 0 of their rows, and to precede
    // the reading, which would otherwise be overwritten.
    Einstellung_PositionX = vorgaben.PositionX;
    Einstellung_PositionY = vorgaben.PositionY;
    Einstellung_Playlist_PositionX = vorgaben.Playlist_PositionX;
    Einstellung_Playlist_PositionY = vorgaben.Playlist_PositionY;
    Einstellung_Playlist_Breite = vorgaben.Playlist_Breite;
    Einstellung_Playlist_Hoehe = vorgaben.Playlist_Hoehe;

    for (const Liste& l : Listen) {
        // The count is needed before the entries, since it decides how many are looked up.
        lese_Einstellung_Byte(Anzahl_Name(l), *l.anzahl);
        // The arrays end at index Max_Liste, so a stored count of 200 is cut to 10 before it
        // bounds the loop.
        if (*l.anzahl > Max_Liste) *l.anzahl = Max_Liste;
        // An entry that is missing in the registry stays empty, as cleared above, and still
        // counts.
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
    // The count is limited here too, because the windows change the globals directly; the entries
    // below use the same limit, so count and entries agree.
    for (const Liste& l : Listen)
        schreibe_Einstellung_Byte(Anzahl_Name(l), std::min<std::uint8_t>(*l.anzahl, Max_Liste));
    // Only the entries in use are written and none are deleted. When a list shrinks from 5 to 3,
    // "Nr. 4" and "Nr. 5" stay stored, but the smaller count keeps them from being read.
    for (const Liste& l : Listen)
        for (int i = 1; i <= std::min<int>(*l.anzahl, Max_Liste); ++i)
            schreibe_Einstellung(Eintrag_Name(l, i), (*l.eintraege)[i]);
    // Writes every row, including settings that still have their default, so a default changed
    // later in the table does not reach users whose settings were saved before.
    for (const Eintrag& e : Tabelle) schreibe(QString::fromUtf8(e.name), e.art);
}

} // namespace Einstellungen
