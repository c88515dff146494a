#pragma once

#include "app/maintenance/neue_lieder.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Soravel;
class DBadd_Kategorien;

// The window through which new songs enter the database ("Lieder hinzufügen"). A caller fills it
// with candidates (Reset, add_Lied and, for songs of a database, add_MP3_Tag and add_MP3_Größe
// in the same order), then calls activate; the window stays open, with the main window disabled,
// until the user takes the chosen songs with Ok or closes it. (No Q_OBJECT: the meta-object
// compiler does not take the umlauts of its handlers.)
class neue_Lieder_Liste final : public QWidget {
public:
    neue_Lieder_Liste(Soravel& hauptfenster, DBadd_Kategorien& zuordnung);
    ~neue_Lieder_Liste() override;

    void Reset();
    // False when the candidate is not taken (beyond 5000).
    bool add_Lied(const QString& pfad, std::uint8_t kategorie = 0);
    void add_MP3_Tag(const QString& text);
    void add_MP3_Größe(std::int64_t kilobytes);
    // Shows the candidates of the source (file sources: Tags_lesen) or reports that there are none.
    void activate(Neue_Lieder::Quelle art, bool Tags_lesen);

    // Controls.
    QListWidget* gefundene_Lieder;
    QListWidget* Lieder_hinzufügen;
    std::array<QLabel*, 3> Anz_Label{};    // 1, 2
    std::array<QLabel*, 3> Liste_Anzahl{}; // 1, 2
    std::array<QLabel*, 3> Gr_Label{};     // 1, 2
    std::array<QLabel*, 3> Liste_Größe{};  // 1, 2
    QPushButton* add_alle;
    QPushButton* add_dieses;
    QPushButton* del_alle;
    QPushButton* del_dieses;
    std::array<QPushButton*, 3> abspielen{}; // 1, 2
    QPushButton* Tag_ändern;
    QPushButton* MP3_Tags_lesen;
    std::array<QRadioButton*, 3> add_Option{}; // 1 copy, 2 move
    QCheckBox* Album_erstellen;
    QCheckBox* Playlist_erstellen;
    QPushButton* Ok;
    QPushButton* Abbruch;

    // Handlers (also reached from the popup menus of the two lists).
    void add_alle_Click();
    void add_dieses_Click();
    void del_alle_Click();
    void del_dieses_Click();
    void MP3_Tags_lesen_Click();
    void abspielen_Click(int index);
    void Tag_ändern_Click();
    void Ok_Click();
    void Abbruch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void zeige_Summen();
    void aktualisiere_Texte();
    void entladen(bool Hauptfenster_freigeben);

    Soravel& f_;
    DBadd_Kategorien& zuordnung_;
    Neue_Lieder::Auswahl auswahl_;
};
