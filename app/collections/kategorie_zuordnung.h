#pragma once

#include "app/collections/kategorien_tabelle.h"
#include "app/core/datenbank.h"
#include "app/core/lied_eintrag.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The categories of another database ("alte Kategorien") mapped onto the categories of the open
// database: each to a category here, or to asking for each song. A mapping follows the category
// editor while it lives: a category here keeps its partners when its number changes, and the
// partners of a deleted one are asked for again.
class Kategorien_Abbildung : private Kategorien_Tabelle::Folger {
public:
    Kategorien_Abbildung() = default;

    // The question for a song whose category is not mapped: its title, artist and file path.
    // Answers the category; 0 for none.
    using Frage = std::function<std::uint8_t(const QString& titel, const QString& artist, const QString& pfad)>;

    // The entry of the drop-down that stands for asking.
    static QString fragen() { return QStringLiteral("bei jedem Lied fragen"); }

    // Maps each old category to the current category of the same name (case-sensitive; of equal
    // names the last); 0 (ask) when there is none.
    void init(const QStringList& alte_Namen);

    int Anzahl_alte_Kategorien() const { return static_cast<int>(alte_Namen_.size()); }

    // The mapping of old category i (1..Anzahl_alte_Kategorien): 0 ask, j category j.
    std::uint8_t Zuordnung(int i) const;
    // Maps old category i to entry eintrag of the drop-down (0 ask, j category j).
    void setze_Zuordnung(int i, int eintrag);
    // The category a song of old category i gets without a question; 0 when it must be asked:
    // its old category is not 1..20, it is mapped to asking, or to a category that no longer
    // exists.
    std::uint8_t Ziel(int i) const;
    // Some old category is asked for (or mapped to a category that no longer exists).
    bool fragt() const;

    // The entries of the drop-down: asking, then the current categories 1..Anzahl_Kategorien.
    static QStringList Eintraege();
    // The line of old category i: its name, " --->" and the entry it is mapped to (nothing when
    // that category no longer exists).
    QString Zeile(int i) const;

    // Asks frage for the category of song nr with its title, artist and file path; its answer.
    static std::uint8_t frage_nach(const Frage& frage, std::int32_t nr);

private:
    void Kategorien_umnummeriert(const Kategorien_Tabelle::Umnummerierung& neu) override;

    QStringList alte_Namen_;
    std::array<std::uint8_t, Datenbank::Max_Kategorien + 1> zuordnung_{};
    Kategorien_Tabelle::Anmeldung anmeldung_{*this};
};

// The category assignment of songs that come from another database: every category of that
// database is mapped (Kategorien_Abbildung), and the songs are then entered into the song table
// with their categories, linked into an album and written into the playlist of the new songs.
class Kategorie_Zuordnung : public Kategorien_Abbildung {
public:
    // Takes over the songs (see DBadd_Kategorien::Init) and maps the old categories by name.
    void init(const QStringList& alte_Namen, std::vector<std::uint8_t> kategorien, std::int32_t album,
              std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist);

    // The songs still to be entered.
    std::int32_t Anzahl_Lieder() const { return static_cast<std::int32_t>(lieder_.size()); }

    // Enters the songs, in order: each is appended to the song table; its category is that of
    // its mapping, or, when the mapping asks, when its old category is not 1..20 or when the
    // mapped category no longer exists, what frage answers (asked again until it is a category;
    // 1 when the session ends). Title i of the album takes song i, the playlist a line per song.
    // An error shows its message and skips the rest of that song; the playlist takes no more
    // lines then. At the end the playlist is written, and the backup warning follows. The songs
    // are entered once: afterwards there are none left.
    void uebernehme_Lieder(const Frage& frage);

private:
    std::vector<std::uint8_t> lieder_;
    std::int32_t album_ = 0;
    std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist_;
};
