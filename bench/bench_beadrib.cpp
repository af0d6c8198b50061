// What the bead, rib and flanged-hole recognisers cost. The bead and rib clue searches run over
// every face of thelio-major-internal.step against reading that STEP file (target under 10 %);
// the flanged holes are recognised from the through pockets of a plate with 25, 100 and 400 of
// them (target: cost per hole flat). The body, its fillets and face classification are made once
// and not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bench/BenchUtil.h"
#include "features/ZQVFeatureData.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVFlangedHoleRecognizer.h"
#include "stamps/ZQVPocketSearch.h"
#include "stamps/ZQVRibRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "tests/fixtures/FlangedHoleFixtures.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// A body of the shape with its fillets attributed and its faces classified from its largest
// planar face, released in reverse order.
class Region {
 public:
  explicit Region(const TopoDS_Shape& shape) : body_(qv::MakeBody(shape)) {
    CflInitializeSession();
    MOD_BODY(body_.get()).all_faces(faces_);
    const bench::Sheet sheet = bench::MeasureSheet(body_.get());
    CflFilletControls controls;
    controls.includeChamfers = 1;
    CflRecognizeFilletsLocal(faces_, fillets_, controls);
    CflAddFeatureFaceAttribs(fillets_);
    ZQVTopFaceRecognizer::CreateInstance(faces_, sheet.reference, sheet.thickness);
    top_ = sheet.reference;
  }
  ~Region() {
    ZQVTopFaceRecognizer::DestroyInstance();
    CflDeleteFeatures(fillets_);
    CflTerminateSession();
  }
  const FaceList& faces() const { return faces_; }
  const QVFACE& top() const { return top_; }

 private:
  QVHostBody body_;
  FaceList faces_;
  LumoList<CflFeature*> fillets_;
  QVFACE top_;
};

void DeleteClues(LumoList<ZQVStampClue*>& clues) {
  for (int i = 0; i < clues.Count(); ++i) delete clues[i];
  clues.Clear();
}

// Runs the clue search over every face of the corpus part.
void FindCluesOnPart(benchmark::State& state,
                     void (*find)(const FaceList&, LumoList<ZQVStampClue*>&)) {
  if (bench::SkipWithoutPart(state)) return;
  const Region region(bench::Part());
  int found = 0;
  for (auto _ : state) {
    LumoList<ZQVStampClue*> clues;
    find(region.faces(), clues);
    found = clues.Count();
    DeleteClues(clues);
  }
  state.counters["faces"] = region.faces().Count();
  state.counters["clues"] = found;
}

void BM_BeadClues(benchmark::State& state) {
  FindCluesOnPart(state, ZQVBeadStampRecognizer::FindBeadClues);
}

void BM_RibClues(benchmark::State& state) {
  FindCluesOnPart(state, ZQVRibRecognizer::FindRibClues);
}

// The through pockets of every opening in the plate's top face; the caller deletes them.
LumoList<QVMcPocketFeature*> ThroughPockets(const QVFACE& top) {
  LumoList<McThroughPocketClue*> openings;
  QVMcPocketFindTopCoEdgesOfPocket(top, ZQVPocketSearch::TopCoedgeOptions(), openings);
  LumoList<QVMcPocketFeature*> pockets;
  for (int i = 0; i < openings.Count(); ++i) {
    QVMcPocketFeature* pocket = nullptr;
    QVMcPocketRecognizeThroughPockets(top, openings[i]->topCoedges,
                                      ZQVPocketSearch::ThroughOptions(1), pocket);
    if (pocket) pockets.Add(pocket);
  }
  ZQVPocketSearch::DeleteThroughPocketClues(openings);
  return pockets;
}

enum class Timed {
  kShapeTests,   // the flanged-pocket and round-rim tests alone
  kRecognition,  // the recognition with its data
  kWithPockets,  // finding the through pockets, then the recognition
};

// 1 when the pocket passes the tests timed, with the data made and deleted when they include it.
int FlangedHole(const FaceList& top, QVMcPocketFeature* pocket, Timed timed) {
  ZQVFlangedHoleRecognizer hole;
  if (timed == Timed::kShapeTests)
    return hole.IsFlangedPocket(top, pocket) && hole.IsRimCircular(top, pocket);
  ZQVFeatureData* data = nullptr;
  const int found = hole.RecognizeFlangedHole(top, pocket, nullptr, &data);
  delete data;
  return found;
}

// Recognises the flanged hole of every through pocket of the plate.
void RecognizeFlangedHoles(benchmark::State& state, Timed timed) {
  const bool pockets = timed == Timed::kWithPockets;
  const int holes = static_cast<int>(state.range(0));
  const Region region(fx::FlangedHoleGridShell(holes));
  const FaceList top = FaceList().Add(region.top());
  LumoList<QVMcPocketFeature*> prepared = ThroughPockets(region.top());
  int found = 0;
  for (auto _ : state) {
    LumoList<QVMcPocketFeature*> own;
    if (pockets) own = ThroughPockets(region.top());
    const LumoList<QVMcPocketFeature*>& list = pockets ? own : prepared;
    found = 0;
    for (int i = 0; i < list.Count(); ++i) found += FlangedHole(top, list[i], timed);
    ZQVPocketSearch::DeletePockets(own);
  }
  ZQVPocketSearch::DeletePockets(prepared);
  if (found != holes) state.SkipWithError("not every hole was recognised");
  state.counters["holes"] = found;
  state.counters["per_hole"] = benchmark::Counter(
      holes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(holes);
}

void BM_FlangedHoleShapeTests(benchmark::State& state) {
  RecognizeFlangedHoles(state, Timed::kShapeTests);
}
void BM_FlangedHoles(benchmark::State& state) { RecognizeFlangedHoles(state, Timed::kRecognition); }
void BM_FlangedHolesWithPockets(benchmark::State& state) {
  RecognizeFlangedHoles(state, Timed::kWithPockets);
}

// The plates of 25, 100 and 400 holes, with the linear fit printed after them.
void HoleCounts(benchmark::internal::Benchmark* b) {
  b->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(bench::BM_StepRead)->Name("BM_StepRead")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeadClues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibClues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlangedHoleShapeTests)->Apply(HoleCounts);
BENCHMARK(BM_FlangedHoles)->Apply(HoleCounts);
BENCHMARK(BM_FlangedHolesWithPockets)->Apply(HoleCounts);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_BeadClues", "BM_StepRead", "bead clues / STEP read", 10.0);
    reporter.PrintRatio("BM_RibClues", "BM_StepRead", "rib clues / STEP read", 10.0);
  });
}
