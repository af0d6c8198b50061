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
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/LumoList.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"

namespace {

const std::string kPart = std::string(ZQV_CORPUS_DIR) + "/thelio-major-internal.step";

TopoDS_Shape ReadStep(const std::string& path) {
  STEPControl_Reader reader;
  Interface_Static::SetCVal("xstep.cascade.unit", "MM");
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return TopoDS_Shape();
  reader.TransferRoots();
  return reader.OneShape();
}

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

// A shape to measure and the position of its reference face in body order.
struct Subject {
  TopoDS_Shape shape;
  int reference = -1;
  int faces = 0;
};

Subject Prepare(const TopoDS_Shape& shape) {
  Subject s{shape};
  if (shape.IsNull()) return s;
  const QVHostBody body(qv::MakeBody(shape));
  LumoEntList<QVFACE> faces;
  MOD_BODY(body.get()).all_faces(faces);
  s.faces = faces.Count();
  double best = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (face.IsPlanar() == 1 && face.area() > best) {
      best = face.area();
      s.reference = i;
    }
  }
  return s;
}

const Subject& Part() {
  static const Subject part = Prepare(ReadStep(kPart));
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

void BM_StepRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadStep(kPart));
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
BENCHMARK(BM_PlateCold)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PlateWarm)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The console report, keeping the real time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    const auto read = times_.find("BM_StepRead");
    if (read == times_.end() || read->second <= 0.0) return;
    for (const char* name : {"BM_PartCold", "BM_PartWarm"}) {
      const auto t = times_.find(name);
      if (t != times_.end())
        std::printf("ratio %s / STEP read = %.2f %% (target < 10 %%)\n", name,
                    100.0 * t->second / read->second);
    }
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
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
