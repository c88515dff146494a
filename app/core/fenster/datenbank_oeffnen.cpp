#include "app/core/fenster/datenbank_oeffnen.h"

#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/dialogwait.h"
#include "platform/forms/msgbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window while Dialog waits for it.
QPointer<Datenbank_öffnen> offenes_Fenster;

} // namespace

Datenbank_öffnen::Datenbank_öffnen(QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Dialog),
      Rahmen(benannt(new QGroupBox(QStringLiteral("zuletzt geöffnete Datenbanken:"), this), QStringLiteral("Rahmen"))),
      Liste(benannt(new QListWidget(Rahmen), QStringLiteral("Liste"),
                    QStringLiteral("Eine Liste der zuletzt geöffneten Datenbanken."))),
      Label_Pfad(benannt(new QLabel(QStringLiteral("Pfad:"), this), QStringLiteral("Label_Pfad"))),
      Pfad(benannt(new QLineEdit(this), QStringLiteral("Pfad"), QStringLiteral("Der Pfad zur Datenbank"))),
      Pfad_wählen(benannt(new QPushButton(QStringLiteral("..."), this), QStringLiteral("Pfad_wählen"),
                          QStringLiteral("zeigt ein Fenster, in dem der Pfad gesucht werden kann."))),
      Ok(benannt(new QPushButton(QStringLiteral("Ok"), this), QStringLiteral("Ok"),
                 QStringLiteral("Wähtl die Datenbank aus."))),
      Abbruch(benannt(new QPushButton(QStringLiteral("Abbruch"), this), QStringLiteral("Abbruch"),
                      QStringLiteral("Bricht die aktuelle Aktion ab."))),
      // Closing by the title bar counts as cancelling; Dialog unloads the window itself.
      warten(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)), hauptfenster_(hauptfenster) {
    warten->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("Datenbank_öffnen"));
    setWindowTitle(QStringLiteral("Datenbank wählen"));

    auto* rahmen_layout = new QVBoxLayout(Rahmen);
    rahmen_layout->addWidget(Liste);
    auto* pfad_zeile = new QHBoxLayout;
    pfad_zeile->addWidget(Label_Pfad);
    pfad_zeile->addWidget(Pfad, 1);
    pfad_zeile->addWidget(Pfad_wählen);
    Pfad_wählen->setFixedWidth(Pfad_wählen->sizeHint().height() + 8);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    knoepfe->addWidget(Abbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Rahmen, 1);
    layout->addLayout(pfad_zeile);
    layout->addLayout(knoepfe);
    resize(420, 300);

    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] { Liste_Click(); });
    connect(Liste, &QListWidget::itemClicked, this, [this] { Liste_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Ok_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
    connect(Pfad_wählen, &QPushButton::clicked, this, [this] { Pfad_wählen_Click(); });
}

Datenbank_öffnen::~Datenbank_öffnen() = default;

QString Datenbank_öffnen::Dialog(QWidget* hauptfenster) {
    if (offenes_Fenster) {
        offenes_Fenster->raise();
        offenes_Fenster->activateWindow();
        return {};
    }
    // The main window owns the window; when it goes meanwhile (the program ends), it takes the
    // window with it.
    auto* fenster = new Datenbank_öffnen(hauptfenster);
    offenes_Fenster = fenster;
    const int anzahl = std::min<int>(Einstellungen::geoeffnete_Datenbanken_Anzahl, Einstellungen::Max_Liste);
    for (int i = 1; i <= anzahl; ++i) fenster->Liste->addItem(Einstellungen::geoeffnete_Datenbanken[i]);

    fenster->show();
    fenster->activateWindow();
    fenster->Pfad->setFocus();
    fenster->warten->exec();
    if (!offenes_Fenster) return {};

    QString ergebnis;
    const QString pfad = fenster->Pfad->text();
    if (fenster->angenommen && !pfad.isEmpty()) {
        if (Werkzeuge::Verzeichnis_existiert(pfad))
            ergebnis = Werkzeuge::Pfad_mit_Backslash(pfad);
        else
            forms::MsgBox(QStringLiteral("Dieses Verzeichnis wurde nicht gefunden, oder es ist zur Zeit kein Zugriff "
                                         "darauf möglich!"),
                          forms::vbInformation, QStringLiteral("Datenbank wählen"));
    }
    delete offenes_Fenster.data();
    return ergebnis;
}

void Datenbank_öffnen::Liste_Click() {
    const QList<QListWidgetItem*> gewaehlt = Liste->selectedItems();
    if (!gewaehlt.isEmpty()) Pfad->setText(gewaehlt.first()->text());
}

void Datenbank_öffnen::Ok_Click() {
    angenommen = true;
    warten->finish();
}

void Datenbank_öffnen::Abbruch_Click() { warten->finish(); }

void Datenbank_öffnen::Pfad_wählen_Click() {
    const QString ordner =
        Verzeichniswahl::waehle_Verzeichnis(hauptfenster_, QStringLiteral("Verzeichnis der Soravel:"));
    if (!ordner.isEmpty()) Pfad->setText(Werkzeuge::Pfad_mit_Backslash(ordner));
    raise();
    activateWindow();
}
