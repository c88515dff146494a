#pragma once

#include "app/core/kategorie_bearbeiten_aufrufer.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <vector>

// Who opened the category editor. The editor is one window for all its openers; while it is open,
// another window may open it once more (the category choice that a deletion of the editor shows
// has a button for it). Each opener is disabled until the editor closes for it; a close serves the
// newest opener, and while an earlier one remains the editor stays open for that one.
class Kategorie_Aufrufer {
public:
    // The editor is opened by aufrufer, whose window is fenster.
    void oeffnet(Kategorie_Bearbeiten_Aufrufer& aufrufer, QObject* fenster);
    // The window of the newest opener; nullptr while the editor is closed or that window is gone.
    const QObject* Aufruferfenster() const;
    bool offen() const { return !aufrufer_.empty(); }

    // A deletion of the editor waits for the category of its songs, from beginnt until endet.
    void Loeschung_beginnt();
    void Loeschung_endet();
    // A close cannot serve the newest opener while a deletion started under it waits: the editor
    // must outlive its question.
    bool darf_schliessen() const;

    // What a close does: the opener it serves (nullptr when there is none or its window is gone),
    // and whether the editor stays open for an earlier opener.
    struct Schluss {
        Kategorie_Bearbeiten_Aufrufer* aufrufer = nullptr;
        bool bleibt_offen = false;
    };
    Schluss schliesst();

private:
    struct Eintrag {
        Kategorie_Bearbeiten_Aufrufer* aufrufer;
        QPointer<QObject> fenster;
    };
    std::vector<Eintrag> aufrufer_;
    // For each waiting deletion, the number of openers when it began.
    std::vector<std::size_t> loeschungen_;
};
