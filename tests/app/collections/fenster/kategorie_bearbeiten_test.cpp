#include "app/collections/fenster/kategorie_bearbeiten.h"

#include "tests/app/collections/fenster/kategorienfenster.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

using namespace kategorien;

class Kategorie_bearbeiten_Test : public Kategorienfenster_Test {
protected:
    // Pops up the list's menu with the right button and chooses the entry of that name.
    void Menue(const char* eintrag) {
        QString gezeigt;
        testhilfen::am_modalen_Dialog([&gezeigt, eintrag](QWidget* w) {
            gezeigt = w->objectName();
            auto* menue = qobject_cast<QMenu*>(w);
            menue->setActiveAction(menue->findChild<QAction*>(QString::fromUtf8(eintrag)));
            QTest::keyClick(menue, Qt::Key_Return);
        });
        QListWidget* l = editor.Liste;
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->item(0)).center());
        EXPECT_EQ(gezeigt, QStringLiteral("OMP_Kategorien"));
    }
};

} // namespace

TEST_F(Kategorie_bearbeiten_Test, TheMainWindowsButtonOpensTheEditorWhoseCloseRefreshesAndEnablesTheMainWindow) {
    f.edit_Kategorien->click();
    EXPECT_FALSE(f.isEnabled());
    ASSERT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kategorien"));
    EXPECT_EQ(editor.Aufrufer(), &f);
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Rock", "Pop", "Dance"}));
    EXPECT_EQ(editor.Liste->currentRow(), 0);
    EXPECT_EQ(editor.Kategorie_Name->text(), QStringLiteral("Alle"));
    EXPECT_EQ(editor.Anz_Lieder->text(), QStringLiteral("5"));
    EXPECT_EQ(editor.Reihenfolge->minimum(), 1);
    EXPECT_EQ(editor.Reihenfolge->maximum(), 3);
    EXPECT_EQ(editor.Reihenfolge->value(), 2);

    editor.Liste->setCurrentRow(2);
    EXPECT_EQ(editor.Kategorie_Name->text(), QStringLiteral("Pop"));
    EXPECT_EQ(editor.Anz_Lieder->text(), QStringLiteral("0"));
    // Every change of the name is in the table and the list at once.
    QTest::keyClicks(editor.Kategorie_Name, QStringLiteral("musik"));
    EXPECT_EQ(Datenbank::Kategorie_Name[3], QStringLiteral("Popmusik"));
    EXPECT_EQ(editor.Liste->item(2)->text(), QStringLiteral("Popmusik"));

    editor.add_Kategorie->click();
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 5);
    EXPECT_EQ(editor.Liste->currentRow(), 4);
    EXPECT_EQ(editor.Kategorie_Name->text(), QStringLiteral("Kategorie 5"));

    editor.Ok->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(editor.Aufrufer(), nullptr);
    EXPECT_EQ(f.Lied_Kategorie->count(), 5);
    EXPECT_EQ(f.Lied_Kategorie->itemText(2), QStringLiteral("Popmusik"));
    EXPECT_TRUE(boxen.shown.isEmpty());

    // Another window opens it through the opener's interface: that window is disabled, and the
    // close tells it once. (The live reconciliation, which waits with the main window, is
    // tested with its window.)
    struct Abgleich final : QWidget, Kategorie_Bearbeiten_Aufrufer {
        QWidget& Aufruferfenster() override { return *this; }
        void Kategorien_bearbeitet() override {
            ++bearbeitet;
            setEnabled(true);
        }
        int bearbeitet = 0;
    } abgleich;
    editor.oeffnen(abgleich);
    EXPECT_FALSE(abgleich.isEnabled());
    EXPECT_EQ(editor.Aufrufer(), &abgleich);
    editor.close();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(abgleich.bearbeitet, 1);
    EXPECT_TRUE(abgleich.isEnabled());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(Kategorie_bearbeiten_Test, ANameOverSixteenCharactersIsMarkedYellowAndWarnedAboutOnClose) {
    f.edit_Kategorien->click();
    editor.Liste->setCurrentRow(1);
    const QColor normal = editor.Liste->palette().color(QPalette::Base);
    editor.Kategorie_Name->setText(QStringLiteral("1234567890123456"));
    EXPECT_EQ(editor.Kategorie_Name->palette().color(QPalette::Base), normal);
    editor.Kategorie_Name->setText(QStringLiteral("12345678901234567"));
    EXPECT_EQ(editor.Kategorie_Name->palette().color(QPalette::Base), QColor(255, 255, 0));

    editor.Ok->click();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Mindestens ein Kategoriename ist länger als 16 Zeichen!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    EXPECT_FALSE(editor.isVisible()) << "the warning does not keep the window open";
    EXPECT_EQ(Datenbank::Kategorie_Name[2], QStringLiteral("12345678901234567"));
}

TEST_F(Kategorie_bearbeiten_Test, TheScrollBarAndThePopupMenuMoveAndDeleteTheSelectedCategory) {
    Datenbank::Lieder[1].Kategorie = 3;
    f.edit_Kategorien->click();
    // Down from Rock: Rock and Pop change places with their songs.
    editor.Liste->setCurrentRow(1);
    editor.Reihenfolge->setValue(3);
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Pop", "Rock", "Dance"}));
    EXPECT_EQ(editor.Liste->currentRow(), 2);
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 3, 3, 3, 3}));
    EXPECT_EQ(editor.Reihenfolge->value(), 2);

    // Up from Pop, now second, is refused once.
    editor.Liste->setCurrentRow(1);
    Menue("Kat_oben");
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Kategorie 1 darf nicht verschoben werden!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(editor.Reihenfolge->value(), 2);
    EXPECT_TRUE(editor.Reihenfolge->isEnabled());

    editor.Liste->setCurrentRow(2);
    Menue("Kat_oben");
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Rock", "Pop", "Dance"}));
    editor.Liste->setCurrentRow(2);
    Menue("Kat_unten");
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Rock", "Dance", "Pop"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{4, 2, 2, 2, 2}));

    // Deleting Rock: its four songs go to the category clicked in the choice.
    boxen.shown.clear();
    boxen.answer(forms::vbYes);
    editor.Liste->setCurrentRow(1);
    Ablauf ablauf;
    QStringList angeboten;
    ablauf.dann(offene_Wahl, [&] {
        Kategorie_Wahl* wahl = offene_Wahl();
        angeboten = Zeilen(wahl->Liste);
        EXPECT_EQ(wahl->Titel->text(), QStringLiteral("neue Kategorie"));
        EXPECT_FALSE(wahl->abspielen->isVisible());
        klicke(wahl->Liste, 1);
    });
    Menue("Kat_löschen");
    EXPECT_TRUE(ablauf.fertig());
    EXPECT_EQ(angeboten, (QStringList{"Alle", "Dance", "Pop"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{3, 2, 2, 2, 2}));
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Dance", "Pop"}));
    EXPECT_EQ(editor.Liste->currentRow(), 1);
    EXPECT_EQ(editor.Anz_Lieder->text(), QStringLiteral("4"));
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text,
              QStringLiteral("Bitte wählen sie eine Kategorie für die 4 Lieder der gelöschten Kategorie!"));

    // Category 1 is not deleted.
    boxen.shown.clear();
    editor.Liste->setCurrentRow(0);
    editor.kill_Kategorie->click();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Kategorie Alle darf nicht gelöscht werden!"));
}

// The user deletes Rock, opens the editor from the choice that asks for Rock's songs, deletes Pop
// there and answers its choice, closes the editor and answers the first choice. Each choice takes
// its own songs; none is left without a category, and every window is enabled again by its close.
TEST_F(Kategorie_bearbeiten_Test, ADeletionInsideTheChoiceOfAnotherDeletionKeepsEverySongsCategory) {
    for (int nr : {3, 4}) Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie = 3;
    Datenbank::Lieder[5].Kategorie = 4;
    f.edit_Kategorien->click();
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbYes);

    Kategorie_Wahl* erste = nullptr;
    bool zu_waehrend_Frage = true;
    Ablauf ablauf;
    ablauf
        .dann(offene_Wahl,
              [&] {
                  erste = offene_Wahl();
                  ASSERT_TRUE(erste->Kategorie_Edit->isVisible());
                  erste->Kategorie_Edit->click();
                  EXPECT_FALSE(erste->isEnabled());
                  EXPECT_EQ(editor.Aufrufer(), erste);
                  editor.Liste->setCurrentRow(1); // Pop
                  editor.kill_Kategorie_Click();
              })
        .dann([&] { return offene_Wahl() && offene_Wahl() != erste; },
              [&] {
                  // The editor cannot go while its deletion waits for the answer.
                  editor.close();
                  zu_waehrend_Frage = !editor.isVisible();
                  klicke(offene_Wahl()->Liste, 0); // Alle
              })
        .dann([] { return Datenbank::Lieder[3].Kategorie == 1; },
              [&] {
                  // Closed for the choice: it shows the categories as they are now and is enabled;
                  // the editor stays open for the main window.
                  editor.Ok->click();
                  EXPECT_TRUE(editor.isVisible());
                  EXPECT_EQ(editor.Aufrufer(), &f);
              })
        .dann([&] { return erste->isEnabled(); },
              [&] {
                  EXPECT_EQ(Zeilen(erste->Liste), (QStringList{"Alle", "Dance"}));
                  klicke(erste->Liste, 1); // Dance
              });
    editor.Liste->setCurrentRow(1); // Rock
    editor.kill_Kategorie_Click();
    EXPECT_TRUE(ablauf.fertig());
    EXPECT_FALSE(zu_waehrend_Frage);
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 2, 1, 1, 2}));
    EXPECT_EQ(Zeilen(editor.Liste), (QStringList{"Alle", "Dance"}));
    EXPECT_FALSE(f.isEnabled());

    editor.Ok->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(f.isEnabled());
}
