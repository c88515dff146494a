/*
 * Checks how the settings travel between the global variables in memory and the registry, which
 * here is a text file of the test's own. The usual path is lese_Einstellungen to fill the
 * variables, schreibe_Einstellungen to store them, a change to single stored texts, and a second
 * read to see what comes back. Most tests read first, because a later store writes whatever the
 * variables hold at that moment. Expected values are taken from the variables, from single keys
 * through Wert, or from the bytes of the file.
 */
#include "app/core/einstellungen.h"

#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using namespace Einstellungen;
using testhilfen::lies_Bytes;

namespace {

class EinstellungenTest : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    // The base key has to be set before a test reads or writes, since the settings are named
    // relative to it.
    void SetUp() override { setze_Registry_Basis(registry::Root::CurrentUser, QStringLiteral("Software\\Soravel")); }

    // A setting is a key of its own whose text is the key's unnamed value, hence the empty value
    // name. The marker for a missing key keeps it apart from a key that holds an empty text.
    static QString Wert(const QString& name) {
        QVariant v;
        if (!lese_Registry_Wert(QStringLiteral("Software\\Soravel\\") + name, QString(), v))
            return QStringLiteral("<fehlt>");
        return v.toString();
    }

    testhilfen::Eigene_Registry registry_;
    // The places the start would compute for its main window.
    static constexpr Fenstervorgaben fenster{4000, 3000, 0, 0, 0, 2500};
};

} // namespace

TEST_F(EinstellungenTest, AFreshUserGetsEveryDefaultAndTheFirstEndStoresThemAll) {
    // Reading the settings changes nothing but the settings.
    Datenbank::DB_Verzeichnis = QStringLiteral("/alt/");
    lese_Einstellungen(fenster);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, QStringLiteral("/alt/"));
    Datenbank::DB_Verzeichnis.clear();
    EXPECT_EQ(Anzahl_Zeit, 10);
    EXPECT_EQ(WinAmp_Verzeichnis, QStringLiteral("/usr/bin/"));
    EXPECT_EQ(Einstellung_Kategorie_Farbe, 0x00FFFF);
    EXPECT_EQ(Einstellung_automatische_Kategorien_Farbe, 0x008000);
    // The lowest byte is 150, the next 200, the third 255, which makes 16763030 as one number.
    EXPECT_EQ(Einstellung_Markierte_Farbe, 150 + 200 * 256 + 255 * 65536);
    EXPECT_EQ(Einstellung_PositionX, 4000);
    EXPECT_EQ(Einstellung_Playlist_Hoehe, 2500);
    EXPECT_EQ(Einstellung_Playlist_autoshow, 3);
    EXPECT_TRUE(Display_Init_4_aktiv);
    EXPECT_EQ(Display_Init_4_Wert, 6);

    // Nothing has been stored so far, so the texts checked below come from the defaults just read.
    schreibe_Einstellungen();
    struct Fall {
        const char* name;
        const char* text;
    };
    // The stored form is plain text: truth values as words, colours as decimal numbers, so
    // 0x00FFFF appears as 65535. A backslash in a name leads into a group key.
    const Fall faelle[] = {
        {"geöffnete Datenbanken\\Anzahl", "0"},
        {"Verzeichnis hinzufügen\\Anzahl", "0"},
        {"Anzahl-Zeit", "10"},
        {"Lieder-Namen lesen", "False"},
        {"WinAmp", "/usr/bin/"},
        {"WinAmp Lautstärke", "75"},
        {"PositionX", "4000"},
        {"Kategorie-Farbe", "65535"},
        {"Playlist\\Höhe", "2500"},
        {"Playlist\\autoshow", "3"},
        {"Display\\Register-Select", "1"},
        {"Display\\Init 4 Zeit", "40"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Wert(QString::fromUtf8(f.name)), QString::fromUtf8(f.text)) << f.name;
    // Every setting is a key of its own under the base key: 76 settings and the two counts.
    const QByteArray datei = lies_Bytes(registry_.datei());
    // The pattern ends in a backslash, so the line of the base key itself is not counted, only the
    // keys below it.
    EXPECT_EQ(datei.count("[HKEY_CURRENT_USER\\Software\\Soravel\\"), 78 + 6) // and the keys of the six groups
        << datei.constData();
    // The names are stored in UTF-8, where "ä" is the two bytes C3 A4; the "@" marks the unnamed
    // value of the key.
    EXPECT_TRUE(datei.contains("[HKEY_CURRENT_USER\\Software\\Soravel\\WinAmp Lautst\xC3\xA4rke]\n@=\"75\"\n"));
}

TEST_F(EinstellungenTest, StoredTextsReadAsTheSettingsRulesSay) {
    lese_Einstellungen(fenster);
    schreibe_Einstellungen();
    const QString basis = QStringLiteral("Software\\Soravel\\");
    // Writes past the settings' own functions, so that texts the program would not produce itself
    // can be stored.
    const auto speichere = [&](const char* name, const QString& text) {
        schreibe_Registry_Wert(basis + QString::fromUtf8(name), QString(), text);
    };
    // The word is compared with its case: "true" reads as false, while "True" in the next line
    // reads as true.
    speichere("Playlist\\Status", QStringLiteral("true"));
    speichere("Position merken", QStringLiteral("True"));
    // The blanks at both ends and the null character must all be gone after reading, leaving
    // "/opt/mpv/".
    speichere("WinAmp", QStringLiteral("  /opt/mpv/") + QChar(0) + QStringLiteral("  "));
    // Numbers out of range are cut to the nearest limit and not wrapped: 300 becomes 255, -4
    // becomes 0, and 99999999999 becomes the largest 32-bit value.
    speichere("Random-Einstellung", QStringLiteral("300"));
    speichere("Liste-Doppelklick", QStringLiteral("-4"));
    speichere("Anzahl-Zeit", QStringLiteral("99999999999"));
    speichere("Kategorien", QStringLiteral("2.5"));
    speichere("Display\\Enable", QStringLiteral(" "));
    // The leading digits count and the rest is dropped, which gives 12.
    speichere("Display\\Taster 1", QStringLiteral("12abc"));
    // A value unlike the default, so that the 2 expected below shows the default being set again
    // and not an old value left standing.
    Display_Enable = 77;

    lese_Einstellungen(fenster);
    EXPECT_FALSE(Einstellung_Playlist_Status);
    EXPECT_TRUE(Einstellung_Position_merken);
    EXPECT_EQ(WinAmp_Verzeichnis, QStringLiteral("/opt/mpv/"));
    EXPECT_EQ(Einstellung_Random_Einstellung, 255);
    EXPECT_EQ(Einstellung_Liste_Doppelklick, 0);
    EXPECT_EQ(Anzahl_Zeit, 2147483647);
    EXPECT_EQ(Einstellung_Kategorien, 2) << "halves go to the even neighbour";
    EXPECT_EQ(Display_Enable, 2) << "a blank keeps the default";
    EXPECT_EQ(Display_Taster_1, 12);

    // An empty text is stored as a blank and reads back empty; a missing setting leaves the text.
    schreibe_Einstellung(QStringLiteral("WinAmp"), QString());
    EXPECT_EQ(Wert(QStringLiteral("WinAmp")), QStringLiteral(" "));
    QString text = QStringLiteral("vorher");
    // The text starts as "vorher", so the empty result shows that the stored blank was read and
    // the variable overwritten.
    lese_Einstellung(QStringLiteral("WinAmp"), text);
    EXPECT_EQ(text, QString());
    text = QStringLiteral("unverändert");
    lese_Einstellung(QStringLiteral("gibt es nicht"), text);
    EXPECT_EQ(text, QStringLiteral("unverändert"));
}

TEST_F(EinstellungenTest, TheRecentListsHoldAtMostTenAndOnlyTheirCount) {
    lese_Einstellungen(fenster);
    geoeffnete_Datenbanken_Anzahl = 3;
    // All ten places are filled although the count says three, so that storing has something
    // beyond the count to leave out.
    for (int i = 1; i <= 10; ++i) geoeffnete_Datenbanken[i] = QStringLiteral("/db/%1/").arg(i);
    schreibe_Einstellungen();
    EXPECT_EQ(Wert(QStringLiteral("geöffnete Datenbanken\\Nr. 3")), QStringLiteral("/db/3/"));
    EXPECT_EQ(Wert(QStringLiteral("geöffnete Datenbanken\\Nr. 4")), QStringLiteral("<fehlt>"));

    // Entries beyond the count are not read; a count above ten reads as ten.
    schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Nr. 4"), QStringLiteral("/db/4/"));
    // Place 4 still holds "/db/4/" in memory from the loop above, and the same text is now stored
    // too. That it is empty afterwards shows that reading clears the places beyond the count.
    lese_Einstellungen(fenster);
    EXPECT_EQ(geoeffnete_Datenbanken_Anzahl, 3);
    EXPECT_EQ(geoeffnete_Datenbanken[3], QStringLiteral("/db/3/"));
    EXPECT_TRUE(geoeffnete_Datenbanken[4].isEmpty());

    schreibe_Einstellung(QStringLiteral("Verzeichnis hinzufügen\\Anzahl"), QStringLiteral("12"));
    for (int i = 1; i <= 12; ++i)
        schreibe_Einstellung(QStringLiteral("Verzeichnis hinzufügen\\Nr. %1").arg(i), QStringLiteral("/m/%1").arg(i));
    // Twelve entries and a matching count are stored, but ten is the limit; the tenth is kept and
    // the last two are dropped.
    lese_Einstellungen(fenster);
    EXPECT_EQ(Verzeichnis_hinzufuegen_Anzahl, 10);
    EXPECT_EQ(Verzeichnisse_hinzufuegen[10], QStringLiteral("/m/10"));
    // The reduced count goes back into the registry, so the 12 does not survive the next store.
    schreibe_Einstellungen();
    EXPECT_EQ(Wert(QStringLiteral("Verzeichnis hinzufügen\\Anzahl")), QStringLiteral("10"));
}

TEST_F(EinstellungenTest, KeysBeyondTheRegistrysLimitsAreReportedOnceAndNotWrittenAgain) {
    // 513 nested keys are more than the 512 levels the registry allows, even without the base key
    // above them.
    QStringList tief(513, QStringLiteral("x"));
    // The file is written before the first read. Its valid key holds 25, not the default 10, so
    // the test can tell that the good part is still read beside the refused one.
    testhilfen::schreibe_Bytes(registry_.datei(),
                               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Soravel\\Anzahl-Zeit]\n@=\"25\"\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Soravel\\" +
                                   tief.join(QLatin1Char('\\')).toUtf8() + "]\n@=\"weg\"\n");
    forms::ScriptedMessageBoxes boxen;
    lese_Einstellungen(fenster);
    EXPECT_EQ(Anzahl_Zeit, 25);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Die Einstellungsdatei \"") + registry_.datei() +
                  QStringLiteral("\" enthält Schlüssel, die tiefer verschachtelt oder länger sind, als die Registry "
                                 "erlaubt. Sie werden nicht gelesen und beim nächsten Speichern nicht mehr "
                                 "geschrieben."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Einstellungen lesen"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbOKOnly);

    // Saved once, the file holds them no more and the next start says nothing.
    schreibe_Einstellungen();
    // Two nested "x" keys in a row would be found if any piece of the deep key had been written
    // back.
    EXPECT_FALSE(lies_Bytes(registry_.datei()).contains("\\x\\x"));
    // Has the registry work from its file again, so that the next read stands for a new start of
    // the program; the count of messages must stay at one.
    registry::useFile();
    lese_Einstellungen(fenster);
    EXPECT_EQ(boxen.shown.size(), 1);
}

TEST_F(EinstellungenTest, TheUninstallDeletionLeavesNoSettings) {
    lese_Einstellungen(fenster);
    schreibe_Einstellungen();
    // Without this the deletion could pass simply because there was nothing to delete.
    ASSERT_TRUE(Schluessel_existiert(QStringLiteral("Software\\Soravel")));
    EXPECT_TRUE(loesche_Registry_Schluessel(QStringLiteral("Software\\Soravel")));
    EXPECT_FALSE(Schluessel_existiert(QStringLiteral("Software\\Soravel")));
    // The keys must be gone from the file as well, not just from what the registry functions
    // answer.
    EXPECT_FALSE(lies_Bytes(registry_.datei()).contains("Soravel\\"));
    // The registry layer's own kinds: 32-bit values and texts.
    EXPECT_TRUE(erstelle_Registry_Schluessel(QStringLiteral("Software\\Soravel\\Test")));
    // The key exists since the line before, so creating it again answers false. That first call
    // also had to bring back the parent key, which was deleted above.
    EXPECT_FALSE(erstelle_Registry_Schluessel(QStringLiteral("Software\\Soravel\\Test")));
    EXPECT_TRUE(schreibe_Registry_Wert(QStringLiteral("Software\\Soravel\\Test"), QStringLiteral("Zahl"), -2));
    // Starts as a text, so that the number found after the read can only come from the registry.
    QVariant v = QStringLiteral("vorher");
    EXPECT_TRUE(lese_Registry_Wert(QStringLiteral("Software\\Soravel\\Test"), QStringLiteral("Zahl"), v));
    EXPECT_EQ(v, QVariant(-2));
    // A read that fails leaves the variable as it was, here at -2.
    EXPECT_FALSE(lese_Registry_Wert(QStringLiteral("Software\\Soravel\\Test"), QStringLiteral("fehlt"), v));
    EXPECT_EQ(v, QVariant(-2));
}

TEST_F(EinstellungenTest, TheWindowsPlacesAreDefaultsAndReadingChangesNothingElse) {
    lese_Einstellungen(fenster);
    schreibe_Einstellung_Long(QStringLiteral("PositionY"), 120);
    schreibe_Einstellung_Long(QStringLiteral("Playlist\\Breite"), 7000);
    // What a reader must leave alone: the open database and its songs.
    Datenbank::DB_Verzeichnis = QStringLiteral("/offen/");
    Datenbank::Anzahl_Lieder = 1;
    Datenbank::Lieder[1].Titel = QStringLiteral("bleibt");
    // A full copy, so that a change to any song is noticed and not just one to the title set
    // above.
    const auto Lieder_vorher = Datenbank::Lieder;

    // Six different numbers, so that a mixed-up order would show. The 2 and the 5 give way to the
    // stored 120 and 7000; the other four replace the places set by the first read.
    lese_Einstellungen({1, 2, 3, 4, 5, 6});
    // The stored places win; where none is stored, the given default holds.
    EXPECT_EQ(Einstellung_PositionX, 1);
    EXPECT_EQ(Einstellung_PositionY, 120);
    EXPECT_EQ(Einstellung_Playlist_PositionX, 3);
    EXPECT_EQ(Einstellung_Playlist_PositionY, 4);
    EXPECT_EQ(Einstellung_Playlist_Breite, 7000);
    EXPECT_EQ(Einstellung_Playlist_Hoehe, 6);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, QStringLiteral("/offen/"));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
    EXPECT_TRUE(Datenbank::Lieder == Lieder_vorher);
    Datenbank::DB_Verzeichnis.clear();
}
