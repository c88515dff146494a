/*
 * Asks the user for a folder, which can be picked from a list, typed, or searched for in a folder
 * chooser. Each way ends as text in Pfad, and warte reads the answer from there once the wait is
 * over. offenes_Fenster holds the window during that time, so that schon_offen can bring it
 * forward and report it.
 */
#include "app/core/fenster/verzeichnis_auswahl.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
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

namespace {

// The window while warte waits for it.
QPointer<Verzeichnis_Auswahl> offenes_Fenster;

} // namespace

// Members are initialized in the order the class declares them. Rahmen has to come before Liste,
// which is its child, and before texte_, which empties the parameter by moving it; the body
// therefore reads texte_ and no longer texte.
Verzeichnis_Auswahl::Verzeichnis_Auswahl(QWidget* hauptfenster, Texte texte)
    : QWidget(hauptfenster, Qt::Dialog), Rahmen(benannt(new QGroupBox(texte.Rahmen, this), QStringLiteral("Rahmen"))),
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
      // Closing by the title bar counts as cancelling; warte unloads the window itself.
      warten(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)), hauptfenster_(hauptfenster),
      texte_(std::move(texte)) {
    warten->setParent(this); // the wait goes with the window
    setObjectName(texte_.Fenstername);
    setWindowTitle(texte_.Titel);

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
    setze_Standardknopf(this, Ok);

    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] { Liste_Click(); });
    // Clicking the row that is already selected changes no selection, yet it should put its path
    // back after the user has edited Pfad.
    connect(Liste, &QListWidget::itemClicked, this, [this] { Liste_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Ok_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
    connect(Pfad_wählen, &QPushButton::clicked, this, [this] { Pfad_wählen_Click(); });
}

Verzeichnis_Auswahl::~Verzeichnis_Auswahl() = default;

bool Verzeichnis_Auswahl::schon_offen() {
    if (!offenes_Fenster) return false;
    offenes_Fenster->raise();
    offenes_Fenster->activateWindow();
    return true;
}

// Takes ownership of fenster, which must come from new, and deletes it before returning. The
// result is empty when the user cancels, leaves Pfad empty or names a folder that is not found; in
// the last case a message is shown and the window does not come back.
QString Verzeichnis_Auswahl::warte(Verzeichnis_Auswahl* fenster, const QStringList& eintraege) {
    offenes_Fenster = fenster;
    fenster->Liste->addItems(eintraege);

    fenster->show();
    fenster->activateWindow();
    fenster->Pfad->setFocus();
    fenster->warten->exec();
    // The window can be destroyed during the wait, for instance together with its parent. The
    // QPointer is null then, and fenster must not be touched any more.
    if (!offenes_Fenster) return {};

    QString ergebnis;
    const QString pfad = fenster->Pfad->text();
    if (fenster->angenommen && !pfad.isEmpty()) {
        if (Werkzeuge::Verzeichnis_existiert(pfad))
            ergebnis = Werkzeuge::Pfad_mit_Backslash(pfad);
        else
            forms::MsgBox(QStringLiteral("Dieses Verzeichnis wurde nicht gefunden, oder es ist zur Zeit kein Zugriff "
                                         "darauf möglich!"),
                          forms::vbInformation, fenster->texte_.Titel);
    }
    // Deleting through the QPointer is harmless if the window went away while the message box was
    // open, as data() is null then. It also resets offenes_Fenster, so schon_offen answers false
    // again.
    delete offenes_Fenster.data();
    return ergebnis;
}

void Verzeichnis_Auswahl::Liste_Click() {
    const QList<QListWidgetItem*> gewaehlt = Liste->selectedItems();
    if (!gewaehlt.isEmpty()) Pfad->setText(gewaehlt.first()->text());
}

// The path is not checked here; warte does that after the wait has ended.
void Verzeichnis_Auswahl::Ok_Click() {
    angenommen = true;
    warten->finish();
}

void Verzeichnis_Auswahl::Abbruch_Click() { warten->finish(); }

// The chooser belongs to the main window, so this window has to be brought forward again
// afterwards. An empty answer leaves Pfad as it was.
void Verzeichnis_Auswahl::Pfad_wählen_Click() {
    const QString ordner = Verzeichniswahl::waehle_Verzeichnis(hauptfenster_, texte_.Verzeichniswahl);
    if (!ordner.isEmpty()) Pfad->setText(Werkzeuge::Pfad_mit_Backslash(ordner));
    raise();
    activateWindow();
    if (texte_.Ok_nach_Verzeichniswahl) Ok_Click();
}
