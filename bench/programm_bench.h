#pragma once

#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fenster_bench {

// The main window and the windows the program makes for it, on the 5000 songs of fuelle_Datenbank
// in a folder of this run ("Lieder/" in ordner), with the settings' defaults and scripted message
// boxes.
struct Programm {
    explicit Programm(const QString& name);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // A file in the folder of this run.
    QString Datei(const char* name) const;

    QTemporaryDir ordner;
    Soravel f;
    std::unique_ptr<Programmfenster> fenster;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace fenster_bench
