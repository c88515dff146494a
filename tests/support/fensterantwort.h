#pragma once

#include "tests/support/modaler_dialog.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fensterantwort {

// Answers each waiting window of that name once it shows: tue gets the window.
class Fensterantwort {
public:
    Fensterantwort(const char* name, std::function<void(QWidget*)> tue) : name_(QString::fromUtf8(name)) {
        QObject::connect(&uhr_, &QTimer::timeout, [this, tue] {
            if (QWidget* w = testhilfen::Fenster_namens(name_)) tue(w);
        });
        uhr_.start(5);
    }

private:
    QString name_;
    QTimer uhr_;
};

// Clicks row zeile of the category choice whenever it waits; records each song it was shown.
class Kategorie_Klicker {
public:
    explicit Kategorie_Klicker(int zeile) : zeile_(zeile) {
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            QWidget* w = testhilfen::Fenster_namens(QStringLiteral("Kategorie_Wahl"));
            if (!w) return;
            auto* liste = w->findChild<QListWidget*>(QStringLiteral("Liste"));
            gefragt << w->findChild<QLabel*>(QStringLiteral("Titel"))->text();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(zeile_)).center());
        });
        uhr_.start(5);
    }
    QStringList gefragt;

private:
    int zeile_;
    QTimer uhr_;
};

// Every file of a folder with its bytes.
inline QMap<QString, QByteArray> Stand(const QString& ordner) {
    QMap<QString, QByteArray> stand;
    for (const QFileInfo& info : QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        stand.insert(info.fileName(), testhilfen::lies_Bytes(info.filePath()));
    return stand;
}

} // namespace fensterantwort
