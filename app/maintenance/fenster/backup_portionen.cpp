/*
 * Lets the user plan a backup split into portions and passes the work to a plan object, which
 * counts the songs, writes the portion files and reports back. A reset starts a new plan and shows
 * the window; after that each change of the portion size, or the exclusion of an older backup,
 * makes the plan count again and refreshes the figures. Ok can lead on to the intake window, which
 * then takes over the disabled main window. The window is only hidden at the end and is reused at
 * the next reset.
 */
#include "app/maintenance/fenster/backup_portionen.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/vorne.h"
#include "app/maintenance/backup_pflege.h"
#include "app/maintenance/fenster/aufnahme_fenster.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label is created without a parent; the grid layout of the frame takes it over when it is
// added there.
QLabel* Beschriftung(const char* text, const char* name, const QString& tipp = {}) {
    return benannt(new QLabel(QString::fromUtf8(text)), name, tipp);
}

} // namespace

Backup_Portionen::Backup_Portionen(Soravel& hauptfenster, Aufnahme_Fenster& aufnahme)
    : QWidget(nullptr, Qt::Window), f_(hauptfenster), aufnahme_(aufnahme) {
    setObjectName(QStringLiteral("Backup_Portionen"));
    setWindowTitle(QStringLiteral("Backup planen"));

    const QString Tipp_Anzahl = QStringLiteral("Zeigt die Anzahl der Lieder, die mit diesem Backup gesichtert werden.");
    const QString Tipp_Größe = QStringLiteral("Zeigt die Gesamt (Datei-) Größe, die dieses Backup benötigt.");
    const QString Tipp_Portion =
        QStringLiteral("Hier kann die Größe der Portionen für dieses Backup eingestellt werden.");
    const QString Tipp_Portionen = QStringLiteral("Hier wird angezeigt, wieviele Portionen dieses Backup benötigt.");

    Frame1 = benannt(new QGroupBox(QStringLiteral("Backup-Informationen:")), "Frame1");
    Label1 = Beschriftung("Anzahl der Lieder:", "Label1");
    Backup_Anzahl_Lieder = Beschriftung("", "Backup_Anzahl_Lieder", Tipp_Anzahl);
    Label2 = Beschriftung("Gesamtgröße:", "Label2");
    Backup_Gesamtgröße = Beschriftung("", "Backup_Gesamtgröße", Tipp_Größe);
    Label3 = Beschriftung("MB", "Label3");
    Label4 = Beschriftung("Größe pro Portion:", "Label4", Tipp_Portion);
    // The default size is given in the constructor, before the change signal is connected, so no
    // count runs while the other controls are still missing.
    Backup_Portionsgröße =
        benannt(new QLineEdit(Backup_Plan::Standard_Portionsgröße()), "Backup_Portionsgröße", Tipp_Portion);
    Label5 = Beschriftung("MB", "Label5", Tipp_Portion);
    Label6 = Beschriftung("Anzahl Portionen:", "Label6");
    Backup_Anzahl_Portionen = Beschriftung("", "Backup_Anzahl_Portionen", Tipp_Portionen);
    Backup_berücksichtigen = benannt(
        new QPushButton(QStringLiteral("&andere Backup-Datenbank berücksichtigen")), "Backup_berücksichtigen",
        QStringLiteral("Hiermit wird ein älteres Backup ausgewertet und bereits gesicherte Lieder aus dem neuen Backup "
                       "herausgenommen."));
    Ok = benannt(new QPushButton(QStringLiteral("Portionsdateien &erstellen")), "Ok",
                 QStringLiteral("Hiermit werden die Portionsdateien für dieses Backup erstellt."));
    Abbruch = benannt(new QPushButton(QStringLiteral("Abbruch")), "Abbruch");

    // A layout built on the frame makes the frame the parent of the widgets added to it, and the
    // outer layout does the same for this window, so Qt deletes the controls together with it.
    auto* raster = new QGridLayout(Frame1);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Backup_Anzahl_Lieder, 0, 1, Qt::AlignRight);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(Backup_Gesamtgröße, 1, 1, Qt::AlignRight);
    raster->addWidget(Label3, 1, 2);
    raster->addWidget(Label4, 2, 0);
    raster->addWidget(Backup_Portionsgröße, 2, 1);
    raster->addWidget(Label5, 2, 2);
    raster->addWidget(Label6, 3, 0);
    raster->addWidget(Backup_Anzahl_Portionen, 3, 1, Qt::AlignRight);
    Backup_Portionsgröße->setAlignment(Qt::AlignRight);
    Backup_Portionsgröße->setMaximumWidth(80);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Frame1);
    spalte->addWidget(Backup_berücksichtigen);
    spalte->addLayout(knoepfe);

    // Every change of the text, typed or set, counts the portions again.
    connect(Backup_Portionsgröße, &QLineEdit::textChanged, this, [this] { Backup_Portionsgröße_Change(); });
    connect(Backup_berücksichtigen, &QPushButton::clicked, this, [this] { Backup_berücksichtigen_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });

    verbinde(*this, Eintraege(f_));
}

// Only the first entry opens this window, and it disables the main window before the reset shows
// the plan. The other three run their backup task directly and leave this window hidden.
Menueeintraege<Backup_Portionen> Backup_Portionen::Eintraege(Soravel& f) {
    return {{f.Menü_Backup_Portionen,
             [](Backup_Portionen& w) {
                 w.f_.setEnabled(false);
                 w.Reset();
             }},
            {f.Backup_Verzeichnis_erstellen,
             [](Backup_Portionen& w) { Backup_Pflege::Backup_Verzeichnis_erstellen(&w.f_); }},
            {f.Backup_Verzeichnis_erweitern,
             [](Backup_Portionen& w) { Backup_Pflege::Backup_Verzeichnis_erweitern(&w.f_); }},
            {f.Backup_Warnung_ändern, [](Backup_Portionen&) { Backup_Pflege::Backup_Warnung_ändern(); }}};
}

Backup_Portionen::~Backup_Portionen() = default;

// The plan is reset before the text is set, because setting the text may already trigger a count,
// which must not use the old plan.
void Backup_Portionen::Reset() {
    plan_.Reset();
    Backup_Portionsgröße->setText(Backup_Plan::Standard_Portionsgröße());
    // Counted explicitly, since a line edit sends no change signal when it already holds the
    // default text, and the figures of the previous plan would then stay.
    zeige_Plan();
    zeige_vorne(this);
}

void Backup_Portionen::Backup_Portionsgröße_Change() { zeige_Plan(); }

// Leaving out songs that are already saved changes count, size and portions together, so the
// figures are fetched anew. The typed portion size is kept.
void Backup_Portionen::Backup_berücksichtigen_Click() {
    plan_.berücksichtigen(&f_);
    zeige_Plan();
    activateWindow();
}

void Backup_Portionen::Ok_Click() {
    const Backup_Plan::Ergebnis e = plan_.Ok(&f_, Backup_Portionsgröße->text());
    // When no portion files were written the window stays open with its input, so the user can
    // correct it and press Ok again.
    if (!e.erstellt) {
        activateWindow();
        return;
    }
    // This call may return without opening the intake, for example when the portion file holds no
    // numbers or the new database was not created. The visibility of the intake window is
    // therefore asked afterwards instead of being assumed.
    if (e.Backup_anlegen) aufnahme_.Backup_Datenbank_anlegen(e.erste_Portion);
    Backup_Plan::Erinnerung();
    // The intake window of the backup database keeps the main window disabled while it is open.
    QWidget& aufnahme = aufnahme_.Neue_Lieder();
    const bool Aufnahme_offen = e.Backup_anlegen && aufnahme.isVisible();
    // If the intake is open, the main window stays disabled; otherwise it must be enabled here, or
    // the user could not reach it any more.
    entladen(!Aufnahme_offen);
    if (Aufnahme_offen) {
        // Done after this window is hidden, so that the intake ends up in front and active.
        aufnahme.raise();
        aufnahme.activateWindow();
    }
}

void Backup_Portionen::Abbruch_Click() { entladen(true); }

void Backup_Portionen::closeEvent(QCloseEvent* event) {
    event->accept();
    // A close event can also reach a window that is already hidden. It must not enable the main
    // window then, because an open intake may still rely on it being disabled.
    if (isVisible()) entladen(true);
}

// Hands over the size as typed text, the same text Ok uses, so checking and converting it is left
// to the plan.
void Backup_Portionen::zeige_Plan() {
    const Backup_Plan::Anzeige a = plan_.berechne(Backup_Portionsgröße->text());
    Backup_Anzahl_Lieder->setText(a.Anzahl_Lieder);
    Backup_Gesamtgröße->setText(a.Gesamtgröße);
    Backup_Anzahl_Portionen->setText(a.Anzahl_Portionen);
}

// Pass false only when another window goes on holding the main window disabled and will release it
// later.
void Backup_Portionen::entladen(bool Hauptfenster_freigeben) {
    hide();
    if (Hauptfenster_freigeben) f_.setEnabled(true);
}
