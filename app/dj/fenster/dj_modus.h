#pragma once

#include "app/dj/dj_liste_zustand.h"
#include "app/dj/dj_modus_player.h"
#include "app/dj/dj_titel_zustand.h"
#include "app/dj/mixer_zustand.h"
#include "app/dj/wunschliste_zustand.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QMainWindow>

#include <memory>

class DJ_Kategorien;
class DJ_Kind;
class DJ_Liste;
class DJ_Titel;
class Mixer;
class QMdiArea;
class Soravel;
class Wunschliste;

// The older DJ frame "Soravel - DJ-Modus": two hidden player instances and six child windows,
// the mixer, the song list with its categories, the two title displays and the wish list. It holds
// their state (the players, the mixer, the browser, the wish list, the title displays) and shows
// what those tell it in the child windows.
class DJ_Modus final : public QMainWindow,
                       private Mixer_Zustand::Anzeige,
                       private DJ_Liste_Zustand::Anzeige,
                       private Wunschliste_Zustand::Anzeige {
    Q_OBJECT
public:
    explicit DJ_Modus(Soravel& hauptfenster);
    ~DJ_Modus() override;

    // Player instance 1 / 2, without a song: true when its window was found.
    bool starte_WinAmp1(const QString& datei) { return player_.starte_WinAmp(1, datei); }
    bool starte_WinAmp2(const QString& datei) { return player_.starte_WinAmp(2, datei); }
    DJ_Modus_Player::WindowHandle hWnd_WinAmp1() const { return player_.hWnd_WinAmp(1); }
    DJ_Modus_Player::WindowHandle hWnd_WinAmp2() const { return player_.hWnd_WinAmp(2); }

    // Loads the child windows (the mixer's clock starts), places them in the frame and shows
    // them, the wish list minimised.
    void Kinder_laden();

    DJ_Modus_Player& Player() { return player_; }
    Mixer_Zustand& Mixer_Daten() { return mixer_; }
    Wunschliste_Zustand& Wunsch_Daten() { return wuensche_; }
    DJ_Titel_Zustand& Titel_Daten(int i) { return i == 1 ? titel1_ : titel2_; }

    QMdiArea* Flaeche = nullptr;
    // The child windows; null until they are loaded.
    Mixer* Mixer_Fenster = nullptr;
    DJ_Kategorien* Kategorien_Fenster = nullptr;
    DJ_Liste* Liste_Fenster = nullptr;
    DJ_Titel* Titel1 = nullptr;
    DJ_Titel* Titel2 = nullptr;
    Wunschliste* Wunsch_Fenster = nullptr;

Q_SIGNALS:
    // The frame was closed: its players are closed and the main window is back.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // What the state objects tell the windows.
    void Mixer_zeigen() override;
    void Titel_zeigen(int i, const QString& artist, const QString& titel) override;
    void Position_zeigen(int i, std::int32_t maximum, std::int32_t wert) override;
    std::int32_t Crossfade_Breite() const override;
    void Liste_zeigen(const QStringList& zeilen) override;
    void Kategorie_zeigen(int c, bool angekreuzt) override;
    void Liste_zeigen(const QStringList& zeilen, int auswahl) override;
    std::int32_t Listenbreite() const override;
    std::int32_t Textbreite(const QString& text) const override;

    DJ_Titel* Titelfenster(int i) const { return i == 1 ? Titel1 : Titel2; }
    // Puts a child into the frame; answers its frame in the area.
    QWidget* einsetzen(DJ_Kind* kind, const QString& titel);
    void entladen(DJ_Kind* kind);

    Soravel& f_;
    DJ_Modus_Player player_;
    DJ_Liste_Zustand liste_;
    Wunschliste_Zustand wuensche_;
    DJ_Titel_Zustand titel1_;
    DJ_Titel_Zustand titel2_;
    Mixer_Zustand mixer_;
};

// Opens the older DJ frame from the main window's menu entry "DJ-Modus (Alt)": the main window
// stops its player and steps aside, the frame starts its two players and loads its windows; the
// frame goes again when it is closed. Empties the table of taken windows at the program's start.
class DJ_Modus_Aufruf final : public QObject {
    Q_OBJECT
public:
    explicit DJ_Modus_Aufruf(Soravel& hauptfenster);
    ~DJ_Modus_Aufruf() override;

    static Menueeintraege<DJ_Modus_Aufruf> Eintraege(Soravel& f);
    void starten();
    // The open frame, or null.
    DJ_Modus* Rahmen() const { return rahmen_.get(); }

private:
    Soravel& f_;
    std::unique_ptr<DJ_Modus> rahmen_;
};
