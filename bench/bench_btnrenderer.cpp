// Rendering one 120 x 40 state image of the button face for each surface, plain and with a drop
// shadow, next to the reference of the same size: a rounded rectangle filled with a linear
// gradient and a line of text, straight through QPainter.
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

} // namespace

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
