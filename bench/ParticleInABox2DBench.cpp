// The two-dimensional box: building the surface, opening the screen and one
// plot click (each well under 100 ms).
#include "common/Controls.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "schrodinger/uQMParticleInABox2DModel.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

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
