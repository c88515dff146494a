#pragma once

#include "app/albums/album_import.h"

#include <QWidget>

#include <memory>

class Album_Titel_Liste;
class Alben_Verwaltung;
class QGroupBox;
class QListWidget;
class QPushButton;

// The album import ("Alben importieren"): the albums of another database's album file, of which
// the user chooses those to copy into the open database. The album manager is disabled while it
// is open and enabled again, with the focus, when it closes in any way. (No Q_OBJECT: the
// meta-object compiler does not take the umlauts of its handlers.)
class Album_importieren final : public QWidget {
public:
    explicit Album_importieren(Alben_Verwaltung& verwaltung);
    ~Album_importieren() override;

    // The start from the manager's menu: asks for the other database, reads its albums and shows
    // the window; nothing when the user cancels or there is nothing to import (after a message).
    void starten();
    // Fills the found albums from the other database's; the choice is empty.
    void Init();
    const Album_Import::Auswahl& Gewaehlt() const { return auswahl_; }

    // Controls.
    QGroupBox* Rahmen_gefunden; // "gefundene Alben:"
    QListWidget* Liste;
    QGroupBox* Rahmen_hinzu; // "davon hinzufügen:"
    QListWidget* Liste2;
    QPushButton* hinzufügen;
    QPushButton* alle_hinzufügen;
    QPushButton* nicht_hinzufügen;
    QPushButton* Liste_löschen;
    QPushButton* Titel_anzeigen;
    QPushButton* Ok;
    QPushButton* Abbruch;

    void hinzufügen_Click();
    void alle_hinzufügen_Click();
    void nicht_hinzufügen_Click();
    void Liste_löschen_Click();
    void Titel_anzeigen_Click();
    void Ok_Click();
    void Abbruch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void zeige_Auswahl();

    Alben_Verwaltung& verwaltung_;
    Album_Import::Auswahl auswahl_;
    std::unique_ptr<Album_Titel_Liste> titel_liste_;
};
