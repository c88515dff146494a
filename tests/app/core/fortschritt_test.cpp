/*
 * Checks how a long job reports its progress, keeps the windows painted, hears a logout and takes
 * in the file operations that run inside it. An Arbeitsfortschritt covers the job from its
 * construction to its destruction, and one created meanwhile reports into the first. The recorder
 * Abmeldung_nach collects what is displayed, and a manual clock decides when painting is due.
 */
#include "app/core/fortschritt.h"

#include "app/core/cshfileop.h"
#include "platform/forms/shutdown.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using testhilfen::Abmeldung_nach;

namespace {

using Zaehlung = std::pair<std::int64_t, std::int64_t>;

class JobProgress : public ::testing::Test {
protected:
    // The clock is registered globally by pointer, so the destructor has to withdraw it before the
    // member uhr is gone.
    JobProgress() { rt::setClock(&uhr); }
    ~JobProgress() override { rt::setClock(nullptr); }
    rt::ManualClock uhr;
};

} // namespace

TEST_F(JobProgress, OneDisplayForTheWholeJobAdvancingItemByItem) {
    Abmeldung_nach anzeige;
    {
        Arbeitsfortschritt arbeit(QStringLiteral("Lieder hinzufügen..."), 4);
        for (std::int64_t k = 1; k <= 4; ++k) {
            // A part that would report on its own reports into the job.
            Arbeitsfortschritt innen(QStringLiteral("Sammle Informationen..."), 10);
            EXPECT_TRUE(innen.weiter(5));
            // Four items make steps of 25 percent. The fourth would give 100 but is held at 99,
            // and the 100 in the list below comes when arbeit is destroyed at the end of the
            // block.
            EXPECT_TRUE(arbeit.weiter(k));
        }
        // The last item done does not end the display: what follows belongs to the job.
        EXPECT_EQ(anzeige.Prozente.back(), 99);
    }
    EXPECT_EQ(anzeige.Beschreibungen, QStringList{QStringLiteral("Lieder hinzufügen...")});
    EXPECT_EQ(anzeige.Prozente, (std::vector<std::int32_t>{0, 25, 50, 75, 99, 100}));
    EXPECT_EQ(anzeige.Zaehlungen, (std::vector<Zaehlung>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_FALSE(Arbeitsfortschritt::laeuft());
}

TEST_F(JobProgress, WindowsPaintAtItsStartAndThenEveryFewHundredthsOfASecond) {
    Abmeldung_nach anzeige;
    int gelaufen = 0;
    // A timer of 0 ms fires only when events are processed, so gelaufen tells whether a progress
    // call let the event loop run.
    const auto poste = [&gelaufen] { QTimer::singleShot(0, qApp, [&gelaufen] { ++gelaufen; }); };
    poste();
    Arbeitsfortschritt arbeit(QStringLiteral("Datenbank vergleichen..."), 100);
    EXPECT_EQ(gelaufen, 1);
    poste();
    // The clock has not moved since the start, so the posted timer stays pending until the step
    // after the advance.
    EXPECT_TRUE(arbeit.weiter(1));
    EXPECT_EQ(gelaufen, 1);
    uhr.advanceMs(Arbeitsfortschritt::Abstand_ms);
    EXPECT_TRUE(arbeit.weiter(2));
    EXPECT_EQ(gelaufen, 2);
    // A file operation's steps within an item keep the windows painted too.
    poste();
    uhr.advanceMs(Arbeitsfortschritt::Abstand_ms);
    EXPECT_TRUE(Arbeitsfortschritt::lebt());
    EXPECT_EQ(gelaufen, 3);
}

TEST_F(JobProgress, ALogoutIsHeardAtTheNextStepWithoutTheEventLoop) {
    // The logout leaves the whole process shutting down, which would carry over into the tests
    // that follow.
    testhilfen::in_eigenem_Prozess([] {
        Abmeldung_nach anzeige(3);
        Arbeitsfortschritt arbeit(QStringLiteral("MP3-Tag's lesen..."), 10);
        std::int64_t letztes = 0;
        for (std::int64_t k = 1; k <= 10; ++k) {
            // Set before the call, so it also holds the step that was refused: weiter(3) returns
            // false and the loop ends with 3.
            letztes = k;
            if (!arbeit.weiter(k)) break;
        }
        EXPECT_EQ(letztes, 3);
        EXPECT_TRUE(forms::shuttingDown());
        // The session's own end comes when the event loop runs again.
        QCoreApplication::processEvents();
        EXPECT_TRUE(forms::shuttingDown());
    });
}

TEST_F(JobProgress, AFileOperationInAJobOpensNoWindowOfItsOwnButStillAsks) {
    testhilfen::Temp_Ordner ordner;
    const QString quelle = ordner.datei(QStringLiteral("a.mp3"));
    const QString ziel = ordner.datei(QStringLiteral("b.mp3"));
    testhilfen::schreibe_Bytes(quelle, "neu");
    // The target already exists, so the copy has to ask before it overwrites; the scripted Yes
    // lets "neu" replace "alt".
    testhilfen::schreibe_Bytes(ziel, "alt");
    shell::ScriptedFileOperationDialogs dialoge;
    dialoge.answer(shell::Answer::Yes);
    Abmeldung_nach anzeige;
    {
        Arbeitsfortschritt arbeit(QStringLiteral("Lieder hinzufügen..."), 1);
        CSHFileOp op;
        op.AddSourceFile(quelle);
        op.AddDestFile(ziel);
        EXPECT_TRUE(op.CopyFiles());
    }
    EXPECT_TRUE(dialoge.shown.isEmpty());
    EXPECT_EQ(dialoge.stepsWithoutWindow, 0);
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked.first().path, ziel);
    EXPECT_EQ(testhilfen::lies_Bytes(ziel), "neu");
    // The job must hand the file operations back to the dialogs that were registered before it, or
    // the copy below would show no window.
    EXPECT_EQ(shell::fileOperationDialogs(), &dialoge);

    // Outside a job it shows its own window as ever.
    CSHFileOp allein;
    allein.ConfirmOperation = false;
    allein.AddSourceFile(quelle);
    allein.AddDestFile(ordner.datei(QStringLiteral("c.mp3")));
    EXPECT_TRUE(allein.CopyFiles());
    EXPECT_EQ(dialoge.shown.size(), 1);
}
