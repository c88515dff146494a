#pragma once

#include <QWidget>

#include <cstdint>

class QListWidget;
class QPushButton;
class Soravel;

// The album pick ("Album wählen"): one album of the open database, for playing it or for a DJ
// list. The caller is disabled while the pick waits and enabled again, with the focus, after it.
class Album_wählen final : public QWidget {
public:
    // The chosen album's number; 0 when the user cancelled (also by closing the window) or the
    // open database has no album, when no window is shown at all.
    static std::int32_t wählen(QWidget* aufrufer);
    // The main window's "Album spielen": the album file must be there; the chosen album is played.
    static void Album_spielen(Soravel& f);

    QListWidget* Liste;
    QPushButton* Ok;
    QPushButton* Abbruch;

private:
    Album_wählen();
    void Ok_Click();

    std::int32_t gewaehlt_ = 0;
};
