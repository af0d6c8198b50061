// What a full recognition costs: ZQVRecogManager3 on thelio-major-internal.step (manager,
// RecognizeFeatures, reading the features back, Terminate), against reading that STEP file
// (target under 50 %). "Cold" runs recognise a fresh body (the framework then fits the
// canonical surface of every face once, as after loading); "warm" runs repeat the recognition
// on one body. Making the body, the reference face (the largest planar face) and the thickness
// are not timed.
//
// The memory runs load a part (that STEP file, or a generated plate with 400 dimples) and
// recognise it once: body_MB is the resident memory the loading added (shape and body), peak_MB
// the high-water mark of the recognition above what was resident before loading, and
// peak_over_body their ratio (target under 10).
#include <benchmark/benchmark.h>

#include <functional>

#include "analysis/ZQVThicknessRecognizer.h"
#include "bench/BenchMemory.h"
#include "bench/BenchUtil.h"
#include "features/ZQVFeature.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace {

using bench::MeasureSheet;
using bench::Sheet;

// One recognition; the number of features handed back.
int Recognize(const QVBODY& body, const Sheet& sheet) {
  ZQVRecogManager3 manager(body, sheet.reference);
  manager.RecognizeFeatures(sheet.thickness);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  const int count = features.Count();
  manager.Terminate(body);
  return count;
}

void BM_RecognitionCold(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(bench::Part()));
    const Sheet sheet = MeasureSheet(body.get());
    state.ResumeTiming();
    benchmark::DoNotOptimize(Recognize(body.get(), sheet));
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
}

void BM_RecognitionWarm(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  const QVHostBody body(qv::MakeBody(bench::Part()));
  const Sheet sheet = MeasureSheet(body.get());
  Recognize(body.get(), sheet);
  for (auto _ : state) benchmark::DoNotOptimize(Recognize(body.get(), sheet));
}

// One load and recognition of the part that load makes, with its memory counters.
void MeasureMemory(benchmark::State& state, const std::function<TopoDS_Shape()>& load) {
  constexpr double kMB = 1024.0 * 1024.0;
  for (auto _ : state) {
    const double before = bench::ResidentBytes();
    QVHostBody body(qv::MakeBody(load()));
    const double loaded = bench::ResidentBytes() - before;
    const Sheet sheet = MeasureSheet(body.get());
    if (!bench::ResetPeak()) {
      state.SkipWithError("cannot reset the peak of resident memory");
      return;
    }
    Recognize(body.get(), sheet);
    const double peak = bench::PeakBytes() - before;
    state.counters["body_MB"] = loaded / kMB;
    state.counters["peak_MB"] = peak / kMB;
    state.counters["peak_over_body"] = peak / loaded;
  }
}

void BM_MemoryPart(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  MeasureMemory(state, [] { return bench::ReadStep(bench::kPartPath); });
}

// The 400-dimple plate of bench_scaling.
void BM_MemoryDimples(benchmark::State& state) {
  MeasureMemory(state, [] {
    fx::DimpledPlateSize size;
    size.cells = 20;
    size.pitch = 12.0;
    size.t = 1.0;
    size.pressed = false;
    return fx::DimpledPlate(size);
  });
}

using bench::BM_StepRead;
BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognitionCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognitionWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPart)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryDimples)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintRatios(const bench::RatioReporter& reporter) {
  reporter.PrintRatio("BM_RecognitionCold", "BM_StepRead", "cold recognition / STEP read",
                      50.0);
  reporter.PrintRatio("BM_RecognitionWarm", "BM_StepRead", "warm recognition / STEP read",
                      50.0);
  reporter.PrintCounter("BM_MemoryPart/iterations:1", "peak_over_body",
                        "recognition peak / loaded body (STEP part)", 10.0);
  reporter.PrintCounter("BM_MemoryDimples/iterations:1", "peak_over_body",
                        "recognition peak / loaded body (400 dimples)", 10.0);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, PrintRatios); }
