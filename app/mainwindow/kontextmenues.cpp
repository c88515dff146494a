/*
 * Builds the tray menu with its two submenus, for categories and schemes, once in the constructor.
 * All entries exist from the start, most of them hidden, and are kept in arrays so that other code
 * can caption, check and show them by number.
 */
#include "app/mainwindow/kontextmenues.h"

#include "app/mainwindow/soravel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Feldname("KM_Schema", 4) gives "KM_Schema(4)".
QString Feldname(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

} // namespace

Kontextmenüs::Kontextmenüs(Soravel& hauptfenster) : f_(hauptfenster) {
    setObjectName(QStringLiteral("Kontextmenüs"));
    OMP_SysTray = menuBar()->addMenu(QStringLiteral("SysTrayMenü"));
    OMP_SysTray->setObjectName(QStringLiteral("OMP_SysTray"));
    UMP_Kategorien = OMP_SysTray->addMenu(QStringLiteral("&Kategorien..."));
    UMP_Kategorien->setObjectName(QStringLiteral("UMP_Kategorien"));
    // Counts from 1 so that the index equals the box number; element 0 stays null and must not be
    // used.
    for (int k = 1; k <= 20; ++k) {
        QAction* a = UMP_Kategorien->addAction(k == 1 ? QStringLiteral("Alle") : QString());
        a->setObjectName(Feldname("KM_Kategorie", k));
        a->setCheckable(true);
        // The entries without a caption stay hidden; "Alle" alone shows at first.
        a->setVisible(k == 1);
        KM_Kategorie[static_cast<std::size_t>(k)] = a;
    }
    UMP_Kategorie_Schemas = OMP_SysTray->addMenu(QStringLiteral("Schemas..."));
    UMP_Kategorie_Schemas->setObjectName(QStringLiteral("UMP_Kategorie_Schemas"));
    for (int s = 1; s <= 9; ++s) {
        QAction* a = UMP_Kategorie_Schemas->addAction(QStringLiteral("---"));
        a->setObjectName(Feldname("KM_Schema", s));
        a->setVisible(s == 1);
        KM_Schema[static_cast<std::size_t>(s)] = a;
    }
}
