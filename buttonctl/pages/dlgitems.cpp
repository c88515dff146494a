/*
 * Creates a dialog's child widgets from coordinates in dialog units and finds them again by
 * number. DialogBuilder scales each rectangle through DialogUnits and keeps the id as the widget's
 * object name, the one link that Item() and the helpers on top of it rely on. SpinCtrl holds no
 * number of its own: a step reads the buddy edit's text and writes it back, so a listener to the
 * edit's textChanged hears typed and stepped numbers alike. An edit must be placed before Spin()
 * is called for it, because the spin cuts its room out of the edit's geometry.
 */
#include "buttonctl/pages/dlgitems.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace pages {

// A number too large for an int clears ok just as an empty text does, so the range test sees only
// a text that parsed whole.
std::optional<int> NumberIn(const QString& text, int lo, int hi) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi) return std::nullopt;
    return value;
}

QString ItemName(int id) { return QStringLiteral("id_%1").arg(id); }

// The search goes down through nested children too. A null dialog gives null, which the helpers
// below pass over.
QWidget* Item(const QWidget* dialog, int id) { return dialog ? dialog->findChild<QWidget*>(ItemName(id)) : nullptr; }

void ShowItem(const QWidget* dialog, int id, bool show) {
    if (QWidget* w = Item(dialog, id)) w->setVisible(show);
}

void EnableItem(const QWidget* dialog, int id, bool enable) {
    if (QWidget* w = Item(dialog, id)) w->setEnabled(enable);
}

void RepaintItem(const QWidget* dialog, int id) {
    if (QWidget* w = Item(dialog, id)) w->update();
}

// setChecked emits toggled but not clicked, so a page can select a button from here without
// running handlers tied to clicks.
void CheckInGroup(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
        // An exclusive group keeps one button checked unless it lets go for a moment.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

QFont DialogFont() {
    // The application's font is the desktop's unless the application chose another.
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

// The text is measured unwrapped, even for a label that wraps on screen.
int TextRoom(const QWidget* item) {
    if (!item) return 0;
    const QFontMetrics metrics = item->fontMetrics();
    if (const auto* check = qobject_cast<const QCheckBox*>(item))
        return item->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, item) +
               item->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, item) +
               metrics.horizontalAdvance(check->text());
    if (const auto* radio = qobject_cast<const QRadioButton*>(item))
        return item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
               item->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
               metrics.horizontalAdvance(radio->text());
    if (const auto* label = qobject_cast<const QLabel*>(item)) return metrics.horizontalAdvance(label->text());
    return item->width();
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters over 26 give twice the average width; adding 1 before halving rounds it. With
    // 338 pixels: 338 / 26 = 13, (13 + 1) / 2 = 7. The floor of 1 keeps items from shrinking to
    // nothing.
    baseX_ = std::max(1, (letters / 26 + 1) / 2);
    baseY_ = std::max(1, metrics.height());
}

// Position and size are rounded apart, so edges can differ by a pixel: with baseX_ 7, x(1) + x(2)
// is 2 + 4 = 6, while x(3) is 5. The parameters hide the methods of the same name, hence this->.
QRect DialogUnits::rect(int x, int y, int w, int h) const { return {this->x(x), this->y(y), this->x(w), this->y(h)}; }

QSize DialogUnits::size(int w, int h) const { return {x(w), y(h)}; }

// --- SpinCtrl ---

SpinCtrl::SpinCtrl(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

// The former edit loses the filter, so its arrow keys stop stepping this spin. The validator is a
// child of the edit and dies with it; buddy_ is a plain pointer, so the edit must outlive its use
// here.
void SpinCtrl::SetBuddy(QLineEdit* edit) {
    if (buddy_) buddy_->removeEventFilter(this);
    buddy_ = edit;
    validator_ = nullptr;
    if (!buddy_) return;
    buddy_->installEventFilter(this);
    validator_ = new QIntValidator(lo_, hi_, buddy_);
    buddy_->setValidator(validator_);
}

// Sorting the bounds keeps lo_ <= hi_, which std::clamp requires: SetRange(10, 0) gives 0..10. The
// number already in the edit is not touched.
void SpinCtrl::SetRange(int lo, int hi) {
    lo_ = std::min(lo, hi);
    hi_ = std::max(lo, hi);
    if (validator_) validator_->setRange(lo_, hi_);
}

void SpinCtrl::SetPos(int pos) {
    if (buddy_) buddy_->setText(QString::number(std::clamp(pos, lo_, hi_)));
}

int SpinCtrl::Pos() const { return buddy_ ? std::clamp(buddy_->text().toInt(), lo_, hi_) : lo_; }

void SpinCtrl::Step(int delta) {
    if (!isEnabled()) return;
    const int next = std::clamp(Pos() + delta, lo_, hi_);
    // Comparing texts avoids a needless textChanged at a limit: 100 + 1 clamps to 100 and nothing
    // is written. An empty edit in 0..100 stepped down still gets "0", since its text differs.
    if (buddy_ && buddy_->text() != QString::number(next)) SetPos(next);
}

void SpinCtrl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int half = height() / 2;
    // Two arrow buttons, one above the other.
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        // The lower button takes the odd pixel: a height of 15 splits into 7 and 8.
        // mousePressEvent divides at the same height() / 2, so the drawn halves are the ones that
        // react.
        button.rect = QRect(0, i * half, width(), i == 0 ? half : height() - half);
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);
        QStyleOption arrow = button;
        arrow.rect = button.rect.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
    }
}

void SpinCtrl::mousePressEvent(QMouseEvent* event) {
    Step(event->position().y() < height() / 2 ? 1 : -1);
    event->accept();
}

bool SpinCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even when the step changed nothing, at a limit or with the spin
            // disabled.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- DialogBuilder ---

DialogBuilder::DialogBuilder(QWidget* dialog) : dialog_(dialog), units_(dialog->font()) {}

// An id of 0 leaves the widget unnamed, so Item() cannot find it. The units come from the dialog's
// font at the builder's construction; a font set later does not rescale anything.
void DialogBuilder::place(int id, QWidget* widget, int x, int y, int w, int h) {
    if (id != 0) widget->setObjectName(ItemName(id));
    widget->setGeometry(units_.rect(x, y, w, h));
}

QLabel* DialogBuilder::Label(int id, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, dialog_);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    place(id, label, x, y, w, h);
    return label;
}

QGroupBox* DialogBuilder::Group(int id, const QString& text, int x, int y, int w, int h) {
    auto* group = new QGroupBox(text, dialog_);
    place(id, group, x, y, w, h);
    // The items are siblings of the box, not its children. Sent to the back, the box neither
    // covers them nor takes their clicks, whichever was created first.
    group->lower();
    return group;
}

QPushButton* DialogBuilder::Button(int id, const QString& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(text, dialog_);
    // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
    button->setAutoDefault(false);
    place(id, button, x, y, w, h);
    return button;
}

QCheckBox* DialogBuilder::Check(int id, const QString& text, int x, int y, int w, int h) {
    auto* check = new QCheckBox(text, dialog_);
    place(id, check, x, y, w, h);
    return check;
}

QButtonGroup* DialogBuilder::RadioGroup() {
    group_ = new QButtonGroup(dialog_);
    group_->setExclusive(true);
    return group_;
}

QRadioButton* DialogBuilder::Radio(int id, const QString& text, int x, int y, int w, int h) {
    auto* radio = new QRadioButton(text, dialog_);
    // Auto-exclusion goes by parent, and the radio buttons of different groups share the dialog as
    // theirs; the QButtonGroup alone shall decide.
    radio->setAutoExclusive(false);
    place(id, radio, x, y, w, h);
    if (!group_) RadioGroup();
    // The count before adding becomes the id: 0, 1, 2 in order of creation. These are the ids
    // CheckInGroup takes.
    group_->addButton(radio, static_cast<int>(group_->buttons().size()));
    return radio;
}

QComboBox* DialogBuilder::DropList(int id, int x, int y, int w, int h) {
    auto* combo = new QComboBox(dialog_);
    combo->setEditable(false);
    place(id, combo, x, y, w, h);
    return combo;
}

QLineEdit* DialogBuilder::Edit(int id, int x, int y, int w, int h) {
    auto* edit = new QLineEdit(dialog_);
    place(id, edit, x, y, w, h);
    return edit;
}

SpinCtrl* DialogBuilder::Spin(int id, QLineEdit* buddy, int lo, int hi) {
    auto* spin = new SpinCtrl(dialog_);
    spin->setObjectName(ItemName(id));
    spin->SetBuddy(buddy);
    spin->SetRange(lo, hi);
    // Set at the right edge of the buddy, which gives up that much of its width.
    const QRect edit = buddy->geometry();
    const int width = std::max(12, units_.x(10));
    buddy->setGeometry(edit.adjusted(0, 0, -width, 0));
    // right() is the last pixel inside, hence the + 1. An edit at 50 with width 40 ends at 89; a
    // spin of 18 starts at 72, and the edit keeps 50..71.
    spin->setGeometry(edit.right() - width + 1, edit.top(), width, edit.height());
    return spin;
}

} // namespace pages
