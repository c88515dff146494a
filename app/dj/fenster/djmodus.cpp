#include "app/dj/fenster/djmodus.h"

#include "app/albums/fenster/album_waehlen.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/lied_ziehen.h"
#include "app/dj/djmodus_layout.h"
#include "app/dj/fenster/listenzug.h"
#include "app/dj/fenster/tastenbilder.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/caption.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/qt/outsidecontrols.h"
#include "platform/forms/qt/qt_dialogs.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

namespace L = DJModus_Layout;
using Regler = DJModus_Zustand::Regler;

const QString Knopfklasse = QStringLiteral("VORLOLib4.Vorlo");

// Member numbers of the button control.
constexpr com::DispId DISPID_BackColorContainer = 29;
constexpr com::DispId DISPID_ForeColor = 46;
constexpr com::DispId DISPID_BackColor = 45;
constexpr com::DispId DISPID_BackColorMouseOver = 81;
constexpr com::DispId DISPID_Caption = -518;
constexpr com::DispId DISPID_SetSurfaceColor = 68;
constexpr com::DispId DISPID_SetPictureFromMemory = 55;
constexpr com::DispId EVENT_Click = -600;

// The text colour of the shared labels and boxes on the console's background.
constexpr std::uint32_t Helle_Schrift = L::RGB(220, 220, 235);

QColor Farbe(std::uint32_t rgb) { return forms::colorOf(static_cast<std::int32_t>(rgb)); }

QString Name(const char* basis, int index) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(basis)).arg(index); }

void platziere(QWidget* w, const L::Rechteck& r) { w->setGeometry(L::in_Pixeln(r)); }

void Schriftfarbe(QWidget* w, std::uint32_t schrift) {
    QPalette pal = w->palette();
    for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(rolle, Farbe(schrift));
    w->setPalette(pal);
}

void faerbe(QWidget* w, std::uint32_t hintergrund, std::optional<std::uint32_t> schrift = std::nullopt) {
    QPalette pal = w->palette();
    // Buttons and check boxes fill their background with the button colour.
    for (const QPalette::ColorRole rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(rolle, Farbe(hintergrund));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    if (schrift) Schriftfarbe(w, *schrift);
}

QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text = {}) {
    return benannt(new QLabel(text, eltern), name);
}

void Schrift(QWidget* w, double punkte, bool fett, bool kursiv = false) {
    QFont font = w->font();
    font.setPointSizeF(punkte);
    font.setBold(fett);
    font.setItalic(kursiv);
    w->setFont(font);
}

// The keys' pictures are drawn on the key colour magenta, which the button leaves out.
const QColor Magenta(255, 0, 255);
const QColor Helle_Taste(235, 235, 245);

// A picture as the button control takes it from memory: a bitmap header and the rows from the
// bottom up, 24 bits per pixel, each row filled to four bytes.
QByteArray gepackte_Bitmap(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const int w = b.width(), h = b.height();
    const int zeile = (w * 3 + 3) & ~3;
    QByteArray dib(40 + zeile * h, '\0');
    auto* d = reinterpret_cast<unsigned char*>(dib.data());
    const auto i4 = [d](int stelle, std::uint32_t wert) {
        for (int k = 0; k < 4; ++k) d[stelle + k] = static_cast<unsigned char>(wert >> (8 * k));
    };
    i4(0, 40);
    i4(4, static_cast<std::uint32_t>(w));
    i4(8, static_cast<std::uint32_t>(h));
    d[12] = 1;
    d[14] = 24;
    i4(20, static_cast<std::uint32_t>(zeile * h));
    for (int y = 0; y < h; ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(b.constScanLine(h - 1 - y));
        unsigned char* ziel = d + 40 + y * zeile;
        for (int x = 0; x < w; ++x) {
            ziel[3 * x] = static_cast<unsigned char>(qBlue(quelle[x]));
            ziel[3 * x + 1] = static_cast<unsigned char>(qGreen(quelle[x]));
            ziel[3 * x + 2] = static_cast<unsigned char>(qRed(quelle[x]));
        }
    }
    return dib;
}

void setze(com::Control& c, com::DispId id, const com::Variant& wert) { com::putProperty(c, id, wert); }

void rufe(com::Control& c, com::DispId id, com::Args args) {
    com::Variant ergebnis;
    c.invoke(id, com::Invoke::Method, args, &ergebnis);
}

// What every key of the console is designed with: its surfaces, a light caption, a picture; the
// colour around a shared key is the console's (a panel's keys take their panel's with its colours).
void gestalte(com::Control& c, const QString& caption, std::optional<Bild> bild,
              std::optional<std::uint32_t> umgebung) {
    rufe(c, DISPID_SetSurfaceColor, {std::int16_t(0), L::RGB(90, 90, 131), std::int16_t(6), std::int16_t(1)});
    rufe(c, DISPID_SetSurfaceColor, {std::int16_t(1), L::RGB(128, 128, 255), std::int16_t(4), std::int16_t(1)});
    for (const std::int16_t flaeche : {2, 3, 4, 5})
        rufe(c, DISPID_SetSurfaceColor, {flaeche, std::uint32_t(0xFFFFFFFF), std::int16_t(4), std::int16_t(1)});
    setze(c, DISPID_ForeColor, L::RGB(235, 235, 245));
    setze(c, DISPID_Caption, caption);
    if (bild) {
        const QByteArray dib = gepackte_Bitmap(Tastenbild(*bild, Magenta, Helle_Taste));
        rufe(c, DISPID_SetPictureFromMemory, {std::int16_t(0), dib, std::int32_t(dib.size())});
    }
    if (umgebung) setze(c, DISPID_BackColorContainer, *umgebung);
}

// The index in a name "Basis(n)", or 0.
int Index_in(const QString& name, const QString& basis) {
    if (!name.startsWith(basis + QLatin1Char('(')) || !name.endsWith(QLatin1Char(')'))) return 0;
    return name.mid(basis.size() + 1, name.size() - basis.size() - 2).toInt();
}

// The local files of a drop of files from the desktop.
QStringList Dateien(const QMimeData* daten) {
    QStringList dateien;
    if (!daten || !daten->hasUrls()) return dateien;
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile()) dateien << url.toLocalFile();
    return dateien;
}

} // namespace

DJModus::DJModus(Soravel& hauptfenster) : com::ControlContainer(nullptr), f_(hauptfenster), zustand_(*this) {
    setObjectName(QStringLiteral("DJModus"));
    setWindowTitle(DJModus_Zustand::Fenstertitel);
    setFixedSize(L::in_Pixeln({0, 0, L::Breite, L::Hoehe}).size());
    setAmbientBackColor(L::Konsolenfarbe);

    for (int i = 1; i <= 4; ++i) Panel_erzeugen(i);
    for (int g = 1; g <= 2; ++g)
        Crossfade[static_cast<std::size_t>(g - 1)] = benannt(new forms::GSlider(this), Name("Crossfade", g));
    Crossfade_OU = benannt(new forms::GSlider(this), "Crossfade_OU");
    for (int c = 1; c <= 20; ++c)
        Kategorie[static_cast<std::size_t>(c - 1)] = benannt(new QCheckBox(this), Name("Kategorie", c));
    Kat_Schemas = benannt(new QListWidget(this), "Kat_Schemas");
    for (int n = 1; n <= 3; ++n) {
        QListWidget* liste = benannt(new QListWidget(this), Name("Liste", n));
        liste->setProperty("Tag", QStringLiteral("Soravel - DJ-Modus Liste %1").arg(n));
        Liste[static_cast<std::size_t>(n - 1)] = liste;
    }
    Schnellsuche = benannt(new QLineEdit(this), "Schnellsuche");
    zustand_.Listen().setze_Besitzer(this);
    for (int n = 1; n <= 3; ++n) {
        Liste[std::size_t(n - 1)]->setUniformItemSizes(true);
        new Listenzug(Liste[std::size_t(n - 1)], [this, n] { return Ziehdaten(n); });
    }
    connect(Schnellsuche, &QLineEdit::textChanged, this,
            [this](const QString& text) { zustand_.Listen().Schnellsuche_Change(text); });
    Schnellsuche->installEventFilter(this);
    for (int c = 1; c <= 20; ++c)
        connect(Kategorie[std::size_t(c - 1)], &QCheckBox::clicked, this,
                [this, c](bool an) { zustand_.Listen().Kategorie_Click(c, an); });
    connect(Kat_Schemas, &QListWidget::itemClicked, this,
            [this] { zustand_.Listen().Kat_Schemas_Click(Kat_Schemas->currentRow()); });
    Fadezeit_Label1 = Beschriftung(this, QStringLiteral("Fadezeit_Label1"), QStringLiteral("Fade"));
    Fadezeit = Beschriftung(this, QStringLiteral("Fadezeit"));
    Fadezeit_Label2 = Beschriftung(this, QStringLiteral("Fadezeit_Label2"), QStringLiteral("Sek."));
    Fadezeit_Scroll = benannt(new forms::GSlider(this), "Fadezeit_Scroll");
    Autozeit_Label1 = Beschriftung(this, QStringLiteral("Autozeit_Label1"), QStringLiteral("Auto"));
    Autozeit = Beschriftung(this, QStringLiteral("Autozeit"));
    Autozeit_Label2 = Beschriftung(this, QStringLiteral("Autozeit_Label2"), QStringLiteral("Sek."));
    Autozeit_Scroll = benannt(new forms::GSlider(this), "Autozeit_Scroll");
    for (QLabel* l : {Fadezeit, Autozeit}) {
        l->setAlignment(Qt::AlignCenter);
        Schrift(l, 12, true);
    }
    for (QLabel* l : {Fadezeit_Label1, Fadezeit_Label2, Autozeit_Label1, Autozeit_Label2})
        l->setAlignment(Qt::AlignCenter);
    Timer = benannt(new QTimer(this), "Timer");
    Timer->setInterval(DJModus_Zustand::Takt_ms);
    connect(Timer, &QTimer::timeout, this, [this] { zustand_.Timer_Timer(); });

    // The sliders' ranges; a move by the user goes to the console.
    const auto verbinde_Regler = [this](forms::GSlider* s, Regler regler, int index) {
        const DJModus_Zustand::Bereich b = DJModus_Zustand::Bereich_von(regler);
        s->setMinimum(b.Min);
        s->setMaximum(b.Max);
        connect(s, &forms::GSlider::Change, this,
                [this, s, regler, index] { zustand_.Regler_geändert(regler, index, s->value()); });
    };
    for (int i = 1; i <= 4; ++i) {
        const Panel& p = Panels[static_cast<std::size_t>(i - 1)];
        verbinde_Regler(p.Player_Lautstärke, Regler::Lautstärke, i);
        verbinde_Regler(p.Player_Position, Regler::Position, i);
        connect(p.Player_Auto_1x, &QCheckBox::clicked, this,
                [this, i](bool an) { zustand_.Player_Auto_1x_Click(i, an); });
        connect(p.Player_Auto_Immer, &QCheckBox::clicked, this,
                [this, i](bool an) { zustand_.Player_Auto_Immer_Click(i, an); });
    }
    verbinde_Regler(Crossfade[0], Regler::Crossfade, 1);
    verbinde_Regler(Crossfade[1], Regler::Crossfade, 2);
    verbinde_Regler(Crossfade_OU, Regler::Crossfade_OU, 1);
    verbinde_Regler(Fadezeit_Scroll, Regler::Fadezeit_Scroll, 1);
    verbinde_Regler(Autozeit_Scroll, Regler::Autozeit_Scroll, 1);
    connect(this, &com::ControlContainer::controlEvent, this, [this](const QString& name, int dispid, com::Args&) {
        if (dispid == EVENT_Click) Taste_geklickt(name);
    });
    verbinde(*this, Eintraege(f_));
}

Menueeintraege<DJModus> DJModus::Eintraege(Soravel& f) {
    const Kontextmenüs& popup = *f.Kontextmenü_Fenster;
    return {{popup.Eintrag("DJM_Playlist"), [](DJModus& d) { d.zustand_.Listen().Liste_laden_Playlist(); }},
            {popup.Eintrag("DJM_Album"), &DJModus::Liste_laden_Album}};
}

// A console that goes without its close leaves no player behind: its state closes them.
DJModus::~DJModus() = default;

void DJModus::Panel_erzeugen(int i) {
    Panel& p = Panels[static_cast<std::size_t>(i - 1)];
    p.Player_Rahmen = benannt(new com::ControlContainer(this), Name("Player_Rahmen", i));
    QWidget* r = p.Player_Rahmen;
    p.Player_Label = Beschriftung(r, Name("Player_Label", i));
    Schrift(p.Player_Label, 24, true, true);
    p.Player_Artist = Beschriftung(r, Name("Player_Artist", i), QStringLiteral("Artist"));
    p.Player_Titel = Beschriftung(r, Name("Player_Titel", i), QStringLiteral("Titel"));
    Schrift(p.Player_Artist, 9.75, true);
    Schrift(p.Player_Titel, 9.75, true);
    p.Player_Lautstärke = benannt(new forms::GSlider(r), Name("Player_Lautstärke", i));
    p.Player_Position = benannt(new forms::GSlider(r), Name("Player_Position", i));
    p.Player_Auto_1x = benannt(new QCheckBox(QStringLiteral("Auto 1x"), r), Name("Player_Auto_1x", i));
    p.Player_Auto_Immer = benannt(new QCheckBox(QStringLiteral("Auto"), r), Name("Player_Auto_Immer", i));
    // The boxes are narrow: their captions take a small font.
    Schrift(p.Player_Auto_1x, 7.5, false);
    Schrift(p.Player_Auto_Immer, 7.5, false);
    p.Player_Auto_Label = Beschriftung(r, Name("Player_Auto_Label", i));
    p.Player_Minus = Beschriftung(r, Name("Player_Minus", i));
    Schrift(p.Player_Minus, 18, true);
    p.Player_Minuten = benannt(new forms::Rsz_7Seg(r), Name("Player_Minuten", i));
    p.Player_Sekunden = benannt(new forms::Rsz_7Seg(r), Name("Player_Sekunden", i));
    p.Player_Minus->installEventFilter(this);
    connect(p.Player_Rahmen, &com::ControlContainer::controlEvent, this,
            [this](const QString& name, int dispid, com::Args&) {
                if (dispid == EVENT_Click) Taste_geklickt(name);
            });

    // Every control of the panel hands a dragged song to the panel; the frame, the labels and the
    // check boxes take dropped files too.
    Ablage_anmelden(p.Player_Rahmen, {i, true});
    for (QWidget* w : p.Beschriftungen()) Ablage_anmelden(w, {i, true});
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.Player_Lautstärke, p.Player_Position, p.Player_Minuten, p.Player_Sekunden})
        Ablage_anmelden(w, {i, false});
}

void DJModus::Ablage_anmelden(QWidget* w, const Ablage& ablage) {
    w->setAcceptDrops(true);
    w->installEventFilter(this);
    ablagen_.push_back({w, ablage});
}

com::Ptr<com::Control> DJModus::Taste(const QString& name) const {
    if (com::Ptr<com::Control> c = control(name)) return c;
    for (const Panel& p : Panels)
        if (com::Ptr<com::Control> c = p.Player_Rahmen->control(name)) return c;
    return {};
}

bool DJModus::Tasten_erzeugen(const L::Konsole& k) {
    const auto Fehler = [](const QString& warum) {
        forms::MsgBox(QStringLiteral("Die Knöpfe der DJ-Konsole lassen sich nicht erzeugen:") + forms::CR + forms::CR +
                          warum,
                      forms::vbExclamation, Dateiformat::Programmtitel());
        return false;
    };
    // A key in a container, designed and placed; the tooltip goes to its window.
    const auto Knopf = [&](com::ControlContainer* in, const QString& name, const L::Rechteck& r, const QString& caption,
                           std::optional<Bild> bild, const QString& tipp,
                           std::optional<std::uint32_t> umgebung) -> bool {
        QString warum;
        const com::Ptr<com::Control> c = in->add(Knopfklasse, name, L::in_Pixeln(r), &warum);
        if (!c) return Fehler(warum.isEmpty() ? Knopfklasse : warum);
        gestalte(*c, caption, bild, umgebung);
        if (QWidget* w = c->window(); w && !tipp.isEmpty()) w->setToolTip(tipp);
        return true;
    };

    static const char* const Fade_Tipps[] = {"fadet von Player 1 zu Player 2",
                                             "fadet von Player 2 zu Player 1",
                                             "fadet von Player 3 zu Player 4",
                                             "fadet von Player 4 zu Player 3",
                                             "fadet von Player 1 und 2 zu Player 3 und 4",
                                             "fadet von Player 3 und 4 zu Player 1 und 2"};
    static const char* const Fade_Pfeile[] = {">>", "<<", ">>", "<<", "vv", "^^"};
    static const char* const Center_Tipps[] = {"setzt den Crossfader für Player 1 und 2 in die Mitte",
                                               "setzt den Crossfader für Player 3 und 4 in die Mitte",
                                               "setzt den Crossfader für Player 1, 2, 3 und 4 in die Mitte"};
    static const char* const Modi[] = {"Lieder", "Playlist", "Wunsch"};
    static const char* const Listen_Tipps[] = {"löscht ein Lied aus der Liste", "ändert die Reihenfolge nach oben",
                                               "ändert die Reihenfolge nach unten", "speichert die Liste ab",
                                               "lädt ein Liste"};
    static const Bild Listen_Bilder[] = {Bild::loeschen, Bild::hoch, Bild::runter, Bild::speichern, Bild::oeffnen};
    const std::uint32_t grund = L::Konsolenfarbe;
    for (int n = 1; n <= 6; ++n)
        if (!Knopf(this, Name("Start_Fade", n), k.Start_Fade[std::size_t(n - 1)],
                   QString::fromLatin1(Fade_Pfeile[n - 1]), std::nullopt, QString::fromUtf8(Fade_Tipps[n - 1]), grund))
            return false;
    for (int n = 1; n <= 3; ++n)
        if (!Knopf(this, Name("Start_Center", n), k.Start_Center[std::size_t(n - 1)], QStringLiteral("Mitte"),
                   std::nullopt, QString::fromUtf8(Center_Tipps[n - 1]), grund))
            return false;
    for (int n = 1; n <= 3; ++n)
        if (!Knopf(this, Name("Listen_Mode", n), k.Listen_Mode[std::size_t(n - 1)], QString::fromLatin1(Modi[n - 1]),
                   std::nullopt, {}, grund))
            return false;
    // A song dragged onto the key of the queue or of list 3 joins that list.
    for (int n = 2; n <= 3; ++n) Ablage_anmelden(control(Name("Listen_Mode", n))->window(), {0, false, n});
    for (int n = 1; n <= 5; ++n) {
        if (!Knopf(this, Name("Listen_Taste", n), k.Listen_Taste[std::size_t(n - 1)], {}, Listen_Bilder[n - 1],
                   QString::fromUtf8(Listen_Tipps[n - 1]), grund))
            return false;
        control(Name("Listen_Taste", n))->window()->hide();
    }
    if (!Knopf(this, QStringLiteral("Kategorie_Schema"), k.Kategorie_Schema, QStringLiteral("Kategorie-Schema"),
               std::nullopt, {}, grund) ||
        !Knopf(this, QStringLiteral("Start_Automatik"), k.Start_Automatik, QStringLiteral("Start Auto..."),
               std::nullopt, {}, grund))
        return false;

    // The keys of every panel.
    for (int i = 1; i <= 4; ++i) {
        const L::Panel& lp = k.Panels[std::size_t(i - 1)];
        com::ControlContainer* r = Panels[std::size_t(i - 1)].Player_Rahmen;
        const struct {
            const char* basis;
            const L::Rechteck& ort;
            Bild bild;
            const char* tipp;
        } tasten[] = {
            {"Player_Taste_Play", lp.Taste_Play, Bild::Play, ""},
            {"Player_Taste_Pause", lp.Taste_Pause, Bild::Pause, ""},
            {"Player_Taste_Playlist", lp.Taste_Playlist, Bild::Playlist, "lädt das erste Lied aus der Playlist"},
            {"Player_Taste_Random", lp.Taste_Random, Bild::Random,
             "lädt ein Zufalls-Lied aus den eingestellten Kategorien und Suchbegriffen"},
            {"Player_Taste_nach1", lp.Taste_nach[0], Bild::nach1, "kopiert ein Lied in den Player"},
            {"Player_Taste_nach2", lp.Taste_nach[1], Bild::nach2, "kopiert ein Lied in den Player"},
            {"Player_Taste_nach3", lp.Taste_nach[2], Bild::nach3, "kopiert ein Lied in den Player"},
            {"Player_Taste_nach4", lp.Taste_nach[3], Bild::nach4, "kopiert ein Lied in den Player"},
        };
        for (const auto& t : tasten) {
            const QString name = Name(t.basis, i);
            if (!Knopf(r, name, t.ort, {}, t.bild, QString::fromUtf8(t.tipp), std::nullopt)) return false;
            Ablage_anmelden(r->control(name)->window(), {i, false});
        }
        for (int n = 1; n <= 4; ++n)
            r->control(QStringLiteral("Player_Taste_nach%1(%2)").arg(n).arg(i))
                ->window()
                ->setVisible(lp.nach_sichtbar[std::size_t(n - 1)]);
    }
    return true;
}

L::Textbreiten DJModus::Textbedarf() const {
    const auto twips = [](int pixel) { return double(pixel * forms::TwipsPerPixelX); };
    const Panel& p = Panels[0];
    L::Textbreiten t;
    t.Auto_1x = twips(p.Player_Auto_1x->sizeHint().width());
    t.Auto_Immer = twips(p.Player_Auto_Immer->sizeHint().width());
    t.Minus = twips(p.Player_Minus->fontMetrics().horizontalAdvance(QLatin1Char('-')));
    t.Kategorien = static_cast<int>(Datenbank::Anzahl_Kategorien);
    for (int c = 1; c <= std::min(t.Kategorien, 20); ++c) {
        double& spalte = c <= 10 ? t.Kategorie_links : t.Kategorie_rechts;
        spalte = std::max(spalte, twips(Kategorie[std::size_t(c - 1)]->sizeHint().width()));
    }
    return t;
}

void DJModus::Layout_anwenden(const L::Konsole& k) {
    for (int i = 1; i <= 4; ++i) {
        const L::Panel& lp = k.Panels[std::size_t(i - 1)];
        Panel& p = Panels[std::size_t(i - 1)];
        platziere(p.Player_Rahmen, lp.Rahmen);
        p.Player_Label->setText(lp.Nummer);
        platziere(p.Player_Label, lp.Label);
        platziere(p.Player_Artist, lp.Artist);
        platziere(p.Player_Titel, lp.Titel);
        platziere(p.Player_Lautstärke, lp.Lautstärke);
        platziere(p.Player_Position, lp.Position);
        platziere(p.Player_Auto_1x, lp.Auto_1x);
        platziere(p.Player_Auto_Immer, lp.Auto_Immer);
        platziere(p.Player_Auto_Label, lp.Auto_Label);
        p.Player_Auto_Label->setText(lp.Auto_Pfeil);
        platziere(p.Player_Minus, lp.Minus);
        platziere(p.Player_Minuten, lp.Minuten);
        platziere(p.Player_Sekunden, lp.Sekunden);
    }
    platziere(Crossfade[0], k.Crossfade[0]);
    platziere(Crossfade[1], k.Crossfade[1]);
    platziere(Crossfade_OU, k.Crossfade_OU);
    platziere(Kat_Schemas, k.Kat_Schemas);
    Kat_Schemas->hide();
    for (std::size_t c = 0; c < 20; ++c) {
        QCheckBox* box = Kategorie[c];
        platziere(box, k.Kategorie[c]);
        box->setVisible(c + 1 <= Datenbank::Anzahl_Kategorien);
        faerbe(box, L::Konsolenfarbe, Helle_Schrift);
    }
    for (std::size_t n = 0; n < 3; ++n) platziere(Liste[n], k.Liste[n]);
    platziere(Schnellsuche, k.Schnellsuche);
    const std::pair<QWidget*, const L::Rechteck&> zeiten[] = {
        {Fadezeit_Label1, k.Fadezeit_Label1}, {Fadezeit, k.Fadezeit},
        {Fadezeit_Label2, k.Fadezeit_Label2}, {Fadezeit_Scroll, k.Fadezeit_Scroll},
        {Autozeit_Label1, k.Autozeit_Label1}, {Autozeit, k.Autozeit},
        {Autozeit_Label2, k.Autozeit_Label2}, {Autozeit_Scroll, k.Autozeit_Scroll}};
    for (const auto& [w, r] : zeiten) {
        platziere(w, r);
        faerbe(w, L::Konsolenfarbe, Helle_Schrift);
    }
    for (forms::GSlider* s : {Crossfade[0], Crossfade[1], Crossfade_OU, Fadezeit_Scroll, Autozeit_Scroll})
        s->setBackColor(L::Konsolenfarbe);
    // The lists lie on one place; the first is the one shown. The keys stand above everything.
    Liste[0]->raise();
    Schnellsuche->raise();
    for (const QString& name : names())
        if (QWidget* w = control(name)->window()) w->raise();
}

bool DJModus::laden() {
    if (geladen_) return true;
    // The category boxes are named first: the layout gives them the room their names need.
    for (std::size_t c = 0; c < 20; ++c)
        Kategorie[c]->setText(c + 1 <= Datenbank::Anzahl_Kategorien
                                  ? forms::literalCaption(Datenbank::Kategorie_Name[c + 1])
                                  : QString());
    const L::Konsole layout = L::berechne(Textbedarf());
    if (!Tasten_erzeugen(layout)) return false;
    // The console opens where the main window stands.
    move(f_.frameGeometry().topLeft());
    Layout_anwenden(layout);
    for (int i = 1; i <= 4; ++i) {
        Player_Hintergrundfarbe(i, L::Panelfarbe);
        Player_Textfarbe(i, L::Textfarbe[std::size_t(i - 1)]);
    }
    geladen_ = true;
    zustand_.laden();
    f_.setVisible(false);
    Timer->start();
    return true;
}

std::array<QWidget*, 7> DJModus::Panel::Beschriftungen() const {
    return {Player_Label,      Player_Artist,     Player_Titel, Player_Auto_1x,
            Player_Auto_Immer, Player_Auto_Label, Player_Minus};
}

void DJModus::Player_Textfarbe(int i, std::uint32_t farbe) {
    const Panel& p = Panels[std::size_t(i - 1)];
    for (QWidget* w : p.Beschriftungen()) Schriftfarbe(w, farbe);
    p.Player_Minuten->putProperty(forms::Rsz_7Seg::DISPID_DigitColor, farbe);
    p.Player_Sekunden->putProperty(forms::Rsz_7Seg::DISPID_DigitColor, farbe);
}

void DJModus::Player_Hintergrundfarbe(int i, std::uint32_t farbe) {
    const Panel& p = Panels[std::size_t(i - 1)];
    p.Player_Rahmen->setAmbientBackColor(farbe);
    for (QWidget* w : p.Beschriftungen()) faerbe(w, farbe);
    p.Player_Lautstärke->putProperty(forms::GSlider::DISPID_BackColor, farbe);
    p.Player_Position->putProperty(forms::GSlider::DISPID_BackColor, farbe);
    for (const QString& name : p.Player_Rahmen->names())
        setze(*p.Player_Rahmen->control(name), DISPID_BackColorContainer, farbe);
    for (forms::Rsz_7Seg* s : {p.Player_Minuten, p.Player_Sekunden}) {
        s->putProperty(forms::Rsz_7Seg::DISPID_OffColor, farbe);
        s->putProperty(forms::Rsz_7Seg::DISPID_BackColor, farbe);
    }
}

void DJModus::Taste_geklickt(const QString& name) {
    if (const int i = Index_in(name, QStringLiteral("Player_Taste_Play"))) return zustand_.Player_Play_Pause(i, false);
    if (const int i = Index_in(name, QStringLiteral("Player_Taste_Pause"))) return zustand_.Player_Play_Pause(i, true);
    if (const int i = Index_in(name, QStringLiteral("Player_Taste_Playlist"))) return zustand_.Taste_Playlist_Click(i);
    if (const int i = Index_in(name, QStringLiteral("Player_Taste_Random"))) return zustand_.Taste_Random_Click(i);
    for (int ziel = 1; ziel <= 4; ++ziel)
        if (const int i = Index_in(name, QStringLiteral("Player_Taste_nach%1").arg(ziel)))
            return zustand_.Taste_nach_Click(i, ziel);
    if (const int n = Index_in(name, QStringLiteral("Start_Fade"))) return zustand_.Start_Fade_Click(n);
    if (const int n = Index_in(name, QStringLiteral("Start_Center"))) return zustand_.Start_Center_Click(n);
    if (name == QLatin1String("Start_Automatik")) return zustand_.Start_Automatik_Click();
    if (const int k = Index_in(name, QStringLiteral("Listen_Mode"))) return zustand_.Listen().Listen_Mode_Click(k);
    if (const int n = Index_in(name, QStringLiteral("Listen_Taste"))) return Listen_Taste_Click(n);
    if (name == QLatin1String("Kategorie_Schema")) zustand_.Listen().Kategorie_Schema_Click();
}

void DJModus::Listen_Taste_Click(int index) {
    DJ_Listen& listen = zustand_.Listen();
    const int k = listen.Listen_Modus();
    if (k != 2 && k != 3) return;
    // The load key offers a list file or an album; the entries of the menu do the rest.
    if (index == 5) {
        Kontextmenü::zeige_Kontextmenue(f_.Kontextmenü_Fenster.get(), 8);
        return;
    }
    QListWidget* liste = Liste[std::size_t(k - 1)];
    if (const std::optional<int> zeile = listen.Listen_Taste_Click(index, liste->currentRow()))
        liste->setCurrentRow(*zeile);
}

void DJModus::Liste_laden_Album() {
    DJ_Listen& listen = zustand_.Listen();
    if (!listen.Alben_bereit()) return;
    const bool ersetzen = listen.ersetzen_fragen();
    listen.Album_in_Liste(listen.Listen_Modus(), ersetzen, Album_wählen::wählen(this));
}

QMimeData* DJModus::Ziehdaten(int k) const {
    const QListWidget* liste = Liste[std::size_t(k - 1)];
    const QString tag = liste->property("Tag").toString();
    const std::int32_t nr = zustand_.Listen().Lied_aus_Ziehquelle(tag, liste->currentRow());
    return nr >= 1 ? Lied_Ziehen::Daten(tag, nr) : nullptr;
}

bool DJModus::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto typ = ereignis->type();
    // The filter serves the panels before the search box exists.
    if (Schnellsuche && objekt == Schnellsuche) {
        if (typ != QEvent::KeyPress || static_cast<QKeyEvent*>(ereignis)->key() != Qt::Key_Escape) return false;
        zustand_.Listen().Schnellsuche_Esc();
        return true;
    }
    if (typ == QEvent::MouseButtonPress) {
        for (int i = 1; i <= 4; ++i)
            if (objekt == Panels[std::size_t(i - 1)].Player_Minus) {
                zustand_.Player_Minus_Click(i);
                return true;
            }
        return false;
    }
    if (typ != QEvent::DragEnter && typ != QEvent::DragMove && typ != QEvent::Drop) return false;
    const auto gefunden =
        std::find_if(ablagen_.begin(), ablagen_.end(), [objekt](const auto& a) { return a.first == objekt; });
    if (gefunden == ablagen_.end()) return false;
    const Ablage ablage = gefunden->second;
    auto* ziehen = static_cast<QDropEvent*>(ereignis);
    const std::optional<Lied_Ziehen::Lied> lied = Lied_Ziehen::lies(ziehen->mimeData());
    const QStringList dateien = lied ? QStringList() : Dateien(ziehen->mimeData());
    if (!lied && dateien.isEmpty()) {
        ziehen->ignore();
        return true;
    }
    // Every control of the panel takes the drag, so that it never falls through to the frame;
    // only those that take the kind of data do something with the drop.
    ziehen->acceptProposedAction();
    if (typ != QEvent::Drop) return true;
    // The song goes to its list or player once the drag has ended: the source list is not drawn
    // anew under its own drag, and the player's start does not hold the drag.
    if (lied && ablage.Liste != 0)
        QTimer::singleShot(
            0, this, [this, k = ablage.Liste, l = *lied] { zustand_.Listen().Listen_Mode_ablegen(k, l.Tag, l.Nr); });
    else if (lied)
        QTimer::singleShot(0, this, [this, i = ablage.Player, l = *lied] { zustand_.Lied_ablegen(i, l.Tag, l.Nr); });
    else if (ablage.Dateien)
        QTimer::singleShot(0, this, [this, i = ablage.Player, dateien] { zustand_.Dateien_ablegen(i, dateien); });
    return true;
}

void DJModus::closeEvent(QCloseEvent* event) {
    // The clock stops first; a load still running finds the console closed and stops too.
    Timer->stop();
    if (geladen_ && !zustand_.geschlossen()) {
        zustand_.schliessen();
        f_.setVisible(true);
    }
    event->accept();
    Q_EMIT geschlossen();
}

forms::GSlider* DJModus::Schieber(Regler regler, int index) const {
    const auto i = std::size_t(index - 1);
    switch (regler) {
    case Regler::Lautstärke: return Panels[i].Player_Lautstärke;
    case Regler::Position: return Panels[i].Player_Position;
    case Regler::Crossfade: return Crossfade[i];
    case Regler::Crossfade_OU: return Crossfade_OU;
    case Regler::Fadezeit_Scroll: return Fadezeit_Scroll;
    case Regler::Autozeit_Scroll: return Autozeit_Scroll;
    }
    return nullptr;
}

void DJModus::Regler_zeigen(Regler regler, int index, std::int32_t wert) {
    // The console has handled the change already.
    forms::GSlider* s = Schieber(regler, index);
    const QSignalBlocker still(s);
    s->setValue(wert);
}

void DJModus::spielt_zeigen(int i, bool spielt) {
    const Panel& p = Panels[std::size_t(i - 1)];
    if (com::Ptr<com::Control> c = p.Player_Rahmen->control(Name("Player_Taste_Play", i)); c && c->window())
        c->window()->setVisible(spielt);
    if (com::Ptr<com::Control> c = p.Player_Rahmen->control(Name("Player_Taste_Pause", i)); c && c->window())
        c->window()->setVisible(!spielt);
}

void DJModus::Lied_zeigen(int i, const QString& artist, const QString& titel) {
    const Panel& p = Panels[std::size_t(i - 1)];
    p.Player_Artist->setText(artist);
    p.Player_Titel->setText(titel);
}

void DJModus::Balkenfarbe_zeigen(int i, std::uint32_t farbe) {
    forms::GSlider* s = Panels[std::size_t(i - 1)].Player_Position;
    s->putProperty(forms::GSlider::DISPID_BarColor, farbe);
    s->putProperty(forms::GSlider::DISPID_BarColorRight, farbe);
}

void DJModus::Zeit_zeigen(int i, std::int32_t minuten, std::int32_t sekunden) {
    const Panel& p = Panels[std::size_t(i - 1)];
    p.Player_Minuten->putProperty(forms::Rsz_7Seg::DISPID_Value, minuten);
    p.Player_Sekunden->putProperty(forms::Rsz_7Seg::DISPID_Value, sekunden);
}

void DJModus::Auto_zeigen(int i, bool einmal, bool immer) {
    const Panel& p = Panels[std::size_t(i - 1)];
    p.Player_Auto_1x->setChecked(einmal);
    p.Player_Auto_Immer->setChecked(immer);
}

void DJModus::Minus_zeigen(int i, const QString& zeichen) { Panels[std::size_t(i - 1)].Player_Minus->setText(zeichen); }

void DJModus::Fadezeit_zeigen(const QString& text) { Fadezeit->setText(text); }

void DJModus::Autozeit_zeigen(const QString& text) { Autozeit->setText(text); }

void DJModus::Liste_zeigen(int k, const QStringList& zeilen) {
    QListWidget* liste = Liste[std::size_t(k - 1)];
    liste->clear();
    liste->addItems(zeilen);
    // A list drawn anew shows its first rows.
    liste->scrollToTop();
}

void DJModus::Kategorie_zeigen(int c, bool angekreuzt) { Kategorie[std::size_t(c - 1)]->setChecked(angekreuzt); }

void DJModus::Schemas_zeigen(const QStringList& namen) {
    Kat_Schemas->clear();
    Kat_Schemas->addItems(namen);
    Kat_Schemas->setVisible(!namen.isEmpty());
    if (!namen.isEmpty()) Kat_Schemas->raise();
}

void DJModus::Suche_zeigen(const QString& text) {
    const QSignalBlocker still(Schnellsuche);
    Schnellsuche->setText(text);
}

void DJModus::Listen_Modus_zeigen(int k) {
    for (int n = 1; n <= 3; ++n) Liste[std::size_t(n - 1)]->setVisible(n == k);
    // The key of the list shown is green; the others take the colours of a fade key.
    const com::Ptr<com::Control> fade = control(QStringLiteral("Start_Fade(1)"));
    const com::Variant grund = com::getProperty(*fade, DISPID_BackColor);
    const com::Variant über = com::getProperty(*fade, DISPID_BackColorMouseOver);
    for (int n = 1; n <= 3; ++n) {
        com::Control& taste = *control(Name("Listen_Mode", n));
        setze(taste, DISPID_BackColor, n == k ? com::Variant(L::RGB(0, 128, 0)) : grund);
        setze(taste, DISPID_BackColorMouseOver, n == k ? com::Variant(L::RGB(0, 255, 0)) : über);
    }
    const std::array<bool, 5> sichtbar = DJ_Listen::Tasten_sichtbar(k);
    for (int n = 1; n <= 5; ++n) control(Name("Listen_Taste", n))->window()->setVisible(sichtbar[std::size_t(n - 1)]);
    Schnellsuche->setVisible(DJ_Listen::Suche_sichtbar(k));
}

std::int32_t DJModus::Listenbreite(int k) const { return Liste[std::size_t(k - 1)]->width() * forms::TwipsPerPixelX; }

std::int32_t DJModus::Textbreite(int k, const QString& text) const {
    return Liste[std::size_t(k - 1)]->fontMetrics().horizontalAdvance(text) * forms::TwipsPerPixelX;
}

DJModus_Aufruf::DJModus_Aufruf(Soravel& hauptfenster) : f_(hauptfenster) { verbinde(*this, Eintraege(f_)); }

DJModus_Aufruf::~DJModus_Aufruf() = default;

Menueeintraege<DJModus_Aufruf> DJModus_Aufruf::Eintraege(Soravel& f) {
    return {{f.starte_DJ_Modus, [](DJModus_Aufruf& a) { a.zeigen(); }}};
}

void DJModus_Aufruf::zeigen() {
    if (konsole_) {
        konsole_->raise();
        konsole_->activateWindow();
        return;
    }
    auto konsole = std::make_unique<DJModus>(f_);
    if (!konsole->laden()) return;
    connect(konsole.get(), &DJModus::geschlossen, this, [this] {
        // The console goes once the close has run to its end.
        if (konsole_) konsole_.release()->deleteLater();
    });
    konsole_ = std::move(konsole);
    konsole_->show();
}
