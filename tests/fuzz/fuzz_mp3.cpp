// libFuzzer harness of the ID3 version 1 tag and the MPEG header reader: any file must read or be
// refused without a fault. Beside: the combined reading agrees with the two single readers, and a
// tag written from what was read reads back the same.
#include "app/core/mp3_tag.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "fuzz_mp3: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace MP3_Tag;
    const QString datei = fuzz::ordner().schreibe(QStringLiteral("00000001.MP3"), data, size);

    const Ergebnis beide = lese_Tag_und_Header(datei);
    if (beide.Laenge != static_cast<std::int64_t>(size)) Fehler("wrong file length");
    if (lese_ID3_Tag(datei) != beide.Tag) Fehler("the tag readers disagree");
    if (lese_MP3_Header(datei) != beide.Spielzeit) Fehler("the header readers disagree");

    // The tag that was read, or an empty one, written into the file and read again.
    const Tag geschrieben = beide.Tag.value_or(Tag{});
    if (!schreibe_ID3_Tag(datei, geschrieben)) Fehler("the tag cannot be written");
    const qint64 laenge = QFileInfo(datei).size();
    if (laenge != static_cast<qint64>(size) + (beide.Tag ? 0 : 128)) Fehler("writing the tag changed the file length");
    if (lese_ID3_Tag(datei) != geschrieben) Fehler("a written tag reads back otherwise");
    return 0;
}
