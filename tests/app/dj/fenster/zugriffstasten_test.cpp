// The access keys (the letter after "&") of every window of the program and of each of its menus
// as it opens, made as the program makes them: two captions of one window (or one open menu) with
// the same key make Alt and that letter move the focus between them instead of pressing either.
// This test program has every window, the DJ console's key library included.

#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "tests/app/dj/fenster/alle_fenster.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/beschriftung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <map>
#include <set>

namespace {

using testhilfen::gezeigt;
using testhilfen::Zugriffstaste;

using Tasten = std::map<QString, QStringList>;

// The captions of a window that carry an access key, by key: the titles of its menu bar, its
// buttons, check boxes and option buttons, its frames, its tabs and the labels that lead to a
// control. The entries of a menu have keys of their own within the open menu.
Tasten Fenstertasten(QWidget* fenster, QStringList& gezeigte) {
    Tasten tasten;
    const auto nimm = [&](const QString& beschriftung) {
        gezeigte << gezeigt(beschriftung);
        const QString taste = Zugriffstaste(beschriftung);
        if (!taste.isEmpty()) tasten[taste] << beschriftung;
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // A window of its own (a dialog owned by this one) has keys of its own.
        if (w->window() != fenster) continue;
        if (auto* leiste = qobject_cast<QMenuBar*>(w))
            for (QAction* menue : leiste->actions()) {
                if (menue->isVisible()) nimm(menue->text());
            }
        else if (auto* knopf = qobject_cast<QAbstractButton*>(w))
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

// The keys of an open menu, one entry per menu ("window/menu") and submenu: the entries the menu
// shows, by key. The menus of a window's bar are its popups too, whether the bar shows them or not.
void Menuetasten(const QString& ort, QMenu* menue, std::map<QString, Tasten>& menues, QStringList& gezeigte) {
    Tasten& tasten = menues[ort + QLatin1Char('/') + menue->objectName()];
    for (QAction* eintrag : menue->actions()) {
        if (eintrag->isSeparator() || !eintrag->isVisible()) continue;
        gezeigte << gezeigt(eintrag->text());
        const QString taste = Zugriffstaste(eintrag->text());
        if (!taste.isEmpty()) tasten[taste] << eintrag->text();
        if (eintrag->menu()) Menuetasten(ort, eintrag->menu(), menues, gezeigte);
    }
}

void Menuetasten(QWidget* fenster, std::map<QString, Tasten>& menues, QStringList& gezeigte) {
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>()) {
        if (leiste->window() != fenster) continue;
        for (QAction* titel : leiste->actions())
            if (titel->menu()) Menuetasten(fenster->objectName(), titel->menu(), menues, gezeigte);
    }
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
    const Alle_Fenster alle(f);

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
        // The menus of the main window, where the entries' own texts share a key.
        {S("Soravel/OMP_Lieder"),
         {{S("Alt+D"), {S("&doppelte (Datum und Größe) anzeigen"), S("ab &Datum...")}},
          {S("Alt+N"), {S("Name/Größe/Zeit &neu einlesen"), S("alle Namen/Größen/Zeiten &neu einlesen")}}}},
        {S("Soravel/UMP_alle_Lieder"),
         {{S("Alt+A"), {S("&Anzahl Reset"), S("zum aktuellen &Album hinzufügen")}},
          {S("Alt+D"), {S("&Durchschnitts-Anzahl"), S("Liedernamen in &Datei ausgeben")}}}},
        {S("Soravel/OMP_Abspielen"),
         {{S("Alt+P"),
           {S("alle zur &Playlist hinzufügen"), S("eigene WinAmp &Playlist..."), S("zur &Playlist hinzufügen")}},
          {S("Alt+Z"), {S("Playliste &zentrieren"), S("zeige mit &Zeit 00:00")}}}},
        {S("Soravel/UMP_Listen_Einstellungen"),
         {{S("Alt+A"), {S("&Alben-Titel-Liste animieren"), S("Beim suchen &ausblenden")}}}},
    };
    // The windows that show the categories.
    const std::set<QString> mit_Kategorien = {QStringLiteral("Soravel"), QStringLiteral("DJ_Modus"),
                                              QStringLiteral("DJModus"), QStringLiteral("Kontextmenüs")};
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

    // The keys of each window, and of each of its menus and submenus as they open.
    std::map<QString, Tasten> bereiche;
    std::map<QString, QStringList> gezeigte;
    QStringList gefunden;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster != &f && vorher.contains(fenster)) continue;
        const Qt::WindowType art = fenster->windowType();
        // Popups (menus, the lists of combo boxes) and tooltips are no windows of their own; the
        // holder of the popup menus is never shown, only its menus.
        if ((art != Qt::Window && art != Qt::Dialog) || fenster == f.Kontextmenü_Fenster.get()) continue;
        const QString name = fenster->objectName();
        gefunden << name;
        bereiche[name] = Fenstertasten(fenster, gezeigte[name]);
        Menuetasten(fenster, bereiche, gezeigte[name]);
    }
    Menuetasten(f.Kontextmenü_Fenster.get(), bereiche, gezeigte[f.Kontextmenü_Fenster->objectName()]);

    for (auto& [bereich, tasten] : bereiche) {
        const std::string name = bereich.toStdString();
        for (auto& [taste, beschriftungen] : tasten) beschriftungen.sort();
        const auto erlaubt = gegeben.find(bereich);
        for (const auto& [taste, beschriftungen] : tasten) {
            if (beschriftungen.size() < 2) continue;
            const bool vorgegeben =
                erlaubt != gegeben.end() && erlaubt->second.count(taste) && erlaubt->second.at(taste) == beschriftungen;
            EXPECT_TRUE(vorgegeben) << name << ": " << taste.toStdString() << " "
                                    << beschriftungen.join(QStringLiteral(" | ")).toStdString();
        }
    }
    for (const auto& [bereich, erlaubt] : gegeben) {
        ASSERT_TRUE(bereiche.count(bereich)) << bereich.toStdString();
        const Tasten& tasten = bereiche.at(bereich);
        for (const auto& [taste, beschriftungen] : erlaubt)
            EXPECT_EQ(tasten.count(taste) ? tasten.at(taste) : QStringList(), beschriftungen)
                << bereich.toStdString() << ": " << taste.toStdString();
    }
    for (const QString& name : mit_Kategorien) {
        EXPECT_TRUE(gezeigte[name].contains(QStringLiteral("R&B"))) << name.toStdString();
        EXPECT_TRUE(gezeigte[name].contains(QStringLiteral("Pop & Schlager"))) << name.toStdString();
    }
    for (const QString& name : erwartet) EXPECT_TRUE(gefunden.contains(name)) << name.toStdString();
}
