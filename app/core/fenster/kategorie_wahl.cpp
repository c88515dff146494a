#include "app/core/fenster/kategorie_wahl.h"

#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/vorne.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/dialogwait.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

Kategorie_Wahl_Editor* installierter_Editor = nullptr;

} // namespace

Kategorie_Wahl::Kategorie_Wahl(QWidget* parent)
    : QWidget(parent, Qt::Dialog), Label1(benannt(new QLabel(QStringLiteral("Titel:"), this), "Label1")),
      Titel(benannt(new QLabel(this), "Titel")), Label2(benannt(new QLabel(QStringLiteral("Artist:"), this), "Label2")),
      Artist(benannt(new QLabel(this), "Artist")), Liste(benannt(new QListWidget(this), "Liste")),
      abspielen(benannt(new QPushButton(QStringLiteral("mit WinAmp &anhören"), this), "abspielen")),
      Kategorie_Edit(benannt(new QPushButton(QStringLiteral("Kategorien &bearbeiten..."), this), "Kategorie_Edit")),
      warten_(new forms::DialogWait(this, forms::DialogWait::FrameClose::Ignore)) {
    warten_->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("Kategorie_Wahl"));
    setWindowTitle(QStringLiteral("Kategorie"));
    // Plain text: an "&" of a song shows as it is and a "<" starts no markup.
    Titel->setTextFormat(Qt::PlainText);
    Artist->setTextFormat(Qt::PlainText);
    auto* raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Titel, 0, 1);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(Artist, 1, 1);
    raster->addWidget(Liste, 2, 0, 1, 2);
    raster->addWidget(abspielen, 3, 0, 1, 2);
    raster->addWidget(Kategorie_Edit, 4, 0, 1, 2);
    Kategorie_Edit->setVisible(installierter_Editor != nullptr);
    // Only a click on a category ends the choice; a click beside the rows chooses nothing.
    connect(Liste, &QListWidget::itemClicked, this, [this] { warten_->finish(); });
    Liste->installEventFilter(this);
    connect(abspielen, &QPushButton::clicked, this, [this] { abspielen_Click(); });
    connect(Kategorie_Edit, &QPushButton::clicked, this, [this] { Kategorie_Edit_Click(); });
}

Kategorie_Wahl::~Kategorie_Wahl() = default;

void Kategorie_Wahl::aktualisiere_Liste() {
    Liste->clear();
    const int anzahl = std::min<int>(Datenbank::Anzahl_Kategorien, Datenbank::Max_Kategorien);
    for (int k = 1; k <= anzahl; ++k) Liste->addItem(Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]);
}

void Kategorie_Wahl::wählen(const QString& titel, const QString& artist, const QString& pfad, std::uint8_t& kategorie) {
    aktualisiere_Liste();
    Titel->setText(titel);
    Artist->setText(artist);
    pfad_ = pfad;
    abspielen->setVisible(!pfad.isEmpty());
    Kategorie_Edit->setVisible(installierter_Editor != nullptr);
    // In front with the focus on the first row, not yet chosen, so that the keys choose at once.
    Liste->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    zeige_vorne(this);
    Liste->setFocus();
    const bool gewaehlt = warten_->exec() == forms::DialogWait::Outcome::Finished;
    hide();
    const int zeile = Liste->currentRow();
    kategorie = gewaehlt && zeile >= 0 ? static_cast<std::uint8_t>(zeile + 1) : 0;
}

bool Kategorie_Wahl::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Liste && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        const bool waehlt = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space;
        // Without a current row the key chooses nothing, as a click beside the rows.
        if (waehlt && Liste->currentRow() >= 0) {
            warten_->finish();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Kategorie_Wahl::abspielen_Click() { WinAmp_Steuerung::starte_WinAmp_mit_Datei(pfad_); }

void Kategorie_Wahl::Kategorie_Edit_Click() {
    // The button is offered only with an editor; the editor disables this window meanwhile.
    if (installierter_Editor) installierter_Editor->oeffnen(*this);
}

void Kategorie_Wahl::Kategorien_bearbeitet() {
    aktualisiere_Liste();
    zeige_vorne(this);
}

void Kategorie_Wahl::setze_Editor(Kategorie_Wahl_Editor* editor) { installierter_Editor = editor; }

Kategorie_Wahl_Editor* Kategorie_Wahl::Editor() { return installierter_Editor; }
