/*
 * Shows one album's titles in a window of its own and hands control back to its opener on closing.
 * zeige refills both labels and the list on each call, so one instance can serve one album after
 * another. It does not disable the opener itself; closeEvent only undoes what the caller has done.
 */
#include "app/albums/fenster/album_titel_liste.h"

#include "app/albums/album_import.h"
#include "app/core/alben.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Album_Titel_Liste::Album_Titel_Liste(QWidget* opener) : QWidget(opener, Qt::Window), opener_(opener) {
    setObjectName(QStringLiteral("Album_Titel_Liste"));
    setWindowTitle(QStringLiteral("Titelliste"));
    Interpret = benannt(new QLabel, "Interpret");
    Titel = benannt(new QLabel, "Titel");
    Liste = benannt(new QListWidget, "Liste");
    Liste->setUniformItemSizes(true);
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok");

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Interpret:")), 0, 0);
    kopf->addWidget(Interpret, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Titel:")), 1, 0);
    kopf->addWidget(Titel, 1, 1);
    kopf->setColumnStretch(1, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Ok);
    auto* fenster = new QVBoxLayout(this);
    fenster->addLayout(kopf);
    fenster->addWidget(Liste, 1);
    fenster->addLayout(unten);
    resize(360, 380);
    connect(Ok, &QPushButton::clicked, this, &QWidget::close);
    setze_Standardknopf(this, Ok);
}

void Album_Titel_Liste::zeige(std::int32_t album) {
    // Index 1 addresses the albums of the other database; the open database's own are under 0, as
    // in Album_wählen::wählen.
    const Albendaten::Album& a = Albendaten::Alben(1, album);
    Interpret->setText(a.Interpret);
    Titel->setText(a.Titel);
    Liste->clear();
    Liste->addItems(Album_Import::Titelzeilen(album));
    zeige_vorne(this);
}

void Album_Titel_Liste::closeEvent(QCloseEvent* event) {
    // Ok and a close by the frame alike: back to the import.
    event->accept();
    // Enabled first, because a disabled window cannot take the focus that activateWindow asks for.
    // opener_ is also the Qt parent, which destroys this window together with itself.
    opener_->setEnabled(true);
    opener_->activateWindow();
}
