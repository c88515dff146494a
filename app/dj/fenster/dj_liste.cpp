/*
 * Builds the two child windows that choose songs in the older DJ frame, one with category boxes
 * and schemes, the other with the quick search and its song list. Both work on one shared
 * DJ_Liste_Zustand: they pass the user's clicks and text to it, and ticks and rows come back
 * through DJ_Modus. The constructors only build and connect; names and schemes arrive with
 * laden().
 */
#include "app/dj/fenster/dj_liste.h"

#include "app/core/fenster/benannt.h"
#include "app/core/lied_ziehen.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/fenster/listenzug.h"
#include "platform/forms/caption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

DJ_Kategorien::DJ_Kategorien(DJ_Liste_Zustand& zustand, QWidget* eltern) : DJ_Kind(eltern), zustand_(zustand) {
    setObjectName(QStringLiteral("DJ_Kategorien"));
    auto* spalte = new QVBoxLayout(this);
    auto* rahmen = new QGroupBox(QStringLiteral("Kategorien:"), this);
    auto* boxen = new QGridLayout(rahmen);
    for (int c = 1; c <= DJ_Liste_Zustand::Kategorien_Anzahl; ++c) {
        auto* box = benannt(new QCheckBox(rahmen), QStringLiteral("Kat(%1)").arg(c),
                            QStringLiteral("Die Kategorien, die in der Liste angezeigt werden"));
        // Ten boxes to a column: box 10 sits in row 9 of column 0, box 11 in row 0 of column 1.
        boxen->addWidget(box, (c - 1) % 10, (c - 1) / 10);
        Kat[std::size_t(c - 1)] = box;
        // clicked answers only the user, so a tick set by DJ_Modus::Kategorie_zeigen doesn't come
        // back as a new click.
        connect(box, &QCheckBox::clicked, this, [this, c](bool an) { zustand_.Kat_Click(c, an); });
    }
    spalte->addWidget(rahmen);
    auto* schema = new QGroupBox(QStringLiteral("Kategorie-Schema:"), this);
    auto* schema_spalte = new QVBoxLayout(schema);
    KatSchema = benannt(new QComboBox(schema), "KatSchema");
    schema_spalte->addWidget(KatSchema);
    spalte->addWidget(schema);
    spalte->addStretch();
    connect(KatSchema, &QComboBox::activated, this, [this](int zeile) { zustand_.KatSchema_Click(zeile); });
}

void DJ_Kategorien::laden() {
    // Only the boxes of the table's categories are shown.
    const QStringList namen = DJ_Liste_Zustand::Kategorie_Namen();
    for (int c = 1; c <= DJ_Liste_Zustand::Kategorien_Anzahl; ++c) {
        QCheckBox* box = Kat[std::size_t(c - 1)];
        box->setText(c <= namen.size() ? forms::literalCaption(namen[c - 1]) : QString());
        box->setVisible(c <= namen.size());
    }
    // A box takes its new name while it may still be hidden, which its frame does not hear of.
    Kat[0]->parentWidget()->updateGeometry();
    const QStringList schemas = DJ_Liste_Zustand::Schema_Namen();
    KatSchema->clear();
    KatSchema->addItems(schemas);
    // Filling an empty combo box selects its first row; -1 leaves no scheme chosen. The handler
    // hangs on activated, so none of this runs it.
    KatSchema->setCurrentIndex(-1);
    KatSchema->setEnabled(!schemas.isEmpty());
    // Comes last because it fills the song list; DJ_Modus drops the rows while no DJ_Liste window
    // exists.
    zustand_.laden();
}

DJ_Liste::DJ_Liste(DJ_Liste_Zustand& zustand, QWidget* eltern) : DJ_Kind(eltern), zustand_(zustand) {
    setObjectName(QStringLiteral("DJ_Liste"));
    resize(320, 420);
    auto* spalte = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    Label1 = benannt(new QLabel(QStringLiteral("Schnellsuche:"), this), "Label1");
    Schnellsuche =
        benannt(new QLineEdit(this), "Schnellsuche", QStringLiteral("Lieder in der Liste enthalten diesen Text"));
    zeile->addWidget(Label1);
    zeile->addWidget(Schnellsuche);
    spalte->addLayout(zeile);
    Liste = benannt(new QListWidget(this), "Liste",
                    QStringLiteral("Die Lieder in der Liste wurden zu den gewählten Kategorien und "
                                   "Schnellsuche-Text gefunden"));
    Liste->setProperty("Tag", DJ_Liste_Zustand::Tag);
    // Qt then measures one row for all, which keeps long lists quick.
    Liste->setUniformItemSizes(true);
    spalte->addWidget(Liste);
    connect(Schnellsuche, &QLineEdit::textChanged, this,
            [this](const QString& text) { zustand_.Schnellsuche_Change(text); });
    new Listenzug(Liste, [this]() -> QMimeData* {
        // Rows are turned into song numbers by the state; a number below 1 yields no drag data.
        const std::int32_t nr = zustand_.Nr(Liste->currentRow());
        return nr >= 1 ? Lied_Ziehen::Daten(DJ_Liste_Zustand::Tag, nr) : nullptr;
    });
}
