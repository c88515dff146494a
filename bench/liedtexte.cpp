#include "bench/liedtexte.h"

#include <QStringList>

#include <array>

namespace bench_liedtexte {

namespace {

// Each word as a tag would hold it and in plain letters.
struct Wort {
    const char* realistisch;
    const char* einfach;
};
constexpr std::array<Wort, 24> Woerter{
    {{"Größe", "Grosse"},   {"Straße", "Strasse"}, {"Über", "Ueber"},  {"„Liebe“", "Liebe"},
     {"Träume", "Traeume"}, {"L’amour", "Lamour"}, {"–", "und"},       {"Mädchen", "Maedchen"},
     {"5 €", "5 Euro"},     {"Öl", "Oel"},         {"Tanz", "Tanz"},   {"Nacht", "Nacht"},
     {"Sommer", "Sommer"},  {"“Blue”", "Blue"},    {"Fluss", "Fluss"}, {"weiß", "weiss"},
     {"Zürich", "Zuerich"}, {"Köln", "Koeln"},     {"Herz", "Herz"},   {"Ärger", "Aerger"},
     {"don’t", "dont"},     {"(Remix)", "Remix"},  {"Süß", "Suess"},   {"Rock’n’Roll", "RocknRoll"}}};

// Words chosen by a fixed scramble of the number, so that neighbouring numbers sort far apart.
QString Wortfolge(unsigned nr, int anzahl, bool realistisch) {
    QStringList teile;
    unsigned x = nr * 2654435761U + 12345U;
    for (int i = 0; i < anzahl; ++i) {
        const Wort& w = Woerter[x % Woerter.size()];
        teile << QString::fromUtf8(realistisch ? w.realistisch : w.einfach);
        x = x * 1103515245U + 12345U;
        x ^= x >> 13;
    }
    return teile.join(QLatin1Char(' '));
}

} // namespace

QString Artist(int nr, bool realistisch) {
    // 800 artists of two words and a number.
    const unsigned a = static_cast<unsigned>(nr) * 7919U % 800U;
    return Wortfolge(a, 2, realistisch) + QLatin1Char(' ') + QString::number(a % 50);
}

QString Titel(int nr, bool realistisch) {
    return Wortfolge(static_cast<unsigned>(nr) + 100000U, 3 + nr % 3, realistisch);
}

} // namespace bench_liedtexte
