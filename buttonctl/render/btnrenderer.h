#pragma once

#include "buttonctl/render/color.h"
#include "buttonctl/render/dib.h"
#include "buttonctl/render/gdi.h"
#include "buttonctl/render/renderhost.h"

#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QTransform>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QPainter;
class CBtnMorpho;
class CText;

enum enumShapes : std::int16_t {
    SHAPE_RECTANGLE = 0,
    SHAPE_ROUNDRECT = 1,
    SHAPE_PARALLEL = 2,
    SHAPE_ELLIPSE = 3,
    SHAPE_GEM = 4,
    SHAPE_CUSTOM = 5,
};

enum enumOrientations : std::int16_t {
    DIR_ALL = 0,
    DIR_WEST = 1,
    DIR_NORTH = 2,
    DIR_EAST = 3,
    DIR_SOUTH = 4,
    DIR_NW = 5,
    DIR_NE = 6,
    DIR_SE = 7,
    DIR_SW = 8,
};

enum enumSurfaces : std::int16_t {
    SURFACE_HARD = 0,
    SURFACE_SOFT = 1,
    SURFACE_FLAT = 2,
    SURFACE_FLATPIL = 3,
    SURFACE_SUNKEN = 4,
    SURFACE_PLASTIC = 5,
    SURFACE_LUCID = 6,
    SURFACE_NEON = 7,
    SURFACE_AQUA = 8,
    SURFACE_GEL = 9,
    SURFACE_PLASTIC_SHAPED = 10,
    SURFACE_NEON_SHAPED = 11,
    SURFACE_AQUA_SHAPED = 12,
};

enum enumShadowModes : std::int16_t { SHADOW_NONE = 0, SHADOW_SOLID = 1, SHADOW_HALF_BLURRED = 2, SHADOW_BLURRED = 3 };
enum enumTextureModes : std::int16_t { TEXTURE_NONE = 0, TEXTURE_WHOLE = 1, TEXTURE_OUTSIDE = 2, TEXTURE_INSIDE = 3 };
enum enumSpecialEffects : std::int16_t {
    SPECIAL_EFFECT_NONE = 0,
    SPECIAL_EFFECT_RAISED = 1,
    SPECIAL_EFFECT_SUNKEN = 2,
    SPECIAL_EFFECT_SUNKEN_SIMPLE = 3,
};

constexpr int STYLE_FRAME = 3;
constexpr int DRAW_PRESSED = 1;
constexpr int DRAW_DISABLED = 4;
constexpr int DRAW_FOCUSED = 16;

// The persisted appearance of a button, in the order the control stores it.
struct BtnParams {
    std::int16_t clientWidth = 0;
    std::int16_t clientHeight = 0;
    std::int16_t Shape = SHAPE_RECTANGLE;
    std::int16_t cornerPercent = 60; // from `CornerFactor`
    std::int16_t Slant = 4;
    std::int16_t Surface = SURFACE_HARD;
    std::int16_t FlatPillowFactor = 4;
    std::int16_t ShadowMode = SHADOW_NONE;
    std::int32_t ButtonCustomRaised = 1;
    std::int16_t ButtonRaiseFactor = 1;
    std::int16_t SmoothEdges = 0;
    std::int16_t FocusMode = 0;
    std::int16_t SpecialEffect = SPECIAL_EFFECT_NONE;
    std::int16_t SpecialEffectFactor = 0;
    std::int16_t TextureMode = TEXTURE_WHOLE;
    std::int16_t TextureLightIntensity = 40;
    std::int16_t TextureColorMixPerc = 50;
    std::int16_t TextureBevelFactor = 4;
    CColor colorBack;
    CColor colorIntern;
    CColor colorMO;
    CColor colorFocus;
    CColor colorDisabled;
    CColor colorPressed;
    COLORREF HighlightColor = kNoColor;
    COLORREF ShadowColor = kNoColor;
    COLORREF TextureColorMix = kNoColor;
    COLORREF BackColorContainer = kNoColor;
    std::int16_t Orientation = DIR_ALL;
    std::int16_t FrameEffect = 0;
    std::int16_t SpotlightOffsetX = 0;
    std::int16_t SpotlightOffsetY = 0;
    std::int16_t SpotlightResizeWidth = 0;
    std::int16_t SpotlightResizeHeight = 0;
    std::int32_t UseAntialias = 1;
};

// Where the light of a face comes from: three centres, the rectangles the gradient rings start
// from, the ring step and the number of rings (one shade each).
struct LightGeometry {
    QPoint highlightCentre;
    QPoint shadowCentre;
    QPoint topLightCentre;
    gdi::Rect highlight;
    gdi::Rect shadow;
    gdi::Rect topLight;
    int rings = 0;
    int stepX = 1;
    int stepY = 1;
};

// The colours of a text as the text painting gives them: -1 where not set.
struct TextColorSet {
    COLORREF normal = kNoColor;
    COLORREF highlight = kNoColor;
    COLORREF shadow = kNoColor;
};

// The face renderer of one button: its outline for each shape, the window region, the hit test
// and the painting of one state image of the face.
class CBtnRenderer {
public:
    explicit CBtnRenderer(CRenderHost& host);
    ~CBtnRenderer();
    CBtnRenderer(const CBtnRenderer&) = delete;
    CBtnRenderer& operator=(const CBtnRenderer&) = delete;

    BtnParams& Params() { return m_params; }
    const BtnParams& Params() const { return m_params; }
    CDIB& CustomPicture() { return m_customPicture; }
    const LightGeometry& Light() const { return m_light; }
    const std::array<QPoint, 4>& ParallelVertices() const { return m_parallel; }
    const QRegion& ShapeRegion() const { return m_shapeRegion; }
    const QRegion& ReflectorRegion() const { return m_reflectorRegion; }
    // The inner rectangle of the frame style, written by the surface painting.
    const gdi::Rect& FrameRect() const { return m_frameRect; }
    void SetFrameRect(const gdi::Rect& r) { m_frameRect = r; }
    int PendingInset() const { return m_pendingInset; }
    void SetCustomInset(int inset) { m_customInset = inset; }
    void SetCustomScale(double scale) { m_customScale = scale; }
    bool PictureVisible() const { return m_bPictureVisible; }
    void SetPictureVisible(bool visible) { m_bPictureVisible = visible; }
    bool BackPictureVisible() const { return m_bBackPictureVisible; }
    // Acts only for the picture styles 5 and 6.
    void SetBackPictureVisible(bool visible);

    // The picture that the styles 5 and 6 show behind the face.
    CDIB& BackPicture() { return m_backPicture; }
    // `TextCaptionAlignment`: 0 left, 2 right, otherwise centred.
    int TextCaptionAlignment() const { return m_textCaptionAlignment; }
    void SetTextCaptionAlignment(int alignment) { m_textCaptionAlignment = alignment; }

    // --- render cache ---
    // The snapshot the next paint draws from, or null (a stale index is dropped on the way).
    CBtnMorpho* GetActiveSnapshot();
    // Finds or renders the snapshot that fits the current parameters; renders only the normal
    // image, the others on first use.
    void PrepareCache(int left, int top, int right, int bottom);
    // The next Draw prepares the cache again.
    void Invalidate() { m_stale = true; }
    // Paints the face of the current state with its picture and texts at the client rectangle.
    void Draw(QPainter& painter, int drawFlags);
    // Empties the shared snapshot list; every button notices through its stale index.
    void ClearButtonCache();
    // -1 none; run mode: a generation at or above the base; design mode: the embedded snapshot.
    std::int64_t CacheIndex() const { return m_cacheIndex; }
    // State images painted by this process so far (RenderStateImage calls).
    static long RenderCount();

    // --- text painting ---
    // Paints one text: alignments 0 near, 1 centre, 2 far; draw flags DRAW_PRESSED, DRAW_DISABLED,
    // DRAW_FOCUSED. position 0 is the caption (hot-key prefix, caption alignment, focus border).
    void DrawText(QPainter& painter, const QRect& rect, int drawFlags, const QFont& font, const CText& text, int hAlign,
                  int vAlign, int position);
    // The colour a text is painted in by the state.
    COLORREF TextColor(const CText& text, int drawFlags) const;

    // --- pictures ---
    // Stretched to rect (with `PictureKeepRatio` to the picture's proportions, centred inside
    // it); a null image for an empty rect.
    QImage StretchPicture(const QImage& picture, const QRect& rect) const;
    // Repeated over the client rectangle from its top-left.
    QImage TilePicture(const QImage& picture) const;
    // A picture of rect's size in the base colour of the normal face with the picture at the
    // anchor plus the picture offsets.
    QImage PlacePicture(const QImage& picture, const QRect& rect) const;
    QImage FitPictureToCustomShape(const QImage& picture, const QRect& rect) const;
    // The control's picture of a state (0 normal, 1 mouse over, 2 pressed, 3 disabled) composed
    // by `PicturePosition`; null when there is none.
    QImage DrawPicture(int state) const;
    // Where a composed picture goes in rect: atAnchor places it by `PicturePosition` (plus the
    // offsets), else it is centred.
    QPoint PicturePlace(const QRect& rect, const QSize& size, bool atAnchor) const;

    // --- shapes and region ---
    void SetIntensityLevel(std::int16_t level);
    void SetFactorLevel(std::int16_t level);
    void BuildOutlinePath(QPainterPath& path, const gdi::Rect& rect);
    void BuildShapeRegion(QRegion& region, const gdi::Rect& rect, bool computeLight);
    void UpdateWindowRegion();
    void ResetWindowRegion();
    bool HitTest(int x, int y);
    QPoint GetPictureAnchor(int left, int top, int right, int bottom, int width, int height) const;
    void ComputeLightGeometry(const gdi::Rect& rect);
    // Draws a picture by `PicturePosition`: 9 tiles it, 10 stretches it, the others place it at
    // the anchor; with shape 5 and `ButtonCustomFitPicture` it is stretched over the custom
    // outline, clipped to it.
    void DrawPicture(QPainter& painter, const CDIB& picture);
    // "MS Sans Serif" and the other bitmap fonts of old systems by their outline twins.
    static QString MapFontFamily(const QString& family);
    // A blank after every character but the last.
    static QString DoubleSpaced(const QString& text);
    // The box a text takes in the client rectangle, as the frame style adds it to the region.
    QRect TextBox(int position, const RenderText& text, const QRect& area) const;

    // --- surfaces ---
    CColor& GetStateColor(bool outer, int drawFlags);
    static COLORREF Lighten(COLORREF color);
    void GetFrameColors(COLORREF& highlight, COLORREF& shadow, int drawFlags);
    void GetTextColors(const TextColorSet& text, COLORREF& highlight, COLORREF& shadow, int drawFlags);
    COLORREF ContainerColor() const;
    // Paints one state image of the face into target (24 bits) and records the frame rectangle.
    void RenderStateImage(CDIB& target, int drawFlags);
    // Fills area with the gradient of the state colour over rect: the face (outer) lit from the
    // highlight, the border ring from the shadow; sunken swaps the two.
    void PaintGradient(QImage& image, const QPainterPath& area, bool outer, int drawFlags, const gdi::Rect& rect,
                       bool sunken = false);
    // The same over an area given as a coverage mask of the image's size (gdi::CoverageMask).
    void PaintGradient(QImage& image, const QImage& coverage, bool outer, int drawFlags, const gdi::Rect& rect,
                       bool sunken = false);
    // The shades of a classic gradient bitmap over rect, as PaintGradient fills them.
    QImage GradientBitmap(bool outer, int drawFlags, const gdi::Rect& rect, bool sunken);
    // The inset of the flat looks by `FlatPillowFactor`.
    static int FlatInset(int flatPillowFactor);
    // Widths of the two rings of a frame effect by `SpecialEffectFactor`; false for none.
    static bool FrameRingWidths(int factor, int& first, int& second);

private:
    struct Face {
        gdi::Rect rect;
        QPainterPath outline;
    };

    void AddRoundRectOutline(QPainterPath& path, gdi::Rect r);
    void AddGemOutline(QPainterPath& path, const gdi::Rect& r);
    void AddCustomOutline(QPainterPath& path);
    // The colour of the custom picture that lies outside the shape (RGB, no alpha).
    QRgb CustomTransparentColor(const QImage& picture) const;
    // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, by `Orientation`.
    bool IsRoundCorner(int corner) const;

    void MoveIn(Face& face, int by);
    void PaintRing(QImage& image, Face& face, int drawFlags, int width, bool sunken);
    void PaintShadow(QImage& image, Face& face, int drawFlags);
    void PaintFrameEffect(QImage& image, Face& face, int drawFlags, int effect);
    void PaintFace(QImage& image, Face& face, int drawFlags);
    void PaintFlatLook(QImage& image, Face& face, int drawFlags);
    void PaintGlare(QImage& image, const Face& face, int drawFlags);
    void PaintRaisedCustomPicture(QImage& image, const Face& face, int drawFlags);
    void ApplyTextureTo(QImage& image, const Face& face, const QPainterPath& clip, int drawFlags);
    void SmoothImage(CDIB& image, const gdi::Rect& maskRect, int passes);
    bool MouseOver() const { return m_forced ? m_forced->mouseOver : m_host.IsMouseOver(); }
    bool Focused() const { return m_forced ? m_forced->focused : m_host.IsFocused(); }
    void RenderMorphoImage(CBtnMorpho& snapshot, int image);
    void DrawStatePicture(QPainter& painter, int drawFlags, bool pressed);
    struct ShownPicture;
    // Draws the part of a composed picture that the client area shows at its place, with the
    // transparent colour left out (kept with the part for as long as the key stays); the key of
    // pictures not at the anchor and of `PictureTranspMode` 1 is the composed picture's top-left
    // pixel. Pictures of fewer bits per pixel than depthThreshold take the key colour as it is.
    void DrawPictureTransparent(QPainter& painter, ShownPicture& shown, const CDIB& picture, bool atAnchor,
                                int depthThreshold);
    void DrawTexts(QPainter& painter, int drawFlags, bool pressed);
    void DrawHalo(QPainter& painter, const QRectF& layout, int flags, const QFont& font, const QString& s,
                  const QRectF& frame, const CText& text, bool solidBack, const QTransform& transform);

    CRenderHost& m_host;
    QRegion m_shapeRegion;
    QRegion m_reflectorRegion;
    CDIB m_customPicture;
    bool m_bPictureVisible = true;
    bool m_bBackPictureVisible = true;
    BtnParams m_params;
    LightGeometry m_light;
    std::array<QPoint, 4> m_parallel{};
    gdi::Rect m_frameRect;
    int m_customInset = 0;
    int m_pendingInset = 0;
    double m_customScale = 1.0;
    bool m_antialias = false; // smoothed edges while a state image is painted
    CColor m_workColor;       // white stand-in for textured areas
    CDIB m_backPicture;
    int m_textCaptionAlignment = 1;

    // The mouse-over and focus flags a cached state image is painted with, in place of the
    // control's own.
    struct ForcedState {
        bool mouseOver = false;
        bool focused = false;
    };
    std::optional<ForcedState> m_forced;
    // The state pictures (normal, mouse over, pressed, disabled) as DrawStatePicture last fitted
    // them into the face, in place and moved by a press, so that a repaint does not convert a
    // large picture again: the part the client area shows, and what it was made from. The
    // picture's bytes are held shared, so that any change to the picture gives it other bytes.
    struct ShownPicture {
        QByteArray source;
        QRect rect;
        QRect client;
        int fit = -1;
        bool keepRatio = false;
        QPoint anchor;
        QPoint at;
        QImage part;
        QRgb corner = 0;
        std::optional<QRgb> keyedWith;
        QImage keyed;
    };
    std::array<ShownPicture, 8> m_shownPictures;
    std::int64_t m_cacheIndex = -1;
    std::shared_ptr<CBtnMorpho> m_shared;
    std::unique_ptr<CBtnMorpho> m_embedded;
    bool m_stale = false;
};
