// The cost of ComputeThickness over a whole body. On thelio-major-internal.step (964 faces),
// against reading the file; and on generated plates with 25, 100 and 400 through holes, for its
// growth with the number of faces. "Cold" runs measure the first call on a fresh body (the
// framework then fits the canonical surface of every face once); "warm" runs repeat the call on
// one body. The reference face is the largest planar face. Prints the ratio to the STEP read
// (target below 10 %).
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>
#include <map>

#include "analysis/ZQVThicknessRecognizer.h"
#include "bench/BenchUtil.h"
#include "foundation/LumoList.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"

namespace {

using bench::BM_StepRead;
using bench::Prepare;
using bench::Subject;

// A plate 10k x 10k x 1.5 (k = holes per row) with a k x k grid of through holes of diameter 4
// at 10 mm pitch.
TopoDS_Shape PlateWithHoles(int holes) {
  const int k = static_cast<int>(std::lround(std::sqrt(holes)));
  TopoDS_Compound cutters;
  BRep_Builder builder;
  builder.MakeCompound(cutters);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j)
      builder.Add(cutters,
                  BRepPrimAPI_MakeCylinder(
                      gp_Ax2(gp_Pnt(10 * i + 5, 10 * j + 5, -1), gp_Dir(0, 0, 1)), 2.0, 3.5)
                      .Shape());
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(10.0 * k, 10.0 * k, 1.5).Shape(), cutters).Shape();
}

const Subject& Part() {
  static const Subject part = Prepare(bench::Part());
  return part;
}

const Subject& Plate(int holes) {
  static std::map<int, Subject> plates;
  auto it = plates.find(holes);
  if (it == plates.end()) it = plates.emplace(holes, Prepare(PlateWithHoles(holes))).first;
  return it->second;
}

double Measure(const QVBODY& body, int reference) {
  LumoEntList<QVFACE> faces, opposite;
  MOD_BODY(body).all_faces(faces);
  double thickness = 0.0;
  ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body), faces[reference], opposite, thickness);
  return thickness;
}

// The first call on a fresh body; making and releasing the body are not timed.
void RunCold(benchmark::State& state, const Subject& s) {
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(s.shape));
    state.ResumeTiming();
    benchmark::DoNotOptimize(Measure(body.get(), s.reference));
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(s.faces);
}

void RunWarm(benchmark::State& state, const Subject& s) {
  const QVHostBody body(qv::MakeBody(s.shape));
  Measure(body.get(), s.reference);
  for (auto _ : state) benchmark::DoNotOptimize(Measure(body.get(), s.reference));
  state.SetComplexityN(s.faces);
}

bool Missing(benchmark::State& state, const Subject& s) {
  if (s.reference >= 0) return false;
  state.SkipWithError("no part or no planar face");
  return true;
}

void BM_PartCold(benchmark::State& state) {
  if (!Missing(state, Part())) RunCold(state, Part());
}
void BM_PartWarm(benchmark::State& state) {
  if (!Missing(state, Part())) RunWarm(state, Part());
}
void BM_PlateCold(benchmark::State& state) {
  const Subject& s = Plate(static_cast<int>(state.range(0)));
  if (!Missing(state, s)) RunCold(state, s);
}
void BM_PlateWarm(benchmark::State& state) {
  const Subject& s = Plate(static_cast<int>(state.range(0)));
  if (!Missing(state, s)) RunWarm(state, s);
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateCold)->Apply(bench::PlateSizes);
BENCHMARK(BM_PlateWarm)->Apply(bench::PlateSizes);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_PartCold", "BM_StepRead", "BM_PartCold / STEP read", 10.0);
    reporter.PrintRatio("BM_PartWarm", "BM_StepRead", "BM_PartWarm / STEP read", 10.0);
  });
}
