#pragma once
// Shared pieces of the benchmarks: reading a STEP part, the corpus part most of them measure
// against reading it, and a console report that prints the ratio of two benchmarks' real times.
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
#include <vector>

#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/LumoList.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/FaceLists.h"

namespace bench {

// A shape to measure, its face count and the position in body order of its largest planar face
// (the default reference face of a recognition); -1 when it has none or cannot be a body.
struct Subject {
  TopoDS_Shape shape;
  int faces = 0;
  int reference = -1;
};

inline Subject Prepare(const TopoDS_Shape& shape) {
  Subject s{shape};
  if (shape.IsNull()) return s;
  const QVHostBody body(qv::MakeBody(shape));
  if (!body) return s;
  const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
  s.faces = faces.Count();
  const QVFACE reference = fx::LargestPlanarFace(faces);
  if (!reference.IsNull()) faces.Find(reference, &s.reference);
  return s;
}

// The sheet a recognition starts from: the largest planar face of the body and the thickness
// measured from it.
struct Sheet {
  QVFACE reference;
  double thickness = 0.0;
};

inline Sheet MeasureSheet(const QVBODY& body) {
  Sheet sheet;
  sheet.reference = fx::LargestPlanarFace(body);
  LumoEntList<QVFACE> opposite;
  ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body), sheet.reference, opposite,
                                           sheet.thickness);
  return sheet;
}

// The sizes of the generated plates measured against the corpus part (25, 100 and 400 holes),
// in milliseconds, with the n log n fit printed after them.
inline void PlateSizes(benchmark::internal::Benchmark* b) {
  b->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

// The shape of a STEP file in millimetres, or a null shape when it cannot be read.
inline TopoDS_Shape ReadStep(const std::string& path) {
  STEPControl_Reader reader;
  Interface_Static::SetCVal("xstep.cascade.unit", "MM");
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return TopoDS_Shape();
  reader.TransferRoots();
  return reader.OneShape();
}

// The corpus part the benchmarks measure.
inline const std::string kPartPath = std::string(ZQV_CORPUS_DIR) + "/thelio-major-internal.step";

// The corpus part, read once; a null shape when it cannot be read.
inline const TopoDS_Shape& Part() {
  static const TopoDS_Shape part = ReadStep(kPartPath);
  return part;
}

// Reading the corpus part: the time the other benchmarks are compared with.
inline void BM_StepRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadStep(kPartPath));
}

// True, with the benchmark skipped as failed, when the corpus part cannot be read.
inline bool SkipWithoutPart(benchmark::State& state) {
  if (!Part().IsNull()) return false;
  state.SkipWithError(("cannot read " + kPartPath).c_str());
  return true;
}

// The console report, keeping the real time and the counters of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      for (const auto& [name, counter] : r.counters)
        counters_[r.benchmark_name() + "/" + name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints the counter of a benchmark as a ratio with the label and the target, when it ran.
  void PrintCounter(const std::string& benchmark, const std::string& counter, const char* label,
                    double target) const {
    const auto c = counters_.find(benchmark + "/" + counter);
    if (c == counters_.end()) return;
    std::printf("ratio %s = %.2f (target < %.0f)\n", label, c->second, target);
  }
  // Prints the counter of benchmark a over the same counter of b with the label and the
  // target, when both have it.
  void PrintCounterRatio(const std::string& a, const std::string& b, const std::string& counter,
                         const char* label, double target) const {
    const auto x = counters_.find(a + "/" + counter), y = counters_.find(b + "/" + counter);
    if (x == counters_.end() || y == counters_.end() || y->second <= 0.0) return;
    std::printf("ratio %s = %.2f (target < %.1f)\n", label, x->second / y->second, target);
  }
  // Prints the counter `part` of a benchmark over its counter `whole` in per cent with the
  // label and the target, when it has both.
  void PrintCounterShare(const std::string& benchmark, const std::string& part,
                         const std::string& whole, const char* label, double targetPercent) const {
    const auto p = counters_.find(benchmark + "/" + part);
    const auto w = counters_.find(benchmark + "/" + whole);
    if (p == counters_.end() || w == counters_.end() || w->second <= 0.0) return;
    std::printf("ratio %s = %.2f %% (target < %.0f %%)\n", label, 100.0 * p->second / w->second,
                targetPercent);
  }
  // Prints the real time of a benchmark, in its time unit, with the label, when it ran.
  void PrintTime(const std::string& benchmark, const char* label) const {
    const auto t = times_.find(benchmark);
    if (t != times_.end()) std::printf("time %s = %.1f\n", label, t->second);
  }
  // Prints part / whole in per cent with the label and the target, when both ran.
  void PrintRatio(const std::string& part, const std::string& whole, const char* label,
                  double targetPercent) const {
    const auto p = times_.find(part), w = times_.find(whole);
    if (p == times_.end() || w == times_.end() || w->second <= 0.0) return;
    std::printf("ratio %s = %.2f %% (target < %.0f %%)\n", label, 100.0 * p->second / w->second,
                targetPercent);
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> counters_;
};

// The main of a benchmark: kernel messages silenced, the benchmarks of the command line run
// with a RatioReporter, then printRatios prints the ratios from it.
inline int RunBenchmarks(int argc, char** argv, void (*printRatios)(const RatioReporter&)) {
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
