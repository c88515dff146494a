#pragma once

// A main window with songs on disk, the fake player and a hand-driven clock: what the tests of
// playing need.

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/lied_dateioperationen.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/doubles/scriptedrandom.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/programmzustand.h"
#include "tests/support/spielernachrichten.h"
#include "tests/support/testhilfen.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace spielen {

// What the program's start-up binds: the player start runs the window's tick. The song services
// see no selected song and the quick search keeps its focus, on purpose: these tests read play
// counts from the table, and a focus that moved would steer their keys elsewhere. Deleting and
// replacing songs reach the window as in the program.
class Bindung final : public WinAmp_Steuerung::Hooks, public Lied_Dienste::Hooks, public Lied_loeschen::Hooks {
public:
    explicit Bindung(Soravel& f) : f_(f) {}
    void Timer_Timer() override { f_.Timer_Timer(); }
    void WinAmp_Vol_Change() override { Fernsteuerung_Panel::WinAmp_Vol_Change(f_); }
    void Schnellsuche_fokussieren() override {}
    std::int32_t ausgewaehltes_Lied() override { return 0; }
    void zeige_Anzahl(std::int32_t) override {}
    QWidget* Besitzer() override { return &f_; }
    void Lied_kopieren() override { Lied_Dateioperationen::Lied_kopieren_Click(f_); }

private:
    Soravel& f_;
};

class Spielfenster_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    // Songs 1..anzahl, all in category 2; play counts as given (the rest 0).
    void SetUp() override {
        testhilfen::leere_Playerzustand();
        Lied_Dienste::reset();
        Datenbank::reset();
        Albendaten::reset();
        Einstellungen::lese_Einstellungen({});
        rt::setClock(&uhr);
        rt::setRandomSource(&zufall);
        WinAmp_Steuerung::setze_Hooks(&bindung);
        Lied_Dienste::setze_Hooks(&bindung);
        Lied_loeschen::setze_Hooks(&bindung);
        testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mpv")), "");
        Einstellungen::WinAmp_Verzeichnis = ordner.pfad();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Datenbank::Anzahl_Kategorien = 4;
        const char* namen[] = {"Alle", "Rock", "Pop", "Dance"};
        for (int k = 1; k <= 4; ++k)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QString::fromUtf8(namen[k - 1]);
        f.Timer->stop();
        lege_Lieder_an(5);
    }
    void TearDown() override {
        Lied_loeschen::setze_Hooks(nullptr);
        Lied_Dienste::setze_Hooks(nullptr);
        WinAmp_Steuerung::setze_Hooks(nullptr);
        rt::setRandomSource(nullptr);
        rt::setClock(nullptr);
        testhilfen::leere_Playerzustand();
        Lied_Dienste::reset();
        Datenbank::reset();
        Albendaten::reset();
    }

    void lege_Lieder_an(int anzahl, const QList<int>& zaehler = {}) {
        for (int nr = 1; nr <= anzahl; ++nr) {
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
            lied.Artist = QStringLiteral("Artist %1").arg(nr, 2, 10, QLatin1Char('0'));
            lied.Titel = QStringLiteral("Titel %1").arg(nr);
            lied.Kategorie = 2;
            lied.Anzahl = nr - 1 < zaehler.size() ? zaehler[nr - 1] : 0;
            lied.Dauer = rt::DateTime::TimeSerial(0, 3, 0);
            testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(4));
        }
        Datenbank::Anzahl_Lieder = anzahl;
        Kategorien::Anz_Kat_Schemas_Click(f, 0);
        Liederliste::aktualisiere_Kategorie_List(f, false);
        f.setEnabled(true);
    }

    QString Pfad(int nr) const { return ordner.pfad() + Lied_Dienste::Lied_Dateiname(nr); }
    // The songs the player was started with, by number.
    QList<int> gestartet() const {
        QList<int> n;
        for (const auto& s : fake.starts) {
            const int i = s.arguments.indexOf(QStringLiteral(".MP3"));
            if (i >= 8) n << s.arguments.mid(i - 8, 8).toInt();
        }
        return n;
    }
    int Kommandos(std::int64_t kommando) const { return testhilfen::Kommandos(fake, kommando); }
    void spiele(int nr) { Lied_Dienste::starte_Lied(nr); }
    void Sekunden(double s) { uhr.advanceMs(static_cast<std::int64_t>(s * 1000)); }

    testhilfen::Temp_Ordner ordner;
    rt::ManualClock uhr{rt::DateTime::fromSeconds(46000LL * 86400 + 36000)};
    rt::ScriptedRandom zufall;
    player::FakePlayer fake;
    forms::ScriptedMessageBoxes boxen;
    Soravel f;
    Bindung bindung{f};
};

} // namespace spielen
