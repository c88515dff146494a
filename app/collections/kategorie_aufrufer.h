#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <vector>

// Who opened the category editor. The editor is one window for all its openers; while it is open,
// another window may open it once more (the category choice that a deletion of the editor shows
// has a button for it). Each opener is disabled until the editor closes for it; a close serves the
// newest opener, and while an earlier one remains the editor stays open for that one.
class Kategorie_Aufrufer {
public:
    // The openers' ids.
    static constexpr std::uint8_t Hauptfenster = 1;
    static constexpr std::uint8_t Kategorie_Wahl = 2;
    static constexpr std::uint8_t DBadd_Kategorien = 3;
    static constexpr std::uint8_t Live_Abgleich = 4;

    // The editor is opened by aufrufer, whose window is fenster.
    void oeffnet(std::uint8_t aufrufer, QObject* fenster);
    // The newest opener; 0 while the editor is closed.
    std::uint8_t Aufrufer() const;
    bool offen() const { return !aufrufer_.empty(); }

    // A deletion of the editor waits for the category of its songs, from beginnt until endet.
    void Loeschung_beginnt();
    void Loeschung_endet();
    // A close cannot serve the newest opener while a deletion started under it waits: the editor
    // must outlive its question.
    bool darf_schliessen() const;

    // What a close does: the opener it serves (0 when none), that opener's window (nullptr when it
    // is gone), and whether the editor stays open for an earlier opener.
    struct Schluss {
        std::uint8_t aufrufer = 0;
        QPointer<QObject> fenster;
        bool bleibt_offen = false;
    };
    Schluss schliesst();

private:
    struct Eintrag {
        std::uint8_t aufrufer;
        QPointer<QObject> fenster;
    };
    std::vector<Eintrag> aufrufer_;
    // For each waiting deletion, the number of openers when it began.
    std::vector<std::size_t> loeschungen_;
};
