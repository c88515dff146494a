#pragma once

#include <QString>

// Artists and titles of a song collection for the benchmarks. The realistic texts mix plain
// words with what real tags hold: typographic quotes and apostrophes, dashes, umlauts, "ß" and
// "€"; the plain texts hold letters, digits and blanks only. Both are made from the number
// alone, so every run sees the same texts.
namespace bench_liedtexte {

QString Artist(int nr, bool realistisch);
QString Titel(int nr, bool realistisch);

} // namespace bench_liedtexte
