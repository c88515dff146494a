/*
 * Drives the reconciliation from the choice of a source folder to the copying of songs. starten
 * lets zustand_ compare and fills the controls; after that the handlers turn the current row into
 * a position, pass it to zustand_ or a helper, and redraw through zeige_Liste or Init_KatListe. A
 * row of Liste is used directly as a position in the shown list, so the widget has to be refilled
 * whenever that list changes. Copying disables this window and the main window for its duration.
 * entlade is the common end: it hides the window and empties the state and both lists.
 */
#include "app/exchange/fenster/live_abgleich.h"

#include "app/collections/fenster/kategorie_bearbeiten.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/lied_eintrag.h"
#include "app/core/lied_loeschen.h"
#include "app/core/liedaenderung.h"
#include "app/core/winamp_steuerung.h"
#include "app/exchange/fenster/la_ignorieren.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The captions and tips hold umlauts as UTF-8 bytes, so they are converted with fromUtf8. name is
// handed on as it is.
QPushButton* Knopf(const char* text, const char* name, const char* tipp) {
    return benannt(new QPushButton(QString::fromUtf8(text)), name, QString::fromUtf8(tipp));
}

} // namespace

Live_abgleich::Live_abgleich(Soravel& hauptfenster, Kategorie_bearbeiten& editor, LA_Ignorieren& ignorier_Liste)
    : QWidget(nullptr, Qt::Window), f_(hauptfenster), editor_(editor), ignorieren_(ignorier_Liste) {
    setObjectName(QStringLiteral("Live_abgleich"));
    setWindowTitle(QStringLiteral("Live abgleich mit Datenbank"));

    Rahmen_anzeigen = new QGroupBox(QStringLiteral("anzeigen:"));
    // The index in anzeigen is also the number anzeigen_Click passes to zustand_, so 1 and 2 are
    // used and slot 0 stays null.
    anzeigen[1] = benannt(new QRadioButton(QStringLiteral("&fehlende MP3's")), Soravel::Feldname("anzeigen", 1),
                          QStringLiteral("zeigt die in der aktuellen Datenbank fehlenden Lieder an"));
    anzeigen[2] = benannt(new QRadioButton(QStringLiteral("&geänderte MP3's")), Soravel::Feldname("anzeigen", 2),
                          QStringLiteral("zeigt die Lieder an, die unterschiedlich sind"));
    auto* optionen = new QHBoxLayout(Rahmen_anzeigen);
    optionen->addWidget(anzeigen[1]);
    optionen->addWidget(anzeigen[2]);
    optionen->addStretch();

    Rahmen_Unterschiede = new QGroupBox(QStringLiteral("Unterschiede:"));
    Liste = benannt(new QListWidget, "Liste", QStringLiteral("zeigt die unten ausgewählten Lieder an"));
    Label2 = benannt(new QLabel(QStringLiteral("Anzahl:")), "Label2");
    Liste_Anzahl =
        benannt(new QLabel, "Liste_Anzahl", QStringLiteral("Die Anzahl der in der Liste befindlichen Lieder"));
    // The count stands at the lower edge of the list.
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(Label2);
    anzahl->addWidget(Liste_Anzahl);
    anzahl->addStretch();
    auto* unterschiede = new QVBoxLayout(Rahmen_Unterschiede);
    unterschiede->addWidget(Liste, 1);
    unterschiede->addLayout(anzahl);
    unterschiede->setSpacing(2);

    zeige_ignorieren_Liste = Knopf("ignorieren-Liste", "zeige_ignorieren_Liste",
                                   "zeigt die Lieder, die beim Live abgleich ignoriert werden.");
    ignorieren = Knopf("&ignorieren", "ignorieren", "ignoriert das aktuell gewählte Lied beim Live abgleich.");
    löschen = Knopf("aus Liste &löschen", "löschen", "löscht das aktuell gewählte Lied aus der Liste.");
    Lied_Info = Knopf("&Info", "Lied_Info", "zeigt Info's zum aktuell gewählten Lied an.");
    anhören = Knopf("an&hören", "anhören", "Spielt das aktuell gewählte Lied mit WinAmp ab.");
    austauschen = Knopf("ein Lied mit diesem Lied aus&tauschen", "austauschen",
                        "Ein Lied aus der aktuellen Datenbank wird mit durch das gewählte Lied ausgetauscht.");
    hinzufügen =
        Knopf("dieses Lied &hinzufügen", "hinzufügen", "Das gewählte Lied wird zur aktuellen Datenbank hinzugefügt.");
    alle_hinzufügen = Knopf("&alle Lieder hinzufügen", "alle_hinzufügen",
                            "Alle Lieder in der Liste werden zur aktuellen Datenbank hinzugefügt.");

    Rahmen_Kategorie = new QGroupBox(QStringLiteral("Kategorie in der Quell-Datenbank:"));
    KatListe =
        benannt(new QListWidget, "KatListe", QStringLiteral("zeigt, welche Kategorie in welche umgewandelt wird."));
    KatListe->setAutoFillBackground(true);
    Label3 = benannt(new QLabel(QStringLiteral("wird zu:")), "Label3");
    neue_Kategorie = benannt(new QComboBox, "neue_Kategorie",
                             QStringLiteral("Hier kann die Kategorie in der aktuellen Datenbank eingestellt werden."));
    Label3->setBuddy(neue_Kategorie);
    Kategorie_Edit = Knopf("Kategorien &bearbeiten...", "Kategorie_Edit",
                           "Hier können die Kategorien in der aktuellen Datenbank bearbeitet werden.");
    auto* kategorie = new QGridLayout(Rahmen_Kategorie);
    kategorie->addWidget(KatListe, 0, 0, 1, 2);
    kategorie->addWidget(Label3, 1, 0);
    kategorie->addWidget(neue_Kategorie, 1, 1);
    kategorie->addWidget(Kategorie_Edit, 2, 0, 1, 2);
    kategorie->setColumnStretch(1, 1);

    Label1 = benannt(new QLabel(QStringLiteral("gleiche MP3's:")), "Label1");
    gleiche = benannt(new QLabel, "gleiche", QStringLiteral("Die Anzahl der komplett identischen Lieder"));
    Ok = Knopf("Ok", "Ok", "Beendet den Live abgleich");

    // The list with its options on the left; what to do with the chosen song, the category mapping
    // and the totals on the right.
    auto* links = new QVBoxLayout;
    links->addWidget(Rahmen_anzeigen);
    links->addWidget(Rahmen_Unterschiede, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(hinzufügen);
    knoepfe->addWidget(alle_hinzufügen);
    knoepfe->addWidget(austauschen);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(ignorieren);
    knoepfe->addWidget(löschen);
    knoepfe->addWidget(zeige_ignorieren_Liste);
    knoepfe->addSpacing(8);
    auto* ansehen = new QHBoxLayout;
    ansehen->addWidget(Lied_Info);
    ansehen->addWidget(anhören);
    knoepfe->addLayout(ansehen);

    auto* schluss = new QHBoxLayout;
    schluss->addWidget(Label1);
    schluss->addWidget(gleiche);
    schluss->addStretch();
    schluss->addWidget(Ok);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(knoepfe);
    rechts->addWidget(Rahmen_Kategorie, 1);
    rechts->addLayout(schluss);

    auto* raster = new QHBoxLayout(this);
    raster->addLayout(links, 3);
    raster->addLayout(rechts, 2);
    resize(760, 520);

    // i is captured by value, so each button keeps its own number. clicked is not emitted by
    // setChecked, which is why starten calls anzeigen_Click itself.
    for (int i = 1; i <= 2; ++i)
        connect(anzeigen[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { anzeigen_Click(i); });
    // This signal also comes when code changes the current row, so KatListe_Click has to cope with
    // having no row.
    connect(KatListe, &QListWidget::currentRowChanged, this, [this] { KatListe_Click(); });
    // Bound to the user's choice: refilling the drop-down changes no mapping.
    connect(neue_Kategorie, &QComboBox::activated, this, [this](int eintrag) { neue_Kategorie_Click(eintrag); });
    connect(Kategorie_Edit, &QPushButton::clicked, this, [this] { Kategorie_Edit_Click(); });
    connect(hinzufügen, &QPushButton::clicked, this, [this] { hinzufügen_Click(); });
    connect(alle_hinzufügen, &QPushButton::clicked, this, [this] { alle_hinzufügen_Click(); });
    connect(austauschen, &QPushButton::clicked, this, [this] { austauschen_Click(); });
    connect(ignorieren, &QPushButton::clicked, this, [this] { ignorieren_Click(); });
    connect(löschen, &QPushButton::clicked, this, [this] { löschen_Click(); });
    connect(Lied_Info, &QPushButton::clicked, this, [this] { Lied_Info_Click(); });
    connect(anhören, &QPushButton::clicked, this, [this] { anhören_Click(); });
    connect(zeige_ignorieren_Liste, &QPushButton::clicked, this, [this] { zeige_ignorieren_Liste_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });

    verbinde(*this, Eintraege(f_));
    // Through this pointer Vergleichsergebnis closes the window before it starts a comparison of
    // its own.
    f_.Abgleich_Fenster = this;
    setze_Standardknopf(this, Ok);
}

Menueeintraege<Live_abgleich> Live_abgleich::Eintraege(Soravel& f) {
    return {{f.Menü_Live_abgleich, &Live_abgleich::starten}};
}

Live_abgleich::~Live_abgleich() {
    // The pointer is cleared only while it still names this window; one that was entered later
    // stays.
    if (f_.Abgleich_Fenster == this) f_.Abgleich_Fenster = nullptr;
}

void Live_abgleich::starten() {
    // The other comparison window is closed first, so its result does not stay open beside this
    // one.
    if (f_.Vergleich_Fenster) f_.Vergleich_Fenster->schliessen();
    forms::MsgBox(QStringLiteral("Bitte geben sie das Verzeichnis der Quell-Datenbank an."), forms::vbInformation,
                  QStringLiteral("Live ablgeich mit Datenbank"));
    const QString ordner = Datenbank_öffnen::Dialog(&f_);
    // An empty folder ends the start before beginne is called. Any result other than gelistet
    // takes the same way out, which also drops what an earlier run was still showing.
    if (ordner.isEmpty() || zustand_.beginne(ordner) != Live_Abgleich_Zustand::Start::gelistet) {
        entlade();
        f_.Schnellsuche->setFocus();
        return;
    }
    Init_neue_Kategorien_Liste();
    {
        // While the rows are replaced, currentRowChanged is held back, so KatListe_Click does not
        // run on a list that is only partly built.
        const QSignalBlocker still(KatListe);
        KatListe->clear();
        // The rows are added blank, one for each source category. Init_KatListe goes by their
        // number and writes the texts, so they must exist before it runs.
        for (int k = 1; k <= zustand_.Kat_Anzahl(); ++k) KatListe->addItem(QString());
    }
    Init_KatListe();
    gleiche->setText(QString::number(zustand_.gleiche()));
    anzeigen[1]->setChecked(true);
    // setChecked only moves the mark; this call makes zustand_ choose the missing songs and fills
    // Liste.
    anzeigen_Click(1);
    zeige_vorne(this);
    aktualisiere_Kopierknoepfe();
}

void Live_abgleich::schliessen() { entlade(); }

// Every way of ending comes through here: Ok, the close box, schliessen, a start that lists
// nothing, and a list that alle_hinzufügen has emptied. It does not enable the main window; a
// caller that disabled it has to do that.
void Live_abgleich::entlade() {
    // An ignore list opened from here goes with it.
    ignorieren_.schliessen(*this);
    hide();
    zustand_.leeren();
    Liste->clear();
    KatListe->clear();
}

void Live_abgleich::Kategorien_bearbeitet() {
    // The editor has shown its changes here already.
    f_.setEnabled(true);
    setEnabled(true);
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void Live_abgleich::Kategorien_geaendert() {
    // The mapping has followed the editor: each line shows the category it was mapped to, under
    // that category's name now, and a line whose category was deleted asks again.
    Init_neue_Kategorien_Liste();
    Init_KatListe();
    // Refilling the drop-down has lost its choice, so the entry for the current row is set again.
    // Without a current row nothing happens.
    KatListe_Click();
}

void Live_abgleich::Init_neue_Kategorien_Liste() {
    neue_Kategorie->clear();
    neue_Kategorie->addItems(Live_Abgleich_Zustand::neue_Kategorien());
}

void Live_abgleich::Init_KatListe() {
    for (int k = 1; k <= KatListe->count(); ++k) zeige_KatListe_Zeile(k);
    QPalette farben = KatListe->palette();
    // The normal colour is taken from Liste, whose palette stays unchanged here. KatListe's own
    // palette may still hold the red tint from an earlier call, so it could not serve to undo it.
    farben.setColor(QPalette::Base,
                    zustand_.KatListe_rot() ? QColor(255, 220, 220) : Liste->palette().color(QPalette::Base));
    KatListe->setPalette(farben);
}

void Live_abgleich::zeige_KatListe_Zeile(int k) {
    if (k >= 1 && k <= KatListe->count()) KatListe->item(k - 1)->setText(zustand_.KatListe_Zeile(k));
}

void Live_abgleich::zeige_Liste(std::optional<int> auswahl) {
    Liste->clear();
    Liste->addItems(zustand_.Zeilen());
    Liste_Anzahl->setText(QString::number(Liste->count()));
    // A selection past the end is dropped. If the last of four songs is removed and row 3 is asked
    // for, only rows 0 to 2 remain and none is selected.
    if (auswahl && *auswahl < Liste->count()) Liste->setCurrentRow(*auswahl);
}

// The handlers of these buttons check Aufnahme_laeuft once more, because an intake can begin
// between two refreshes of the buttons.
void Live_abgleich::aktualisiere_Kopierknoepfe() {
    const bool frei = !Lied_Eintrag::Aufnahme_laeuft();
    hinzufügen->setEnabled(frei);
    alle_hinzufügen->setEnabled(frei);
    austauschen->setEnabled(frei);
}

bool Live_abgleich::event(QEvent* e) {
    // Another intake may have begun or ended while this window was in the background.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Enter) aktualisiere_Kopierknoepfe();
    // The event is only observed; QWidget must still get it, or activation and the other events
    // would not be handled.
    return QWidget::event(e);
}

// Builds the function that zustand_ receives for the copying and can call with a song's title,
// artist and path. It captures this window, so it must not be called after the window is gone.
Live_Abgleich_Zustand::Frage Live_abgleich::Kategoriefrage() {
    return [this](const QString& titel, const QString& artist, const QString& pfad) {
        Kategorie_Wahl wahl(&f_);
        // 0 is the answer if the dialog leaves kategorie as it is.
        std::uint8_t kategorie = 0;
        wahl.wählen(titel, artist, pfad, kategorie);
        return kategorie;
    };
}

void Live_abgleich::anzeigen_Click(int Index) {
    // zustand_ switches the list first, since zeige_Liste reads its rows from there. The earlier
    // selection is not kept, as its row would mean another song.
    zustand_.zeige(Index);
    zeige_Liste();
}

void Live_abgleich::KatListe_Click() {
    const int zeile = KatListe->currentRow();
    if (zeile < 0) return;
    // A category that no longer exists shows no entry.
    const int eintrag = zustand_.Kat_Ziel(zeile + 1);
    // With five entries, 0 to 4 are selected, while a target of 5 or more becomes -1 and leaves
    // the box without a choice.
    neue_Kategorie->setCurrentIndex(eintrag < neue_Kategorie->count() ? eintrag : -1);
}

void Live_abgleich::neue_Kategorie_Click(int eintrag) {
    const int zeile = KatListe->currentRow();
    if (zeile < 0) return;
    // The entry's position in the drop-down is stored as the target, so 0 stands for asking and
    // the categories follow from 1. Row 2 of KatListe changes the mapping of source category 3.
    zustand_.setze_Kat_Ziel(zeile + 1, eintrag);
    // All lines are written again, not just the changed one, because the tint of the whole list
    // depends on the mapping too.
    Init_KatListe();
}

void Live_abgleich::Kategorie_Edit_Click() {
    // The main window waits for the editor too: it shows the categories the editor changes.
    f_.setEnabled(false);
    // The call passes this window as the one to be told. Kategorien_bearbeitet then enables both
    // windows, so nothing is enabled here.
    editor_.oeffnen(*this);
}

// Copies one song. Both windows are disabled meanwhile, so neither Liste nor the mapping can be
// changed by the user while position is in use, and closeEvent refuses to unload the state.
void Live_abgleich::hinzufügen_Click() {
    const int position = Liste->currentRow();
    if (position < 0 || Lied_Eintrag::Aufnahme_laeuft()) return;
    f_.setEnabled(false);
    setEnabled(false);
    zustand_.kopiere_Lied_aus_Quelle(position, Kategoriefrage(), &f_);
    setEnabled(true);
    aktualisiere_Kopierknoepfe();
    f_.setEnabled(true);
    // The list is redrawn whatever the copy did, so the rows match zustand_ again before the next
    // click uses one as a position.
    zeige_Liste();
}

void Live_abgleich::alle_hinzufügen_Click() {
    if (Liste->count() == 0 || Lied_Eintrag::Aufnahme_laeuft()) return;
    // The confirmation comes before anything is disabled, so a refusal can simply return.
    if (!zustand_.alle_hinzufuegen_bestaetigt()) return;
    f_.setEnabled(false);
    setEnabled(false);
    zustand_.alle_hinzufuegen(Kategoriefrage(), &f_);
    setEnabled(true);
    aktualisiere_Kopierknoepfe();
    // Songs that could not be taken stay in view; with none left the reconciliation is done.
    if (zustand_.Liste().empty()) {
        entlade();
    } else {
        zeige_Liste();
    }
    // The main window is enabled before the focus is set, because a disabled widget cannot take
    // the focus in Qt.
    f_.setEnabled(true);
    f_.Schnellsuche->setFocus();
}

// Two selections meet here: position is the row of the source song in this window, nr the song
// chosen in the main window's list. Song numbers start at 1, so anything below that means none is
// chosen.
void Live_abgleich::austauschen_Click() {
    const int position = Liste->currentRow();
    if (position < 0 || Lied_Eintrag::Aufnahme_laeuft()) return;
    const std::int32_t nr = Liederliste::gewaehltes_Lied(f_);
    if (nr < 1) {
        forms::MsgBox(QStringLiteral("In der Datenbank-Liste ist kein Lied zum austauschen gewählt!"),
                      forms::vbInformation, QStringLiteral("Lied austauschen"));
        return;
    }
    // The entry leaves the list only after a successful exchange. On false it stays and can be
    // tried again.
    if (!Lied_loeschen::Lied_austauschen(zustand_.Quelldatei(position), nr)) return;
    zustand_.entferne(position);
    zeige_Liste();
}

void Live_abgleich::ignorieren_Click() {
    const int position = Liste->currentRow();
    if (position < 0) return;
    // ignoriere fills auswahl with the row to select afterwards. If it returns false, Liste is
    // left untouched along with its selection.
    std::optional<int> auswahl;
    if (zustand_.ignoriere(position, auswahl)) zeige_Liste(auswahl);
}

void Live_abgleich::löschen_Click() {
    const int position = Liste->currentRow();
    if (position < 0) return;
    // entferne returns the row to select next, so several songs can be removed one after another
    // without choosing each anew.
    zeige_Liste(zustand_.entferne(position));
}

void Live_abgleich::Lied_Info_Click() {
    const int position = Liste->currentRow();
    if (position < 0) return;
    forms::MsgBox(zustand_.Info(position), forms::vbInformation, QStringLiteral("Lied-Info"));
}

void Live_abgleich::anhören_Click() {
    const int position = Liste->currentRow();
    // The file played is the one in the source database, so a song can be heard before it is
    // copied.
    if (position >= 0) WinAmp_Steuerung::starte_WinAmp_mit_Datei(zustand_.Quelldatei(position));
}

// The call returns only after the list has been closed. This window is its owner, which is how the
// schliessen call in entlade finds the right showing to end.
void Live_abgleich::zeige_ignorieren_Liste_Click() { ignorieren_.anzeigen(*this); }

void Live_abgleich::Ok_Click() {
    f_.Schnellsuche->setFocus();
    entlade();
}

// The close box does the same unloading as Ok, but does not move the focus to Schnellsuche.
void Live_abgleich::closeEvent(QCloseEvent* event) {
    // While the category editor or a copy holds this window, it stays.
    if (!isEnabled()) {
        // Unloading now would empty zustand_ while a copy is still working with it, or leave the
        // editor to return to a hidden window.
        event->ignore();
        return;
    }
    event->accept();
    entlade();
}
