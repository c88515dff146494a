#pragma once

#include "buttonctl/pages/fontfiles.h"

#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// The font list of the Text page: draws its items itself, each with the icon of its kind (TrueType
// or signed font) and its face name and/or a sample in its own font, by the display style:
//   0 the name in its own font, 1 the name in the list's font, 2 the name, then the sample,
//   3 the sample, then the name, 4 the sample only.
// Every item carries the file of its font as data; the item's font type flags (kFontTypeTrueType,
// kFontTypeSigned), which choose its icon, are read from that file the first time the item is drawn
// or its flags are asked for, and kept: a desktop has hundreds of faces, and opening all their files
// would hold up the page that shows the list.
class CFontCombo final : public QComboBox {
public:
    explicit CFontCombo(QWidget* parent = nullptr);

    // Fills the list with the faces of the system that the catalogue knows (fontfiles.h) and
    // selects the first. The faces are measured only when the list drops down (or a width is asked
    // for): each face must be loaded for it, which takes long with the many faces of a desktop. No
    // font file is opened here either (see above).
    void Init(const FontCatalogue& catalogue = SystemFontCatalogue());
    // The width of the drop-down list: room for the widest name and sample and two scroll bars.
    void SetDroppedWidth();
    int DroppedWidth() const;

    void SetDisplayStyle(int style);
    int DisplayStyle() const { return m_style; }
    void SetSampleText(const QString& text);
    const QString& SampleText() const { return m_sample; }
    // The font type flags of an item, read from its file once.
    int FontType(int index) const;
    // The height of an item in the drop-down list.
    int ItemHeight(int index) const;
    int WidestName() const;
    int WidestSample() const;

    // Draws an item into rect: the icon, then name and sample by the display style. In the edit
    // part the sample follows the name's own width, in the list the widest name's.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool editPart) const;
    // Measures the faces and sizes the list before it drops down.
    void showPopup() override;

    // The font height of the samples, in pixels.
    static constexpr int kSampleHeight = 16;
    // The icons of the kinds: 250 signed font, 251 TrueType font (15 pixels, pure green is their
    // transparent colour).
    static QPixmap FontBitmap(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The font of a face that its samples are drawn in.
    QFont FaceFont(const QString& face) const;
    // The font a face's name is drawn in by the display style.
    QFont NameFont(const QString& face) const;
    // Records the widest name and sample of the items, once after every change of the items, the
    // display style or the sample.
    void Measure() const;

    QString m_sample = QStringLiteral("abcdeABCDE");
    int m_style = 2;
    QPixmap m_trueType;
    QPixmap m_signed;
    // The font type flags of the files read so far.
    mutable QHash<QString, int> m_fontTypes;
    mutable bool m_measured = false;
    mutable int m_widestName = 0;
    mutable int m_widestSample = 0;
};
