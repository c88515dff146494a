#include "app/collections/fenster/dbadd_kategorien.h"

DBadd_Kategorien::DBadd_Kategorien(Soravel& /*hauptfenster*/, Kategorie_bearbeiten& /*editor*/) {}
DBadd_Kategorien::~DBadd_Kategorien() = default;

void DBadd_Kategorien::Init(const QStringList& /*alte_Namen*/, std::vector<std::uint8_t> /*kategorien*/,
                            std::int32_t /*album*/, std::unique_ptr<Lied_Eintrag::Neue_Playlist> /*playlist*/,
                            std::unique_ptr<Lied_Eintrag::Aufnahme> /*laeuft*/) {}
