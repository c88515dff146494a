// libFuzzer harness of the song database file "MP3_Info.MDB": any bytes must read or be refused
// without a fault, as the tables from memory and as the file of a database folder, old layouts
// converted. Two properties are checked beside: reading with and without loading agrees, and a
// database that was opened and saved reads back to the same file when it is saved again.
#include "app/core/datenbank.h"
#include "platform/runtime/linefile.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "fuzz_datenbank: %s\n", was);
    std::abort();
}

// The tables after the two header fields, as the header check leaves the reader.
bool lese_aus_Speicher(const QByteArray& bytes, bool laden) {
    rt::LineReader datei;
    datei.openBytes(bytes);
    datei.readField();
    datei.readField();
    // The tables are large: one set serves every reading, which overwrites what it reads.
    static Datenbank::Tabellen t;
    return Datenbank::lese_Tabellen(datei, t, laden);
}

QByteArray Inhalt_von(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) Fehler("the saved database cannot be read");
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Loading only adds the repair of categories and the progress reports.
    if (lese_aus_Speicher(bytes, false) != lese_aus_Speicher(bytes, true))
        Fehler("reading with and without loading disagree");

    const fuzz::Ordner& ordner = fuzz::ordner();
    QDir(ordner.pfad()).removeRecursively();
    QDir().mkpath(ordner.pfad());
    const QString pfad = ordner.schreibe(QStringLiteral("MP3_Info.MDB"), data, size);
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.pfad();
    if (Datenbank::oeffne_Datenbank() && !Datenbank::nur_Temp_konvertiert) {
        if (!Datenbank::speichere_Datenbank(false)) Fehler("an opened database cannot be saved");
        const QByteArray gespeichert = Inhalt_von(pfad);
        if (!Datenbank::oeffne_Datenbank()) Fehler("a saved database does not open again");
        if (!Datenbank::speichere_Datenbank(false)) Fehler("a reopened database cannot be saved");
        if (Inhalt_von(pfad) != gespeichert) Fehler("a saved database reads back otherwise");
    }
    return 0;
}
