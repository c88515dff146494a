// Rendering one 120 x 40 state image of the button face for each surface, plain and with a drop
// shadow, next to the reference of the same size: a rounded rectangle filled with a linear
// gradient and a line of text, straight through QPainter.
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"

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

// A button like its neighbour on the form: the paint finds the shared face and renders nothing.
void BM_CacheHit(benchmark::State& state) {
    CRenderCache::Clear();
    CFixedRenderHost host;
    host.client = QRect(0, 0, 120, 40);
    CBtnRenderer first(host), second(host);
    for (CBtnRenderer* r : {&first, &second}) {
        r->Params().clientWidth = 120;
        r->Params().clientHeight = 40;
        r->Params().colorBack.SetColor(RGB(60, 120, 200));
    }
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
    renderer.Params().clientWidth = 120;
    renderer.Params().clientHeight = 40;
    renderer.Params().colorBack.SetColor(RGB(60, 120, 200));
    QImage target(120, 40, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        renderer.Draw(p, 0);
        p.end();
        benchmark::DoNotOptimize(target.bits());
    }
}

} // namespace

BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceWithCaption)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Face)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceWithShadow)->ArgsProduct({{0, 2, 5}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
