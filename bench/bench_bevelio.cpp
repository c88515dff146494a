// The control library as a container uses it: making a control by its type name once the library
// is loaded, a call that writes and one that reads a colour by member number, and painting a face
// that the render cache holds through the control's window, beside drawing the same picture
// straight with QPainter.
#include "platform/com/creation.h"
#include "platform/com/qt/container.h"

#include "bench/verhaeltnis.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

com::Ptr<com::Control> make() {
    com::Ptr<com::Unknown> object;
    com::createInstance(QStringLiteral("VORLOLib4.Vorlo"), com::Control::iid(), &object);
    return com::query<com::Control>(object.get());
}

void BM_ErzeugenPerTypname(benchmark::State& state) {
    make(); // loads the library
    for (auto _ : state) {
        com::Ptr<com::Control> c = make();
        if (!c) {
            state.SkipWithError("the control cannot be made");
            break;
        }
        benchmark::DoNotOptimize(c.get());
    }
}

void BM_FarbeSchreiben(benchmark::State& state) {
    com::Ptr<com::Control> c = make();
    c->initNew();
    com::Args args;
    std::int32_t colour = 0x102030;
    for (auto _ : state) {
        args.assign(1, com::Variant(colour));
        c->invoke(45, com::Invoke::Put, args, nullptr);
        colour ^= 0x010101;
    }
}

void BM_FarbeLesen(benchmark::State& state) {
    com::Ptr<com::Control> c = make();
    c->initNew();
    com::Args args;
    com::Variant colour;
    for (auto _ : state) {
        c->invoke(45, com::Invoke::Get, args, &colour);
        benchmark::DoNotOptimize(colour);
    }
}

// One control on a form; its face is drawn once before the measurement, so that the render cache
// holds it.
struct Formular {
    com::ControlContainer form;
    com::Ptr<com::Control> control;
    QImage ziel{120, 40, QImage::Format_ARGB32_Premultiplied};
    Formular() {
        form.resize(200, 100);
        control = form.add(QStringLiteral("VORLOLib4.Vorlo"), QStringLiteral("Vorlo1"), QRect(10, 10, 120, 40));
        form.show();
        QApplication::processEvents();
        control->window()->render(&ziel);
    }
};

void BM_GespeichertesGesichtMalen(benchmark::State& state) {
    Formular f;
    QWidget* w = f.control->window();
    for (auto _ : state) {
        w->render(&f.ziel, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(f.ziel.constBits());
    }
}

void BM_BildMalen(benchmark::State& state) {
    Formular f;
    const QImage bild = f.control->window()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&f.ziel);
        p.drawImage(0, 0, bild);
        p.end();
        benchmark::DoNotOptimize(f.ziel.constBits());
    }
}

BENCHMARK(BM_ErzeugenPerTypname)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarbeSchreiben);
BENCHMARK(BM_FarbeLesen);
BENCHMARK(BM_GespeichertesGesichtMalen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BildMalen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The library is registered into a registry file of the benchmark's own.
    QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString message;
    if (com::registerServer(QStringLiteral(BEVELIO_OCX), false, &message) != com::S_OK) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    return bench_verhaeltnis::laufen(argc, argv, {{"BM_GespeichertesGesichtMalen", "BM_BildMalen", 2.0}});
}
