/*
 * Builds the wish list window and passes each user action to Wunschliste_Zustand, together with
 * the selected row where the action needs one. Songs come in through the event filter on the
 * list's viewport and leave through the Listenzug, which asks for the drag data of the current
 * row. The window decides nothing about the entries itself; it only translates between widgets and
 * state.
 */
#include "app/dj/fenster/wunschliste.h"

#include "app/core/fenster/benannt.h"
#include "app/core/lied_ziehen.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/fenster/listenzug.h"
#include "app/dj/wunschliste_zustand.h"
#include "app/mainwindow/fenster/liedablage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

Wunschliste::Wunschliste(Wunschliste_Zustand& zustand, QWidget* eltern) : DJ_Kind(eltern), zustand_(zustand) {
    setObjectName(QStringLiteral("Wunschliste"));
    resize(340, 380);
    auto* raster = new QGridLayout(this);
    Liste = benannt(new QListWidget(this), "Liste");
    Liste->setProperty("Tag", Wunschliste_Zustand::Tag);
    Liste->setAcceptDrops(true);
    Liste->viewport()->setAcceptDrops(true);
    // Drag and drop events of a scrolling list arrive at its viewport, so the filter sits there
    // and not on the list.
    Liste->viewport()->installEventFilter(this);
    raster->addWidget(Liste, 0, 0, 1, 4);
    Position_Label = benannt(new QLabel(QStringLiteral("Position:"), this), "Label_Position");
    Position = benannt(new QScrollBar(Qt::Vertical, this), "Position");
    // Resting at 2 in a range of 1 to 3 leaves one step each way: the upper arrow reports 1, the
    // lower one 3.
    Position->setRange(1, 3);
    Position->setPageStep(1);
    Position->setValue(2);
    Position->setFixedHeight(48);
    raster->addWidget(Position_Label, 0, 4, Qt::AlignTop);
    raster->addWidget(Position, 0, 4, Qt::AlignVCenter);
    Kategorie_Linie = benannt(new QCheckBox(QStringLiteral("&Kategorie-Linien zeigen"), this), "Kategorie_Linie");
    Kategorie_Linie->setChecked(true);
    raster->addWidget(Kategorie_Linie, 1, 0, 1, 4);
    löschen = benannt(new QPushButton(QStringLiteral("&löschen"), this), "löschen");
    alle_löschen = benannt(new QPushButton(QStringLiteral("&alle löschen"), this), "alle_löschen");
    sortieren = benannt(new QPushButton(QStringLiteral("nach &Katgorien sortieren"), this), "sortieren");
    raster->addWidget(löschen, 2, 0);
    raster->addWidget(alle_löschen, 2, 1);
    raster->addWidget(sortieren, 2, 2, 1, 3);

    // The clicked signal comes from the user only; setting the box from code does not call the
    // state.
    connect(Kategorie_Linie, &QCheckBox::clicked, this, [this](bool an) { zustand_.Kategorie_Linie_Click(an); });
    connect(löschen, &QPushButton::clicked, this, [this] { zustand_.löschen_Click(Auswahl()); });
    connect(alle_löschen, &QPushButton::clicked, this, [this] { zustand_.alle_löschen_Click(); });
    connect(sortieren, &QPushButton::clicked, this, [this] { zustand_.sortieren_Click(); });
    connect(Position, &QScrollBar::valueChanged, this, [this](int wert) {
        zustand_.Position_Change(wert, Auswahl());
        // The bar rests in its middle again.
        const QSignalBlocker still(Position);
        // Without the blocker this setValue would emit valueChanged and enter the handler a second
        // time.
        Position->setValue(zustand_.Position());
    });
    // A separator line carries no song and is not dragged.
    new Listenzug(Liste, [this]() -> QMimeData* {
        const std::int32_t nr = zustand_.Nr(Auswahl());
        return nr >= 1 ? Lied_Ziehen::Daten(Wunschliste_Zustand::Tag, nr) : nullptr;
    });
}

int Wunschliste::Auswahl() const { return Liste->currentRow(); }

bool Wunschliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Liste->viewport()) {
        // Only drags tagged by the DJ song list are accepted, so the wish list's own drags are not
        // taken here. Returning true keeps a handled event from the list widget's own drop
        // handling.
        const bool genommen = Liedablage::Ereignis(
            ereignis, this, [](const QString& tag) { return tag == DJ_Liste_Zustand::Tag; },
            [this](const Lied_Ziehen::Lied& lied) { zustand_.ablegen(lied.Tag, lied.Nr); });
        if (genommen) return true;
    }
    return DJ_Kind::eventFilter(objekt, ereignis);
}
