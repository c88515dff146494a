#include "app/maintenance/stapel.h"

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

QStringList Stapel::entferne_Quellen(const QStringList& quellen) {
    QStringList geblieben;
    for (const QString& quelle : quellen)
        if (!QFile::remove(quelle) && QFile::exists(quelle)) geblieben << quelle;
    return geblieben;
}
