// What the face classification of the top-face recogniser costs: on thelio-major-internal.step
// against reading that STEP file (target under 25 %), and on plates with a square grid of
// 25, 100 and 400 holes (target: no faster growth than n log n). Each classification runs on
// a fresh body after the local fillet recognition, as in a recognition; building the body and
// the fillet recognition are not timed.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "analysis/ZQVThicknessRecognizer.h"
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bench/BenchUtil.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/mil/MODBody.h"

namespace {

const std::string kPart = std::string(ZQV_CORPUS_DIR) + "/thelio-major-internal.step";

const TopoDS_Shape& Part() {
  static const TopoDS_Shape part = bench::ReadStep(kPart);
  return part;
}

// A plate 1 thick with a k x k grid of holes of radius 1 at a pitch of 5 (n = k * k holes).
TopoDS_Shape PlateWithHoles(int holes) {
  const int k = static_cast<int>(std::lround(std::sqrt(holes)));
  const double side = 5.0 * k + 5.0;
  BRep_Builder builder;
  TopoDS_Compound tools;
  builder.MakeCompound(tools);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      const gp_Ax2 axis(gp_Pnt(5.0 + 5.0 * i, 5.0 + 5.0 * j, -1.0), gp::DZ());
      builder.Add(tools, BRepPrimAPI_MakeCylinder(axis, 1.0, 3.0).Shape());
    }
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(side, side, 1.0).Shape(), tools).Shape();
}

const TopoDS_Shape& Plate(int holes) {
  static std::map<int, TopoDS_Shape> plates;
  TopoDS_Shape& plate = plates[holes];
  if (plate.IsNull()) plate = PlateWithHoles(holes);
  return plate;
}

// Classifies fresh bodies of the shape; only the classification and its release are timed.
void ClassifyFreshBodies(benchmark::State& state, const TopoDS_Shape& shape) {
  if (shape.IsNull()) {
    state.SkipWithError("no shape");
    return;
  }
  CflInitializeSession();
  int tops = 0;
  int faceCount = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto body = std::make_unique<QVHostBody>(qv::MakeBody(shape));
    LumoEntList<QVFACE> faces;
    MOD_BODY(body->get()).all_faces(faces);
    const bench::Sheet sheet = bench::MeasureSheet(body->get());
    CflFilletControls controls;
    controls.includeChamfers = 1;
    LumoList<CflFeature*> fillets;
    CflRecognizeFilletsLocal(faces, fillets, controls);
    CflAddFeatureFaceAttribs(fillets);
    state.ResumeTiming();
    ZQVTopFaceRecognizer* recognizer =
        ZQVTopFaceRecognizer::CreateInstance(faces, sheet.reference, sheet.thickness);
    state.PauseTiming();
    LumoEntList<QVFACE> topFaces;
    recognizer->GetTopFaces(topFaces);
    tops = topFaces.Count();
    faceCount = faces.Count();
    state.ResumeTiming();
    ZQVTopFaceRecognizer::DestroyInstance();
    state.PauseTiming();
    CflDeleteFeatures(fillets);
    body.reset();
    state.ResumeTiming();
  }
  CflTerminateSession();
  state.counters["faces"] = faceCount;
  state.counters["tops"] = tops;
}

void BM_StepRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadStep(kPart));
}

void BM_ClassifyThelioMajorInternal(benchmark::State& state) { ClassifyFreshBodies(state, Part()); }

void BM_ClassifyPlateWithHoles(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  ClassifyFreshBodies(state, Plate(holes));
  state.SetComplexityN(holes);
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyThelioMajorInternal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyPlateWithHoles)->Apply(bench::PlateSizes);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_ClassifyThelioMajorInternal", "BM_StepRead",
                        "face classification / STEP read", 25.0);
  });
}
