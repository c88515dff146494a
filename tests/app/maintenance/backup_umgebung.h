#pragma once

#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace backup_test {

using fremde_db::Datenbankdatei;
using fremde_db::Lied;

// The open database in a folder of its own with the songs 1..n, an old backup's folder, and the
// scripted dialogs.
class Backup_Test : public ::testing::Test {
protected:
    Backup_Test() {
        Datenbank::reset();
        Backup::reset();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::DB_Verzeichnis = db.pfad();
    }
    ~Backup_Test() override {
        Datenbank::reset();
        Backup::reset();
    }

    void Lieder(const QList<Lied>& lieder) {
        Datenbank::Anzahl_Lieder = static_cast<std::int32_t>(lieder.size());
        for (int i = 0; i < lieder.size(); ++i) {
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(i) + 1];
            lied.Artist = lieder[i].Artist;
            lied.Titel = lieder[i].Titel;
            lied.Dateigröße = lieder[i].kB;
            lied.Kategorie = lieder[i].Kategorie;
        }
    }
    // A backup directory file of the open database with these entries.
    static void Verzeichnis(const QList<Backup::Eintrag>& eintraege) {
        Backup::beginne_neu();
        Backup::Backup_Verzeichnis_Anzahl = static_cast<std::int32_t>(eintraege.size());
        for (int i = 0; i < eintraege.size(); ++i)
            Backup::Backup_Verzeichnis[static_cast<std::size_t>(i) + 1] = eintraege[i];
        ASSERT_TRUE(Backup::schreibe_Backup_Verzeichnis());
        Backup::reset();
    }
    // The old backup's database; its folder is the next answer of the folder dialog.
    void altes_Backup(const QByteArray& datei) {
        testhilfen::schreibe_Bytes(alt.datei(QStringLiteral("MP3_Info.MDB")), datei);
        ordner.answer(alt.pfad());
    }
    QStringList Texte() const {
        QStringList t;
        for (const auto& s : boxen.shown) t << s.text;
        return t;
    }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner alt;
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedInputBoxes eingaben;
    forms::ScriptedFolderDialogs ordner;
};

} // namespace backup_test
