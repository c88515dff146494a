// Hover and leave repaints of a button with a large picture beside those with a small one, and
// rendering one 120 x 40 state image of the button face for each surface, plain and with a drop
// shadow, next to the reference of the same size: a rounded rectangle filled with a linear
// gradient and a line of text, straight through QPainter.
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"

#include "bench/verhaeltnis.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void renderFace(benchmark::State& state, int surface, int shadowMode, int shape) {
    CFixedRenderHost host;
    host.client = QRect(0, 0, 120, 40);
    CBtnRenderer renderer(host);
    BtnParams& p = renderer.Params();
    p.clientWidth = 120;
    p.clientHeight = 40;
    p.Shape = static_cast<std::int16_t>(shape);
    p.Surface = static_cast<std::int16_t>(surface);
    p.ShadowMode = static_cast<std::int16_t>(shadowMode);
    p.colorBack.SetColor(RGB(60, 120, 200));
    CDIB face;
    for (auto _ : state) {
        renderer.RenderStateImage(face, 0);
        benchmark::DoNotOptimize(face.Bits());
    }
}

void BM_Face(benchmark::State& state) { renderFace(state, static_cast<int>(state.range(0)), 0, SHAPE_ROUNDRECT); }
void BM_FaceWithShadow(benchmark::State& state) {
    renderFace(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), SHAPE_ROUNDRECT);
}

void BM_Reference(benchmark::State& state) {
    QImage image(120, 40, QImage::Format_RGB32);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    for (auto _ : state) {
        image.fill(QColor(212, 208, 200));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 40);
        g.setColorAt(0, QColor(110, 170, 250));
        g.setColorAt(1, QColor(10, 40, 120));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0.5, 0.5, 119, 39), 12, 12);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 120, 40), Qt::AlignCenter, QStringLiteral("Abspielen"));
        p.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

// A face of 120 x 40 in a blue of its own.
void blueFace(CBtnRenderer& renderer) {
    renderer.Params().clientWidth = 120;
    renderer.Params().clientHeight = 40;
    renderer.Params().colorBack.SetColor(RGB(60, 120, 200));
}

// A button like its neighbour on the form: the paint finds the shared face and renders nothing.
void BM_CacheHit(benchmark::State& state) {
    CRenderCache::Clear();
    CFixedRenderHost host;
    host.client = QRect(0, 0, 120, 40);
    CBtnRenderer first(host), second(host);
    for (CBtnRenderer* r : {&first, &second}) blueFace(*r);
    QImage target(120, 40, QImage::Format_RGB32);
    QPainter p(&target);
    first.Draw(p, 0);
    for (auto _ : state) {
        second.Invalidate();
        second.PrepareCache(0, 0, 120, 40);
        benchmark::DoNotOptimize(second.GetActiveSnapshot());
    }
}

// The paint of a cached face with its caption: the blit and the text.
void BM_FaceWithCaption(benchmark::State& state) {
    CRenderCache::Clear();
    CFixedRenderHost host;
    host.client = QRect(0, 0, 120, 40);
    host.fonts[0] = QFont(QStringLiteral("DejaVu Sans"), 9);
    host.textBlobs[0].SetText(QStringLiteral("Abspielen"));
    host.textBlobs[0].ColorNormal = RGB(255, 255, 255);
    host.textBlobs[0].SpecialEffect = static_cast<std::int16_t>(state.range(0));
    CBtnRenderer renderer(host);
    blueFace(renderer);
    QImage target(120, 40, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        renderer.Draw(p, 0);
        p.end();
        benchmark::DoNotOptimize(target.bits());
    }
}

// The pointer moves onto a button and off it again: two repaints of its face with its picture, a
// photo of 4096 x 4096 or an icon of 32 x 24. The photo is fitted into the face once, not on every
// repaint: the ratio of the two stays small.
void BM_SchwebenMitBild(benchmark::State& state) {
    CRenderCache::Clear();
    const int side = static_cast<int>(state.range(0));
    // A picture of many colours, as a photo or an icon has them.
    QImage photo(side, side == 32 ? 24 : side, QImage::Format_RGB32);
    {
        QPainter p(&photo);
        QLinearGradient g(0, 0, photo.width(), photo.height());
        g.setColorAt(0, QColor(200, 120, 40));
        g.setColorAt(1, QColor(20, 60, 180));
        p.fillRect(photo.rect(), g);
    }
    CDIB picture;
    if (!picture.CreateFromBitmap(photo, 24, nullptr)) {
        state.SkipWithError("the picture cannot be made");
        return;
    }
    CFixedRenderHost host;
    host.client = QRect(0, 0, 120, 40);
    host.pictures[0] = &picture;
    CBtnRenderer renderer(host);
    blueFace(renderer);
    QImage target(120, 40, QImage::Format_RGB32);
    // The button as it is shown before the pointer comes.
    {
        QPainter p(&target);
        renderer.Draw(p, 0);
    }
    for (auto _ : state) {
        for (const bool over : {true, false}) {
            host.mouseOver = over;
            QPainter p(&target);
            renderer.Draw(p, 0);
        }
        benchmark::DoNotOptimize(target.bits());
    }
}

} // namespace

BENCHMARK(BM_SchwebenMitBild)->Arg(32)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceWithCaption)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Face)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceWithShadow)->ArgsProduct({{0, 2, 5}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench_verhaeltnis::laufen(argc, argv, {{"BM_SchwebenMitBild/4096", "BM_SchwebenMitBild/32", 2.0}});
}
