// bevelio_gallery FOLDER: writes one PNG per shape and surface of the button face into FOLDER,
// each showing the normal, mouse-over and pressed state side by side, an overview of all, and a
// few pictures of the settings that change every look (shadows, frame effects, gradient types,
// textures, the frame style).
#include "buttonctl/render/anim.h"
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"
#include "buttonctl/render/gifwriter.h"

#include <QBuffer>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Draws button faces into images with the button's own renderer and saves them as PNG files. For
// each picture a CFixedRenderHost supplies what the renderer asks of its surroundings, and a
// CBtnRenderer is built on it; setUp must fill both before anything is drawn. Plain faces then go
// through statesOf and renderFace, faces with texts or pictures through paintedFace, and save
// writes the result. The main function draws the grid of shapes and surfaces first, then the
// extras, then the texts, and ends with an error at the first file that cannot be written.
constexpr int kWidth = 120, kHeight = 40, kGap = 8;
// Indexed by the surface number, as kShapeNames is by the shape number, so the order must follow
// the values that setUp stores in Surface and Shape. A new entry also needs the loop bounds and
// the sheet size in main changed.
const char* const kSurfaceNames[] = {"hard", "soft", "flat", "flatpil",        "sunken",      "plastic",    "lucid",
                                     "neon", "aqua", "gel",  "plastic_shaped", "neon_shaped", "aqua_shaped"};
const char* const kShapeNames[] = {"rectangle", "roundrect", "parallel", "ellipse", "gem", "custom"};

// A heart-like outline for the custom shape: two circles over a triangle, on a white background.
QImage customPicture() {
    // Has the 3:1 proportions of the 120 x 40 face. The painter does not smooth edges unless told
    // to, so the picture holds nothing but pure black and white.
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(2, 0, 28, 14));
    p.drawEllipse(QRectF(30, 0, 28, 14));
    p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(57, 9), QPointF(30, 20)}));
    return image;
}

// The two states travel by different ways: mouse-over through the host, pressed through the flags.
// The host keeps the last value set here, so each call sets it anew.
QImage renderFace(CFixedRenderHost& host, CBtnRenderer& renderer, int flags, bool mouseOver) {
    host.mouseOver = mouseOver;
    CDIB face;
    renderer.RenderStateImage(face, flags);
    return face.CreateBitmap();
}

// A button of the gallery: 120 x 40, blue with an orange mouse-over colour.
void setUp(CFixedRenderHost& host, CBtnRenderer& renderer, int shape, int surface) {
    // The size is held twice, in the host and in the parameters. Code that wants another size
    // after setUp, as writeTextsAndPictures does, must change both.
    host.client = QRect(0, 0, kWidth, kHeight);
    host.transpMode = 1;
    BtnParams& p = renderer.Params();
    p.clientWidth = kWidth;
    p.clientHeight = kHeight;
    p.Shape = static_cast<std::int16_t>(shape);
    p.Surface = static_cast<std::int16_t>(surface);
    p.colorBack.SetColor(RGB(60, 120, 200));
    p.colorMO.SetColor(RGB(230, 150, 40));
    renderer.SetFactorLevel(p.Slant);
    // The outline is loaded only when the shape asked for here is the custom one; switching Shape
    // after setUp would leave the renderer without this picture.
    if (shape == SHAPE_CUSTOM) renderer.CustomPicture().CreateFromBitmap(customPicture(), 1, nullptr);
}

// The normal, mouse-over and pressed state side by side.
QImage statesOf(CFixedRenderHost& host, CBtnRenderer& renderer) {
    // Three faces with a gap before, between and after them: 3 * 120 + 4 * 8 = 392 wide, 40 + 2 *
    // 8 = 56 high.
    QImage cell(3 * kWidth + 4 * kGap, kHeight + 2 * kGap, QImage::Format_RGB32);
    cell.fill(QColor(212, 208, 200));
    QPainter painter(&cell);
    // A braced list is evaluated from left to right, so each face is rendered with its own
    // mouse-over value although all three share one host.
    const QImage states[] = {renderFace(host, renderer, 0, false), renderFace(host, renderer, 0, true),
                             renderFace(host, renderer, DRAW_PRESSED, false)};
    // The faces start at x = 8, 136 and 264; the last ends at 384, which leaves the closing gap of
    // 8.
    for (int i = 0; i < 3; ++i) painter.drawImage(kGap + i * (kWidth + kGap), kGap, states[i]);
    return cell;
}

bool save(const QImage& image, const QString& name) {
    // Qt takes the picture format from the suffix, so the name must end in .png.
    if (image.save(name)) return true;
    std::fprintf(stderr, "bevelio_gallery: cannot write %s\n", qPrintable(name));
    return false;
}

// Pictures of single settings on a rounded hard pillow (and a plastic one for the glare).
bool writeExtras(const QString& folder) {
    QImage texture(8, 8, QImage::Format_RGB32);
    // Squares of 2 x 2 pixels: (0,0) gives 0 and is light, (2,0) gives 1 and is brown, (2,2) gives
    // 2 and is light again. The pattern repeats after 4 pixels, so 8 x 8 tiles join without a
    // seam.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture.setPixel(x, y, ((x / 2 + y / 2) % 2) ? qRgb(150, 90, 40) : qRgb(220, 180, 120));
    // The host gets a pointer to this texture, so it must live until the last picture is rendered.
    CDIB textureDib;
    textureDib.CreateFromBitmap(texture, 24, nullptr);
    // One picture: the end of its file name and the change that sets it apart from the common
    // button of setUp.
    struct Extra {
        const char* name;
        std::function<void(CFixedRenderHost&, BtnParams&)> set;
    };
    const Extra extras[] = {
        {"shadow_solid", [](CFixedRenderHost&, BtnParams& p) { p.ShadowMode = SHADOW_SOLID; }},
        {"shadow_half_blurred", [](CFixedRenderHost&, BtnParams& p) { p.ShadowMode = SHADOW_HALF_BLURRED; }},
        {"shadow_blurred", [](CFixedRenderHost&, BtnParams& p) { p.ShadowMode = SHADOW_BLURRED; }},
        {"effect_raised", [](CFixedRenderHost&, BtnParams& p) { p.SpecialEffect = SPECIAL_EFFECT_RAISED; }},
        {"effect_sunken", [](CFixedRenderHost&, BtnParams& p) { p.SpecialEffect = SPECIAL_EFFECT_SUNKEN; }},
        {"effect_sunken_simple",
         [](CFixedRenderHost&, BtnParams& p) { p.SpecialEffect = SPECIAL_EFFECT_SUNKEN_SIMPLE; }},
        {"gradient_horizontal", [](CFixedRenderHost&, BtnParams& p) { p.colorBack.SetGradientType(1); }},
        {"gradient_diagonal", [](CFixedRenderHost&, BtnParams& p) { p.colorBack.SetGradientType(2); }},
        {"gradient_vertical", [](CFixedRenderHost&, BtnParams& p) { p.colorBack.SetGradientType(3); }},
        {"render_best_match", [](CFixedRenderHost&, BtnParams& p) { p.colorBack.SetRender3DType(0); }},
        {"smooth_edges", [](CFixedRenderHost&, BtnParams& p) { p.SmoothEdges = 2; }},
        {"raise_factor_3", [](CFixedRenderHost&, BtnParams& p) { p.ButtonRaiseFactor = 3; }},
        {"textured", [&](CFixedRenderHost& h, BtnParams&) { h.texture = &textureDib; }},
        {"frame_style",
         [](CFixedRenderHost& h, BtnParams& p) {
             h.style = STYLE_FRAME;
             p.SpecialEffectFactor = 2;
         }},
        {"plastic_spotlight",
         [](CFixedRenderHost&, BtnParams& p) {
             // Replaces the hard surface that setUp chose, which works because the change runs
             // after setUp.
             p.Surface = SURFACE_PLASTIC;
             p.SpotlightOffsetY = 6;
             p.SpotlightResizeHeight = 3;
         }},
    };
    for (const Extra& e : extras) {
        // A fresh host and renderer for each picture keep one entry's settings from carrying over
        // into the next.
        CFixedRenderHost host;
        CBtnRenderer renderer(host);
        setUp(host, renderer, SHAPE_ROUNDRECT, SURFACE_HARD);
        e.set(host, renderer.Params());
        if (!save(statesOf(host, renderer), QStringLiteral("%1/extra_%2.png").arg(folder, QLatin1String(e.name))))
            return false;
    }
    return true;
}

// A face of 160 x 60 painted the way the control paints it: state image, picture and texts.
QImage paintedFace(CFixedRenderHost& host, CBtnRenderer& renderer, int flags) {
    // Takes its size from the host, not from kWidth and kHeight, since these faces are larger than
    // those of the grid.
    QImage image(host.client.size(), QImage::Format_RGB32);
    QPainter p(&image);
    renderer.Draw(p, flags);
    p.end();
    // Outside its window region the control shows nothing of its own: the container shines through.
    QRegion region;
    renderer.BuildShapeRegion(region, gdi::Rect::FromQRect(host.client), false);
    QImage shown(image.size(), QImage::Format_RGB32);
    // The same grey as the cell behind it, so the parts cut off by the region blend into the
    // background.
    shown.fill(QColor(212, 208, 200));
    QPainter clip(&shown);
    clip.setClipRegion(region);
    clip.drawImage(0, 0, image);
    return shown;
}

// A small picture with a magenta background (the key colour) and a green play triangle.
QImage playPicture() {
    // Drawn without smoothing: blended edge pixels would be neither green nor the exact key colour
    // and would stay as a magenta fringe.
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 140, 40));
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(21, 12), QPointF(5, 21)}));
    return image;
}

// A two-frame GIF made in memory: a bar that moves, for the animation frame of the gallery.
QByteArray barAnimation() {
    const std::vector<COLORREF> palette = {RGB(250, 250, 250), RGB(200, 40, 40)};
    auto frame = [&](int offset) {
        // One palette index per pixel, row by row, 0 for the background. The bar fills rows 4 to
        // 11 and 8 columns from the offset: 2 to 9 in the first frame, 14 to 21 in the second.
        std::vector<std::uint8_t> indices(24 * 16, 0);
        for (int y = 4; y < 12; ++y)
            for (int x = offset; x < offset + 8; ++x) indices[static_cast<size_t>(y * 24 + x)] = 1;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        WriteGif(buffer, 24, 16, indices, palette);
        return bytes;
    };
    // Length of the head that both frames share, 13 bytes plus 3 for each of the two palette
    // colours, 19 in all. It is kept once, from the first file, and cut off each frame below;
    // another palette size needs another value here.
    const int descriptor = 13 + 3 * 2;
    QByteArray out = frame(2).left(descriptor);
    for (int offset : {2, 14}) {
        // The length is given because the text holds zero bytes, at which it would otherwise end.
        out += QByteArray("!\xF9\x04\x00\x0A\x00\x00\x00", 8);
        QByteArray image = frame(offset).mid(descriptor);
        // Drops the closing byte of the single-frame file. Left in, it would end the GIF after the
        // first frame; one is added after the last frame instead.
        image.chop(1);
        out += image;
    }
    return out + ';';
}

// Faces with texts, pictures and an animation frame, each in the normal, mouse-over and pressed
// state.
bool writeTextsAndPictures(const QString& folder) {
    // Picture and animation are made once and outlive the loop, as the hosts are handed pointers
    // to them.
    CDIB picture;
    picture.CreateFromBitmap(playPicture(), 24, nullptr);
    CAnim anim;
    anim.LoadFromBuffer(barAnimation());
    struct Sample {
        const char* name;
        std::function<void(CFixedRenderHost&, CBtnRenderer&)> set;
    };
    // Returns a reference to text 0, so a sample can go on changing the caption in place; with a
    // copy those changes would be lost.
    auto caption = [](CFixedRenderHost& h) -> CText& {
        CText& t = h.textBlobs[0];
        t.SetText(QStringLiteral("&Abspielen"));
        t.ColorNormal = RGB(255, 255, 255);
        t.ColorMouseOver = RGB(255, 240, 120);
        t.Flags = TEXT_ANTIALIAS;
        return t;
    };
    const Sample samples[] = {
        {"text_caption", [&](CFixedRenderHost& h, CBtnRenderer&) { caption(h); }},
        {"text_raised", [&](CFixedRenderHost& h, CBtnRenderer&) { caption(h).SpecialEffect = EFFECT_RAISED; }},
        {"text_sunken", [&](CFixedRenderHost& h, CBtnRenderer&) { caption(h).SpecialEffect = EFFECT_SUNKEN; }},
        {"text_floating",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             caption(h).SpecialEffect = EFFECT_FLOATING;
             h.textBlobs[0].SpecialEffectFactor = 3;
         }},
        {"text_halo",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             CText& t = caption(h);
             t.ColorNormal = RGB(20, 20, 80);
             t.SpecialEffect = EFFECT_HALO;
             t.SpecialEffectFactor = 4;
         }},
        {"text_solid_back",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             CText& t = caption(h);
             t.ColorNormal = RGB(0, 0, 0);
             t.SolidBack = 1;
             t.Border = 1;
             // Added with |= to keep the TEXT_ANTIALIAS that caption has set.
             t.Flags |= TEXT_SOLIDBACKSHADOW;
             t.ColorSolidBackShadow = RGB(40, 40, 40);
         }},
        {"text_rotated",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             CText& t = caption(h);
             t.Angle = -12;
         }},
        {"text_corners",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             // Slot 0 belongs to the caption and is left empty here; the loop fills slots 1 to 8,
             // the ones that get the small font below.
             static const char* const names[] = {"", "LT", "CT", "RT", "LM", "RM", "LB", "CB", "RB"};
             for (int i = 1; i < 9; ++i) {
                 h.textBlobs[static_cast<size_t>(i)].SetText(QLatin1String(names[i]));
                 h.textBlobs[static_cast<size_t>(i)].ColorNormal = RGB(255, 255, 255);
             }
         }},
        {"picture_left",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             h.pictures[0] = &picture;
             h.picturePosition = 4;
             h.pictureXOffset = 6;
             caption(h).OffsetX = 12;
         }},
        {"picture_tiled",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             h.pictures[0] = &picture;
             h.picturePosition = 9;
         }},
        {"picture_stretched_ratio",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             h.pictures[0] = &picture;
             h.picturePosition = 10;
             h.keepRatio = true;
         }},
        {"animation_frame",
         [&](CFixedRenderHost& h, CBtnRenderer&) {
             h.animationFrames[0] = anim.GetFrameDib(1);
             h.picturePosition = 5;
             h.pictureXOffset = -8;
             h.transpMode = 0;
         }},
    };
    for (const Sample& sample : samples) {
        // The cache is reached by a static call, not through a renderer, so new objects alone
        // would not empty it between samples.
        CRenderCache::Clear();
        CFixedRenderHost host;
        CBtnRenderer renderer(host);
        setUp(host, renderer, SHAPE_ROUNDRECT, SURFACE_SOFT);
        // Overrides the 120 x 40 of setUp; the two parameters below must agree with it.
        host.client = QRect(0, 0, 160, 60);
        renderer.Params().clientWidth = 160;
        renderer.Params().clientHeight = 60;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(11);
        font.setBold(true);
        host.fonts.fill(font);
        QFont small = font;
        small.setPointSize(7);
        for (size_t i = 1; i < 9; ++i) host.fonts[i] = small;
        // Runs after the size and fonts are set, so a sample has the last word on every setting.
        sample.set(host, renderer);
        QImage cell(3 * 160 + 4 * kGap, 60 + 2 * kGap, QImage::Format_RGB32);
        cell.fill(QColor(212, 208, 200));
        QPainter painter(&cell);
        const std::pair<bool, int> states[] = {{false, 0}, {true, 0}, {false, DRAW_PRESSED}};
        for (int i = 0; i < 3; ++i) {
            host.mouseOver = states[i].first;
            // paintedFace takes no mouse-over argument; the renderer finds it in the host, so it
            // must be set first.
            painter.drawImage(kGap + i * (160 + kGap), kGap, paintedFace(host, renderer, states[i].second));
        }
        painter.end();
        if (!save(cell, QStringLiteral("%1/face_%2.png").arg(folder, QLatin1String(sample.name)))) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // This lets the tool run without a display, while a value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because Qt removes the options it knows from
    // argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: bevelio_gallery FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "bevelio_gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    const int cellWidth = 3 * kWidth + 4 * kGap, cellHeight = kHeight + 2 * kGap;
    // Shapes run across and surfaces down, 6 * 392 = 2352 by 13 * 56 = 728 pixels.
    QImage overview(6 * cellWidth, 13 * cellHeight, QImage::Format_RGB32);
    overview.fill(QColor(212, 208, 200));
    QPainter sheet(&overview);
    for (int shape = 0; shape <= 5; ++shape) {
        for (int surface = 0; surface <= 12; ++surface) {
            CFixedRenderHost host;
            CBtnRenderer renderer(host);
            setUp(host, renderer, shape, surface);
            const QImage cell = statesOf(host, renderer);
            // Filling all places in one call keeps a folder name that contains something like %2
            // from being replaced in turn.
            const QString name =
                QStringLiteral("%1/%2_%3.png")
                    .arg(folder, QLatin1String(kShapeNames[shape]), QLatin1String(kSurfaceNames[surface]));
            if (!save(cell, name)) return 1;
            // Shape 2 with surface 3, saved as parallel_flatpil.png, lands at x = 784, y = 168.
            sheet.drawImage(shape * cellWidth, surface * cellHeight, cell);
        }
    }
    // The painter must let go of the sheet before it is saved.
    sheet.end();
    // The steps are chained, so a failure skips those after it; files already written stay in the
    // folder.
    return save(overview, folder + QStringLiteral("/overview.png")) && writeExtras(folder) &&
                   writeTextsAndPictures(folder)
               ? 0
               : 1;
}
