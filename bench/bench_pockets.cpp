// What the pocket recogniser costs: pockets grown from every planar top face of plates with
// 25, 100, 400 and 1,600 pressed dimples (the per_face cost should stay flat), and from every
// planar face of thelio-major-internal.step against reading that STEP file (target under
// 10 %). Each run asks a fresh body whose fillets are recognised and attributed, as in a stamp
// recognition; building the body and the fillet recognition are not timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

#include "bench/BenchUtil.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"

namespace {

constexpr double kPitch = 12.0;

const TopoDS_Shape& DimpledPlate(int dimples) {
  static std::map<int, TopoDS_Shape> plates;
  TopoDS_Shape& plate = plates[dimples];
  if (plate.IsNull()) {
    fx::DimpledPlateSize size;
    size.cells = static_cast<int>(std::lround(std::sqrt(dimples)));
    size.pitch = kPitch;
    plate = fx::DimpledPlate(size);
  }
  return plate;
}

// The planar faces of the body, those facing +Z only when topOnly.
LumoEntList<QVFACE> PlanarFaces(const QVBODY& body, bool topOnly) {
  LumoEntList<QVFACE> faces, planar;
  MOD_BODY(body).all_faces(faces);
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE f(faces[i]);
    if (f.IsPlanar() == 1 && (!topOnly || f.planar_normal().z() > 0.5)) planar.Add(faces[i]);
  }
  return planar;
}

// The timed work: the depression pockets of every face, deleted again; answers their count.
int PocketsFromFaces(const LumoEntList<QVFACE>& faces) {
  QVMcPocketRecognitionOptions options;
  options.useFillets = options.sheetMode = options.collectEndSets = options.copyFillets = 1;
  int found = 0;
  for (int i = 0; i < faces.Count(); ++i) {
    LumoList<QVMcPocketFeature*> pockets;
    QVMcPocketRecognizePocketsFromFace(faces[i], options, pockets);
    found += pockets.Count();
    for (int j = 0; j < pockets.Count(); ++j) {
      QVMcPocketFeature* p = pockets[j];
      QVMcPocketDeleteFeature(p);
    }
  }
  return found;
}

void PocketsOfFreshBodies(benchmark::State& state, const TopoDS_Shape& shape, bool topOnly) {
  CflInitializeSession();
  McPocketInitializeSession();
  int asked = 0, found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto body = std::make_unique<QVHostBody>(qv::MakeBody(shape));
    LumoEntList<QVFACE> all;
    MOD_BODY(body->get()).all_faces(all);
    LumoList<CflFeature*> fillets;
    CflRecognizeFilletsLocal(all, fillets, CflFilletControls());
    CflAddFeatureFaceAttribs(fillets);
    const LumoEntList<QVFACE> faces = PlanarFaces(body->get(), topOnly);
    asked = faces.Count();
    state.ResumeTiming();
    found = PocketsFromFaces(faces);
    state.PauseTiming();
    CflDeleteFeatures(fillets);
    body.reset();
    state.ResumeTiming();
  }
  McPocketTerminateSession(QVBODY());
  CflTerminateSession();
  state.counters["faces"] = asked;
  state.counters["pockets"] = found;
  state.counters["per_face"] = benchmark::Counter(
      asked, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PocketsDimpledPlate(benchmark::State& state) {
  PocketsOfFreshBodies(state, DimpledPlate(static_cast<int>(state.range(0))), true);
  state.SetComplexityN(state.range(0));
}

void BM_PocketsThelioMajorInternal(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  PocketsOfFreshBodies(state, bench::Part(), false);
}

using bench::BM_StepRead;
BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PocketsThelioMajorInternal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PocketsDimpledPlate)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_PocketsThelioMajorInternal", "BM_StepRead",
                        "pockets from every planar face / STEP read", 10.0);
  });
}
