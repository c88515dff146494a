/*
 * Checks the date dialog in two parts: first the functions that turn field texts into limited
 * numbers and a date, then the dialog itself. Datum blocks until the user is done, so im_Dialog
 * queues a step that runs during the wait and must close the dialog. The dialog is kept hidden
 * between calls and reused, until beenden unloads it.
 */
#include "app/core/fenster/datum_eingeben.h"

#include "tests/support/modaler_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The check inside reports a date that the calendar does not accept, so a slip in a test's own
// numbers is noticed.
rt::DateTime Tag(int jahr, int monat, int tag) {
    rt::DateTime d;
    EXPECT_TRUE(rt::DateTime::DateSerial(jahr, monat, tag, d));
    return d;
}

// Runs schritt with the shown dialog, from inside its wait.
void im_Dialog(std::function<void(Datum_eingeben*)> schritt) {
    // Must be queued before the call to Datum, whose event loop then runs it.
    QTimer::singleShot(0, [schritt] {
        auto* d = dynamic_cast<Datum_eingeben*>(testhilfen::Fenster_namens(QStringLiteral("Datum_eingeben")));
        ASSERT_NE(d, nullptr);
        schritt(d);
    });
}

} // namespace

TEST(Datum_eingeben, TheFieldsKeepTheirLimitsAndTheCalendarCarriesOver) {
    struct Fall {
        const char* tag;
        const char* monat;
        const char* jahr;
        rt::DateTime ergebnis;
    };
    const Fall faelle[] = {
        {"31", "4", "2004", Tag(2004, 5, 1)}, // day 31 of a 30-day month: the first of the next
        {"0", "3", "2004", Tag(2004, 2, 29)}, // day 0: the last day of the month before
        {"15", "6", "0", Tag(100, 6, 15)},    // years are kept within the calendar
        {"15", "6", "12000", Tag(9999, 6, 15)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag);
        EXPECT_EQ(
            Datum_aus_Feldern(QString::fromLatin1(f.tag), QString::fromLatin1(f.monat), QString::fromLatin1(f.jahr)),
            f.ergebnis);
    }
    struct Grenze {
        const char* text;
        int hoechstens;
        const char* ergebnis;
    };
    // The lower limit is 1 for days and months alike, and a text that is no number falls back to
    // it too.
    for (const Grenze& g : {Grenze{"0", 31, "1"}, Grenze{"45", 31, "31"}, Grenze{"13", 12, "12"}, Grenze{"x", 12, "1"},
                            Grenze{"7", 12, "7"}})
        EXPECT_EQ(begrenztes_Feld(QString::fromLatin1(g.text), g.hoechstens), QString::fromLatin1(g.ergebnis))
            << g.text;
}

TEST(Datum_eingeben, OkOrTheCloseBoxAnswerTheDateShownAndTheDialogIsUsedAgain) {
    im_Dialog([](Datum_eingeben* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Datum eingeben"));
        EXPECT_EQ(d->DTag->text(), QStringLiteral("4"));
        d->DTag->clear();
        // The limit works while typing: after the "5" the field would hold 45 and is set to 31.
        QTest::keyClicks(d->DTag, QStringLiteral("45"));
        EXPECT_EQ(d->DTag->text(), QStringLiteral("31"));
        // 13 is cut to 12 and does not carry into the next year, so the answer is 31 December
        // 2004.
        d->DMonat->setText(QStringLiteral("13"));
        d->Ok->click();
    });
    EXPECT_EQ(Datum_eingeben::Datum(Tag(2004, 12, 4)), Tag(2004, 12, 31));
    Datum_eingeben* erster = Datum_eingeben::geladen();
    ASSERT_NE(erster, nullptr);
    EXPECT_FALSE(erster->isVisible()) << "hidden, not unloaded";

    // The same object must come back, but with the fields of the new date and not the 31 and 12
    // left from the first call.
    im_Dialog([erster](Datum_eingeben* d) {
        EXPECT_EQ(d, erster);
        EXPECT_EQ(d->DMonat->text(), QStringLiteral("7")) << "filled anew";
        // Closing by the frame is not a cancel: it answers the date shown, just as Ok does.
        testhilfen::schliesse_durch_Rahmen(d);
    });
    EXPECT_EQ(Datum_eingeben::Datum(Tag(2010, 7, 1)), Tag(2010, 7, 1));

    // Hiding keeps the dialog loaded, so it has to be unloaded explicitly; afterwards geladen
    // answers null.
    Datum_eingeben::beenden();
    EXPECT_EQ(Datum_eingeben::geladen(), nullptr);
}
