/*
 * Shows how the open database differs from a comparison file and collects the songs to be
 * requested. Datenbank_vergleichen_Click reads the file and hands the result to daten_, which
 * keeps the shown list and the requests; Liste and AListe only mirror them. Their rows serve as
 * indices into daten_, so each change goes to daten_ first and then to the widget. The other two
 * menu handlers run their task without touching this result. schliessen empties data and controls
 * together.
 */
#include "app/exchange/fenster/vergleichsergebnis.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/exchange/pruefbericht.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* Beschriftung(const QString& text, const char* name, const QString& tipp = {}) {
    return benannt(new QLabel(text), name, tipp);
}

QPushButton* Knopf(const QString& text, const char* name) { return benannt(new QPushButton(text), name); }

// A caption with its count right beside it.
QHBoxLayout* Zaehlerzeile(QLabel* beschriftung, QLabel* zahl) {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(beschriftung);
    zeile->addWidget(zahl);
    zeile->addStretch();
    return zeile;
}

} // namespace

Vergleichsergebnis::Vergleichsergebnis(Soravel& hauptfenster) : QWidget(nullptr, Qt::Window), f_(hauptfenster) {
    setObjectName(QStringLiteral("Vergleichsergebnis"));
    setWindowTitle(QStringLiteral("Vergleichs-Ergebnis"));
    const QString Tipp_Anzahl = QStringLiteral("Die Anzahl der in der Liste befindlichen Lieder");

    Frame1 = benannt(new QGroupBox(QStringLiteral("Unterschiede:")), "Frame1");
    Frame2 = benannt(new QGroupBox(QStringLiteral("anzeigen:")), "Frame2");
    // The array index is the number that anzeigen_Click passes to daten_: 1 for the missing songs,
    // 2 for the changed ones.
    anzeigen[1] = benannt(new QRadioButton(QStringLiteral("&fehlende MP3's")), Soravel::Feldname("anzeigen", 1),
                          QStringLiteral("zeigt die in der aktuellen Datenbank fehlenden Lieder an"));
    anzeigen[2] = benannt(new QRadioButton(QStringLiteral("&geänderte MP3's")), Soravel::Feldname("anzeigen", 2),
                          QStringLiteral("zeigt die Lieder an, die unterschiedlich sind"));
    Liste = benannt(new QListWidget, "Liste", QStringLiteral("zeigt die unten ausgewählten Lieder an"));
    Label2 = Beschriftung(QStringLiteral("Anzahl:"), "Label2");
    Liste_Anzahl = Beschriftung(QStringLiteral("0"), "Liste_Anzahl", Tipp_Anzahl);
    Label1 = Beschriftung(QStringLiteral("gleiche MP3's:"), "Label1");
    gleiche =
        Beschriftung(QStringLiteral("0"), "gleiche", QStringLiteral("Die Anzahl der komplett identischen Lieder"));
    Frame3 = benannt(new QGroupBox(QStringLiteral("Diese Lieder anfordern:")), "Frame3");
    AListe = benannt(new QListWidget, "AListe", QStringLiteral("zeigt die angeforderten Lieder an"));
    Label3 = Beschriftung(QStringLiteral("Anzahl:"), "Label3");
    AListe_Anzahl = Beschriftung(QStringLiteral("0"), "AListe_Anzahl", Tipp_Anzahl);
    anfordern = Knopf(QStringLiteral("&Anforden"), "anfordern");
    alle_anfordern = Knopf(QStringLiteral("alle Anforden"), "alle_anfordern");
    nicht_anfordern = Knopf(QStringLiteral("&nicht Anforden"), "nicht_anfordern");
    keine_Anfordern = Knopf(QStringLiteral("keine Anfordern"), "keine_Anfordern");
    Anfrderungsdatei = Knopf(QStringLiteral("Anforderungsdatei &erstellen"), "Anfrderungsdatei");
    Ok = Knopf(QStringLiteral("Ok"), "Ok");

    auto* wahl = new QHBoxLayout(Frame2);
    wahl->addWidget(anzeigen[1]);
    wahl->addWidget(anzeigen[2]);
    wahl->addStretch();
    auto* unterschiede = new QGridLayout(Frame1);
    unterschiede->addWidget(Frame2, 0, 0, 1, 2);
    unterschiede->addWidget(Liste, 1, 0, 1, 2);
    unterschiede->addLayout(Zaehlerzeile(Label2, Liste_Anzahl), 2, 0);
    unterschiede->addLayout(Zaehlerzeile(Label1, gleiche), 2, 1);
    unterschiede->addWidget(anfordern, 3, 0);
    unterschiede->addWidget(alle_anfordern, 3, 1);
    auto* angefordert = new QGridLayout(Frame3);
    angefordert->addWidget(AListe, 0, 0, 1, 2);
    angefordert->addLayout(Zaehlerzeile(Label3, AListe_Anzahl), 1, 0, 1, 2);
    angefordert->addWidget(nicht_anfordern, 2, 0);
    angefordert->addWidget(keine_Anfordern, 2, 1);
    auto* listen = new QHBoxLayout;
    listen->addWidget(Frame1, 1);
    listen->addWidget(Frame3, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Anfrderungsdatei);
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(listen);
    spalte->addLayout(knoepfe);
    resize(760, 440);

    // k is copied into each lambda, so every button reports its own number. Only a click by the
    // user arrives here; setChecked does not emit clicked.
    for (const int k : {1, 2}) connect(anzeigen[k], &QRadioButton::clicked, this, [this, k] { anzeigen_Click(k); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
    connect(AListe, &QListWidget::itemDoubleClicked, this, [this] { AListe_DblClick(); });
    connect(anfordern, &QPushButton::clicked, this, [this] { anfordern_Click(); });
    connect(alle_anfordern, &QPushButton::clicked, this, [this] { alle_anfordern_Click(); });
    connect(nicht_anfordern, &QPushButton::clicked, this, [this] { nicht_anfordern_Click(); });
    connect(keine_Anfordern, &QPushButton::clicked, this, [this] { keine_Anfordern_Click(); });
    connect(Anfrderungsdatei, &QPushButton::clicked, this, [this] { Anfrderungsdatei_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });

    verbinde(*this, Eintraege(f_));
    // Live_abgleich closes this window through the pointer before it begins, so the two
    // comparisons do not stand open together.
    f_.Vergleich_Fenster = this;
    setze_Standardknopf(this, Ok);
}

Menueeintraege<Vergleichsergebnis> Vergleichsergebnis::Eintraege(Soravel& f) {
    return {{f.Vergleichsdatei_erstellen, &Vergleichsergebnis::Vergleichsdatei_erstellen_Click},
            {f.Datenbank_vergleichen, &Vergleichsergebnis::Datenbank_vergleichen_Click},
            {f.Check_DB, &Vergleichsergebnis::Check_DB_Click}};
}

Vergleichsergebnis::~Vergleichsergebnis() {
    // A pointer that names another window by now is left alone.
    if (f_.Vergleich_Fenster == this) f_.Vergleich_Fenster = nullptr;
}

void Vergleichsergebnis::schliessen() {
    // A hidden window has nothing to unload, so the callers need not know whether it is open. From
    // closeEvent the window still counts as visible, since Qt hides it after the event, and the
    // clearing takes place.
    if (!isVisible()) return;
    hide();
    daten_.leeren();
    Liste->clear();
    AListe->clear();
    Liste_Anzahl->setText(QStringLiteral("0"));
    AListe_Anzahl->setText(QStringLiteral("0"));
    gleiche->setText(QStringLiteral("0"));
}

// Also used when a comparison does not come about. If the window was never shown, schliessen does
// nothing and only the main window gets the focus.
void Vergleichsergebnis::beenden() {
    schliessen();
    f_.activateWindow();
    f_.Schnellsuche->setFocus();
}

void Vergleichsergebnis::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing by the title bar clears everything as Ok does, but leaves the focus to the window
    // system.
    schliessen();
}

void Vergleichsergebnis::anzeigen_Click(int index) {
    // Only the view changes; requests already made from the other list stay in AListe.
    daten_.zeige(index);
    Liste->clear();
    Liste->addItems(daten_.gezeigte_Texte());
    Liste_Anzahl->setText(QString::number(Liste->count()));
}

void Vergleichsergebnis::Liste_DblClick() { anfordern_Click(); }

void Vergleichsergebnis::AListe_DblClick() { nicht_anfordern_Click(); }

void Vergleichsergebnis::anfordern_Click() {
    const int i = Liste->currentRow();
    // Without a row, or when daten_ does not take the song, AListe stays as it is.
    if (i < 0 || !daten_.anfordern(i)) return;
    // Only the last text is added, which relies on daten_ putting a new request at the end. AListe
    // keeps its selection this way, where a full refill would lose it.
    AListe->addItem(daten_.angeforderte_Texte().constLast());
    AListe_Anzahl->setText(QString::number(AListe->count()));
}

void Vergleichsergebnis::alle_anfordern_Click() {
    daten_.alle_anfordern();
    // Any number of songs may have been added at once, so AListe is rebuilt instead of extended.
    zeige_Anforderungen();
}

void Vergleichsergebnis::nicht_anfordern_Click() {
    const int p = AListe->currentRow();
    if (p < 0) return;
    // p must be used on daten_ and on AListe before either is renumbered by another change. danach
    // is already a row of the shortened list, so it is selected only after the removal; a negative
    // value selects nothing.
    const int danach = daten_.nicht_anfordern(p);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete AListe->takeItem(p);
    AListe_Anzahl->setText(QString::number(AListe->count()));
    if (danach >= 0) AListe->setCurrentRow(danach);
}

void Vergleichsergebnis::keine_Anfordern_Click() {
    daten_.keine_Anfordern();
    zeige_Anforderungen();
}

void Vergleichsergebnis::Anfrderungsdatei_Click() {
    daten_.Anforderungsdatei_erstellen(&f_);
    // The main window owns the dialogs of this step and may be in front afterwards. Only a window
    // still open is brought back.
    if (isVisible()) activateWindow();
}

void Vergleichsergebnis::Ok_Click() { beenden(); }

// Puts the rows back in the order of daten_, which nicht_anfordern_Click needs to remove the right
// request.
void Vergleichsergebnis::zeige_Anforderungen() {
    AListe->clear();
    AListe->addItems(daten_.angeforderte_Texte());
    AListe_Anzahl->setText(QString::number(AListe->count()));
}

// Works on the open database alone, so a result that is being shown stays as it is.
void Vergleichsergebnis::Vergleichsdatei_erstellen_Click() {
    Vergleichsdatei::erstellen(&f_);
    f_.Schnellsuche->setFocus();
}

void Vergleichsergebnis::Datenbank_vergleichen_Click() {
    // The live reconciliation is closed before the file is asked for, so it is gone even if the
    // user then cancels.
    if (f_.Abgleich_Fenster) f_.Abgleich_Fenster->schliessen();
    forms::MsgBox(QStringLiteral("Bitte geben sie an, wo sich die Datenbank-Vergleichsdatei befindet, ") +
                      QStringLiteral("mit der die aktuell geöffnete Datenbank verglichen werden soll."),
                  forms::vbInformation, QStringLiteral("Datenbank vergleichen"));
    forms::FileDialogRequest anfrage;
    anfrage.owner = &f_;
    // The filter is made of pairs, a caption followed by its pattern, separated by bars.
    anfrage.filter = QStringLiteral("Datenbank-Vergleichsdatei (*.MVD)|*.MVD| Alle Dateien (*.*) |*.*");
    anfrage.flags = forms::OFN_FILEMUSTEXIST;
    // A cancelled dialog gives no value and becomes an empty path, which the check below treats as
    // the end.
    const QString pfad = forms::FileDialog(anfrage).value_or(QString());
    // The result is built in a local object, so a comparison that fails does not reach daten_.
    // beenden then also closes a window still showing an earlier result.
    Vergleichsdatei::Ergebnis ergebnis;
    if (pfad.isEmpty() || !Vergleichsdatei::vergleiche(pfad, ergebnis)) return beenden();
    // A new comparison starts without requests: those made before name songs of the file read
    // before.
    daten_.neu(std::move(ergebnis));
    // AListe still holds the rows of the previous comparison and has to follow daten_ before a
    // click can use them.
    zeige_Anforderungen();
    gleiche->setText(QString::number(daten_.gleiche()));
    anzeigen[1]->setChecked(true);
    // The mark alone fills nothing; this call shows the missing songs and their count before the
    // window appears.
    anzeigen_Click(1);
    zeige_vorne(this);
}

// Only writes the report, with the main window as owner; the focus then returns to Schnellsuche as
// after the other entries that open no window.
void Vergleichsergebnis::Check_DB_Click() {
    Pruefbericht::schreiben(&f_);
    f_.Schnellsuche->setFocus();
}
