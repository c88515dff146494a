/*
 * Lets the user pick one album and returns its number as if from a plain function call. wählen
 * fills a list and blocks in a forms::DialogWait until a button, a double click or the frame ends
 * the wait; Ok_Click has by then put the number into gewaehlt_. Album_spielen first sees to it
 * that the albums are loaded, then passes the picked number to Lied_Dienste.
 */
#include "app/albums/fenster/album_waehlen.h"

#include "app/albums/album_import.h"
#include "app/core/alben.h"
#include "app/core/fenster/benannt.h"
#include "app/core/fenster/standardknopf.h"
#include "app/core/fenster/vorne.h"
#include "app/core/lied_dienste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/forms/dialogwait.h"
#include "platform/forms/msgbox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

Album_wählen::Album_wählen() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Album_wählen"));
    setWindowTitle(QStringLiteral("Album wählen"));
    Liste = benannt(new QListWidget, "Liste");
    Liste->setUniformItemSizes(true);
    Ok = benannt(new QPushButton(QStringLiteral("Ok")), "Ok");
    Abbruch = benannt(new QPushButton(QStringLiteral("Abbruch")), "Abbruch");
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Ok);
    unten->addWidget(Abbruch);
    auto* fenster = new QVBoxLayout(this);
    fenster->addWidget(Liste, 1);
    fenster->addLayout(unten);
    resize(360, 420);
    setze_Standardknopf(this, Ok);
}

void Album_wählen::Ok_Click() {
    QListWidgetItem* zeile = Liste->currentItem();
    // The album number travels in the row's user data, so it need not match the row's position. Ok
    // without a current row gives 0, just like cancelling.
    gewaehlt_ = zeile ? zeile->data(Qt::UserRole).toInt() : 0;
}

std::int32_t Album_wählen::wählen(QWidget* aufrufer) {
    // Guarded, since the caller may be destroyed while the wait lets events through; the enabling
    // at the end is then skipped.
    const QPointer<QWidget> rufer(aufrufer);
    if (rufer) rufer->setEnabled(false);
    std::int32_t gewaehlt = 0;
    if (Albendaten::Anzahl(0) >= 1) {
        // The window lives as long as the wait; the program's end takes it with the caller.
        auto* fenster = new Album_wählen;
        const QPointer<Album_wählen> lebt(fenster);
        for (const Album_Import::Wahlzeile& z : Album_Import::Wahlzeilen()) {
            auto* eintrag = new QListWidgetItem(z.Text, fenster->Liste);
            eintrag->setData(Qt::UserRole, z.Album);
        }
        forms::DialogWait warten(fenster, forms::DialogWait::FrameClose::Cancel);
        connect(fenster->Ok, &QPushButton::clicked, fenster, [fenster, &warten] {
            fenster->Ok_Click();
            warten.finish();
        });
        connect(fenster->Liste, &QListWidget::itemDoubleClicked, fenster, [fenster, &warten] {
            fenster->Ok_Click();
            warten.finish();
        });
        // Abbruch finishes the wait in the same way as Ok. The result is still 0, because
        // gewaehlt_ keeps its initial value when Ok_Click has not run.
        connect(fenster->Abbruch, &QPushButton::clicked, fenster, [&warten] { warten.finish(); });
        zeige_vorne(fenster);
        // gewaehlt_ may be read only while the window exists, hence the test of lebt. If the
        // window is already gone, the delete below gets a null pointer and does nothing.
        if (warten.exec() == forms::DialogWait::Outcome::Finished && lebt) gewaehlt = fenster->gewaehlt_;
        delete lebt.data();
    }
    if (rufer) {
        rufer->setEnabled(true);
        rufer->activateWindow();
    }
    return gewaehlt;
}

void Album_wählen::Album_spielen(Soravel& f) {
    if (!Albendaten::Datei_vorhanden()) {
        forms::MsgBox(QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung!"),
                      forms::vbInformation, QStringLiteral("Album spielen"));
        return;
    }
    if (!Albendaten::Alben_geladen) Albendaten::lese_Alben_Datei(QString());
    // Asked again, because the reading may have failed.
    if (!Albendaten::Alben_geladen) return;
    // The 0 of a cancelled pick is passed on as well.
    Lied_Dienste::starte_Album(wählen(&f));
}
