#pragma once

#include "platform/com/dispatch.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The items of the page dialogs: every item is a widget named "id_<n>" after its number, placed in
// dialog units of the dialogs' font, so that a dialog's layout reads as its template does.
namespace pages {

QString ItemName(int id);

// A number edit of a page: the edit, its spin, the property it writes and its range.
struct NumberItem {
    int edit;
    int spin;
    com::DispId dispid;
    int lo, hi;
};
// The number an edit's text names when it lies in lo..hi; nothing for a text on its way to one
// (empty, a lone minus, "1" of "15") or beyond the range, which writes nothing.
std::optional<int> NumberIn(const QString& text, int lo, int hi);
// The item of that number among the dialog's children, or null.
QWidget* Item(const QWidget* dialog, int id);
template <class T> T* ItemAs(const QWidget* dialog, int id) { return dynamic_cast<T*>(Item(dialog, id)); }
// Shows or hides, enables or disables an item; an item that does not exist is left alone.
void ShowItem(const QWidget* dialog, int id, bool show);
void EnableItem(const QWidget* dialog, int id, bool enable);
// Paints the item of that id again (a swatch or preview whose source changed).
void RepaintItem(const QWidget* dialog, int id);

// Checks the button of that id in an exclusive group; an id without a button leaves none checked.
void CheckInGroup(QButtonGroup* group, int id);

// The font of the dialogs: the desktop's font at 8 points.
QFont DialogFont();

// The width an item's text takes in its font: a label's text, a check box's or radio button's with
// its box before it. Other items answer their width.
int TextRoom(const QWidget* item);

// Dialog units: a quarter of the font's average character width across, an eighth of its height
// down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font = DialogFont());
    QRect rect(int x, int y, int w, int h) const;
    QSize size(int w, int h) const;
    int x(int du) const { return (du * baseX_ + 2) / 4; }
    int y(int du) const { return (du * baseY_ + 4) / 8; }

private:
    int baseX_;
    int baseY_;
};

// The up-down arrows beside an edit: they count the number in their buddy edit within their range
// (the edit's text change follows), as the arrow keys do in the edit. The buddy takes only numbers
// of the range as they are typed.
class SpinCtrl final : public QWidget {
public:
    explicit SpinCtrl(QWidget* parent);
    void SetBuddy(QLineEdit* edit);
    void SetRange(int lo, int hi);
    // Writes the number into the buddy edit (clamped to the range).
    void SetPos(int pos);
    // The buddy's number, clamped to the range.
    int Pos() const;
    // One step up (+1) or down (-1).
    void Step(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* buddy_ = nullptr;
    QIntValidator* validator_ = nullptr;
    int lo_ = 0;
    int hi_ = 100;
};

// Builds the items of a dialog in dialog units; radio buttons form a group from RadioGroup() on,
// whose values are their order in it.
class DialogBuilder {
public:
    explicit DialogBuilder(QWidget* dialog);
    const DialogUnits& Units() const { return units_; }
    QLabel* Label(int id, const QString& text, int x, int y, int w, int h);
    QGroupBox* Group(int id, const QString& text, int x, int y, int w, int h);
    QPushButton* Button(int id, const QString& text, int x, int y, int w, int h);
    QCheckBox* Check(int id, const QString& text, int x, int y, int w, int h);
    QButtonGroup* RadioGroup();
    QRadioButton* Radio(int id, const QString& text, int x, int y, int w, int h);
    QComboBox* DropList(int id, int x, int y, int w, int h);
    QLineEdit* Edit(int id, int x, int y, int w, int h);
    SpinCtrl* Spin(int id, QLineEdit* buddy, int lo, int hi);
    // Any other widget, named and placed.
    template <class W> W* Place(int id, W* widget, int x, int y, int w, int h) {
        place(id, widget, x, y, w, h);
        return widget;
    }

private:
    void place(int id, QWidget* widget, int x, int y, int w, int h);

    QWidget* dialog_;
    DialogUnits units_;
    QButtonGroup* group_ = nullptr;
};

} // namespace pages
