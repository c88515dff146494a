// regsvr [/u] [/s] <library file>
//
// Loads the library and runs its DllRegisterServer (with /u its DllUnregisterServer). Says in one
// line how it went, with the code, unless /s asks for silence. Exit code 0 on success, 1 when the
// library could not be loaded or answered a failure, 2 for a wrong command line.
#include "platform/com/creation.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

void line(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

int usage() {
    line(stderr, QStringLiteral("Aufruf: regsvr [/u] [/s] <Bibliothek>\n"
                                "  /u  hebt die Registrierung auf\n"
                                "  /s  meldet nichts"));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool unregister = false;
    bool silent = false;
    QString path;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (arg.size() == 2 && (arg[0] == u'/' || arg[0] == u'-')) {
            const QChar option = arg[1].toLower();
            if (option == u'u') {
                unregister = true;
                continue;
            }
            if (option == u's') {
                silent = true;
                continue;
            }
            return usage();
        }
        if (!path.isEmpty() || arg.isEmpty()) return usage();
        path = arg;
    }
    if (path.isEmpty()) return usage();

    QString message;
    const com::HRESULT r = com::registerServer(path, unregister, &message);
    if (com::FAILED(r)) {
        if (!silent) line(stderr, QStringLiteral("%1 (Code %2)").arg(message, com::resultText(r)));
        return 1;
    }
    if (!silent) {
        line(stdout, (unregister ? QStringLiteral("Die Registrierung von „%1“ ist aufgehoben (Code %2).")
                                 : QStringLiteral("„%1“ ist registriert (Code %2)."))
                         .arg(path, com::resultText(r)));
    }
    return 0;
}
