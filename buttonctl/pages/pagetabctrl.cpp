/*
 * Paints a row of tabs, handles mouse and arrow keys, and switches the page window behind each
 * tab. CTabCtrlEx keeps the tabs and the current index and leaves colours, drawing and selection
 * hooks to its subclasses; CPageTabCtrl fills these in. A user's pick runs OnSelChanging,
 * SetCurSel and OnSelChange in that order, which hides the old page and shows the new one. The tab
 * list and the page list are matched by index alone, so AddPage must keep them in step. The
 * drawing flags are one value shared by all controls.
 */
#include "buttonctl/pages/pagetabctrl.h"

#include "buttonctl/pages/propsubdlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionTab>

#include <algorithm>
#include <cmath>

namespace {

// Read at paint time by every tab control. Changing it repaints nothing, so the caller has to
// update controls already on screen.
int tabDrawFlags = 0;

// Rounds down and caps at 255, so a bright channel cannot overflow into its neighbour: 200 scaled
// by 1.5 gives 255, not 300.
int Channel(int value, double factor) { return std::min(255, static_cast<int>(std::floor(value * factor))); }

COLORREF Scale(COLORREF c, double f) {
    return RGB(Channel(GetRValue(c), f), Channel(GetGValue(c), f), Channel(GetBValue(c), f));
}

// The horizontal padding of a tab's text, and the height a tab adds to its text.
constexpr int kTabPadding = 6;
constexpr int kTabExtraHeight = 6;

} // namespace

// The factor is held to 0..1, so this can darken a colour or leave it, but not brighten it;
// ScaleColorUp holds its factor to at least 1 for the opposite promise.
COLORREF ScaleColorDown(COLORREF colour, double factor) { return Scale(colour, std::clamp(factor, 0.0, 1.0)); }

COLORREF ScaleColorUp(COLORREF colour, double factor) { return Scale(colour, std::max(factor, 1.0)); }

void SetTabDrawFlags(bool enable, int flags) { tabDrawFlags = enable ? flags : 0; }

int TabDrawFlags() { return tabDrawFlags; }

// --- CTabCtrlEx ---

CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QWidget(parent) {
    // Tabs take the focus by click and by the Tab key. The opaque attribute below tells Qt not to
    // clear the background first, so the paint code has to cover the whole widget.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// An index out of range is moved to the nearest end. The first tab becomes the current one; a tab
// put at or before the current one moves the selection along, so the same tab stays selected: with
// tab 1 current, an insert at 0 makes it 2. No selection hook runs.
int CTabCtrlEx::InsertItem(int index, const QString& text) {
    index = std::clamp(index, 0, GetItemCount());
    m_items.insert(m_items.begin() + index, Tab{text, {}});
    if (m_cur < 0)
        m_cur = 0;
    else if (index <= m_cur && GetItemCount() > 1)
        ++m_cur;
    Layout();
    return index;
}

// Keeps the same tab selected when an earlier one goes. Deleting the current tab selects the one
// that takes its index, or the one before it at the end of the row; when no tab is left the index
// becomes -1.
void CTabCtrlEx::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    m_items.erase(m_items.begin() + index);
    if (m_cur >= GetItemCount() || index < m_cur) m_cur = std::max(m_cur - 1, GetItemCount() ? 0 : -1);
    Layout();
}

QString CTabCtrlEx::GetItemText(int index) const {
    return index >= 0 && index < GetItemCount() ? m_items[size_t(index)].text : QString();
}

// Changes the index and repaints without calling the selection hooks; PickTab adds those. Returns
// the former index, or -1 for an index out of range.
int CTabCtrlEx::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) return -1;
    const int previous = m_cur;
    m_cur = index;
    update();
    return previous;
}

QRect CTabCtrlEx::GetItemRect(int index) const {
    return index >= 0 && index < GetItemCount() ? m_items[size_t(index)].rect : QRect();
}

int CTabCtrlEx::TabHeight() const { return fontMetrics().height() + kTabExtraHeight; }

// The area below the tabs; the 2 is the same top margin that Layout gives the tabs.
QRect CTabCtrlEx::DisplayRect() const {
    const int top = 2 + GetRowCount() * TabHeight();
    return QRect(0, top, width(), std::max(0, height() - top));
}

// Places the tabs side by side from x = 2. A text 40 pixels wide gets a 52-pixel tab, and the next
// one starts at 54. The rectangles are stored for painting and hit tests, so this must run again
// after any change of text, order or font.
void CTabCtrlEx::Layout() {
    int x = 2;
    const int h = TabHeight();
    for (Tab& tab : m_items) {
        const int w = fontMetrics().horizontalAdvance(tab.text) + 2 * kTabPadding;
        tab.rect = QRect(x, 2, w, h);
        x += w;
    }
    update();
}

// Look 2 is painted by this class and its hooks; 0 and 1 go through the desktop style. Other
// values are refused and change nothing.
bool CTabCtrlEx::SetLook(int look) {
    if (look < 0 || look > 2) return false;
    m_look = look;
    update();
    return true;
}

void CTabCtrlEx::SetBkColor(int colour) {
    m_bkColor = colour;
    update();
}

// A negative m_bkColor means no colour of its own, so the system's button face is used.
COLORREF CTabCtrlEx::BkColorOrFace() const { return m_bkColor >= 0 ? COLORREF(m_bkColor) : SysColorBtnFace(); }

COLORREF CTabCtrlEx::GetTabBkColor(bool) const { return SysColorBtnFace(); }

COLORREF CTabCtrlEx::GetTabTextColor(bool) const { return SysColorWindowText(); }

void CTabCtrlEx::DrawItem(QPainter&, int, const QRect&, bool) {}
void CTabCtrlEx::DrawMainBorder(QPainter&, const QRect&) {}
void CTabCtrlEx::DrawItemBorder(QPainter&, int, const QRect&, bool) {}

void CTabCtrlEx::EraseBackground(QPainter& p) {
    const QColor back = ToQColor(BkColorOrFace());
    if (m_items.empty()) {
        p.fillRect(rect(), back);
        return;
    }
    QRect tabs;
    for (const Tab& tab : m_items) tabs = tabs.united(tab.rect);
    // The band above the tabs reaches down to the tabs themselves: the unselected ones are drawn
    // from their own top, and nothing else paints the rows above them.
    p.fillRect(QRect(0, 0, width(), std::max(0, tabs.top())), back);
    // Beside the band of tabs, down to the display area: the two columns left of the first tab,
    // and everything right of the last one from the column after its edge on.
    const int right = tabs.right() + 1;
    // The right edge is taken before this widening, which would otherwise shift it. Two columns to
    // the left bring the band from x = 2, where Layout starts, to 0.
    tabs.adjust(-2, -3, 2, 3);
    const int bottom = tabs.bottom() + 2;
    p.fillRect(QRect(tabs.left(), tabs.top(), 2, bottom - tabs.top() + 1), back);
    p.fillRect(QRect(right, tabs.top(), std::max(0, width() - right), bottom - tabs.top() + 1), back);
    // The display area's background, under the pages.
    p.fillRect(DisplayRect(), back);
}

void CTabCtrlEx::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_look != 2) {
        // The desktop's own tabs.
        p.fillRect(rect(), palette().color(QPalette::Window));
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = DisplayRect();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
        for (int i = GetItemCount() - 1; i >= 0; --i) {
            QStyleOptionTab tab;
            tab.initFrom(this);
            tab.rect = m_items[size_t(i)].rect;
            tab.text = m_items[size_t(i)].text;
            tab.state.setFlag(QStyle::State_Selected, i == m_cur);
            tab.position = GetItemCount() == 1       ? QStyleOptionTab::OnlyOneTab
                           : i == 0                  ? QStyleOptionTab::Beginning
                           : i == GetItemCount() - 1 ? QStyleOptionTab::End
                                                     : QStyleOptionTab::Middle;
            // With drawing flags set, the style draws only the tab's shape and DrawItem the
            // contents; otherwise the style draws both.
            if (OwnerDrawn()) {
                style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &p, this);
                DrawItem(p, i, tab.rect, i == m_cur);
            } else {
                style()->drawControl(QStyle::CE_TabBarTab, &tab, &p, this);
            }
        }
        return;
    }
    EraseBackground(p);
    p.setFont(font());
    DrawMainBorder(p, DisplayRect());
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        if (i == m_cur) continue;
        // DrawItem and DrawItemBorder in CPageTabCtrl add these two rows back, so an unselected
        // tab fills exactly its own rectangle. Change the offsets in all three places together.
        const QRect r = m_items[size_t(i)].rect.adjusted(0, 0, 0, -2);
        DrawItem(p, i, r, false);
        DrawItemBorder(p, i, r, false);
    }
    if (m_cur >= 0) {
        // The current tab comes last and is taller, so it covers the main border beneath it. With
        // a tab at y = 2 and 20 high, CPageTabCtrl fills rows 0 to 22, and row 22 is the top line
        // of the display border: the tab opens into its page.
        const QRect r = m_items[size_t(m_cur)].rect.adjusted(0, -2, 0, 2);
        DrawItem(p, m_cur, r, true);
        DrawItemBorder(p, m_cur, r, true);
    }
}

// The hooks read the current index, so the first must run before SetCurSel to find the old page
// and the second after it to find the new one. Picking the current tab or an index out of range
// does nothing.
void CTabCtrlEx::PickTab(int index) {
    if (index < 0 || index >= GetItemCount() || index == m_cur) return;
    OnSelChanging();
    SetCurSel(index);
    OnSelChange();
}

void CTabCtrlEx::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_items[size_t(i)].rect.contains(event->position().toPoint())) {
            PickTab(i);
            break;
        }
    }
    QWidget::mousePressEvent(event);
}

// Left and Right are used up even at the ends of the row, where PickTab refuses the index; the
// selection does not wrap round.
void CTabCtrlEx::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        PickTab(m_cur + (event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    QWidget::keyPressEvent(event);
}

// The size of a tab depends on the font, so a new font needs a new layout.
void CTabCtrlEx::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) Layout();
    QWidget::changeEvent(event);
}

// --- CStyledTabCtrl ---

CStyledTabCtrl::CStyledTabCtrl(QWidget* parent) : CTabCtrlEx(parent) { SetLook(0); }

bool CStyledTabCtrl::OwnerDrawn() const { return TabDrawFlags() != 0; }

// --- CPageTabCtrl ---

CPageTabCtrl::CPageTabCtrl(QWidget* parent) : CStyledTabCtrl(parent) {}

// OnPageRemoved runs in this class's own version from here, as the derived part is already
// destroyed. A subclass that needs the notice has to call RemoveAllPages in its own destructor.
CPageTabCtrl::~CPageTabCtrl() { RemoveAllPages(); }

// Adds the tab at the end, so its index matches the page pushed below. A null window takes the tab
// out again before the page list grows and returns -1. The window becomes a child of this control,
// and RemoveAllPages deletes it. Only the first page starts visible.
int CPageTabCtrl::AddPage(const QString& caption, int code, QWidget* window) {
    const int index = InsertItem(GetItemCount(), caption);
    if (index < 0) return -1;
    if (!window) {
        DeleteItem(index);
        return -1;
    }
    m_pages.push_back(PageEntry{window, nullptr, code});
    window->setParent(this);
    // Without a size yet there is nothing to place; the current page is placed by resizeEvent and
    // the others when they are shown.
    if (!rect().isEmpty()) PositionPage(index);
    PageEntry& page = m_pages.back();
    if (CanFocusPage(index, code)) {
        // The page's first item that takes the focus by the Tab key.
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->focusPolicy() & Qt::TabFocus) {
                page.focus = child;
                break;
            }
        }
        if (!page.focus) page.focus = window;
    } else {
        page.focus = QApplication::focusWidget();
    }
    window->setVisible(index == 0);
    return index;
}

// Switches pages from code: it does the same hiding and showing as a user's pick but does not call
// OnPageDeactivating or OnPageActivated. Selecting the current page succeeds without doing
// anything.
bool CPageTabCtrl::SelectPage(int index) {
    if (index < 0 || index >= GetItemCount()) return false;
    if (index == GetCurSel()) return true;
    HidePage(GetCurSel());
    SetCurSel(index);
    ShowPage(index);
    return true;
}

// The focus is saved first, because Qt takes it away from a widget that is being hidden.
void CPageTabCtrl::HidePage(int index) {
    SaveFocus(index);
    if (QWidget* w = Page(index)) w->hide();
}

// The page is placed before it is shown, since resizes that happened while it was hidden did not
// reach it.
void CPageTabCtrl::ShowPage(int index) {
    RestoreFocus(index);
    PositionPage(index);
    if (QWidget* w = Page(index)) w->show();
}

QWidget* CPageTabCtrl::Page(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].window.data() : nullptr;
}

int CPageTabCtrl::PageCode(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].code : -1;
}

// Leaves four pixels on every side below the tabs: a 300 x 200 control with one row of 20 gives a
// page at (4, 24), 292 x 172. The size stops at zero in a control too small for it.
QRect CPageTabCtrl::PageRect() const {
    const int rows = GetRowCount() * TabHeight();
    return QRect(4, 4 + rows, std::max(0, width() - 8), std::max(0, height() - 8 - rows));
}

void CPageTabCtrl::PositionPage(int index) {
    if (QWidget* w = Page(index)) w->setGeometry(PageRect());
}

// Focus outside the page is ignored, so the item remembered earlier stays.
void CPageTabCtrl::SaveFocus(int index) {
    if (index < 0 || index >= int(m_pages.size())) return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = m_pages[size_t(index)].window;
    if (focus && window && window->isAncestorOf(focus)) m_pages[size_t(index)].focus = focus;
}

void CPageTabCtrl::RestoreFocus(int index) {
    if (index < 0 || index >= int(m_pages.size())) return;
    if (QWidget* focus = m_pages[size_t(index)].focus) focus->setFocus(Qt::OtherFocusReason);
}

// The hook runs before the delete, while the page's window can still be used, and the entries stay
// in place until the end, so the index it gets is still right.
void CPageTabCtrl::RemoveAllPages() {
    for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
        OnPageRemoved(i, m_pages[size_t(i)].code);
        // The page's window goes; its object goes with it, as the page is its window.
        delete m_pages[size_t(i)].window.data();
    }
    m_pages.clear();
}

bool CPageTabCtrl::CanFocusPage(int, int) { return true; }
void CPageTabCtrl::OnPageActivated(int, int) {}
void CPageTabCtrl::OnPageDeactivating(int, int) {}
void CPageTabCtrl::OnPageRemoved(int, int) {}

void CPageTabCtrl::OnSelChanging() {
    const int cur = GetCurSel();
    OnPageDeactivating(cur, PageCode(cur));
    HidePage(cur);
}

void CPageTabCtrl::OnSelChange() {
    const int cur = GetCurSel();
    ShowPage(cur);
    OnPageActivated(PageCode(cur), cur);
}

// Only the current page follows the new size; ShowPage places the others when their turn comes.
void CPageTabCtrl::resizeEvent(QResizeEvent* event) {
    CStyledTabCtrl::resizeEvent(event);
    PositionPage(GetCurSel());
}

void CPageTabCtrl::focusInEvent(QFocusEvent* event) {
    CStyledTabCtrl::focusInEvent(event);
    // The focus belongs to the page: it goes on to the window the page had it in.
    if (event->reason() != Qt::PopupFocusReason) RestoreFocus(GetCurSel());
}

// The colour that shades are worked out from: the control's own with TDF_OWNSHADES, else the
// button face.
COLORREF CPageTabCtrl::ShadeBase() const {
    return (TabDrawFlags() & TDF_OWNSHADES) ? BkColorOrFace() : SysColorBtnFace();
}

// An unselected tab is a tenth darker than the shade base, unless TDF_OWNCOLOR is set without
// TDF_RAISED, which gives the plain background. With a base of 200, it gets 180, while a selected
// tab with TDF_LIGHTSELECTED reaches 280 and is capped at 255.
COLORREF CPageTabCtrl::GetTabBkColor(bool selected) const {
    const int flags = TabDrawFlags();
    if (!selected) {
        if ((flags & TDF_RAISED) || !(flags & TDF_OWNCOLOR)) return ScaleColorDown(ShadeBase(), 0.9);
        return BkColorOrFace();
    }
    return (flags & TDF_LIGHTSELECTED) ? ScaleColorUp(ShadeBase(), 1.4) : SysColorBtnFace();
}

COLORREF CPageTabCtrl::GetTabTextColor(bool) const { return SysColorWindowText(); }

void CPageTabCtrl::DrawItem(QPainter& p, int index, const QRect& rect, bool selected) {
    QRect r = rect.adjusted(0, 0, 0, selected ? -1 : 2);
    const int flags = TabDrawFlags();
    if (selected) {
        p.fillRect(r, ToQColor(BkColorOrFace()));
    } else if ((flags & TDF_GRADIENT) && (!screen() || screen()->depth() >= 16)) {
        const COLORREF top = GetTabBkColor(false);
        const COLORREF bottom = ScaleColorDown(ShadeBase(), 0.7);
        // Bands are two rows high. In a tab 20 high there are 10; a channel going from 180 to 140
        // has 163 in band 4 and exactly 140 in band 9. The clipping to r trims the last band at
        // odd heights, and a single band skips the division by bands - 1.
        const int bands = std::max(1, (r.height() + 1) / 2);
        for (int band = 0; band < bands; ++band) {
            auto mix = [&](int shift) {
                const int a = int((top >> shift) & 0xFF), b = int((bottom >> shift) & 0xFF);
                return bands > 1 ? a + (b - a) * band / (bands - 1) : a;
            };
            p.fillRect(QRect(r.left(), r.top() + band * 2, r.width(), 2).intersected(r),
                       QColor(mix(0), mix(8), mix(16)));
        }
    } else {
        p.fillRect(r, ToQColor(GetTabBkColor(false)));
    }
    // At most 99 characters are drawn, and an ellipsis replaces what does not fit the width.
    const QString text = GetItemText(index).left(99);
    const QRect textRect = r.adjusted(0, selected ? 1 : 0, -3, 0);
    p.setPen(ToQColor(GetTabTextColor(selected)));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, textRect.width())));
}

// Uses the same height correction as DrawItem, so the lines lie on the edge of the filled area.
// Selected and raised tabs get a light left and top and a dark right side; the others only a dark
// line on each side. No bottom line is drawn, as the page joins there.
void CPageTabCtrl::DrawItemBorder(QPainter& p, int, const QRect& rect, bool selected) {
    const COLORREF bk = GetTabBkColor(selected);
    const QColor light = ToQColor(ScaleColorUp(bk, 1.5));
    const QColor shadow = ToQColor(ScaleColorDown(bk, 0.75));
    const QRect r = rect.adjusted(0, 0, 0, selected ? -1 : 2);
    if (selected || (TabDrawFlags() & TDF_RAISED)) {
        p.setPen(light);
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(shadow);
        p.drawLine(r.topRight(), r.bottomRight());
    } else {
        p.setPen(shadow);
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

// Light above and left, dark below and right make the page area look raised. Both shades come from
// the unselected tab's colour, so they follow the drawing flags too.
void CPageTabCtrl::DrawMainBorder(QPainter& p, const QRect& display) {
    const COLORREF bk = GetTabBkColor(false);
    const QRect r = display.adjusted(0, 0, -1, -1);
    p.setPen(ToQColor(ScaleColorUp(bk, 1.5)));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ToQColor(ScaleColorDown(bk, 0.75)));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
