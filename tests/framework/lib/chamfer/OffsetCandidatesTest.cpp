// The candidates of the offset pairing: every pair of runs of a planar face that passes the
// offset test at a width of at least 0.01 is among them, on faces with concentric, nearly
// concentric and far apart circles, half-circle arcs and lines.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <memory>
#include <vector>

#include "framework/lib/CurveOffsetProbe_occt.h"
#include "framework/lib/cfl/CflOffsetCandidates_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {

constexpr double kOffsetTol = 1e-5;  // the chamfer fit's offset tolerance
constexpr double kMinWidth = 0.01;   // the narrowest chamfer by default

// A disc of radius 10, 2 thick (a half disc when half), less a hole of radius 6 whose axis is
// off the disc's by `off` along X.
TopoDS_Shape Washer(double off, bool half) {
  const double angle = half ? M_PI : 2.0 * M_PI;
  const TopoDS_Shape disc = BRepPrimAPI_MakeCylinder(gp_Ax2(), 10.0, 2.0, angle).Shape();
  const gp_Ax2 at(gp_Pnt(off, 0.0, -1.0), gp::DZ());
  return BRepAlgoAPI_Cut(disc, BRepPrimAPI_MakeCylinder(at, 6.0, 4.0, angle).Shape()).Shape();
}

struct Tally {
  int offsetPairs = 0;  // pairs passing the offset test
  int skipped = 0;      // pairs the candidates leave out
};

// One run per coedge with a curve, in loop order, as the spring runs of the face would be.
std::vector<qv::cfl::SpringRun> RunsOf(qv::FaceRec& face) {
  std::vector<qv::cfl::SpringRun> runs;
  for (const qv::LoopRec* loop : face.loops)
    for (qv::CoedgeRec* c : loop->coedges)
      if (qv::EdgeGeomCache::Of(*c->edge).hasCurve) runs.push_back({{c}, 1.0});
  return runs;
}

void CheckFace(qv::FaceRec& face, const char* name, Tally& tally) {
  const qv::CanonicalSurface& surface = qv::FaceGeomCache::Of(face).Canonical();
  if (surface.kind != qv::SurfaceKind::Plane) return;
  const std::vector<qv::cfl::SpringRun> runs = RunsOf(face);
  std::vector<qv::CurveOffsetProbe> probes;
  for (const qv::cfl::SpringRun& run : runs)
    probes.emplace_back(qv::EdgeGeomCache::Of(*run.coedges.front()->edge));
  const qv::cfl::OffsetCandidates candidates(runs, surface, kMinWidth, kOffsetTol);
  std::vector<size_t> after;
  for (size_t i = 0; i < runs.size(); ++i) {
    candidates.After(i, after);
    tally.skipped += static_cast<int>(runs.size() - i - 1 - after.size());
    for (size_t j = i + 1; j < runs.size(); ++j) {
      double w = 0.0;
      if (!qv::CurveOffsetProbe::AreOffset(probes[i], probes[j], kOffsetTol, w) || w < kMinWidth)
        continue;
      ++tally.offsetPairs;
      EXPECT_TRUE(std::binary_search(after.begin(), after.end(), j))
          << name << ": runs " << i << " and " << j << " are offsets at " << w;
    }
  }
}

TEST(OffsetCandidates, HoldEveryPairThatPassesTheOffsetTest) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
  } bodies[] = {
      {"washer R 10 hole 6 concentric", Washer(0.0, false)},
      {"washer, hole off by 3e-6", Washer(3e-6, false)},
      {"washer, hole off by 3e-5", Washer(3e-5, false)},
      {"washer, hole off by 1e-3", Washer(1e-3, false)},
      {"half washer concentric", Washer(0.0, true)},
      {"half washer, hole off by 4e-6", Washer(4e-6, true)},
      {"4 x 4 countersunk holes r=3 c=1, pitch 20, t 2",
       fx::PlateWithCountersunkHoles(4, 20.0, 2.0, 3.0, 1.0)},
      {"plate chamfered all round c=0.5", fx::ChamferedPlate(0.5)},
  };
  Tally tally;
  for (const auto& b : bodies) {
    const QVHostBody body = fx::Body(b.shape);
    for (qv::FaceRec* face : qv::BodyRecOf(body.get())->ctx->Faces())
      CheckFace(*face, b.name, tally);
  }
  EXPECT_GT(tally.offsetPairs, 5) << "offset pairs were met";
  EXPECT_GT(tally.skipped, 100) << "the circles far apart were left out";
}

}  // namespace
