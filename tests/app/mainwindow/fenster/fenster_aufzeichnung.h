#pragma once

#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/mainwindow/fenster/playlistfenster.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The windows that the main window opens, recorded: every operation adds its line to one log
// (questions such as offen() are answered, not logged). Installed while the set lives.
namespace aufgezeichnet {

// A window of interface Anbindung whose operations write into the shared log.
template <class Anbindung> class Aufzeichner : public Anbindung {
public:
    explicit Aufzeichner(QStringList& log) : log_(log) {}

protected:
    QStringList& log_;
};

// The playlist window as the main window reaches it.
class Playlist final : public Playlistfenster {
public:
    explicit Playlist(QStringList& log) : log_(log) {}
    void zeigen() override { log_ << QStringLiteral("zeige_Playlistfenster"); }
    void add_Lied(std::int32_t nr, bool nachfragen) override {
        log_ << QStringLiteral("Playlist_add_Lied(%1)").arg(nr);
        Lieder << nr;
        Nachfragen << nachfragen;
    }
    bool Neu() override {
        log_ << QStringLiteral("Playlist_Neu");
        return Neu_gelingt;
    }
    void Fensterzustand(Qt::WindowStates /*zustand*/) override { log_ << QStringLiteral("Playlist_Fensterzustand"); }
    void verstecken() override { log_ << QStringLiteral("Playlist_verstecken"); }
    void platzieren(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        log_ << QStringLiteral("Playlist_platzieren");
    }
    bool schliessen_mit_Hauptfenster(bool /*erzwungen*/) override {
        log_ << QStringLiteral("Playlist_schliessen");
        return schliessen_gelingt;
    }

    bool Neu_gelingt = true;
    bool schliessen_gelingt = true;
    QList<int> Lieder;
    QList<bool> Nachfragen;

private:
    QStringList& log_;
};

// The album manager as the main window reaches it.
class Alben final : public Albenfenster {
public:
    explicit Alben(QStringList& log) : log_(log) {}
    void alle_aus_Datenbank_hinzufügen() override { log_ << QStringLiteral("Alben_alle_hinzufuegen"); }
    void schliessen(bool mit_Hauptfenster) override {
        log_ << QStringLiteral("Alben_schliessen(%1)").arg(mit_Hauptfenster);
    }

private:
    QStringList& log_;
};

// The comparison windows as the main window reaches them.
class Vergleichsergebnis final : public Vergleichsfenster {
public:
    explicit Vergleichsergebnis(QStringList& log) : log_(log) {}
    void schliessen() override { log_ << QStringLiteral("Vergleichsergebnis_schliessen"); }

private:
    QStringList& log_;
};

class Live_Abgleich final : public Live_Abgleichfenster {
public:
    explicit Live_Abgleich(QStringList& log) : log_(log) {}
    void schliessen() override { log_ << QStringLiteral("Live_abgleich_schliessen"); }

private:
    QStringList& log_;
};

// The playlist window, the album manager and the comparison windows, recorded into log and
// installed in the main window f while the set lives.
class Alle_Fenster {
public:
    explicit Alle_Fenster(Soravel& f) : hauptfenster_(f) {
        f.Playlist_Fenster = &playlist;
        f.Alben_Fenster = &alben;
        f.Vergleich_Fenster = &vergleichsergebnis;
        f.Abgleich_Fenster = &live_abgleich;
    }
    ~Alle_Fenster() {
        hauptfenster_.Playlist_Fenster = nullptr;
        hauptfenster_.Alben_Fenster = nullptr;
        hauptfenster_.Vergleich_Fenster = nullptr;
        hauptfenster_.Abgleich_Fenster = nullptr;
    }
    Alle_Fenster(const Alle_Fenster&) = delete;
    Alle_Fenster& operator=(const Alle_Fenster&) = delete;

    // How often the operation of that line was run.
    int Aufrufe(const char* zeile) const { return static_cast<int>(log.count(QString::fromUtf8(zeile))); }

    QStringList log;
    Playlist playlist{log};
    Alben alben{log};
    Vergleichsergebnis vergleichsergebnis{log};
    Live_Abgleich live_abgleich{log};

private:
    Soravel& hauptfenster_;
};

} // namespace aufgezeichnet
