// How the cost of a whole recognition grows with the size of the part, on generated bodies:
// plates with 25, 100, 400 and 1600 through holes or dimples, and stepped channels with 2, 8,
// 32 and 128 bends. Each run recognises a fresh body (building and releasing it are not timed)
// from its largest planar face at the known thickness. The per_face counter is the time per
// face of the body: it should stay flat, or grow at most like log n, along each family; the
// fitted complexity is printed after each family. instr_per_face counts the user-space
// instructions per face, which other load on the machine does not change; stamps counts the
// stamps recognised (every dimple is a point stamp), and after the dimpled plates the ratio of
// the instructions per face at 1600 dimples to those at 25 is printed (target under 1.3).
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS_Shape.hxx>
#include <vector>

#include "bench/BenchGenerated.h"
#include "tests/fixtures/FixtureUtil.h"

namespace {

using bench::kPitch;
using bench::kThickness;
using bench::PlateWithDimples;
using bench::RunRecognition;
using bench::Side;

TopoDS_Shape Sheet(int k) {
  return BRepPrimAPI_MakeBox(kPitch * k, kPitch * k, kThickness).Shape();
}

// A plate with a grid of through holes of diameter 4, cut in one boolean.
TopoDS_Shape PlateWithHoles(int holes) {
  const int k = Side(holes);
  return BRepAlgoAPI_Cut(Sheet(k), fx::CellGrid(k, kPitch, -1.0, [](const gp_Ax2& at) {
           return BRepPrimAPI_MakeCylinder(at, 2.0, kThickness + 2.0).Shape();
         })).Shape();
}

// The walk of a sheet cross-section in the XZ plane from the origin along +X: side A, and side
// B at kThickness on its left; straight legs and quarter bends of inner radius kBendRadius.
class Profile {
 public:
  void Leg(double length) {
    a_.Translate(length * d_);
    sideA_.push_back({a_, a_, false});
    sideB_.push_back({B(), B(), false});
  }
  // Turns a quarter towards side B (counterclockwise) or towards side A.
  void Bend(bool towardB) {
    const double turn = (towardB ? 0.5 : -0.5) * M_PI;
    const gp_Pnt2d centre = towardB ? B().Translated(kBendRadius * Left())
                                    : a_.Translated(-kBendRadius * Left());
    const auto rotated = [&](const gp_Pnt2d& p, double f) { return p.Rotated(centre, f * turn); };
    const gp_Pnt2d a = a_, b = B();
    a_ = rotated(a, 1.0);
    d_.Rotate(turn);
    sideA_.push_back({rotated(a, 0.5), a_, true});
    sideB_.push_back({rotated(b, 0.5), B(), true});
  }
  // The closed cross-section (side A, the end, side B backwards, the start) extruded over y in
  // [0, width].
  TopoDS_Shape Extrude(double width) const {
    BRepBuilderAPI_MakeWire wire;
    gp_Pnt2d from(0.0, 0.0);
    for (const Step& step : sideA_) wire.Add(Edge(from, step));
    const gp_Pnt2d startB(0.0, kThickness);
    wire.Add(Edge(from, {B(), B(), false}));
    for (auto step = sideB_.rbegin(); step != sideB_.rend(); ++step) {
      const gp_Pnt2d to = step + 1 == sideB_.rend() ? startB : (step + 1)->to;
      wire.Add(Edge(from, {step->mid, to, step->arc}));
    }
    const gp_Pnt2d origin(0.0, 0.0);
    wire.Add(Edge(from, {origin, origin, false}));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0.0, width, 0.0)).Shape();
  }

 private:
  static constexpr double kBendRadius = 2.0;
  struct Step {
    gp_Pnt2d mid, to;  // for an arc, mid is a point half-way along it
    bool arc;
  };
  static gp_Pnt P(const gp_Pnt2d& p) { return gp_Pnt(p.X(), 0.0, p.Y()); }
  // The edge from `from` to the step's end; moves `from` there.
  static TopoDS_Edge Edge(gp_Pnt2d& from, const Step& step) {
    const TopoDS_Edge edge =
        step.arc ? BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(P(from), P(step.mid), P(step.to)).Value())
                 : BRepBuilderAPI_MakeEdge(P(from), P(step.to));
    from = step.to;
    return edge;
  }
  gp_Vec2d Left() const { return gp_Vec2d(-d_.Y(), d_.X()); }
  gp_Pnt2d B() const { return a_.Translated(kThickness * Left()); }

  gp_Pnt2d a_{0.0, 0.0};
  gp_Vec2d d_{1.0, 0.0};
  std::vector<Step> sideA_, sideB_;
};

// A stepped channel 40 wide: a first leg of 60, then `bends` quarter bends turning up and back
// in turn, each followed by a leg of 10, so that the section climbs like a staircase. The first
// leg's faces stay the largest planar faces up to 128 bends.
TopoDS_Shape Channel(int bends) {
  Profile profile;
  profile.Leg(60.0);
  for (int i = 0; i < bends; ++i) {
    profile.Bend(i % 2 == 0);
    profile.Leg(10.0);
  }
  return profile.Extrude(40.0);
}

void BM_PlateHoles(benchmark::State& state) { RunRecognition(state, PlateWithHoles); }
void BM_PlateDimples(benchmark::State& state) { RunRecognition(state, PlateWithDimples); }
void BM_ChannelBends(benchmark::State& state) { RunRecognition(state, Channel); }

// The sizes of a family, in milliseconds, with the fitted complexity.
void Family(benchmark::internal::Benchmark* b, std::initializer_list<int> sizes) {
  for (int size : sizes) b->Arg(size);
  b->Unit(benchmark::kMillisecond)->Complexity();
}
void Grids(benchmark::internal::Benchmark* b) { Family(b, {25, 100, 400, 1600}); }
void Bends(benchmark::internal::Benchmark* b) { Family(b, {2, 8, 32, 128}); }

BENCHMARK(BM_PlateHoles)->Apply(Grids);
BENCHMARK(BM_PlateDimples)->Apply(Grids);
BENCHMARK(BM_ChannelBends)->Apply(Bends);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    bench::PrintInstructionRatio(reporter, "BM_PlateDimples/1600", "BM_PlateDimples/25",
                                 "instructions per face, 1600 / 25 dimples", 1.3);
  });
}
