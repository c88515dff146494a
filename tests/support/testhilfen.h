#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

// Helpers shared by the tests: temporary folders, file bytes, and conditions a test needs to
// make a write fail.
namespace testhilfen {

// A temporary folder; pfad() ends with '/'.
class Temp_Ordner {
public:
    Temp_Ordner();
    QString pfad() const;
    QString datei(const QString& name) const { return pfad() + name; }

private:
    QTemporaryDir dir_;
};

QByteArray lies_Bytes(const QString& pfad);
void schreibe_Bytes(const QString& pfad, const QByteArray& bytes);
// Lines as a data file holds them: Windows-1252, each ended by CR LF.
QByteArray als_Datei(const QStringList& zeilen);
QString Fixture(const QString& name);

// While it lives, the process cannot override file permissions, even when it runs as root,
// so that a folder without write permission really cannot be written.
class Ohne_Rechte_Ueberschreibung {
public:
    Ohne_Rechte_Ueberschreibung();
    ~Ohne_Rechte_Ueberschreibung();

private:
    bool gesenkt_ = false;
};

// While it lives, no file can grow beyond the given number of bytes: writes beyond it fail.
class Dateigroessen_Grenze {
public:
    explicit Dateigroessen_Grenze(rlim_t bytes);
    ~Dateigroessen_Grenze();

private:
    rlimit alt_{};
};

// While it lives, the registry is a file of its own in a temporary configuration folder
// (XDG_CONFIG_HOME points there).
class Eigene_Registry {
public:
    Eigene_Registry();
    ~Eigene_Registry();
    QString datei() const; // ".../Soravel/registry.reg"

private:
    Temp_Ordner ordner_;
    QByteArray alt_;
};

} // namespace testhilfen
