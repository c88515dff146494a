// The captions and category names of every window of the program, as the program makes them, with
// the DejaVu fonts and with the wider Liberation fonts: no text is cut by the room its control
// gives it. The windows are made while the font is the application's, as on a desktop.

#include "app/core/fenster/fortschritts_fenster.h"
#include "app/core/fenster/splash.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "tests/app/dj/fenster/alle_fenster.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/beschriftung.h"
#include "tests/support/schriften.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace {

using testhilfen::Schriftsatz;

// The widest line of a text in a font.
int Textbreite(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) breite = std::max(breite, fm.horizontalAdvance(zeile));
    return breite;
}

// What a control needs of its width for its text and what it has, or nothing for a control
// whose text this test does not measure.
struct Bedarf {
    QString text;
    int braucht = 0;
    int hat = 0;
};

// What a text needs of its control's height: the rows its glyphs' ink reaches, placed as the
// control places its line, against the rows it has. One pixel of a line's empty space may
// stand out; no ink may.
Bedarf Tinte_senkrecht(const QFontMetrics& fm, const QString& text, const QRect& raum, Qt::Alignment ausrichtung) {
    const int zeilen = int(text.count(QLatin1Char('\n'))) + 1;
    const int hoehe = zeilen * fm.height();
    int oben = raum.top();
    if (ausrichtung & Qt::AlignBottom)
        oben = raum.bottom() + 1 - hoehe;
    else if (!(ausrichtung & Qt::AlignTop))
        oben = raum.top() + (raum.height() - hoehe) / 2;
    const QRect tinte = fm.tightBoundingRect(text.section(QLatin1Char('\n'), 0, 0));
    const int von = oben + fm.ascent() + tinte.top();
    const int bis = oben + (zeilen - 1) * fm.height() + fm.ascent() + tinte.bottom();
    // Reported as the rows needed beyond the control's top and bottom edges.
    const int ueber = std::max(raum.top() - von, 0) + std::max(bis - raum.bottom(), 0);
    return {text + QStringLiteral(" (height)"), raum.height() + ueber, raum.height()};
}

std::vector<Bedarf> Bedarf_von(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    QStyle* stil = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())) return {};
        const QString text = label->buddy() ? testhilfen::gezeigt(label->text()) : label->text();
        const int rand = 2 * std::max(label->margin(), 0) + std::max(label->indent(), 0);
        return {{text, Textbreite(fm, text), label->contentsRect().width() - rand},
                Tinte_senkrecht(fm, text, label->contentsRect(), label->alignment())};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* knopf = static_cast<QAbstractButton*>(w);
        if (knopf->text().isEmpty()) return {};
        return {{testhilfen::gezeigt(knopf->text()), knopf->sizeHint().width(), knopf->width()},
                Tinte_senkrecht(fm, testhilfen::gezeigt(knopf->text()), knopf->rect(), Qt::AlignVCenter)};
    }
    if (auto* knopf = qobject_cast<QPushButton*>(w)) {
        if (knopf->text().isEmpty()) return {};
        QStyleOptionButton opt;
        opt.initFrom(knopf);
        opt.rect = knopf->rect();
        if (knopf->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        const QRect innen = stil->subElementRect(QStyle::SE_PushButtonContents, &opt, knopf);
        const QString text = testhilfen::gezeigt(knopf->text());
        const int symbol = knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4;
        return {{text, Textbreite(fm, text) + symbol, innen.width()}};
    }
    if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
        if (rahmen->title().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(rahmen);
        opt.text = rahmen->title();
        opt.lineWidth = 1;
        opt.textAlignment = rahmen->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (rahmen->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect titel = stil->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, rahmen);
        return {{testhilfen::gezeigt(rahmen->title()), titel.right(), rahmen->rect().right()}};
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        opt.frame = box->hasFrame();
        opt.subControls = QStyle::SC_All;
        const QRect feld = stil->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        std::vector<Bedarf> bedarf;
        for (int i = 0; i < box->count(); ++i)
            bedarf.push_back({box->itemText(i), fm.horizontalAdvance(box->itemText(i)), feld.width()});
        return bedarf;
    }
    if (auto* reiter = qobject_cast<QTabBar*>(w)) {
        std::vector<Bedarf> bedarf;
        for (int i = 0; i < reiter->count(); ++i)
            bedarf.push_back(
                {testhilfen::gezeigt(reiter->tabText(i)), reiter->tabRect(i).right(), reiter->rect().right()});
        return bedarf;
    }
    return {};
}

// The texts of a window that do not fit, one line each: "control: text (needs n px, has m)".
QStringList abgeschnitten(QWidget* fenster) {
    QStringList fehler;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster)) continue;
        for (const Bedarf& b : Bedarf_von(w))
            if (b.braucht > b.hat)
                fehler << QStringLiteral("%1: \"%2\" (needs %3 px, has %4)")
                              .arg(w->objectName(), b.text)
                              .arg(b.braucht)
                              .arg(b.hat);
        // A control that reaches out of its parent is cut by it; the contents of a scrolled
        // area move within it.
        QWidget* eltern = w->parentWidget();
        if (eltern && !w->isWindow() && !qobject_cast<QAbstractScrollArea*>(eltern->parentWidget()) &&
            !eltern->rect().contains(w->geometry()) && !Bedarf_von(w).empty())
            fehler << QStringLiteral("%1: outside %2 (%3,%4 %5x%6 in %7x%8)")
                          .arg(w->objectName(), eltern->objectName())
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(eltern->width())
                          .arg(eltern->height());
    }
    return fehler;
}

// The splash window as the start shows it, before it has anything to do.
class Ohne_Start final : public Splash_Hooks {
public:
    QWidget* Hauptfenster() override { return nullptr; }
    bool Datenbank_erstellen(bool, bool) override { return false; }
    void Datenbank_geladen(bool) override {}
    void pruefe_Kommandozeile_RA() override {}
    void Hauptfenster_entladen() override {}
};

// The font set comes first, so that every window of the test, the main window included, is made
// with it.
struct Schrift_zuerst {
    testhilfen::Anwendungsschrift schrift{::testing::WithParamInterface<Schriftsatz>::GetParam()};
};

class Schriftbreiten_Test : public Schrift_zuerst,
                            public spielen::Spielfenster_Test,
                            public ::testing::WithParamInterface<Schriftsatz> {
protected:
    // The categories 1.. with these names (the rest numbered), shown in the main window.
    void Kategorien(int anzahl, const std::map<int, QString>& namen) {
        Datenbank::Anzahl_Kategorien = static_cast<std::uint8_t>(anzahl);
        for (int k = 5; k <= anzahl; ++k)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QStringLiteral("Kategorie %1").arg(k);
        for (const auto& [k, name] : namen) Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = name;
        Liederliste::aktualisiere_Kategorie_List(f, false);
        f.show();
    }

    // Opens every window of the program as the program makes it and checks each control's text.
    void pruefe_alle_Fenster() {
        const QWidgetList vorher = QApplication::topLevelWidgets();
        const Alle_Fenster alle(f);
        Ohne_Start start;
        Splash splash(start);
        // The progress window with the longest text a job gives it.
        Fortschritts_Fenster fortschritt;
        fortschritt.setze_Beschreibung(QStringLiteral("Datenbank auflösen, Verzeichnisse erstellen..."));

        QStringList gesehen;
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (fenster != &f && vorher.contains(fenster)) continue;
            const Qt::WindowType art = fenster->windowType();
            if ((art != Qt::Window && art != Qt::Dialog) || fenster == f.Kontextmenü_Fenster.get()) continue;
            // Shown, a window's layout places its controls.
            fenster->show();
            QCoreApplication::sendPostedEvents();
            gesehen << fenster->objectName();
            // Each page of a tab control is looked at while it is shown.
            QStringList fehler = abgeschnitten(fenster);
            for (QTabWidget* reiter : fenster->findChildren<QTabWidget*>())
                for (int i = 0; i < reiter->count(); ++i) {
                    reiter->setCurrentIndex(i);
                    QCoreApplication::sendPostedEvents();
                    fehler << abgeschnitten(fenster);
                }
            fehler.removeDuplicates();
            EXPECT_TRUE(fehler.isEmpty())
                << fenster->objectName().toStdString() << ":\n  " << fehler.join(QStringLiteral("\n  ")).toStdString();
        }
        for (const char* name : {"Soravel", "Kategorie_bearbeiten", "Statistik", "Splash", "Fortschritts_Fenster",
                                 "Infofenster", "DJModus", "DJ_Modus"})
            EXPECT_TRUE(gesehen.contains(QString::fromUtf8(name))) << name;
    }
};

} // namespace

TEST_P(Schriftbreiten_Test, ALongCategoryNameShowsWholeWhereItsColumnIsAlone) {
    // With ten categories or fewer, the DJ windows have one column of boxes.
    Kategorien(6, {{3, QStringLiteral("Pop & Schlager der Achtziger")},
                   {5, QStringLiteral("WWWWWWWWWWWWWWWW")},
                   {6, QStringLiteral("Deutsche Klassik")}});
    pruefe_alle_Fenster();
}

TEST_P(Schriftbreiten_Test, NamesOfSixteenCharactersShowWholeInBothColumns) {
    // Sixteen characters, the most the category editor takes without a warning.
    Kategorien(14, {{3, QStringLiteral("Deutsche Klassik")},
                    {10, QStringLiteral("Schlager & Oldie")},
                    {13, QStringLiteral("Deutsche Klassik")},
                    {14, QStringLiteral("Rock 'n' Roll 50")}});
    pruefe_alle_Fenster();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Schriftbreiten_Test, ::testing::Values(Schriftsatz::DejaVu, Schriftsatz::Liberation),
                         [](const ::testing::TestParamInfo<Schriftsatz>& satz) {
                             return testhilfen::Name(satz.param).toStdString();
                         });
