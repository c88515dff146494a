/*
 * Has the user map the categories of another database to those of the open one before its songs
 * are entered. Init hands the data to zuordnung_, blocks the main window and shows the rows; a
 * choice in the drop-down goes straight into zuordnung_, from which the row's text is read back.
 * The close event, the end of the session and an Init without songs lead alike to
 * uebernehme_Lieder, which enters the songs, releases laeuft_ and enables the main window again.
 */
#include "app/collections/fenster/dbadd_kategorien.h"

#include "app/collections/fenster/kategorie_bearbeiten.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fenster/standardknopf.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/shutdown.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {} // namespace

DBadd_Kategorien::DBadd_Kategorien(Soravel& hauptfenster, Kategorie_bearbeiten& editor)
    : QWidget(&hauptfenster, Qt::Dialog),
      Label1(benannt(new QLabel(QStringLiteral("Kategorie in der alten Datenbank:")), QStringLiteral("Label1"))),
      Liste(benannt(new QListWidget, QStringLiteral("Liste"))),
      Label2(benannt(new QLabel(QStringLiteral("wird zu:")), QStringLiteral("Label2"))),
      neue_Kategorie(benannt(new QComboBox, QStringLiteral("neue_Kategorie"))),
      Kategorie_Edit(
          benannt(new QPushButton(QStringLiteral("Kategorien &bearbeiten...")), QStringLiteral("Kategorie_Edit"))),
      Ok(benannt(new QPushButton(QStringLiteral("Ok")), QStringLiteral("Ok"))), f_(hauptfenster), editor_(editor) {
    setObjectName(QStringLiteral("DBadd_Kategorien"));
    setWindowTitle(QStringLiteral("Datenbank hinzufügen"));
    Label2->setBuddy(neue_Kategorie);
    neue_Kategorie->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0, 1, 2);
    raster->addWidget(Liste, 1, 0, 1, 2);
    raster->addWidget(Label2, 2, 0);
    raster->addWidget(neue_Kategorie, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Kategorie_Edit);
    knoepfe->addStretch();
    knoepfe->addWidget(Ok);
    raster->addLayout(knoepfe, 3, 0, 1, 2);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(1, 1);

    connect(Liste, &QListWidget::currentRowChanged, this, [this] { Liste_Click(); });
    // Bound to the user's choice: refilling the drop-down changes no mapping.
    connect(neue_Kategorie, &QComboBox::activated, this, [this](int eintrag) { neue_Kategorie_Click(eintrag); });
    connect(Kategorie_Edit, &QPushButton::clicked, this, [this] { Kategorie_Edit_Click(); });
    connect(Ok, &QPushButton::clicked, this, &QWidget::close);
    setze_Standardknopf(this, Ok);
}

DBadd_Kategorien::~DBadd_Kategorien() = default;

void DBadd_Kategorien::Init(const QStringList& alte_Namen, std::vector<std::uint8_t> kategorien, std::int32_t album,
                            std::unique_ptr<Lied_Eintrag::Neue_Playlist> playlist,
                            std::unique_ptr<Lied_Eintrag::Aufnahme> laeuft) {
    laeuft_ = std::move(laeuft);
    zuordnung_.init(alte_Namen, std::move(kategorien), album, std::move(playlist));
    // Done before the early return too: uebernehme_Lieder enables the main window on every path,
    // and while it asks for categories the main window must not be usable.
    f_.setEnabled(false);
    // Nobody can choose any more once the session ends: the songs are entered at once then.
    if (zuordnung_.Anzahl_Lieder() < 1 || forms::shuttingDown()) {
        uebernehme_Lieder();
        return;
    }
    Init_neue_Kategorien_Liste();
    {
        // Without the blocker, clear and setCurrentRow would run Liste_Click while the rows still
        // have no text. The direct call of Liste_Click below stands in for the blocked signal.
        const QSignalBlocker still(Liste);
        Liste->clear();
        // The rows are created empty, one for each old category, and Init_Liste writes their text.
        // It can therefore rewrite them later without losing the selection.
        for (int i = 1; i <= zuordnung_.Anzahl_alte_Kategorien(); ++i) Liste->addItem(QString());
        if (Liste->count() > 0) Liste->setCurrentRow(0);
    }
    Init_Liste();
    Liste_Click();
    ende_ = std::make_unique<forms::ShutdownGuard>([this] {
        hide();
        uebernehme_Lieder();
        // The guard is not destroyed from inside its own call.
        QTimer::singleShot(0, this, [this] { ende_.reset(); });
    });
    show();
    // A window of a disabled window would be disabled too.
    setEnabled(true);
    raise();
    activateWindow();
}

void DBadd_Kategorien::Init_neue_Kategorien_Liste() {
    // This also drops the shown entry, so a caller has to run Liste_Click afterwards to bring it
    // back.
    neue_Kategorie->clear();
    neue_Kategorie->addItems(Kategorie_Zuordnung::Eintraege());
}

void DBadd_Kategorien::Init_Liste() {
    // Rows count from 0 and old categories from 1: row 0 shows Zeile(1).
    for (int i = 1; i <= Liste->count(); ++i) Liste->item(i - 1)->setText(zuordnung_.Zeile(i));
}

void DBadd_Kategorien::Liste_Click() {
    const int zeile = Liste->currentRow();
    if (zeile < 0) return;
    // A category that no longer exists shows no entry.
    const int eintrag = zuordnung_.Zuordnung(zeile + 1);
    // Index -1 shows an empty drop-down and leaves the stored mapping alone. With 5 entries the
    // indexes are 0 to 4, so a mapping to 5 gives -1.
    neue_Kategorie->setCurrentIndex(eintrag < neue_Kategorie->count() ? eintrag : -1);
}

void DBadd_Kategorien::neue_Kategorie_Click(int eintrag) {
    const int zeile = Liste->currentRow();
    if (zeile < 0) return;
    zuordnung_.setze_Zuordnung(zeile + 1, eintrag);
    Liste->item(zeile)->setText(zuordnung_.Zeile(zeile + 1));
}

void DBadd_Kategorien::Kategorie_Edit_Click() { editor_.oeffnen(*this); }

void DBadd_Kategorien::Kategorien_bearbeitet() {
    // The drop-down comes first: Liste_Click compares the mapping with its number of entries,
    // which may have changed in the editor.
    Init_neue_Kategorien_Liste();
    Init_Liste();
    Liste_Click();
    setEnabled(true);
    raise();
    activateWindow();
}

void DBadd_Kategorien::closeEvent(QCloseEvent* event) {
    // While the category editor is open for this window, the window waits for it.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    // Dropped before the songs are entered, so that the end of the session cannot start a second
    // run while uebernehme_Lieder is still asking for categories.
    ende_.reset();
    hide();
    uebernehme_Lieder();
}

void DBadd_Kategorien::uebernehme_Lieder() {
    zuordnung_.uebernehme_Lieder([this](const QString& titel, const QString& artist, const QString& pfad) {
        // The choice belongs to the main window, as this window is not visible by now. kategorie
        // starts at 0, and that is the answer if the choice sets nothing.
        Kategorie_Wahl wahl(&f_);
        std::uint8_t kategorie = 0;
        wahl.wählen(titel, artist, pfad, kategorie);
        return kategorie;
    });
    // Released only now that the songs are entered. The main window is then enabled before the
    // focus is set, since a field in a disabled window cannot take it.
    laeuft_.reset();
    f_.setEnabled(true);
    f_.Schnellsuche->setFocus();
}
