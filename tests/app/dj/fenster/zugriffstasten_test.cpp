// The access keys (the letter after "&") of every window of the program, made as the program makes
// them: two captions of one window with the same key make Alt and that letter move the focus
// between them instead of pressing either. This test program has every window, the DJ console's
// key library included.

#include "app/albums/fenster/album_importieren.h"
#include "app/albums/fenster/album_titel_liste.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fenster/mp3_tag_aendern.h"
#include "app/maintenance/fenster/db_add_start_kategorien.h"
#include "app/maintenance/fenster/verzeichnis_add.h"
#include "app/mainwindow/fenster/display_setup.h"
#include "app/mainwindow/fenster/infofenster.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/beschriftung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>

#include <map>
#include <set>

namespace {

using testhilfen::gezeigt;
using testhilfen::Zugriffstaste;

// The captions of a window that carry an access key, by key: the titles of its menu bar, its
// buttons, check boxes and option buttons, its frames, its tabs and the labels that lead to a
// control. The entries of a menu have keys of their own within the open menu.
std::map<QString, QStringList> Tasten(QWidget* fenster, QStringList& gezeigte) {
    std::map<QString, QStringList> tasten;
    const auto nimm = [&](const QString& beschriftung) {
        gezeigte << gezeigt(beschriftung);
        const QString taste = Zugriffstaste(beschriftung);
        if (!taste.isEmpty()) tasten[taste] << beschriftung;
    };
    if (auto* haupt = qobject_cast<QMainWindow*>(fenster))
        if (auto* leiste = qobject_cast<QMenuBar*>(haupt->menuWidget()))
            for (QAction* menue : leiste->actions()) nimm(menue->text());
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // A window of its own (a dialog owned by this one) has keys of its own.
        if (w->window() != fenster) continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            nimm(knopf->text());
        else if (auto* rahmen = qobject_cast<QGroupBox*>(w))
            nimm(rahmen->title());
        else if (auto* reiter = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < reiter->count(); ++i) nimm(reiter->tabText(i));
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            nimm(label->text());
    }
    return tasten;
}

class Zugriffstasten_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // Category names from the user's data carry "&" too, and must not add keys.
        Datenbank::Kategorie_Name[2] = QStringLiteral("R&B");
        Datenbank::Kategorie_Name[3] = QStringLiteral("Pop & Schlager");
        Liederliste::aktualisiere_Kategorie_List(f, false);
        f.show();
    }
};

} // namespace

TEST_F(Zugriffstasten_Test, NoTwoCaptionsOfAWindowShareAKeyUnlessTheirOwnTextsDo) {
    // Windows that earlier tests left to be deleted are not this program's.
    const QWidgetList vorher = QApplication::topLevelWidgets();
    Programmfenster programm(f);
    // The windows made on their first use, as their entries make them.
    programm.Albenverwaltung();
    programm.Vergleich();
    programm.Live_Abgleich();
    programm.Ignorieren_Liste();
    programm.Kategorien_Vergleich();
    programm.Statistikfenster();
    programm.Ausgabe();
    programm.Aufloesen();
    f.Menü_Backup_Portionen->trigger();
    // The dialogs, as their procedures make them while they wait.
    Datenbank_öffnen datenbank(&f);
    Verzeichnis_add verzeichnis(&f);
    Kategorie_Wahl kategorie(&f);
    MP3_Tag_ändern tag(&f);
    DB_add_start_Kategorien db_kategorien(&f);
    std::unique_ptr<Album_Titel_Liste> titel;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Album_importieren")) titel = std::make_unique<Album_Titel_Liste>(w);
    Infofenster::zeige(f);
    Display_Setup::zeige(f);
    // Both DJ modes; each hides the main window.
    programm.DJ_Konsole().zeigen();
    f.starte_DJ_Modus_alt->trigger();

    // Where captions of the windows' own texts share a key, they keep it: Alt and the letter then
    // move the focus from one to the next. Two pages of a tab control with the same buttons count
    // once each.
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    const std::map<QString, std::map<QString, QStringList>> gegeben = {
        {S("neue_Lieder_Liste"), {{S("Alt+K"), {S("&keine hinzufügen"), S("&kopieren")}}}},
        {S("Live_abgleich"),
         {{S("Alt+H"), {S("an&hören"), S("dieses Lied &hinzufügen")}}, {S("Alt+I"), {S("&Info"), S("&ignorieren")}}}},
        {S("Statistik"),
         {{S("Alt+K"), {S("&Kategorien"), S("alle (&kürzestes Lied zuerst)")}},
          {S("Alt+P"), {S("in &Playlist"), S("in &Playlist")}},
          {S("Alt+S"), {S("Lied &starten"), S("Lied &starten")}},
          {S("Alt+X"), {S("alle &x Sekunden gehörte"), S("nur &x mal gespielt:")}}}},
        {S("DJ_Modus"), {{S("Alt+K"), {S("&Kategorie-Linien zeigen"), S("nach &Katgorien sortieren")}}}},
    };
    // The windows that show the categories.
    const std::set<QString> mit_Kategorien = {QStringLiteral("Soravel"), QStringLiteral("DJ_Modus"),
                                              QStringLiteral("DJModus")};
    const QStringList erwartet = {
        QStringLiteral("Soravel"),
        QStringLiteral("Kategorie_bearbeiten"),
        QStringLiteral("DBadd_Kategorien"),
        QStringLiteral("neue_Lieder_Liste"),
        QStringLiteral("Backup_Portionen"),
        QStringLiteral("Playlist"),
        QStringLiteral("Alben_Verwaltung"),
        QStringLiteral("Album_importieren"),
        QStringLiteral("Album_Titel_Liste"),
        QStringLiteral("Vergleichsergebnis"),
        QStringLiteral("Live_abgleich"),
        QStringLiteral("LA_Ignorieren"),
        QStringLiteral("Kategorie_vergleich"),
        QStringLiteral("Statistik"),
        QStringLiteral("Datei_ausgabe"),
        QStringLiteral("auflösen"),
        QStringLiteral("Datenbank_öffnen"),
        QStringLiteral("Verzeichnis_add"),
        QStringLiteral("Kategorie_Wahl"),
        QStringLiteral("MP3_Tag_ändern"),
        QStringLiteral("DB_add_start_Kategorien"),
        QStringLiteral("Infofenster"),
        QStringLiteral("Display_Setup"),
        QStringLiteral("DJModus"),
        QStringLiteral("DJ_Modus"),
    };

    QStringList gefunden;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster != &f && vorher.contains(fenster)) continue;
        const Qt::WindowType art = fenster->windowType();
        // Popups (menus, the lists of combo boxes) and tooltips are no windows of their own; the
        // holder of the popup menus is never shown.
        if ((art != Qt::Window && art != Qt::Dialog) || fenster->objectName() == QStringLiteral("Kontextmenüs"))
            continue;
        const QString name = fenster->objectName();
        gefunden << name;
        QStringList gezeigte;
        std::map<QString, QStringList> tasten = Tasten(fenster, gezeigte);
        for (auto& [taste, beschriftungen] : tasten) beschriftungen.sort();
        const auto erlaubt = gegeben.find(name);
        for (const auto& [taste, beschriftungen] : tasten) {
            if (beschriftungen.size() < 2) continue;
            const bool vorgegeben =
                erlaubt != gegeben.end() && erlaubt->second.count(taste) && erlaubt->second.at(taste) == beschriftungen;
            EXPECT_TRUE(vorgegeben) << name.toStdString() << ": " << taste.toStdString() << " "
                                    << beschriftungen.join(QStringLiteral(" | ")).toStdString();
        }
        if (erlaubt != gegeben.end()) {
            for (const auto& [taste, beschriftungen] : erlaubt->second) {
                EXPECT_EQ(tasten.count(taste) ? tasten.at(taste) : QStringList(), beschriftungen)
                    << name.toStdString() << ": " << taste.toStdString();
            }
        }
        if (mit_Kategorien.count(name)) {
            EXPECT_TRUE(gezeigte.contains(QStringLiteral("R&B"))) << name.toStdString();
            EXPECT_TRUE(gezeigte.contains(QStringLiteral("Pop & Schlager"))) << name.toStdString();
        }
    }
    for (const QString& name : erwartet) EXPECT_TRUE(gefunden.contains(name)) << name.toStdString();
}
