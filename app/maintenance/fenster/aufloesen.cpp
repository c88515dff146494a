/*
 * Shows the window in which the user chooses folder levels, file name parts and copying or moving
 * for breaking up the database. Each click changes only ebenen_, teile_ or bewegen_, by the rules
 * of Auflösen_Plan and Auflösen_Lauf, and zeige_Wahl then sets all controls from these values. The
 * main window is disabled while this one is open, and entladen gives it back on every way out. The
 * window is only hidden, so the same object serves the next opening.
 */
#include "app/maintenance/fenster/aufloesen.h"

#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/maintenance/aufloesen_lauf.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/mainwindow/fenster/soravel.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One group of three lists with their labels: "1. ...", "2. ...", "3. ...".
void fuelle(QGroupBox* rahmen, std::array<QLabel*, 7>& Label, int erstes_Label, std::array<QComboBox*, 4>& listen,
            const char* name, const QString& beschriftung, const QStringList& eintraege) {
    auto* form = new QFormLayout(rahmen);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A reference to the array element, so the new label is stored in Label itself. A frame
        // starting at 4 fills Label[4] to Label[6].
        QLabel*& label = Label[static_cast<std::size_t>(erstes_Label + k - 1)];
        label = benannt(new QLabel(QStringLiteral("%1. ").arg(k) + beschriftung),
                        QStringLiteral("Label%1").arg(erstes_Label + k - 1));
        listen[i] = benannt(new QComboBox, Soravel::Feldname(name, k));
        listen[i]->addItems(eintraege);
        label->setBuddy(listen[i]);
        form->addRow(label, listen[i]);
    }
}

} // namespace

// Has no Qt parent, so the main window does not delete it; f_ is a reference, and the main window
// must outlive this object.
auflösen::auflösen(Soravel& hauptfenster) : QWidget(nullptr, Qt::Window), f_(hauptfenster) {
    setObjectName(QStringLiteral("auflösen"));
    setWindowTitle(QStringLiteral("Datenbank auflösen"));

    Frame1 = benannt(new QGroupBox(QStringLiteral("Anordnung der MP3's:")), "Frame1");
    fuelle(Frame1, Label, 1, Ebene, "Ebene", QStringLiteral("Verzeichnisebene:"), Auflösen_Plan::Ebenen_Eintraege());
    Frame3 = benannt(new QGroupBox(QStringLiteral("Dateiname:")), "Frame3");
    fuelle(Frame3, Label, 4, DName, "DName", QStringLiteral("Teil:"), Auflösen_Plan::Namensteil_Eintraege());
    // The lists of both frames start at one line.
    int breite = 0;
    // Takes the widest of the six labels as the minimum for all, since each frame has a form
    // layout of its own that knows nothing of the other.
    for (int k = 1; k <= 6; ++k) breite = std::max(breite, Label[static_cast<std::size_t>(k)]->sizeHint().width());
    for (int k = 1; k <= 6; ++k) Label[static_cast<std::size_t>(k)]->setMinimumWidth(breite);
    Frame2 = benannt(new QGroupBox(QStringLiteral("Aktion:")), "Frame2");
    auto* aktionen = new QHBoxLayout(Frame2);
    Aktion[1] = benannt(new QRadioButton(QStringLiteral("kopieren")), Soravel::Feldname("Aktion", 1));
    Aktion[2] = benannt(new QRadioButton(QStringLiteral("bewegen")), Soravel::Feldname("Aktion", 2));
    aktionen->addWidget(Aktion[1]);
    aktionen->addWidget(Aktion[2]);
    aktionen->addStretch(1);
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok");
    Abbruch = benannt(new QPushButton(QStringLiteral("Abbruch")), "Abbruch");

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Frame1);
    spalte->addWidget(Frame3);
    spalte->addWidget(Frame2);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
    setMinimumWidth(340);

    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The user's choices only: the lists are set from the rules' answer without running them.
        connect(Ebene[i], &QComboBox::activated, this, [this, k] { Ebene_Click(k); });
        connect(DName[i], &QComboBox::activated, this, [this, k] { DName_Click(k); });
    }
    // clicked comes from the user and not from setChecked, so zeige_Wahl can set the buttons
    // without asking for the confirmation again.
    for (int k = 1; k <= 2; ++k)
        connect(Aktion[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { Aktion_Click(k); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });

    verbinde(*this, Eintraege(f_));
    setze_Standardknopf(this, Ok);
}

Menueeintraege<auflösen> auflösen::Eintraege(Soravel& f) {
    return {{f.Datenbank_auflösen, &auflösen::Datenbank_auflösen_Click}};
}

auflösen::~auflösen() = default;

void auflösen::Datenbank_auflösen_Click() {
    // The question comes last, so it is not asked when the window is already open or there are no
    // songs. Up to here nothing has changed, and a refusal needs no undoing.
    if (isVisible() || Datenbank::Anzahl_Lieder < 1 || !Auflösen_Lauf::frage_Auflösen()) return;
    f_.setEnabled(false);
    // The windows that show this database's songs by their numbers go first.
    if (f_.Alben_Fenster) f_.Alben_Fenster->schliessen(false);
    if (f_.Vergleich_Fenster) f_.Vergleich_Fenster->schliessen();
    if (f_.Abgleich_Fenster) f_.Abgleich_Fenster->schliessen();
    // Closing them may have given the main window back to the user.
    f_.setEnabled(false);
    // Each opening starts from the standard choice, since the object still holds the values of the
    // last time.
    ebenen_ = Auflösen_Plan::Standard_Ebenen();
    teile_ = Auflösen_Plan::Standard_Namensteile();
    bewegen_ = false;
    zeige_Wahl();
    zeige_vorne(this);
}

void auflösen::Ebene_Click(int index) {
    // The rule gets the whole array and may settle the other levels too, so all lists are shown
    // afresh afterwards.
    Auflösen_Plan::waehle_Ebene(ebenen_, index, Ebene[static_cast<std::size_t>(index)]->currentIndex());
    zeige_Wahl();
}

void auflösen::DName_Click(int index) {
    Auflösen_Plan::waehle_Namensteil(teile_, index, DName[static_cast<std::size_t>(index)]->currentIndex());
    zeige_Wahl();
}

void auflösen::Aktion_Click(int index) {
    // The confirmation is asked only for button 2. If the user refuses, bewegen_ is false and
    // zeige_Wahl moves the mark back to copying.
    bewegen_ = index == 2 && Auflösen_Lauf::bestätige_Bewegen();
    zeige_Wahl();
}

void auflösen::Ok_Click() {
    // The choice is passed on as it stands, and the window closes whatever came of the run.
    Auflösen_Lauf::Ok(&f_, ebenen_, teile_, bewegen_);
    entladen();
}

void auflösen::Abbruch_Click() { entladen(); }

void auflösen::closeEvent(QCloseEvent* event) {
    event->accept();
    // A window already hidden has given the main window back, so entladen is not run again for it.
    if (isVisible()) entladen();
}

void auflösen::zeige_Wahl() {
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Ebene[i]->setCurrentIndex(ebenen_[i]);
        DName[i]->setCurrentIndex(teile_[i]);
    }
    // Both buttons share one parent and exclude each other, so checking one clears the other.
    Aktion[bewegen_ ? 2 : 1]->setChecked(true);
}

void auflösen::entladen() {
    hide();
    // Enabled before it is activated, because a disabled window cannot take the focus.
    f_.setEnabled(true);
    f_.activateWindow();
    f_.setFocus();
}
