/*
 * Tests the window that writes the listed songs to a text file with selectable columns and
 * separator. Tests fill the song list, open the window through a menu entry, set the controls,
 * press Ok and compare the resulting bytes. The window object outlives its closing and is used
 * again at the next opening, so a reference or button pointer from the first opening stays usable,
 * while the choices return to their defaults each time.
 */
#include "app/maintenance/fenster/datei_ausgabe.h"

#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The database, its songs and the song list come from the base fixture. Output goes to a temporary
// folder, so the file does not exist until a test writes it.
class Datei_ausgabe_Test : public spielen::Spielfenster_Test {
protected:
    // The window, opened through the main menu's entry.
    Datei_ausgabe& oeffne() {
        Eintrag()->trigger();
        auto* w = dynamic_cast<Datei_ausgabe*>(testhilfen::Fenster_namens(QStringLiteral("Datei_ausgabe")));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    QAction* Eintrag() const { return f.findChild<QAction*>(QStringLiteral("ASCII_Datei")); }
    // Reports the missing name when a lookup fails, which matters in the loops below, where many
    // controls are fetched by computed names.
    template <class T> static T* Steuerelement(QWidget& w, const QString& name) {
        T* s = w.findChild<T*>(name);
        EXPECT_NE(s, nullptr) << name.toStdString();
        return s;
    }
    // For controls that exist as a numbered group: Feldname builds the object name from the
    // group's name and the index, which starts at 1 here.
    template <class T> static T* Steuerelement(QWidget& w, const char* name, int index) {
        return Steuerelement<T>(w, Soravel::Feldname(name, index));
    }
    QString Ausgabe() const { return ziel.datei(QStringLiteral("liste.txt")); }

    Programmfenster programm{f};
    testhilfen::Temp_Ordner ziel;
    forms::ScriptedFileDialogs dateiwahl;
};

// Checks captions, tooltips and defaults, then both ways of opening and both ways of closing. Each
// close must enable the main window again.
TEST_F(Datei_ausgabe_Test, TheWindowShowsItsControlsAndDisablesTheMainWindowWhileItIsOpen) {
    Datei_ausgabe& w = oeffne();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Liedernamen in Datei ausgeben"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, QStringLiteral("Frame1"))->title(), QStringLiteral("Ausgabeformat:"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, QStringLiteral("Frame2"))->title(), QStringLiteral("Spaltentrenner:"));
    const QStringList Inhalte{QStringLiteral("Artist"), QStringLiteral("Titel"),      QStringLiteral("Kategorie"),
                              QStringLiteral("Anzahl"), QStringLiteral("Dateigröße"), QStringLiteral("Datum"),
                              QStringLiteral("---")};
    for (int k = 1; k <= 6; ++k) {
        QLabel* label = Steuerelement<QLabel>(w, QStringLiteral("Label%1").arg(k));
        EXPECT_EQ(label->text(), QStringLiteral("Spalte %1:").arg(k));
        EXPECT_EQ(label->toolTip(), QStringLiteral("Inhalt der Spalte %1").arg(k));
        QComboBox* spalte = Steuerelement<QComboBox>(w, "Spalte", k);
        QStringList items;
        for (int i = 0; i < spalte->count(); ++i) items << spalte->itemText(i);
        EXPECT_EQ(items, Inhalte);
        // Columns 1 to 3 start with entries 0 to 2, that is Artist, Titel and Kategorie. The other
        // three start at entry 6, "---", which leaves the column out.
        EXPECT_EQ(spalte->currentIndex(), k <= 3 ? k - 1 : 6) << k;
    }
    // Keyboard focus can only be expected while the window is active, which a test environment
    // does not guarantee, so an inactive window passes as well.
    EXPECT_TRUE(Steuerelement<QComboBox>(w, "Spalte", 1)->hasFocus() || !w.isActiveWindow());
    const QList<std::pair<const char*, const char*>> trenner{
        {"TAB", "Spaltentrennzeichen Tabulator"},
        {"SPACE", "Spaltentrennzeichen Space"},
        {" | ", "Spaltentrennzeichen senkrechter Strich (|)"},
        {"anderes:", "freies Spaltentrennzeichen (unten eingeben)"}};
    for (int k = 1; k <= 4; ++k) {
        QRadioButton* r = Steuerelement<QRadioButton>(w, "Spaltentrenner", k);
        // The radio buttons count from 1, the expected texts from 0.
        EXPECT_EQ(r->text(), QString::fromUtf8(trenner[k - 1].first));
        EXPECT_EQ(r->toolTip(), QString::fromUtf8(trenner[k - 1].second));
        EXPECT_EQ(r->isChecked(), k == 1);
    }
    EXPECT_EQ(Steuerelement<QLineEdit>(w, QStringLiteral("Spaltentrennzeichen"))->text(), QStringLiteral(","));
    EXPECT_EQ(Steuerelement<QLabel>(w, QStringLiteral("Label7"))->text(), QStringLiteral("Dateiname:"));
    QLineEdit* name = Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(name->toolTip(), QStringLiteral("Dateiname für die Ausgabe-Datei"));
    QPushButton* suchen = Steuerelement<QPushButton>(w, QStringLiteral("Dateiname_suchen"));
    EXPECT_EQ(suchen->text(), QStringLiteral("..."));
    EXPECT_EQ(suchen->toolTip(),
              QStringLiteral("Hier kann der Pfad/Dateiname für die Ausgabe-Datei herausgesucht werden."));
    EXPECT_EQ(Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->toolTip(),
              QStringLiteral("Ausgabe-Datei erstellen."));
    QPushButton* abbruch = Steuerelement<QPushButton>(w, QStringLiteral("Abbruch"));
    EXPECT_EQ(abbruch->text(), QStringLiteral("Abbruch"));

    abbruch->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(boxen.shown.isEmpty());

    // The popup entry of the list opens it too, with its initial choices again.
    Steuerelement<QComboBox>(w, "Spalte", 4)->setCurrentIndex(0);
    f.Kontextmenü_Fenster->findChild<QAction*>(QStringLiteral("ASCII_Datei"))->trigger();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Steuerelement<QComboBox>(w, "Spalte", 4)->currentIndex(), 6);
    w.close();
    EXPECT_TRUE(f.isEnabled());
}

// Two reasons keep the window shut: an empty song list, and a list that shows something other than
// songs.
TEST_F(Datei_ausgabe_Test, WithoutListedSongsItDoesNotOpen) {
    Liederliste::zeige_Lieder(f, {});
    Eintrag()->trigger();
    EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("Datei_ausgabe")), nullptr);
    // The album tab lists albums, not songs.
    Albendaten::neue_Datenbank();
    Albendaten::Alben(0, Albendaten::neues_Album()).Titel = QStringLiteral("Album");
    ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
    f.Datenbank_Modus->setCurrentIndex(1);
    // Makes sure the list is not empty, so that the refusal below is due to the album tab and not
    // to the empty-list case again. The main window staying enabled then shows that nothing
    // opened.
    ASSERT_EQ(f.Liste->count(), 1);
    Eintrag()->trigger();
    EXPECT_TRUE(f.isEnabled());
}

// The list is filled as 3, 1 to show that the output follows the list and not the song numbers.
// The name chosen in the save dialog only lands in the text field; writing waits for Ok.
TEST_F(Datei_ausgabe_Test, OkWritesTheListedSongsInTheListsOrderAndCloses) {
    Datenbank::Lieder[3].Artist = QStringLiteral("Die Ärzte");
    Datenbank::Lieder[3].Titel = QStringLiteral("5 €");
    Liederliste::zeige_Lieder(f, {3, 1});
    Datei_ausgabe& w = oeffne();
    dateiwahl.answer(Ausgabe());
    Steuerelement<QPushButton>(w, QStringLiteral("Dateiname_suchen"))->click();
    ASSERT_EQ(dateiwahl.asked.size(), 1);
    EXPECT_TRUE(dateiwahl.asked[0].save);
    EXPECT_TRUE(dateiwahl.asked[0].fileName.isEmpty());
    EXPECT_EQ(dateiwahl.asked[0].filter, QStringLiteral("Ausgabe-Datei (*.Txt)|*.Txt| Alle Dateien (*.*) |*.*"));
    EXPECT_EQ(Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->text(), Ausgabe());

    Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->click();
    // The text is written in Windows-1252, one byte per character: Ä is C4 and the euro sign 80.
    // Unused columns at the end of a line leave no tabs behind, and each line ends with CR LF.
    EXPECT_EQ(testhilfen::lies_Bytes(Ausgabe()), "Die \xC4rzte\t5 \x80\tRock\r\nArtist 01\tTitel 1\tRock\r\n");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Datei_ausgabe_Test, TheChosenColumnsAndSeparatorMakeTheLines) {
    Liederliste::zeige_Lieder(f, {2});
    Datenbank::Lieder[2].Dateigröße = 4711;
    Datei_ausgabe& w = oeffne();
    Steuerelement<QComboBox>(w, "Spalte", 2)->setCurrentIndex(6);
    Steuerelement<QComboBox>(w, "Spalte", 3)->setCurrentIndex(1);
    Steuerelement<QComboBox>(w, "Spalte", 6)->setCurrentIndex(4);
    Steuerelement<QRadioButton>(w, "Spaltentrenner", 3)->click();
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->click();
    // An empty column between used ones still gets its separator: column 2 is left out, giving two
    // bars before the title, and 4 and 5 are left out, giving three before the size. The button
    // reads " | ", but the bar is written without spaces.
    EXPECT_EQ(testhilfen::lies_Bytes(Ausgabe()), "Artist 02||Titel 2|||4711 kB\r\n");

    // A free separator of several characters.
    oeffne();
    Steuerelement<QRadioButton>(w, "Spaltentrenner", 4)->click();
    Steuerelement<QLineEdit>(w, QStringLiteral("Spaltentrennzeichen"))->setText(QStringLiteral(" ; "));
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    // The file from the first run is still there, so Ok asks before overwriting it. The output has
    // three plain columns again because reopening undid the earlier choices.
    boxen.answer(forms::vbYes);
    Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(testhilfen::lies_Bytes(Ausgabe()), "Artist 02 ; Titel 2 ; Rock\r\n");

    // All columns left out: one empty line per song.
    Liederliste::zeige_Lieder(f, {2, 4});
    oeffne();
    for (int k = 1; k <= 3; ++k) Steuerelement<QComboBox>(w, "Spalte", k)->setCurrentIndex(6);
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    boxen.answer(forms::vbYes);
    Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->click();
    // The line ends remain even with no column selected: two listed songs give two CR LF pairs.
    EXPECT_EQ(testhilfen::lies_Bytes(Ausgabe()), "\r\n\r\n");
}

// Walks through the checks behind Ok. A missing file name is the only one that keeps the window
// open for correction; answering No to either question closes it without writing.
TEST_F(Datei_ausgabe_Test, TheChecksOfOkKeepTheWindowOrCloseItWithoutWriting) {
    Datei_ausgabe& w = oeffne();
    QPushButton* ok = Steuerelement<QPushButton>(w, QStringLiteral("Ok"));
    ok->click();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Kein Dateiname angegeben!"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(f.isEnabled());

    // No separator, and No: closed, nothing written.
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    Steuerelement<QRadioButton>(w, "Spaltentrenner", 4)->click();
    Steuerelement<QLineEdit>(w, QStringLiteral("Spaltentrennzeichen"))->clear();
    boxen.answer(forms::vbNo);
    ok->click();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es ist kein Spaltentrennzeichen angegeben!\r\rSoll die Datei "
                                                      "ohne dieses Zeichen erstellt werden?"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(QFile::exists(Ausgabe()));

    // The file exists, and No: closed, the file as it was.
    testhilfen::schreibe_Bytes(Ausgabe(), "alt");
    // Reopening also restores the separator emptied above, so the question that comes now is the
    // one about overwriting.
    oeffne();
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    boxen.answer(forms::vbNo);
    ok->click();
    EXPECT_TRUE(
        boxen.shown.last().text.endsWith(QStringLiteral("existiert bereits.\r\rSoll sie überschrieben werden?")));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(testhilfen::lies_Bytes(Ausgabe()), "alt");

    // The list empties while the window is open: an empty file.
    oeffne();
    // Must follow the opening, since an empty list would keep the window shut. The songs are taken
    // from the list when Ok is pressed, so the confirmed overwrite replaces "alt" with nothing.
    Liederliste::zeige_Lieder(f, {});
    Steuerelement<QLineEdit>(w, QStringLiteral("Dateiname"))->setText(Ausgabe());
    boxen.answer(forms::vbYes);
    ok->click();
    ASSERT_TRUE(QFile::exists(Ausgabe()));
    EXPECT_TRUE(testhilfen::lies_Bytes(Ausgabe()).isEmpty());
}

} // namespace
