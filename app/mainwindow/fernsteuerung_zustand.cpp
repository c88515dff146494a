#include "app/mainwindow/fernsteuerung_zustand.h"

#include "app/core/fernsteuerung.h"
#include "platform/player/player.h"
#include "platform/runtime/clock.h"

#include <cmath>

bool Fernsteuerung_Zustand::Tick_beginnen() {
    if (Tick_laeuft_) return false;
    Tick_laeuft_ = true;
    return true;
}

Fernsteuerung_Zustand::Takt Fernsteuerung_Zustand::Tick(std::int32_t position_ms, std::int32_t laenge_s) const {
    Takt t;
    if (laenge_s < 1) {
        t.Maximum = 1;
    } else if (!Position_gedrueckt_) {
        t.Maximum = laenge_s;
        t.Wert = static_cast<int>(std::nearbyint(position_ms / 1000.0));
    }
    if (zurueck_gedrueckt_) t.Kommandos.push_back(static_cast<std::int32_t>(player::CommandBack5s));
    if (vor_gedrueckt_) t.Kommandos.push_back(static_cast<std::int32_t>(player::CommandForward5s));
    return t;
}

void Fernsteuerung_Zustand::zurueck_MouseDown() {
    zurueck_gedrueckt_ = true;
    zurueck_Zeitpunkt_ = rt::Now();
}

bool Fernsteuerung_Zustand::zurueck_MouseUp() {
    zurueck_gedrueckt_ = false;
    return Fernsteuerung::kurzer_Klick(zurueck_Zeitpunkt_, rt::Now());
}

void Fernsteuerung_Zustand::vor_MouseDown() {
    vor_gedrueckt_ = true;
    vor_Zeitpunkt_ = rt::Now();
}

bool Fernsteuerung_Zustand::vor_MouseUp() {
    vor_gedrueckt_ = false;
    return Fernsteuerung::kurzer_Klick(vor_Zeitpunkt_, rt::Now());
}

void Fernsteuerung_Zustand::Position_MouseDown() {
    Position_gedrueckt_ = true;
    Position_Zeitpunkt_ = rt::Now();
}

std::optional<std::int32_t> Fernsteuerung_Zustand::Position_MouseUp(double x, double breite, std::int32_t maximum) {
    Position_gedrueckt_ = false;
    if (!Fernsteuerung::kurzer_Klick(Position_Zeitpunkt_, rt::Now())) return std::nullopt;
    return Fernsteuerung::Sprungziel(x, breite, maximum);
}
