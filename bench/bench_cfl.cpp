// What local fillet recognition over every face of thelio-major-internal.step costs against
// reading that STEP file. Each recognition runs on a fresh body, whose building is not timed;
// the first kind query of a recognition fits the canonical surface of every face of the body,
// so the plain run includes those fits and the prefitted run shows the recogniser alone.
// Prints both ratios (target under 10 %).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchUtil.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"

namespace {

using bench::BM_StepRead;
using bench::Part;

void RecognizeOnFreshBodies(benchmark::State& state, bool prefit) {
  if (bench::SkipWithoutPart(state)) return;
  CflInitializeSession();
  int fillets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto body = std::make_unique<QVHostBody>(qv::MakeBody(Part()));
    LumoEntList<QVFACE> faces;
    MOD_BODY(body->get()).all_faces(faces);
    LumoList<CflFeature*> found;
    if (prefit) MILFace(faces[0]).GetSimplifiedSurfaceType2();
    state.ResumeTiming();
    CflRecognizeFilletsLocal(faces, found, CflFilletControls(), nullptr);
    state.PauseTiming();
    fillets = found.Count();
    CflDeleteFeatures(found);
    body.reset();
    state.ResumeTiming();
  }
  CflTerminateSession();
  state.counters["fillets"] = fillets;
}

void BM_CflRecognizeFilletsLocal(benchmark::State& state) { RecognizeOnFreshBodies(state, false); }
void BM_CflRecognizeFilletsLocalPrefitted(benchmark::State& state) {
  RecognizeOnFreshBodies(state, true);
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CflRecognizeFilletsLocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CflRecognizeFilletsLocalPrefitted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_CflRecognizeFilletsLocal", "BM_StepRead",
                        "local fillet recognition with canonical fits / STEP read", 10.0);
    reporter.PrintRatio("BM_CflRecognizeFilletsLocalPrefitted", "BM_StepRead",
                        "local fillet recognition alone / STEP read", 10.0);
  });
}
