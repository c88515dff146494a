#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Real MP3 files as an encoder makes them, for the benchmarks that read or copy songs: four
// seconds of two tones with a little noise, encoded by mpv in a few ways that real collections hold
// (constant and variable bit rate with a Xing header, titles in an ID3 version 2 tag, and a version 2
// tag too long for the first frame to lie in the bytes a reader searches).
namespace bench_kodiert {

struct Kodierung {
    const char* Name;
    QStringList Optionen;
};

std::vector<Kodierung> Kodierungen();

// mpv on the search path; empty when it is missing.
QString mpv();

// Encodes the sound into ziel and answers the file's bytes; empty (after a line on stderr) when
// mpv is missing or cannot encode.
QByteArray kodiere(const Kodierung& k, const QString& ziel);

} // namespace bench_kodiert
