// An intake of new songs and the portion files of a backup, killed (SIGKILL) at any step, leave a
// database folder whose database opens whole and names only files that are whole; a moving intake
// leaves every song whole in its source or in a place the database names, and the next intake
// clears what a killed one left.

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/maintenance/portionsdatei.h"
#include "tests/support/abbruch.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace {

using abbruch::Bytes;
using testhilfen::lies_Bytes;

constexpr int Alt = 2; // the songs of the database
constexpr int Neu = 3; // the files of the intake

// The processes run in a folder with the database (db/), the files of an intake (quelle/) and the
// folder of the portion files (portionen/).
class AufnahmeAbbruchTest : public ::testing::Test {
protected:
    AufnahmeAbbruchTest() { leeren(); }
    ~AufnahmeAbbruchTest() override { leeren(); }
    // The tables as at the program's start.
    static void leeren() {
        Datenbank::reset();
        Albendaten::reset();
    }
    QString db() const { return ordner.datei(QStringLiteral("db/")); }
    QString Song(int nr) const { return db() + Lied_Dienste::Lied_Dateiname(nr); }
    QString Quelle(int k) const { return ordner.datei(QStringLiteral("quelle/%1.mp3").arg(k)); }
    QString Portionen() const { return ordner.datei(QStringLiteral("portionen/")); }

    // A song file whose bytes tell it from every other.
    static QByteArray MP3(const QString& titel) {
        testhilfen::ID3v1 tag;
        tag.Artist = "Artist";
        tag.Titel = titel.toLatin1();
        return testhilfen::stille_Rahmen(3) + titel.toLatin1().repeated(50) + testhilfen::ID3v1_Tag(tag);
    }
    static QByteArray Altes_Lied(int i) { return MP3(QStringLiteral("Alt %1").arg(i)); }
    static QByteArray Neues_Lied(int k) { return MP3(QStringLiteral("Neu %1").arg(k)); }

    // The database with its songs (each 400 kB by its record) and their files, and the files of an
    // intake; answers all of it.
    Bytes lege_an(int lieder) {
        for (const QString& name : {QStringLiteral("db"), QStringLiteral("quelle"), QStringLiteral("portionen")})
            QDir().mkpath(ordner.datei(name));
        Datenbank::DB_Verzeichnis = db();
        Datenbank::setze_Standard_Kategorien(true);
        for (int i = 1; i <= lieder; ++i) {
            Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
            l.Artist = QStringLiteral("Artist");
            l.Titel = QStringLiteral("Alt %1").arg(i);
            l.Dateigröße = 400;
            l.Kategorie = 1;
            testhilfen::schreibe_Bytes(Song(i), Altes_Lied(i));
        }
        Datenbank::Anzahl_Lieder = lieder;
        EXPECT_TRUE(Datenbank::speichere_Datenbank(false));
        for (int k = 1; k <= Neu; ++k) testhilfen::schreibe_Bytes(Quelle(k), Neues_Lied(k));
        leeren();
        return abbruch::Inhalt(ordner.pfad());
    }

    // Runs the helper that does art (with further arguments); true when it was killed. Step 0
    // runs it to its end.
    bool laufe_bis(const QString& art, long schritt, int& code, const QStringList& weitere = {}) {
        return abbruch::laufe_bis(QStringLiteral(SORAVEL_TOD_NACH_SCHRITT), QStringLiteral(SORAVEL_AUFNAHME_HELFER),
                                  QStringList{art, QDir::cleanPath(ordner.pfad())} + weitere, ordner.pfad(), schritt,
                                  code);
    }

    // Puts the folder back to vorher and runs the helper that does art until its schritt-th change;
    // true when it was killed there. A run that was not killed went through to its end.
    bool laufe_ab(const Bytes& vorher, const QString& art, long schritt, const QStringList& weitere = {}) {
        abbruch::stelle_her(ordner.pfad(), vorher);
        int code = 0;
        const bool getoetet = laufe_bis(art, schritt, code, weitere);
        EXPECT_TRUE(getoetet || code == 0) << "the helper ended with " << code;
        return getoetet;
    }

    // Every record of the open database holds its own song's file (the record "Alt k" the bytes of
    // Altes_Lied(k)), or none when its song had none (ohne_Datei). Answers which songs the records
    // name, by k.
    std::vector<bool> pruefe_Datensaetze(int lieder, std::initializer_list<int> ohne_Datei = {}) {
        std::vector<bool> genannt(static_cast<std::size_t>(lieder) + 1, false);
        for (int i = 1; i <= Datenbank::Anzahl_Lieder; ++i) {
            const int k = Datenbank::Lieder[static_cast<std::size_t>(i)].Titel.mid(4).toInt();
            if (k < 1 || k > lieder) {
                ADD_FAILURE() << "record " << i << " names no song of the database";
                continue;
            }
            genannt[static_cast<std::size_t>(k)] = true;
            if (std::find(ohne_Datei.begin(), ohne_Datei.end(), k) != ohne_Datei.end()) {
                EXPECT_FALSE(QFileInfo::exists(Song(i))) << i;
            } else {
                EXPECT_EQ(lies_Bytes(Song(i)), Altes_Lied(k)) << i;
            }
        }
        return genannt;
    }

    // After intakes: every record of the open database holds its own song's file ("Alt k" the bytes
    // of Altes_Lied(k), "Neu k" those of Neues_Lied(k)), every new song lies whole in its source or
    // a record names it, and nothing lies in the database folder beyond the song count.
    void pruefe_Aufnahme(const std::function<QString(int)>& quelle) {
        std::vector<bool> genannt(Neu + 1, false);
        for (int i = 1; i <= Datenbank::Anzahl_Lieder; ++i) {
            const QString& titel = Datenbank::Lieder[static_cast<std::size_t>(i)].Titel;
            const bool neu = titel.startsWith(QStringLiteral("Neu "));
            const int k = titel.mid(4).toInt();
            if (k < 1 || k > (neu ? Neu : Alt)) {
                ADD_FAILURE() << "record " << i << " names no song: " << titel.toStdString();
                continue;
            }
            EXPECT_EQ(lies_Bytes(Song(i)), neu ? Neues_Lied(k) : Altes_Lied(k)) << i;
            if (neu) genannt[static_cast<std::size_t>(k)] = true;
        }
        for (int k = 1; k <= Neu; ++k)
            EXPECT_TRUE(genannt[static_cast<std::size_t>(k)] || lies_Bytes(quelle(k)) == Neues_Lied(k))
                << "song " << k << " is lost";
        for (const QString& name :
             QDir(db()).entryList({QStringLiteral("*.MP3"), QStringLiteral(".*.MP3.neu")}, QDir::Files | QDir::Hidden))
            EXPECT_TRUE(!name.startsWith(QLatin1Char('.')) && name.left(8).toInt() <= Datenbank::Anzahl_Lieder)
                << name.toStdString() << " is left over";
    }

    // The next start: it opens a whole database, asking nothing but about the lock of the killed
    // process.
    void oeffne() {
        leeren();
        Datenbank::DB_Verzeichnis = db();
        Datenbank::Datenbank_speichern = true;
        boxen.shown.clear();
        ASSERT_TRUE(Datenbank::oeffne_Datenbank());
        for (const auto& b : boxen.shown)
            EXPECT_TRUE(b.buttons == forms::vbOKOnly || b.text.contains(QStringLiteral("ist bereits geöffnet")))
                << b.text.toStdString();
    }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(AufnahmeAbbruchTest, AKillAtEveryStepOfAnIntakeLeavesEverySongWholeAndNothingTheNextIntakeCannotClear) {
    const Bytes vorher = lege_an(Alt);
    // Files on another file system, which a move copies (as a copy does) and lets go after the save.
    QTemporaryDir anderes(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    ASSERT_TRUE(anderes.isValid());
    const auto fremd = [&](int k) { return anderes.filePath(QStringLiteral("%1.mp3").arg(k)); };
    for (int k = 1; k <= Neu; ++k) testhilfen::schreibe_Bytes(fremd(k), Neues_Lied(k));
    const Bytes fremd_vorher = abbruch::Inhalt(anderes.path());
    struct Fall {
        bool bewegen;
        bool von_anderem_Dateisystem;
    };
    for (const Fall fall : {Fall{false, false}, Fall{true, false}, Fall{true, true}}) {
        const bool bewegen = fall.bewegen;
        const QString art = bewegen ? QStringLiteral("bewegen") : QStringLiteral("kopieren");
        SCOPED_TRACE(art.toStdString() + (fall.von_anderem_Dateisystem ? " from another file system" : ""));
        const QStringList weitere = fall.von_anderem_Dateisystem ? QStringList{anderes.path()} : QStringList{};
        const auto quelle = [&](int k) { return fall.von_anderem_Dateisystem ? fremd(k) : Quelle(k); };
        int Schritte = 0, nur_kopiert = 0, an_beiden_Orten = 0, neu_gefunden = 0;
        for (long schritt = 1;; ++schritt) {
            ASSERT_LT(schritt, 500) << "the intake never ended";
            SCOPED_TRACE(schritt);
            abbruch::stelle_her(anderes.path(), fremd_vorher);
            const bool getoetet = laufe_ab(vorher, art, schritt, weitere);
            Schritte += getoetet;

            ASSERT_NO_FATAL_FAILURE(oeffne());
            const int n = Datenbank::Anzahl_Lieder;
            ASSERT_TRUE(n == Alt || n == Alt + Neu) << n;
            neu_gefunden += n == Alt + Neu;
            // Every song the database names has its whole file.
            for (int i = 1; i <= n; ++i)
                EXPECT_EQ(lies_Bytes(Song(i)), i <= Alt ? Altes_Lied(i) : Neues_Lied(i - Alt)) << i;
            // Every new song is whole in its source, or the database names it; a copy never takes
            // its source.
            bool doppelt = false;
            for (int k = 1; k <= Neu; ++k) {
                const bool in_der_Quelle = lies_Bytes(quelle(k)) == Neues_Lied(k);
                EXPECT_TRUE(in_der_Quelle || n >= Alt + k) << k;
                if (!bewegen || n == Alt) {
                    EXPECT_TRUE(in_der_Quelle) << k;
                }
                doppelt = doppelt || (in_der_Quelle && n >= Alt + k);
            }
            nur_kopiert += n == Alt && QFileInfo::exists(Song(Alt + Neu));
            an_beiden_Orten += bewegen && doppelt;
            if (!getoetet) {
                EXPECT_EQ(n, Alt + Neu);
                for (int k = 1; k <= Neu; ++k) EXPECT_EQ(QFileInfo::exists(quelle(k)), !bewegen) << k;
                pruefe_Aufnahme(quelle);
                break;
            }
            // The next intake clears what the killed one left, asks nothing about it and takes
            // every song still in its source.
            int code = 0;
            ASSERT_FALSE(laufe_bis(art, 0, code, weitere));
            EXPECT_TRUE(code == 0 || (code == 3 && bewegen)) << code;
            ASSERT_NO_FATAL_FAILURE(oeffne());
            EXPECT_GE(Datenbank::Anzahl_Lieder, Alt + Neu);
            pruefe_Aufnahme(quelle);
        }
        // Every step was met: the copies, the batch's sync, the save, the sources' removal.
        EXPECT_GE(Schritte, 20);
        EXPECT_GT(nur_kopiert, 0) << "a kill between the batch and the save that names it";
        if (bewegen) {
            EXPECT_GT(an_beiden_Orten, 0) << "a kill between the save and the removal of the sources";
        }
        EXPECT_GT(neu_gefunden, 0);
    }
}

TEST_F(AufnahmeAbbruchTest, AKillAtEveryStepOfWritingThePortionFilesLeavesOnlyWholeOnes) {
    // Six songs of 400 kB: three portions of 1 MB, two songs each.
    const Bytes vorher = lege_an(6);
    int Schritte = 0, teilweise = 0;
    for (long schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 500) << "the backup never ended";
        SCOPED_TRACE(schritt);
        const bool getoetet = laufe_ab(vorher, QStringLiteral("portionen"), schritt);
        Schritte += getoetet;

        ASSERT_NO_FATAL_FAILURE(oeffne());
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 6);
        const QStringList dateien = QDir(Portionen()).entryList({QStringLiteral("*.MBP")}, QDir::Files);
        for (const QString& name : dateien) {
            std::vector<std::int32_t> nummern;
            EXPECT_TRUE(Portionsdatei::lies(Portionen() + name, nummern)) << name.toStdString();
            EXPECT_EQ(nummern.size(), 2u) << name.toStdString();
        }
        teilweise += !dateien.isEmpty() && dateien.size() < 3;
        if (!getoetet) {
            EXPECT_EQ(dateien.size(), 3);
            break;
        }
    }
    EXPECT_GE(Schritte, 10);
    EXPECT_GT(teilweise, 0);
}

TEST_F(AufnahmeAbbruchTest, AKillAtEveryStepOfFillingGapsLeavesEveryRecordWithItsOwnSongsFile) {
    // Six songs whose files 2 and 4 are missing: songs 6 and 5 move into their numbers.
    lege_an(6);
    QFile::remove(Song(2));
    QFile::remove(Song(4));
    const Bytes vorher = abbruch::Inhalt(ordner.pfad());
    int Schritte = 0, halb = 0;
    for (long schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 200) << "the gap filling never ended";
        SCOPED_TRACE(schritt);
        const bool getoetet = laufe_ab(vorher, QStringLiteral("luecken"), schritt);
        Schritte += getoetet;
        halb += QFileInfo::exists(db() + QStringLiteral(".MP3_Info.UMN")) && !QFileInfo::exists(Song(6));

        ASSERT_NO_FATAL_FAILURE(oeffne());
        const int n = Datenbank::Anzahl_Lieder;
        ASSERT_TRUE(n == 6 || n == 4) << n;
        const std::vector<bool> genannt = pruefe_Datensaetze(6, {2, 4});
        for (const int k : {1, 3, 5, 6}) EXPECT_TRUE(genannt[static_cast<std::size_t>(k)]) << k;
        EXPECT_FALSE(QFileInfo::exists(db() + QStringLiteral(".MP3_Info.UMN")));
        if (!getoetet) {
            EXPECT_EQ(n, 4);
            break;
        }
    }
    EXPECT_GE(Schritte, 6);
    EXPECT_GT(halb, 0) << "a kill after a rename";
}

TEST_F(AufnahmeAbbruchTest, AKillAtEveryStepOfADissolveByMovingLeavesEveryRecordWithItsOwnSongsFile) {
    // Four songs into folders by artist in the database's own folder; the folder of song 2's
    // artist cannot be made (a file has its name), so song 2 stays and takes number 1.
    lege_an(4);
    oeffne();
    Datenbank::Lieder[2].Artist = QStringLiteral("Block");
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    leeren();
    testhilfen::schreibe_Bytes(db() + QStringLiteral("Block"), "kein Ordner");
    const Bytes vorher = abbruch::Inhalt(ordner.pfad());
    const auto draussen = [&](int k) { return db() + QStringLiteral("Artist/Alt %1.mp3").arg(k); };
    int Schritte = 0, halb = 0;
    for (long schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 300) << "the dissolve never ended";
        SCOPED_TRACE(schritt);
        QDir(db() + QStringLiteral("Artist")).removeRecursively();
        const bool getoetet = laufe_ab(vorher, QStringLiteral("aufloesen"), schritt);
        Schritte += getoetet;

        ASSERT_NO_FATAL_FAILURE(oeffne());
        const int n = Datenbank::Anzahl_Lieder;
        ASSERT_TRUE(n == 4 || n == 1) << n;
        const std::vector<bool> genannt = pruefe_Datensaetze(4);
        // Every song is named by the database or lies whole in its new folder.
        EXPECT_TRUE(genannt[2]);
        for (const int k : {1, 3, 4})
            EXPECT_TRUE(genannt[static_cast<std::size_t>(k)] || lies_Bytes(draussen(k)) == Altes_Lied(k)) << k;
        EXPECT_FALSE(QFileInfo::exists(db() + QStringLiteral(".MP3_Info.UMN")));
        halb += n == 4 && QFileInfo::exists(draussen(1));
        if (!getoetet) {
            EXPECT_EQ(n, 1);
            // Nothing of the moved songs stays in the database folder.
            EXPECT_EQ(
                QDir(db()).entryList({QStringLiteral("*.MP3"), QStringLiteral(".*.weg")}, QDir::Files | QDir::Hidden),
                QStringList{QStringLiteral("00000001.MP3")});
            break;
        }
    }
    EXPECT_GE(Schritte, 10);
    EXPECT_GT(halb, 0) << "a kill after the copies and before the save";
}
