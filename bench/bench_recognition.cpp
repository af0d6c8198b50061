// What a full recognition costs: ZQVRecogManager3 on thelio-major-internal.step (manager,
// RecognizeFeatures, reading the features back, Terminate), against reading that STEP file
// (target under 50 %). "Cold" runs recognise a fresh body (the framework then fits the
// canonical surface of every face once, as after loading); "warm" runs repeat the recognition
// on one body. Making the body, the reference face (the largest planar face) and the thickness
// are not timed.
#include <benchmark/benchmark.h>

#include "analysis/ZQVThicknessRecognizer.h"
#include "bench/BenchUtil.h"
#include "features/ZQVFeature.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogManager3.h"

namespace {

struct Sheet {
  QVFACE reference;
  double thickness = 0.0;
};

// The largest planar face of the body and the sheet thickness measured from it.
Sheet MeasureSheet(const QVBODY& body) {
  LumoEntList<QVFACE> faces, opposite;
  MOD_BODY(body).all_faces(faces);
  Sheet sheet;
  double largest = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (face.IsPlanar() == 1 && face.area() > largest) {
      largest = face.area();
      sheet.reference = faces[i];
    }
  }
  ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body), sheet.reference, opposite,
                                           sheet.thickness);
  return sheet;
}

// One recognition; the number of features handed back.
int Recognize(const QVBODY& body, const Sheet& sheet) {
  ZQVRecogManager3 manager(body, sheet.reference);
  manager.RecognizeFeatures(sheet.thickness);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  const int count = features.Count();
  manager.Terminate(body);
  return count;
}

void BM_RecognitionCold(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(bench::Part()));
    const Sheet sheet = MeasureSheet(body.get());
    state.ResumeTiming();
    benchmark::DoNotOptimize(Recognize(body.get(), sheet));
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
}

void BM_RecognitionWarm(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  const QVHostBody body(qv::MakeBody(bench::Part()));
  const Sheet sheet = MeasureSheet(body.get());
  Recognize(body.get(), sheet);
  for (auto _ : state) benchmark::DoNotOptimize(Recognize(body.get(), sheet));
}

using bench::BM_StepRead;
BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognitionCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognitionWarm)->Unit(benchmark::kMillisecond);

void PrintRatios(const bench::RatioReporter& reporter) {
  reporter.PrintRatio("BM_RecognitionCold", "BM_StepRead", "cold recognition / STEP read",
                      50.0);
  reporter.PrintRatio("BM_RecognitionWarm", "BM_StepRead", "warm recognition / STEP read",
                      50.0);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, PrintRatios); }
