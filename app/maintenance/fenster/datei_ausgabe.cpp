/*
 * Lets the user choose the content of six columns, a separator and a file name, and has the listed
 * songs written as text. The choices live in an output object: showing the window resets it and
 * copies its values into the controls, and Ok copies them back before it writes. The separator
 * buttons are the exception, as they store their number at the click. Depending on the result of
 * writing, the window closes or stays open, and closing gives the main window back.
 */
#include "app/maintenance/fenster/datei_ausgabe.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/filedialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Datei_ausgabe::Datei_ausgabe(Soravel& hauptfenster) : QWidget(nullptr, Qt::Window), f_(hauptfenster) {
    setObjectName(QStringLiteral("Datei_ausgabe"));
    setWindowTitle(QStringLiteral("Liedernamen in Datei ausgeben"));

    Frame1 = benannt(new QGroupBox(QStringLiteral("Ausgabeformat:")), "Frame1");
    auto* spalten = new QGridLayout(Frame1);
    // Controls are counted from 1 as in their names, so place 0 of these arrays stays null and
    // must not be used.
    for (int k = 1; k <= Text_Ausgabe::Spalten; ++k) {
        const QString tipp = QStringLiteral("Inhalt der Spalte %1").arg(k);
        const auto i = static_cast<std::size_t>(k);
        Label[i] = benannt(new QLabel(QStringLiteral("Spalte %1:").arg(k)), QStringLiteral("Label%1").arg(k), tipp);
        Spalte[i] = benannt(new QComboBox, Soravel::Feldname("Spalte", k), tipp);
        // The position in this list is what the output object stores for a column, so the order of
        // the entries has to match its numbering.
        Spalte[i]->addItems(Text_Ausgabe::Inhalte());
        Label[i]->setBuddy(Spalte[i]);
        // Two columns of three: 1..3 on the left, 4..6 on the right.
        const int zeile = (k - 1) % 3;
        // The integer division jumps by three grid columns: k = 3 gives row 2, column 0, while k =
        // 5 gives row 1, column 3, with its combo box in column 4.
        const int spalte = (k - 1) / 3 * 3;
        spalten->addWidget(Label[i], zeile, spalte);
        spalten->addWidget(Spalte[i], zeile, spalte + 1);
    }
    // Grid column 2 holds no control; it is the gap between the two halves. The combo boxes in
    // columns 1 and 4 share the spare width.
    spalten->setColumnMinimumWidth(2, 16);
    spalten->setColumnStretch(1, 1);
    spalten->setColumnStretch(4, 1);

    Frame2 = benannt(new QGroupBox(QStringLiteral("Spaltentrenner:")), "Frame2");
    // Row k - 1 belongs to button k, with its caption first and its tip second. The tip of the
    // fourth row also serves the field for a free separator.
    const char* const Trenner[][2] = {
        {"TAB", "Spaltentrennzeichen Tabulator"},
        {"SPACE", "Spaltentrennzeichen Space"},
        {" | ", "Spaltentrennzeichen senkrechter Strich (|)"},
        {"anderes:", "freies Spaltentrennzeichen (unten eingeben)"},
    };
    auto* trenner = new QHBoxLayout(Frame2);
    // The buttons share the frame as parent, and Qt lets only one radio button per parent be
    // checked, so no button group is needed.
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Spaltentrenner[i] = benannt(new QRadioButton(QString::fromUtf8(Trenner[k - 1][0])),
                                    Soravel::Feldname("Spaltentrenner", k), QString::fromUtf8(Trenner[k - 1][1]));
        trenner->addWidget(Spaltentrenner[i]);
        // The clicked signal comes from the user alone; setting a button in the program while
        // showing the window does not call the handler.
        connect(Spaltentrenner[i], &QRadioButton::clicked, this, [this, k] { Spaltentrenner_Click(k); });
    }
    Spaltentrennzeichen = benannt(new QLineEdit, "Spaltentrennzeichen", QString::fromUtf8(Trenner[3][1]));
    Spaltentrennzeichen->setMaximumWidth(60);
    trenner->addWidget(Spaltentrennzeichen);
    trenner->addStretch(1);

    Label[7] = benannt(new QLabel(QStringLiteral("Dateiname:")), "Label7");
    Dateiname = benannt(new QLineEdit, "Dateiname", QStringLiteral("Dateiname für die Ausgabe-Datei"));
    Label[7]->setBuddy(Dateiname);
    Dateiname_suchen =
        benannt(new QPushButton(QStringLiteral("...")), "Dateiname_suchen",
                QStringLiteral("Hier kann der Pfad/Dateiname für die Ausgabe-Datei herausgesucht werden."));
    // The caption is measured in the current font and given 24 pixels of margin, so the button
    // stays narrow at other font sizes too.
    Dateiname_suchen->setFixedWidth(Dateiname_suchen->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok", QStringLiteral("Ausgabe-Datei erstellen."));
    Abbruch = benannt(new QPushButton(QStringLiteral("Abbruch")), "Abbruch");

    auto* datei = new QHBoxLayout;
    datei->addWidget(Label[7]);
    datei->addWidget(Dateiname, 1);
    datei->addWidget(Dateiname_suchen);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Frame1);
    spalte->addWidget(Frame2);
    spalte->addLayout(datei);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
    setMinimumWidth(460);

    connect(Dateiname_suchen, &QPushButton::clicked, this, [this] { Dateiname_suchen_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });

    verbinde(*this, Eintraege(f_));
    setze_Standardknopf(this, Ok);
}

// The first entry is looked up by object name and the second through the popup menu window, so the
// main window must have built both before this window is constructed.
Menueeintraege<Datei_ausgabe> Datei_ausgabe::Eintraege(Soravel& f) {
    // The main menu's entry and that of the list's popup menu.
    return {{f.findChild<QAction*>(QStringLiteral("ASCII_Datei")), &Datei_ausgabe::zeigen},
            {f.Kontextmenü_Fenster->Eintrag("ASCII_Datei"), &Datei_ausgabe::zeigen}};
}

Datei_ausgabe::~Datei_ausgabe() = default;

void Datei_ausgabe::zeigen() {
    // A second call while the window is open would throw away the choices made so far, and without
    // listed songs there is nothing to write.
    if (isVisible() || Liedfelder_Bearbeiten::gelistete_Lieder(f_).empty()) return;
    f_.setEnabled(false);
    // Each opening starts from the initial choices; nothing typed at the last opening survives,
    // not even the file name.
    ausgabe_.zuruecksetzen();
    for (int k = 1; k <= Text_Ausgabe::Spalten; ++k)
        Spalte[static_cast<std::size_t>(k)]->setCurrentIndex(ausgabe_.Spalte[static_cast<std::size_t>(k)]);
    // The stored number must lie in 1 to 4, as place 0 has no button behind it.
    Spaltentrenner[static_cast<std::size_t>(ausgabe_.Spaltentrenner)]->setChecked(true);
    Spaltentrennzeichen->setText(ausgabe_.Spaltentrennzeichen);
    Dateiname->clear();
    zeige_vorne(this);
    Spalte[1]->setFocus();
}

void Datei_ausgabe::Spaltentrenner_Click(int index) { ausgabe_.Spaltentrenner = index; }

void Datei_ausgabe::Dateiname_suchen_Click() {
    forms::FileDialogRequest anfrage;
    anfrage.save = true;
    anfrage.owner = this;
    anfrage.filter = QStringLiteral("Ausgabe-Datei (*.Txt)|*.Txt| Alle Dateien (*.*) |*.*");
    // The question about a file that exists comes with Ok, in the program's own words.
    const std::optional<QString> pfad = forms::FileDialog(anfrage);
    // A cancelled dialog gives no value, and then a name typed earlier stays as it is.
    if (pfad && !pfad->isEmpty()) Dateiname->setText(*pfad);
}

// Columns and free separator are collected only now, because no handler follows their changes. The
// songs are fetched again as well, so the output uses the list as it stands at this moment.
void Datei_ausgabe::Ok_Click() {
    for (int k = 1; k <= Text_Ausgabe::Spalten; ++k)
        ausgabe_.Spalte[static_cast<std::size_t>(k)] = Spalte[static_cast<std::size_t>(k)]->currentIndex();
    ausgabe_.Spaltentrennzeichen = Spaltentrennzeichen->text();
    const Text_Ausgabe::Ergebnis e = ausgabe_.Ok(Dateiname->text(), Liedfelder_Bearbeiten::gelistete_Lieder(f_));
    if (e == Text_Ausgabe::Ergebnis::schliessen)
        entladen();
    else
        activateWindow();
}

void Datei_ausgabe::Abbruch_Click() { entladen(); }

void Datei_ausgabe::closeEvent(QCloseEvent* event) {
    event->accept();
    // Skips a window that is already hidden, so a late close event does not pull the focus to the
    // main window.
    if (isVisible()) entladen();
}

void Datei_ausgabe::entladen() {
    hide();
    // Enabling comes before activating and focusing, because Qt gives no focus to a disabled
    // widget.
    f_.setEnabled(true);
    f_.activateWindow();
    f_.setFocus();
}
