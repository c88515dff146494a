#pragma once

#include "app/dj/djmodus_zustand.h"
#include "app/mainwindow/fenster/menueeintraege.h"
#include "platform/com/qt/container.h"

#include <QObject>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QTimer;
class Soravel;

namespace forms {
class GSlider;
class Rsz_7Seg;
} // namespace forms

namespace DJModus_Layout {
struct Konsole;
struct Textbreiten;
} // namespace DJModus_Layout

// The DJ console: four player panels two by two, the faders and fade keys between the pairs, the
// category boxes, the lists and the two time settings. Its state and rules are DJModus_Zustand;
// the window holds the controls, shows what the console tells it and hands the user's actions
// and the clock's ticks to it. The console is the container of its shared keys, each panel the
// container of its own.
class DJModus final : public com::ControlContainer, private DJModus_Zustand::Anzeige {
    Q_OBJECT
public:
    // The controls of one player's panel.
    struct Panel {
        com::ControlContainer* Player_Rahmen = nullptr;
        QLabel* Player_Label = nullptr;
        QLabel* Player_Artist = nullptr;
        QLabel* Player_Titel = nullptr;
        forms::GSlider* Player_Lautstärke = nullptr;
        forms::GSlider* Player_Position = nullptr;
        QCheckBox* Player_Auto_1x = nullptr;
        QCheckBox* Player_Auto_Immer = nullptr;
        QLabel* Player_Auto_Label = nullptr;
        QLabel* Player_Minus = nullptr;
        forms::Rsz_7Seg* Player_Minuten = nullptr;
        forms::Rsz_7Seg* Player_Sekunden = nullptr;
        // The labels and boxes of the panel, which take its text and background colours.
        std::array<QWidget*, 7> Beschriftungen() const;
    };

    // The controls as designed; the keys are made by the load.
    explicit DJModus(Soravel& hauptfenster);
    ~DJModus() override;

    // Builds the console: the keys of the button library, the members of every panel, the layout,
    // the colours, a player per panel, the starting values; hides the main window and starts the
    // clock. False, after a message, when the keys cannot be made; then no player was started and
    // the main window stays as it is.
    bool laden();

    DJModus_Zustand& Zustand() { return zustand_; }
    // The entries of the main window's popup menus that reach the console: loading a list file
    // or an album into the list shown.
    static Menueeintraege<DJModus> Eintraege(Soravel& f);
    // The data of a drag of the row selected in list k: the song it stands for (a random pool
    // song for the random row), or null when it stands for none.
    QMimeData* Ziehdaten(int k) const;
    // An album picked by the user joins the list shown or replaces it.
    void Liste_laden_Album();
    // The key of that name ("Start_Fade(1)", "Player_Taste_Play(3)", ...), or null.
    com::Ptr<com::Control> Taste(const QString& name) const;

    std::array<Panel, 4> Panels{};
    std::array<forms::GSlider*, 2> Crossfade{};
    forms::GSlider* Crossfade_OU = nullptr;
    std::array<QCheckBox*, 20> Kategorie{};
    QListWidget* Kat_Schemas = nullptr;
    std::array<QListWidget*, 3> Liste{};
    QLineEdit* Schnellsuche = nullptr;
    QLabel* Fadezeit_Label1 = nullptr;
    QLabel* Fadezeit = nullptr;
    QLabel* Fadezeit_Label2 = nullptr;
    forms::GSlider* Fadezeit_Scroll = nullptr;
    QLabel* Autozeit_Label1 = nullptr;
    QLabel* Autozeit = nullptr;
    QLabel* Autozeit_Label2 = nullptr;
    forms::GSlider* Autozeit_Scroll = nullptr;
    QTimer* Timer = nullptr;

Q_SIGNALS:
    // The console was closed: its players are closed and the main window is back.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // What the console tells the window.
    void Regler_zeigen(DJModus_Zustand::Regler regler, int index, std::int32_t wert) override;
    void spielt_zeigen(int i, bool spielt) override;
    void Lied_zeigen(int i, const QString& artist, const QString& titel) override;
    void Balkenfarbe_zeigen(int i, std::uint32_t farbe) override;
    void Zeit_zeigen(int i, std::int32_t minuten, std::int32_t sekunden) override;
    void Auto_zeigen(int i, bool einmal, bool immer) override;
    void Minus_zeigen(int i, const QString& zeichen) override;
    void Fadezeit_zeigen(const QString& text) override;
    void Autozeit_zeigen(const QString& text) override;
    void Liste_zeigen(int k, const QStringList& zeilen) override;
    void Kategorie_zeigen(int c, bool angekreuzt) override;
    void Schemas_zeigen(const QStringList& namen) override;
    void Suche_zeigen(const QString& text) override;
    void Listen_Modus_zeigen(int k) override;
    std::int32_t Listenbreite(int k) const override;
    std::int32_t Textbreite(int k, const QString& text) const override;

    forms::GSlider* Schieber(DJModus_Zustand::Regler regler, int index) const;
    // Makes the keys; false, after the message, when the library cannot make them.
    bool Tasten_erzeugen(const DJModus_Layout::Konsole& layout);
    void Panel_erzeugen(int i);
    // What the console's texts need of their controls' widths in the window's fonts.
    DJModus_Layout::Textbreiten Textbedarf() const;
    void Layout_anwenden(const DJModus_Layout::Konsole& layout);
    void Player_Textfarbe(int i, std::uint32_t farbe);
    void Player_Hintergrundfarbe(int i, std::uint32_t farbe);
    void Taste_geklickt(const QString& name);
    void Listen_Taste_Click(int index);
    // Where drops onto a control go: player i's panel (and whether it takes dropped files), or
    // the list of a list mode key.
    struct Ablage {
        int Player = 0;
        bool Dateien = false;
        int Liste = 0;
    };
    void Ablage_anmelden(QWidget* w, const Ablage& ablage);

    Soravel& f_;
    DJModus_Zustand zustand_;
    std::vector<std::pair<QWidget*, Ablage>> ablagen_;
    bool geladen_ = false;
};

// Opens the console from the main window's menu entry "&DJ-Modus": a fresh console each time,
// gone again when it is closed.
class DJModus_Aufruf final : public QObject {
    Q_OBJECT
public:
    explicit DJModus_Aufruf(Soravel& hauptfenster);
    ~DJModus_Aufruf() override;

    static Menueeintraege<DJModus_Aufruf> Eintraege(Soravel& f);
    void zeigen();
    // The open console, or null.
    DJModus* Konsole() const { return konsole_.get(); }

private:
    Soravel& f_;
    std::unique_ptr<DJModus> konsole_;
};
