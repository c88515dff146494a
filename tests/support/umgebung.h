#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testhilfen {

// Sets an environment variable while it lives (for example XDG_DATA_HOME to a temporary
// folder) and puts the old value back.
class Umgebung {
public:
    Umgebung(const char* name, const QString& wert)
        : name_(name), alt_(qgetenv(name)), hatte_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QFile::encodeName(wert));
    }
    ~Umgebung() {
        if (hatte_)
            qputenv(name_, alt_);
        else
            qunsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* name_;
    QByteArray alt_;
    bool hatte_;
};

} // namespace testhilfen
