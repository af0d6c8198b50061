// What the chamfer manager costs. On thelio-major-internal.step: the recognition, the
// wall-thickness filter and the chaining (a manager on a fresh body, RecognizeChamfer, its end)
// against reading that STEP file (target under 10 %). On square plates of 25 to 1600 holes of
// radius 3 countersunk 1 (pitch 20, t 2): the chamfer pass alone, whose pairing of the top
// face's hole rims should grow no faster than n log n, the wall-thickness filter alone, which
// should not either, and the recognition; on 25 to 400 holes
// the suppression of every chamfer, each hole a chain of one conical chamfer. The fitted
// complexity is printed after each. Making the bodies is not timed; the suppression's
// recognition is not timed either.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

#include "bench/BenchUtil.h"
#include "chamfer/ZQVChamferManager.h"
#include "chamfer/ZQVChamferThicknessFilter.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "tests/fixtures/ChamferBodies.h"

namespace {

// The recognition of one manager on body; the number of features.
int Recognize(ZQVChamferManager& manager, double wallThickness) {
  manager.SetWallThickness(wallThickness);
  manager.RecognizeChamfer();
  return manager.GetSMChamferList().Count();
}

void BM_ChamferRecognitionPart(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(bench::Part()));
    const double thickness = bench::MeasureSheet(body.get()).thickness;
    state.ResumeTiming();
    {
      ZQVChamferManager manager(body.get());
      benchmark::DoNotOptimize(Recognize(manager, thickness));
    }
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
}

// The plate of n countersunk holes, made once per size.
const TopoDS_Shape& HolePlate(int holes) {
  static std::map<int, TopoDS_Shape> plates;
  TopoDS_Shape& plate = plates[holes];
  if (plate.IsNull()) {
    const int cells = static_cast<int>(std::lround(std::sqrt(holes)));
    plate = fx::PlateWithCountersunkHoles(cells, 20.0, 2.0, 3.0, 1.0);
  }
  return plate;
}

// The chamfer pass on the plate of state.range(0) holes, then the wall-thickness filter; only
// the filter is timed when timeFilter, else only the pass.
void PassAndFilterHoles(benchmark::State& state, bool timeFilter) {
  const int holes = static_cast<int>(state.range(0));
  CflInitializeSession();
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(HolePlate(holes)));
    LumoList<CflFeature*> found;
    if (!timeFilter) state.ResumeTiming();
    CflRecognizeChamfers(body.get(), found, CflChamferControls());
    if (timeFilter) state.ResumeTiming();
    if (timeFilter) ZQVChamferThicknessFilter(body.get(), 2.0).Apply(found);
    state.PauseTiming();
    if (found.Count() < holes) state.SkipWithError("a countersink was missed or dropped");
    CflDeleteFeatures(found);
    body.reset();
    state.ResumeTiming();
  }
  CflTerminateSession();
  state.SetComplexityN(holes);
}

void BM_ChamferPassHoles(benchmark::State& state) { PassAndFilterHoles(state, false); }
void BM_ChamferFilterHoles(benchmark::State& state) { PassAndFilterHoles(state, true); }

void BM_ChamferRecognitionHoles(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(HolePlate(holes)));
    state.ResumeTiming();
    {
      ZQVChamferManager manager(body.get());
      if (Recognize(manager, 2.0) != holes) state.SkipWithError("a countersink was missed");
    }
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(holes);
}

void BM_ChamferSuppressionHoles(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(HolePlate(holes)));
    auto manager = std::make_unique<ZQVChamferManager>(body.get());
    if (Recognize(*manager, 2.0) != holes) state.SkipWithError("a countersink was missed");
    state.ResumeTiming();
    if (manager->SuppressChamfer() != 1) state.SkipWithError("the suppression failed");
    state.PauseTiming();
    manager.reset();
    body.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(holes);
}

using bench::BM_StepRead;
BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChamferRecognitionPart)->Unit(benchmark::kMillisecond);
// The plate sizes and 1600 holes.
void HoleCounts(benchmark::internal::Benchmark* b) {
  bench::PlateSizes(b);
  b->Arg(1600);
}
BENCHMARK(BM_ChamferPassHoles)->Apply(HoleCounts);
BENCHMARK(BM_ChamferFilterHoles)->Apply(HoleCounts);
BENCHMARK(BM_ChamferRecognitionHoles)->Apply(HoleCounts);
BENCHMARK(BM_ChamferSuppressionHoles)->Apply(bench::PlateSizes);

void PrintRatios(const bench::RatioReporter& reporter) {
  reporter.PrintRatio("BM_ChamferRecognitionPart", "BM_StepRead",
                      "chamfer recognition, filter and chaining / STEP read", 10.0);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, &PrintRatios); }
