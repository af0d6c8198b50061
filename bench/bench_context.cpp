// What the framework adds to reading a part: reading thelio-major-internal.step into a shape,
// against building its body context, the adjacency of every face and the convexity of every
// edge. Prints the ratio of the two (the framework's share should stay under 5 %).
#include <benchmark/benchmark.h>

#include "bench/BenchUtil.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"

namespace {

using bench::BM_StepRead;
using bench::Part;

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
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(ContextAdjacencyConvexity(Part()));
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContextAdjacencyConvexity)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_ContextAdjacencyConvexity", "BM_StepRead",
                        "context+adjacency+convexity / STEP read", 5.0);
  });
}
