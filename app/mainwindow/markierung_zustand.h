#pragma once

#include <cstdint>
#include <optional>

// The marking of the control under the mouse pointer, worked out without the window: which
// control is marked, what a move of the pointer unmarks and marks, how each control shows its
// mark and in which colour, and which controls belong to the player panel and to the album-title
// list that open while the pointer is over them.
//
// The controls are numbered 1..81 in the tab order of the window's design; 0 is the window
// itself. Colours are 0xRRGGBB; those of the settings come as the settings keep them
// (0x00BBGGRR).
class Markierung_Zustand {
public:
    using Farbe = std::uint32_t;

    // The marking colours of the settings.
    struct Farben {
        std::int32_t markiert = 0;    // controls
        std::int32_t Liste = 0;       // the song list and the album-title list
        std::int32_t automatisch = 0; // the playing time of the player panel
    };

    // How a control shows its mark: by its kind (a button in bold, a slider by its thumb, every
    // other control by its background), by the colour of its text, in bold, or not at all.
    enum class Zeichen { nach_Art, Textfarbe, fett, keins };

    static constexpr std::int32_t Nr_Liste = 3;
    static constexpr std::int32_t Nr_Panel_erste = 69;
    static constexpr std::int32_t Nr_Vol_Label = 75;
    static constexpr std::int32_t Nr_Zeit = 77;
    static constexpr std::int32_t Nr_Panel_letzte = 78;
    static constexpr std::int32_t Nr_Modus = 79;
    static constexpr std::int32_t Nr_zweite_Liste = 80;
    static constexpr std::int32_t Nr_Liste2 = 81;
    static constexpr std::int32_t Nr_letzte = Nr_Liste2;

    // The marked control; 0 for none.
    std::int32_t Markiertes_Objekt() const { return markiert_; }
    // The background colour of the window, which an unmarked control gets back.
    Farbe Normale_Farbe() const { return Normale_Farbe_; }
    void setze_Normale_Farbe(Farbe farbe) { Normale_Farbe_ = farbe; }

    // A move of the pointer onto n goes in three steps. First: false when n is marked already,
    // and nothing changes.
    bool neu(std::int32_t n) const { return n != markiert_; }
    // Then the marked control is forgotten and is to be unmarked; 0 when none was marked.
    std::int32_t loese();
    // Last: n is marked when it is a control and the marking is on (aktiv); false otherwise.
    bool markiere(std::int32_t n, bool aktiv);

    static Zeichen Zeichen_von(std::int32_t n);
    // The colour of control n, marked (an) or not: marked, the list colour for the two lists,
    // the automatic colour for the playing time, the marking colour for the others; unmarked,
    // white for the lists and input fields, the window's normal colour for the others. Nothing
    // for an unmarked text colour: the text gets the window's own text colour back.
    std::optional<Farbe> Farbe_von(std::int32_t n, bool an, const Farben& farben) const;

    // The player panel's controls: over them the panel opens, over any other it closes.
    static bool Panel(std::int32_t n) { return n >= Nr_Panel_erste && n <= Nr_Panel_letzte; }
    // The album-title list and its narrow label: over them the list slides in (album mode), over
    // any other it slides out.
    static bool Titelliste(std::int32_t n) { return n == Nr_zweite_Liste || n == Nr_Liste2; }
    // A colour as the settings keep it, as 0xRRGGBB.
    static Farbe aus_Einstellung(std::int32_t wert);

private:
    std::int32_t markiert_ = 0;
    Farbe Normale_Farbe_ = 0;
};
