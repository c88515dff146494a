/*
 * Lets the user edit the settings of a display on the parallel port and of its three input
 * buttons. The constructor builds empty controls, Reset copies the values from Einstellungen into
 * them, and the window opens only after that. Edits live in the controls alone until Ok_Click
 * reads them back into the same settings; Abbruch just closes and leaves the settings as they
 * were. Numbered settings are reached through tables of pointers that Reset and Ok_Click share, so
 * both directions use the same assignment of control to setting.
 */
#include "app/mainwindow/fenster/display_setup.h"

#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/runtime/val.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ES = Einstellungen;

namespace {

// A number field as the settings store it: its leading number, rounded.
std::int32_t Zahl(const QLineEdit* feld) { return rt::CLng(rt::Val(feld->text())); }
void zeige_Zahl(QLineEdit* feld, std::int32_t wert) { feld->setText(QString::number(wert)); }
// A list position 1..n of a combo box; 0 when none is selected.
std::int32_t Position(const QComboBox* liste) { return liste->currentIndex() + 1; }
// The inverse of Position: 1 selects the first entry, and 0 becomes index -1, which leaves the
// combo box without a selection. A setting of 0 therefore survives a round trip through the window
// unchanged.
void waehle(QComboBox* liste, std::int32_t position) { liste->setCurrentIndex(position - 1); }

// The pin lists, the line counts, and the settings of the buttons and the initialisation.
const char* const Display_Pins[] = {"Pin 1", "Pin 13", "Pin 14", "Pin 16"};
// The settings store the position in this list, not the pin number: a stored 3 selects "Pin 12".
// Reordering or inserting entries would give saved settings another meaning; the same holds for
// the list above.
const char* const Taster_Pins[] = {"Pin 10", "Pin 11", "Pin 12", "Pin 15", "Pin 17"};
// The tables from here on are indexed like the controls, from 1; the nullptr at index 0 only fills
// the unused place and must never be dereferenced.
std::int32_t* const Taster_Einstellung[] = {nullptr, &ES::Display_Taster_1, &ES::Display_Taster_2,
                                            &ES::Display_Taster_3};
// True stands for high-active, false for low-active; Reset picks the radio button by it.
bool* const Taster_aktiv[] = {nullptr, &ES::Display_Taster_1_aktiv, &ES::Display_Taster_2_aktiv,
                              &ES::Display_Taster_3_aktiv};
std::int32_t* const Zeilen_Adresse[] = {nullptr, &ES::Display_Adresse_Zeile_1, &ES::Display_Adresse_Zeile_2,
                                        &ES::Display_Adresse_Zeile_3, &ES::Display_Adresse_Zeile_4};
// This table and the next two belong together: index i gives the switch, the value and the time of
// the same initialisation step, so their order must stay alike.
bool* const Init_aktiv[] = {nullptr, &ES::Display_Init_1_aktiv, &ES::Display_Init_2_aktiv, &ES::Display_Init_3_aktiv,
                            &ES::Display_Init_4_aktiv};
std::int32_t* const Init_Wert[] = {nullptr, &ES::Display_Init_1_Wert, &ES::Display_Init_2_Wert,
                                   &ES::Display_Init_3_Wert, &ES::Display_Init_4_Wert};
std::int32_t* const Init_Zeit[] = {nullptr, &ES::Display_Init_1_Zeit, &ES::Display_Init_2_Zeit,
                                   &ES::Display_Init_3_Zeit, &ES::Display_Init_4_Zeit};

} // namespace

// Widgets are created without a parent; adding them to the layout of a group box, and the boxes to
// the window's own grid, makes Qt reparent them, so they are destroyed with the window. Combo
// boxes stay empty here, because Reset fills them.
Display_Setup::Display_Setup(Soravel& hauptfenster) : Kindfenster(hauptfenster) {
    setObjectName(QStringLiteral("Display_Setup"));
    setWindowTitle(QStringLiteral("Display/Tasten-Einstellungen"));
    const auto feld = [](const QString& name) { return benannt(new QLineEdit, name); };
    const auto text = [](const char* t) { return new QLabel(QString::fromUtf8(t)); };

    auto* schnittstelle = new QGroupBox(QStringLiteral("Schnittstelle:"));
    auto* adresse = new QGroupBox(QStringLiteral("Software-Adresse:"));
    auto* s = new QGridLayout(adresse);
    LPT_Data = feld(QStringLiteral("LPT_Data"));
    LPT_Stat = feld(QStringLiteral("LPT_Stat"));
    LPT_Cont = feld(QStringLiteral("LPT_Cont"));
    s->addWidget(text("Datenport:"), 0, 0);
    s->addWidget(LPT_Data, 0, 1);
    s->addWidget(text("Statusport:"), 1, 0);
    s->addWidget(LPT_Stat, 1, 1);
    s->addWidget(text("Controlport:"), 2, 0);
    s->addWidget(LPT_Cont, 2, 1);
    LPT_LPT1 = benannt(new QPushButton(QStringLiteral("LPT1")), QStringLiteral("LPT_LPT1"));
    LPT_LPT1->setToolTip(
        QStringLiteral("Setzt die Werte für Daten-, Status- und Controlport auf die Standartwerte für LPT1"));
    s->addWidget(LPT_LPT1, 3, 1);
    (new QVBoxLayout(schnittstelle))->addWidget(adresse);

    auto* anschluss = new QGroupBox(QStringLiteral("Display-Anschluß:"));
    auto* a = new QGridLayout(anschluss);
    Register_Select = benannt(new QComboBox, QStringLiteral("Register_Select"));
    Enable = benannt(new QComboBox, QStringLiteral("Enable"));
    a->addWidget(text("Register Select:"), 0, 0);
    a->addWidget(Register_Select, 0, 1);
    a->addWidget(text("Enable:"), 1, 0);
    a->addWidget(Enable, 1, 1);
    auto* hinweis = text("Die Datenleitungen des Displays (Pins 7 bis 14) müssen an die LPT-Pins 2 bis 9.");
    hinweis->setWordWrap(true);
    a->addWidget(hinweis, 2, 0, 1, 2);

    auto* eingabe = new QGroupBox(QStringLiteral("Eingabe-Taster:"));
    auto* e = new QGridLayout(eingabe);
    // The empty first text lets the loop index serve as array index and as grid row; row 0 holds
    // the heading of the status column.
    const char* const Taster_Namen[] = {"", "Multifunktion:", "links / oben:", "rechts / unten:"};
    e->addWidget(text("Status:"), 0, 4);
    for (int i = 1; i <= 3; ++i) {
        Taster[i] = benannt(new QComboBox, Soravel::Feldname("Taster", i));
        Hi_aktiv[i] = benannt(new QRadioButton(QStringLiteral("High-Aktiv")), Soravel::Feldname("Hi_aktiv", i));
        Low_aktiv[i] = benannt(new QRadioButton(QStringLiteral("Low-Aktiv")), Soravel::Feldname("Low_aktiv", i));
        // The six radio buttons share one group box, where Qt would allow just one of them to be
        // checked. A button group per row limits the exclusion to its High/Low pair.
        auto* paar = new QButtonGroup(this);
        paar->addButton(Hi_aktiv[i]);
        paar->addButton(Low_aktiv[i]);
        auto* status = benannt(new QLabel, Soravel::Feldname("Taster_Status", i));
        status->setToolTip(QStringLiteral("Zeigt den Status des Tasters an (*= gedrückt)"));
        e->addWidget(text(Taster_Namen[i]), i, 0);
        e->addWidget(Taster[i], i, 1);
        e->addWidget(Hi_aktiv[i], i, 2);
        e->addWidget(Low_aktiv[i], i, 3);
        e->addWidget(status, i, 4);
    }

    auto* typ = new QGroupBox(QStringLiteral("Display-Typ:"));
    auto* t = new QGridLayout(typ);
    Display_Anzahl_Zeilen = benannt(new QComboBox, QStringLiteral("Display_Anzahl_Zeilen"));
    Display_Anzahl_Zeichen = feld(QStringLiteral("Display_Anzahl_Zeichen"));
    t->addWidget(text("Anzahl Zeilen:"), 0, 0);
    t->addWidget(Display_Anzahl_Zeilen, 0, 1);
    t->addWidget(text("Anzahl Zeichen:"), 1, 0);
    t->addWidget(Display_Anzahl_Zeichen, 1, 1);
    for (int z = 1; z <= 4; ++z) {
        Display_Zeilen_Adresse[z] = feld(Soravel::Feldname("Display_Zeilen_Adresse", z));
        t->addWidget(new QLabel(QStringLiteral("Adresse Zeile %1:").arg(z)), 1 + z, 0);
        t->addWidget(Display_Zeilen_Adresse[z], 1 + z, 1);
    }
    Display_Befehls_Zeit = feld(QStringLiteral("Display_Befehls_Zeit"));
    Display_Anzeige_Zeit = feld(QStringLiteral("Display_Anzeige_Zeit"));
    t->addWidget(text("Befehls-Zeit:"), 6, 0);
    t->addWidget(Display_Befehls_Zeit, 6, 1);
    t->addWidget(text("ms"), 6, 2);
    t->addWidget(text("Anzeige-Zeit:"), 7, 0);
    t->addWidget(Display_Anzeige_Zeit, 7, 1);
    t->addWidget(text("ms"), 7, 2);

    auto* init = new QGroupBox(QStringLiteral("Display-Initialisierung:"));
    auto* n = new QGridLayout(init);
    for (int i = 1; i <= 4; ++i) {
        Display_Init_aktiv[i] = benannt(new QCheckBox(QString::number(i)), Soravel::Feldname("Display_Init_aktiv", i));
        Display_Init_Wert[i] = feld(Soravel::Feldname("Display_Init_Wert", i));
        Display_Init_Zeit[i] = feld(Soravel::Feldname("Display_Init_Zeit", i));
        n->addWidget(Display_Init_aktiv[i], i, 0);
        n->addWidget(text("Wert:"), i, 1);
        n->addWidget(Display_Init_Wert[i], i, 2);
        n->addWidget(text("Zeit:"), i, 3);
        n->addWidget(Display_Init_Zeit[i], i, 4);
        n->addWidget(text("ms"), i, 5);
    }
    Init_Test = benannt(new QPushButton(QStringLiteral("Display initialisieren (&Test)")), QStringLiteral("Init_Test"));
    // Row 5 follows the four steps in rows 1 to 4, and the button spans their six columns.
    n->addWidget(Init_Test, 5, 0, 1, 6);

    Ok = benannt(new QPushButton(QStringLiteral("Ok")), QStringLiteral("Ok"));
    Abbruch = benannt(new QPushButton(QStringLiteral("Abbruch")), QStringLiteral("Abbruch"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);

    auto* raster = new QGridLayout(this);
    raster->addWidget(schnittstelle, 0, 0);
    raster->addWidget(anschluss, 1, 0);
    raster->addWidget(eingabe, 2, 0, 1, 2);
    // The display type is the tall box: it spans rows 0 and 1 in the right column, beside the
    // interface and the connection boxes. The remaining rows use both columns.
    raster->addWidget(typ, 0, 1, 2, 1);
    raster->addWidget(init, 3, 0, 1, 2);
    raster->addLayout(knoepfe, 4, 0, 1, 2);

    // Fills in the three default ports as text only; the settings change when Ok is pressed.
    connect(LPT_LPT1, &QPushButton::clicked, this, [this] {
        LPT_Data->setText(QStringLiteral("888"));
        LPT_Stat->setText(QStringLiteral("889"));
        LPT_Cont->setText(QStringLiteral("890"));
    });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, &QWidget::close);
    setze_Standardknopf(this, Ok);
}

// Each call builds a new window, so edits dropped in an earlier one cannot reappear. Reset must
// come before oeffne, or the window would open with empty lists and fields.
Display_Setup* Display_Setup::zeige(Soravel& hauptfenster) {
    auto* fenster = new Display_Setup(hauptfenster);
    fenster->Reset();
    fenster->oeffne();
    return fenster;
}

// The lists are filled before any selection is made, since an index can only be selected once its
// entry exists. Clearing them first keeps a repeated call from doubling the entries.
void Display_Setup::Reset() {
    Display_Anzahl_Zeilen->clear();
    Display_Anzahl_Zeilen->addItem(QStringLiteral("1 Zeile"));
    // Entry z sits at index z - 1, so its position equals the number of lines it names: "3 Zeilen"
    // has index 2 and position 3.
    for (int z = 2; z <= 4; ++z) Display_Anzahl_Zeilen->addItem(QStringLiteral("%1 Zeilen").arg(z));
    for (QComboBox* liste : {Register_Select, Enable}) {
        liste->clear();
        for (const char* pin : Display_Pins) liste->addItem(QString::fromLatin1(pin));
    }
    for (int i = 1; i <= 3; ++i) {
        Taster[i]->clear();
        for (const char* pin : Taster_Pins) Taster[i]->addItem(QString::fromLatin1(pin));
    }
    zeige_Zahl(LPT_Data, ES::Display_Datenport);
    zeige_Zahl(LPT_Stat, ES::Display_Statusport);
    zeige_Zahl(LPT_Cont, ES::Display_Controlport);
    waehle(Register_Select, ES::Display_Register_Select);
    waehle(Enable, ES::Display_Enable);
    // Only the matching radio button is checked; its button group unchecks the other one.
    for (int i = 1; i <= 3; ++i) {
        waehle(Taster[i], *Taster_Einstellung[i]);
        (*Taster_aktiv[i] ? Hi_aktiv[i] : Low_aktiv[i])->setChecked(true);
    }
    waehle(Display_Anzahl_Zeilen, ES::Display_Anzahl_Zeilen);
    zeige_Zahl(Display_Anzahl_Zeichen, ES::Display_Anzahl_Zeichen);
    for (int z = 1; z <= 4; ++z) zeige_Zahl(Display_Zeilen_Adresse[z], *Zeilen_Adresse[z]);
    zeige_Zahl(Display_Befehls_Zeit, ES::Display_Befehls_Zeit);
    zeige_Zahl(Display_Anzeige_Zeit, ES::Display_Anzeige_Zeit);
    for (int i = 1; i <= 4; ++i) {
        Display_Init_aktiv[i]->setChecked(*Init_aktiv[i]);
        zeige_Zahl(Display_Init_Wert[i], *Init_Wert[i]);
        zeige_Zahl(Display_Init_Zeit[i], *Init_Zeit[i]);
    }
}

// Mirrors Reset control by control, so a setting added to one of them has to be added to the
// other. A combo box without a selection stores 0.
void Display_Setup::Ok_Click() {
    ES::Display_Datenport = Zahl(LPT_Data);
    ES::Display_Statusport = Zahl(LPT_Stat);
    ES::Display_Controlport = Zahl(LPT_Cont);
    ES::Display_Register_Select = Position(Register_Select);
    ES::Display_Enable = Position(Enable);
    // Asking the High button is enough, as Reset has checked one button of the pair and the group
    // keeps exactly one checked.
    for (int i = 1; i <= 3; ++i) {
        *Taster_Einstellung[i] = Position(Taster[i]);
        *Taster_aktiv[i] = Hi_aktiv[i]->isChecked();
    }
    ES::Display_Anzahl_Zeilen = Position(Display_Anzahl_Zeilen);
    ES::Display_Anzahl_Zeichen = Zahl(Display_Anzahl_Zeichen);
    // Stores the four addresses whatever line count is chosen, so those of unused lines are kept
    // for a later change of the count.
    for (int z = 1; z <= 4; ++z) *Zeilen_Adresse[z] = Zahl(Display_Zeilen_Adresse[z]);
    ES::Display_Befehls_Zeit = Zahl(Display_Befehls_Zeit);
    ES::Display_Anzeige_Zeit = Zahl(Display_Anzeige_Zeit);
    for (int i = 1; i <= 4; ++i) {
        *Init_aktiv[i] = Display_Init_aktiv[i]->isChecked();
        *Init_Wert[i] = Zahl(Display_Init_Wert[i]);
        *Init_Zeit[i] = Zahl(Display_Init_Zeit[i]);
    }
    // Closes last, after the controls have been read.
    close();
}
