#pragma once

#include "app/mainwindow/listenaufbau.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The state and the rules of the main window's category boxes and scheme buttons, worked out
// without the window: whether a box changed by the program rebuilds the list, what a click on a
// scheme button does (apply, store or describe the scheme, as the menu chose last), which boxes
// a scheme, "only this category" and the "Alle" box set, the scheme data and the scheme entries
// of the popup menu.
//
// Boxes are set one after the other in the order given: every change runs the box's handler,
// which applies the "Alle" rule in turn. The number of categories is that of the open database,
// at most Datenbank::Max_Kategorien; the schemes are those of the open database.
class Kategorien_Zustand {
public:
    using Auswahl = Listenaufbau::Auswahl;

    // One box set by the program: box 1..20 ("Alle" is 1), ticked or not.
    struct Haken {
        int Box = 0;
        bool an = false;
        bool operator==(const Haken&) const = default;
    };
    using Haken_Folge = std::vector<Haken>;

    // What a click on a scheme button does.
    enum class Schema_Modus : std::uint8_t { anwenden = 1, speichern = 2, beschreiben = 3 };

    // An entry of the popup menu's scheme list; without a text the entry keeps its own.
    struct Menueeintrag {
        bool sichtbar = false;
        std::optional<QString> Text;
        bool operator==(const Menueeintrag&) const = default;
    };

    // While false, a box changed by the program does not rebuild the list.
    bool Klick_aktiv() const { return Klick_aktiv_; }
    void setze_Klick_aktiv(bool an) { Klick_aktiv_ = an; }

    // The program changes boxes for the life of the object; afterwards the previous state of
    // Klick_aktiv comes back.
    class Ohne_Klick {
    public:
        explicit Ohne_Klick(Kategorien_Zustand& z) : z_(z), vorher_(z.Klick_aktiv_) { z_.Klick_aktiv_ = false; }
        ~Ohne_Klick() { z_.Klick_aktiv_ = vorher_; }
        Ohne_Klick(const Ohne_Klick&) = delete;
        Ohne_Klick& operator=(const Ohne_Klick&) = delete;

    private:
        Kategorien_Zustand& z_;
        bool vorher_;
    };

    Schema_Modus Schema_Klick_Modus() const { return Modus_; }
    // The menu items "Kategorie-Schema zuweisen" and "Kurzbeschreibung": the next click on a
    // scheme button stores the ticked boxes there, or changes its description.
    void Schema_zuweisen() { Modus_ = Schema_Modus::speichern; }
    void Schema_beschreiben() { Modus_ = Schema_Modus::beschreiben; }
    // A click on scheme button s: what it does. Afterwards a click applies a scheme again. Nothing
    // for a number that is no scheme button; the mode stays then.
    std::optional<Schema_Modus> Schema_Klick(int s);

    // The number of scheme buttons chosen in the menu, limited to 0..Max_Schemas and kept in the
    // database; a click applies a scheme again. The answer is the number kept.
    int setze_Schemas_Anzahl(int anzahl);
    // Stores the ticked boxes 1..Anzahl_Kategorien as scheme s.
    static void speichere_Schema(int s, const Auswahl& angehakt);
    // A new description for scheme s; false (nothing changes) for an empty one, which is how a
    // cancelled input comes, and for a number that is no scheme.
    static bool beschreibe_Schema(int s, const QString& Text);
    // Whether entry s of the popup menu stands for a scheme; the entry "---" stands for none.
    static bool Schema_vorhanden(int s);
    // The scheme entries 1..Max_Schemas of the popup menu (index 0 unused): one per scheme
    // button with its description; with no buttons the first entry alone, as "---".
    static std::vector<Menueeintrag> Schema_Menue();

    // After the user's change of box Index to an: "Alle" ticked clears every other box, another
    // box ticked clears "Alle"; a cleared box changes nothing else.
    static Haken_Folge nach_Klick(int Index, bool an);
    // Scheme s applied: every box cleared, then the scheme's categories ticked in its order.
    static Haken_Folge Schema_Haken(int s, int Anzahl_Kategorien);
    // Only category Index shown; when its box is ticked (angehakt), every category but it and
    // "Alle" instead.
    static Haken_Folge nur_Kategorie(int Index, bool angehakt, int Anzahl_Kategorien);
    // The boxes 1..Anzahl_Kategorien as auswahl has them.
    static Haken_Folge Haken_von(const Auswahl& auswahl, int Anzahl_Kategorien);

private:
    bool Klick_aktiv_ = true;
    Schema_Modus Modus_ = Schema_Modus::anwenden;
};
