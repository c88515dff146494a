/*
 * Lets the user settle, song by song, where the categories of a source database differ from the
 * current ones. starten reads the source, locks the main window, runs the comparison and fills the
 * song list, whose rows match the entries of zustand_. A click in Ziel or on Kategorie_stimmt
 * passes the decision to zustand_, and zeige then removes the settled song and selects another.
 * When none is left, zeige closes the window; closing it leads through closeEvent to entladen,
 * which empties the state and unlocks the main window.
 */
#include "app/exchange/fenster/kategorie_vergleich.h"

#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QListWidget* Listenfeld(const char* name, const char* tipp) {
    auto* liste = benannt(new QListWidget, name, QString::fromUtf8(tipp));
    // The list may take one row's height for all rows instead of measuring each, which helps with
    // many songs.
    liste->setUniformItemSizes(true);
    return liste;
}

// The layout makes the frame the parent of the list, so the frame deletes it.
QGroupBox* Rahmen(const char* text, const char* name, QListWidget* liste) {
    auto* rahmen = benannt(new QGroupBox(QString::fromUtf8(text)), name);
    (new QVBoxLayout(rahmen))->addWidget(liste);
    return rahmen;
}

} // namespace

Kategorie_vergleich::Kategorie_vergleich(Soravel& hauptfenster) : QWidget(&hauptfenster, Qt::Dialog), f_(hauptfenster) {
    setObjectName(QStringLiteral("Kategorie_vergleich"));
    setWindowTitle(QStringLiteral("Kategorien vergleichen"));

    Liste = Listenfeld("Liste", "zeigt die Lieder, die eine abweichende Kategorie haben.");
    Rahmen_Lied = Rahmen("Lied:", "Rahmen_Lied", Liste);
    Quelle = Listenfeld("Quelle", "zeigt die eingestellte Kategorie in der Quell-Datenbank");
    Rahmen_Quelle = Rahmen("Quelldatebank:", "Rahmen_Quelle", Quelle);
    Ziel = Listenfeld("Ziel", "zeigt die aktuell eingestellte Kategorie des Liedes");
    Rahmen_Ziel = Rahmen("eingestellte Kategorie:", "Rahmen_Ziel", Ziel);
    Kategorie_stimmt = benannt(new QPushButton(QStringLiteral("Quell-Kategorie &stimmt")), "Kategorie_stimmt",
                               QStringLiteral("Übernimmt die Kategorie der uell-Datenbankfür dieses Lied"));
    anhören = benannt(new QPushButton(QStringLiteral("&anhören")), "anhören",
                      QStringLiteral("Spielt das aktuell gewählte Lied mit WinAmp ab."));
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok");

    // The songs on the left, the two category lists beside them, the buttons below.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Kategorie_stimmt);
    knoepfe->addWidget(anhören);
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    // The widgets were created without a parent; placed in this window's layout they become its
    // children and are deleted with it.
    auto* raster = new QGridLayout(this);
    raster->addWidget(Rahmen_Lied, 0, 0);
    raster->addWidget(Rahmen_Quelle, 0, 1);
    raster->addWidget(Rahmen_Ziel, 0, 2);
    raster->addLayout(knoepfe, 1, 0, 1, 3);
    // With stretch 3 to 1 to 1, the songs get about three fifths of the width.
    raster->setColumnStretch(0, 3);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 1);
    resize(760, 380);

    // A selection made by the program is no click: the handlers block the lists' signals while
    // they select.
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { Liste_Click(); });
    connect(Quelle, &QListWidget::currentRowChanged, this, [this] { Quelle_Click(); });
    connect(Ziel, &QListWidget::currentRowChanged, this, [this] { Ziel_Click(); });
    connect(Kategorie_stimmt, &QPushButton::clicked, this, [this] { Kategorie_stimmt_Click(); });
    connect(anhören, &QPushButton::clicked, this, [this] { anhören_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    verbinde(*this, Eintraege(f_));
    setze_Standardknopf(this, Ok);
}

Menueeintraege<Kategorie_vergleich> Kategorie_vergleich::Eintraege(Soravel& f) {
    return {{f.Kategorie_abgleich, &Kategorie_vergleich::starten}};
}

Kategorie_vergleich::~Kategorie_vergleich() = default;

void Kategorie_vergleich::starten() {
    using namespace forms;
    // A comparison already running is brought to the front; starting again would replace its
    // source while entries are still open.
    if (geladen_) {
        zeige_vorne(this);
        return;
    }
    if (f_.Vergleich_Fenster) f_.Vergleich_Fenster->schliessen();
    MsgBox(QStringLiteral("Bitte geben sie das Verzeichnis der Quell-Datenbank an."), vbInformation,
           Kategorie_vergleich_Zustand::Titel);
    const QString ordner = Datenbank_öffnen::Dialog(&f_);
    // Nothing is loaded or locked at this point, so a plain return is enough. An empty message
    // means that the start ends silently.
    if (zustand_.lese_Quelle(ordner) != Kategorie_vergleich_Zustand::Start::bereit) {
        if (!zustand_.Meldung().isEmpty())
            MsgBox(zustand_.Meldung(), vbInformation, Kategorie_vergleich_Zustand::Titel);
        return;
    }
    // From here on each way out must pass through entladen, which enables the main window again:
    // directly when there is no difference, otherwise through closeEvent.
    f_.setEnabled(false);
    // laden sets geladen_, without which entladen would return at once and leave the main window
    // disabled.
    laden();
    zustand_.vergleiche();
    if (zustand_.leer()) {
        entladen();
        MsgBox(Kategorie_vergleich_Zustand::identisch_Meldung, vbInformation, Kategorie_vergleich_Zustand::Titel);
        return;
    }
    {
        // Selecting row 0 would otherwise run Liste_Click here already; it is called once below,
        // after the window is shown.
        const QSignalBlocker still(Liste);
        for (const Kategorie_vergleich_Zustand::Eintrag& eintrag : zustand_.Eintraege()) Liste->addItem(eintrag.Zeile);
        Liste->setCurrentRow(0);
    }
    zeige_vorne(this);
    Liste_Click();
}

void Kategorie_vergleich::laden() {
    geladen_ = true;
    const QSignalBlocker still_Liste(Liste);
    const QSignalBlocker still_Quelle(Quelle);
    const QSignalBlocker still_Ziel(Ziel);
    Quelle->clear();
    Ziel->clear();
    // Category k stands in row k - 1 of both lists; Ziel_Click relies on this when it adds 1 to
    // the row.
    for (int k = 1; k <= Datenbank::Anzahl_Kategorien; ++k) {
        Quelle->addItem(Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]);
        Ziel->addItem(Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]);
    }
    Liste->clear();
}

void Kategorie_vergleich::entladen() {
    // Closing a window that is not loaded must not unlock the main window or report a change.
    if (!geladen_) return;
    geladen_ = false;
    zustand_.leeren();
    {
        const QSignalBlocker still(Liste);
        Liste->clear();
    }
    // The main window has to be enabled before the focus is set, as a disabled widget does not
    // accept it.
    f_.setEnabled(true);
    f_.activateWindow();
    f_.Schnellsuche->setFocus();
    // The categories taken over changed only values, which leave the lists' rows; at the end of the
    // comparison the lists are built anew once, so that they show the songs their categories now
    // give them.
    Liedaenderung::melden();
}

void Kategorie_vergleich::Liste_Click() {
    const int zeile = Liste->currentRow();
    if (zeile < 0) return;
    const QSignalBlocker still_Quelle(Quelle);
    // Without this, showing the song's category would count as a choice in Ziel_Click, which would
    // store it and could settle the entry merely because it was selected.
    const QSignalBlocker still_Ziel(Ziel);
    Quelle->setCurrentRow(zustand_.Quelle_Zeile(zeile));
    Ziel->setCurrentRow(zustand_.Ziel_Zeile(zeile));
}

// The source category is not chosen here: the list always shows the entry's.
void Kategorie_vergleich::Quelle_Click() { Liste_Click(); }

void Kategorie_vergleich::Ziel_Click() {
    const int zeile = Liste->currentRow();
    // Row 2 is category 3; no selection, row -1, becomes 0 and is turned away below.
    const int kategorie = Ziel->currentRow() + 1;
    if (zeile < 0 || kategorie < 1) return;
    zeige(zustand_.setze_Kategorie(zeile, kategorie));
}

void Kategorie_vergleich::Kategorie_stimmt_Click() {
    const int zeile = Liste->currentRow();
    if (zeile < 0) return;
    {
        // An unblocked selection would run Ziel_Click, which may already remove this entry;
        // uebernimm_Quelle below would then work with a row that belongs to another song.
        const QSignalBlocker still(Ziel);
        Ziel->setCurrentRow(Quelle->currentRow());
    }
    zeige(zustand_.uebernimm_Quelle(zeile));
}

// Brings the song list in line with zustand_ after a decision; a result that is not erledigt
// leaves the window as it is.
void Kategorie_vergleich::zeige(const Kategorie_vergleich_Zustand::Ergebnis& ergebnis) {
    if (!ergebnis.erledigt) return;
    // A negative Auswahl means that no entry is left to select. The last row need not be removed
    // here, since closing clears the list.
    if (ergebnis.Auswahl < 0) {
        close();
        return;
    }
    {
        const QSignalBlocker still(Liste);
        // takeItem hands the item over to the caller, so it must be deleted here. Auswahl is a row
        // of the shortened list and is therefore set after the removal.
        delete Liste->takeItem(Liste->currentRow());
        Liste->setCurrentRow(ergebnis.Auswahl);
    }
    // The signals were blocked during the removal, so the two category lists are brought to the
    // new song here.
    Liste_Click();
}

void Kategorie_vergleich::anhören_Click() {
    const std::int32_t nr = zustand_.Lied_Nr(Liste->currentRow());
    if (nr > 0) Lied_Dienste::starte_Lied(nr);
}

void Kategorie_vergleich::Ok_Click() { close(); }

// The Ok button, the window's own close control and the last settled entry all arrive here, so the
// clean-up stands in one place.
void Kategorie_vergleich::closeEvent(QCloseEvent* event) {
    event->accept();
    entladen();
}
