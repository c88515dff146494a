#pragma once

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/mp3_tag.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/val.h"
#include "platform/shell/fileopdialogs.h"
#include "tests/support/doubles/installedwhilealive.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace aufnahme {

// The file operation's questions and progress, with a hook at each progress step of a source
// (another program acting meanwhile, or the user cancelling: answer false). Within a job the steps
// come through the job's display, which it is too while it lives.
class Dateiaktionen final : public shell::FileOperationDialogs,
                            public Fortschrittsanzeige,
                            private forms::InstalledWhileAlive<shell::FileOperationDialogs> {
public:
    Dateiaktionen() : InstalledWhileAlive(this) { setze_Fortschrittsanzeige(this); }
    ~Dateiaktionen() override { setze_Fortschrittsanzeige(nullptr); }
    Dateiaktionen(const Dateiaktionen&) = delete;
    Dateiaktionen& operator=(const Dateiaktionen&) = delete;

    std::function<bool(const QString& von)> bei_Schritt;
    shell::Answer Ersetzen = shell::Answer::Yes;
    QStringList Ersetzen_gefragt;

    void setze_Beschreibung(const QString&) override {}
    void anzeigen(std::int32_t) override {}
    bool Dateischritt(const QString& von, std::int64_t, std::int64_t) override {
        return !bei_Schritt || bei_Schritt(von);
    }
    void beginProgress(QWidget*, const QString&, bool) override {}
    bool progress(const QString& from, const QString&, qint64, qint64) override {
        return !bei_Schritt || bei_Schritt(from);
    }
    void endProgress() override {}
    shell::Answer confirmReplace(QWidget*, const QString& target, const QString&) override {
        Ersetzen_gefragt << target;
        return Ersetzen;
    }
    shell::Answer confirmCreateFolder(QWidget*, const QString&) override { return shell::Answer::Yes; }
};

class Fortschritts_Protokoll final : public Fortschrittsanzeige {
public:
    Fortschritts_Protokoll() { setze_Fortschrittsanzeige(this); }
    ~Fortschritts_Protokoll() override { setze_Fortschrittsanzeige(nullptr); }
    void setze_Beschreibung(const QString& text) override { Beschreibungen << text; }
    void anzeigen(std::int32_t) override {}
    QStringList Beschreibungen;
};

inline rt::DateTime Zeitpunkt(int tag, int stunde, int minute, int sekunde) {
    rt::DateTime d;
    rt::DateTime::DateSerial(2024, 3, tag, d);
    return d + rt::DateTime::TimeSerial(stunde, minute, sekunde);
}

// A database folder with an empty song table (six categories), made for it and to be saved, and
// a folder of new files.
class Aufnahme_Test : public ::testing::Test {
protected:
    Aufnahme_Test() {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        // A moving intake saves the tables into the folder they were made for.
        Datenbank::Datenbank_speichern = true;
        Albendaten::reset();
    }
    ~Aufnahme_Test() override {
        Datenbank::reset();
        Albendaten::reset();
    }

    // An MP3 file of that length with a tag, modified at zeit plus millisekunden.
    static QString schreibe(const QString& pfad, std::int64_t laenge, const QByteArray& artist, const QByteArray& titel,
                            rt::DateTime zeit = Zeitpunkt(1, 12, 0, 0), int millisekunden = 0) {
        testhilfen::ID3v1 tag;
        tag.Artist = artist;
        tag.Titel = titel;
        EXPECT_TRUE(testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(2), laenge, testhilfen::ID3v1_Tag(tag)));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(zeit.toQDateTime().addMSecs(millisekunden), QFileDevice::FileModificationTime));
        return pfad;
    }
    QString neu(const QString& name, std::int64_t laenge, const QByteArray& artist = "Artist",
                const QByteArray& titel = "Titel", rt::DateTime zeit = Zeitpunkt(1, 12, 0, 0), int ms = 0) {
        return schreibe(quellen.datei(name), laenge, artist, titel, zeit, ms);
    }
    // Song Anzahl_Lieder+1 of the table, with its file (unless ohne_Datei) of that length.
    std::int32_t vorhanden(std::int64_t laenge, const QString& artist, const QString& titel, rt::DateTime zeit,
                           bool mit_Datei = true) {
        const std::int32_t nr = ++Datenbank::Anzahl_Lieder;
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        lied.Artist = artist;
        lied.Titel = titel;
        lied.Kategorie = 1;
        lied.Dateigröße = rt::CLng(static_cast<double>(laenge) / 1024.0);
        if (mit_Datei) schreibe(Song(nr), laenge, artist.toUtf8(), titel.toUtf8(), zeit);
        return nr;
    }
    QString Song(std::int32_t nr) const { return db.pfad() + Lied_Dienste::Lied_Dateiname(nr); }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner quellen;
    forms::ScriptedMessageBoxes meldungen;
    forms::ScriptedInputBoxes eingaben;
    forms::ScriptedFileDialogs dateidialoge;
    Dateiaktionen aktionen;
};

} // namespace aufnahme
