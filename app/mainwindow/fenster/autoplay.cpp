/*
 * Carries the decisions of Autoplay_Zustand out on the main window: it reads the tab, the rows and
 * the category boxes, asks f.autoplay what comes next, then moves the selection and starts the
 * song. Autoplay_Schritt drives this from the poll tick, and the click handlers, connected once by
 * verbinde, drive it from the controls. Switching autoplay off goes through its check box, so that
 * Autoplay_Click runs whoever does it. Choices of the user are written to the global
 * Einstellungen.
 */
#include "app/mainwindow/fenster/autoplay.h"

#include "app/mainwindow/fenster/playlistfenster.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/core/zufallswahl.h"
#include "app/mainwindow/autoplay_zustand.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/colordialog.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/random.h"
#include "platform/runtime/val.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace Autoplay {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;
using Zufallswahl::Kandidat;

namespace {

const QString Titel_Playlist = QStringLiteral("Random-MP3-Playlist");
const QString Titel_Wechsel = QStringLiteral("automatisch Kategorie Wechseln");

// A number outside the song table counts as played 0 times instead of reading past the array.
std::int32_t Anzahl_von(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Max_Lieder) return 0;
    return Datenbank::Lieder[static_cast<std::size_t>(nr)].Anzahl;
}

// The songs of the visible list, sorted for the random rule: every row of the song list, or the
// linked titles of the selected album.
std::vector<Kandidat> Kandidaten(const Soravel& f) {
    // On a tab other than 0 and 1 the list stays empty, which the callers take as nothing to draw
    // from.
    std::vector<Kandidat> k;
    if (f.Datenbank_Modus->currentIndex() == 0) {
        for (int i = 0; i < f.Liste->count(); ++i) {
            const std::int32_t n = Liederliste::Lied_Nr(f, i);
            k.push_back({Anzahl_von(n), n, 0});
        }
    } else if (f.Datenbank_Modus->currentIndex() == 1) {
        const std::int32_t a = Liederliste::Album_Nr(f);
        for (int t = 1; t <= Albendaten::Titelzahl(0, a); ++t) {
            // Titles without a song (0) are left out. Titles count from 1 but the rows of Liste2
            // from 0, hence t - 1 as the row to select later.
            if (const std::int32_t n = Albendaten::Lied_von(a, t)) k.push_back({Anzahl_von(n), n, t - 1});
        }
    }
    Zufallswahl::sortiere(k);
    return k;
}

// Unticking emits toggled, and Autoplay_Click then updates the state, the button text and the
// other controls. If the box is already off, nothing is emitted.
void Autoplay_aus(Soravel& f) { f.Autoplay->setChecked(false); }

// Moves the album's title selection on (wrapping to the first) to the next title that is linked
// to a song and answers that song. One pass at most: an album without linked titles answers 0
// and switches autoplay off, so that it does not search again at every tick.
std::int32_t naechster_Albumtitel(Soravel& f) {
    const std::int32_t a = Liederliste::Album_Nr(f);
    // The smaller of the title count and the row count keeps the row found valid for both the
    // album and Liste2. The lower bound of 0 stops a negative count from becoming a huge size in
    // the cast.
    std::vector<bool> verknuepft(
        static_cast<std::size_t>(std::max(0, std::min(Albendaten::Titelzahl(0, a), f.Liste2->count()))));
    for (std::size_t t = 0; t < verknuepft.size(); ++t)
        verknuepft[t] = Albendaten::Lied_von(a, static_cast<int>(t) + 1) != 0;
    const int zeile = Autoplay_Zustand::naechster_Titel(f.Liste2->currentRow(), verknuepft);
    if (zeile < 0) {
        Autoplay_aus(f);
        return 0;
    }
    f.Liste2->setCurrentRow(zeile);
    return Albendaten::Lied_von(a, zeile + 1);
}

int Anzahl_Kategorien() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

// The category boxes as they are ticked now.
Autoplay_Zustand::Auswahl angezeigt(const Soravel& f) {
    Autoplay_Zustand::Auswahl a{};
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k)
        a[static_cast<std::size_t>(k)] = f.zeige_Kategorie[static_cast<std::size_t>(k)]->isChecked();
    return a;
}

// The automatic change begins: the user's selection is kept and the change made at once.
void beginne_Wechsel(Soravel& f) {
    // The order matters: merke_Auto_Kategorien stores the ticks and clears the boxes, and only
    // then can wechsle_Kategorie_automatisch draw. As the boxes from 2 up are clear by then, any
    // kept category can be the first one shown.
    merke_Auto_Kategorien(f);
    wechsle_Kategorie_automatisch(f);
    Kategorien::faerbe_Kategorien(f);
}

// Zero and negative numbers come through, so each caller checks the range itself.
std::int32_t Zahl(const QString& antwort) { return rt::CLng(rt::Val(antwort)); }

} // namespace

// One poll tick, to be called while autoplay is on. The category changes before the next song is
// picked, so that the song comes from the new list and not from the old one.
void Autoplay_Schritt(Soravel& f) {
    const Autoplay_Zustand::Schritt s = f.autoplay.Tick(WA::WinAmp_vorhanden_Flag, WA::WinAmp_Zustand == 3,
                                                        ES::Einstellung_automatisch_Kategorie_Wechseln_Status,
                                                        ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder);
    if (s.Kategorie_wechseln) wechsle_Kategorie_automatisch(f);
    if (s.naechstes_Lied) naechstes_Lied(f);
    if (s.ausschalten) Autoplay_aus(f);
}

void naechstes_Lied(Soravel& f) {
    switch (f.autoplay.nach_Liedende(f.Datenbank_Modus->currentIndex(), f.Liste->count())) {
    // Both decisions agree here: nach_Liedende answers Zufallslied only under the random rule, and
    // with that rule on per_Knopf, which the click handler asks, answers the same on every tab.
    case Autoplay_Zustand::Weiter::Zufallslied: Zufallslied_starten_Click(f); break;
    case Autoplay_Zustand::Weiter::naechste_Zeile:
        // The list has at least one row here, since nach_Liedende answers ausschalten for an empty
        // one.
        f.Liste->setCurrentRow(Autoplay_Zustand::naechste_Zeile(f.Liste->currentRow(), f.Liste->count()));
        Lied_Start::Lied_starten_Click(f);
        break;
    case Autoplay_Zustand::Weiter::naechster_Albumtitel:
        // With 0 no title was linked and autoplay has just been switched off, so nothing is
        // started.
        if (naechster_Albumtitel(f) >= 1) Lied_Start::Lied_starten_Click(f);
        break;
    case Autoplay_Zustand::Weiter::ausschalten: Autoplay_aus(f); break;
    case Autoplay_Zustand::Weiter::nichts: break;
    }
}

// Serves the button as well as the random branch of naechstes_Lied. n stays 0 wherever there is
// nothing to play, and the check at the end then starts no song.
void Zufallslied_starten_Click(Soravel& f) {
    std::int32_t n = 0;
    switch (f.autoplay.per_Knopf(f.Datenbank_Modus->currentIndex())) {
    case Autoplay_Zustand::Weiter::naechste_Zeile: {
        const int anzahl = f.Liste->count();
        if (anzahl < 1) return;
        // With 5 rows, a press on row 3 selects row 4 and starts it; a press on row 4 selects row
        // 0 and returns without a start. Autoplay itself wraps differently: naechstes_Lied starts
        // row 0 at once.
        const Autoplay_Zustand::Zeilenschritt schritt = Autoplay_Zustand::Knopf_Zeile(f.Liste->currentRow(), anzahl);
        f.Liste->setCurrentRow(schritt.Zeile);
        if (!schritt.starten) return;
        n = Liederliste::Lied_Nr(f, schritt.Zeile);
        break;
    }
    case Autoplay_Zustand::Weiter::naechster_Albumtitel: n = naechster_Albumtitel(f); break;
    case Autoplay_Zustand::Weiter::Zufallslied: n = waehle_Zufallslied(f); break;
    case Autoplay_Zustand::Weiter::ausschalten:
    case Autoplay_Zustand::Weiter::nichts: break;
    }
    if (n >= 1) Lied_Dienste::starte_Lied(n);
}

// Draws a song and selects its row without starting it; the right button relies on that. Answers 0
// and leaves the selection alone when there is no candidate.
std::int32_t waehle_Zufallslied(Soravel& f) {
    const std::vector<Kandidat> k = Kandidaten(f);
    const int i = Zufallswahl::waehle(k, ES::Einstellung_Random_Einstellung);
    if (i < 0) return 0;
    const Kandidat& gewaehlt = k[static_cast<std::size_t>(i)];
    if (f.Datenbank_Modus->currentIndex() == 0) {
        // Candidates from the song list carry 0 as their row, so the row has to be looked up by
        // song number; those from an album bring their own.
        f.Liste->setCurrentRow(Listenindex_von_Lied(f, gewaehlt.Lied));
    } else {
        f.Liste2->setCurrentRow(gewaehlt.Zeile);
    }
    return gewaehlt.Lied;
}

// The loop runs on after a hit, so the last match counts: for rows with songs 7, 4, 7 song 7 gives
// 2. A song that is not listed gives 0, the same as the first row.
int Listenindex_von_Lied(const Soravel& f, std::int32_t n) {
    int index = 0;
    for (int i = 0; i < f.Liste->count(); ++i)
        if (Liederliste::Lied_Nr(f, i) == n) index = i;
    return index;
}

void merke_Auto_Kategorien(Soravel& f) {
    // The ticks must be read before the loop below removes them, or the user's selection would be
    // lost.
    f.autoplay.merke_Auto_Kategorien(angezeigt(f), Anzahl_Kategorien());
    {
        // setChecked emits its signal at once, within the loop, so the flag has to be up before
        // the first box changes. The inner block lowers it again before the boxes are coloured.
        const Autoplay_Zustand::Wechsel laeuft(f.autoplay);
        f.Kategorienzustand.setze_Klick_aktiv(false);
        for (int k = 2; k <= Anzahl_Kategorien(); ++k)
            f.zeige_Kategorie[static_cast<std::size_t>(k)]->setChecked(false);
    }
    Kategorien::faerbe_Kategorien(f);
}

void wechsle_Kategorie_automatisch(Soravel& f) {
    const int n = f.autoplay.waehle_Kategorie(angezeigt(f), Anzahl_Kategorien(), rt::randomSource());
    // Undoes the setze_Klick_aktiv(false) of merke_Auto_Kategorien. It stands before the early
    // return, as otherwise the clicks would stay switched off when no category is drawn.
    f.Kategorienzustand.setze_Klick_aktiv(true);
    if (n < 1) return;
    // Lives to the end of the function and so marks the whole of zeige_nur_Kategorie as a change
    // made by the program.
    const Autoplay_Zustand::Wechsel laeuft(f.autoplay);
    Kategorien::zeige_nur_Kategorie(f, n);
}

// Runs on every change of the box, by the user or by Autoplay_aus. Switching off stops at the
// controls: the categories shown last stay as they are.
void Autoplay_Click(Soravel& f) {
    const bool an = f.Autoplay->isChecked();
    const bool Wechsel = f.autoplay.schalte(an, ES::Einstellung_automatisch_Kategorie_Wechseln_Status);
    f.Kontextmenü_Fenster->Random_Play->setChecked(an);
    if (an) {
        f.auto_Kat_Wechsel->setEnabled(true);
        if (Wechsel) beginne_Wechsel(f);
        f.Zufallslied_starten->setText(QStringLiteral("&nächstes"));
    } else {
        f.auto_Kat_Wechsel->setEnabled(false);
        f.Zufallslied_starten->setText(QStringLiteral("&Random"));
    }
}

// The setting and the state are kept apart, and the rules read only the state, so both have to be
// set.
void Autoplay_Random_Click(Soravel& f) {
    ES::Einstellung_Random_Autoplay = f.Autoplay_Random->isChecked();
    f.autoplay.setze_zufaellig(ES::Einstellung_Random_Autoplay);
}

void auto_Kat_Wechsel_Click(Soravel& f) {
    ES::Einstellung_automatisch_Kategorie_Wechseln_Status = f.auto_Kat_Wechsel->isChecked();
    // With autoplay off the tick in the box is merely stored, and Autoplay_Click begins the change
    // when autoplay is switched on.
    if (f.autoplay.an() && ES::Einstellung_automatisch_Kategorie_Wechseln_Status) beginne_Wechsel(f);
    Kategorien::faerbe_Kategorien(f);
}

void auto_Kat_Wechsel_Setup_Click(Soravel& /*f*/) {
    const std::int32_t alt = ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder;
    const std::int32_t neu =
        Zahl(forms::InputBox(QStringLiteral("Nach wievielen Liedern soll automatisch die Kategorie gewechselt werden?"),
                             Titel_Wechsel, QString::number(alt)));
    // The songs counted so far are kept. If 4 have been counted and the new value is 3, the next
    // song's end makes it 5, which is >= 3, and the category changes.
    if (neu >= 1) {
        ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder = neu;
        return;
    }
    forms::MsgBox(QStringLiteral("Ungültige Eingabe!\r\rDer alte Wert von %1 Liedern wurde beibehalten.").arg(alt),
                  forms::vbInformation, Titel_Wechsel);
}

void Zufalls_Playlist_Click(Soravel& f) {
    std::vector<Kandidat> k = Kandidaten(f);
    if (k.empty()) return;
    // The playlist draws by play count and song number only.
    for (Kandidat& c : k) c.Zeile = 0;
    Zufallswahl::sortiere(k);
    const int anzahl = static_cast<int>(k.size());
    std::int32_t m = Zahl(forms::InputBox(QStringLiteral("Wieviel Lieder sollen in die Playlist?"), Titel_Playlist,
                                          QString::number(anzahl)));
    if (m < 1) return;
    // Asking for too many is no reason to stop: 50 wanted from 30 listed becomes 30, and the user
    // is told.
    if (m > anzahl) {
        m = anzahl;
        forms::MsgBox(QStringLiteral("Es sind nur %1 Lieder in der Liste vorhanden!").arg(anzahl), forms::vbInformation,
                      Titel_Playlist);
    }
    const bool intern =
        forms::MsgBox(QStringLiteral("Soll die Liste erst in den internen Playlist-Editor (Ja) "
                                     "oder soll die Playlist gleich mit Windamp gestartet werden (Nein)?"),
                      forms::vbYesNo | forms::vbQuestion, Titel_Playlist) == forms::vbYes;
    // k is moved away here and must not be read afterwards; anzahl was taken from it before.
    const std::vector<std::int32_t> lieder =
        Zufallswahl::Zufalls_Playlist(std::move(k), m, ES::Einstellung_Random_Einstellung);
    if (intern) {
        // Without a playlist window the songs have nowhere to go. A new playlist that the user
        // did not let start (Cancel, or a failed save) keeps the old one as it is.
        if (Playlistfenster* playlist = Lied_Start::Playlist_gezeigt(f)) {
            if (!playlist->Neu()) return;
            for (const std::int32_t n : lieder) playlist->add_Lied(n, false);
        }
        return;
    }
    // The player is started only when the file was written, so that it does not open an older
    // playlist.
    if (Lied_Dienste::schreibe_Playlist(lieder, Titel_Playlist))
        WA::starte_Playlist_Datei(Lied_Dienste::Playlist_Datei());
}

void Random_Prozent_Click(Soravel& /*f*/) {
    const QString prompt =
        QStringLiteral("Beim abspielen eines Zufallslieder wird zuerst eine sortierte Liste erstellt, "
                       "in der die Anzahl wie oft das jeweilige Lied schon gespielt wurde, enthält. "
                       "Das Lied, das am wenigsten gespielt wurde, ist das erste in der Liste.\r\r"
                       "Aus dieser Liste wird nur aus dem Anfangsbereich ein Lied ausgewählt, um zu "
                       "verhindern, das ein Lied über Random öfters gespielt wird.\r\r"
                       "Aus wievielen Prozent dieser Liste soll ein Zufalls-Lied gewählt werden?");
    const QString titel = QStringLiteral("Random-Einstellungen");
    const QString antwort = forms::InputBox(prompt, titel, QString::number(ES::Einstellung_Random_Einstellung));
    // An empty answer ends without a message, so the old value stays.
    if (antwort.isEmpty()) return;
    const std::int32_t wert = Zahl(antwort);
    // The range is checked on the wide number, before the cast to eight bits; otherwise 300 would
    // turn into 44 and pass.
    if (wert >= 1 && wert <= 100) {
        ES::Einstellung_Random_Einstellung = static_cast<std::uint8_t>(wert);
        return;
    }
    forms::MsgBox(
        QStringLiteral("Ungültiger Wert, der alte Wert %1% wird beibehalten.").arg(ES::Einstellung_Random_Einstellung),
        forms::vbInformation, titel);
}

void Kat_wechsel_bestaetigen_Click(Soravel& f) {
    // The setting leads and the menu entry follows it, so the two agree whatever state the click
    // left the entry in. setChecked does not emit triggered, so this does not call itself again.
    ES::Einstellung_Kategorie_wechsel_bestaetigen = !ES::Einstellung_Kategorie_wechsel_bestaetigen;
    f.Kat_wechsel_bestätigen->setChecked(ES::Einstellung_Kategorie_wechsel_bestaetigen);
}

void automatische_Kategorie_Farbe_Click(Soravel& f) {
    // Without a chosen colour the old one stays.
    if (const auto farbe = forms::ColorDialog(&f, ES::Einstellung_automatische_Kategorien_Farbe))
        ES::Einstellung_automatische_Kategorien_Farbe = *farbe;
    Kategorien::faerbe_Kategorien(f);
}

// Replaces the songs of the main list with those started so far, whose table counts from 1. With
// none started the list becomes empty.
void zeige_Random_Liste_Click(Soravel& f) {
    std::vector<std::int32_t> lieder;
    for (int i = 1; i <= Lied_Dienste::Anzahl_gestartete_Lieder; ++i)
        lieder.push_back(Lied_Dienste::Gestartete_Lieder[static_cast<std::size_t>(i)]);
    f.Listendaten.setze(std::move(lieder));
    Liederliste::erstelle_Liste(f);
}

void zeige_Einstellungen(Soravel& f) {
    f.Kat_wechsel_bestätigen->setChecked(ES::Einstellung_Kategorie_wechsel_bestaetigen);
}

// To be called once per window: a second round would run each handler twice, and
// Kat_wechsel_bestaetigen_Click would undo its own flip. With p as the context object, Qt drops
// the connections when the window goes.
void verbinde(Soravel& f) {
    Soravel* p = &f;
    // toggled also reports changes made by the program, which clicked would not; Autoplay_aus
    // depends on that.
    QObject::connect(f.Autoplay, &QCheckBox::toggled, p, [p] { Autoplay_Click(*p); });
    QObject::connect(f.Autoplay_Random, &QCheckBox::toggled, p, [p] { Autoplay_Random_Click(*p); });
    QObject::connect(f.auto_Kat_Wechsel, &QCheckBox::toggled, p, [p] { auto_Kat_Wechsel_Click(*p); });
    QObject::connect(f.auto_Kat_Wechsel_Setup, &QPushButton::clicked, p, [p] { auto_Kat_Wechsel_Setup_Click(*p); });
    QObject::connect(f.Zufallslied_starten, &QPushButton::clicked, p, [p] { Zufallslied_starten_Click(*p); });
    // The right button does not click a QPushButton, so its press is caught here: it draws and
    // selects a song without starting it. Answering false lets the button handle the event as
    // usual.
    new Ereignisfilter(f.Zufallslied_starten, [p](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            waehle_Zufallslied(*p);
        return false;
    });
    QObject::connect(f.Zufalls_Playlist, &QPushButton::clicked, p, [p] { Zufalls_Playlist_Click(*p); });
    QObject::connect(f.Random_Prozent, &QAction::triggered, p, [p] { Random_Prozent_Click(*p); });
    QObject::connect(f.Kat_wechsel_bestätigen, &QAction::triggered, p, [p] { Kat_wechsel_bestaetigen_Click(*p); });
    QObject::connect(f.automatische_Kategorie_Farbe, &QAction::triggered, p,
                     [p] { automatische_Kategorie_Farbe_Click(*p); });
    QObject::connect(f.zeige_Random_Liste, &QAction::triggered, p, [p] { zeige_Random_Liste_Click(*p); });
}

} // namespace Autoplay
