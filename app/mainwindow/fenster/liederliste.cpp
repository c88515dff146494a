#include "app/mainwindow/fenster/liederliste.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/listenaufbau.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace Liederliste {

namespace ES = Einstellungen;

namespace {

int Anzahl_Kategorien() { return std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien); }

std::int32_t Zahl_in_Zeile(const QListWidget* liste, int zeile) {
    if (zeile < 0 || zeile >= liste->count()) return 0;
    return liste->item(zeile)->text().toInt();
}

void leere_Listen(Soravel& f) {
    const QSignalBlocker still(f.Liste);
    f.Liste->clear();
    f.Nr_Liste->clear();
}

void setze_Summen(Soravel& f, const Listenaufbau::Summen& s) {
    f.Liste_Anzahl->setText(s.Anzahl_Text());
    f.Liste_Größe->setText(s.Groesse_Text());
    f.Liste_Dauer->setText(s.Dauer_Text());
}

} // namespace

void aktualisiere_Liste(Soravel& f) {
    switch (f.Datenbank_Modus->currentIndex()) {
    case 0: zeige_Liederliste(f); break;
    case 1: zeige_Albenliste(f); break;
    default: break;
    }
}

void zeige_Liederliste(Soravel& f) {
    const int vorher = f.Liste->currentRow();
    const std::int32_t gemerkt = f.Liste->count() > 0 && vorher >= 0 ? Lied_Nr(f, vorher) : 0;

    Listenaufbau::Auswahl auswahl{};
    for (int k = 1; k <= Datenbank::Max_Kategorien; ++k)
        auswahl[static_cast<std::size_t>(k)] = f.zeige_Kategorie[static_cast<std::size_t>(k)]->isChecked();
    const std::vector<std::int32_t> nummern =
        Listenaufbau::Liederliste(auswahl, f.Schnellsuche->text(), f.Sortiermodus, f.Sortier_Liste);

    leere_Listen(f);
    if (nummern.empty()) {
        setze_Summen(f, {});
    } else {
        QStringList texte;
        texte.reserve(static_cast<qsizetype>(nummern.size()));
        for (std::int32_t nr : nummern) texte << QString::number(nr);
        f.Nr_Liste->addItems(texte);
        erstelle_Liste_von_Nr_Liste(f);
        if (gemerkt > 0) {
            const auto it = std::find(nummern.begin(), nummern.end(), gemerkt);
            if (it != nummern.end()) {
                // The last row first, so that the list scrolls to show the row near its top.
                f.Liste->setCurrentRow(f.Liste->count() - 1);
                f.Liste->setCurrentRow(static_cast<int>(it - nummern.begin()));
                f.Liste->scrollToItem(f.Liste->currentItem(), QAbstractItemView::PositionAtTop);
            }
        }
    }

    f.Titel->clear();
    f.Artist->clear();
    f.Anzahl->clear();
    f.Lied_Größe->clear();
    f.Reset_Anzahl->setEnabled(false);
    f.Lied_Kategorie->setEnabled(false);
    const QColor neutral = f.Label[1]->palette().color(QPalette::WindowText);
    for (int k = 1; k <= Anzahl_Kategorien(); ++k) Kategorien::setze_Textfarbe(f, k, neutral);
}

void zeige_Lieder(Soravel& f, const std::vector<std::int32_t>& lieder) {
    f.Liste->clear();
    f.Sortier_Liste.clear();
    f.Nr_Liste->clear();
    for (const std::int32_t n : lieder) f.Nr_Liste->addItem(QString::number(n));
    erstelle_Liste_von_Nr_Liste(f);
}

void erstelle_Liste_von_Nr_Liste(Soravel& f) {
    f.Liste->setVisible(ES::Einstellung_bei_Listensuche_sichtbar);
    Listenaufbau::Summen summen;
    QStringList texte;
    const int n = f.Nr_Liste->count();
    texte.reserve(n);
    for (int i = 0; i < n; ++i) {
        const std::int32_t nr = Lied_Nr(f, i);
        if (nr < 1 || nr > Datenbank::Max_Lieder) {
            texte << QString();
            continue;
        }
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        texte << Listenaufbau::Zeilentext(lied, f.Sortiermodus);
        summen.addiere(lied);
    }
    {
        const QSignalBlocker still(f.Liste);
        f.Liste->clear();
        f.Liste->addItems(texte);
    }
    summen.Anzahl = n;
    setze_Summen(f, summen);
    f.Liste->setVisible(true);
}

void zeige_Albenliste(Soravel& f) {
    leere_Listen(f);
    // The work list is emptied and filled here; it keeps the sort entries afterwards.
    const std::vector<std::int32_t> alben = Listenaufbau::Albenliste(f.Sortier_Liste);
    QStringList nummern;
    QStringList zeilen;
    for (std::int32_t a : alben) {
        nummern << QString::number(a);
        zeilen << Listenaufbau::Albumzeile(a);
    }
    {
        const QSignalBlocker still(f.Liste);
        f.Nr_Liste->addItems(nummern);
        f.Liste->addItems(zeilen);
    }
    if (f.Liste->currentRow() >= 0) {
        zeige_Albumtitel(f, Lied_Nr(f, f.Liste->currentRow()));
    } else {
        f.Liste2->clear();
        f.Liste_Anzahl->setText(QStringLiteral("---"));
        f.Liste_Größe->clear();
        f.Liste_Dauer->clear();
    }
}

void zeige_Albumtitel(Soravel& f, std::int32_t album) {
    f.Liste2->clear();
    if (album < 1 || album > Albendaten::Max_Alben) return;
    Listenaufbau::Summen summen;
    const int titel = Albendaten::Alben(0, album).Titelzahl;
    for (int t = 1; t <= titel; ++t) {
        f.Liste2->addItem(Listenaufbau::Albumtitelzeile(album, t));
        const Albendaten::Album_Titel& at = Albendaten::Alben_Titel(0, album, t);
        if (at.verknuepft && at.Lied_Nr >= 1 && at.Lied_Nr <= Datenbank::Max_Lieder)
            summen.addiere(Datenbank::Lieder[static_cast<std::size_t>(at.Lied_Nr)]);
    }
    summen.Anzahl = f.Liste2->count();
    setze_Summen(f, summen);
}

void aktualisiere_Kategorie_List(Soravel& f, bool Startkategorien) {
    f.Kategorie_Klick_aktiv = false;
    {
        // Refilling selects a row of the combo box; that is no choice of the user.
        const QSignalBlocker still(f.Lied_Kategorie);
        f.Lied_Kategorie->clear();
        for (int k = 1; k <= Datenbank::Max_Kategorien; ++k) {
            QCheckBox* box = f.zeige_Kategorie[static_cast<std::size_t>(k)];
            QAction* eintrag = f.Kontextmenü_Fenster->KM_Kategorie[static_cast<std::size_t>(k)];
            if (k > Anzahl_Kategorien()) {
                box->setVisible(false);
                eintrag->setVisible(k == 1);
                continue;
            }
            const QString& name = Datenbank::Kategorie_Name[static_cast<std::size_t>(k)];
            box->setText(name);
            box->setVisible(true);
            f.Lied_Kategorie->addItem(name);
            eintrag->setText(name);
            eintrag->setVisible(true);
            eintrag->setChecked(false);
        }
    }
    f.Kontextmenü_Fenster->KM_Kategorie[1]->setChecked(true);
    f.zeige_Kategorie[1]->setChecked(true);
    f.Kategorie_Klick_aktiv = true;
    if (Startkategorien) {
        setzte_Startkategorien(f);
    } else {
        aktualisiere_Liste(f);
    }
}

void setzte_Startkategorien(Soravel& f) {
    // Without remembered categories the boxes stay on "Alle", and the list is built all the same:
    // a database must not open to an empty list.
    if (!ES::Einstellung_Kategorien_merken) {
        aktualisiere_Liste(f);
        return;
    }
    f.Kategorie_Klick_aktiv = false;
    const std::vector<int> boxen = Listenaufbau::Startkategorien(ES::Einstellung_Kategorien);
    // In ascending order, as the boxes' own rule clears "Alle" for every later box.
    for (int k = 1; k <= Anzahl_Kategorien(); ++k)
        f.zeige_Kategorie[static_cast<std::size_t>(k)]->setChecked(std::find(boxen.begin(), boxen.end(), k) !=
                                                                   boxen.end());
    f.Kategorie_Klick_aktiv = true;
    aktualisiere_Liste(f);
}

std::int32_t Lied_Nr(const Soravel& f, int zeile) { return Zahl_in_Zeile(f.Nr_Liste, zeile); }

std::int32_t Album_Nr(const Soravel& f) {
    if (f.Datenbank_Modus->currentIndex() != 1 || !Albendaten::Alben_geladen || f.Liste->count() < 1) return 0;
    const int zeile = f.Liste->currentRow();
    return zeile >= 0 ? Zahl_in_Zeile(f.Nr_Liste, zeile) : 0;
}

std::int32_t Album_Lied_Nr(const Soravel& f) {
    const std::int32_t a = Album_Nr(f);
    if (a <= 0 || Albendaten::Alben(0, a).Titelzahl < 1) return 0;
    const int zeile = f.Liste2->currentRow();
    if (zeile < 0) return 0;
    const Albendaten::Album_Titel& t = Albendaten::Alben_Titel(0, a, zeile + 1);
    return t.verknuepft ? t.Lied_Nr : 0;
}

std::int32_t gewaehltes_Lied(const Soravel& f) {
    switch (f.Datenbank_Modus->currentIndex()) {
    case 0: {
        const int zeile = f.Liste->currentRow();
        return f.Liste->count() > 0 && zeile >= 0 ? Lied_Nr(f, zeile) : 0;
    }
    case 1: return Album_Nr(f) >= 1 ? Album_Lied_Nr(f) : 0;
    default: return 0;
    }
}

QString zeige_Artist_Titel(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Max_Lieder) return {};
    return Listenaufbau::Artist_Titel(Datenbank::Lieder[static_cast<std::size_t>(nr)]);
}

} // namespace Liederliste
