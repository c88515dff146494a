/*
 * Turns the drag events of a control into a call with the dropped song. The short form of Ereignis
 * wraps its callback and calls the general one, which reads the song from the mime data on enter,
 * move and drop and asks nimmt about its tag.
 */
#include "app/mainwindow/fenster/liedablage.h"

#include "app/core/lied_ziehen.h"

#include <QDropEvent>
#include <QTimer>

namespace Liedablage {

bool Ereignis(QEvent* ereignis, QObject* kontext, const std::function<void(std::int32_t)>& nimm) {
    return Ereignis(
        ereignis, kontext, [](const QString& tag) { return tag == Lied_Ziehen::Hauptliste(); },
        [nimm](const Lied_Ziehen::Lied& lied) { nimm(lied.Nr); });
}

bool Ereignis(QEvent* ereignis, QObject* kontext, const std::function<bool(const QString& tag)>& nimmt,
              const std::function<void(const Lied_Ziehen::Lied&)>& nimm) {
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        const std::optional<Lied_Ziehen::Lied> lied = Lied_Ziehen::lies(ziehen->mimeData());
        if (lied && nimmt(lied->Tag))
            ziehen->acceptProposedAction();
        else
            ziehen->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* ablegen = static_cast<QDropEvent*>(ereignis);
        const std::optional<Lied_Ziehen::Lied> lied = Lied_Ziehen::lies(ablegen->mimeData());
        if (!lied || !nimmt(lied->Tag)) return false;
        ablegen->acceptProposedAction();
        // The song is copied into the lambda because the event does not live until the timer
        // fires. If kontext is destroyed before that, Qt drops the call.
        QTimer::singleShot(0, kontext, [nimm, l = *lied] { nimm(l); });
        return true;
    }
    default: return false;
    }
}

} // namespace Liedablage
