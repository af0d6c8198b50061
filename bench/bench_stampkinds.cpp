// What each stamp kind's recognition costs from its pocket: plates of 25, 100 and 400 stamps
// of one kind (the kind's stamped plate of the fixtures repeated on a grid, as one sheet body),
// every stamp recognised by its kind's recogniser from the pockets of its floor with the
// pocket's shared end faces as the clue's top faces. The fillet recognition, the face
// classification and the pockets are made before the timing; the per_stamp cost should stay
// flat from 25 to 400.
#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bench/BenchUtil.h"
#include "features/ZQVBridgeStampData.h"
#include "features/ZQVStampOptions.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "stamps/ZQVBridgeStampRecognizer.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVLouverStampRecognizer.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"
#include "tests/fixtures/FixtureUtil.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using PocketList = LumoList<QVMcPocketFeature*>;

// One kind: the plate with one of its stamps, the height of the stamp's floor and the kind's
// recogniser, called on the floor, the top faces and the pockets.
struct Kind {
  TopoDS_Shape (*cell)();
  double floorZ;
  std::function<int(const MOD_FACE&, const FaceList&, PocketList&, ZQVFeatureData**)> recognize;
};

const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"point",
       {fx::RoundDimpleShell, -4.0,
        [](const MOD_FACE& f, const FaceList& t, PocketList& p, ZQVFeatureData** out) {
          ZQVStampDirection d;
          return ZQVPointStampRecognizer().RecognizePointStamp(f, t, p, &d, out);
        }}},
      {"curve",
       {fx::ObroundGrooveShell, -4.0,
        [](const MOD_FACE& f, const FaceList& t, PocketList& p, ZQVFeatureData** out) {
          ZQVStampDirection d;
          return ZQVCurveStampRecognizer().RecognizeCurveStamp(f, t, p, &d, out);
        }}},
      {"bridge",
       {fx::BridgeShell, -3.0,
        [](const MOD_FACE& f, const FaceList& t, PocketList& p, ZQVFeatureData** out) {
          return ZQVBridgeStampRecognizer().RecognizeBridgeStamp(f, t, p, ZQVBridgeRecogOptions(),
                                                                 out);
        }}},
      {"louver",
       {fx::LouverWithoutBlendsShell, -3.0,
        [](const MOD_FACE& f, const FaceList& t, PocketList& p, ZQVFeatureData** out) {
          return ZQVLouverStampRecognizer().RecognizeLouverStamp(f, t, p, ZQVLouverRecogOptions(),
                                                                 out);
        }}},
      {"surface",
       {fx::SquarePunchShell, -4.0,
        [](const MOD_FACE& f, const FaceList& t, PocketList& p, ZQVFeatureData** out) {
          return ZQVSurfaceStampRecognizer().RecognizeSurfaceStamp(f, t, p, nullptr, out);
        }}},
  };
  return kinds;
}

// The kind's plate repeated on a k x k grid of pitch 100 (n = k * k stamps), sewn into one
// shell whose coplanar faces are unified: one top face around all the stamps, as a pressed
// sheet has it.
const TopoDS_Shape& Plate(const std::string& kind, int stamps) {
  static std::map<std::string, TopoDS_Shape> plates;
  TopoDS_Shape& plate = plates[kind + std::to_string(stamps)];
  if (!plate.IsNull()) return plate;
  const TopoDS_Shape cell = Kinds().at(kind).cell();
  const int k = static_cast<int>(std::lround(std::sqrt(stamps)));
  BRepBuilderAPI_Sewing sewing(1e-6);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      gp_Trsf move;
      move.SetTranslation(gp_Vec(fx::kStampPlateSide * i, fx::kStampPlateSide * j, 0));
      sewing.Add(BRepBuilderAPI_Transform(cell, move, true).Shape());
    }
  sewing.Perform();
  plate = fx::Unified(sewing.SewedShape());
  return plate;
}

// The stamps' floors: the planar faces facing up at the floor's height.
FaceList Floors(const QVBODY& body, double z) {
  FaceList faces, floors;
  MOD_BODY(body).all_faces(faces);
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE f(faces[i]);
    if (f.IsPlanar() == 1 && f.planar_normal().z() > 0.5 &&
        std::abs(f.getPointOnFace().z() - z) < 1e-6)
      floors.Add(faces[i]);
  }
  return floors;
}

// The pockets of every floor, in floor order.
struct FloorPockets {
  std::vector<PocketList> lists;
  std::vector<FaceList> tops;
  explicit FloorPockets(const FaceList& floors) : lists(floors.Count()), tops(floors.Count()) {
    const QVMcPocketRecognitionOptions options;
    for (int i = 0; i < floors.Count(); ++i) {
      QVMcPocketRecognizePocketsFromFace(floors[i], options, lists[i]);
      if (lists[i].Count() > 0) lists[i][0]->GetSharedEndFaces(tops[i]);
    }
  }
  ~FloorPockets() {
    for (PocketList& list : lists)
      for (int i = 0; i < list.Count(); ++i) {
        QVMcPocketFeature* pocket = list[i];
        QVMcPocketDeleteFeature(pocket);
      }
  }
};

// The timed work: every floor's stamp recognised and deleted; answers how many were made.
int RecognizeAll(const Kind& kind, const FaceList& floors, FloorPockets& pockets) {
  int made = 0;
  for (int i = 0; i < floors.Count(); ++i) {
    ZQVFeatureData* stamp = nullptr;
    made += kind.recognize(floors[i], pockets.tops[i], pockets.lists[i], &stamp);
    delete stamp;
  }
  return made;
}

void BM_StampKind(benchmark::State& state, const std::string& name) {
  const Kind& kind = Kinds().at(name);
  const int stamps = static_cast<int>(state.range(0));
  const QVHostBody body(qv::MakeBody(Plate(name, stamps)));
  CflInitializeSession();
  McPocketInitializeSession();
  LumoEntList<QVFACE> all;
  MOD_BODY(body.get()).all_faces(all);
  LumoList<CflFeature*> fillets;
  CflRecognizeFilletsLocal(all, fillets, CflFilletControls());
  CflAddFeatureFaceAttribs(fillets);
  const bench::Sheet sheet = bench::MeasureSheet(body.get());
  ZQVTopFaceRecognizer::CreateInstance(all, sheet.reference, 1.0);
  const FaceList floors = Floors(body.get(), kind.floorZ);
  {
    FloorPockets warm(floors);  // fills the caches the recognition reads
    RecognizeAll(kind, floors, warm);
  }
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto pockets = std::make_unique<FloorPockets>(floors);
    state.ResumeTiming();
    made = RecognizeAll(kind, floors, *pockets);
    state.PauseTiming();
    pockets.reset();
    state.ResumeTiming();
  }
  ZQVTopFaceRecognizer::DestroyInstance();
  CflDeleteFeatures(fillets);
  McPocketTerminateSession(QVBODY());
  CflTerminateSession();
  state.counters["stamps"] = floors.Count();
  state.counters["made"] = made;
  state.counters["per_stamp"] = benchmark::Counter(
      floors.Count(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(stamps);
}

void StampCounts(benchmark::internal::Benchmark* b) {
  b->Arg(25)
      ->Arg(100)
      ->Arg(400)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_StampKind, point, std::string("point"))->Apply(StampCounts);
BENCHMARK_CAPTURE(BM_StampKind, curve, std::string("curve"))->Apply(StampCounts);
BENCHMARK_CAPTURE(BM_StampKind, bridge, std::string("bridge"))->Apply(StampCounts);
BENCHMARK_CAPTURE(BM_StampKind, louver, std::string("louver"))->Apply(StampCounts);
BENCHMARK_CAPTURE(BM_StampKind, surface, std::string("surface"))->Apply(StampCounts);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter&) {});
}
