// The canonical surface answers of a part against reading it: reading
// thelio-major-internal.step into a shape, against the simplified kind
// (GetSimplifiedSurfaceType2) and the parameter query of that kind for every face of a fresh
// body (the first query fits every B-spline face and shares axes body-wide), and the same
// answers asked a second time (served from the cache). Prints the ratios to the read.
#include <benchmark/benchmark.h>

#include "bench/BenchUtil.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"

namespace {

using bench::BM_StepRead;
using bench::Part;

// The simplified kind of every face and the parameters of its kind.
int SimplifiedAnswers(const QVBODY& body) {
  int answers = 0;
  for (qv::FaceRec* rec : qv::BodyRecOf(body)->ctx->Faces()) {
    const MILFace f{QVFACE(rec)};
    QVPosition p;
    QVUnitVector a;
    double s1 = 0.0, s2 = 0.0;
    switch (f.GetSimplifiedSurfaceType2()) {
      case 0:
        answers += f.GetSimplifiedPlaneParams(p, a);
        break;
      case 1:
        answers += f.GetSimplifiedConeParams(p, s1, s2, a);
        break;
      case 2:
        answers += f.surf_params(p, a, s1, s2);
        break;
      case 4:
        answers += f.GetSimplifiedTorusParams(p, s1, s2, a);
        break;
      default:
        break;
    }
  }
  return answers;
}

// The body is made outside the timing: its context is measured by bench_context.
void BM_FirstAnswers(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(Part()));
    state.ResumeTiming();
    benchmark::DoNotOptimize(SimplifiedAnswers(body.get()));
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
}

void BM_CachedAnswers(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  const QVHostBody body(qv::MakeBody(Part()));
  SimplifiedAnswers(body.get());
  for (auto _ : state) benchmark::DoNotOptimize(SimplifiedAnswers(body.get()));
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstAnswers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedAnswers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_FirstAnswers", "BM_StepRead", "first answers / STEP read", 10.0);
    reporter.PrintRatio("BM_CachedAnswers", "BM_StepRead", "cached answers / STEP read", 10.0);
  });
}
