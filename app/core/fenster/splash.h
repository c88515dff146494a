#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace forms {
class DialogWait;
}

// What the splash window needs of the main window, which lives in a higher layer. The main
// window hands its own to the splash window.
class Splash_Hooks {
public:
    virtual ~Splash_Hooks() = default;
    // The owner of the folder chooser.
    virtual QWidget* Hauptfenster() = 0;
    // Creates a new empty database in a new folder and makes it current (DB_Verzeichnis,
    // Datenbank_speichern); true when one was created.
    virtual bool Datenbank_erstellen(bool Kategorien_fragen, bool Kategorien_uebernehmen) = 0;
    // Brings the main window up to date after a database was loaded or created; it closes the
    // splash window while that is open.
    virtual void Datenbank_geladen(bool Startkategorien) = 0;
    // Switches autoplay on when the command line asks for it.
    virtual void pruefe_Kommandozeile_RA() = 0;
    // Unloads the main window, which ends the program.
    virtual void Hauptfenster_entladen() = 0;
};

// The window shown at start while the main window is prepared. It then loads the most recently
// opened database; when that is not found it turns into a small chooser of the recent databases
// and waits until the user opens one, picks another folder, creates a new database or ends the
// program. While it is loaded, Fensterflags::Splash_geladen is set; closing it (close()) or
// destroying it unloads it.
class Splash final : public QWidget {
public:
    // hooks: the main window's; the caller keeps ownership.
    explicit Splash(Splash_Hooks& hooks, QWidget* parent = nullptr);
    ~Splash() override;

    // Loads the first database of the run, through the chooser when the recent one is missing.
    // True when a database is loaded (or was created) and the main window was told. False when
    // there is none: then neither the database nor the settings will be written, the main window
    // was asked to unload, and the program ends without entering its event loop.
    bool lade_erste_Datenbank();
    // Turns the window into the chooser and waits. Returns with DB_Verzeichnis set to the chosen
    // folder, or empty when the user ends the program (also by closing the window).
    void zeige_Datenbank_Auswahl();

    // Closes the splash window while one is loaded.
    static void entladen();

    // The program symbol, drawn in a square of that edge length.
    static QPixmap Programmsymbol(int Kantenlaenge);

    QLabel* Symbol;
    QLabel* Programm_Name;
    QLabel* Programm_Version;
    QLabel* Autor;
    QLabel* Copyright;
    QLabel* Status;
    QListWidget* Liste;
    std::array<QPushButton*, 5> Button{}; // 1..4

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Button_Click(int index);
    void Liste_Click();
    // The selected row of Liste; -1 when none is selected.
    int gewaehlte_Zeile() const;
    void gleite_Symbol_in_die_Ecke();
    void nach_vorne();

    Splash_Hooks* hooks_;
    forms::DialogWait* warten;
    bool erstellt = false;
    // The information text of each list entry (1..10), read once.
    std::array<QString, 11> Info_Text;
    std::array<bool, 11> Info_gelesen{};
};
