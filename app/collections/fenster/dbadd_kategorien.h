#pragma once

#include "app/collections/kategorie_zuordnung.h"
#include "app/core/kategorie_bearbeiten_aufrufer.h"
#include "app/core/lied_eintrag.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QCloseEvent;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Soravel;
class Kategorie_bearbeiten;

namespace forms {
class ShutdownGuard;
}

// The category assignment of songs that come from another database ("Datenbank hinzufügen"):
// each category of that database is mapped to a category of the open one, or to asking for each
// song; on Ok the songs are entered into the song table.
class DBadd_Kategorien final : public QWidget, public Kategorie_Bearbeiten_Aufrufer {
public:
    DBadd_Kategorien(Soravel& hauptfenster, Kategorie_bearbeiten& editor);
    ~DBadd_Kategorien() override;

    // Takes over the songs just copied: they lie in the database folder under the numbers
    // Anzahl_Lieder+1 .. Anzahl_Lieder+kategorien.size(), kategorien holding the category of each
    // in the other database, whose category names are alte_Namen (1..20 as 0..19). The album
    // (0: none) gets their titles, the playlist (nullptr: none) their lines; this window writes
    // and closes it. laeuft is held until the songs are entered. Shows itself and returns at once;
    // without songs it enters nothing and enables the main window.
    void Init(const QStringList& alte_Namen, std::vector<std::uint8_t> kategorien, std::int32_t album,
              std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist, std::unique_ptr<Lied_Eintrag::Aufnahme> laeuft);

    // Fills neue_Kategorie: asking, then the current categories.
    void Init_neue_Kategorien_Liste();
    // Writes the line of every old category.
    void Init_Liste();
    // Shows the mapping of the selected old category in neue_Kategorie.
    void Liste_Click();

    // The model behind the window.
    const Kategorie_Zuordnung& Zuordnung() const { return zuordnung_; }

    QLabel* Label1;
    QListWidget* Liste;
    QLabel* Label2;
    QComboBox* neue_Kategorie;
    QPushButton* Kategorie_Edit;
    QPushButton* Ok;

    void neue_Kategorie_Click(int eintrag);
    void Kategorie_Edit_Click();

    // The category editor opened by Kategorie_Edit disables this window; when it closes, the
    // window shows the categories as they are now and comes forward again.
    QWidget& Aufruferfenster() override { return *this; }
    void Kategorien_bearbeitet() override;

protected:
    // Ok and the close box both enter the songs.
    void closeEvent(QCloseEvent* event) override;

private:
    void uebernehme_Lieder();

    Soravel& f_;
    Kategorie_bearbeiten& editor_;
    Kategorie_Zuordnung zuordnung_;
    std::unique_ptr<Lied_Eintrag::Aufnahme> laeuft_;
    // While the songs wait for Ok: at the end of the session they are entered at once.
    std::unique_ptr<forms::ShutdownGuard> ende_;
};
