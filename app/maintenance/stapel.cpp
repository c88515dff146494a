#include "app/maintenance/stapel.h"

#include "app/core/fortschritt.h"
#include "platform/shell/fileopdialogs.h"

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

bool Stapel::schreibe_neu(const QString& quelle, const QString& ziel, std::int64_t laenge) {
    if (bewegen_ && rt::linkNoReplace(quelle, ziel)) return true;
    // As a file operation within a job: the windows stay painted while a large file is copied, the
    // end of the session lets it arrive whole (the intake stops before its next song), and the
    // installed dialogs see each step and may cancel it.
    shell::FileOperationDialogs* dialoge = shell::fileOperationDialogs();
    return rt::copyToNewFile(quelle, ziel, [&](std::int64_t fertig) {
               Arbeitsfortschritt::lebt();
               return !dialoge || dialoge->progress(quelle, ziel, fertig, laenge);
           }) == 0;
}

QStringList Stapel::entferne_Quellen(const QStringList& quellen) {
    QStringList geblieben;
    for (const QString& quelle : quellen)
        if (!QFile::remove(quelle) && QFile::exists(quelle)) geblieben << quelle;
    return geblieben;
}
