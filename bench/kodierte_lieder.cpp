/*
 * Makes MP3 files from a synthetic sound by running mpv as a child process. Kodierungen supplies
 * the sets of options, and kodiere appends one set to the fixed arguments, waits for mpv and reads
 * the written file back.
 */
#include "bench/kodierte_lieder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace bench_kodiert {

namespace {

// Four seconds of two tones with a little noise, so that the variable bit rate varies.
const QString Klang = QStringLiteral(
    "av://lavfi:aevalsrc=0.4*sin(440*2*PI*t)+0.05*random(0)|0.4*sin(554*2*PI*t)+0.05*random(1):s=44100:d=4");

} // namespace

std::vector<Kodierung> Kodierungen() {
    // Six characters a thousand times give a comment of 6000 characters.
    const QString langer_Kommentar = QStringLiteral("Notiz ").repeated(1000);
    return {
        {"CBR_192k", {QStringLiteral("--oacopts=b=192k")}},
        {"VBR_Xing", {QStringLiteral("--oacopts=flags=+qscale,global_quality=472")}},
        {"ID3v2_Texte",
         {QStringLiteral("--oacopts=b=128k"),
          QStringLiteral("--oset-metadata=title=\"Über „Straßen“ – 5 €\",artist=\"Die Ärzte’s Söhne\","
                         "album=\"Größte Hits – Live\"")}},
        {"ID3v2_lang",
         {QStringLiteral("--oacopts=b=128k"),
          QStringLiteral("--oset-metadata=title=\"Über „Straßen“\",comment=\"%1\"").arg(langer_Kommentar)}},
    };
}

QString mpv() { return QStandardPaths::findExecutable(QStringLiteral("mpv")); }

QByteArray kodiere(const Kodierung& k, const QString& ziel) {
    const QString programm = mpv();
    QByteArray bytes;
    if (!programm.isEmpty()) {
        QProcess p;
        p.start(programm, QStringList{QStringLiteral("--no-config"), QStringLiteral("--really-quiet"), Klang,
                                      QStringLiteral("--o=") + ziel, QStringLiteral("--oac=libmp3lame")} +
                              k.Optionen);
        QFile f(ziel);
        // The file is opened only after a normal exit with code 0, so what a failed run left
        // behind is not read. After 60 seconds the wait gives up, and the destructor of p kills an
        // mpv that is still running.
        if (p.waitForFinished(60'000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
            f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    // An empty file after a successful exit ends here too and is reported as "cannot encode".
    if (bytes.isEmpty())
        std::fprintf(stderr, "mpv %s: no encoder-made MP3 %s\n", programm.isEmpty() ? "not found" : "cannot encode",
                     k.Name);
    return bytes;
}

} // namespace bench_kodiert
