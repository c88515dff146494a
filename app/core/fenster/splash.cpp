#include "app/core/fenster/splash.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/datenbank_info.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fensterflags.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/dialogwait.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/val.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The window keeps the fixed places of its controls: the symbol glides across them.
constexpr int Breite = 460;
constexpr int Hoehe = 290;
constexpr int Symbolgroesse = 72;
constexpr int Symbolrand = 24; // the symbol's first left and top position

const QString Autorzeile = QStringLiteral("Autor: das Soravel-Team");
const QString Copyrightzeile = QStringLiteral("Copyright © das Soravel-Team. Alle Rechte vorbehalten.");

// The splash window while it lives; there is one at a time.
Splash* dieses_Fenster = nullptr;

QLabel* Beschriftung(QWidget* fenster, const QString& name, const QString& text, int punkte, bool fett) {
    auto* label = benannt(new QLabel(text, fenster), name);
    QFont schrift = label->font();
    if (punkte > 0) schrift.setPointSize(punkte);
    schrift.setBold(fett);
    label->setFont(schrift);
    return label;
}

} // namespace

QPixmap Splash::Programmsymbol(int k) {
    QPixmap bild(k, k);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mitte(k / 2.0, k / 2.0);
    const double r = k / 2.0 - 1;

    // A record with its grooves and label ...
    QRadialGradient verlauf(mitte, r);
    verlauf.setColorAt(0, QColor(90, 90, 105));
    verlauf.setColorAt(1, QColor(18, 18, 26));
    p.setPen(QPen(QColor(8, 8, 12), 1));
    p.setBrush(verlauf);
    p.drawEllipse(mitte, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    for (double rille = r * 0.45; rille < r * 0.95; rille += r * 0.1) p.drawEllipse(mitte, rille, rille);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 55, 40));
    p.drawEllipse(mitte, r * 0.34, r * 0.34);
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(mitte, r * 0.06, r * 0.06);

    // ... and two beamed notes in front of it.
    QPainterPath noten;
    const auto kopf = [&](double x, double y) {
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), 0.10 * k, 0.07 * k);
        noten.addPath(QTransform().translate(x * k, y * k).rotate(-20).map(ellipse));
    };
    kopf(0.50, 0.80);
    kopf(0.82, 0.72);
    const double staerke = 0.045 * k;
    noten.addRect(QRectF(0.575 * k, 0.30 * k, staerke, 0.47 * k));
    noten.addRect(QRectF(0.895 * k - staerke, 0.22 * k, staerke, 0.47 * k));
    noten.addPolygon(QPolygonF({QPointF(0.575 * k, 0.30 * k), QPointF(0.895 * k, 0.22 * k),
                                QPointF(0.895 * k, 0.33 * k), QPointF(0.575 * k, 0.41 * k)}));
    noten.closeSubpath();
    noten.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(70, 45, 0), std::max(1.0, k / 48.0)));
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(noten.simplified());
    return bild;
}

Splash::Splash(Splash_Hooks& hooks, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), hooks_(&hooks),
      // Closing the chooser by the window system ends the program, as "Programm-Ende" does.
      warten(new forms::DialogWait(this, forms::DialogWait::FrameClose::Cancel)) {
    warten->setParent(this); // the wait goes with the window
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(Dateiformat::Programmtitel());
    setFixedSize(Breite, Hoehe);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(Breite / 2, Hoehe / 2));

    Symbol = benannt(new QLabel(this), QStringLiteral("Symbol"));
    Symbol->setPixmap(Programmsymbol(Symbolgroesse));
    Symbol->setGeometry(Symbolrand, Symbolrand, Symbolgroesse, Symbolgroesse);

    const int x = Symbolrand + Symbolgroesse + 24;
    const int w = Breite - x - 16;
    Programm_Name = Beschriftung(this, QStringLiteral("Programm_Name"), Dateiformat::Programmtitel(), 16, true);
    Programm_Name->setGeometry(x, 28, w, 36);
    Programm_Version = Beschriftung(this, QStringLiteral("Programm_Version"), Dateiformat::Programmversion, 0, true);
    Programm_Version->setGeometry(x, 66, w, 22);
    Autor = Beschriftung(this, QStringLiteral("Autor"), Autorzeile, 0, false);
    Autor->setGeometry(x, 128, w, 22);
    Copyright = Beschriftung(this, QStringLiteral("Copyright"), Copyrightzeile, 0, false);
    Copyright->setGeometry(x, 152, w, 44);
    Copyright->setWordWrap(true);
    Copyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Status = Beschriftung(this, QStringLiteral("Status"), QString(), 0, false);
    Status->setGeometry(16, Hoehe - 54, Breite - 32, 44);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The chooser's controls take the place of the labels, which it hides.
    Liste = benannt(new QListWidget(this), QStringLiteral("Liste"));
    Liste->setGeometry(16, 16, 290, Hoehe - 78);
    static const char* const Texte[][2] = {
        {"&Diese öffnen", "öffnet die in der Liste gewählte Datenbank"},
        {"&andere öffnen...", "öffnet eine nicht in der Liste aufgeführte Datenbank"},
        {"&neue erstellen", "erstellt eine neue Datenbank"},
        {"Programm-&Ende", "Beendet das Proramm"},
    };
    const int knopf_x = Liste->geometry().right() + 12;
    for (int i = 1; i <= 4; ++i) {
        Button[i] =
            benannt(new QPushButton(QString::fromUtf8(Texte[i - 1][0]), this), QStringLiteral("Button(%1)").arg(i));
        Button[i]->setToolTip(QString::fromUtf8(Texte[i - 1][1]));
        Button[i]->setGeometry(knopf_x, 16 + (i - 1) * 38, Breite - knopf_x - 16, 30);
        connect(Button[i], &QPushButton::clicked, this, [this, i] { Button_Click(i); });
    }
    // A click on the entry that is already selected shows its text again; the keys change the
    // selection without a click.
    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] { Liste_Click(); });
    connect(Liste, &QListWidget::itemClicked, this, [this] { Liste_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Button_Click(1); });

    // Loaded: the other windows can tell; the chooser waits hidden.
    Fensterflags::Splash_geladen = true;
    dieses_Fenster = this;
    Liste->hide();
    for (int i = 1; i <= 4; ++i) Button[i]->hide();
}

Splash::~Splash() {
    Fensterflags::Splash_geladen = false;
    if (dieses_Fenster == this) dieses_Fenster = nullptr;
}

void Splash::entladen() {
    if (dieses_Fenster) dieses_Fenster->close();
}

void Splash::closeEvent(QCloseEvent* event) {
    Fensterflags::Splash_geladen = false;
    event->accept();
}

void Splash::paintEvent(QPaintEvent*) {
    // The window has no frame of the window system; it draws a thin one of its own.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Splash::nach_vorne() {
    raise();
    activateWindow();
}

bool Splash::lade_erste_Datenbank() {
    show();
    nach_vorne();
    repaint();
    using Datenbank::DB_Verzeichnis;
    if (Einstellungen::geoeffnete_Datenbanken_Anzahl > 0) {
        Status->setText(QStringLiteral("suche zuletzt geöffnete Datenbank..."));
        Status->repaint();
        DB_Verzeichnis = Einstellungen::geoeffnete_Datenbanken[1];
    } else {
        DB_Verzeichnis.clear();
    }
    if (!Werkzeuge::Verzeichnis_existiert(DB_Verzeichnis)) zeige_Datenbank_Auswahl();

    // The main window closes this window when the database is loaded; the hooks stay.
    Splash_Hooks& h = *hooks_;
    if (!DB_Verzeichnis.isEmpty()) {
        DB_Verzeichnis = Werkzeuge::Pfad_mit_Backslash(DB_Verzeichnis);
        if (erstellt || Datenbank::oeffne_Datenbank()) {
            h.Datenbank_geladen(true);
            h.pruefe_Kommandozeile_RA();
        } else {
            DB_Verzeichnis.clear();
        }
    }
    if (DB_Verzeichnis.isEmpty()) {
        // Nothing was loaded, so nothing is written when the program ends.
        Datenbank::Datenbank_speichern = false;
        Einstellungen::Einstellungen_speichern = false;
        if (isVisible()) close();
        h.Hauptfenster_entladen();
        return false;
    }
    if (isVisible()) close();
    return true;
}

void Splash::gleite_Symbol_in_die_Ecke() {
    const std::int32_t d = rt::CLng(Symbol->x() / 20.0);
    for (int i = 1; i <= 20; ++i) {
        Symbol->move((20 - i) * d, (20 - i) * d);
        QApplication::processEvents();
        Symbol->repaint();
        rt::Sleep(10);
    }
}

void Splash::zeige_Datenbank_Auswahl() {
    gleite_Symbol_in_die_Ecke();
    for (QLabel* label : {Symbol, Programm_Name, Programm_Version, Autor, Copyright}) label->hide();
    Status->setText(QStringLiteral("letzte geöffnete Datenbank nicht gefunden!"));

    Liste->clear();
    Info_gelesen.fill(false);
    const int anzahl = std::min<int>(Einstellungen::geoeffnete_Datenbanken_Anzahl, Einstellungen::Max_Liste);
    for (int i = 1; i <= anzahl; ++i) Liste->addItem(Einstellungen::geoeffnete_Datenbanken[i]);
    Liste->show();
    for (int i = 1; i <= 4; ++i) Button[i]->show();
    Button[1]->setFocus();

    erstellt = false;
    warten->exec();
    // Closed by the window system, or the program ends: no database, as with "Programm-Ende".
    if (!warten->finished() && !erstellt) Datenbank::DB_Verzeichnis.clear();
}

void Splash::Button_Click(int index) {
    using Datenbank::DB_Verzeichnis;
    switch (index) {
    case 1: {
        const int zeile = gewaehlte_Zeile();
        if (zeile < 0) return;
        Status->setText(QStringLiteral("öffne Datenbank..."));
        Status->repaint();
        const QString ordner = Liste->item(zeile)->text();
        if (Werkzeuge::Verzeichnis_existiert(ordner)) {
            DB_Verzeichnis = ordner;
            warten->finish();
        } else {
            forms::MsgBox(QStringLiteral("Diese Datenbank existiert nicht mehr, oder es ist im moment kein Zugriff "
                                         "darauf möglich."),
                          forms::vbInformation, QStringLiteral("Datenbank öffnen"));
        }
        return;
    }
    case 2: {
        const QString ordner =
            Verzeichniswahl::waehle_Verzeichnis(hooks_->Hauptfenster(), QStringLiteral("Verzeichnis der Soravel:"));
        if (ordner.isEmpty()) {
            nach_vorne();
            return;
        }
        DB_Verzeichnis = ordner;
        warten->finish();
        return;
    }
    case 3: {
        // No database is loaded yet, so nothing may be saved before the new one is made; and
        // none of its categories can be taken over. When nothing is created, a database opened
        // afterwards is saved at the end as usual.
        const bool speichern_vorher = Datenbank::Datenbank_speichern;
        Datenbank::Datenbank_speichern = false;
        if (hooks_->Datenbank_erstellen(false, false)) {
            erstellt = true;
            warten->finish();
        } else {
            Datenbank::Datenbank_speichern = speichern_vorher;
            nach_vorne();
        }
        return;
    }
    case 4:
        DB_Verzeichnis.clear();
        warten->finish();
        return;
    default: return;
    }
}

int Splash::gewaehlte_Zeile() const {
    const QList<QListWidgetItem*> gewaehlt = Liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : Liste->row(gewaehlt.first());
}

void Splash::Liste_Click() {
    const int zeile = gewaehlte_Zeile();
    if (zeile < 0) return;
    const int i = zeile + 1;
    if (!Info_gelesen[i]) {
        Status->setText(QStringLiteral("lese Informationen..."));
        Status->repaint();
        const std::optional<QString> text = Datenbank_Info::Informationen(Liste->item(zeile)->text());
        // A file that could not be read is read again at the next click.
        Info_gelesen[i] = text.has_value();
        Info_Text[i] = text.value_or(QString());
    }
    Status->setText(Info_Text[i]);
}
