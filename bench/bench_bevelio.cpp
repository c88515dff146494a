// The control library as a container uses it: making a control by its type name once the library
// is loaded, a call that writes and one that reads a colour by member number, every property read
// and written back through the whole member table, saving and loading the stored property set,
// loading a template, opening the tabbed properties dialog of a control in design mode, and painting a face that the
// render cache holds through the control's window, beside drawing the same picture straight with QPainter and through a
// plain window.
#include "platform/com/creation.h"
#include "platform/com/qt/container.h"

#include "bench/verhaeltnis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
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

// Every property of the member table read and written back with the value read, one call at a
// time, as a property browser refreshes and a script replays a control; read-only properties are
// only read. The counter gives the time of one call.
void BM_GanzeTabelle(benchmark::State& state) {
    com::Ptr<com::Control> c = make();
    c->initNew();
    struct Eigenschaft {
        com::DispId id;
        bool beschreibbar;
    };
    std::vector<Eigenschaft> properties;
    for (const com::MemberInfo& m : c->memberInfo()) {
        if (m.kind == com::MemberKind::Method) continue;
        properties.push_back({m.id, m.kind != com::MemberKind::ReadOnly});
    }
    com::Args args;
    com::Variant value;
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (const Eigenschaft& p : properties) {
            args.clear();
            c->invoke(p.id, com::Invoke::Get, args, &value);
            if (p.beschreibbar) {
                args.assign(1, value);
                c->invoke(p.id, com::Invoke::Put, args, nullptr);
                ++calls;
            }
            ++calls;
        }
    }
    state.counters["Aufruf"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

// A plain window that draws a picture: what painting through a widget costs at the least.
class Bildfenster : public QWidget {
public:
    explicit Bildfenster(const QImage& bild, QWidget* parent) : QWidget(parent), bild_(bild) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, bild_);
    }

private:
    QImage bild_;
};

// A cached face painted through the control's window, beside the same picture drawn straight
// with QPainter and drawn by a plain window, one after the other in every iteration so that all
// three meet the machine in the same state. The time is the face's; "Gesicht/Bild" is its ratio
// to QPainter, "Gesicht/Fenster" to the plain window.
void BM_GespeichertesGesichtMalen(benchmark::State& state) {
    com::ControlContainer form;
    form.resize(300, 100);
    com::Ptr<com::Control> control =
        form.add(QStringLiteral("VORLOLib4.Vorlo"), QStringLiteral("Vorlo1"), QRect(10, 10, 120, 40));
    form.show();
    QApplication::processEvents();
    QWidget* fenster = control->window();
    QImage ziel(120, 40, QImage::Format_ARGB32_Premultiplied);
    fenster->render(&ziel); // the face is drawn once: the render cache holds it from now on
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bildfenster bildfenster(bild, &form);
    bildfenster.setGeometry(150, 10, 120, 40);

    using Uhr = std::chrono::steady_clock;
    Uhr::duration gesicht{}, maler{}, plain{};
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        fenster->render(&ziel, QPoint(), QRegion(), QWidget::DrawChildren);
        const Uhr::time_point t1 = Uhr::now();
        {
            QPainter p(&ziel);
            p.drawImage(0, 0, bild);
        }
        const Uhr::time_point t2 = Uhr::now();
        bildfenster.render(&ziel, QPoint(), QRegion(), QWidget::DrawChildren);
        const Uhr::time_point t3 = Uhr::now();
        benchmark::DoNotOptimize(ziel.constBits());
        gesicht += t1 - t0;
        maler += t2 - t1;
        plain += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const auto us = [](Uhr::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["Bild_us"] = benchmark::Counter(us(maler), benchmark::Counter::kAvgIterations);
    if (us(maler) > 0) state.counters["Gesicht/Bild"] = us(gesicht) / us(maler);
    if (us(plain) > 0) state.counters["Gesicht/Fenster"] = us(gesicht) / us(plain);
}

// A control with every item of its stored set changed and no media, saved into a stream and
// loaded from it, as a form with many buttons is saved and opened.
com::Ptr<com::Control> designed() {
    com::Ptr<com::Control> c = make();
    c->initNew();
    const std::pair<com::DispId, com::Variant> values[] = {
        {11, std::int16_t(2)},
        {145, std::int16_t(30)},
        {13, std::int16_t(2)},
        {14, std::int16_t(3)},
        {15, std::int32_t(0x10)},
        {24, std::int16_t(5)},
        {25, std::int16_t(-7)},
        {26, std::int16_t(9)},
        {27, std::int16_t(0)},
        {28, false},
        {29, std::int32_t(0xFF)},
        {30, false},
        {31, std::int16_t(3)},
        {32, std::int32_t(0xE)},
        {33, std::int32_t(0x1)},
        {34, true},
        {36, QStringLiteral("mailto:a@b")},
        {37, std::int16_t(2)},
        {38, QStringLiteral("Kennung")},
        {39, false},
        {40, std::int16_t(1)},
        {41, std::int16_t(2)},
        {42, std::int16_t(70)},
        {43, std::int16_t(1)},
        {44, false},
        {47, true},
        {48, std::int16_t(3)},
        {74, std::int16_t(2)},
        {75, std::int16_t(77)},
        {76, std::int32_t(0x3)},
        {77, std::int16_t(20)},
        {78, std::int16_t(2)},
        {79, std::int32_t(0xAA)},
        {87, std::int16_t(2)},
        {88, std::int16_t(1)},
        {95, std::int16_t(2)},
        {108, std::int16_t(3)},
        {127, std::int16_t(1)},
        {128, true},
        {131, false},
        {140, std::int16_t(2)},
        {141, std::int16_t(4)},
        {142, std::int16_t(-3)},
        {143, std::int16_t(6)},
        {144, std::int16_t(-2)},
        {146, false},
        {45, std::int32_t(0x406080)},
        {-518, QStringLiteral("Übernehmen")},
    };
    for (const auto& [id, value] : values) {
        com::Args args{value};
        c->invoke(id, com::Invoke::Put, args, nullptr);
    }
    return c;
}

void BM_SatzSpeichern(benchmark::State& state) {
    com::Ptr<com::Control> c = designed();
    QByteArray stream;
    for (auto _ : state) {
        c->saveStream(stream);
        benchmark::DoNotOptimize(stream.data());
    }
}

void BM_SatzLaden(benchmark::State& state) {
    com::Ptr<com::Control> c = designed();
    QByteArray stream;
    c->saveStream(stream);
    com::Ptr<com::Control> other = make();
    for (auto _ : state)
        if (other->loadStream(stream) != com::S_OK) {
            state.SkipWithError("the stream does not load");
            break;
        }
}

// A plain template of a new control loaded from its file through the member table, as a
// container applies a design to a button: reading the file, the fonts, settings, texts and
// colours, and the layout that follows. Goal: under 100 us.
void BM_VorlageLaden(benchmark::State& state) {
    com::Ptr<com::Control> c = make();
    c->initNew();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("knopf.vlt"));
    com::Args args{com::Variant(datei)};
    com::Variant ergebnis;
    if (c->invoke(90, com::Invoke::Method, args, &ergebnis) != com::S_OK || ergebnis.toI2() != 1) {
        state.SkipWithError("the template cannot be saved");
        return;
    }
    for (auto _ : state) {
        args.assign(1, com::Variant(datei));
        if (c->invoke(89, com::Invoke::Method, args, &ergebnis) != com::S_OK || ergebnis.toI2() != 1) {
            state.SkipWithError("the template cannot be loaded");
            break;
        }
    }
}

// The properties verb of a control on a form in design mode, then "Edit properties..." on its
// general page, until the tabbed dialog is painted: what a designer waits for. Goal: under 100 ms,
// whatever the number of font families the system has (the counter): run it once with the
// system's fonts and once with FONTCONFIG_FILE naming bench/wenige_schriften.conf by its whole
// path (a dozen families) to see that it does not grow with them.
void BM_EigenschaftenOeffnen(benchmark::State& state) {
    state.counters["Schriftfamilien"] = static_cast<double>(QFontDatabase::families().size());
    com::ControlContainer form;
    form.setUserMode(false);
    form.resize(200, 100);
    QString message;
    if (!form.add(QStringLiteral("VORLOLib4.Vorlo"), QStringLiteral("Vorlo1"), QRect(10, 10, 120, 40), &message)) {
        state.SkipWithError(qPrintable(message));
        return;
    }
    form.show();
    com::Ptr<com::Control> c = form.control(QStringLiteral("Vorlo1"));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        double seconds = -1;
        QTimer::singleShot(0, &form, [&] {
            QWidget* frame = QApplication::activeModalWidget();
            auto* edit = frame ? frame->findChild<QAbstractButton*>(QStringLiteral("id_385")) : nullptr;
            if (!edit) {
                if (frame) frame->close();
                return;
            }
            QTimer::singleShot(0, &form, [&, frame] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (dialog && dialog != frame) {
                    benchmark::DoNotOptimize(dialog->grab().cacheKey());
                    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    dialog->close();
                }
                frame->close();
            });
            edit->click();
        });
        c->doVerb(com::Control::OLEIVERB_PROPERTIES, &form);
        if (seconds < 0) {
            state.SkipWithError("the properties dialog did not open");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_ErzeugenPerTypname)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarbeSchreiben);
BENCHMARK(BM_FarbeLesen);
BENCHMARK(BM_GanzeTabelle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SatzSpeichern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SatzLaden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VorlageLaden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GespeichertesGesichtMalen)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_EigenschaftenOeffnen)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    return bench_verhaeltnis::laufen(
        argc, argv,
        {{"BM_GespeichertesGesichtMalen", "the picture drawn with QPainter", 2.0, "Gesicht/Bild"},
         {"BM_GespeichertesGesichtMalen", "the picture drawn by a plain window", 0, "Gesicht/Fenster"}});
}
