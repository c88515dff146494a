/*
 * Drives the Qt message, input, file, folder and colour dialogs with no user at the screen. A
 * service call blocks while its dialog is open, so a test first registers a callback through
 * am_modalen_Dialog or antworte_Meldung and only then makes the call. The callback inspects the
 * open dialog and closes it, which lets the call return. What it saw travels out through captured
 * locals and is checked afterwards, next to the service's answer.
 */
#include "platform/forms/qt/qt_dialogs.h"

#include "tests/support/modaler_dialog.h"

#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace forms;

TEST(QtMessageBoxes, GermanButtonsDefaultAndLineBreaks) {
    QtMessageBoxes service;
    testhilfen::Gezeigte_Meldung box;
    testhilfen::antworte_Meldung(QStringLiteral("&Ja"), box);
    // Bare carriage returns separate the lines here. Each has to become one line feed, so the
    // double one before "Drei" leaves an empty line in the text shown.
    const int answer = service.show(QStringLiteral("Eins\rZwei\r\rDrei"), vbYesNo | vbQuestion | vbDefaultButton2,
                                    QStringLiteral("Frage"));
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(box.knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    // The preselected button differs from the one pressed, so the answer vbYes above cannot have
    // come from the default.
    EXPECT_EQ(box.vorgabe, QStringLiteral("&Nein"));
    EXPECT_EQ(box.text, QStringLiteral("Eins\nZwei\n\nDrei"));
    EXPECT_EQ(box.titel, QStringLiteral("Frage"));
}

TEST(QtMessageBoxes, EscapeAnswersCancel) {
    QtMessageBoxes service;
    // reject() ends the box without a click on a button, so the service has to work out the answer
    // from the buttons it offered. With Cancel among them that is vbCancel.
    testhilfen::am_modalen_Dialog([](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); });
    EXPECT_EQ(service.show(QStringLiteral("?"), vbYesNoCancel, QStringLiteral("t")), vbCancel);
}

// Covers both ways out of the input box: accepted, the edited text replaces the preset; rejected,
// the preset must not come back as if it had been confirmed.
TEST(QtInputBoxes, CancelAnswersAnEmptyText) {
    QtInputBoxes service;
    testhilfen::am_modalen_Dialog([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), QStringLiteral("vor"));
        dialog->setTextValue(QStringLiteral("neu"));
        dialog->accept();
    });
    EXPECT_EQ(service.ask(QStringLiteral("Wert?"), QStringLiteral("Titel"), QStringLiteral("vor")),
              QStringLiteral("neu"));
    testhilfen::am_modalen_Dialog([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    // QString compares a null and an empty string as equal, so this check accepts either.
    EXPECT_EQ(service.ask(QStringLiteral("Wert?"), QStringLiteral("Titel"), QStringLiteral("vor")), QString());
}

TEST(QtFileDialogs, OpenDialogWithTheFilterRegardlessOfCase) {
    testhilfen::Temp_Ordner ordner;
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("klein.mp3")), "x");
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("text.txt")), "x");
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("zweites.mp3")), "x");
    QtFileDialogs service;
    FileDialogRequest anfrage;
    anfrage.title = QStringLiteral("Lied austauschen");
    // Nothing in the callback picks a file. The path expected from chooseFile below can only come
    // from this preset.
    anfrage.fileName = ordner.datei(QStringLiteral("klein.mp3"));
    // Descriptions and patterns alternate between the bars. The blanks around the second
    // description have to go, and its "*.*" has to become "*", because Qt matches "*.*" only
    // against names with a dot.
    anfrage.filter = QStringLiteral("MP3-Dateien (*.MP3)|*.MP3| Alle Dateien (*.*) |*.*");
    anfrage.flags = OFN_FILEMUSTEXIST;

    QStringList filter;
    QString titel;
    // Each flag starts with the opposite of the value expected below, so a callback that never ran
    // fails the test.
    bool mp3_waehlbar = false, txt_waehlbar = true, zweites_gezeigt = false;
    QFileDialog::FileMode modus{};
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filter = dialog->nameFilters();
        titel = dialog->windowTitle();
        modus = dialog->fileMode();
        // The folder is read in the background, all its files at once. Asking the model for a file
        // it has not read yet adds that file past the filter (the dialog does so with the chosen
        // one), so the check waits for a second file of the filter in other case, which nothing
        // asks for, to turn up.
        auto* modell = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(modell, nullptr);
        // Dropping the last character gives the folder without its closing separator, so this
        // relies on pfad() ending in one.
        const QModelIndex Ordner = modell->index(ordner.pfad().chopped(1));
        const auto gelesen = [&] {
            for (int i = 0; i < modell->rowCount(Ordner); ++i)
                if (modell->index(i, 0, Ordner).data().toString() == QStringLiteral("zweites.mp3")) return true;
            return false;
        };
        // An index the model does not give out is invalid and has no flags, so a file hidden by
        // the filter counts as not selectable, just like one shown disabled.
        const auto waehlbar = [&](const char* name) {
            return bool(modell->index(ordner.datei(QString::fromLatin1(name))).flags() & Qt::ItemIsEnabled);
        };
        // The model's reader thread hands over its results through this thread's event queue, so
        // the wait has to process events instead of sleeping. The time limit keeps a missing file
        // from hanging the test.
        QElapsedTimer uhr;
        uhr.start();
        while (!gelesen() && uhr.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Asked again because the loop also ends when the time is up.
        zweites_gezeigt = gelesen();
        mp3_waehlbar = waehlbar("klein.mp3");
        txt_waehlbar = waehlbar("text.txt");
        // QFileDialog makes accept() protected. Through the QDialog base it can be called, and
        // being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the choice first
    });
    EXPECT_EQ(service.chooseFile(anfrage), ordner.datei(QStringLiteral("klein.mp3")));
    EXPECT_EQ(filter, (QStringList{QStringLiteral("MP3-Dateien (*.MP3)"), QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(titel, QStringLiteral("Lied austauschen"));
    EXPECT_EQ(modus, QFileDialog::ExistingFile);
    EXPECT_TRUE(mp3_waehlbar);
    EXPECT_TRUE(zweites_gezeigt);
    EXPECT_FALSE(txt_waehlbar);

    // The same request with its preset file, now cancelled: the preset must not be returned as a
    // choice.
    testhilfen::am_modalen_Dialog([](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
    EXPECT_EQ(service.chooseFile(anfrage), std::nullopt);
}

TEST(QtFileDialogs, SaveDialogAsksBeforeReplacingOnlyWhenTold) {
    QtFileDialogs service;
    FileDialogRequest anfrage;
    anfrage.save = true;
    // Without the flag the dialog must replace silently; with it, the dialog must ask. The answer
    // is read from the dialog's option, so no file has to exist.
    for (const int flags : {0, int(OFN_OVERWRITEPROMPT)}) {
        anfrage.flags = flags;
        bool fragt = false;
        // Value-initialised, this is AcceptOpen, so the check for AcceptSave also proves that the
        // callback ran in this round.
        QFileDialog::AcceptMode art{};
        testhilfen::am_modalen_Dialog([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            fragt = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            art = dialog->acceptMode();
            dialog->reject();
        });
        service.chooseFile(anfrage);
        EXPECT_EQ(fragt, flags != 0);
        EXPECT_EQ(art, QFileDialog::AcceptSave);
    }
}

// A typed name with double quotes is one name, not a list of quoted names of which the first
// would be taken.
TEST(QtFileDialogs, ATypedNameWithQuotesIsTakenAsOneName) {
    testhilfen::Temp_Ordner ordner;
    // The decoys: what the quoted part alone would name.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("eins")), "x");
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("zwei")), "x");
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("Liste \"zwei\".m3u")), "x");
    QDir().mkdir(ordner.datei(QStringLiteral("Ordner \"drei\"")));
    QtFileDialogs dateien;
    QtFolderDialogs ordnerwahl;
    // Types the name and accepts; a message that follows is answered with the button given.
    const auto tippe = [&](const QString& name, const QString& knopf = {},
                           testhilfen::Gezeigte_Meldung* meldung = nullptr) {
        // The callback runs only after tippe has returned, when the service opens its dialog. The
        // parameters are therefore captured by value; ordner lives in the test body and may be
        // held by reference.
        testhilfen::am_modalen_Dialog([&ordner, name, knopf, meldung](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // These requests carry no file name, so the dialog has to be led to the test folder
            // before a bare name can be found there.
            dialog->setDirectory(ordner.pfad());
            auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(feld, nullptr);
            // Typed, the name stays as it is while the dialog selects the file it finds for it.
            QApplication::setActiveWindow(dialog);
            feld->setFocus();
            feld->setText(name);
            // Makes sure that neither completion nor selection has altered the name before it is
            // accepted.
            ASSERT_EQ(feld->text(), name);
            // Has to be registered before the click: the message opens inside click() and blocks
            // there until it is answered.
            if (meldung) testhilfen::antworte_Meldung(knopf, *meldung);
            // The button the user presses, or Enter in the name.
            auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(knoepfe, nullptr);
            // Looked up by its standard role, because the label can differ with the mode and the
            // language. The folder dialog is in open mode too and so uses Open.
            QPushButton* ok = knoepfe->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isEnabled());
            ok->click();
            // A name that is refused leaves the dialog open after its message.
            if (dialog->isVisible()) dialog->reject();
        });
    };
    FileDialogRequest speichern;
    speichern.save = true;
    speichern.flags = OFN_OVERWRITEPROMPT;
    FileDialogRequest oeffnen;
    oeffnen.flags = OFN_FILEMUSTEXIST;

    // Each call of tippe prepares one dialog and therefore stands directly before the call that
    // opens it. This name does not exist yet, so saving returns it without a question.
    tippe(QStringLiteral("Meine Liste \"eins\""));
    EXPECT_EQ(dateien.chooseFile(speichern), ordner.datei(QStringLiteral("Meine Liste \"eins\"")));
    tippe(QStringLiteral("Liste \"zwei\".m3u"));
    EXPECT_EQ(dateien.chooseFile(oeffnen), ordner.datei(QStringLiteral("Liste \"zwei\".m3u")));
    tippe(QStringLiteral("Ordner \"drei\""));
    EXPECT_EQ(ordnerwahl.chooseFolder(nullptr, QStringLiteral("Ordner")),
              ordner.datei(QStringLiteral("Ordner \"drei\"")));

    // A file that is not there is not opened; one that is there is replaced only when the user says so.
    const struct {
        const char* knopf;
        bool speichern;
        QString name;
        std::optional<QString> ergebnis;
    } faelle[] = {
        {"OK", false, QStringLiteral("Liste \"vier\".m3u"), std::nullopt},
        {"&No", true, QStringLiteral("Liste \"zwei\".m3u"), std::nullopt},
        {"&Yes", true, QStringLiteral("Liste \"zwei\".m3u"), ordner.datei(QStringLiteral("Liste \"zwei\".m3u"))},
    };
    // In the "&No" case the existing file raises the question, No leaves the file dialog open, the
    // callback then rejects it, and the result is nullopt. With "&Yes" the click itself closes the
    // dialog and the full path comes back.
    for (const auto& fall : faelle) {
        testhilfen::Gezeigte_Meldung meldung;
        tippe(fall.name, QString::fromLatin1(fall.knopf), &meldung);
        EXPECT_EQ(dateien.chooseFile(fall.speichern ? speichern : oeffnen), fall.ergebnis) << fall.knopf;
        // The message has to begin with the whole typed name; one about the quoted part alone
        // would begin with "vier" or "zwei".
        EXPECT_TRUE(meldung.text.startsWith(fall.name)) << meldung.text.toStdString();
    }
}

TEST(QtFolderDialogs, AFolderIsChosen) {
    testhilfen::Temp_Ordner ordner;
    QDir().mkdir(ordner.datei(QStringLiteral("Musik")));
    QtFolderDialogs service;
    QString titel;
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        titel = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        // The directory has to be set before the selection, since the bare name "Musik" is looked
        // up in the dialog's current folder.
        dialog->setDirectory(ordner.pfad());
        dialog->selectFile(QStringLiteral("Musik"));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the choice first
    });
    EXPECT_EQ(service.chooseFolder(nullptr, QStringLiteral("Zielverzeichnis:")), ordner.datei(QStringLiteral("Musik")));
    EXPECT_EQ(titel, QStringLiteral("Zielverzeichnis:"));
}

TEST(QtColorDialogs, PresetAndChosenColourInTheProgramsByteOrder) {
    // Red sits in the lowest byte and blue in the third: 0x00332211 splits into red 0x11, green
    // 0x22 and blue 0x33. The next line checks the way back.
    EXPECT_EQ(colorOf(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(colorValue(QColor(0x11, 0x22, 0x33)), 0x00332211);
    QtColorDialogs service;
    QColor vorgabe;
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        vorgabe = dialog->currentColor();
        dialog->setCurrentColor(QColor(1, 2, 3));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the choice first
    });
    // The chosen QColor(1, 2, 3) packs as 3 << 16 | 2 << 8 | 1, which is 0x00030201.
    EXPECT_EQ(service.chooseColor(nullptr, 0x00332211), 0x00030201);
    EXPECT_EQ(vorgabe, QColor(0x11, 0x22, 0x33));
    testhilfen::am_modalen_Dialog([](QWidget* w) { qobject_cast<QColorDialog*>(w)->reject(); });
    // Zero is a valid colour, black, so a cancelled dialog needs a result of its own outside the
    // colour values.
    EXPECT_EQ(service.chooseColor(nullptr, 0), std::nullopt);
}
