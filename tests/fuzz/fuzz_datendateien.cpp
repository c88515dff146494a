// libFuzzer harness of the smaller data files of a database: the first byte chooses the reader
// (0 the album file read for an import, 1 the ignore list "MP3_Info.LIL", 2 the backup directory
// "MP3_Info.BKV"; other values fold onto these), the rest is the file. Any bytes must read or be
// refused without a fault, and a refused file leaves the table as it was.
#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString Marke = QStringLiteral("vor dem Lesen");

void pruefe(bool gelesen, bool unveraendert, const char* tabelle) {
    if (gelesen || unveraendert) return;
    std::fprintf(stderr, "fuzz_datendateien: a refused file changed the %s\n", tabelle);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1; // no reader chosen: not worth keeping in the corpus
    const fuzz::Ordner& ordner = fuzz::ordner();
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.pfad();
    // Every table holds one entry before the reading.
    switch (data[0] % 3) {
    case 0: {
        using namespace Albendaten;
        reset();
        Anzahl_Alben[1] = 1;
        Alben(1, 1).Titel = Marke;
        const bool gelesen = lese_Alben_Datei(ordner.schreibe(QStringLiteral("Import.ALB"), data + 1, size - 1));
        pruefe(gelesen, Anzahl_Alben[1] == 1 && Alben(1, 1).Titel == Marke, "albums");
        reset();
        break;
    }
    case 1: {
        using namespace Ignorieren;
        reset();
        Ignorieren_Anzahl = 1;
        Ignorieren_Liste[1].Titel = Marke;
        ordner.schreibe(QStringLiteral("MP3_Info.LIL"), data + 1, size - 1);
        const bool gelesen = lese_Ignorieren_Liste();
        pruefe(gelesen, Ignorieren_Anzahl == 1 && Ignorieren_Liste[1].Titel == Marke, "ignore list");
        reset();
        break;
    }
    default: {
        using namespace Backup;
        reset();
        Backup_Verzeichnis_Anzahl = 1;
        Backup_Verzeichnis[1].Titel = Marke;
        ordner.schreibe(QStringLiteral("MP3_Info.BKV"), data + 1, size - 1);
        const bool gelesen = lese_Backup_Verzeichnis();
        pruefe(gelesen, Backup_Verzeichnis_Anzahl == 1 && Backup_Verzeichnis[1].Titel == Marke, "backup directory");
        reset();
        break;
    }
    }
    Datenbank::reset();
    return 0;
}
