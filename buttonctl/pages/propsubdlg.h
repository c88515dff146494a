#pragma once

#include "buttonctl/render/color.h"

#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

class CVorloCtrl;
class CVorloPropPage;

// The coloured push button of the pages (Browse, Internet, Clear): drawn by itself, with a bitmap
// of the pages (light grey 0xC0C0C0 shows through) or its text, in the editing colours once
// SetColors gave them.
class CColorBtn : public QPushButton {
public:
    explicit CColorBtn(QWidget* parent = nullptr);
    // Text and face colour (0x00BBGGRR); from now on the button uses them.
    void SetColors(COLORREF text, COLORREF face);
    // The bitmap shown instead of the text; the previous one is handed back.
    QPixmap SetBitmap(const QPixmap& bitmap);
    const QPixmap& Bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF text_;
    COLORREF face_;
    QPixmap bitmap_;
    // The bitmap as it is drawn: its light grey made transparent once, not on every paint.
    QPixmap shown_;
};

// A colour swatch of the pages: a black-framed rectangle filled with the colour it is asked for.
// An undefined colour (kNoColor) leaves it hollow with a black cross of that pen width, inset
// from the frame; a cross width of 0 leaves the swatch blank instead. A page may take its double
// click.
class CColorSwatch : public QWidget {
public:
    struct Cross {
        int width = 0;
        int insetX = 0;
        int insetY = 0;
    };
    CColorSwatch(std::function<COLORREF()> colour, Cross cross, QWidget* parent);
    // Run on a double click with the left button, when set.
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<COLORREF()> m_colour;
    Cross m_cross;
};

// The bitmaps of the pages by their resource numbers: 203 play, 204 stop, 205 a sound, 206 the
// pressed sound, 207 no pressed sound, 208 no sound, 234 browse, 235 internet, 236 clear. Light
// grey 0xC0C0C0 is their transparent colour.
QPixmap PageBitmap(int id);
// A bitmap of the pages with its light grey 0xC0C0C0 made transparent.
QPixmap WithGreyShowingThrough(QPixmap bitmap);

// "3 - Ellipse": the entry of value i of a value list (a property's number, or 10000 the text
// effects, 10001 the gradient types), in the control's texts when there is one.
QString ValueListEntry(CVorloCtrl* control, com::DispId list, int i);

// The help of a page or dialog: the help link of that number when it is set, else the help file at
// the context, when there is one.
void ShowHelpLinkOrContext(QWidget* parent, int link, std::optional<unsigned> context);

namespace pages {
// A property's value as the pages read it: a whole number (0 when it holds none), a colour
// (kNoColor when it holds none), a flag (false when it holds none).
int I2(const com::Variant& value);
COLORREF ColourOf(const com::Variant& value);
bool Flag(const com::Variant& value);
} // namespace pages

// The system colours the pages start from (the desktop scheme the controls know), as 0x00BBGGRR.
COLORREF SysColorWindowText();
COLORREF SysColorBtnFace();
COLORREF SysColorGrayText();
QColor ToQColor(COLORREF colour);
// The text of labels, check boxes, radio buttons and group titles in the palette: in the colour
// given while they are enabled, in the system's grey text once they are disabled, as the desktop
// draws them whatever colour their dialog chose.
void SetWindowTextColor(QPalette& palette, COLORREF colour);

// Base of the page dialogs of the properties dialog. A page never keeps a control: it asks its
// owning general page for the controls it was opened for and applies each change to all of them
// (ForEachControl). Its items are named "id_<n>" (dialogitems.h).
class CPropSubDlg : public QWidget {
public:
    // The window is made by Create.
    CPropSubDlg();
    ~CPropSubDlg() override;

    // The owning general page, set before the window is made.
    void SetOwner(CVorloPropPage* owner) { m_owner = owner; }
    CVorloPropPage* Owner() const { return m_owner; }
    // The controls of the owning page: the first one, and the iteration over all of them.
    CVorloCtrl* GetControl() const;
    CVorloCtrl* GetFirstControl() const;
    CVorloCtrl* GetNextControl() const;
    template <class F> void ForEachControl(F&& f) const {
        for (CVorloCtrl* c = GetFirstControl(); c; c = GetNextControl()) f(*c);
    }
    // Every control takes the value of the property.
    void SetOnEveryControl(com::DispId dispid, const com::Variant& value) const;
    // Every control takes the number of an edit's text when it lies in lo..hi (pages::NumberIn);
    // a text on its way to one writes nothing.
    void SetNumberOnEveryControl(com::DispId dispid, const QString& text, int lo, int hi) const;
    // The style the owning page edits (its radio group's value).
    int OwnerStyle() const;

    // Makes the window as a child of parent: the dialog font, the page's size in dialog units,
    // the editing colours of the first control, then OnInitDialog.
    void Create(QWidget* parent, int widthDu, int heightDu);
    // Reads every item from the first control again (after a template load).
    virtual void LoadFromControl() {}
    // F1 on the page or its help command.
    virtual void OnHelp() {}
    COLORREF TextColor() const { return m_textColor; }
    COLORREF BackColor() const { return m_backColor; }

protected:
    // Makes and fills the items.
    virtual void OnInitDialog() = 0;
    // The page's help: the help link of that number when it is set, else the help context.
    void ShowPageHelp(int link, unsigned context);
    void keyPressEvent(QKeyEvent* event) override;

private:
    CVorloPropPage* m_owner = nullptr;
    COLORREF m_textColor;
    COLORREF m_backColor;
};
