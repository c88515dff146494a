#pragma once

#include "buttonctl/render/color.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// Colour shading of the tabs (0x00BBGGRR): every channel times the factor, rounded down; down
// takes a factor of 0..1, up one of at least 1, capped at 255.
COLORREF ScaleColorDown(COLORREF colour, double factor);
COLORREF ScaleColorUp(COLORREF colour, double factor);

// The tab draw flags of the process: 1 the own background colour for unselected tabs, 2 the own
// colour also for the derived shades, 4 the selected tab lightened, 8 unselected tabs in a
// gradient, 16 a raised border on every tab. Off (0) unless enabled.
enum TabDrawFlag { TDF_OWNCOLOR = 1, TDF_OWNSHADES = 2, TDF_LIGHTSELECTED = 4, TDF_GRADIENT = 8, TDF_RAISED = 16 };
void SetTabDrawFlags(bool enable, int flags);
int TabDrawFlags();

// A tab control: one row of tabs along the top and the display area below them. Look 2 paints the
// whole control itself (the tabs by DrawItem, DrawItemBorder and DrawMainBorder); looks 0 and 1
// leave the painting to the desktop's style.
class CTabCtrlEx : public QWidget {
    Q_OBJECT
    // The selected tab; written, it picks the tab as a click on it does.
    Q_PROPERTY(int currentIndex READ GetCurSel WRITE PickTab)

public:
    explicit CTabCtrlEx(QWidget* parent = nullptr);

    // Tabs.
    int InsertItem(int index, const QString& text);
    void DeleteItem(int index);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    QString GetItemText(int index) const;
    int GetCurSel() const { return m_cur; }
    // Selects without the notifications; -1 for an index outside.
    int SetCurSel(int index);
    // Picks a tab as the user does, with both notifications.
    void PickTab(int index);
    // The rectangle of a tab, and the number of tab rows (one).
    QRect GetItemRect(int index) const;
    int GetRowCount() const { return m_items.empty() ? 0 : 1; }
    // The height of one tab item.
    int TabHeight() const;
    // The display area inside the client area (the rectangle below the tabs).
    QRect DisplayRect() const;

    // FALSE and no change for a look outside 0..2.
    bool SetLook(int look);
    int Look() const { return m_look; }
    // The own background colour (-1: unset); the control is painted again.
    void SetBkColor(int colour);
    int BkColor() const { return m_bkColor; }
    // The own background colour when it is set, else the face colour of buttons.
    COLORREF BkColorOrFace() const;

    virtual COLORREF GetTabBkColor(bool selected) const;
    virtual COLORREF GetTabTextColor(bool selected) const;

protected:
    // The tab at index, its rectangle as painted; selected or not.
    virtual void DrawItem(QPainter& p, int index, const QRect& rect, bool selected);
    virtual void DrawMainBorder(QPainter& p, const QRect& display);
    virtual void DrawItemBorder(QPainter& p, int index, const QRect& rect, bool selected);
    // Whether DrawItem draws the tabs' faces in looks 0 and 1 (the desktop's style draws their shape).
    virtual bool OwnerDrawn() const { return false; }
    // The user picks another tab: changing (before) and changed (after).
    virtual void OnSelChanging() {}
    virtual void OnSelChange() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    // The look-2 erase of the areas around the tabs.
    void EraseBackground(QPainter& p);

    struct Tab {
        QString text;
        QRect rect;
    };
    std::vector<Tab> m_items;
    int m_cur = -1;
    int m_bkColor = -1;
    int m_look = 0;
};

// The tab control whose tabs are drawn by the control itself while the process's tab draw flags
// are set; its own colour query answers 0.
class CStyledTabCtrl : public CTabCtrlEx {
public:
    explicit CStyledTabCtrl(QWidget* parent = nullptr);

protected:
    bool OwnerDrawn() const override;
};

// Hosts one page window per tab: the page of the selected tab is shown inside the display area
// and keeps its focus window while another tab is shown.
class CPageTabCtrl : public CStyledTabCtrl {
public:
    explicit CPageTabCtrl(QWidget* parent = nullptr);
    ~CPageTabCtrl() override;

    // Adds a tab with the page window; the new index, or -1 (then nothing was added).
    int AddPage(const QString& caption, int code, QWidget* window);
    // FALSE for an index beyond the tabs; TRUE (without action) for the selected one.
    bool SelectPage(int index);
    QWidget* Page(int index) const;
    int PageCode(int index) const;
    // The place of a page inside the display area.
    QRect PageRect() const;
    // Takes every page out, from the last to the first (their windows are destroyed).
    void RemoveAllPages();

    COLORREF GetTabBkColor(bool selected) const override;
    COLORREF GetTabTextColor(bool selected) const override;

protected:
    virtual bool CanFocusPage(int index, int code);
    virtual void OnPageActivated(int code, int index);
    virtual void OnPageDeactivating(int index, int code);
    virtual void OnPageRemoved(int index, int code);

    void DrawItem(QPainter& p, int index, const QRect& rect, bool selected) override;
    void DrawMainBorder(QPainter& p, const QRect& display) override;
    void DrawItemBorder(QPainter& p, int index, const QRect& rect, bool selected) override;
    void OnSelChanging() override;
    void OnSelChange() override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void PositionPage(int index);
    // The focus window of the page, when it lies inside it.
    void SaveFocus(int index);
    void RestoreFocus(int index);
    // The page of a tab going (its focus window kept) and coming (its focus window back).
    void HidePage(int index);
    void ShowPage(int index);
    // The colour the tabs' shades are taken from by the draw flags.
    COLORREF ShadeBase() const;

    struct PageEntry {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
        int code = 0;
    };
    std::vector<PageEntry> m_pages;
};
