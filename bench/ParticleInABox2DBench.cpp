// The two-dimensional box: building the surface, opening the screen, one
// plot click and the frame rate while a drag turns the scene.
#include "common/Controls.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "schrodinger/uQMParticleInABox2DModel.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

#include "bench/DragRate.h"
#include "bench/ShownFrame.h"

static void BM_Box2DSurfaceMesh(benchmark::State& state) {
    box2d::SurfaceMesh mesh;
    for (auto _ : state) {
        box2d::buildSurfaceMesh(box2d::SurfaceKind::WaveFunction, 20, 20, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}
BENCHMARK(BM_Box2DSurfaceMesh)->Unit(benchmark::kMillisecond);

// Construction, then showing it and letting Qt (and Qt 3D's start) run.
static void BM_Box2DOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        TFrameParticleInABox2D frame(nullptr);
        frame.resize(907, 704);
        frame.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&frame);
    }
}
BENCHMARK(BM_Box2DOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_Box2DPlotClick(benchmark::State& state) {
    TFrameParticleInABox2D frame(nullptr);
    frame.resize(1100, 704);
    frame.show();
    QApplication::processEvents();
    bool probability = false;
    for (auto _ : state) {
        // Alternate the kinds, so every click rebuilds a different surface.
        probability = !probability;
        (probability ? frame.RadioButton16 : frame.RadioButton13)->setChecked(true);
        frame.Button7->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Box2DPlotClick)->Unit(benchmark::kMillisecond);

// Turning the scene by a real drag on the rotation pad (one move every
// 8 ms): the frames a second the view takes (the translucent surface,
// sorted far to near when the view enters another octant, 10,201 vertices,
// drawn by Mesa's software renderer under Xvfb), whose goal is 60. With the
// argument 1 the same surface is given as four vertices of its own per quad
// (40,000), as it was built before its quads shared their corners.
static void BM_Box2DRotationDrag(benchmark::State& state) {
    TFrameParticleInABox2D frame(nullptr);
    frame.resize(1100, 704);
    frame.show();
    if (state.range(0) == 1) {
        const std::vector<float>& shared = frame.Mesh1->vertices();
        const std::vector<std::uint32_t>& quads = frame.Mesh1->indices();
        std::vector<float> vertices;
        std::vector<std::uint32_t> indices;
        for (std::size_t q = 0; q + 5 < quads.size(); q += 6) {
            // The triangles (b, c, d) and (d, a, b) of one quad.
            const std::uint32_t corner[4] = {quads[q + 4], quads[q], quads[q + 1], quads[q + 2]};
            const auto k = static_cast<std::uint32_t>(vertices.size() / 5);
            for (std::uint32_t c : corner)
                vertices.insert(vertices.end(), shared.begin() + c * 5, shared.begin() + c * 5 + 5);
            indices.insert(indices.end(), {k + 1, k + 2, k + 3, k + 3, k, k + 1});
        }
        frame.Mesh1->setData(std::move(vertices), std::move(indices));
    }
    runEventsFor(1000);
    frame.RadioButton38->setChecked(true);
    reportDragRate(state, frame.Panel2, frame.Viewport3D1, 84, 20, 100);
}
BENCHMARK(BM_Box2DRotationDrag)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The box at rest: the share of one core the process uses while the scene
// shows and nothing changes (the event loop runs for a second per
// iteration), and the frames drawn meanwhile.
static void BM_Box2DIdle(benchmark::State& state) {
    TFrameParticleInABox2D frame(nullptr);
    frame.resize(1100, 704);
    frame.show();
    runEventsFor(1000);
    double cpu = 0.0, wall = 0.0;
    const quint64 framesBefore = frame.Viewport3D1->frameCount();
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        QElapsedTimer t;
        t.start();
        // The event loop waits for events as the program's does.
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        wall += static_cast<double>(t.nsecsElapsed()) * 1e-9;
    }
    state.counters["idle_cpu_percent"] = 100.0 * cpu / wall;
    state.counters["frames_at_rest"] = static_cast<double>(frame.Viewport3D1->frameCount() - framesBefore);
}
BENCHMARK(BM_Box2DIdle)->Iterations(2)->Unit(benchmark::kMillisecond);
