#include "app/mainwindow/fenster/start.h"

#include "app/mainwindow/fenster/playlistfenster.h"

#include "app/core/alben.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/kontextmenue.h"
#include "app/core/fenster/splash.h"
#include "app/core/fenster/windows_tools_fenster.h"
#include "app/core/fensterflags.h"
#include "app/core/ignorieren.h"
#include "app/core/kommandozeile.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/winamp_steuerung.h"
#include "app/mainwindow/fenster/anbindungen.h"
#include "app/mainwindow/fenster/autoplay.h"
#include "app/mainwindow/fenster/datenbank_wechsel.h"
#include "app/mainwindow/fenster/fernsteuerung_panel.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/lied_dateioperationen.h"
#include "app/mainwindow/fenster/lied_start.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/listenbedienung.h"
#include "app/mainwindow/fenster/optionen.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/instancelock.h"
#include "platform/runtime/random.h"
#include "platform/runtime/termination.h"
#include "platform/runtime/val.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cmath>
#include <sys/stat.h>

namespace Start {

namespace ES = Einstellungen;
using Windows_Tools::Pixel_zu_Twips_X;
using Windows_Tools::Pixel_zu_Twips_Y;

QSize Bildschirm_Twips() {
    const QScreen* s = QApplication::primaryScreen();
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return {Pixel_zu_Twips_X(px.width()), Pixel_zu_Twips_Y(px.height())};
}

QSize Fenster_Twips(const Soravel& f) {
    return {Pixel_zu_Twips_X(f.frameGeometry().width()), Pixel_zu_Twips_Y(f.frameGeometry().height())};
}

namespace {

// The remembered position lies on the screen with the whole window.
bool Position_passt(const Soravel& f) {
    const QSize b = Bildschirm_Twips();
    const QSize w = Fenster_Twips(f);
    return ES::Einstellung_PositionX >= 0 && ES::Einstellung_PositionY >= 0 &&
           ES::Einstellung_PositionX + w.width() <= b.width() && ES::Einstellung_PositionY + w.height() <= b.height();
}

void an_gemerkte_Position(Soravel& f) {
    f.move(Windows_Tools::Twips_zu_Pixel_X(ES::Einstellung_PositionX),
           Windows_Tools::Twips_zu_Pixel_Y(ES::Einstellung_PositionY));
}

// What the core and the splash window need of the main window, served by it.
class Anbindung final : public Splash_Hooks,
                        public WinAmp_Steuerung::Hooks,
                        public Lied_Dienste::Hooks,
                        public Lied_loeschen::Hooks {
public:
    Soravel* fenster = nullptr;

    // The splash window.
    QWidget* Hauptfenster() override { return fenster; }
    bool Datenbank_erstellen(bool fragen, bool uebernehmen) override {
        return fenster && Datenbank_Wechsel::Datenbank_erstellen(*fenster, fragen, uebernehmen);
    }
    void Datenbank_geladen(bool Startkategorien) override {
        if (fenster) Datenbank_Wechsel::Datenbank_geladen(*fenster, Startkategorien);
    }
    void pruefe_Kommandozeile_RA() override {
        if (fenster) Start::pruefe_Kommandozeile_RA(*fenster);
    }
    void Hauptfenster_entladen() override {
        if (fenster) fenster->hide();
    }

    // The player start.
    void Timer_Timer() override {
        if (fenster) fenster->Timer_Timer();
    }
    void WinAmp_Vol_Change() override {
        if (fenster) Fernsteuerung_Panel::WinAmp_Vol_Change(*fenster);
    }

    // The song services.
    std::int32_t ausgewaehltes_Lied() override { return fenster ? Liederliste::gewaehltes_Lied(*fenster) : 0; }
    void zeige_Anzahl(std::int32_t anzahl) override {
        if (fenster) fenster->Anzahl->setText(QString::number(anzahl));
    }
    void Schnellsuche_fokussieren() override {
        if (!fenster || !fenster->isEnabled() || fenster->isMinimized() || fenster->isMaximized() ||
            fenster->Autoplay->isChecked())
            return;
        fenster->Schnellsuche->setFocus();
    }

    // Deleting and replacing songs.
    QWidget* Besitzer() override { return fenster; }
    void Lied_kopieren() override {
        if (fenster) Lied_Dateioperationen::Lied_kopieren_Click(*fenster);
    }
};

} // namespace

ES::Fenstervorgaben Fenstervorgaben(const Soravel& fenster) {
    const auto halb = [](std::int32_t wert) { return static_cast<std::int32_t>(std::nearbyint(wert / 2.0)); };
    const QSize b = Bildschirm_Twips();
    const QSize w = Fenster_Twips(fenster);
    ES::Fenstervorgaben v;
    v.PositionX = (b.width() - w.width()) / 2;
    v.PositionY = (b.height() - w.height()) / 2;
    v.Playlist_Breite = halb(w.width());
    v.Playlist_Hoehe = halb(w.height());
    v.Playlist_PositionX = halb(b.width() - v.Playlist_Breite);
    v.Playlist_PositionY = halb(b.height() - v.Playlist_Hoehe);
    return v;
}

QString Sperrdatei() {
    QString ordner = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::tempPath();
    return QDir::cleanPath(ordner + QStringLiteral("/soravel/soravel.lock"));
}

std::int32_t lese_Kommandozeile_KS() {
    const QString text = Kommandozeile::Text.toUpper();
    const qsizetype p = text.indexOf(QStringLiteral("KS"));
    // The number starts right after the switch; a switch at the very end has none.
    if (p < 0 || p + 2 >= text.size()) return 0;
    return rt::CLng(rt::Val(QStringView(text).mid(p + 2)));
}

void pruefe_Kommandozeile_KS(Soravel& fenster) {
    const std::int32_t schema = lese_Kommandozeile_KS();
    if (schema >= 1 && schema <= Datenbank::Schemas_Anzahl) Kategorien::Kategorie_Schema_Click(fenster, schema);
}

void pruefe_Kommandozeile_RA(Soravel& fenster) {
    if (Kommandozeile::enthaelt(QStringLiteral("RA"))) fenster.Autoplay->click();
}

void uebernehme_Einstellungen(Soravel& fenster) {
    // The menus of the settings come with their parts of the window; the controls here show
    // what they can.
    fenster.WinAmp_Vol->setValue(std::clamp<std::int32_t>(ES::Einstellung_WinAmp_Lautstaerke, 0, 100));
    fenster.Autoplay_Random->setChecked(ES::Einstellung_Random_Autoplay);
    fenster.auto_Kat_Wechsel->setChecked(ES::Einstellung_automatisch_Kategorie_Wechseln_Status);
    fenster.auto_Kat_Wechsel->setEnabled(fenster.Autoplay->isChecked());
    fenster.WinAmp_Show->setVisible(ES::Einstellung_WinAmp_Fernsteuerung);
    Kategorien::zeige_Einstellungen(fenster);
    Listenbedienung::zeige_Einstellungen(fenster);
    Fernsteuerung_Panel::zeige_Einstellungen(fenster);
    Autoplay::zeige_Einstellungen(fenster);
    Optionen::zeige_Einstellungen(fenster);
}

void setze_Fensterposition(Soravel& fenster) {
    bool platziert = false;
    if (Kommandozeile::enthaelt(QStringLiteral("M"))) {
        // A remembered place off the screen would leave the window out of reach.
        if (ES::Einstellung_Position_merken) {
            if (Position_passt(fenster)) {
                an_gemerkte_Position(fenster);
            } else {
                fenster.zentrieren_Click();
            }
        }
        fenster.setWindowState(fenster.windowState() | Qt::WindowMinimized);
        platziert = true;
    }
    if (Kommandozeile::enthaelt(QStringLiteral("Z"))) {
        fenster.zentrieren_Click();
        platziert = true;
    }
    if (platziert) return;
    if (ES::Einstellung_Position_merken && Position_passt(fenster)) {
        an_gemerkte_Position(fenster);
    } else {
        fenster.zentrieren_Click();
    }
}

namespace {

void zeige_Playlist_wenn(Soravel& fenster, bool zeigen) {
    // Without a playlist window there is nothing to show.
    if (zeigen && fenster.Playlist_Fenster) fenster.Playlist_Fenster->zeigen();
}

} // namespace

void zeige_Hauptfenster(Soravel& fenster) {
    fenster.setWindowState(fenster.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (ES::Einstellung_Fenster_minimieren == 2) fenster.show();
    zeige_Playlist_wenn(fenster, ES::Einstellung_Playlist_Status);
}

void verbinde_SysTray(Soravel& fenster) {
    QObject::connect(fenster.SysTray, &QSystemTrayIcon::activated, &fenster,
                     [&fenster](QSystemTrayIcon::ActivationReason grund) {
                         if (grund == QSystemTrayIcon::Trigger) zeige_Hauptfenster(fenster);
                         if (grund == QSystemTrayIcon::Context)
                             Kontextmenü::zeige_Kontextmenue(fenster.Kontextmenü_Fenster.get(), 1);
                     });
}

int Main(const QStringList& argumente, const Fensterbau& Fenster_bauen) {
    Kommandozeile::Text = argumente.join(QLatin1Char(' '));

    // 1. One instance only.
    // The program's folder in the runtime folder is private: the player's sockets live there too.
    ::mkdir(QFile::encodeName(QFileInfo(Sperrdatei()).absolutePath()).constData(), 0700);
    // A lock file that cannot be opened at all tells nothing: the program runs.
    rt::InstanceLock sperre(Sperrdatei());
    if (sperre.tryLock() == rt::InstanceLock::Result::HeldElsewhere) {
        forms::MsgBox(QStringLiteral("Dieses Programm läuft bereits!"), forms::vbInformation,
                      Dateiformat::Programmtitel());
        return 0;
    }

    // 2.-3. The version text is fixed; the flags of the companion windows start cleared.
    Fensterflags::reset();
    ES::Einstellung_Playlist_Status = false;
    Datenbank::DB_geladen = false;

    QApplication::setWindowIcon(QIcon(Splash::Programmsymbol(64)));
    // The program ends when its main window closes, and only then (the window quits itself). Qt's
    // own rule would also end it when the last visible window closes while the main window sits in
    // the tray, and it posts a second quit after the window's own, left for after the loop.
    QApplication::setQuitOnLastWindowClosed(false);

    // 4. The splash window, without waiting.
    Anbindung anbindung;
    Splash splash(anbindung);
    splash.show();
    QCoreApplication::processEvents();

    // 5.-7.
    rt::Randomize();
    ES::setze_Registry_Basis(registry::Root::CurrentUser, QStringLiteral("Software\\Soravel"));
    Datenbank::Datenbank_speichern = true;
    ES::Einstellungen_speichern = true;
    Albendaten::Alben_geändert = false;
    Albendaten::Alben_geladen = false;
    Ignorieren::Ignorieren_geändert = false;
    Ignorieren::Ignorieren_geladen = false;

    // 8. The main window, not shown yet.
    Soravel fenster;
    anbindung.fenster = &fenster;
    WinAmp_Steuerung::setze_Hooks(&anbindung);
    Lied_Dienste::setze_Hooks(&anbindung);
    Lied_loeschen::setze_Hooks(&anbindung);
    const std::unique_ptr<Fensteranbindungen> fensteranbindungen = Fenster_bauen(fenster);
    Datenbank_Wechsel::verbinde(fenster);
    verbinde_SysTray(fenster);
    // The session's end answers every open question with its safe choice and closes the window
    // as a shutdown does, once the handler that asks has returned.
    rt::TerminationWatch ende([&fenster] {
        forms::beginShutdown();
        QTimer::singleShot(0, &fenster, [&fenster] { fenster.erzwungen_schliessen(); });
    });

    // 9.-10. No database is open before the settings name the first one.
    Datenbank::DB_Verzeichnis.clear();
    ES::lese_Einstellungen(Fenstervorgaben(fenster));
    uebernehme_Einstellungen(fenster);
    setze_Fensterposition(fenster);
    Lied_Dienste::Startzeit_letztes_Lied = rt::DateTime::fromSeconds(rt::Now().seconds() - ES::Anzahl_Zeit - 1);
    Lied_Dienste::letztes_gestartetes_Lied = 0;
    Lied_Dienste::Anzahl_gestartete_Lieder = 0;

    // 11.-12.
    fenster.show();
    switch (ES::Einstellung_Playlist_autoshow) {
    case 1: zeige_Playlist_wenn(fenster, true); break;
    case 2: ES::Einstellung_Playlist_Status = false; break;
    case 3: zeige_Playlist_wenn(fenster, ES::Einstellung_Playlist_Status); break;
    default: break;
    }

    // 13. The first database; without one the program ends here, writing nothing.
    int ende_Code = 0;
    if (splash.lade_erste_Datenbank()) {
        // 14.
        pruefe_Kommandozeile_KS(fenster);
        if (!fenster.beendet()) ende_Code = QApplication::exec();
    }

    Lied_loeschen::setze_Hooks(nullptr);
    Lied_Dienste::setze_Hooks(nullptr);
    WinAmp_Steuerung::setze_Hooks(nullptr);
    return ende_Code;
}

} // namespace Start
