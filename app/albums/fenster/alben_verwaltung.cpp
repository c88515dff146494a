/*
 * Builds the album manager's window and carries each action from the widgets to the album records
 * of set 0 and back. A row of the album list leads through liste_ to an album number, and raster_
 * holds the selected title and decides which titles the 13 rows show. Changes of selection end in
 * Liste_Click or zeige_Auswahl, which redraw from the records. Signals are blocked wherever a list
 * or scroll bar is set by code and the handler must not run. Opening goes through
 * zeige_Alben_Verwaltung and Init, closing through entladen, which writes the album file.
 */
#include "app/albums/fenster/alben_verwaltung.h"

#include "app/albums/album_bearbeitung.h"
#include "app/albums/album_eingabe.h"
#include "app/albums/fenster/album_importieren.h"
#include "app/albums/fenster/album_waehlen.h"
#include "app/core/alben.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fenster/vorne.h"
#include "app/core/fensterflags.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/windows_tools.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liedablage.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/playlistfenster.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace ES = Einstellungen;
namespace WT = Windows_Tools;
using forms::CR;

namespace {

// Creates the menu entry and gives it its object name in one step; the text is UTF-8 because of
// the umlauts.
QAction* Eintrag(QMenu* menue, const char* text, const char* name) {
    return benannt(menue->addAction(QString::fromUtf8(text)), name);
}

QLabel* Text(const char* text) { return new QLabel(QString::fromUtf8(text)); }

// The colours of a grid row: the selected title's row dark blue with white text, every other row
// in the background of the total-time label with black text.
void faerbe(QLabel* feld, const QColor& hinten, const QColor& vorn) {
    // Changes a copy of the label's palette, so the other colour roles stay. The background only
    // shows because the constructor turns on autoFillBackground for the grid labels.
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, hinten);
    p.setColor(QPalette::WindowText, vorn);
    feld->setPalette(p);
}

} // namespace

// The window has no Qt parent, so Qt does not delete it along with the main window. The import
// window gets its reference before the widgets below exist, so its constructor must not use them.
Alben_Verwaltung::Alben_Verwaltung(Soravel& hauptfenster)
    : QWidget(nullptr, Qt::Window), f_(hauptfenster), import_(std::make_unique<Album_importieren>(*this)) {
    setObjectName(QStringLiteral("Alben_Verwaltung"));
    setWindowTitle(QStringLiteral("Alben-Verwaltung"));

    Menüleiste = benannt(new QMenuBar(this), "Menüleiste");
    OMP_Datei = benannt(Menüleiste->addMenu(QStringLiteral("&Datei")), "OMP_Datei");
    beenden = Eintrag(OMP_Datei, "Be&enden", "beenden");
    OMP_Album = benannt(Menüleiste->addMenu(QStringLiteral("&Album")), "OMP_Album");
    Neues_Album = Eintrag(OMP_Album, "&Neues Album...", "Neues_Album");
    Album_importieren_Eintrag = Eintrag(OMP_Album, "&Von anderer Datenbank importieren", "Album_importieren");
    OMP_Album->addSeparator();
    Album_löschen = Eintrag(OMP_Album, "Album &löschen", "Album_löschen");
    OMP_Album->addSeparator();
    Album_starten = Eintrag(OMP_Album, "Album als Winamp-Playlist &starten", "Album_starten");
    Album_zur_Playlist = Eintrag(OMP_Album, "Album zur Playlist hinzufügen", "Album_zur_Playlist");
    OMP_Titel = benannt(Menüleiste->addMenu(QStringLiteral("&Titel")), "OMP_Titel");
    Neuer_Titel = Eintrag(OMP_Titel, "&Neuer Titel...", "Neuer_Titel");
    Titel_löschen = Eintrag(OMP_Titel, "Titel &löschen", "Titel_löschen");
    OMP_Titel->addSeparator();
    alle_auf_0 = Eintrag(OMP_Titel, "&alle in der Datenbank auf 0", "alle_auf_0");
    Scanne_Datenbank = Eintrag(OMP_Titel, "Datenbank nach den Titeln &scannen", "Scanne_Datenbank");
    Zeit_übernehmen = Eintrag(OMP_Titel, "&Zeit aus der Datenbank übernehmen", "Zeit_übernehmen");

    // The album list with its quick search and count.
    Schnellsuche = benannt(new QLineEdit, "Schnellsuche", QStringLiteral("Schnellsuche"));
    Liste = benannt(new QListWidget, "Liste");
    // All rows have the same height, so Qt need not measure each one in a long list.
    Liste->setUniformItemSizes(true);
    Anz_Label = benannt(Text("Anzahl:"), "Anz_Label");
    Liste_Anzahl = benannt(Text("0"), "Liste_Anzahl");
    auto* alben = benannt(new QGroupBox(QStringLiteral("vorhandene Alben:")), "Rahmen_Alben");
    auto* alben_spalte = new QVBoxLayout(alben);
    alben_spalte->addWidget(Schnellsuche);
    alben_spalte->addWidget(Liste, 1);
    auto* zaehler = new QHBoxLayout;
    zaehler->addWidget(Anz_Label);
    zaehler->addWidget(Liste_Anzahl, 1);
    alben_spalte->addLayout(zaehler);

    // The album's fields.
    Interpret = benannt(new QLineEdit, "Interpret");
    Album_Titel = benannt(new QLineEdit, "Album_Titel");
    Jahr = benannt(new QLineEdit, "Jahr");
    Maxi_CD = benannt(new QCheckBox(QStringLiteral("Maxi-CD")), "Maxi_CD");
    Anzahl_Titel = benannt(Text(""), "Anzahl_Titel");
    Album_Zeit = benannt(Text("00:00"), "Album_Zeit");
    auto* info = benannt(new QGroupBox(QStringLiteral("Album-Info:")), "Rahmen_Album_Info");
    auto* info_raster = new QGridLayout(info);
    info_raster->addWidget(Text("Interpret:"), 0, 0);
    info_raster->addWidget(Interpret, 0, 1, 1, 3);
    info_raster->addWidget(Text("Titel:"), 1, 0);
    info_raster->addWidget(Album_Titel, 1, 1, 1, 3);
    info_raster->addWidget(Text("Jahr:"), 2, 0);
    info_raster->addWidget(Jahr, 2, 1);
    info_raster->addWidget(Maxi_CD, 2, 2, 1, 2);
    info_raster->addWidget(Text("Anzahl Titel:"), 3, 0);
    info_raster->addWidget(Anzahl_Titel, 3, 1);
    info_raster->addWidget(Text("Gesamtzeit:"), 3, 2);
    info_raster->addWidget(Album_Zeit, 3, 3);
    info_raster->setColumnStretch(1, 1);
    info_raster->setColumnStretch(3, 1);

    // The title grid: 13 rows of number, artist, title and time, and the scroll bar beside them.
    auto* titel = benannt(new QGroupBox(QStringLiteral("Titel des Albums:")), "Rahmen_Titel");
    auto* raster = new QGridLayout(titel);
    raster->setHorizontalSpacing(0);
    raster->setVerticalSpacing(0);
    const char* const Kopf[] = {"Nr.", "Artist", "Titel", "Zeit"};
    for (int s = 0; s < 4; ++s) {
        QLabel* kopf = Text(Kopf[s]);
        kopf->setContentsMargins(2, 1, 2, 1);
        raster->addWidget(kopf, 0, s);
    }
    // The number and the time take what their widest text needs; artist and title share the rest.
    const QFontMetrics schrift = fontMetrics();
    raster->setColumnMinimumWidth(0, schrift.horizontalAdvance(QStringLiteral("200 ")) + 6);
    raster->setColumnMinimumWidth(3, schrift.horizontalAdvance(QStringLiteral("00:00")) + 8);
    // Rows count from 1 to match raster_ and the layout, where row 0 holds the headings. The label
    // arrays are filled by the same numbers, so their element 0 is not set here.
    for (int i = 1; i <= Titelraster::Zeilen; ++i) {
        const auto z = static_cast<std::size_t>(i);
        Lied_Nr[z] = benannt(new QLabel, Soravel::Feldname("Lied_Nr", i));
        Lied_Artist[z] = benannt(new QLabel, Soravel::Feldname("Lied_Artist", i));
        Lied_Titel[z] = benannt(new QLabel, Soravel::Feldname("Lied_Titel", i));
        Lied_Zeit[z] = benannt(new QLabel, Soravel::Feldname("Lied_Zeit", i));
        int s = 0;
        for (QLabel* feld : {Lied_Nr[z], Lied_Artist[z], Lied_Titel[z], Lied_Zeit[z]}) {
            // Without this a label does not paint its palette's background, and the selected row
            // would not stand out.
            feld->setAutoFillBackground(true);
            feld->setAcceptDrops(true);
            // Overrides the label's own minimum, which would otherwise grow with its text.
            feld->setMinimumWidth(1);
            feld->setContentsMargins(2, 1, 2, 1);
            raster->addWidget(feld, i, s++);
            // A click selects the row's title, a double click plays it, the right button selects it
            // and pops up the title menu; a song of the main window's list dropped here is appended.
            new Ereignisfilter(feld, [this, i](QEvent* e) {
                switch (e->type()) {
                case QEvent::MouseButtonPress: {
                    Zeile_Click(i);
                    // The row is selected before the menu opens, because the menu's entries act on
                    // the selected title and not on the place of the click.
                    if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                        Kontextmenü::zeige_Kontextmenue(f_.Kontextmenü_Fenster.get(), 7);
                    return true;
                }
                case QEvent::MouseButtonDblClick:
                    // Qt delivers a press before the double click, so the row is already selected
                    // and the title played is the one under the mouse.
                    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) starte_aktuelles_Lied();
                    return true;
                default: return Liedablage::Ereignis(e, this, [this](std::int32_t nr) { Lied_abgelegt(nr); });
                }
            });
        }
    }
    raster->setColumnStretch(1, 3);
    raster->setColumnStretch(2, 4);
    for (int i = 1; i <= Titelraster::Zeilen; ++i) {
        const auto z = static_cast<std::size_t>(i);
        // The Ignored policy takes the text length out of the layout, so a long artist or title is
        // cut off and does not widen its column.
        Lied_Artist[z]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Lied_Titel[z]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    Lieder_Scroll = benannt(new QScrollBar(Qt::Vertical), "Lieder_Scroll");
    // The value of this bar is the number of the selected title, not a scroll offset, hence the
    // start at 1; setze_Scroll adjusts the range to the album.
    Lieder_Scroll->setRange(1, 1);
    Lieder_Scroll->setPageStep(1);
    raster->addWidget(Lieder_Scroll, 1, 4, Titelraster::Zeilen, 1);

    // The selected title's fields.
    Artist = benannt(new QLineEdit, "Artist");
    Titel = benannt(new QLineEdit, "Titel");
    Zeit = benannt(new QLineEdit, "Zeit");
    Datenbank_Nr = benannt(new QLineEdit, "Datenbank_Nr");
    in_Datenbank = benannt(new QCheckBox(QStringLiteral("in Datenbank")), "in_Datenbank");
    aktuelles_Lied = benannt(new QPushButton(QStringLiteral("aktuelles...")), "aktuelles_Lied",
                             QStringLiteral("übernimmt das in der Datenbank gewählte Lied"));
    Lied_Position = benannt(new QScrollBar(Qt::Vertical), "Lied_Position", QStringLiteral("Position"));
    // Serves as a pair of up and down buttons: it rests at 2, an arrow takes it to 1 or 3, and
    // Lied_Position_Change moves the title and puts it back.
    Lied_Position->setRange(1, 3);
    Lied_Position->setPageStep(1);
    // Set before the signal is connected, so no move is triggered while the window is being built.
    Lied_Position->setValue(2);
    Lied_Position->setFixedHeight(aktuelles_Lied->sizeHint().height() * 3 / 2);
    Zeit->setMinimumWidth(schrift.horizontalAdvance(QStringLiteral("00:00")) * 2);
    Datenbank_Nr->setMinimumWidth(schrift.horizontalAdvance(QStringLiteral("00000")) * 2);
    auto* lied = benannt(new QGroupBox(QStringLiteral("Lied-Info:")), "Rahmen_Lied_Info");
    auto* lied_raster = new QGridLayout(lied);
    lied_raster->addWidget(Text("Artist:"), 0, 0);
    lied_raster->addWidget(Artist, 0, 1, 1, 5);
    lied_raster->addWidget(Text("Titel:"), 1, 0);
    lied_raster->addWidget(Titel, 1, 1, 1, 5);
    lied_raster->addWidget(Text("Zeit:"), 2, 0);
    lied_raster->addWidget(Zeit, 2, 1);
    lied_raster->addWidget(Text("Datenbank-Nr.:"), 2, 2);
    lied_raster->addWidget(Datenbank_Nr, 2, 3);
    lied_raster->addWidget(in_Datenbank, 2, 4);
    lied_raster->addWidget(aktuelles_Lied, 2, 5);
    lied_raster->addWidget(Text("Position:"), 3, 0);
    lied_raster->addWidget(Lied_Position, 3, 1, Qt::AlignLeft);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(info);
    rechts->addWidget(titel, 1);
    rechts->addWidget(lied);
    auto* fenster = new QHBoxLayout(this);
    fenster->setMenuBar(Menüleiste);
    fenster->addWidget(alben, 2);
    fenster->addLayout(rechts, 3);
    resize(760, 560);

    connect(beenden, &QAction::triggered, this, &QWidget::close);
    connect(Neues_Album, &QAction::triggered, this, [this] { Neues_Album_Click(); });
    connect(Album_importieren_Eintrag, &QAction::triggered, this, [this] { Album_importieren_Click(); });
    connect(Album_löschen, &QAction::triggered, this, [this] { Album_löschen_Click(); });
    connect(Album_starten, &QAction::triggered, this, [this] { Album_starten_Click(); });
    connect(Album_zur_Playlist, &QAction::triggered, this, [this] { Album_zur_Playlist_Click(); });
    connect(Neuer_Titel, &QAction::triggered, this, [this] { Neuer_Titel_Click(); });
    connect(Titel_löschen, &QAction::triggered, this, [this] { Titel_löschen_Click(); });
    connect(alle_auf_0, &QAction::triggered, this, [this] { alle_auf_0_Click(); });
    connect(Scanne_Datenbank, &QAction::triggered, this, [this] { Scanne_Datenbank_Click(); });
    connect(Zeit_übernehmen, &QAction::triggered, this, [this] { Zeit_übernehmen_Click(); });
    // This signal also fires when code changes the row, which is why refilling and selecting block
    // it.
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { Liste_Click(); });
    // textChanged also reports changes made by code, so laden has to block it when it empties the
    // field.
    connect(Schnellsuche, &QLineEdit::textChanged, this, [this] { Schnellsuche_Change(); });
    // The fields store what the user types; filling them stores nothing.
    connect(Interpret, &QLineEdit::textEdited, this, [this] { Interpret_Change(); });
    connect(Album_Titel, &QLineEdit::textEdited, this, [this] { Album_Titel_Change(); });
    connect(Jahr, &QLineEdit::textEdited, this, [this] { Jahr_Change(); });
    // clicked stays silent on setChecked, so showing an album does not write the check mark back
    // into the record.
    connect(Maxi_CD, &QCheckBox::clicked, this, [this] { Maxi_CD_Click(); });
    connect(Lieder_Scroll, &QScrollBar::valueChanged, this, [this] { Lieder_Scroll_Change(); });
    connect(Lied_Position, &QScrollBar::valueChanged, this, [this] { Lied_Position_Change(); });
    connect(Artist, &QLineEdit::textEdited, this, [this] { Artist_Change(); });
    connect(Titel, &QLineEdit::textEdited, this, [this] { Titel_Change(); });
    connect(Zeit, &QLineEdit::textEdited, this, [this] { Zeit_Change(); });
    connect(Datenbank_Nr, &QLineEdit::textEdited, this, [this] { Datenbank_Nr_Change(); });
    connect(in_Datenbank, &QCheckBox::clicked, this, [this] { in_Datenbank_Click(); });
    connect(aktuelles_Lied, &QPushButton::clicked, this, [this] { aktuelles_Lied_Click(); });

    // Comes last, when the widgets that the connected entries work on exist.
    verbinde(*this, Eintraege(f_));
    // Lets the main window find this manager; the destructor takes the entry back.
    f_.Alben_Fenster = this;
}

Menueeintraege<Alben_Verwaltung> Alben_Verwaltung::Eintraege(Soravel& f) {
    // The main window's entries that open the manager, centre it and play an album, the tray's
    // album entry, and the popup menu of the titles.
    const auto Popup = [&f](const char* name) { return f.Kontextmenü_Fenster->Eintrag(name); };
    // The connected entries outlive this call, so Album_spielen keeps its own copy of the pointer.
    Soravel* hauptfenster = &f;
    const auto Album_spielen = [hauptfenster](Alben_Verwaltung&) { Album_wählen::Album_spielen(*hauptfenster); };
    // The popup's move entries only set Lied_Position to 1 or 3. The change then runs through
    // Lied_Position_Change like a click on the bar's arrows, so there is a single path for moving
    // a title.
    return {{f.zeige_Alben_Verwaltung, &Alben_Verwaltung::zeige_Alben_Verwaltung},
            {f.Alben_Verwaltung_zentrieren, &Alben_Verwaltung::zentrieren},
            {f.Menü_starte_Album, Album_spielen},
            {Popup("Album_starten"), Album_spielen},
            {Popup("AV_oben"), [](Alben_Verwaltung& w) { w.Lied_Position->setValue(1); }},
            {Popup("AV_Lied_starten"), &Alben_Verwaltung::starte_aktuelles_Lied},
            {Popup("AV_Lied_löschen"), &Alben_Verwaltung::Titel_löschen_Click},
            {Popup("AV_unten"), [](Alben_Verwaltung& w) { w.Lied_Position->setValue(3); }}};
}

Alben_Verwaltung::~Alben_Verwaltung() {
    // Cleared only when it still points here, so another window registered since then would stay
    // registered.
    if (f_.Alben_Fenster == this) f_.Alben_Fenster = nullptr;
}

// --- Opening and closing ---------------------------------------------------------------------

void Alben_Verwaltung::zeige_Alben_Verwaltung() {
    // An open manager is only brought to the front; reading the file again would replace albums
    // edited but not yet written.
    if (Fensterflags::Alben_Verwaltung_geladen) {
        show();
        raise();
        activateWindow();
        return;
    }
    // Albums held for this database already (a new database's, not written yet) are its album
    // file to be; only without them is the user asked to start one.
    if (!Albendaten::Alben_geladen && !Albendaten::Datei_vorhanden()) {
        const QString Frage = QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung.") + CR + CR +
                              QStringLiteral("Soll jetzt eine angelegt werden?");
        // Any answer but yes leaves before something is created, so the manager stays closed and
        // no albums are held.
        if (forms::MsgBox(Frage, forms::vbYesNo, QStringLiteral("Alben-Verwaltung")) != forms::vbYes) return;
        // No albums, to be written into this database's folder.
        Albendaten::neue_Datenbank();
    } else if (!Albendaten::Alben_geladen && !Albendaten::lese_Alben_Datei(QString())) {
        // After a failed read the window does not open, and the loaded flag stays as it was.
        return;
    }
    f_.Datenbank_Modus->setCurrentIndex(0);
    // The album file is written when the manager closes.
    Albendaten::Alben_geändert = true;
    Init();
}

void Alben_Verwaltung::zentrieren() {
    zeige_Alben_Verwaltung();
    // Opening can be declined or fail, so the flag decides whether there is a window to centre.
    if (Fensterflags::Alben_Verwaltung_geladen) Soravel::zentriere(this);
}

void Alben_Verwaltung::Init() {
    // Must come before the list is filled, because Liste_Click returns at once while the window
    // does not count as loaded.
    if (!Fensterflags::Alben_Verwaltung_geladen) laden();
    zeige_Alben_Liste();
    zeige_vorne(this);
    if (Liste->count() > 0) {
        // setCurrentRow signals only a real change of row. When row 0 is current already, the
        // handler has to be called directly, or the fields would not be filled.
        if (Liste->currentRow() == 0)
            Liste_Click();
        else
            Liste->setCurrentRow(0);
    }
}

void Alben_Verwaltung::laden() {
    // Set first, since Liste_Click does nothing without it and the steps below may reach that
    // handler.
    Fensterflags::Alben_Verwaltung_geladen = true;
    move(WT::Twips_zu_Pixel_X(ES::Einstellung_Alben_Verwaltung_PositionX),
         WT::Twips_zu_Pixel_Y(ES::Einstellung_Alben_Verwaltung_PositionY));
    setEnabled(true);
    {
        // Blocked because a change of value here would run Lied_Position_Change.
        const QSignalBlocker ruhig(Lied_Position);
        Lied_Position->setValue(2);
    }
    {
        // Blocked because textChanged would build the album list now; Init does that once loading
        // is done.
        const QSignalBlocker ruhig(Schnellsuche);
        Schnellsuche->clear();
    }
    Liste->clear();
    // The grid starts with no titles, and the scroll bar then takes over its range.
    raster_.Album_gewaehlt(0);
    setze_Scroll();
}

void Alben_Verwaltung::entladen(bool mit_Hauptfenster) {
    // Cleared before anything else, so that Liste_Click ignores signals during unloading and
    // closeEvent or schliessen cannot unload a second time.
    Fensterflags::Alben_Verwaltung_geladen = false;
    if (import_->isVisible()) import_->close();
    // Only the position of a normal, visible window is kept; that of a minimized or maximized one
    // would be useless at the next start.
    if (isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        ES::Einstellung_Alben_Verwaltung_PositionX = WT::Pixel_zu_Twips_X(x());
        ES::Einstellung_Alben_Verwaltung_PositionY = WT::Pixel_zu_Twips_Y(y());
    }
    hide();
    // Written while unloading, so edits are held only in memory until then.
    if (Albendaten::Alben_geändert) Albendaten::schreibe_Alben_Datei();
    {
        // An unloaded window shows nothing of the albums.
        const QSignalBlocker ruhig(Liste);
        Liste->clear();
    }
    // When the main window closes as well, nobody is notified and the focus is not handed back to
    // it.
    if (mit_Hauptfenster) return;
    Liedaenderung::melden();
    f_.activateWindow();
}

void Alben_Verwaltung::closeEvent(QCloseEvent* event) {
    event->accept();
    // The flag keeps a close after schliessen from saving and notifying again.
    if (Fensterflags::Alben_Verwaltung_geladen) entladen(false);
}

void Alben_Verwaltung::schliessen(bool mit_Hauptfenster) {
    if (Fensterflags::Alben_Verwaltung_geladen) entladen(mit_Hauptfenster);
}

// --- The album list --------------------------------------------------------------------------

std::int32_t Alben_Verwaltung::gewähltes_Album() const { return liste_.Album(Liste->currentRow()); }

std::int32_t Alben_Verwaltung::gewählter_Titel() const {
    const std::int32_t a = gewähltes_Album();
    // The count is checked first so that 0 reliably means no title, whatever value the grid holds
    // for an empty album.
    if (a < 1 || Albendaten::Alben(0, a).Titelzahl < 1) return 0;
    return raster_.Wert();
}

void Alben_Verwaltung::zeige_Alben_Liste() {
    // Asked before fuelle, because the current row can only be translated with the numbers it was
    // shown with.
    const std::int32_t vorher = gewähltes_Album();
    liste_.fuelle(Schnellsuche->text());
    {
        // liste_ is new already while the widget is being emptied and filled, so a signal in
        // between would pair an old row with a new number.
        const QSignalBlocker ruhig(Liste);
        Liste->clear();
        Liste->addItems(liste_.Zeilen());
    }
    Liste_Anzahl->setText(QString::number(liste_.Anzahl()));
    // No row can be selected in an empty list, so the handler is called directly to clear the
    // fields.
    if (liste_.Anzahl() == 0) {
        Liste_Click();
        return;
    }
    // Keeps the selection by album number, as the row may differ after a search. If the album is
    // no longer listed, no row is current and the fields are cleared.
    if (vorher > 0) wähle_Album(vorher);
}

void Alben_Verwaltung::wähle_Album(std::int32_t album) {
    const int zeile = liste_.Zeile(album);
    if (zeile >= 0) {
        // Blocked so that Liste_Click runs exactly once below, whether or not the row changes.
        const QSignalBlocker ruhig(Liste);
        Liste->setCurrentRow(zeile);
    }
    Liste_Click();
}

void Alben_Verwaltung::Liste_Click() {
    // Stops late signals from filling fields while the window is being unloaded or before it is
    // loaded.
    if (!Fensterflags::Alben_Verwaltung_geladen) return;
    const std::int32_t a = gewähltes_Album();
    if (a == 0) {
        Interpret->clear();
        Album_Titel->clear();
        Jahr->clear();
        Anzahl_Titel->clear();
        Maxi_CD->setChecked(false);
        Album_Zeit->setText(QStringLiteral("00:00"));
        // The grid learns the count first, the scroll bar copies it, and the rows are drawn last;
        // the same order holds for a chosen album below.
        raster_.Album_gewaehlt(0);
        setze_Scroll();
        zeige_Auswahl();
        return;
    }
    const Albendaten::Album& album = Albendaten::Alben(0, a);
    Interpret->setText(album.Interpret);
    Album_Titel->setText(album.Titel);
    Jahr->setText(QString::number(album.Jahr));
    Anzahl_Titel->setText(QString::number(album.Titelzahl));
    Maxi_CD->setChecked(album.Kennzeichen);
    // Must follow the change of album, since the drawing reads the selected title from raster_ and
    // that number has to fit the new album.
    raster_.Album_gewaehlt(album.Titelzahl);
    setze_Scroll();
    zeige_Auswahl();
}

void Alben_Verwaltung::Lieder_geaendert(Liedaenderung::Art art) {
    // Only a change of the stock concerns the album titles; other kinds of change are ignored.
    if (art == Liedaenderung::Art::Bestand && Fensterflags::Alben_Verwaltung_geladen) zeige_Auswahl();
}

// Runs at every change of the search text and keeps the selected album as long as it still
// matches.
void Alben_Verwaltung::Schnellsuche_Change() { zeige_Alben_Liste(); }

// --- The grid --------------------------------------------------------------------------------

void Alben_Verwaltung::setze_Scroll() {
    // A new range can move the value, and that signal would choose a different title in raster_
    // before the right value is set.
    const QSignalBlocker ruhig(Lieder_Scroll);
    // The range has to come before the value: with an old maximum of 5, a value of 12 would be cut
    // to 5.
    Lieder_Scroll->setRange(1, raster_.Maximum());
    Lieder_Scroll->setValue(raster_.Wert());
}

void Alben_Verwaltung::Lieder_Scroll_Change() {
    // raster_ takes over the new title first, because the redraw asks it which rows to show and
    // which one to mark.
    raster_.waehle(Lieder_Scroll->value());
    zeige_Auswahl();
}

void Alben_Verwaltung::zeige_Auswahl() {
    // Draws the rows and, for an empty album, clears the title fields; the fields are filled
    // afterwards only when there is a title to show.
    zeige_Album_Titel();
    const std::int32_t a = gewähltes_Album();
    if (a > 0 && Albendaten::Alben(0, a).Titelzahl > 0) zeige_Lied_Info(raster_.Wert());
}

void Alben_Verwaltung::zeige_Album_Titel() {
    const std::int32_t a = gewähltes_Album();
    const int anzahl = a > 0 ? Albendaten::Alben(0, a).Titelzahl : 0;
    // Read from a label that is never coloured, so the plain colour is right even after a row was
    // marked.
    const QColor normal = Album_Zeit->palette().color(QPalette::Window);
    for (int i = 1; i <= Titelraster::Zeilen; ++i) {
        const auto z = static_cast<std::size_t>(i);
        // k is the title number for this row, or 0 when the album has no title there.
        const int k = raster_.Titel_in_Zeile(i, anzahl);
        const bool gewaehlt = k > 0 && k == raster_.Wert();
        const QColor hinten = gewaehlt ? QColor(0, 0, 128) : normal;
        const QColor vorn = gewaehlt ? QColor(Qt::white) : QColor(Qt::black);
        // Coloured before the check for an empty row, so a row that was marked and is now empty
        // loses its mark.
        for (QLabel* feld : {Lied_Nr[z], Lied_Artist[z], Lied_Titel[z], Lied_Zeit[z]}) faerbe(feld, hinten, vorn);
        if (k == 0) {
            for (QLabel* feld : {Lied_Nr[z], Lied_Artist[z], Lied_Titel[z], Lied_Zeit[z]}) feld->clear();
            continue;
        }
        const Albendaten::Album_Titel& titel = Albendaten::Alben_Titel(0, a, k);
        Lied_Nr[z]->setText(QString::number(k) + QLatin1Char(' '));
        Lied_Artist[z]->setText(titel.Interpret);
        Lied_Titel[z]->setText(titel.Titel);
        Lied_Zeit[z]->setText(Album_Eingabe::Zeit_Text(titel.Dauer));
    }
    // Without an album the total is left alone, since Liste_Click has already set it to 00:00.
    if (a > 0) Album_Zeit->setText(Album_Bearbeitung::Albumzeit(a).Text());
    // With titles present the fields below belong to zeige_Lied_Info, so they are cleared only for
    // an empty album.
    if (anzahl > 0) return;
    Artist->clear();
    Titel->clear();
    Zeit->clear();
    Datenbank_Nr->clear();
    in_Datenbank->setChecked(false);
}

void Alben_Verwaltung::zeige_Lied_Info(std::int32_t t) {
    // Needs a chosen album and an existing title; zeige_Auswahl checks both before calling.
    const Albendaten::Album_Titel& titel = Albendaten::Alben_Titel(0, gewähltes_Album(), t);
    Artist->setText(titel.Interpret);
    Titel->setText(titel.Titel);
    Zeit->setText(Album_Eingabe::Zeit_Text(titel.Dauer));
    in_Datenbank->setChecked(titel.verknuepft);
    Datenbank_Nr->setText(QString::number(titel.Lied_Nr));
}

void Alben_Verwaltung::Zeile_Click(int zeile) {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return;
    const int k = raster_.Titel_in_Zeile(zeile, Albendaten::Alben(0, a).Titelzahl);
    // Selects by way of the scroll bar, whose signal updates raster_ and redraws. A click on the
    // title already selected changes no value and so does nothing.
    if (k > 0) Lieder_Scroll->setValue(k);
}

// Brings count, grid, scroll bar and fields into line after titles were added or removed. The
// record must be changed before the call, as the count is read from it.
void Alben_Verwaltung::setze_Titelzahl(std::int32_t album, int wert) {
    const int anzahl = Albendaten::Alben(0, album).Titelzahl;
    Anzahl_Titel->setText(QString::number(anzahl));
    raster_.setze(anzahl, wert);
    setze_Scroll();
    zeige_Auswahl();
}

// --- The album's fields ----------------------------------------------------------------------

void Alben_Verwaltung::Interpret_Change() {
    const std::int32_t a = gewähltes_Album();
    // Without a chosen album there is nowhere to store the text, so the typed input is removed
    // again; the other field handlers do likewise.
    if (a < 1) return Interpret->clear();
    // The field handlers do not set Alben_geändert themselves: they rely on it being set when the
    // manager was opened.
    Albendaten::Alben(0, a).Interpret = Interpret->text();
    // Only the text of the row changes. The list is not sorted or filtered again while typing, so
    // rows and album numbers keep matching until the next refill.
    Liste->currentItem()->setText(Albendaten::Anzeigetext(0, a));
}

void Alben_Verwaltung::Album_Titel_Change() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return Album_Titel->clear();
    Albendaten::Alben(0, a).Titel = Album_Titel->text();
    Liste->currentItem()->setText(Albendaten::Anzeigetext(0, a));
}

void Alben_Verwaltung::Jahr_Change() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return Jahr->clear();
    // Only the record takes the number read; the field keeps the text as typed, so editing is not
    // disturbed.
    Albendaten::Alben(0, a).Jahr = Album_Eingabe::Jahr(Jahr->text());
}

void Alben_Verwaltung::Maxi_CD_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return Maxi_CD->setChecked(false);
    Albendaten::Alben(0, a).Kennzeichen = Maxi_CD->isChecked();
}

// --- The title's fields ----------------------------------------------------------------------

void Alben_Verwaltung::Artist_Change() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return Artist->clear();
    Albendaten::Alben_Titel(0, gewähltes_Album(), t).Interpret = Artist->text();
    // Zeile_von gives 0 when the title is not among the visible rows; then only the record
    // changes.
    if (const int z = raster_.Zeile_von(t)) Lied_Artist[static_cast<std::size_t>(z)]->setText(Artist->text());
}

void Alben_Verwaltung::Titel_Change() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return Titel->clear();
    Albendaten::Alben_Titel(0, gewähltes_Album(), t).Titel = Titel->text();
    if (const int z = raster_.Zeile_von(t)) Lied_Titel[static_cast<std::size_t>(z)]->setText(Titel->text());
}

void Alben_Verwaltung::Zeit_Change() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return Zeit->clear();
    const std::int32_t a = gewähltes_Album();
    Albendaten::Album_Titel& titel = Albendaten::Alben_Titel(0, a, t);
    // The field keeps the typed text while the grid shows the time as understood: "4:75" appears
    // there as 05:15.
    titel.Dauer = Album_Eingabe::Zeit(Zeit->text());
    if (const int z = raster_.Zeile_von(t))
        Lied_Zeit[static_cast<std::size_t>(z)]->setText(Album_Eingabe::Zeit_Text(titel.Dauer));
    // The total depends on every title's time, so it is added up again at each edit.
    Album_Zeit->setText(Album_Bearbeitung::Albumzeit(a).Text());
}

void Alben_Verwaltung::Datenbank_Nr_Change() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return Datenbank_Nr->clear();
    Albendaten::Alben_Titel(0, gewähltes_Album(), t).Lied_Nr = Album_Eingabe::Lied_Nr(Datenbank_Nr->text());
}

void Alben_Verwaltung::in_Datenbank_Click() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return in_Datenbank->setChecked(false);
    Albendaten::Alben_Titel(0, gewähltes_Album(), t).verknuepft = in_Datenbank->isChecked();
}

void Alben_Verwaltung::aktuelles_Lied_Click() {
    if (gewählter_Titel() < 1) return Datenbank_Nr->clear();
    const int zeile = f_.Liste->currentRow();
    // With no row selected in the main window's list there is no song to take over, and the title
    // stays as it is.
    if (f_.Liste->count() < 1 || zeile < 0) return;
    Datenbank_Nr->setText(QString::number(Liederliste::Lied_Nr(f_, zeile)));
    // setText does not raise textEdited and setChecked does not raise clicked, so both handlers
    // are called by hand to store the values.
    Datenbank_Nr_Change();
    in_Datenbank->setChecked(true);
    in_Datenbank_Click();
}

// --- Albums ----------------------------------------------------------------------------------

void Alben_Verwaltung::Neues_Album_Click() {
    const std::int32_t a = Albendaten::neues_Album();
    if (a < 1) return;
    zeige_Alben_Liste();
    // The refill has selected the earlier album again, so the new one is chosen explicitly. If the
    // search text hides it, the earlier selection remains.
    wähle_Album(a);
}

void Alben_Verwaltung::Album_löschen_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return;
    if (forms::MsgBox(Album_Bearbeitung::Album_Loeschfrage(a), forms::vbYesNo | forms::vbQuestion,
                      QStringLiteral("Album löschen")) != forms::vbYes)
        return;
    // The following albums move down, so number a now names the next one, and the refill selects
    // it: after deleting album 4, the former album 5 is shown if the search admits it. After
    // deleting the last album nothing is selected.
    Album_Bearbeitung::loesche_Album(a);
    zeige_Alben_Liste();
}

void Alben_Verwaltung::Album_starten_Click() { Lied_Dienste::starte_Album(gewähltes_Album()); }

void Alben_Verwaltung::Album_zur_Playlist_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return;
    // A null pointer means there is no playlist window to add to, and nothing happens.
    if (Playlistfenster* playlist = Lied_Start::Playlist_gezeigt(f_))
        for (const std::int32_t nr : Album_Bearbeitung::Lieder(a)) playlist->add_Lied(nr, true);
}

void Alben_Verwaltung::Album_importieren_Click() { import_->starten(); }

// --- Titles ----------------------------------------------------------------------------------

void Alben_Verwaltung::Neuer_Titel_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1) return;
    const std::int32_t t = Albendaten::neuer_Album_Titel(a);
    // No title was added, so selection and focus stay where they are.
    if (t < 1) return;
    setze_Titelzahl(a, t);
    // Puts the cursor into the title field, so the new entry can be typed at once.
    Titel->setFocus();
}

void Alben_Verwaltung::Titel_löschen_Click() {
    const std::int32_t a = gewähltes_Album();
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return;
    if (forms::MsgBox(Album_Bearbeitung::Titel_Loeschfrage(a, t), forms::vbYesNo | forms::vbQuestion,
                      QStringLiteral("Titel löschen")) != forms::vbYes)
        return;
    Album_Bearbeitung::loesche_Titel(a, t);
    // Keeps the number t, which now names the following title: after deleting title 3 of 5, the
    // former title 4 is selected.
    setze_Titelzahl(a, t);
}

void Alben_Verwaltung::Lied_Position_Change() {
    const int wert = Lied_Position->value();
    const std::int32_t a = gewähltes_Album();
    const std::int32_t t = gewählter_Titel();
    // Only the two ends mean a move; the resting value 2 and an empty album fall through to the
    // reset.
    if (t > 0 && (wert == 1 || wert == 3)) {
        const std::int32_t neu = Album_Bearbeitung::verschiebe_Titel(a, t, wert == 1 ? -1 : 1);
        // The selection follows the moved title: title 4 moved up is then selected as 3. At an
        // edge the number comes back unchanged and the redraw shows the same state.
        raster_.waehle(neu);
        setze_Scroll();
        zeige_Auswahl();
    }
    const QSignalBlocker ruhig(Lied_Position);
    // Back to the middle, or a second move in the same direction would change no value and raise
    // no signal. The blocker keeps the reset from calling this handler again.
    Lied_Position->setValue(2);
}

void Alben_Verwaltung::alle_auf_0_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1 || Albendaten::Alben(0, a).Titelzahl < 1) return;
    Album_Bearbeitung::alle_auf_null(a);
    zeige_Auswahl();
}

void Alben_Verwaltung::Scanne_Datenbank_Click() {
    if (const std::int32_t a = gewähltes_Album()) Scanne_DB(a, true);
}

void Alben_Verwaltung::Scanne_DB(std::int32_t album, bool Meldung) {
    if (album < 1 || Albendaten::Alben(0, album).Titelzahl < 1) return;
    const std::int32_t gefunden = Album_Bearbeitung::scanne(album);
    // Without the message there is no redraw either, so a caller scanning silently has to refresh
    // the display itself.
    if (!Meldung) return;
    forms::MsgBox(Album_Bearbeitung::Scan_Meldung(gefunden), forms::vbInformation,
                  QStringLiteral("Datenbank nach Titeln scannen"));
    zeige_Auswahl();
}

void Alben_Verwaltung::Zeit_übernehmen_Click() {
    const std::int32_t a = gewähltes_Album();
    if (a < 1 || Albendaten::Alben(0, a).Titelzahl < 1) return;
    // The answer only chooses the range and does not cancel: anything but yes also overwrites
    // times already entered, for the titles that stand for a song.
    const bool nur_ohne_Zeit =
        forms::MsgBox(
            QStringLiteral("Soll die Zeit nur bei Liedern eingetragen werden, die eine Länge von 00:00 haben?"),
            forms::vbYesNo | forms::vbQuestion, QStringLiteral("Zeit eintragen")) == forms::vbYes;
    Album_Bearbeitung::uebernimm_Zeiten(a, nur_ohne_Zeit);
    zeige_Auswahl();
}

void Alben_Verwaltung::starte_aktuelles_Lied() {
    const std::int32_t t = gewählter_Titel();
    if (t < 1) return;
    // A title that stands for no song gives 0, and nothing is played.
    if (const std::int32_t nr = Albendaten::Lied_von(gewähltes_Album(), t)) Lied_Dienste::starte_Lied(nr);
}

// --- Songs of the main window ----------------------------------------------------------------

void Alben_Verwaltung::alle_aus_Datenbank_hinzufügen() {
    const QString Titel_Meldung = QStringLiteral("zum Album hinzufügen");
    const std::int32_t a = gewähltes_Album();
    if (a < 1) {
        forms::MsgBox(
            QStringLiteral("Bitte wählen sie zuerst ein Album aus, zu dem die Lieder hinzugefügt werden sollen!"),
            forms::vbInformation, QStringLiteral("zu Album hinzufügen"));
        return;
    }
    const int n = f_.Liste->count();
    // Checked for the whole list before the first song is added, so the album takes either all of
    // them or none.
    if (const std::optional<QString> zuviele = Album_Bearbeitung::zuviele(a, n)) {
        forms::MsgBox(*zuviele, forms::vbInformation, Titel_Meldung);
        return;
    }
    // Takes the songs in the row order of the main window's list, so the album's new titles follow
    // its current sorting and filter.
    for (int i = 0; i < n; ++i) Album_Bearbeitung::fuege_Lied_hinzu(a, Liederliste::Lied_Nr(f_, i));
    // The display is refreshed once after the loop and not for each song.
    setze_Titelzahl(a, 1);
    Titel->setFocus();
}

void Alben_Verwaltung::Lied_abgelegt(std::int32_t nr) {
    const std::int32_t a = gewähltes_Album();
    // Besides an album, a drop needs a selected row in the main window's list.
    if (a < 1 || f_.Liste->currentRow() < 0) return;
    if (Album_Bearbeitung::fuege_Lied_hinzu(a, nr) < 1) return;
    // New titles are appended, so the count read after adding is also the number of the dropped
    // song's title, which is then selected.
    const int anzahl = Albendaten::Alben(0, a).Titelzahl;
    setze_Titelzahl(a, anzahl);
    Titel->setFocus();
}
