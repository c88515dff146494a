#pragma once

#include "app/core/datenbank.h"

// What the song database does beside its own file: the lock file, the converters of old
// layouts, the album file, the ignore list, the setting "Lieder-Namen lesen" and the song files.
// The program installs one of these at start (Datenbank::setze_Hooks).
class Datenbank_Dienste : public Datenbank::Hooks {
public:
    bool pruefe_Zugriffsdatei() override;
    void schreibe_Zugriffsdatei() override;
    bool konvertiere_Datenbank_Schemas(QString& pfad, rt::LineReader& datei) override;
    bool konvertiere_Datenbank_Zeiten(QString& pfad, rt::LineReader& datei) override;
    bool Alben_geändert() override;
    bool schreibe_Alben_Datei() override;
    bool Ignorieren_geändert() override;
    bool schreibe_Ignorieren_Liste() override;
    bool Lieder_Namen_lesen() override;
    void lese_Lied_aus_Datei(std::int32_t nr, Datenbank::Lied& lied) override;
};
