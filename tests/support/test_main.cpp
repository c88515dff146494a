#include "tests/support/zustandswaechter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Windows are tested offscreen unless the caller asked for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The files the program keeps for the user (the fixed playlist, the trash) go into a folder of
    // this run: never into the user's own, and never into that of a test program running beside.
    QTemporaryDir daten;
    if (daten.isValid()) qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, so that it is told of a test's end first: what it finds is
    // printed as that test's failure.
    ::testing::UnitTest::GetInstance()->listeners().Append(new testhilfen::Zustandswaechter);
    return RUN_ALL_TESTS();
}
