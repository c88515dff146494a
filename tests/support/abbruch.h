#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// The runs of the tests that kill a process at every step of its work in a folder (the library
// tests/support/tod_nach_schritt.cpp, preloaded), and the folder's state between the runs.
namespace abbruch {

// Every file below the folder (hidden ones included), by its path below it, with its bytes.
using Bytes = std::map<QString, QByteArray>;
Bytes Inhalt(const QString& ordner);
// Makes the folder hold exactly these files again; the folders below it stay.
void stelle_her(const QString& ordner, const Bytes& b);

// Runs the program with its arguments, the kill library preloaded, so that it dies right before
// its schritt-th call that changes a file below the folder. True when it was killed; otherwise
// code is its exit code (-1 when it did not end within a minute).
bool laufe_bis(const QString& bibliothek, const QString& programm, const QStringList& argumente, const QString& ordner,
               long schritt, int& code);

} // namespace abbruch
