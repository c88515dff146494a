/*
 * Runs the playlist window, from building its controls to editing the list, reading and writing
 * playlist files and handing the songs to the player, the main list or a new database. The entries
 * live in liste_, and row k of the widget Liste shows entry k, so each edit changes both. The
 * object outlives its closing: zeigen loads it when needed, closing asks through darf_schliessen
 * and then unloads it, and geladen_ tells the two states apart. Place and options live in the
 * shared settings, which hold lengths in twips.
 */
#include "app/playlist/fenster/playlist.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/fenster_grenze.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fenster/windows_tools_fenster.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/maintenance/fenster/neue_lieder_liste.h"
#include "app/mainwindow/fenster/datenbank_wechsel.h"
#include "app/mainwindow/fenster/ereignisfilter.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liedablage.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ES = Einstellungen;
namespace WT = Windows_Tools;
using forms::CR;

namespace {

const QString Filter = QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*");
// The design-time margin of the list, in pixels.
constexpr int Rand = 8;

// The button is made without a parent; it gets one when the window's layout takes it in. The text
// is read as UTF-8 because some captions hold umlauts.
QPushButton* Knopf(const char* text, const char* name) {
    return benannt(new QPushButton(QString::fromUtf8(text)), name);
}

// The menu owns the action. With haken the action is checkable, and Qt then flips its tick on a
// click before the handler runs.
QAction* Eintrag(QMenu* menue, const char* text, const char* name, bool haken = false) {
    QAction* a = benannt(menue->addAction(QString::fromUtf8(text)), name);
    a->setCheckable(haken);
    return a;
}

// The file the user names in the common dialog; empty when he cancels or the session ends.
QString Dateiwahl(QWidget* besitzer, bool sichern) {
    forms::FileDialogRequest anfrage;
    anfrage.save = sichern;
    anfrage.owner = besitzer;
    anfrage.filter = Filter;
    // Opening takes an existing file; saving may name a new one and asks before it replaces one.
    anfrage.flags = sichern ? forms::OFN_OVERWRITEPROMPT : forms::OFN_FILEMUSTEXIST;
    const std::optional<QString> pfad = forms::askUnlessShuttingDown([&] { return forms::FileDialog(anfrage); });
    return pfad.value_or(QString());
}

} // namespace

// Has no parent widget, so it is a top-level window that the main window does not own. The main
// window's popup-menu window must exist already, because its entries are connected here.
Playlist::Playlist(Soravel& hauptfenster, neue_Lieder_Liste& aufnahme)
    : QWidget(nullptr, Qt::Window), f_(hauptfenster), aufnahme_(aufnahme) {
    setObjectName(QStringLiteral("Playlist"));
    setWindowTitle(QStringLiteral("WinAmp-Playlist"));

    Menüleiste = benannt(new QMenuBar(this), "Menüleiste");
    OMP_Playlist = benannt(Menüleiste->addMenu(QStringLiteral("&Playlist")), "OMP_Playlist");
    Playlist_starten = Eintrag(OMP_Playlist, "&starten", "Playlist_starten");
    erstelle_DB_Liste = Eintrag(OMP_Playlist, "in &Datenbank-Liste kopieren", "erstelle_DB_Liste");
    erstelle_Datenbank = Eintrag(OMP_Playlist, "Datenbank &aus Playlist erstellen", "erstelle_Datenbank");
    Dateigröße = Eintrag(OMP_Playlist, "Datei&größe ermitteln", "Dateigröße");
    OMP_Playlist->addSeparator();
    Playlist_sortieren = Eintrag(OMP_Playlist, "Playlist al&phabetisch sortieren", "Playlist_sortieren");
    OMP_Playlist->addSeparator();
    Neu_Eintrag = Eintrag(OMP_Playlist, "&Neu", "Neu");
    speichern = Eintrag(OMP_Playlist, "Speichern &unter", "speichern");
    öffnen = Eintrag(OMP_Playlist, "&Öffnen", "öffnen");
    OMP_Playlist->addSeparator();
    beenden = Eintrag(OMP_Playlist, "Be&enden", "beenden");
    OMP_Einstellungen = benannt(Menüleiste->addMenu(QStringLiteral("&Einstellungen")), "OMP_Einstellungen");
    AOT = Eintrag(OMP_Einstellungen, "Always on &Top", "AOT", true);
    Menü_autoshow =
        benannt(OMP_Einstellungen->addMenu(QStringLiteral("beim &Start automatisch öffnen")), "Menü_autoshow");
    const char* const autoshow_Texte[] = {"&Ja", "&Nein", "nur, wenn beim &Ende aktiv"};
    // The index is the value of the autoshow setting and counts from 1, the texts count from 0: i
    // = 3 takes autoshow_Texte[2] and stands for setting 3.
    for (int i = 1; i <= 3; ++i) {
        autoshow[static_cast<std::size_t>(i)] = Eintrag(Menü_autoshow, autoshow_Texte[i - 1], "", true);
        autoshow[static_cast<std::size_t>(i)]->setObjectName(Soravel::Feldname("autoshow", i));
    }
    Position_merken = Eintrag(OMP_Einstellungen, "&Position beim beenden merken", "Position_merken", true);
    zentrieren = Eintrag(OMP_Einstellungen, "Playliste &zentrieren", "zentrieren");
    minimieren = Eintrag(OMP_Einstellungen, "Mit Datenbank &minimieren", "minimieren", true);

    Liste = benannt(new QListWidget, "Liste");
    // Every row is one line of text: the list need not measure each.
    Liste->setUniformItemSizes(true);
    Liste->setAcceptDrops(true);
    Anz_Label = benannt(new QLabel(QStringLiteral("Anzahl:")), "Anz_Label");
    Liste_Anzahl = benannt(new QLabel(QStringLiteral("0")), "Liste_Anzahl");
    Reihenfolge_Label = benannt(new QLabel(QStringLiteral("Reihenfolge:")), "Reihenfolge_Label");
    Reihenfolge = benannt(new QScrollBar(Qt::Vertical), "Reihenfolge");
    // The scroll bar serves as a pair of arrows. It rests at 2; a click on the upper arrow gives
    // 1, on the lower one 3, and Reihenfolge_Change puts it back.
    Reihenfolge->setRange(1, 3);
    Reihenfolge->setSingleStep(1);
    Reihenfolge->setPageStep(1);
    Reihenfolge->setValue(2);
    Reihenfolge->setToolTip(QStringLiteral("Reihenfolge"));
    starten = Knopf("mit WinAmp &starten...", "starten");
    löschen = Knopf("dieses löschen", "löschen");
    alle_löschen = Knopf("alle löschen", "alle_löschen");

    // The list fills the window; below it two columns of half its width: on the left the start
    // button (two lines high) and the move control, on the right the count and the two delete
    // buttons.
    auto* spalten = new QGridLayout;
    spalten->addWidget(starten, 0, 0, 2, 1);
    auto* zaehler = new QHBoxLayout;
    zaehler->addWidget(Anz_Label);
    zaehler->addWidget(Liste_Anzahl, 1);
    spalten->addLayout(zaehler, 0, 1);
    spalten->addWidget(löschen, 1, 1);
    auto* bewegen = new QHBoxLayout;
    bewegen->addWidget(Reihenfolge_Label);
    bewegen->addWidget(Reihenfolge);
    bewegen->addStretch();
    spalten->addLayout(bewegen, 2, 0);
    spalten->addWidget(alle_löschen, 2, 1);
    spalten->setColumnStretch(0, 1);
    spalten->setColumnStretch(1, 1);
    // A push button keeps its height by default; without this policy it would not fill the two
    // rows it spans.
    starten->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The move control is one line high: its two arrows only.
    Reihenfolge->setFixedHeight(alle_löschen->sizeHint().height());
    auto* fenster = new QVBoxLayout(this);
    // A plain QWidget has no place for a menu bar, so the layout holds it and keeps it above the
    // margins.
    fenster->setMenuBar(Menüleiste);
    fenster->setContentsMargins(Rand, Rand, Rand, Rand);
    fenster->addWidget(Liste, 1);
    fenster->addLayout(spalten);

    // The menu entries use triggered and not toggled: setChecked does not send it, so setze_Haken
    // can change the ticks without running the handlers.
    connect(Playlist_starten, &QAction::triggered, this, [this] { starten_Click(); });
    connect(erstelle_DB_Liste, &QAction::triggered, this, [this] { erstelle_DB_Liste_Click(); });
    connect(erstelle_Datenbank, &QAction::triggered, this, [this] { erstelle_Datenbank_Click(); });
    connect(Dateigröße, &QAction::triggered, this, [this] { Dateigröße_Click(); });
    connect(Playlist_sortieren, &QAction::triggered, this, [this] { Playlist_sortieren_Click(); });
    connect(Neu_Eintrag, &QAction::triggered, this, [this] { Neu_Click(); });
    connect(speichern, &QAction::triggered, this, [this] { speichern_Click(); });
    connect(öffnen, &QAction::triggered, this, [this] { öffnen_Click(); });
    // Goes through closeEvent, so leaving by the menu asks about unsaved entries just as the
    // window's close button does.
    connect(beenden, &QAction::triggered, this, &QWidget::close);
    connect(AOT, &QAction::triggered, this, [this] { AOT_Click(); });
    for (int i = 1; i <= 3; ++i)
        connect(autoshow[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { autoshow_Click(i); });
    connect(Position_merken, &QAction::triggered, this, [this] { Position_merken_Click(); });
    connect(zentrieren, &QAction::triggered, this, [this] { zentrieren_Click(); });
    connect(minimieren, &QAction::triggered, this, [this] { minimieren_Click(); });
    connect(starten, &QPushButton::clicked, this, [this] { starten_Click(); });
    connect(löschen, &QPushButton::clicked, this, [this] { löschen_Click(); });
    connect(alle_löschen, &QPushButton::clicked, this, [this] { alle_löschen_Click(); });
    // Every change of the value runs the handler, also one made by the program or the menu.
    connect(Reihenfolge, &QScrollBar::valueChanged, this, [this] { Reihenfolge_Change(); });

    // The right button pops up the playlist menu of the popup-menu window; a song dragged from
    // the main window's list is added.
    new Ereignisfilter(Liste->viewport(), [this](QEvent* e) {
        // A QListWidget gets its mouse and drag events at the viewport, so the filter sits there
        // and not on the list itself.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) return false;
            Kontextmenü::zeige_Kontextmenue(f_.Kontextmenü_Fenster.get(), 3);
            return true;
        default:
            // The drag ends first; its question, when the song is listed already, comes after.
            return Liedablage::Ereignis(e, this, [this](std::int32_t nr) { add_Lied(nr, true); });
        }
    });

    // The entries of the popup menu of the list.
    const Kontextmenüs& popup = *f_.Kontextmenü_Fenster;
    // These actions belong to another window. With this as the context, the connections end when
    // the playlist window is destroyed, and no handler runs on a dead object.
    connect(popup.Eintrag("Playlist_starten"), &QAction::triggered, this, [this] { starten_Click(); });
    connect(popup.Eintrag("Palöschen"), &QAction::triggered, this, [this] { löschen_Click(); });
    connect(popup.Eintrag("Pllöschen"), &QAction::triggered, this, [this] { alle_löschen_Click(); });
    // Comes last, so that the main window gets the pointer only when all controls and connections
    // stand.
    f_.Playlist_Fenster = this;
}

// The main window must still exist here. Its pointer is cleared only if it names this object, so
// that another playlist window entered since then stays known. The limits are released only if
// entladen has not done so already.
Playlist::~Playlist() {
    if (f_.Playlist_Fenster == this) f_.Playlist_Fenster = nullptr;
    if (geladen_) Fenster_Grenze::Fenster_freigeben();
}

// --- Loading and unloading -------------------------------------------------------------------

void Playlist::laden() {
    // With geladen_ still false, this keeps merke_Position from storing the moves and resizes that
    // loading itself causes.
    laedt_ = true;
    ES::Einstellung_Playlist_Status = false;
    // Without a remembered place (or never stored) the window takes the middle of the screen at
    // half the main window's size.
    if (!ES::Einstellung_Playlist_Position_merken || ES::Einstellung_Playlist_Breite <= 0 ||
        ES::Einstellung_Playlist_Hoehe <= 0)
        Lied_Start::zentriere_Playlist_Click(f_);
    // The place is set directly, because platzieren does nothing until geladen_ is true.
    stelle(ES::Einstellung_Playlist_PositionX, ES::Einstellung_Playlist_PositionY, ES::Einstellung_Playlist_Breite,
           ES::Einstellung_Playlist_Hoehe);
    setze_Haken();
    // Each loading starts with an empty list, and -1 selects no row.
    liste_ = Playlist_Liste();
    zeige_Eintraege(-1);

    // The smallest window still shows both columns and one line of the list; the largest is the
    // screen.
    const int m = WT::Pixel_zu_Twips_X(Rand);
    const int h = WT::Pixel_zu_Twips_Y(Anz_Label->sizeHint().height());
    const QFontMetrics schrift = starten->fontMetrics();
    // The controls below the list never overlap: the layout's own minimum holds too.
    const QSize Anordnung = layout()->minimumSize();
    // The larger of two needs: four margins, the frame and twice the text of the start button, or
    // what the layout asks for. With m = 120 the margins alone take 480 twips.
    const int min_Breite = std::max(4 * m + WT::Fensterrahmen_Breite() +
                                        2 * WT::Pixel_zu_Twips_X(schrift.horizontalAdvance(starten->text())),
                                    WT::Pixel_zu_Twips_X(Anordnung.width()));
    const int min_Hoehe = std::max(3 * m + 3 * h + WT::Fensterrahmen_Titel_Hoehe() + WT::Menueleisten_Hoehe() +
                                       WT::Pixel_zu_Twips_Y(schrift.boundingRect(QStringLiteral("Ag")).height()),
                                   WT::Pixel_zu_Twips_Y(Anordnung.height()));
    const QSize bildschirm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    Fenster_Grenze::begrenze_Fenster(this, min_Breite, WT::Pixel_zu_Twips_X(bildschirm.width()), min_Hoehe,
                                     WT::Pixel_zu_Twips_Y(bildschirm.height()));
    // From here on a Fenster_freigeben is owed for the limits just set. entladen or the destructor
    // makes that call, and both go by this flag so that it happens once.
    geladen_ = true;
    laedt_ = false;
    ES::Einstellung_Playlist_Status = true;
}

// Drops the entries without asking, so the callers that can lose unsaved ones go through
// darf_schliessen first. merke_Position has to run before anything else: it stores nothing once
// geladen_ is false or the window is hidden.
void Playlist::entladen() {
    merke_Position();
    ES::Einstellung_Playlist_Status = false;
    ES::Einstellung_Playlist_Always_on_top = AOT->isChecked();
    Fenster_Grenze::Fenster_freigeben();
    geladen_ = false;
    liste_ = Playlist_Liste();
    zeige_Eintraege(-1);
    hide();
}

// Sets every tick from the settings. Of the three autoshow entries the one whose index equals the
// setting is ticked: 2 ticks only the second, and a value outside 1 to 3 ticks none.
void Playlist::setze_Haken() {
    AOT->setChecked(ES::Einstellung_Playlist_Always_on_top);
    for (int i = 1; i <= 3; ++i)
        autoshow[static_cast<std::size_t>(i)]->setChecked(ES::Einstellung_Playlist_autoshow == i);
    Position_merken->setChecked(ES::Einstellung_Playlist_Position_merken);
    minimieren->setChecked(ES::Einstellung_Playlist_Minimieren);
}

void Playlist::zeigen() {
    // A window that is loaded already keeps its entries; it is only shown again and brought to the
    // front.
    if (!geladen_) laden();
    show();
    if (ES::Einstellung_Playlist_Always_on_top) WT::immer_im_Vordergrund(this, true);
    raise();
}

bool Playlist::darf_schliessen(bool erzwungen) {
    // A forced close or the end of the session passes without a question, even when entries are
    // unsaved.
    if (erzwungen || forms::shuttingDown() || liste_.gespeichert()) return true;
    const int antwort = forms::MsgBox(QStringLiteral("Die aktuelle Playlist ist noch nicht gespeichert!") + CR + CR +
                                          QStringLiteral("Wollen sie diese noch vor dem beenden speichern?"),
                                      forms::vbYesNoCancel | forms::vbQuestion, QStringLiteral("Playlist beenden"));
    if (antwort == forms::vbCancel) return false;
    // No lets the window close at once. Yes does so only if speichern_Click succeeds, so a
    // cancelled file dialog or a failed write keeps the window and its entries.
    return antwort != forms::vbYes || speichern_Click();
}

void Playlist::closeEvent(QCloseEvent* event) {
    // An unloaded window has nothing to ask about or to unload; a close that reaches it is simply
    // accepted, and entladen does not run a second time.
    if (geladen_ && !darf_schliessen(false)) {
        event->ignore();
        return;
    }
    event->accept();
    if (geladen_) entladen();
}

// Returns false only when the window is to stay open, because the user cancelled or the saving did
// not come about. A window that is not loaded never objects and leaves the status setting as it
// is.
bool Playlist::schliessen_mit_Hauptfenster(bool erzwungen) {
    if (!geladen_) return true;
    if (!darf_schliessen(erzwungen)) return false;
    // entladen turns the status off, so the status can be set to true only after this call.
    entladen();
    // It was open at the end: autoshow 3 opens it again at the next start.
    ES::Einstellung_Playlist_Status = true;
    return true;
}

// --- Place and state -------------------------------------------------------------------------

void Playlist::merke_Position() {
    // A minimised or maximised window has no size worth keeping, and storing it would overwrite
    // the normal place. The place is stored whether or not Position_merken is on; laden decides if
    // it is used.
    if (!geladen_ || laedt_ || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
    // x and y include the window frame, width and height leave it out. move and resize in stelle
    // take them in the same way, so the four values fit together.
    ES::Einstellung_Playlist_PositionX = WT::Pixel_zu_Twips_X(x());
    ES::Einstellung_Playlist_PositionY = WT::Pixel_zu_Twips_Y(y());
    ES::Einstellung_Playlist_Breite = WT::Pixel_zu_Twips_X(width());
    ES::Einstellung_Playlist_Hoehe = WT::Pixel_zu_Twips_Y(height());
}

void Playlist::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves made by the program arrive here too, so a place set through platzieren on a visible
    // window is stored like one chosen with the mouse.
    merke_Position();
}

void Playlist::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    merke_Position();
}

// Takes over the whole state it is given, not just the minimised part, and only while the
// minimieren setting is on.
void Playlist::Fensterzustand(Qt::WindowStates zustand) {
    if (geladen_ && ES::Einstellung_Playlist_Minimieren) setWindowState(zustand);
}

// Hides without unloading: the entries and their unsaved state remain, and zeigen brings the
// window back without laden.
void Playlist::verstecken() {
    if (geladen_) hide();
}

void Playlist::platzieren(std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe) {
    // Takes twips. Before loading the call has no effect, since laden places the window from the
    // settings.
    if (geladen_) stelle(links, oben, breite, hoehe);
}

void Playlist::stelle(std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe) {
    move(WT::Twips_zu_Pixel_X(links), WT::Twips_zu_Pixel_Y(oben));
    resize(WT::Twips_zu_Pixel_X(breite), WT::Twips_zu_Pixel_Y(hoehe));
}

// --- The list --------------------------------------------------------------------------------

void Playlist::zeige_Anzahl() { Liste_Anzahl->setText(QString::number(liste_.Anzahl())); }

// Rebuilds all rows from liste_. Clearing also drops the selection, so the caller names the row to
// select; -1 or a row past the end leaves none selected.
void Playlist::zeige_Eintraege(int auswahl) {
    Liste->clear();
    Liste->addItems(liste_.Texte());
    if (auswahl >= 0 && auswahl < Liste->count()) Liste->setCurrentRow(auswahl);
    zeige_Anzahl();
}

void Playlist::add_Lied(std::int32_t nr, bool nachfragen) {
    // Only songs of the open database.
    if (nr < 1 || nr > Datenbank::Anzahl_Lieder) return;
    bool hinzufuegen = true;
    if (nachfragen) {
        // Each entry that holds the song asks once; the last answer counts.
        for (int i = liste_.Vorkommen(nr); i > 0; --i)
            hinzufuegen =
                forms::MsgBox(QStringLiteral("Dieses Lied befindet sich bereits in der Playlist.") + CR + CR +
                                  QStringLiteral("Wollen sie es trotzdem nochmal hinzufügen?"),
                              forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lied hinzufügen")) == forms::vbYes;
    }
    if (!hinzufuegen) return;
    liste_.anhaengen(nr);
    // Only the new row is added, which keeps the selection. This relies on the widget having held
    // exactly the entries of liste_ before.
    Liste->addItem(liste_.Texte().back());
    zeige_Anzahl();
}

void Playlist::aktualisieren() {
    if (!geladen_) return;
    liste_.aktualisiere();
    // The row is read before the rows are cleared. If row 5 was selected and only five entries are
    // left, rows 0 to 4, nothing is selected.
    zeige_Eintraege(Liste->currentRow());
}

void Playlist::löschen_Click() {
    const int k = Liste->currentRow();
    if (liste_.leer() || k < 0) return;
    // loesche returns the row to select next, negative for none. It is selected only after the
    // widget's row is gone, because it counts in the shortened list.
    const int neu = liste_.loesche(k);
    // takeItem passes the item to the caller, so it must be deleted here.
    delete Liste->takeItem(k);
    if (neu >= 0) Liste->setCurrentRow(neu);
    zeige_Anzahl();
}

void Playlist::alle_löschen_Click() {
    if (liste_.leer()) return;
    // A single entry goes without a question; from two on the user has to confirm.
    if (liste_.Anzahl() > 1 &&
        forms::MsgBox(
            QStringLiteral("Wollen sie wirklich alle %1 Lieder aus der Playliste löschen?").arg(liste_.Anzahl()),
            forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lieder löschen")) != forms::vbYes)
        return;
    liste_.leere();
    zeige_Eintraege(-1);
}

// Returns true only when an empty, new list stands. The user may be asked twice: whether to save,
// and then, with two or more entries, whether to delete them all. Cancelling, a failed saving or a
// No to the deletion returns false.
bool Playlist::Neu_Click() {
    if (!liste_.gespeichert()) {
        const int antwort = forms::MsgBox(QStringLiteral("Wollen sie die aktuelle Playlist noch speichern?"),
                                          forms::vbYesNoCancel | forms::vbQuestion, QStringLiteral("neue Playlist"));
        if (antwort == forms::vbCancel) return false;
        if (antwort == forms::vbYes && !speichern_Click()) return false;
    }
    alle_löschen_Click();
    // Kept entries (No to clearing all) stay as they were.
    if (!liste_.leer()) return false;
    // An empty new list must not count as unsaved, or the next close would ask about it.
    liste_.setze_gespeichert();
    return true;
}

void Playlist::Reihenfolge_Change() {
    const int wert = Reihenfolge->value();
    // Setting the value back to 2 at the end calls this handler again; this line ends that inner
    // call.
    if (wert == 2) return;
    const int k = Liste->currentRow();
    // With fewer than two entries or no selected row nothing moves, but the control must still go
    // back to its middle.
    if (liste_.Anzahl() >= 2 && k >= 0) {
        // Value 1 asks for one row up, 3 for one row down. The returned row equals k when the
        // entry stays where it is.
        const int ziel = liste_.verschiebe(k, wert == 1 ? -1 : 1);
        if (ziel != k) {
            QListWidgetItem* eintrag = Liste->takeItem(k);
            // The target counts rows after the removal, so it needs no correction. In A, B, C with
            // k = 0 and ziel = 1, A is taken out and put in at 1, which gives B, A, C.
            Liste->insertItem(ziel, eintrag);
            Liste->setCurrentRow(ziel);
        }
    }
    // Without this a second click on the same arrow would do nothing: the value would already be
    // at the end of its range and valueChanged would not be sent.
    Reihenfolge->setValue(2);
}

void Playlist::Playlist_sortieren_Click() {
    if (liste_.leer()) return;
    liste_.sortiere();
    // The rows have new places after sorting, so the old row number would select a different song;
    // none is selected.
    zeige_Eintraege(-1);
}

void Playlist::Dateigröße_Click() {
    // Read once, so that the window is put back on top exactly when it was taken down. The setting
    // itself stays untouched.
    const bool oben = ES::Einstellung_Playlist_Always_on_top;
    // The message would stand behind a window that stays on top.
    if (oben) WT::immer_im_Vordergrund(this, false);
    forms::MsgBox(Playlist_Liste::Groessen_Meldung(liste_.Dateigroesse()), forms::vbInformation,
                  QStringLiteral("Dateigröße der Playlist"));
    if (oben) WT::immer_im_Vordergrund(this, true);
}

// --- Files -----------------------------------------------------------------------------------

bool Playlist::schreibe_Playlist(const QString& pfad, bool sichern) {
    // speichere serves the file the user chose, schreibe the player's fixed file. A failure of
    // either one shows the same message and returns false.
    if (sichern ? liste_.speichere(pfad) : liste_.schreibe(pfad)) return true;
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Playlist ") + pfad +
                      QStringLiteral(" aufgetreten!"),
                  forms::vbInformation, QStringLiteral("Playlist schreiben"));
    return false;
}

// True means that the caller may go on. An empty list has nothing to save and counts as success; a
// cancelled dialog or a failed write gives false, which stops darf_schliessen and Neu_Click.
bool Playlist::speichern_Click() {
    if (liste_.leer()) return true;
    const QString pfad = Dateiwahl(this, true);
    if (pfad.isEmpty()) return false;
    return schreibe_Playlist(pfad, true);
}

void Playlist::öffnen_Click() {
    const QString pfad = Dateiwahl(this, false);
    // Cancelling and a file that is not there both end without a message.
    if (pfad.isEmpty() || !Werkzeuge::Datei_existiert(pfad)) return;
    const QString titel = QStringLiteral("Playlist öffnen");
    const std::optional<M3U::Gelesen> gelesen = Playlist_Liste::lies(pfad);
    // A file that cannot be read is reported before liste_ is touched, so the present entries
    // stay.
    if (!gelesen) {
        forms::MsgBox(
            Dateiformat::mit_Datei(QStringLiteral("Es ist ein Fehler beim laden der Playlist aufgetreten!"), pfad),
            forms::vbInformation, titel);
        return;
    }
    const int genommen = liste_.uebernimm(*gelesen);
    // When no song was taken over, the rows and the selection are left alone.
    if (genommen > 0) zeige_Eintraege(-1);
    // The plural's n is joined to the verb: 1 gives "Es wurde 1 Lied", 3 gives "Es wurden 3
    // Lieder", and 0 takes the plural too.
    forms::MsgBox(QStringLiteral("Es wurde") +
                      (genommen == 1 ? QStringLiteral(" 1 Lied")
                                     : QStringLiteral("n ") + QString::number(genommen) + QStringLiteral(" Lieder")) +
                      QStringLiteral(" aus dieser Datenbank in der Playlist gefunden."),
                  forms::vbInformation, titel);
}

void Playlist::starten_Click() {
    if (liste_.leer()) return;
    // The fixed playlist that the player is given; the list stays as unsaved as it was.
    const QString pfad = Lied_Dienste::Playlist_Datei();
    // The file cannot be written while its folder is missing. The result is not looked at here,
    // since a folder that could not be made shows up as a failed write in the next step.
    QDir().mkpath(QFileInfo(pfad).path());
    // The player is started only with a file that was written completely enough for schreibe to
    // report success.
    if (schreibe_Playlist(pfad, false)) WinAmp_Steuerung::starte_Playlist_Datei(pfad);
}

// --- Into the main window and a new database -------------------------------------------------

void Playlist::erstelle_DB_Liste_Click() {
    // The main list shows songs, not albums.
    if (f_.Datenbank_Modus->currentIndex() != 0) f_.Datenbank_Modus->setCurrentIndex(0);
    Liederliste::zeige_Lieder(f_, liste_.Nummern());
}

void Playlist::erstelle_Datenbank_Click() {
    // While the main window waits for one of its dialogs (an intake among them), the database
    // stays as it is.
    if (liste_.leer() || !f_.isEnabled() || Lied_Eintrag::Aufnahme_laeuft()) return;
    // The new database takes the categories of this one, by their names.
    DB_Hinzufuegen::Quell_Verzeichnis_Hinzufuegen = Datenbank::DB_Verzeichnis;
    DB_Hinzufuegen::Kat_Anzahl_Hinzufuegen = Datenbank::Anzahl_Kategorien;
    // Fills every slot and not just the used ones, so that no name from an earlier run is left.
    // With 5 categories, slots 1 to 5 take the names and those from 6 on become empty.
    for (int i = 1; i <= Datenbank::Max_Kategorien; ++i)
        DB_Hinzufuegen::Kat_Namen_Hinzufuegen[static_cast<std::size_t>(i)] =
            i <= Datenbank::Anzahl_Kategorien ? Datenbank::Kategorie_Name[static_cast<std::size_t>(i)] : QString();
    aufnahme_.Reset();
    // The songs are gathered while their numbers still belong to the open database and before
    // entladen empties liste_. Each song adds one text, one path with its category and one size,
    // which keeps the three in step.
    for (const std::int32_t nr : liste_.Nummern()) {
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        aufnahme_.add_MP3_Tag(Playlist_Liste::Anzeigetext(nr));
        aufnahme_.add_Lied(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr), lied.Kategorie);
        aufnahme_.add_MP3_Größe(lied.Dateigröße);
    }
    liste_.setze_gespeichert();
    entladen();
    // Only a database that was really created goes on to the intake; otherwise the songs gathered
    // above are reset.
    if (!Datenbank_Wechsel::Datenbank_erstellen(f_, false, true)) {
        aufnahme_.Reset();
        return;
    }
    if (f_.Datenbank_Modus->currentIndex() != 0) f_.Datenbank_Modus->setCurrentIndex(0);
    aufnahme_.activate(Neue_Lieder::Quelle::Datenbank, false);
}

// --- Settings --------------------------------------------------------------------------------

void Playlist::AOT_Click() {
    // Qt has already flipped the tick. The setting is flipped on its own and the tick then set
    // from it, so the two agree afterwards even if they differed before.
    ES::Einstellung_Playlist_Always_on_top = !ES::Einstellung_Playlist_Always_on_top;
    AOT->setChecked(ES::Einstellung_Playlist_Always_on_top);
    WT::immer_im_Vordergrund(this, ES::Einstellung_Playlist_Always_on_top);
}

void Playlist::autoshow_Click(int index) {
    ES::Einstellung_Playlist_autoshow = static_cast<std::uint8_t>(index);
    // Each tick flips by itself on a click. Choosing the entry that is ticked already would clear
    // it, and setting all three again restores it and clears the other two.
    setze_Haken();
}

void Playlist::Position_merken_Click() {
    // Takes effect at the next laden; the window does not move now.
    ES::Einstellung_Playlist_Position_merken = !ES::Einstellung_Playlist_Position_merken;
    Position_merken->setChecked(ES::Einstellung_Playlist_Position_merken);
}

void Playlist::minimieren_Click() {
    // Nothing happens to the window at once; Fensterzustand reads the setting each time it is
    // called.
    ES::Einstellung_Playlist_Minimieren = !ES::Einstellung_Playlist_Minimieren;
    minimieren->setChecked(ES::Einstellung_Playlist_Minimieren);
}

void Playlist::zentrieren_Click() { Lied_Start::zentriere_Playlist_Click(f_); }
