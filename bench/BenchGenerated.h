#pragma once
// The recognition of generated bodies, shared by the benchmarks that measure how its cost grows
// with the size of the part: plates with a grid of dimples (or holes), each recognised fresh
// from its largest planar face at the known thickness, with the time and the user-space
// instructions per face.
#include <benchmark/benchmark.h>

#include <TopoDS_Shape.hxx>
#include <cmath>
#include <map>

#include "bench/BenchInstructions.h"
#include "bench/BenchUtil.h"
#include "features/ZQVFeature.h"
#include "foundation/LumoList.h"
#include "framework/host/QVHost.h"
#include "framework/host/QVHost_occt.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace bench {

constexpr double kThickness = 1.0;
constexpr double kPitch = 12.0;  // grid pitch of the holes and dimples

// The side of a square grid of about `count` cells.
inline int Side(int count) { return static_cast<int>(std::lround(std::sqrt(count))); }

// A plate with a grid of dimples (raised ones: 45 degree frustums of rim radius 5 and height
// 2 standing on the top face, with the matching recess under each).
inline TopoDS_Shape PlateWithDimples(int dimples) {
  fx::DimpledPlateSize size;
  size.cells = Side(dimples);
  size.pitch = kPitch;
  size.t = kThickness;
  size.pressed = false;
  return fx::DimpledPlate(size);
}

// The subject of a family and size, generated once.
inline const Subject& Generated(TopoDS_Shape (*make)(int), int size) {
  static std::map<std::pair<TopoDS_Shape (*)(int), int>, Subject> made;
  auto it = made.find({make, size});
  if (it == made.end()) it = made.emplace(std::make_pair(make, size), Prepare(make(size))).first;
  return it->second;
}

// The stamps of every kind among the recognised features.
inline int CountStamps(ZQVRecogManager3& manager) {
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  int stamps = 0;
  for (int i = 0; i < features.Count(); ++i)
    if (features[i] && features[i]->IsAKindOf(ZQV_FEATURE_STAMP)) ++stamps;
  return stamps;
}

// Recognises a fresh body of the family's subject of size state.range(0) in every iteration.
// Counters: faces, stamps, per_face (time per face) and, where the machine has a hardware
// counter, instr_per_face.
inline void RunRecognition(benchmark::State& state, TopoDS_Shape (*make)(int)) {
  const Subject& s = Generated(make, static_cast<int>(state.range(0)));
  if (s.reference < 0) {
    state.SkipWithError("the generated body has no planar face");
    return;
  }
  InstructionCounter instructions;
  int stamps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QVHostBody body(qv::MakeBody(s.shape));
    LumoEntList<QVFACE> faces;
    MOD_BODY(body.get()).all_faces(faces);
    state.ResumeTiming();
    instructions.Start();
    ZQVRecogManager3 manager(body.get(), faces[s.reference]);
    benchmark::DoNotOptimize(manager.RecognizeFeatures(kThickness).code());
    instructions.Stop();
    stamps = CountStamps(manager);
    instructions.Start();
    manager.Terminate(body.get());
    instructions.Stop();
    state.PauseTiming();
    body.reset();
    state.ResumeTiming();
  }
  state.counters["faces"] = s.faces;
  state.counters["stamps"] = stamps;
  if (instructions.Available())
    state.counters["instr_per_face"] =
        instructions.Count() / static_cast<double>(state.iterations()) / s.faces;
  state.counters["per_face"] = benchmark::Counter(
      s.faces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(s.faces);
}

// The ratio of the instructions per face of two runs, or a line saying that the machine gives
// no instruction counter.
inline void PrintInstructionRatio(const RatioReporter& reporter, const std::string& large,
                                  const std::string& small, const char* label, double target) {
  if (!InstructionCounter().Available()) {
    std::printf("ratio %s unavailable: no hardware instruction counter on this machine\n", label);
    return;
  }
  reporter.PrintCounterRatio(large, small, "instr_per_face", label, target);
}

}  // namespace bench
