#pragma once

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// A title as a test writes it: artist, title, and the song it stands for (0: none).
struct Testtitel {
    const char* artist;
    const char* titel;
    std::int32_t lied = 0;
    int minuten = 0;
    int sekunden = 0;
};

// The percentages and descriptions the progress display was given.
class Fortschritt_Aufzeichnung final : public Fortschrittsanzeige {
public:
    Fortschritt_Aufzeichnung() { setze_Fortschrittsanzeige(this); }
    ~Fortschritt_Aufzeichnung() override { setze_Fortschrittsanzeige(nullptr); }
    Fortschritt_Aufzeichnung(const Fortschritt_Aufzeichnung&) = delete;
    Fortschritt_Aufzeichnung& operator=(const Fortschritt_Aufzeichnung&) = delete;
    void setze_Beschreibung(const QString& text) override { Beschreibungen << text; }
    void anzeigen(std::int32_t prozent) override { Prozente.push_back(prozent); }

    QStringList Beschreibungen;
    std::vector<std::int32_t> Prozente;
};

// An open database in a folder of its own, with a manual clock and scripted message boxes; the
// song and album tables are empty before and after each test.
class Alben_Test : public ::testing::Test {
protected:
    Alben_Test() {
        Datenbank::reset();
        Albendaten::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        rt::DateTime heute;
        rt::DateTime::DateSerial(2025, 6, 1, heute);
        uhr.set(heute);
        rt::setClock(&uhr);
        Albendaten::Alben_geladen = true;
    }
    ~Alben_Test() override {
        rt::setClock(nullptr);
        Albendaten::reset();
        Datenbank::reset();
    }

    // Appends a song to the table; answers its number.
    static std::int32_t Lied(const char* artist, const char* titel, int minuten = 3, int sekunden = 0) {
        const std::int32_t nr = ++Datenbank::Anzahl_Lieder;
        Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        l.Artist = QString::fromUtf8(artist);
        l.Titel = QString::fromUtf8(titel);
        l.Dauer = rt::DateTime::TimeSerial(0, minuten, sekunden);
        return nr;
    }

    // Appends an album to set 0 as the manager makes one; answers its number.
    static std::int32_t Album(const char* interpret, const char* titel,
                              std::initializer_list<Testtitel> titelliste = {}) {
        const std::int32_t a = Albendaten::neues_Album();
        Albendaten::Alben(0, a).Interpret = QString::fromUtf8(interpret);
        Albendaten::Alben(0, a).Titel = QString::fromUtf8(titel);
        for (const Testtitel& t : titelliste) {
            const std::int32_t nr = Albendaten::neuer_Album_Titel(a);
            Albendaten::Album_Titel& at = Albendaten::Alben_Titel(0, a, nr);
            at.Interpret = QString::fromUtf8(t.artist);
            at.Titel = QString::fromUtf8(t.titel);
            at.verknuepft = t.lied != 0;
            at.Lied_Nr = t.lied;
            at.Dauer = rt::DateTime::TimeSerial(0, t.minuten, t.sekunden);
        }
        return a;
    }

    testhilfen::Temp_Ordner ordner;
    rt::ManualClock uhr;
    forms::ScriptedMessageBoxes boxen;
};
