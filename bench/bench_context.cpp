// What the framework adds to reading a part: reading thelio-major-internal.step into a shape,
// against building its body context, the adjacency of every face and the convexity of every
// edge. Prints the ratio of the two (the framework's share should stay under 5 %).
#include <benchmark/benchmark.h>

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Shape.hxx>
#include <cstdio>
#include <map>
#include <string>

#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"

namespace {

const std::string kPart = std::string(ZQV_CORPUS_DIR) + "/thelio-major-internal.step";

TopoDS_Shape ReadStep(const std::string& path) {
  STEPControl_Reader reader;
  Interface_Static::SetCVal("xstep.cascade.unit", "MM");
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return TopoDS_Shape();
  reader.TransferRoots();
  return reader.OneShape();
}

const TopoDS_Shape& Part() {
  static const TopoDS_Shape part = ReadStep(kPart);
  return part;
}

void BM_StepRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadStep(kPart));
}

// Builds the context and asks every face for its neighbours and every edge for its convexity.
int ContextAdjacencyConvexity(const TopoDS_Shape& shape) {
  const QVHostBody body(qv::MakeBody(shape));
  int answers = 0;
  MILEntList faces;
  MOD_BODY(body.get()).all_faces(faces);
  for (int i = 0; i < faces.Count(); ++i) {
    MILEntList adjacent;
    MOD_FACE(QVFACE(faces.GetAt(i))).get_adjacent_faces(adjacent);
    answers += adjacent.Count();
  }
  for (qv::EdgeRec* e : qv::BodyRecOf(body.get())->ctx->Edges())
    answers += MOD_EDGE(QVEDGE(e)).coedge().edge_mid_convexity();
  return answers;
}

void BM_ContextAdjacencyConvexity(benchmark::State& state) {
  if (Part().IsNull()) {
    state.SkipWithError(("cannot read " + kPart).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ContextAdjacencyConvexity(Part()));
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContextAdjacencyConvexity)->Unit(benchmark::kMillisecond);

// The console report, keeping the real time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio() const {
    const auto read = times_.find("BM_StepRead");
    const auto framework = times_.find("BM_ContextAdjacencyConvexity");
    if (read == times_.end() || framework == times_.end() || read->second <= 0.0) return;
    std::printf("ratio context+adjacency+convexity / STEP read = %.2f %% (target < 5 %%)\n",
                100.0 * framework->second / read->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
