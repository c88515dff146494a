// Enter in a window with an Ok button presses Ok, in every such window of the program, as the
// program makes them: the windows are plain windows, where the toolkit does not do it by itself.

#include "app/albums/fenster/album_titel_liste.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/mp3_tag_aendern.h"
#include "app/maintenance/fenster/db_add_start_kategorien.h"
#include "app/maintenance/fenster/verzeichnis_add.h"
#include "app/mainwindow/fenster/display_setup.h"
#include "app/mainwindow/fenster/infofenster.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The first control in the window's tab order that the user types into or picks from: a text
// box or a list. Without one, the window itself.
QWidget* erstes_Feld(QWidget* fenster) {
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    }
    return fenster;
}

class Standardknopf_Test : public spielen::Spielfenster_Test {
protected:
    // The program's window of that name; windows that earlier tests left to be deleted are not.
    QWidget* Fenster(const char* name) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!vorher.contains(w) && w->objectName() == QString::fromUtf8(name)) return w;
        return nullptr;
    }

    const QWidgetList vorher = QApplication::topLevelWidgets();
};

} // namespace

TEST_F(Standardknopf_Test, ReturnInTheFirstTextBoxOrListOfEveryWindowWithAnOkPressesOk) {
    Programmfenster programm(f);
    programm.Albenverwaltung(); // makes the album import
    std::vector<std::unique_ptr<QWidget>> eigene;
    const auto eigen = [&](QWidget* w) {
        eigene.emplace_back(w);
        return w;
    };
    // The album choice and the date entry exist only while their procedures wait; they are not
    // in this table.
    const struct {
        const char* name;
        std::function<QWidget*()> fenster;
    } faelle[] = {
        {"DBadd_Kategorien", [&] { return &programm.Kategorien_Zuordnung(); }},
        {"Kategorie_bearbeiten", [&] { return Fenster("Kategorie_bearbeiten"); }},
        {"neue_Lieder_Liste", [&] { return &programm.Neue_Lieder(); }},
        {"Album_importieren", [&] { return Fenster("Album_importieren"); }},
        {"Album_Titel_Liste", [&] { return eigen(new Album_Titel_Liste(Fenster("Album_importieren"))); }},
        {"Vergleichsergebnis", [&] { return &programm.Vergleich(); }},
        {"Live_abgleich", [&] { return &programm.Live_Abgleich(); }},
        {"LA_Ignorieren", [&] { return &programm.Ignorieren_Liste(); }},
        {"Kategorie_vergleich", [&] { return &programm.Kategorien_Vergleich(); }},
        {"Statistik", [&] { return &programm.Statistikfenster(); }},
        {"Datei_ausgabe", [&] { return &programm.Ausgabe(); }},
        {"auflösen", [&] { return &programm.Aufloesen(); }},
        {"Infofenster", [&] { return Infofenster::zeige(f); }},
        {"Display_Setup", [&] { return Display_Setup::zeige(f); }},
        {"Datenbank_öffnen", [&] { return eigen(new Datenbank_öffnen(&f)); }},
        {"Verzeichnis_add", [&] { return eigen(new Verzeichnis_add(&f)); }},
        {"MP3_Tag_ändern", [&] { return eigen(new MP3_Tag_ändern(&f)); }},
        {"DB_add_start_Kategorien", [&] { return eigen(new DB_add_start_Kategorien(&f)); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QWidget* fenster = fall.fenster();
        ASSERT_NE(fenster, nullptr);
        auto* Ok = fenster->findChild<QPushButton*>(QStringLiteral("Ok"));
        ASSERT_NE(Ok, nullptr);
        // Only the key's way to Ok is looked at here, not what Ok then does.
        QObject::disconnect(Ok, &QPushButton::clicked, nullptr, nullptr);
        int gedrueckt = 0;
        QObject::connect(Ok, &QPushButton::clicked, [&] { ++gedrueckt; });
        fenster->show();
        Ok->setEnabled(true);
        QWidget* feld = erstes_Feld(fenster);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
        QTest::keyClick(feld, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(gedrueckt, 2) << feld->objectName().toStdString();
        // A button with the focus takes Enter for itself.
        for (QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
            if (knopf == Ok || knopf->window() != fenster || !knopf->isVisible() || !knopf->isEnabled()) continue;
            QObject::disconnect(knopf, &QPushButton::clicked, nullptr, nullptr);
            int selbst = 0;
            QObject::connect(knopf, &QPushButton::clicked, [&] { ++selbst; });
            QTest::keyClick(knopf, Qt::Key_Return);
            EXPECT_EQ(selbst, 1) << knopf->objectName().toStdString();
            break;
        }
        EXPECT_EQ(gedrueckt, 2);
        fenster->hide();
    }
}
