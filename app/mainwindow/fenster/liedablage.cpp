#include "app/mainwindow/fenster/liedablage.h"

#include "app/core/lied_ziehen.h"

#include <QDropEvent>
#include <QTimer>

namespace Liedablage {

bool Ereignis(QEvent* ereignis, QObject* kontext, const std::function<void(std::int32_t)>& nimm) {
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        const std::optional<Lied_Ziehen::Lied> lied = Lied_Ziehen::lies(ziehen->mimeData());
        if (lied && lied->Tag == Lied_Ziehen::Hauptliste())
            ziehen->acceptProposedAction();
        else
            ziehen->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* ablegen = static_cast<QDropEvent*>(ereignis);
        const std::optional<Lied_Ziehen::Lied> lied = Lied_Ziehen::lies(ablegen->mimeData());
        if (!lied || lied->Tag != Lied_Ziehen::Hauptliste()) return false;
        ablegen->acceptProposedAction();
        QTimer::singleShot(0, kontext, [nimm, nr = lied->Nr] { nimm(nr); });
        return true;
    }
    default: return false;
    }
}

} // namespace Liedablage
