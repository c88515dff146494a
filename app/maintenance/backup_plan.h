#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

// The plan of a backup in portions: which songs of the open database it holds, its size, the
// smallest portion that takes its largest song, the order in which the songs go out, and the
// portion files (.MBP) that hold them.
class Backup_Plan {
public:
    // The portion size first offered, in MB (one CD).
    static QString Standard_Portionsgröße() { return QStringLiteral("650"); }

    // All songs in the backup; then, when the database has a backup directory and the user wants
    // it used, its songs taken out.
    void Reset();
    // All songs of the open database in the backup.
    void alle_Lieder();
    // Reads an old backup database (the folder chosen in a dialog owned by besitzer) and takes its
    // songs out: for each, the first song (lowest number) still in the backup with exactly its
    // artist and title leaves it, as for the entries of the backup directory; one song at most
    // for each. Nothing changes when it could not be read.
    void berücksichtigen(QWidget* besitzer);

    bool im_Backup(std::int32_t nr) const;
    std::int32_t Backup_Anzahl() const { return anzahl_; }
    // In kilobytes.
    std::int64_t Backup_Größe() const { return größe_; }
    // In MB: no portion may be smaller, so that the largest song fits into one.
    std::int32_t Mindest_Portion() const { return mindest_; }

    // The texts of the window for a portion size as the user typed it: the song count, the total
    // size in MB, and the number of portions (or "min. X MB" when the size is below the minimum).
    struct Anzeige {
        QString Anzahl_Lieder;
        QString Gesamtgröße;
        QString Anzahl_Portionen;
    };
    Anzeige berechne(const QString& Portionsgröße) const;
    // The size reaches the minimum portion.
    bool Größe_reicht(const QString& Portionsgröße) const;

    // The song numbers of the backup in the order they go out: by category, then artist and title
    // run together as the sorted list orders text, then by number.
    std::vector<std::int32_t> Reihenfolge() const;
    // The songs cut into portions of at most grenze kilobytes; a song opens a new portion when it
    // would pass the limit (a song larger than the limit gets a portion of its own).
    static std::vector<std::vector<std::int32_t>> Portionen(const std::vector<std::int32_t>& reihenfolge,
                                                            std::int64_t grenze);
    // The portion limit in kilobytes for a portion size as the user typed it.
    static std::int64_t Grenze(const QString& Portionsgröße);

    // Writes the portion files of the backup into the folder, each through the safe writer as one
    // of a batch that is on the disk before the answer, and answers how many. 0 after a message
    // naming the first file that could not be written (the files before it are complete, none
    // after it was begun), or the folder when the disk reported an error for the batch.
    int schreibe_Portionsdateien(const QString& ordner, const QString& name, std::int64_t grenze) const;

    // What the user's Ok led to.
    struct Ergebnis {
        bool erstellt = false;       // the portion files were written
        bool Backup_anlegen = false; // he wants a backup database of the first portion now
        QString erste_Portion;
    };
    // Asks for the folder (a dialog owned by besitzer) and the name of the portion files, writes
    // them and asks whether to make the backup database of the first one. Refuses with a message
    // a backup without songs or a size below the minimum.
    Ergebnis Ok(QWidget* besitzer, const QString& Portionsgröße) const;
    // The reminder after the portion files were made.
    static void Erinnerung();

private:
    void nimm_heraus(std::int32_t nr);

    std::vector<bool> im_backup_ = std::vector<bool>(1);
    std::int32_t anzahl_ = 0;
    std::int64_t größe_ = 0;
    std::int32_t mindest_ = 1;
};
