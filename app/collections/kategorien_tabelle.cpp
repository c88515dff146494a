#include "app/collections/kategorien_tabelle.h"

#include "app/core/datenbank.h"
#include "app/core/liedaenderung.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Kategorien_Tabelle {
namespace {

QString& Name(int k) { return Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]; }
int Anzahl() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }
int Lieder() { return std::min(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder); }
Datenbank::Lied& Lied(int nr) { return Datenbank::Lieder[static_cast<std::size_t>(nr)]; }

// The marks of the deletions that wait for the new category of their songs, the newest last.
// Each is a byte above every category number (255, 254, ...); a deletion can only be started
// inside another one through the choice's editor, so at most 19 are under way.
std::vector<std::uint8_t>& Marken() {
    static std::vector<std::uint8_t> marken;
    return marken;
}

// Holds a mark while its deletion runs.
class Marke {
public:
    Marke() : wert_(static_cast<std::uint8_t>(255 - Marken().size())) { Marken().push_back(wert_); }
    ~Marke() { std::erase(Marken(), wert_); }
    Marke(const Marke&) = delete;
    Marke& operator=(const Marke&) = delete;
    std::uint8_t wert() const { return wert_; }

private:
    std::uint8_t wert_;
};

// Every category keeps its number, but for those given.
Umnummerierung unveraendert() {
    Umnummerierung neu{};
    for (std::size_t k = 0; k < neu.size(); ++k) neu[k] = static_cast<int>(k);
    return neu;
}

// The songs' categories got other numbers: the keepers of numbers follow first, then whoever
// shows songs.
void melde(const Umnummerierung& neu) {
    sage_allen(Folger_Liste(), [&neu](Folger& f) { f.Kategorien_umnummeriert(neu); });
    Liedaenderung::melden(Liedaenderung::Art::Werte);
}

} // namespace

std::vector<Folger*>& Folger_Liste() {
    static std::vector<Folger*> folger;
    return folger;
}

std::int32_t Lieder_in_Kategorie(int k) {
    if (k == 1) return Datenbank::Anzahl_Lieder;
    std::int32_t n = 0;
    for (int i = 1; i <= Lieder(); ++i)
        if (Lied(i).Kategorie == k) ++n;
    return n;
}

bool hinzufuegen() {
    const int anzahl = Datenbank::Anzahl_Kategorien;
    if (anzahl >= Datenbank::Max_Kategorien) {
        forms::MsgBox(QStringLiteral("Es sind maximal ") + QString::number(anzahl) +
                          QStringLiteral("Kategorien erlaubt!"),
                      forms::vbInformation, QStringLiteral("Kategorie hinzufügen"));
        return false;
    }
    Datenbank::Anzahl_Kategorien = static_cast<std::uint8_t>(anzahl + 1);
    Name(anzahl + 1) = QStringLiteral("Kategorie ") + QString::number(anzahl + 1);
    Liedaenderung::melden(Liedaenderung::Art::Werte);
    return true;
}

void benenne(int s, const QString& name) {
    if (s < 1 || s > Anzahl()) return;
    Name(s) = name;
    Liedaenderung::melden(Liedaenderung::Art::Werte);
}

bool zu_lang(const QString& name) { return name.size() > Max_Namenslaenge; }

bool Namen_zu_lang() {
    for (int k = 1; k <= Anzahl(); ++k)
        if (zu_lang(Name(k))) return true;
    return false;
}

std::uint8_t gueltige_Kategorie(const Frage& frage) {
    for (;;) {
        const std::uint8_t k = frage();
        if (k >= 1 && k <= Anzahl()) return k;
        if (forms::shuttingDown()) return 1;
    }
}

Loeschung loesche(int s, const Frage& frage) {
    const QString titel = QStringLiteral("Kategorie löschen");
    if (s < 1 || s > Anzahl()) return Loeschung::Verweigert;
    if (s == 1) {
        const QString alle = Name(1) == QStringLiteral("Alle") ? QString() : QStringLiteral(" (Alle)");
        forms::MsgBox(QStringLiteral("Die Kategorie ") + Name(1) + alle +
                          QStringLiteral(" darf nicht gelöscht werden!"),
                      forms::vbInformation, titel);
        return Loeschung::Verweigert;
    }
    if (forms::MsgBox(QStringLiteral("Wollen sie die Kategorie ") + Name(s) + QStringLiteral(" wirklich löschen?"),
                      forms::vbYesNo | forms::vbQuestion, titel) != forms::vbYes)
        return Loeschung::Abgelehnt;

    const int anzahl = Anzahl() - 1;
    Datenbank::Anzahl_Kategorien = static_cast<std::uint8_t>(anzahl);
    for (int k = s; k <= anzahl; ++k) Name(k) = Name(k + 1);

    // The songs of s are marked; those of the categories above it move down with their names.
    // Songs under the mark of another deletion are left alone.
    const Marke marke;
    std::int32_t markiert = 0;
    for (int i = 1; i <= Lieder(); ++i) {
        std::uint8_t& k = Lied(i).Kategorie;
        if (k == s) {
            k = marke.wert();
            ++markiert;
        } else if (k > s && k <= Datenbank::Max_Kategorien) {
            --k;
        }
    }
    Umnummerierung nummern = unveraendert();
    nummern[static_cast<std::size_t>(s)] = 0;
    for (int k = s + 1; k <= anzahl + 1; ++k) nummern[static_cast<std::size_t>(k)] = k - 1;
    melde(nummern);
    if (markiert == 0) return Loeschung::Geloescht;

    forms::MsgBox(QStringLiteral("Bitte wählen sie eine Kategorie für die ") + QString::number(markiert) +
                      QStringLiteral(" Lieder der gelöschten Kategorie!"),
                  forms::vbInformation, QStringLiteral("gelöschte Kategorie"));
    const std::uint8_t neu = gueltige_Kategorie(frage);
    // The table may have changed while the user chose: the marked songs are looked up again.
    for (int i = 1; i <= Lieder(); ++i)
        if (Lied(i).Kategorie == marke.wert()) Lied(i).Kategorie = neu;
    Liedaenderung::melden(Liedaenderung::Art::Werte);
    return Loeschung::Geloescht;
}

int verschiebe(int a, int wert) {
    const int anzahl = Anzahl();
    if (anzahl < 2 || a < 1 || a > anzahl || wert == 2) return a;
    int b = 0;
    if (wert == 1 && a > 1) b = a - 1;
    if (wert == 3 && a < anzahl) b = a + 1;
    if (a == 1 || b == 1) {
        forms::MsgBox(QStringLiteral("Die Kategorie 1 darf nicht verschoben werden!"), forms::vbInformation,
                      QStringLiteral("Fehler"));
        return a;
    }
    if (b == 0) return a;
    for (int i = 1; i <= Lieder(); ++i) {
        std::uint8_t& k = Lied(i).Kategorie;
        if (k == a)
            k = static_cast<std::uint8_t>(b);
        else if (k == b)
            k = static_cast<std::uint8_t>(a);
    }
    std::swap(Name(a), Name(b));
    Umnummerierung neu = unveraendert();
    neu[static_cast<std::size_t>(a)] = b;
    neu[static_cast<std::size_t>(b)] = a;
    melde(neu);
    return b;
}

} // namespace Kategorien_Tabelle
