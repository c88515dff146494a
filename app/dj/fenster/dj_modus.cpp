#include "app/dj/fenster/dj_modus.h"

#include "app/core/fenster/benannt.h"
#include "app/core/fenster/windows_tools_fenster.h"
#include "app/core/winamp_steuerung.h"
#include "app/dj/dj_modus_anordnung.h"
#include "app/dj/fenster/dj_liste.h"
#include "app/dj/fenster/dj_titel.h"
#include "app/dj/fenster/mixer.h"
#include "app/dj/fenster/wunschliste.h"
#include "app/dj/kidnap.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace WT = Windows_Tools;
namespace A = DJ_Modus_Anordnung;

namespace {

// The window's place and size in twips.
A::Rechteck Rechteck_von(const QWidget* w) {
    const QRect r = w->geometry();
    return {double(r.x() * forms::TwipsPerPixelX), double(r.y() * forms::TwipsPerPixelY),
            double(r.width() * forms::TwipsPerPixelX), double(r.height() * forms::TwipsPerPixelY)};
}

void platziere(QWidget* w, const A::Rechteck& r) { w->setGeometry(DJModus_Layout::in_Pixeln(r)); }

} // namespace

DJ_Modus::DJ_Modus(Soravel& hauptfenster)
    : f_(hauptfenster), liste_(*this, hauptfenster.Listendaten.Sortier_Liste()), wuensche_(*this), titel1_(player_, 1),
      titel2_(player_, 2), mixer_(*this, player_, liste_, wuensche_, titel1_, titel2_) {
    setObjectName(QStringLiteral("DJ_Modus"));
    setWindowTitle(QStringLiteral("Soravel - DJ-Modus"));
    Flaeche = benannt(new QMdiArea(this), "Flaeche");
    setCentralWidget(Flaeche);
    resize(1024, 700);
}

// The child windows go before the state they show.
DJ_Modus::~DJ_Modus() { delete Flaeche; }

QWidget* DJ_Modus::einsetzen(DJ_Kind* kind, const QString& titel) {
    kind->setWindowTitle(titel);
    // A child's frame has no close key: the children close with the frame.
    QMdiSubWindow* rahmen = Flaeche->addSubWindow(kind, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                            Qt::WindowMinMaxButtonsHint);
    return rahmen;
}

void DJ_Modus::Kinder_laden() {
    if (Mixer_Fenster || player_.geschlossen()) return;
    Titel1 = new DJ_Titel(1, titel1_, mixer_);
    Titel2 = new DJ_Titel(2, titel2_, mixer_);
    Liste_Fenster = new DJ_Liste(liste_);
    Mixer_Fenster = new Mixer(mixer_);
    Kategorien_Fenster = new DJ_Kategorien(liste_);
    Wunsch_Fenster = new Wunschliste(wuensche_);
    QWidget* t1 = einsetzen(Titel1, QStringLiteral("Player 1"));
    QWidget* t2 = einsetzen(Titel2, QStringLiteral("Player 2"));
    QWidget* l = einsetzen(Liste_Fenster, QStringLiteral("Lieder"));
    QWidget* m = einsetzen(Mixer_Fenster, QStringLiteral("Mixer"));
    QWidget* k = einsetzen(Kategorien_Fenster, QStringLiteral("Kategorien"));
    QWidget* w = einsetzen(Wunsch_Fenster, QStringLiteral("gewünschte Lieder"));
    for (QWidget* rahmen : {t1, t2, l, m, k, w}) rahmen->adjustSize();

    // The load of each: the mixer's values and clock, the wish list's separators, the boxes and
    // with them the song list.
    mixer_.laden();
    // The separators are measured against the list as its layout places it.
    Wunsch_Fenster->layout()->activate();
    wuensche_.laden();
    Kategorien_Fenster->laden();
    // The boxes have their names only now: the window takes the room they need.
    k->adjustSize();

    A::Kinder groessen;
    // The display's own least height and its frame in the area.
    groessen.Titel1.Height = Titel1->Mindesthoehe() + double((t1->height() - Titel1->height()) * forms::TwipsPerPixelY);
    groessen.Mixer = Rechteck_von(m);
    groessen.Liste = Rechteck_von(l);
    groessen.Kategorien = Rechteck_von(k);
    groessen.Wunschliste = Rechteck_von(w);
    const A::Kinder orte =
        A::anordnen(Flaeche->viewport()->width() * forms::TwipsPerPixelX, groessen, WT::Fensterrahmen_Breite() / 2.0);
    platziere(t1, orte.Titel1);
    platziere(t2, orte.Titel2);
    platziere(m, orte.Mixer);
    platziere(l, orte.Liste);
    platziere(k, orte.Kategorien);
    platziere(w, orte.Wunschliste);
    for (QWidget* rahmen : {t1, t2, l, m, k}) rahmen->show();
    w->showMinimized();
}

void DJ_Modus::entladen(DJ_Kind* kind) {
    if (!kind) return;
    kind->freigeben();
    // Its frame in the area closes it and goes once the events of the moment have run, so that a
    // close from within a child's own handler (a message's event loop) never removes it under
    // that handler.
    QWidget* rahmen = kind->parentWidget();
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->close();
}

void DJ_Modus::closeEvent(QCloseEvent* ereignis) {
    if (!player_.geschlossen()) {
        // The taken windows go back, then both players are closed, then the children in their
        // order; the main window is shown and usable again.
        Kidnap::gib_alle_Fenster_zurück();
        player_.schliessen();
        DJ_Kind* kinder[] = {Mixer_Fenster, Kategorien_Fenster, Liste_Fenster, Titel1, Titel2, Wunsch_Fenster};
        for (DJ_Kind* kind : kinder) entladen(kind);
        Mixer_Fenster = nullptr;
        Kategorien_Fenster = nullptr;
        Liste_Fenster = nullptr;
        Titel1 = nullptr;
        Titel2 = nullptr;
        Wunsch_Fenster = nullptr;
        WT::setze_Fenster(&f_, WT::HWND_NOTOPMOST, 0, 0, 0, 0, WT::SWP_NOSIZE | WT::SWP_NOMOVE | WT::SWP_SHOWWINDOW);
        f_.setEnabled(true);
    }
    ereignis->accept();
    Q_EMIT geschlossen();
}

// --- What the state objects tell the windows ---

void DJ_Modus::Mixer_zeigen() {
    if (Mixer_Fenster) Mixer_Fenster->zeigen();
}

void DJ_Modus::Titel_zeigen(int i, const QString& artist, const QString& titel) {
    if (DJ_Titel* t = Titelfenster(i)) t->Titel_zeigen(artist, titel);
}

void DJ_Modus::Position_zeigen(int i, std::int32_t maximum, std::int32_t wert) {
    if (DJ_Titel* t = Titelfenster(i)) t->Position_zeigen(maximum, wert);
}

std::int32_t DJ_Modus::Crossfade_Breite() const { return Mixer_Fenster ? Mixer_Fenster->Crossfade_Breite() : 0; }

void DJ_Modus::Liste_zeigen(const QStringList& zeilen) {
    if (!Liste_Fenster) return;
    Liste_Fenster->Liste->clear();
    Liste_Fenster->Liste->addItems(zeilen);
}

void DJ_Modus::Kategorie_zeigen(int c, bool angekreuzt) {
    if (Kategorien_Fenster) Kategorien_Fenster->Kat[std::size_t(c - 1)]->setChecked(angekreuzt);
}

void DJ_Modus::Liste_zeigen(const QStringList& zeilen, int auswahl) {
    if (!Wunsch_Fenster) return;
    Wunsch_Fenster->Liste->clear();
    Wunsch_Fenster->Liste->addItems(zeilen);
    Wunsch_Fenster->Liste->setCurrentRow(auswahl);
}

std::int32_t DJ_Modus::Listenbreite() const {
    return Wunsch_Fenster ? WT::Pixel_zu_Twips_X(Wunsch_Fenster->Liste->width()) : 0;
}

std::int32_t DJ_Modus::Textbreite(const QString& text) const {
    const QWidget* w = Wunsch_Fenster ? static_cast<const QWidget*>(Wunsch_Fenster) : this;
    return WT::Pixel_zu_Twips_X(w->fontMetrics().horizontalAdvance(text));
}

// --- The opener ---

DJ_Modus_Aufruf::DJ_Modus_Aufruf(Soravel& hauptfenster) : f_(hauptfenster) {
    Kidnap::loesche_Fenster_Tabelle();
    verbinde(*this, Eintraege(f_));
}

DJ_Modus_Aufruf::~DJ_Modus_Aufruf() = default;

Menueeintraege<DJ_Modus_Aufruf> DJ_Modus_Aufruf::Eintraege(Soravel& f) {
    return {{f.starte_DJ_Modus_alt, [](DJ_Modus_Aufruf& a) { a.starten(); }}};
}

void DJ_Modus_Aufruf::starten() {
    if (rahmen_) {
        rahmen_->raise();
        rahmen_->activateWindow();
        return;
    }
    // The main window steps aside: no autoplay, its player stopped and closed.
    WT::setze_Fenster(&f_, WT::HWND_NOTOPMOST, 0, 0, 0, 0, WT::SWP_NOSIZE | WT::SWP_NOMOVE | WT::SWP_HIDEWINDOW);
    f_.Autoplay->setChecked(false);
    Fernsteuerung_Panel::WinAmp_Stop_Click(f_);
    WT::sende_Nachricht(WinAmp_Steuerung::WinAmp_hWnd);

    rahmen_ = std::make_unique<DJ_Modus>(f_);
    connect(rahmen_.get(), &DJ_Modus::geschlossen, this, [this] {
        // The frame goes once its close has run to its end.
        if (rahmen_) rahmen_.release()->deleteLater();
    });
    rahmen_->showMaximized();
    // Each start answers at once; its player comes up in the background. When one cannot be
    // started at all the frame stays open with the main window hidden; closing the frame gives it
    // back.
    if (!rahmen_->starte_WinAmp1(QString())) return;
    if (!rahmen_ || !rahmen_->starte_WinAmp2(QString())) return;
    if (!rahmen_) return;
    rahmen_->Kinder_laden();
    f_.setEnabled(false);
}
