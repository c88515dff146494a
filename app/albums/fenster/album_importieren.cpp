/*
 * Lets the user copy albums from another database into the open one. A folder is picked and read
 * first; only if that succeeds does the window open, with the found albums on the left and the
 * chosen ones on the right. The choice lives in auswahl_, and the right list is just a picture of
 * it, redrawn after a change. Ok imports the chosen numbers and can link the new titles to songs.
 * The album manager stays disabled from opening until closeEvent enables it again.
 */
#include "app/albums/fenster/album_importieren.h"

#include "app/albums/fenster/alben_verwaltung.h"
#include "app/albums/fenster/album_titel_liste.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "platform/forms/msgbox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Titel_Import = QStringLiteral("Alben importieren");

// The labels hold umlauts, hence the UTF-8 conversion. The & marks the shortcut letter, so "Liste
// &löschen" answers to Alt+L.
QPushButton* Knopf(const char* text, const char* name) {
    return benannt(new QPushButton(QString::fromUtf8(text)), name);
}

} // namespace

// The manager is the Qt parent and also holds this window in import_. That member is destroyed
// before the QWidget base deletes its children, so the window is deleted only once.
Album_importieren::Album_importieren(Alben_Verwaltung& verwaltung)
    : QWidget(&verwaltung, Qt::Window), verwaltung_(verwaltung) {
    setObjectName(QStringLiteral("Album_importieren"));
    setWindowTitle(Titel_Import);

    Rahmen_gefunden = benannt(new QGroupBox(QStringLiteral("gefundene Alben:")), "Rahmen_gefunden");
    Liste = benannt(new QListWidget, "Liste");
    // Lets the view measure one row instead of all of them, which keeps long lists quick.
    Liste->setUniformItemSizes(true);
    (new QVBoxLayout(Rahmen_gefunden))->addWidget(Liste);
    Rahmen_hinzu = benannt(new QGroupBox(QStringLiteral("davon hinzufügen:")), "Rahmen_hinzu");
    Liste2 = benannt(new QListWidget, "Liste2");
    Liste2->setUniformItemSizes(true);
    (new QVBoxLayout(Rahmen_hinzu))->addWidget(Liste2);
    hinzufügen = Knopf("&hinzufügen -->", "hinzufügen");
    alle_hinzufügen = Knopf("&alle hinzufügen", "alle_hinzufügen");
    nicht_hinzufügen = Knopf("&nicht hinzufügen", "nicht_hinzufügen");
    Liste_löschen = Knopf("Liste &löschen", "Liste_löschen");
    Titel_anzeigen = Knopf("Titel &zeigen", "Titel_anzeigen");
    Ok = Knopf("Ok", "Ok");
    Abbruch = Knopf("Abbruch", "Abbruch");

    // The found albums on the left, the chosen ones on the right, the buttons between them.
    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    for (QPushButton* k : {hinzufügen, alle_hinzufügen, nicht_hinzufügen, Liste_löschen}) mitte->addWidget(k);
    mitte->addSpacing(12);
    mitte->addWidget(Titel_anzeigen);
    mitte->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Ok);
    unten->addWidget(Abbruch);
    auto* raster = new QGridLayout(this);
    raster->addWidget(Rahmen_gefunden, 0, 0);
    raster->addLayout(mitte, 0, 1);
    raster->addWidget(Rahmen_hinzu, 0, 2);
    raster->addLayout(unten, 1, 0, 1, 3);
    // Both list columns share the extra width equally; the button column between them keeps its
    // own.
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    resize(640, 400);

    connect(hinzufügen, &QPushButton::clicked, this, [this] { hinzufügen_Click(); });
    connect(alle_hinzufügen, &QPushButton::clicked, this, [this] { alle_hinzufügen_Click(); });
    connect(nicht_hinzufügen, &QPushButton::clicked, this, [this] { nicht_hinzufügen_Click(); });
    connect(Liste_löschen, &QPushButton::clicked, this, [this] { Liste_löschen_Click(); });
    connect(Titel_anzeigen, &QPushButton::clicked, this, [this] { Titel_anzeigen_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
    setze_Standardknopf(this, Ok);
}

Album_importieren::~Album_importieren() = default;

void Album_importieren::starten() {
    forms::MsgBox(
        QStringLiteral("Bitte wählen sie die Datenbank, von der das oder die Alben importiert werden sollen."),
        forms::vbInformation, Titel_Import);
    const QString ordner = Datenbank_öffnen::Dialog(&verwaltung_);
    if (ordner.isEmpty()) return;
    const Album_Import::Start start = Album_Import::lies(ordner);
    // A start that yields no message ends silently. The manager is still enabled here, so leaving
    // needs no undoing.
    if (start != Album_Import::Start::bereit) {
        const QString meldung = Album_Import::Meldung(start);
        if (!meldung.isEmpty()) forms::MsgBox(meldung, forms::vbInformation, Titel_Import);
        return;
    }
    verwaltung_.setEnabled(false);
    Init();
    zeige_vorne(this);
}

// The window object outlives its closing, so each start has to drop the lists and the choice of
// the previous one.
void Album_importieren::Init() {
    Liste->clear();
    Liste->addItems(Album_Import::Albumzeilen(1));
    auswahl_.leeren();
    zeige_Auswahl();
}

void Album_importieren::zeige_Auswahl() {
    Liste2->clear();
    Liste2->addItems(auswahl_.Zeilen());
}

void Album_importieren::hinzufügen_Click() {
    const int zeile = Liste->currentRow();
    // Rows count from 0 and albums from 1: row 0 is album 1. Without a current row, currentRow
    // gives -1 and nothing happens.
    if (zeile >= 0 && auswahl_.hinzufuegen(zeile + 1)) zeige_Auswahl();
}

void Album_importieren::alle_hinzufügen_Click() {
    auswahl_.alle();
    zeige_Auswahl();
}

void Album_importieren::nicht_hinzufügen_Click() {
    const int zeile = Liste2->currentRow();
    if (zeile < 0) return;
    // Here the row itself is passed, without the +1, because it is a position in the choice and
    // not an album number.
    auswahl_.entferne(zeile);
    zeige_Auswahl();
}

void Album_importieren::Liste_löschen_Click() {
    auswahl_.leeren();
    zeige_Auswahl();
}

void Album_importieren::Titel_anzeigen_Click() {
    const int zeile = Liste->currentRow();
    if (zeile < 0) return;
    // Made on first use and then kept for later calls.
    if (!titel_liste_) titel_liste_ = std::make_unique<Album_Titel_Liste>(this);
    setEnabled(false);
    titel_liste_->zeige(zeile + 1);
}

void Album_importieren::Ok_Click() {
    const std::vector<std::int32_t> nummern = auswahl_.Nummern();
    const std::size_t n = nummern.size();
    // With nothing chosen the question is skipped and the window simply closes.
    if (n >= 1 &&
        forms::MsgBox(Album_Import::Frage(n), forms::vbYesNo | forms::vbQuestion, Titel_Import) == forms::vbYes) {
        const Album_Import::Ergebnis ergebnis = Album_Import::importiere(nummern);
        const QString meldung = Album_Import::Ergebnis_Meldung(ergebnis.hinzugefuegt);
        if (ergebnis.hinzugefuegt < 1) {
            forms::MsgBox(meldung, forms::vbInformation, Titel_Import);
        } else if (forms::MsgBox(meldung, forms::vbYesNo | forms::vbQuestion, Titel_Import) == forms::vbYes) {
            // The new albums follow the existing ones: with vorher 12 and 3 added, albums 13, 14
            // and 15 are scanned, each without its own message.
            for (std::int32_t k = ergebnis.vorher + 1; k <= ergebnis.vorher + ergebnis.hinzugefuegt; ++k)
                verwaltung_.Scanne_DB(k, false);
        }
    }
    // Closing first enables the manager through closeEvent; its list is then rebuilt even after a
    // No.
    close();
    verwaltung_.zeige_Alben_Liste();
}

void Album_importieren::Abbruch_Click() { close(); }

// Ok, Abbruch and the title bar's close button all end here, so this is the one place that gives
// the manager back. An open title list is closed along with the window.
void Album_importieren::closeEvent(QCloseEvent* event) {
    if (titel_liste_ && titel_liste_->isVisible()) titel_liste_->close();
    event->accept();
    verwaltung_.setEnabled(true);
    verwaltung_.activateWindow();
}
