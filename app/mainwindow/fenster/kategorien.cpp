/*
 * Turns clicks on the category boxes, scheme buttons, menu items and the song's combo box into
 * changes of the selection, the settings and the song data. The rules for which boxes change come
 * from Kategorien_Zustand as a list of ticks; setze carries them out on the boxes, whose handlers
 * run in turn. An operation therefore holds an Ohne_Klick guard while it sets boxes and rebuilds
 * the song list once afterwards. verbinde wires all this and needs the boxes, buttons and popup
 * menus to exist already.
 */
#include "app/mainwindow/fenster/kategorien.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/liederfelder.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/kategorien_zustand.h"
#include "app/mainwindow/listenaufbau.h"
#include "platform/forms/caption.h"
#include "platform/forms/colordialog.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace Kategorien {

namespace ES = Einstellungen;
using namespace forms;

namespace {

// Caps the number of categories at the number of boxes, so that an index from 1 to this value can
// be used on the box array.
int Anzahl_Kategorien() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

// Does not check k: the caller must pass a number that has a box, counted from 1.
QCheckBox* Box(Soravel& f, int k) { return f.zeige_Kategorie[static_cast<std::size_t>(k)]; }

// Sets the boxes in this order. Each runs its handler; the caller keeps them from each rebuilding
// the list (Kategorien_Zustand::Ohne_Klick).
void setze(Soravel& f, const Kategorien_Zustand::Haken_Folge& folge) {
    // setChecked emits toggled only when the state really changes, so a box that already stands as
    // wanted runs no handler.
    for (const Kategorien_Zustand::Haken& h : folge) Box(f, h.Box)->setChecked(h.an);
}

// The automatic change of categories counts as on only while autoplay itself is ticked too.
bool automatischer_Wechsel_an(const Soravel& f) { return f.Autoplay->isChecked() && f.auto_Kat_Wechsel->isChecked(); }

void Fokus_zur_Suche(Soravel& f) {
    if (!f.isMinimized() && !f.isMaximized()) f.Schnellsuche->setFocus();
}

} // namespace

// The lowest byte is red: 0x000080FF gives red 255, green 128 and blue 0.
QColor Farbe(std::int32_t wert) { return {wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF}; }

void setze_Textfarbe(Soravel& f, int k, const QColor& farbe) {
    QCheckBox* box = Box(f, k);
    // Only WindowText is compared, so the two roles below must be changed together. Setting an
    // equal palette again is spared, as faerbe_Kategorien passes over the boxes after many
    // operations.
    if (box->palette().color(QPalette::WindowText) == farbe) return;
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    box->setPalette(p);
}

void zeige_Kategorie_Click(Soravel& f, int Index) {
    if (Index < 1 || Index > Anzahl_Kategorien()) return;
    // The popup entry follows its box before anything else, also when the program changed the box,
    // so the check mark agrees with the box even if the rest below is skipped.
    f.Kontextmenü_Fenster->KM_Kategorie[static_cast<std::size_t>(Index)]->setChecked(Box(f, Index)->isChecked());
    if (!f.autoplay.Wechsel_laeuft() && automatischer_Wechsel_an(f)) {
        // A click of the user ends the automatic change: the user's own selection comes back,
        // with this click applied to it.
        f.auto_Kat_Wechsel->setChecked(false);
        // The box for the automatic change is unticked before the others are set. The handlers
        // that setze runs then find automatischer_Wechsel_an false and do not enter this branch
        // again.
        const Listenaufbau::Auswahl boxen = f.autoplay.Auswahl_nach_Klick(Index, Anzahl_Kategorien());
        const Kategorien_Zustand::Ohne_Klick still(f.Kategorienzustand);
        setze(f, Kategorien_Zustand::Haken_von(boxen, Anzahl_Kategorien()));
    }
    {
        const Kategorien_Zustand::Ohne_Klick still(f.Kategorienzustand);
        // The state is read from the box anew, because the block above may have set it. The
        // follow-up ticks run this same handler for other boxes, under the guard.
        setze(f, Kategorien_Zustand::nach_Klick(Index, Box(f, Index)->isChecked()));
    }
    // False when this handler runs inside another operation's setze; that operation rebuilds the
    // list itself at its end. The guards above sit in their own blocks so that they are gone
    // before this test.
    if (f.Kategorienzustand.Klick_aktiv()) {
        Liederliste::aktualisiere_Liste(f);
        Fokus_zur_Suche(f);
    }
}

void zeige_Kategorie_MouseUp(Soravel& f, int Index) {
    if (!automatischer_Wechsel_an(f)) {
        Kategorie_Rechtsklick(f, Index);
        return;
    }
    // While the automatic change runs, the right button edits the selection it keeps.
    if (f.autoplay.bearbeite_Auto_Kategorien(Index, Anzahl_Kategorien())) faerbe_Kategorien(f);
}

void Kategorie_Rechtsklick(Soravel& f, int Index) {
    if (Index < 1 || Index > Anzahl_Kategorien()) return;
    // Values other than 1 and 2 leave the right click without effect.
    switch (ES::Einstellung_Kategorie_Rechtsklick) {
    case 1: zeige_nur_Kategorie(f, Index); break;
    case 2: {
        // The combo box counts from 0, so category 3 is entry 2. Its signals are blocked while the
        // entry changes, and the handler is called directly instead, so the change runs once.
        const QSignalBlocker still(f.Lied_Kategorie);
        f.Lied_Kategorie->setCurrentIndex(Index - 1);
        Lied_Kategorie_Click(f);
        break;
    }
    default: break;
    }
}

void zeige_nur_Kategorie(Soravel& f, int Index) {
    if (Index < 1 || Index > Anzahl_Kategorien()) return;
    {
        // The guard covers the whole sequence and ends with the block; the list is then rebuilt
        // once for the final selection instead of once per box.
        const Kategorien_Zustand::Ohne_Klick still(f.Kategorienzustand);
        setze(f, Kategorien_Zustand::nur_Kategorie(Index, Box(f, Index)->isChecked(), Anzahl_Kategorien()));
    }
    Liederliste::aktualisiere_Liste(f);
    Fokus_zur_Suche(f);
}

void Anz_Kat_Schemas_Click(Soravel& f, int anzahl) {
    // The count that comes back is used from here on, not the requested one, so menu marks and
    // buttons agree with the stored state.
    const int n = f.Kategorienzustand.setze_Schemas_Anzahl(anzahl);
    for (int i = 0; i <= Datenbank::Max_Schemas; ++i)
        f.Anz_Kat_Schemas[static_cast<std::size_t>(i)]->setChecked(i == n);
    // Button 1 gives the width for the whole row. With n = 3 and a width of 20, button 1 starts 3
    // * 20 + 1 = 61 pixels left of the frame's right edge and button 3 starts 21 pixels left of
    // it.
    const int breite = f.Kategorie_Schema[1]->width();
    for (int i = 1; i <= Datenbank::Max_Schemas; ++i) {
        QPushButton* knopf = f.Kategorie_Schema[static_cast<std::size_t>(i)];
        if (i > n) {
            knopf->hide();
            continue;
        }
        knopf->setToolTip(Datenbank::Schema_Name[static_cast<std::size_t>(i)]);
        // Side by side against the right edge of the frame, 1 leftmost.
        knopf->move(f.Frame3->width() - (n - i + 1) * breite - 1, knopf->y());
        knopf->show();
    }
    aktualisiere_Schema_Menue(f);
}

void Kategorie_Schema_Click(Soravel& f, int s) {
    // The state decides what a click means: saving or describing after the matching menu item was
    // chosen, otherwise applying. Without a result the click does nothing.
    const auto modus = f.Kategorienzustand.Schema_Klick(s);
    if (!modus) return;
    switch (*modus) {
    case Kategorien_Zustand::Schema_Modus::speichern: speichere_Kategorie_Schema(f, s); break;
    case Kategorien_Zustand::Schema_Modus::beschreiben: aendere_Schema_Kurzbeschreibung(f, s); break;
    case Kategorien_Zustand::Schema_Modus::anwenden: {
        {
            const Kategorien_Zustand::Ohne_Klick still(f.Kategorienzustand);
            setze(f, Kategorien_Zustand::Schema_Haken(s, Anzahl_Kategorien()));
        }
        Liederliste::aktualisiere_Liste(f);
        Fokus_zur_Suche(f);
        break;
    }
    }
}

void speichere_Kategorie_Schema(Soravel& f, int s) {
    Listenaufbau::Auswahl auswahl{};
    // Reads all boxes up to Max_Kategorien, not just those of existing categories. Element 0 keeps
    // its initial value, since categories count from 1.
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k) auswahl[static_cast<std::size_t>(k)] = Box(f, k)->isChecked();
    Kategorien_Zustand::speichere_Schema(s, auswahl);
    aktualisiere_Schema_Menue(f);
}

void aendere_Schema_Kurzbeschreibung(Soravel& f, int s) {
    if (s < 1 || s > Datenbank::Max_Schemas) return;
    const QString antwort = InputBox(QStringLiteral("Geben sie eine neue Kurzbeschreibung für dieses Schema ein:"),
                                     QStringLiteral("Kategorie-Schema-Kurzbeschreibung ändern"),
                                     Datenbank::Schema_Name[static_cast<std::size_t>(s)]);
    // If the new text is not accepted, the tooltip and the menu keep the old one.
    if (!Kategorien_Zustand::beschreibe_Schema(s, antwort)) return;
    f.Kategorie_Schema[static_cast<std::size_t>(s)]->setToolTip(antwort);
    aktualisiere_Schema_Menue(f);
}

void aktualisiere_Schema_Menue(Soravel& f) {
    // The result is indexed by scheme number, so it must hold an element for Max_Schemas as well;
    // element 0 is not used here.
    const std::vector<Kategorien_Zustand::Menueeintrag> eintraege = Kategorien_Zustand::Schema_Menue();
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
        QAction* eintrag = f.Kontextmenü_Fenster->KM_Schema[static_cast<std::size_t>(s)];
        const Kategorien_Zustand::Menueeintrag& e = eintraege[static_cast<std::size_t>(s)];
        eintrag->setVisible(e.sichtbar);
        // An entry without a text keeps the caption it had.
        if (e.Text) eintrag->setText(forms::literalCaption(*e.Text));
    }
}

void Katrechts_Click(Soravel& f, int Index) {
    ES::Einstellung_Kategorie_Rechtsklick = static_cast<std::uint8_t>(Index);
    // Choosing a checkable item flips its own mark. Both marks are therefore set again from the
    // setting, so that choosing the active item a second time does not leave it unticked.
    zeige_Einstellungen(f);
}

void Kategorien_merken_Click(Soravel& f) {
    ES::Einstellung_Kategorien_merken = !ES::Einstellung_Kategorien_merken;
    zeige_Einstellungen(f);
}

void Kat_Schema_zuweisen_Click(Soravel& f) {
    MsgBox(QStringLiteral("Klicken sie auf eine Kategorie-Schema Schaltfläche, ") +
               QStringLiteral("um die aktuell ausgewählten Kategorien dort zu speichern."),
           vbInformation | vbOKOnly, QStringLiteral("Kategorie-Schema zuweisen"));
    // The mode is set only after the message has been answered; the next click on a scheme button
    // picks it up in Kategorie_Schema_Click.
    f.Kategorienzustand.Schema_zuweisen();
}

void Kat_Schema_Kurzbeschreibung_Click(Soravel& f) {
    MsgBox(QStringLiteral("Klicken sie auf eine Kategorie-Schema Schaltfläche, ") +
               QStringLiteral("um deren Kurzbeschreibung zu ändern."),
           vbInformation | vbOKOnly, QStringLiteral("Kategorie-Kurzbeschreibung ändern"));
    f.Kategorienzustand.Schema_beschreiben();
}

void Kategorie_Farbe_Click(Soravel& f) {
    // Without a result from the dialog the colour stays as it was.
    if (const auto farbe = ColorDialog(&f, ES::Einstellung_Kategorie_Farbe)) ES::Einstellung_Kategorie_Farbe = *farbe;
    faerbe_Kategorien(f);
}

void Lied_Kategorie_Click(Soravel& f) {
    const std::int32_t nr = Liederliste::gewaehltes_Lied(f);
    // With no entry chosen, currentIndex is -1 and neu becomes 0, which the test below rejects.
    const int neu = f.Lied_Kategorie->currentIndex() + 1;
    if (nr < 1 || nr > Datenbank::Max_Lieder || neu < 1 || neu > Anzahl_Kategorien()) return;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    // The question is asked only if the setting wants it and the category really differs; a
    // repeated choice of the same category goes through without one.
    if (ES::Einstellung_Kategorie_wechsel_bestaetigen && neu != lied.Kategorie &&
        MsgBox(Listenaufbau::Kategorie_Frage(lied, neu), vbYesNo | vbQuestion, QStringLiteral("Kategorie wechseln")) !=
            vbYes) {
        // The combo box goes back to the song's category, which asks nothing.
        const QSignalBlocker still(f.Lied_Kategorie);
        f.Lied_Kategorie->setCurrentIndex(lied.Kategorie - 1);
        faerbe_Kategorien(f);
        return;
    }
    Liederfelder::setze_Kategorie(nr, static_cast<std::uint8_t>(neu));
    // The highlighted caption follows the combo box, so the boxes are painted again after either
    // outcome.
    faerbe_Kategorien(f);
}

void faerbe_Kategorien(Soravel& f) {
    const int gewaehlt = f.Lied_Kategorie->currentIndex() + 1;
    // The neutral colour is taken from a label of the window, so unmarked boxes look like its
    // other captions.
    const QColor neutral = f.Label[1]->palette().color(QPalette::WindowText);
    const bool automatisch = automatischer_Wechsel_an(f);
    for (int k = 1; k <= Anzahl_Kategorien(); ++k) {
        QColor farbe = neutral;
        // The category in the combo box comes first: if it also belongs to the automatic
        // selection, it still gets the colour of the chosen category.
        if (k == gewaehlt) {
            farbe = Farbe(ES::Einstellung_Kategorie_Farbe);
        } else if (automatisch && f.autoplay.Auto_Kategorien()[static_cast<std::size_t>(k)]) {
            farbe = Farbe(ES::Einstellung_automatische_Kategorien_Farbe);
        }
        setze_Textfarbe(f, k, farbe);
    }
}

void zeige_Einstellungen(Soravel& f) {
    // Any setting other than 1 or 2 leaves both items unticked.
    for (int i = 1; i <= 2; ++i)
        f.Katrechts[static_cast<std::size_t>(i)]->setChecked(i == ES::Einstellung_Kategorie_Rechtsklick);
    f.Kategorien_merken->setChecked(ES::Einstellung_Kategorien_merken);
}

void verbinde(Soravel& f) {
    Soravel* p = &f;
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k) {
        QCheckBox* box = Box(f, k);
        // Every change of a box runs its handler, also a change made by the program.
        QObject::connect(box, &QCheckBox::toggled, p, [p, k] { zeige_Kategorie_Click(*p, k); });
        // A check box reacts to the left button only, so the right button has to be caught as an
        // event. The result false lets the box go on handling it.
        new Ereignisfilter(box, [p, k](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                zeige_Kategorie_MouseUp(*p, k);
            return false;
        });
    }
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
        QPushButton* knopf = f.Kategorie_Schema[static_cast<std::size_t>(s)];
        QObject::connect(knopf, &QPushButton::clicked, p, [p, s] { Kategorie_Schema_Click(*p, s); });
        new Ereignisfilter(knopf, [p, s](QEvent* e) {
            if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                // The right button skips the modes: it stores the current selection in this scheme
                // at once and then asks for its description. The event ends here.
                speichere_Kategorie_Schema(*p, s);
                aendere_Schema_Kurzbeschreibung(*p, s);
                return true;
            }
            return false;
        });
        // The entry takes the same path as the button, so a mode chosen before applies here too.
        // Schemes that do not exist are ignored.
        QObject::connect(f.Kontextmenü_Fenster->KM_Schema[static_cast<std::size_t>(s)], &QAction::triggered, p, [p, s] {
            if (Kategorien_Zustand::Schema_vorhanden(s)) Kategorie_Schema_Click(*p, s);
        });
    }
    // Starts at 0, the choice that shows no scheme button at all.
    for (int i = 0; i <= Datenbank::Max_Schemas; ++i)
        QObject::connect(f.Anz_Kat_Schemas[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { Anz_Kat_Schemas_Click(*p, i); });
    for (int i = 1; i <= 2; ++i)
        QObject::connect(f.Katrechts[static_cast<std::size_t>(i)], &QAction::triggered, p,
                         [p, i] { Katrechts_Click(*p, i); });
    QObject::connect(f.Kategorien_merken, &QAction::triggered, p, [p] { Kategorien_merken_Click(*p); });
    QObject::connect(f.Kat_Schema_zuweisen, &QAction::triggered, p, [p] { Kat_Schema_zuweisen_Click(*p); });
    QObject::connect(f.Kat_Schema_Kurzbeschreibung, &QAction::triggered, p,
                     [p] { Kat_Schema_Kurzbeschreibung_Click(*p); });
    QObject::connect(f.Kategorie_Farbe, &QAction::triggered, p, [p] { Kategorie_Farbe_Click(*p); });
    // Only a choice of the user changes a song's category, never a refill of the box.
    QObject::connect(f.Lied_Kategorie, &QComboBox::activated, p, [p] { Lied_Kategorie_Click(*p); });
}

} // namespace Kategorien
