#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class DialogWait;
}

// The small dialog in which the user corrects artist and title in the tag of one MP3 file. (No
// Q_OBJECT: the meta-object compiler does not take the umlaut of the window's name.)
class MP3_Tag_ändern final : public QWidget {
public:
    explicit MP3_Tag_ändern(QWidget* parent = nullptr);
    ~MP3_Tag_ändern() override;

    QLabel* Label1;
    QLabel* Datei;
    QLabel* Label2;
    QLineEdit* Artist;
    QLabel* Label3;
    QLineEdit* Titel;
    QPushButton* Ok;
    QPushButton* Abbruch;

    bool bestaetigt = false;
    forms::DialogWait* warten;

private:
    void Ok_Click();
    void Abbruch_Click();
};

// Shows the file's path, artist and title; on Ok the texts go into the file's tag and, when that
// was written, into artist and titel. The calling window is disabled meanwhile. A file without a
// tag is left as it is.
void Tag_ändern(QWidget* aufrufer, const QString& pfad, QString& artist, QString& titel);
