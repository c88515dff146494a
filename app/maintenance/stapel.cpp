#include "app/maintenance/stapel.h"

#include "app/core/fortschritt.h"
#include "platform/shell/fileoperation.h"

#include <QFile>

Stapel::Stapel(QWidget* besitzer, bool bewegen) : bewegen_(bewegen) {
    op_.ParentWnd = besitzer;
    op_.ohne_Sync = true;
}

bool Stapel::bringe(const QString& quelle, const QString& ziel) {
    // A second name costs neither the bytes' copy nor their room on the disk; the source's name
    // goes after the save.
    if (bewegen_ && rt::linkNoReplace(quelle, ziel)) return true;
    op_.ClearSourceFiles();
    op_.AddSourceFile(quelle);
    op_.ClearDestFiles();
    op_.AddDestFile(ziel);
    return op_.CopyFiles();
}

int Stapel::schreibe_neu(const rt::FileToRead& datei, const QString& quelle, const QString& ziel) {
    if (bewegen_ && rt::linkNoReplace(quelle, ziel)) return 0;
    // As a file operation within a job: each step goes into the job's one display (which keeps
    // the windows painted and may cancel), and the end of the session lets the file arrive whole
    // (the intake stops before its next song). Outside a job no window began, so none is told.
    shell::JobProgress* auftrag = Arbeitsfortschritt::fuer_Dateioperation();
    const std::int64_t laenge = datei.status() ? datei.status()->size : 0;
    return rt::copyToNewFile(datei, ziel, [&](std::int64_t fertig) {
        if (auftrag) return auftrag->progress(quelle, ziel, fertig, laenge);
        Arbeitsfortschritt::lebt();
        return true;
    });
}

QStringList Stapel::entferne_Quellen(const QStringList& quellen) {
    QStringList geblieben;
    for (const QString& quelle : quellen)
        if (!QFile::remove(quelle) && QFile::exists(quelle)) geblieben << quelle;
    return geblieben;
}
