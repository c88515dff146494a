/*
 * Builds the statistics window with its four pages and fills them from daten_, which does the
 * reading and computing. The constructor only makes the widgets; starten loads the data, locks the
 * main window and fills the lists of the first and last page. The other contents are read when
 * their tab is first opened, guarded by flags in daten_. Closing goes through closeEvent to
 * entladen, which empties the widgets and unlocks the main window, so the same object can be
 * opened again. The lists carry song numbers in their items, and these lead to playing a song or
 * adding it to the playlist.
 */
#include "app/statistics/fenster/statistik.h"

#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/lied_dienste.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/playlistfenster.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/statistics/fenster/monatsgrafik.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The chart's measures in pixels: twelve month columns, ten tenths of the songs.
constexpr int Spaltenbreite = 36;
// Ten tenths of 25 give 250 pixels between the lowest and the highest line. The chart is one pixel
// larger in both directions, so that the closing line also lies inside it.
constexpr int Zehntel = 25;
// The left margin holds the scale labels, which are 40 pixels wide; the top margin leaves room for
// the upper half of the highest label.
constexpr int Grafik_links = 44;
constexpr int Grafik_oben = 14;
constexpr int Grafik_Breite = 12 * Spaltenbreite + 1;
constexpr int Grafik_Hoehe = 10 * Zehntel + 1;
// The width of a category's bar at the largest count.
constexpr int Balken_Breite = 360;
constexpr int Balken_Hoehe = 12;

const QColor Dunkelblau(0, 0, 128);
const QColor Gruen(0, 128, 0);

// Index 0 is January, so month m is read at m - 1. The texts are UTF-8 and have to pass through
// QString::fromUtf8 because of the umlaut.
const char* const Monatsnamen[] = {"Januar:", "Februar:", "März:",      "April:",   "Mai:",      "Juni:",
                                   "Juli:",   "August:",  "September:", "Oktober:", "November:", "Dezember:"};

QListWidget* Listenfeld(const char* name) {
    auto* liste = benannt(new QListWidget, name);
    // With equal heights the view need not measure each item, which matters for lists as long as
    // the song table.
    liste->setUniformItemSizes(true);
    return liste;
}

// Green for the label under the pointer, the window's background for the others.
void markiere(QLabel* label, bool gruen) {
    // The fill flag doubles as the label's state. Pointer moves call this for all labels of an
    // axis, and the early return spares those that do not change a new palette and a repaint.
    if (label->autoFillBackground() == gruen) return;
    label->setAutoFillBackground(gruen);
    // Starting from the parent's palette rather than the label's own removes the green and white
    // of an earlier mark.
    QPalette farben = label->parentWidget()->palette();
    if (gruen) {
        farben.setColor(QPalette::Window, Gruen);
        farben.setColor(QPalette::WindowText, Qt::white);
    }
    label->setPalette(farben);
}

// Works for any range whose elements have Text and nr. The song number goes into the item's user
// data, where gewähltes_Lied finds it again, so the visible text never has to be parsed. Signals
// are blocked so that clearing and filling do not report changes of the current row.
void fuelle(QListWidget* liste, const auto& zeilen) {
    const QSignalBlocker still(liste);
    liste->clear();
    for (const auto& zeile : zeilen) {
        auto* eintrag = new QListWidgetItem(zeile.Text);
        eintrag->setData(Qt::UserRole, zeile.nr);
        liste->addItem(eintrag);
    }
}

QFrame* Balken(QWidget* eltern) {
    auto* balken = new QFrame(eltern);
    // A plain frame leaves its background unpainted; with this flag the Window colour of the
    // palette becomes the bar.
    balken->setAutoFillBackground(true);
    QPalette farben = balken->palette();
    farben.setColor(QPalette::Window, Dunkelblau);
    balken->setPalette(farben);
    balken->setFixedHeight(Balken_Hoehe);
    return balken;
}

} // namespace

Statistik::Statistik(Soravel& hauptfenster) : QWidget(nullptr, Qt::Window), f_(hauptfenster) {
    setObjectName(QStringLiteral("Statistik"));
    setWindowTitle(QStringLiteral("Statistik"));

    Ansicht = benannt(new QTabWidget, "Ansicht");
    // Ansicht_Click chooses what to load by the index of the page, so the order of these four
    // calls is binding: 0 play counts, 1 chart, 2 categories, 3 aborted songs.
    Ansicht->addTab(baue_Anzahl_Seite(), QStringLiteral("&Anzahl gehört"));
    Ansicht->addTab(baue_Einsortiert_Seite(), QStringLiteral("&Einsortiert"));
    Ansicht->addTab(baue_Kategorien_Seite(), QStringLiteral("&Kategorien"));
    Ansicht->addTab(baue_Abbruch_Seite(), QStringLiteral("Abbgebrochene"));
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok");

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ansicht);
    spalte->addLayout(knoepfe);
    resize(820, 500);

    // The pointer over the tab control clears the marks of the chart's axes.
    Ansicht->tabBar()->setMouseTracking(true);
    new Ereignisfilter(Ansicht->tabBar(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove) Achsen_MouseMove();
        return false;
    });

    // Connected only after the tabs are in place, because adding the first tab already changes the
    // current page and would call the handler during construction.
    connect(Ansicht, &QTabWidget::currentChanged, this, [this] { Ansicht_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    verbinde(*this, Eintraege(f_));
    setze_Standardknopf(this, Ok);
}

// Pairs the menu action of the main window with starten; the constructor hands the list to
// verbinde.
Menueeintraege<Statistik> Statistik::Eintraege(Soravel& f) { return {{f.Statistik_anzeigen, &Statistik::starten}}; }

Statistik::~Statistik() = default;

QWidget* Statistik::baue_Anzahl_Seite() {
    auto* seite = new QWidget;
    const char* texte[] = {"alle (&meistgespielten zuerst)", "alle (&wenigstgespielten zuerst)",
                           "nur &x mal gespielt:"};
    auto* optionen = new QHBoxLayout;
    for (int k = 1; k <= 3; ++k) {
        // The index k is the option's number in Anzahl_gehoert::Option, while the texts start at
        // 0. Element 0 of the array stays unused.
        Option[k] = benannt(new QRadioButton(QString::fromUtf8(texte[k - 1])), Soravel::Feldname("Option", k));
        optionen->addWidget(Option[k]);
        // clicked reports only the user's choice; a setChecked from code does not raise it, so no
        // option is evaluated twice.
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
    }
    Anzahl_gespielt = benannt(new QLineEdit, "Anzahl_gespielt");
    Anzahl_gespielt->setMaximumWidth(60);
    optionen->addWidget(Anzahl_gespielt);
    optionen->addStretch();
    Liste = Listenfeld("Liste");
    Liste->setFont(QFont(QStringLiteral("Monospace")));
    Liste_Anzahl = benannt(new QLabel, "Liste_Anzahl");
    Liste_Durchschnitt = benannt(new QLabel, "Liste_Durchschnitt");
    Insgesamt_gehört = benannt(new QLabel, "Insgesamt_gehört");
    Lied_starten = benannt(new QPushButton(QStringLiteral("Lied &starten")), "Lied_starten");
    in_Playlist = benannt(new QPushButton(QStringLiteral("in &Playlist")), "in_Playlist");

    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Lieder:")));
    unten->addWidget(Liste_Anzahl);
    unten->addSpacing(16);
    unten->addWidget(new QLabel(QStringLiteral("Durchschnitt gehört:")));
    unten->addWidget(Liste_Durchschnitt);
    unten->addSpacing(16);
    unten->addWidget(new QLabel(QStringLiteral("Insgesamt gehört:")));
    unten->addWidget(Insgesamt_gehört);
    unten->addStretch();
    unten->addWidget(Lied_starten);
    unten->addWidget(in_Playlist);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addLayout(optionen);
    spalte->addWidget(Liste);
    spalte->addLayout(unten);

    connect(Anzahl_gespielt, &QLineEdit::textChanged, this, [this] {
        // The number matters for the third option alone, so a changed text refills the list only
        // while that option is the current one.
        if (daten_.Option() == Anzahl_gehoert::x_mal_gespielt) Option_Click(Anzahl_gehoert::x_mal_gespielt);
    });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Lied_starten_Click(); });
    connect(Lied_starten, &QPushButton::clicked, this, [this] { Lied_starten_Click(); });
    connect(in_Playlist, &QPushButton::clicked, this, [this] { in_Playlist_Click(); });
    return seite;
}

QWidget* Statistik::baue_Einsortiert_Seite() {
    auto* seite = new QWidget;
    Einsortiert_Jahr = Listenfeld("Einsortiert_Jahr");
    Einsortiert_Jahr->setFixedWidth(90);
    Einsortiert_Anzahl = benannt(new QLabel, "Einsortiert_Anzahl");
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Jahr:")));
    links->addWidget(Einsortiert_Jahr, 1);
    links->addWidget(new QLabel(QStringLiteral("Gesamt-Anzahl:")));
    links->addWidget(Einsortiert_Anzahl);

    // The chart with its axes, placed by hand: the month labels are the chart's columns.
    auto* feld = new QWidget;
    feld->setFixedSize(Grafik_links + Grafik_Breite + 4, Grafik_oben + Grafik_Hoehe + 24);
    Einsortiert_Grafik = benannt(new Monatsgrafik(feld), "Einsortiert_Grafik");
    Einsortiert_Grafik->setGeometry(Grafik_links, Grafik_oben, Grafik_Breite, Grafik_Hoehe);
    // The chart knows nothing of the labels around it. It reports its own coordinates, and the
    // window decides which labels to mark.
    Einsortiert_Grafik->bewegt = [this](int x, int y) { Einsortiert_Grafik_MouseMove(x, y); };
    for (int m = 1; m <= 12; ++m) {
        Einsortiert_X[m] = benannt(new QLabel(QString::number(m), feld), Soravel::Feldname("Einsortiert_X", m));
        Einsortiert_X[m]->setAlignment(Qt::AlignCenter);
        // These positions are more than layout: Einsortiert_Jahr_Click reads x and width back to
        // place the days of the curve. Month 3 starts at 44 + 2 * 36 = 116, which is 72 from the
        // chart's left edge.
        Einsortiert_X[m]->setGeometry(Grafik_links + (m - 1) * Spaltenbreite, Grafik_oben + Grafik_Hoehe + 2,
                                      Spaltenbreite, 18);
    }
    for (int i = 0; i <= 10; ++i) {
        Einsortiert_Y[i] = benannt(new QLabel(feld), Soravel::Feldname("Einsortiert_Y", i));
        Einsortiert_Y[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each one a tenth of the chart high, one tenth above the one before, centred on its line.
        Einsortiert_Y[i]->setGeometry(0, Grafik_oben + (10 - i) * Zehntel - Zehntel / 2, Grafik_links - 4, Zehntel);
    }
    // Moves in the margin around the chart take the marks away. Without tracking they would arrive
    // only while a button is held down.
    feld->setMouseTracking(true);
    new Ereignisfilter(feld, [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove) Achsen_MouseMove();
        return false;
    });

    auto* monate = new QGridLayout;
    monate->setVerticalSpacing(2);
    for (int m = 1; m <= 12; ++m) {
        monate->addWidget(benannt(new QLabel(QString::fromUtf8(Monatsnamen[m - 1])), Soravel::Feldname("Monat", m)),
                          m - 1, 0);
        Monat_Anzahl[m] = benannt(new QLabel, Soravel::Feldname("Monat_Anzahl", m));
        Monat_Anzahl[m]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Monat_Anzahl[m]->setMinimumWidth(40);
        monate->addWidget(Monat_Anzahl[m], m - 1, 1);
    }
    // The months fill rows 0 to 11; the empty row 12 takes the spare height, so the rows stay
    // close together at the top.
    monate->setRowStretch(12, 1);

    auto* zeile = new QHBoxLayout(seite);
    zeile->addLayout(links);
    zeile->addSpacing(6);
    zeile->addWidget(feld, 0, Qt::AlignTop);
    zeile->addSpacing(6);
    zeile->addLayout(monate);

    // This also fires when lese_Einsortiert selects the current year from code, and that is how
    // the first chart gets drawn.
    connect(Einsortiert_Jahr, &QListWidget::currentRowChanged, this, [this] { Einsortiert_Jahr_Click(); });
    return seite;
}

QWidget* Statistik::baue_Kategorien_Seite() {
    auto* rahmen = new QScrollArea;
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    auto* seite = new QWidget;
    Kategorie_Raster = new QGridLayout(seite);
    Kategorie_Raster->setVerticalSpacing(3);
    Kategorie_Raster->setHorizontalSpacing(12);
    auto* kopf_Name = new QLabel(QStringLiteral("<b>Kategorie</b>"));
    auto* kopf_Anzahl = new QLabel(QStringLiteral("<b>Anzahl Lieder</b>"));
    Kategorie_Raster->addWidget(kopf_Name, 0, 0);
    Kategorie_Raster->addWidget(kopf_Anzahl, 0, 1, Qt::AlignRight);
    // The design elements of a row: the rows are made after them, the bar's width is the full one.
    Kategorie_Name.push_back(benannt(new QLabel(seite), Soravel::Feldname("Kategorie_Name", 0)));
    Kategorie_Anzahl.push_back(benannt(new QLabel(seite), Soravel::Feldname("Kategorie_Anzahl", 0)));
    Kategorie_Balken.push_back(benannt(Balken(seite), Soravel::Feldname("Kategorie_Balken", 0)));
    Kategorie_Balken[0]->setFixedWidth(Balken_Breite);
    for (QWidget* w : {static_cast<QWidget*>(Kategorie_Name[0]), static_cast<QWidget*>(Kategorie_Anzahl[0]),
                       static_cast<QWidget*>(Kategorie_Balken[0])})
        w->setVisible(false);
    Kategorie_Raster->setColumnMinimumWidth(2, Balken_Breite);
    Kategorie_Raster->setColumnStretch(3, 1);
    // The stretch sits below the last row a category can take, so a short list is not pulled apart
    // over the height of the page.
    Kategorie_Raster->setRowStretch(Datenbank::Max_Kategorien + 1, 1);
    rahmen->setWidget(seite);
    return rahmen;
}

QWidget* Statistik::baue_Abbruch_Seite() {
    auto* seite = new QWidget;
    const char* texte[] = {"alle (&kürzestes Lied zuerst)", "alle &unter x Sekunden gehörte",
                           "alle &über x Sekunden gehörte", "alle &x Sekunden gehörte"};
    auto* optionen = new QGridLayout;
    for (int k = 1; k <= 4; ++k) {
        AOption[k] = benannt(new QRadioButton(QString::fromUtf8(texte[k - 1])), Soravel::Feldname("AOption", k));
        // Two options per row: k = 3 gives row 1, column 0. The seconds field then goes into
        // column 2 beside the first row.
        optionen->addWidget(AOption[k], (k - 1) / 2, (k - 1) % 2);
        connect(AOption[k], &QRadioButton::clicked, this, [this, k] { AOption_Click(k); });
    }
    ASekunden = benannt(new QLineEdit, "ASekunden");
    ASekunden->setMaximumWidth(60);
    auto* x = new QHBoxLayout;
    x->addWidget(new QLabel(QStringLiteral("x =")));
    x->addWidget(ASekunden);
    x->addWidget(new QLabel(QStringLiteral("Sek.")));
    x->addStretch();
    optionen->addLayout(x, 0, 2);
    optionen->setColumnStretch(2, 1);
    AListe = Listenfeld("AListe");
    AListe->setFont(QFont(QStringLiteral("Monospace")));
    ALied_starten = benannt(new QPushButton(QStringLiteral("Lied &starten")), "ALied_starten");
    Ain_Playlist = benannt(new QPushButton(QStringLiteral("in &Playlist")), "Ain_Playlist");
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ALied_starten);
    unten->addWidget(Ain_Playlist);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addLayout(optionen);
    spalte->addWidget(AListe);
    spalte->addLayout(unten);

    // Any change of the seconds evaluates the current option again; a number outside 1 to 4 is
    // turned away by AOption_Click.
    connect(ASekunden, &QLineEdit::textChanged, this, [this] { AOption_Click(daten_.AOption()); });
    connect(AListe, &QListWidget::itemDoubleClicked, this, [this] { ALied_starten_Click(); });
    connect(ALied_starten, &QPushButton::clicked, this, [this] { ALied_starten_Click(); });
    connect(Ain_Playlist, &QPushButton::clicked, this, [this] { Ain_Playlist_Click(); });
    return seite;
}

// --- Opening and closing ---------------------------------------------------------------------

void Statistik::starten() {
    if (geladen_) {
        zeige_vorne(this);
        return;
    }
    f_.setEnabled(false);
    laden();
    for (QRadioButton* knopf : {Option[1], AOption[1]}) {
        // The buttons are set silently, since the two calls below fill both lists anyway.
        const QSignalBlocker still(knopf);
        knopf->setChecked(true);
    }
    Option_Click(Anzahl_gehoert::meistgespielte_zuerst);
    AOption_Click(Abbruch_Statistik::alle);
    zeige_vorne(this);
}

void Statistik::laden() {
    geladen_ = true;
    daten_.laden();
    {
        // Going back to the first page must not run Ansicht_Click, as starten fills that page
        // itself.
        const QSignalBlocker still(Ansicht);
        Ansicht->setCurrentIndex(0);
    }
    // The labels depend on the number of songs, which can differ from one opening to the next, so
    // they are written here and not in the constructor.
    for (int i = 0; i <= 10; ++i) Einsortiert_Y[i]->setText(Einsortiert::Skala_Text(i, Datenbank::Anzahl_Lieder));
    Achsen_MouseMove();
}

void Statistik::entladen() {
    // A close event for a window that is not loaded must not enable the main window or empty
    // anything a second time.
    if (!geladen_) return;
    geladen_ = false;
    daten_.laden();
    for (QListWidget* liste : {Liste, Einsortiert_Jahr, AListe}) {
        const QSignalBlocker still(liste);
        liste->clear();
    }
    Einsortiert_Grafik->leeren();
    Einsortiert_Anzahl->clear();
    for (int m = 1; m <= 12; ++m) Monat_Anzahl[m]->clear();
    // The category rows are made anew at the next opening.
    for (std::size_t i = 1; i < Kategorie_Name.size(); ++i) {
        delete Kategorie_Name[i];
        delete Kategorie_Balken[i];
        delete Kategorie_Anzahl[i];
    }
    Kategorie_Name.resize(1);
    Kategorie_Balken.resize(1);
    Kategorie_Anzahl.resize(1);
    // The main window has to be enabled before it can take the focus.
    f_.setEnabled(true);
    f_.activateWindow();
    f_.setFocus();
}

// Takes the same way as the window's own close button, so the unloading is written in one place,
// closeEvent.
void Statistik::Ok_Click() { close(); }

void Statistik::closeEvent(QCloseEvent* event) {
    event->accept();
    entladen();
}

// --- The views -------------------------------------------------------------------------------

void Statistik::Option_Click(int k) {
    // k is used as an index into Option, whose elements are set for 1 to 3 only.
    if (k < 1 || k > 3) return;
    // After a click the button is already checked; calls from code may come before that, and the
    // display then has to follow the option evaluated.
    if (!Option[k]->isChecked()) {
        const QSignalBlocker still(Option[k]);
        Option[k]->setChecked(true);
    }
    Anzahl_gespielt->setEnabled(k == Anzahl_gehoert::x_mal_gespielt);
    const Anzahl_gehoert::Ansicht ansicht = daten_.Option_Click(k, Anzahl_gespielt->text());
    fuelle(Liste, ansicht.Zeilen);
    Liste_Anzahl->setText(QString::number(ansicht.Zeilen.size()));
    Liste_Durchschnitt->setText(QString::number(ansicht.Durchschnitt));
    Insgesamt_gehört->setText(QString::number(ansicht.Summe));
}

void Statistik::AOption_Click(int k) {
    if (k < 1 || k > 4) return;
    if (!AOption[k]->isChecked()) {
        const QSignalBlocker still(AOption[k]);
        AOption[k]->setChecked(true);
    }
    // The seconds are passed as typed; turning the text into a number is left to daten_.
    fuelle(AListe, daten_.AOption_Click(k, ASekunden->text()));
}

// Loads a page when it is first shown, so opening the window does not wait for data nobody looks
// at. The flags in daten_ keep a return to the page from reading again or, with the categories,
// from appending the rows twice. The first page needs no case, since starten has filled it.
void Statistik::Ansicht_Click() {
    switch (Ansicht->currentIndex()) {
    case 1:
        if (!daten_.Daten_gelesen()) lese_Einsortiert();
        break;
    case 2:
        if (!daten_.Balken_gebaut()) baue_Kategorien();
        break;
    case 3:
        if (!daten_.Abbruch_gelesen()) lese_Abbruch();
        break;
    default: break;
    }
}

void Statistik::lese_Einsortiert() {
    {
        const QSignalBlocker still(Einsortiert_Jahr);
        // Emptied before the reading starts, so no old years stand in the list while the progress
        // is shown.
        Einsortiert_Jahr->clear();
    }
    const Einsortiert::Dateidaten& daten = daten_.lese_Dateidaten();
    {
        const QSignalBlocker still(Einsortiert_Jahr);
        for (const int jahr : daten.Jahre) Einsortiert_Jahr->addItem(QString::number(jahr));
    }
    if (daten.fehlend > 0)
        forms::MsgBox(Einsortiert::fehlend_Meldung(daten.fehlend), forms::vbInformation, Einsortiert::fehlend_Titel());
    // The blocker is gone by now, so selecting the row runs Einsortiert_Jahr_Click. Rows follow
    // the order of Jahre: with 2019, 2021 and 2024 the year 2024 is row 2. If no file dates from
    // this year, nothing is selected and no chart is computed.
    const auto heute = std::find(daten.Jahre.begin(), daten.Jahre.end(), rt::Now().Year());
    if (heute != daten.Jahre.end()) Einsortiert_Jahr->setCurrentRow(static_cast<int>(heute - daten.Jahre.begin()));
}

void Statistik::Einsortiert_Jahr_Click() {
    const QListWidgetItem* eintrag = Einsortiert_Jahr->currentItem();
    // The current row can also change to none, and then there is no year to compute.
    if (eintrag == nullptr) return;
    Einsortiert::Spalten spalten;
    for (int m = 1; m <= 12; ++m)
        spalten[static_cast<std::size_t>(m)] = {Einsortiert_X[m]->x(), Einsortiert_X[m]->width()};
    // The bottom row of pixels is the line of no songs.
    const Einsortiert::Grafik grafik =
        daten_.Grafik(eintrag->text().toInt(), Einsortiert_Grafik->height() - 1, spalten, rt::Now());
    Einsortiert_Anzahl->setText(QString::number(grafik.Anzahl));
    for (int m = 1; m <= 12; ++m)
        Monat_Anzahl[m]->setText(QString::number(grafik.Monat_Summe[static_cast<std::size_t>(m)]));
    // The grid gets the same column width the curve was computed with, so month lines and days fit
    // together.
    Einsortiert_Grafik->setze(grafik.Strecken, Einsortiert_X[1]->width());
}

void Statistik::Einsortiert_Grafik_MouseMove(int x, int y) {
    const std::optional<Einsortiert::Markierung> markierung =
        Einsortiert::markiere(x, y, Einsortiert_Grafik->width(), Einsortiert_Grafik->height(),
                              Einsortiert_X[1]->width(), Einsortiert_Y[1]->height());
    // Outside the chart the marks stay as they are; Achsen_MouseMove is what clears them.
    if (!markierung) return;
    // Each label is set, not just the one hit, so the previous mark disappears in the same pass. A
    // month of 0 or a scale of -1 matches no label and clears that axis.
    for (int m = 1; m <= 12; ++m) markiere(Einsortiert_X[m], m == markierung->Monat);
    for (int i = 0; i <= 10; ++i) markiere(Einsortiert_Y[i], i == markierung->Skala);
}

void Statistik::Achsen_MouseMove() {
    for (int m = 1; m <= 12; ++m) markiere(Einsortiert_X[m], false);
    for (int i = 0; i <= 10; ++i) markiere(Einsortiert_Y[i], false);
}

void Statistik::baue_Kategorien() {
    QWidget* seite = Kategorie_Raster->parentWidget();
    // The widths come back ready in pixels, measured against the hidden bar of row 0.
    const std::vector<Kategorie_Balken::Zeile> zeilen = daten_.baue_Balken(Kategorie_Balken[0]->width());
    for (std::size_t i = 1; i <= zeilen.size(); ++i) {
        // The rows from daten_ start at 0, the grid rows of the categories at 1: zeilen[0] goes
        // below the headings and becomes element 1 of the vectors.
        const Kategorie_Balken::Zeile& zeile = zeilen[i - 1];
        const int k = static_cast<int>(i);
        auto* name = benannt(new QLabel(zeile.Name, seite), Soravel::Feldname("Kategorie_Name", k));
        auto* anzahl =
            benannt(new QLabel(QString::number(zeile.Anzahl), seite), Soravel::Feldname("Kategorie_Anzahl", k));
        anzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* balken = benannt(Balken(seite), Soravel::Feldname("Kategorie_Balken", k));
        balken->setFixedWidth(zeile.Breite);
        Kategorie_Raster->addWidget(name, k, 0);
        Kategorie_Raster->addWidget(anzahl, k, 1);
        Kategorie_Raster->addWidget(balken, k, 2, Qt::AlignLeft | Qt::AlignVCenter);
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(anzahl), static_cast<QWidget*>(balken)})
            w->setVisible(true);
        // The pointers are kept so that entladen can delete exactly these rows.
        Kategorie_Name.push_back(name);
        Kategorie_Balken.push_back(balken);
        Kategorie_Anzahl.push_back(anzahl);
    }
}

void Statistik::lese_Abbruch() {
    {
        const QSignalBlocker still(AListe);
        // Emptied first, so a failed reading leaves no lines from before.
        AListe->clear();
    }
    switch (daten_.lese_Abbruch_Datei()) {
    // Only a successful reading returns here, with the list filled for the current option; the
    // other results show their message and then leave the page.
    case Abbruch_Statistik::Ergebnis::gelesen: AOption_Click(daten_.AOption()); return;
    case Abbruch_Statistik::Ergebnis::keine_Datei:
        forms::MsgBox(Abbruch_Statistik::keine_Datei_Meldung(), forms::vbInformation, Abbruch_Statistik::Titel());
        break;
    case Abbruch_Statistik::Ergebnis::Fehler:
        forms::MsgBox(Abbruch_Statistik::Fehler_Meldung(), forms::vbInformation, Abbruch_Statistik::Titel());
        break;
    }
    // The way back to the first page runs Ansicht_Click once more, which does nothing for index 0.
    Ansicht->setCurrentIndex(0);
}

// --- Songs of the lists ----------------------------------------------------------------------

std::int32_t Statistik::gewähltes_Lied(const QListWidget* liste) {
    const QListWidgetItem* eintrag = liste->currentItem();
    // An item can be current without being selected, for instance after it was deselected with
    // Ctrl. It then counts as no choice, and the result is 0, which no song has.
    if (eintrag == nullptr || !eintrag->isSelected()) return 0;
    return eintrag->data(Qt::UserRole).toInt();
}

void Statistik::spiele(std::int32_t nr) {
    // 0 stands for no selection, so the buttons can be pressed without one.
    if (nr > 0) Lied_Dienste::starte_Lied(nr);
}

void Statistik::zur_Playlist(std::int32_t nr) {
    if (nr < 1) return;
    // Without a playlist window to add to, the song is dropped silently.
    if (Playlistfenster* playlist = Lied_Start::Playlist_gezeigt(f_)) playlist->add_Lied(nr, true);
}

// Both pages share the same helpers and differ only in the list they ask. A double click on a line
// comes in here too, or in ALied_starten_Click for the last page.
void Statistik::Lied_starten_Click() { spiele(gewähltes_Lied(Liste)); }
void Statistik::in_Playlist_Click() { zur_Playlist(gewähltes_Lied(Liste)); }
void Statistik::ALied_starten_Click() { spiele(gewähltes_Lied(AListe)); }
void Statistik::Ain_Playlist_Click() { zur_Playlist(gewähltes_Lied(AListe)); }
