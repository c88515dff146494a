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

struct Tag {
    QString Titel, Artist, Album, Jahr, Kommentar;
    std::uint8_t Genre = 0;
    bool operator==(const Tag&) const = default;
};

Tag gelesener_Tag() {
    using namespace MP3_Tag;
    return {Tag_Titel, Tag_Artist, Tag_Album, Tag_Jahr, Tag_Kommentar, Tag_Genre};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace MP3_Tag;
    const QString datei = fuzz::ordner().schreibe(QStringLiteral("00000001.MP3"), data, size);
    reset();
    MP3_Dateiname = datei;

    const Ergebnis beide = lese_Tag_und_Header();
    const Tag tag = gelesener_Tag();
    const std::int32_t minuten = MP3_Header_Wert_2;
    const std::int32_t sekunden = MP3_Header_Wert_1;
    reset();
    MP3_Dateiname = datei;
    if (beide.Laenge != static_cast<std::int64_t>(size)) Fehler("wrong file length");
    if (lese_ID3_Tag() != beide.Tag || (beide.Tag && gelesener_Tag() != tag)) Fehler("the tag readers disagree");
    if (lese_MP3_Header() != beide.Header ||
        (beide.Header && (MP3_Header_Wert_2 != minuten || MP3_Header_Wert_1 != sekunden)))
        Fehler("the header readers disagree");

    // The tag that was read, or an empty one, written into the file and read again.
    reset();
    MP3_Dateiname = datei;
    if (beide.Tag) {
        Tag_Titel = tag.Titel;
        Tag_Artist = tag.Artist;
        Tag_Album = tag.Album;
        Tag_Jahr = tag.Jahr;
        Tag_Kommentar = tag.Kommentar;
        Tag_Genre = tag.Genre;
    }
    const Tag geschrieben = gelesener_Tag();
    if (!schreibe_ID3_Tag()) Fehler("the tag cannot be written");
    const qint64 laenge = QFileInfo(datei).size();
    if (laenge != static_cast<qint64>(size) + (beide.Tag ? 0 : 128)) Fehler("writing the tag changed the file length");
    reset();
    MP3_Dateiname = datei;
    if (!lese_ID3_Tag() || gelesener_Tag() != geschrieben) Fehler("a written tag reads back otherwise");
    reset();
    return 0;
}
